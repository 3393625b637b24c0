/*
 * Reads and edits an editor's text line by line through shared::EditorLines. The editing functions
 * take a copy of the lines, change it, give the whole list back, mark the editor modified and then
 * set the caret. The caret comes last because its offset is worked out for the new text.
 */
#include "lessons/program_text.h"

#include <algorithm>
#include <vector>

namespace trunovo::lessons {

namespace {

// The caret offset of a line's end: every line before it counts one
// character for its break.
int EndOfLineOffset(const std::vector<std::string>& lines, int index) {
    // For the lines "G0" and "X10", index 1 gives 2 + 1 + 3 = 6. An index past the last line gives
    // the length of all lines with one break each.
    int offset = 0;
    for (int i = 0; i < index && i < static_cast<int>(lines.size()); ++i)
        offset += static_cast<int>(lines[static_cast<std::size_t>(i)].size()) + 1;
    if (index >= 0 && index < static_cast<int>(lines.size()))
        offset += static_cast<int>(lines[static_cast<std::size_t>(index)].size());
    return offset;
}

}  // namespace

std::string ProgramLine(const shared::EditorLines& editor, int index) { return editor.Line(index); }

void SetProgramLine(shared::EditorLines& editor, int index, const std::string& text) {
    if (index < 0) return;
    std::vector<std::string> lines = editor.Lines();
    if (index >= static_cast<int>(lines.size())) lines.resize(static_cast<std::size_t>(index) + 1);
    lines[static_cast<std::size_t>(index)] = text;
    editor.SetLines(lines);
    editor.SetModified(true);
    editor.SetCaret(EndOfLineOffset(lines, index));
}

void AppendEmptyLine(shared::EditorLines& editor) {
    std::vector<std::string> lines = editor.Lines();
    // An empty editor holds one empty line already as far as the wizard
    // sees it: line 0.
    if (lines.empty()) lines.emplace_back();
    lines.emplace_back();
    // The caret is kept, since text added after the last line moves no earlier offset.
    const int caret = editor.Caret();
    editor.SetLines(lines);
    editor.SetModified(true);
    editor.SetCaret(caret);
}

void InsertLineBreakAtCaret(shared::EditorLines& editor) {
    std::vector<std::string> lines = editor.Lines();
    if (lines.empty()) lines.emplace_back();
    int rest = std::max(0, editor.Caret());
    std::size_t row = 0;
    // A caret exactly at a line's end stays in that line, because its break is counted after it.
    // With "G0" and "X10", caret 4 leaves rest 1 in row 1, so "X10" splits into "X" and "10".
    while (row + 1 < lines.size() && rest > static_cast<int>(lines[row].size())) {
        rest -= static_cast<int>(lines[row].size()) + 1;
        ++row;
    }
    // A caret beyond the whole text is held at the end of the last line.
    const std::size_t column = std::min(static_cast<std::size_t>(rest), lines[row].size());
    std::string tail = lines[row].substr(column);
    lines[row].erase(column);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(row) + 1, std::move(tail));
    editor.SetLines(lines);
    editor.SetModified(true);
    editor.SetCaret(EndOfLineOffset(lines, static_cast<int>(row)) + 1);
}

int LastLineIndex(const shared::EditorLines& editor) { return editor.LineCount() - 1; }

std::string WholeText(const shared::EditorLines& editor) {
    std::string text;
    const std::vector<std::string> lines = editor.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace trunovo::lessons
