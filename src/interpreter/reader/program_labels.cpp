/*
 * Cuts comments off program lines and finds the lines that serve as jump targets, in two separate
 * ways. Lines with a ":" are gathered from the editor into a table in the state, while a
 * Heidenhain label is searched for on demand in the running program's lines.
 */
#include "interpreter/reader/program_labels.h"

#include <algorithm>

#include "interpreter/state/interpreter_context.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

namespace {
constexpr std::string_view kSiemensCommentCharacters = ";[]{}";
constexpr std::string_view kCommentCharacters = "();[]";
}  // namespace

std::string StripComment(std::string_view text, const shared::ControlSelection& control) {
    const std::string_view marks =
        control.Is(shared::ControlType::Siemens802DMill) ? kSiemensCommentCharacters : kCommentCharacters;
    // Without a comment character the search gives npos, and substr then keeps the whole text.
    return std::string(text.substr(0, text.find_first_of(marks)));
}

bool IsLabelLine(std::string_view text, const shared::ControlSelection& control) {
    // A ":" inside a comment does not count: "G01 (A:B)" is no label line.
    return StripComment(text, control).find(':') != std::string::npos;
}

void IndexLabelLines(InterpreterContext& c) {
    LabelIndexTable& index = c.State.LabelIndex;
    // Emptied first, so that a repeated call does not add the same labels twice.
    index = LabelIndexTable{};
    const shared::ControlSelection& control = c.Host.Control();
    const int count = c.Editor.LineCount();
    for (int i = 0; i < count; ++i) {
        const std::string line = c.Editor.Line(i);
        if (!IsLabelLine(line, control)) continue;
        ++index.LabelCount;
        index.LabelLines.push_back(i);
        index.LabelTexts.push_back(StripComment(shared::CleanText(line), control));
    }
}

void FindLabelLine(InterpreterContext& c) {
    InterpreterState& s = c.State;
    // LastLineIndex may lie past the text, so the lower bound wins.
    const int last = std::min(s.LastLineIndex, static_cast<int>(c.Run.ProgramLines.size()) - 1);
    for (int i = last; i >= 1; --i) {
        const std::string& line = c.ProgramLine(i);
        if (shared::ClassifyConversationalLine(line, c.Panel.LedEdit) != shared::kLineLabel) continue;
        // The number follows the "L" after the "B" of "LBL".
        const std::size_t b = line.find('B');
        if (b == std::string::npos) continue;
        // In "LBL 5" the B is at 1, so the search starts at "L 5" and skips the first L.
        if (shared::RoundHalfEven(c.Words.WordValue('L', std::string_view(line).substr(b + 1))) == s.LabelNumber) {
            s.LabelLine = i;
            return;
        }
    }
}

}  // namespace trunovo::interpreter
