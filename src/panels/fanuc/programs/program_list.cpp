#include "panels/fanuc/programs/program_list.h"

#include <algorithm>
#include <cstdint>

#include "shared/text/text_clean.h"

namespace trunovo::fanuc {

namespace {

bool IsUpperCaseLetter(char c) { return c >= 'A' && c <= 'Z'; }

bool Holds(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// A word starts at an upper-case letter or at one of the panel's
// separators.
bool StartsWord(const PanelVariant& variant, char c) {
    return IsUpperCaseLetter(c) || (c != '\0' && Holds(variant.WordSeparators, c));
}

// The line the word helpers may move in: inside the list and free of the
// characters the panel refuses.
const std::string* WordLine(const PanelVariant& variant, const ProgramLines& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    const std::string& line = list[static_cast<std::size_t>(index)];
    if (line.find_first_of(variant.RefusedCharacters) != std::string::npos) return nullptr;
    return &line;
}

}  // namespace

std::string NormalisedText(std::string_view text) {
    return shared::CleanProgramLine(shared::CleanText(text), false);
}

ProgramLines CopyEditorIntoList(shared::EditorLines& editor) {
    std::vector<std::string> lines = editor.Lines();
    ProgramLines list;
    list.reserve(lines.size());
    bool rewritten = false;
    for (std::string& line : lines) {
        if (line.empty()) continue;
        // A comment keeps its own spacing in the editor.
        if (!Holds(line, '(')) rewritten = NormaliseEditorLine(line) || rewritten;
        AddCopiedLine(list, line);
    }
    if (rewritten) editor.SetLines(lines);
    return list;
}

void AddCopiedLine(ProgramLines& list, std::string block) {
    if (!Holds(block, ';') && !Holds(block, '(')) block.push_back(';');
    AddSplitLine(list, NormalisedText(block));
}

void AddSplitLine(ProgramLines& list, std::string text) {
    if (text.size() <= kSplitLength) {
        list.push_back(std::move(text));
        return;
    }
    list.push_back(text.substr(0, kSplitLength));
    list.push_back(text.substr(kSplitLength));
}

bool NormaliseEditorLine(std::string& line) {
    std::string normalised = NormalisedText(line);
    if (normalised == line) return false;
    line = std::move(normalised);
    return true;
}

bool IsSplitFirstPart(std::string_view line) {
    // A program number line stands alone, even when read from a file
    // without its " ;".
    if (!line.empty() && line.front() == 'O') return false;
    // A comment split at the screen's width: its first part holds the "("
    // and, being exactly as long as the split, not yet the ")". A shorter
    // unclosed comment was never split and joins nothing.
    if (Holds(line, '(')) return !Holds(line, ')') && line.size() == kSplitLength;
    return line.find_first_of(";%$") == std::string_view::npos;
}

ProgramLines JoinProgramList(const ProgramLines& list, bool blankBeforeJoined) {
    ProgramLines out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string text = list[i];
        // The continuation is taken with its first part and never joined
        // on, so a long comment cannot swallow the block after it.
        if (IsSplitFirstPart(text) && i + 1 < list.size()) {
            text += list[++i];
            if (blankBeforeJoined) out.emplace_back();
        }
        if (const std::size_t end = text.find(';'); end != std::string::npos) text.resize(end);
        out.push_back(std::move(text));
    }
    return out;
}

std::string FirstWordOfBlock(std::string_view text) {
    if (text.empty()) return {};
    if (text.front() == ';') return ";";
    if (!IsUpperCaseLetter(text.front())) return std::string(1, text.front());
    std::size_t end = 1;
    while (end < text.size() && !IsUpperCaseLetter(text[end]) && text[end] != ';') ++end;
    return std::string(text.substr(0, end));
}

int NextWordPosition(const PanelVariant& variant, const ProgramLines& list, int index, int wordColumn) {
    const std::string* line = WordLine(variant, list, index);
    if (line == nullptr) return -1;
    const std::int64_t length = static_cast<std::int64_t>(line->size());
    if (length <= static_cast<std::int64_t>(wordColumn) + 1) return -1;
    for (std::int64_t column = std::max<std::int64_t>(static_cast<std::int64_t>(wordColumn) + 1, 1);
         column <= length; ++column)
        if (StartsWord(variant, (*line)[static_cast<std::size_t>(column - 1)])) return static_cast<int>(column);
    return -1;
}

int PreviousWordPosition(const PanelVariant& variant, const ProgramLines& list, int index, int wordColumn) {
    const std::string* line = WordLine(variant, list, index);
    if (line == nullptr || line->size() < 2) return -1;
    const std::int64_t length = static_cast<std::int64_t>(line->size());
    for (std::int64_t column = std::min<std::int64_t>(static_cast<std::int64_t>(wordColumn) - 1, length);
         column >= 1; --column)
        if (StartsWord(variant, (*line)[static_cast<std::size_t>(column - 1)])) return static_cast<int>(column);
    return -1;
}

int ColumnsScrolledFor(std::string_view line, int wordColumn, int shownColumns) {
    const std::int64_t size = static_cast<std::int64_t>(line.size());
    if (shownColumns <= 0 || size <= shownColumns) return 0;
    const std::int64_t start = std::clamp<std::int64_t>(wordColumn, 1, size);
    // The word's last column: up to the blank before the next word. The
    // last word shows with the block's end (" ;") after it.
    std::int64_t last = start;
    while (last < size && line[static_cast<std::size_t>(last)] != ' ') ++last;
    std::int64_t rest = last;
    while (rest < size && (line[static_cast<std::size_t>(rest)] == ' ' || line[static_cast<std::size_t>(rest)] == ';'))
        ++rest;
    if (rest == size) last = size;
    std::int64_t scrolled = std::min(std::max<std::int64_t>(last - shownColumns, 0), start - 1);
    // The row starts at a word, never inside one: on to the next word's
    // start, at the latest the cursor's own word, which then still fits.
    while (scrolled > 0 && scrolled < start - 1 &&
           (line[static_cast<std::size_t>(scrolled - 1)] != ' ' || line[static_cast<std::size_t>(scrolled)] == ' '))
        ++scrolled;
    return static_cast<int>(scrolled);
}

void AppendBlankLine(ProgramLines& list, int index) {
    if (static_cast<std::int64_t>(index) <= static_cast<std::int64_t>(list.size())) list.emplace_back();
}

}  // namespace trunovo::fanuc
