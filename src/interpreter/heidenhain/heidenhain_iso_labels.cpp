#include "interpreter/heidenhain/heidenhain_iso_labels.h"

#include <algorithm>
#include <string_view>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgIsoLabelNotFound = 226;

// The label and its runs of a call's L text: "5.2" and "5,2" are label 5,
// two runs. RepeatCount is the runs after the first: -1 for a plain "L5".
struct IsoLabelWord {
    std::string Text;
    int Number = 0;
    int RepeatCount = -1;
};

std::optional<IsoLabelWord> ReadIsoLabelWord(InterpreterContext& c, const std::string& line) {
    std::optional<std::string> text = ReadWordText(c.Words, 'L', line);
    if (!text) return std::nullopt;
    IsoLabelWord word{*text};
    std::string counted = *text;
    for (const char separator : {'.', ','}) {
        const std::size_t at = counted.find(separator);
        if (at != std::string::npos) counted[at] = 'K';
    }
    word.Number = WholeNumberOf(counted);
    int runs = 0;
    if (const std::optional<std::string> k = ReadWordText(c.Words, 'K', counted)) runs = WholeNumberOf(*k);
    word.RepeatCount = runs - 1;
    return word;
}

}  // namespace

bool FindIsoLabelLine(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const int last = std::min(s.LastLineIndex, static_cast<int>(c.Run.ProgramLines.size()) - 1);
    for (int i = last; i >= 1; --i) {
        const std::string& line = c.ProgramLine(i);
        if (!shared::Contains(line, "G98")) continue;
        const float number = c.Words.WordValue('L', line);
        if (c.Words.WordFound && shared::RoundHalfEven(number) == s.LabelNumber) {
            s.LabelLine = i;
            return true;
        }
    }
    return false;
}

void IsoLabelCall(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    if (!ReadWordText(c.Words, 'L', line)) return;
    if (OpenLabelCallFrom(s.LabelCallStack, s.CurrentLine)) {
        // The run came back down to its own call through the section above.
        RepeatOrEndLabelCall(s, 0);
        return;
    }
    const std::optional<IsoLabelWord> word = ReadIsoLabelWord(c, line);
    s.RepeatCount = word->RepeatCount;
    s.LabelNumber = word->Number;
    // A label that no G98 line carries is no jump: the run goes on after
    // the call and says what it missed.
    if (!FindIsoLabelLine(c)) {
        ShowMessage(c, "L" + word->Text + " " + c.Messages.Text(kMsgIsoLabelNotFound));
        return;
    }
    if (RefuseAnotherCall(c, s.LabelCallStack)) return;
    PushCall(s.LabelCallStack, std::to_string(s.CurrentLine), s.RepeatCount, s.LabelLine);
    s.CurrentLine = s.LabelLine;
}

void IsoLabelEnd(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    const std::optional<std::string> number = ReadWordText(c.Words, 'L', line);
    if (!number || *number != "0" || s.LabelCallStack.size() < 3) return;
    // Back to the line before the mark: the runner's step makes the mark
    // the next block.
    RepeatOrEndLabelCall(s, 1);
}

std::optional<int> LookAheadIsoLabelCall(InterpreterContext& c, const std::string& line) {
    const std::optional<IsoLabelWord> word = ReadIsoLabelWord(c, line);
    if (!word) return std::nullopt;
    InterpreterState& s = c.State;
    s.LabelNumber = word->Number;
    if (!FindIsoLabelLine(c)) return std::nullopt;
    return s.LabelLine;
}

}  // namespace trunovo::interpreter
