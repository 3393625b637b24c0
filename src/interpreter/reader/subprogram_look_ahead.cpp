#include "interpreter/reader/subprogram_look_ahead.h"

#include <algorithm>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/m_code_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {

namespace {

// Lines a look-ahead may read for each line of the texts it has seen, and
// how many program files it may go into: a path that keeps calling files
// without a move must end as surely as one that keeps returning.
constexpr long kReadsPerLine = 4;
constexpr std::size_t kMaxFilesReadAhead = 16;

long ReadsFor(std::size_t lines) { return kReadsPerLine * (static_cast<long>(lines) + 1); }

// The line after which the run goes on: the block numbered by the M99's P
// word, when the text holds one, else the given line.
int LineBeforeNumberedBlock(InterpreterContext& c, std::optional<int> block, shared::LinesView text, int otherwise) {
    if (!block) return otherwise;
    const int target = FindBlockNumbered(c, text, *block);
    return target >= 0 ? target - 1 : otherwise;
}

}  // namespace

bool LookAheadProgramInEditor(InterpreterContext& c, const ProgramWord& word, shared::LinesView text) {
    const int first = FindProgramLine(text, word);
    if (first < 0) return false;
    c.State.LabelLine = first;
    return true;
}

std::optional<std::vector<std::string>> LookAheadProgramFile(InterpreterContext& c, const ProgramWord& word) {
    if (word.Number < 0) return std::nullopt;
    return c.Control.ReadProgramFile(SubprogramFilePath(c, word.NumberText));
}

std::optional<LookAheadPlace> LookAheadSubprogramCall(InterpreterContext& c, std::string_view block,
                                                      shared::LinesView text) {
    const std::optional<ProgramWord> word = ReadProgramWord(c, block);
    if (!word) return std::nullopt;
    if (LookAheadProgramInEditor(c, *word, text)) return LookAheadPlace{std::nullopt, c.State.LabelLine + 1, false};
    // A file's line 0, its "O" line, is not run.
    if (auto lines = LookAheadProgramFile(c, *word)) return LookAheadPlace{std::move(lines), 1, false};
    return std::nullopt;
}

std::optional<LookAheadPlace> LookAheadSubprogramReturn(InterpreterContext& c, std::string_view text,
                                                        shared::LinesView current, int returned) {
    InterpreterState& s = c.State;
    const std::optional<int> block = ReturnBlockNumber(c, text);
    const std::optional<OpenCall> call = OpenCallAt(s.SubprogramStack, returned);
    // The N search runs over the whole text, as the M99 rule's does. (It
    // used to leave out the last line, so that a jump to the last block was
    // missed by the look-ahead alone.)
    if (!call) {
        s.LabelLine = LineBeforeNumberedBlock(c, block, current, -1);
        return LookAheadPlace{std::nullopt, s.LabelLine + 1, false};
    }
    if (call->RepeatsLeft >= 1) {
        // Again from the called program's first block: after its "O" line,
        // or line 1 of the file.
        s.LabelLine = call->InText ? call->LineEntry + 2 : 0;
        return LookAheadPlace{std::nullopt, s.LabelLine + 1, false};
    }
    if (call->InText) {
        s.LabelLine = LineBeforeNumberedBlock(c, block, current, call->CallingLine);
        return LookAheadPlace{std::nullopt, s.LabelLine + 1, true};
    }
    // Back into the caller's file, which the look-ahead reads on in. (It
    // used to read on at line 1 of the text it was in.)
    std::optional<std::vector<std::string>> lines = CallerLines(c, returned, call->CallerFile);
    if (!lines) return std::nullopt;
    s.LabelLine = LineBeforeNumberedBlock(c, block, *lines, call->CallingLine);
    return LookAheadPlace{std::move(lines), s.LabelLine + 1, true};
}

void LookAheadLabelCall(InterpreterContext& c, int line) {
    InterpreterState& s = c.State;
    const std::string& text = c.ProgramLine(line);
    const std::size_t call = text.find("CALL");
    const std::size_t label = call == std::string::npos ? call : text.find("LBL", call);
    // The number follows the last "L" of "LBL".
    const std::optional<std::string> word =
        label == std::string::npos ? std::nullopt
                                   : ReadWordText(c.Words, 'L', std::string_view(text).substr(label + 2));
    s.LabelNumber = word ? WholeNumberOf(*word) : 0;
    if (!word) return;
    if (const std::optional<OpenLabelCall> open = OpenLabelCallFrom(s.LabelCallStack, line)) {
        s.LabelLine = open->RepeatsLeft > 0 ? open->LabelLine : line;
        return;
    }
    FindLabelLine(c);
}

LookAheadPath::LookAheadPath(InterpreterContext& c, int firstLine)
    : c_(c), at_{c.Run.ProgramLines, firstLine}, maxReads_(ReadsFor(c.Run.ProgramLines.size())) {}

int LookAheadPath::LastLine() const {
    const int last = static_cast<int>(at_.Text.size()) - 1;
    return at_.Text.IsOf(c_.Run.ProgramLines) ? std::min(c_.State.LastLineIndex, last) : last;
}

const std::string* LookAheadPath::Next() {
    if (ended_ || reads_ >= maxReads_ || at_.Line < 0 || at_.Line > LastLine()) return nullptr;
    ++reads_;
    line_ = at_.Text[static_cast<std::size_t>(at_.Line)];
    return &line_;
}

void LookAheadPath::Follow(std::string_view block) {
    if (block.find("M98") != std::string_view::npos) {
        FollowCall(block);
        return;
    }
    if (const std::size_t m99 = block.find("M99"); m99 != std::string_view::npos) {
        FollowReturn(block.substr(m99));
        return;
    }
    ++at_.Line;
}

void LookAheadPath::FollowCall(std::string_view block) {
    if (calls_.size() >= static_cast<std::size_t>(kMaxOpenCalls)) {
        ended_ = true;
        return;
    }
    std::optional<LookAheadPlace> to = LookAheadSubprogramCall(c_, block, at_.Text);
    if (!to) {
        ++at_.Line;
        return;
    }
    calls_.push_back({at_.Text, at_.Line + 1});
    Enter(std::move(*to));
}

void LookAheadPath::FollowReturn(std::string_view text) {
    if (!calls_.empty()) {
        // A call the path made itself: back after it, or to the caller's
        // numbered block. Its repeats are of no interest: a program that
        // got here has no move to show, however often it runs.
        const Place back = calls_.back();
        calls_.pop_back();
        const int before = LineBeforeNumberedBlock(c_, ReturnBlockNumber(c_, text), back.Text, back.Line - 1);
        at_ = {back.Text, before + 1};
        return;
    }
    std::optional<LookAheadPlace> to = LookAheadSubprogramReturn(c_, text, at_.Text, returned_);
    if (!to) {
        ended_ = true;
        return;
    }
    if (to->ClosesCall) ++returned_;
    Enter(std::move(*to));
}

void LookAheadPath::Enter(LookAheadPlace place) {
    if (place.File && files_.size() >= kMaxFilesReadAhead) {
        ended_ = true;
        return;
    }
    if (place.File) {
        files_.push_back(std::move(*place.File));
        maxReads_ += ReadsFor(files_.back().size());
        at_.Text = files_.back();
    }
    at_.Line = place.Line;
}

}  // namespace trunovo::interpreter
