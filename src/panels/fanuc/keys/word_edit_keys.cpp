#include "panels/fanuc/keys/word_edit_keys.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "panels/fanuc/keys/cursor_keys.h"
#include "panels/fanuc/programs/program_list.h"
#include "shared/text/text_clean.h"

namespace trunovo::fanuc {

namespace {

constexpr std::size_t npos = std::string::npos;
// A program number is "O" and four digits: O12 is kept as O0012.
constexpr std::size_t kProgramNumberLength = 5;
// Two display lines that together stay below this many characters join
// into one.
constexpr std::size_t kJoinedLength = kSplitLength + 1;

bool Holds(const std::string& text, char c) { return text.find(c) != npos; }

// The index (from 0) of a column (from 1), clamped into the line: every
// column the keys compute stays inside it, however the cursor stood.
std::size_t IndexOf(const std::string& line, std::int64_t column) {
    if (column <= 1) return 0;
    return static_cast<std::size_t>(std::min<std::int64_t>(column - 1, static_cast<std::int64_t>(line.size())));
}

// The character at a column; '\0' outside the line.
char CharAt(const std::string& line, std::int64_t column) {
    if (column < 1 || column > static_cast<std::int64_t>(line.size())) return '\0';
    return line[static_cast<std::size_t>(column - 1)];
}

// The columns from `from` up to, not including, `to` removed.
void EraseColumns(std::string& line, std::int64_t from, std::int64_t to) {
    const std::size_t first = IndexOf(line, from);
    const std::size_t end = IndexOf(line, to);
    if (end > first) line.erase(first, end - first);
}

int ColumnAfter(const std::string& line) {
    return static_cast<int>(std::min<std::size_t>(line.size(), INT_MAX - 1)) + 1;
}

}  // namespace

// --- INSERT -------------------------------------------------------------------------

void WordEditKeys::InsrtButtonClick() {
    if (ZeroSeries()) {
        m_.Keys().HelpContext = kHelpInsertKey;
        if (m_.Around().ProgramRunning()) return;
        StepOffEndLine();
        InsertWord();
        return;
    }
    PanelWindowState& s = m_.State();
    if (m_.Id() == Panel::Fanuc21iM && s.Page == ScreenPage::Offset) return;
    StepOffEndLine();
    // A whole block may stand in the address line: its words go in one
    // after the other. A word that cannot go in stays typed with all that
    // follows it.
    std::string remaining = s.Address;
    while (!remaining.empty()) {
        const std::string word = FirstWordOfBlock(remaining);
        if (word.empty()) break;
        m_.SetAddress(word);
        if (!InsrtButton1Click()) {
            m_.SetAddress(remaining);
            return;
        }
        remaining.erase(0, word.size());
    }
}

bool WordEditKeys::InsrtButton1Click() { return InsertWord(); }

void WordEditKeys::StepOffEndLine() {
    const std::string* current = LineAt(Line());
    if (current == nullptr || !Holds(*current, '%')) return;
    // The end line takes no words: the cursor first steps back to the last
    // block's end (the 21i cursor-left, the 0 panels' cursor-up), with the
    // typed text put aside so that the step searches nothing. The help
    // stays the key's that was pressed.
    PanelWindowState& s = m_.State();
    const std::string typed = s.Address;
    const int help = m_.Keys().HelpContext;
    m_.SetAddress("");
    CursorKeys(m_).CursorKeyClick(ZeroSeries() ? CursorKey::Up : CursorKey::Left);
    m_.SetAddress(typed);
    m_.Keys().HelpContext = help;
}

bool WordEditKeys::InsertWord() {
    PanelWindowState& s = m_.State();
    const std::string word = s.Address;
    const int line = Line();
    const bool edit = m_.Keys().SelectedModeKey == ModeKey::Edit;
    if (edit && !word.empty() && word.front() == 'O' && (!ZeroSeries() || line == 0 || line == 1)) {
        if (m_.KeepChangedProgram()) StartNewProgram(word);
        return true;
    }
    if (word.empty() || !WordInsertOpen()) return false;
    // The 0 panels always keep a line after the current one; on the 21i
    // the first word of an empty program makes its first line.
    if (ZeroSeries() || List().empty()) m_.AppendBlankLine(line);
    const std::string* current = LineAt(line);
    if (current == nullptr) return false;
    const std::int64_t column = s.WordColumn;
    const std::size_t eob = current->find(';');
    if (eob != npos && static_cast<std::int64_t>(eob) + 1 == column) return InsertAfterEndOfBlock(line, word);
    const int next = m_.NextWordPosition(line);
    if (word.front() == ';' && static_cast<std::int64_t>(current->size()) > column && next != -1) {
        SplitAtEndOfBlock(line, next);
    } else if (next == -1) {
        AppendWord(line, word);
    } else {
        InsertAfterCursorWord(line, next, word);
    }
    return true;
}

bool WordEditKeys::WordInsertOpen() const {
    const ModeKey mode = m_.Keys().SelectedModeKey;
    if (mode == ModeKey::Edit) return !m_.State().DirectoryListed;
    return !ZeroSeries() && mode == ModeKey::Mdi && m_.Keys().MdiProgramShown;
}

void WordEditKeys::StartNewProgram(const std::string& word) {
    PanelWindowState& s = m_.State();
    const std::size_t eob = word.find(';');
    std::string number = word.substr(0, eob);
    while (number.size() < kProgramNumberLength) number.insert(1, "0");
    const bool withEob = eob != npos;
    // The program held before has been kept (KeepChangedProgram). The new
    // one is filed under its number, unless that number's file holds
    // another program already.
    s.ProgramList = {withEob ? number + " ;" : number, "%"};
    s.MdiProgramInList = false;
    m_.ProgramFiledAs(m_.FreeProgramFile(number));
    // With its end of block the cursor stands on it, ready for the first
    // block.
    s.WordColumn = withEob ? ColumnAfter(number) + 1 : 1;
    s.PageTop = 0;
    s.ScreenRow = 1;
    m_.Around().SetCurrentLine(0);
    m_.ShowProgramPage(0);
    m_.PlaceEditCursor(0);
    if (s.DirectoryListed) m_.PRGRButtonClick();
    m_.SetAddress("");
}

bool WordEditKeys::InsertAfterEndOfBlock(int line, const std::string& word) {
    std::vector<std::string>& list = List();
    const std::size_t after = static_cast<std::size_t>(line) + 1;
    // A block typed at the program's end goes on a line of its own before
    // the end line, never onto it.
    bool made = false;
    if (after >= list.size() || Holds(list[after], '%')) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(after, list.size())), std::string());
        made = true;
    }
    CursorKeys(m_).CursorKeyClick(CursorKey::Down, CursorSender::Insert);
    // Only a cursor that reached the next line takes the word there.
    if (Line() != line + 1) {
        if (made) list.erase(list.begin() + static_cast<std::ptrdiff_t>(after));
        return false;
    }
    std::string* next = LineAt(line + 1);
    if (next == nullptr) return false;
    if (word == ";") {
        // An empty block: the block that stood here moves down a line.
        std::string moved = NormalisedText(*next);
        *next = ";";
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(after) + 1, std::move(moved));
    } else {
        *next = NormalisedText(word + *next);
    }
    m_.State().WordColumn = 1;
    ShowEdited(line + 1);
    return true;
}

void WordEditKeys::SplitAtEndOfBlock(int line, int next) {
    std::vector<std::string>& list = List();
    std::string& current = list[static_cast<std::size_t>(line)];
    // The block ends after the cursor word; the words after it become the
    // next block, and the cursor shows the new end of block.
    const std::size_t cut = IndexOf(current, next);
    std::string rest = current.substr(cut);
    current = current.substr(0, cut) + ";";
    m_.State().WordColumn = next;
    list.insert(list.begin() + line + 1, std::move(rest));
    ShowEdited(line);
}

void WordEditKeys::AppendWord(int line, const std::string& word) {
    std::string& current = List()[static_cast<std::size_t>(line)];
    // Appended words never split the line, however long it grows.
    current = current.empty() ? word : current + " " + word;
    const int after = m_.NextWordPosition(line);
    if (after != -1) m_.State().WordColumn = after;
    ShowEdited(line);
}

void WordEditKeys::InsertAfterCursorWord(int line, int next, const std::string& word) {
    m_.State().WordColumn = next;
    // The 21i space the word as the list holds it; a one-character word so
    // comes out empty and only its blank goes in.
    const std::string typed = ZeroSeries() ? word : NormalisedText(word);
    std::string& current = List()[static_cast<std::size_t>(line)];
    current.insert(IndexOf(current, next), typed + " ");
    PassOnExcess(line);
    ShowEdited(line);
}

void WordEditKeys::PassOnExcess(int line) {
    std::vector<std::string>& list = List();
    const std::size_t index = static_cast<std::size_t>(line);
    // A continuation is never split again: its block has two lines.
    if (list[index].size() <= kSplitLength || (index > 0 && IsSplitFirstPart(list[index - 1]))) return;
    std::string excess = list[index].substr(kSplitLength);
    const bool firstPart = !Holds(list[index], ';');
    list[index].resize(kSplitLength);
    // A first part hands its excess to its continuation; a block line of its
    // own becomes a first part with the excess as its continuation.
    if (firstPart && index + 1 < list.size()) {
        list[index + 1].insert(0, excess);
    } else {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(excess));
    }
}

// --- ALTER --------------------------------------------------------------------------

void WordEditKeys::AlterButtonClick() {
    if (m_.Id() != Panel::Fanuc21iM) m_.Keys().HelpContext = kHelpAlterKey;
    if (ZeroSeries() && m_.Around().ProgramRunning()) return;
    const PanelWindowState& s = m_.State();
    if (m_.Keys().SelectedModeKey != ModeKey::Edit || s.DirectoryListed || s.Address.empty()) return;
    const int line = Line();
    if (const std::string* current = LineAt(line); !ZeroSeries() && current != nullptr && Holds(*current, '%'))
        return;
    m_.AppendBlankLine(line);
    std::string* current = LineAt(line);
    if (current == nullptr) return;
    const std::int64_t column = s.WordColumn;
    const int next = m_.NextWordPosition(line);
    if (next == -1) {
        // The last word of the line goes; an end of block after it stays,
        // and the new word goes before it.
        const bool eobAtEnd = !current->empty() && current->back() == ';';
        EraseColumns(*current, column, static_cast<std::int64_t>(current->size()) + (eobAtEnd ? 0 : 1));
    } else {
        EraseColumns(*current, column, next);
    }
    // The line is not split, however long it grows; the cursor stays on
    // the new word.
    current->insert(IndexOf(*current, column), s.Address + " ");
    ShowEdited(line);
}

// --- DELETE -------------------------------------------------------------------------

bool WordEditKeys::DeleteOpen() const {
    const PanelWindowState& s = m_.State();
    const ModeKey mode = m_.Keys().SelectedModeKey;
    if (mode == ModeKey::Edit) return !s.DirectoryListed;
    return !ZeroSeries() && mode == ModeKey::Mdi && m_.Keys().MdiProgramShown && s.Address != "O";
}

void WordEditKeys::DelButtonClick() {
    if (ZeroSeries() && m_.Around().ProgramRunning()) return;
    if (!DeleteOpen()) return;
    const int line = Line();
    if (const std::string* current = LineAt(line); current != nullptr) {
        // The 21i keep their end line; the 0 panels the program number's
        // line while it heads the program.
        if (!ZeroSeries() && Holds(*current, '%')) return;
        if (ZeroSeries() && (line == 0 || line == 1) && Holds(*current, 'O')) return;
    }
    if (ZeroSeries()) m_.AppendBlankLine(line);
    std::string* current = LineAt(line);
    if (current == nullptr) return;
    PanelWindowState& s = m_.State();
    if (current->empty()) {
        List().erase(List().begin() + line);
        s.WordColumn = 1;
        ShowAt(line);
        return;
    }
    const char atCursor = CharAt(*current, s.WordColumn);
    // Nothing stands beyond the line's end; the 21i keep the program number.
    if (atCursor == '\0' || (!ZeroSeries() && atCursor == 'O')) return;
    if (!ZeroSeries() && line == 0 && atCursor == ';') {
        // The end of block of a program's only line before its end line:
        // the line loses it, and the cursor goes down to the end line.
        if (const std::string* after = LineAt(1); after != nullptr && Holds(*after, '%')) {
            std::string cleaned = shared::CleanText(*current);
            if (!cleaned.empty()) cleaned.pop_back();
            *current = NormalisedText(cleaned);
            CursorKeys(m_).CursorKeyClick(CursorKey::Down, CursorSender::Insert);
            s.WordColumn = 1;
            ShowAt(Line());
            return;
        }
    }
    if (atCursor == ';') {
        JoinWithNextLine(line);
    } else {
        DeleteWord(line);
    }
}

void WordEditKeys::DeleteWord(int line) {
    PanelWindowState& s = m_.State();
    std::vector<std::string>& list = List();
    const std::size_t index = static_cast<std::size_t>(line);
    std::string& current = list[index];
    const std::int64_t column = s.WordColumn;
    const int next = m_.NextWordPosition(line);
    if (next == -1) {
        // The line's last word goes with the blank before it; the cursor
        // goes to the word now last.
        const bool blankBefore = CharAt(current, column - 1) == ' ';
        current.resize(IndexOf(current, blankBefore ? column - 1 : column));
        s.WordColumn = ColumnAfter(current);
        s.WordColumn = std::max(m_.PreviousWordPosition(line), 1);
    } else {
        EraseColumns(current, column, next);
        // A first part takes up from its continuation what it lost.
        if (!Holds(current, ';') && index + 1 < list.size() && current.size() < kSplitLength) {
            std::string& continuation = list[index + 1];
            const std::size_t take = std::min(kSplitLength - current.size(), continuation.size());
            current += continuation.substr(0, take);
            continuation.erase(0, take);
        }
    }
    // The 21i remove a line emptied; on the 0 panels it stays until a
    // further DELETE.
    if (!ZeroSeries() && list[index].empty()) {
        list.erase(list.begin() + line);
        s.WordColumn = 1;
    }
    ShowAt(line);
}

void WordEditKeys::JoinWithNextLine(int line) {
    std::vector<std::string>& list = List();
    PanelWindowState& s = m_.State();
    const std::size_t index = static_cast<std::size_t>(line);
    // On the 21i the end line is no block to join: it stays where it is.
    if (index + 1 >= list.size() || (!ZeroSeries() && Holds(list[index + 1], '%'))) {
        if (m_.Id() == Panel::Fanuc0M) {
            m_.Around().ShowMessagePaused(kMsgNothingToJoin);
        } else {
            m_.Around().ShowMessage(kMsgNothingToJoin);
        }
        return;
    }
    std::string& current = list[index];
    std::string& next = list[index + 1];
    const std::size_t eob = IndexOf(current, s.WordColumn);
    const std::size_t length = current.size();
    if (length + next.size() < kJoinedLength) {
        current.erase(eob, 1);
        current += next;
        list.erase(list.begin() + line + 1);
    } else {
        // The line is filled to the screen's width; the rest stays on the
        // next line.
        if (eob > 0 && current[eob - 1] == ' ') {
            current.erase(eob, 1);
        } else {
            current[eob] = ' ';
        }
        const std::size_t take = length < kJoinedLength ? std::min(kJoinedLength - length, next.size()) : 0;
        current += next.substr(0, take);
        next.erase(0, take);
        if (!next.empty() && next.front() == ' ') next.erase(0, 1);
    }
    // The cursor steps on to the first word taken over.
    s.WordColumn = std::max(s.WordColumn - 1, 1);
    CursorKeys(m_).CursorKeyClick(CursorKey::Down, CursorSender::Delete);
    m_.ShowProgramPage(Line());
}

// --- EOB ----------------------------------------------------------------------------

void WordEditKeys::EobButtonClick() {
    if (!ZeroSeries()) return;
    m_.Keys().HelpContext = kHelpEobKey;
    if (m_.Around().ProgramRunning()) return;
    PanelWindowState& s = m_.State();
    const std::string address = s.Address;
    if (!address.empty() && address != ";" && address != "/" && address != "#") {
        const std::string* current = LineAt(Line());
        const bool atEnd = current != nullptr && static_cast<std::int64_t>(current->size()) == s.WordColumn;
        // A word that does not go in stays typed, not replaced by ";".
        StepOffEndLine();
        if (!InsertWord()) return;
        m_.SetAddress(";");
        InsertWord();
        if (atEnd) {
            s.WordColumn = 1;
            m_.PlaceEditCursor(Line());
        }
        return;
    }
    // Otherwise the key offers the three block symbols in turn, for a
    // later INSERT.
    const char first = address.empty() ? '\0' : address.front();
    m_.SetAddress(first == ';' ? "/" : first == '/' ? "#" : ";");
}

// --- the page -----------------------------------------------------------------------

void WordEditKeys::ShowAt(int line) {
    m_.ShowProgramPage(line);
    m_.PlaceEditCursor(line);
}

void WordEditKeys::ShowEdited(int line) {
    ShowAt(line);
    m_.SetAddress("");
}

std::vector<std::string>& WordEditKeys::List() { return m_.State().ProgramList; }

std::string* WordEditKeys::LineAt(int index) {
    std::vector<std::string>& list = List();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

int WordEditKeys::Line() { return m_.Around().CurrentLine(); }

}  // namespace trunovo::fanuc
