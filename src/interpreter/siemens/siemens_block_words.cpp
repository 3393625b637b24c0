#include "interpreter/siemens/siemens_block_words.h"

#include <optional>

#include "interpreter/fanuc/fanuc_block_words.h"
#include "interpreter/fanuc/mill_block_words.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/g_code_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/siemens/siemens_moves.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"
#include "platform/paths.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgProgramFileMissing = 685;

bool IsStraightMoveCode(std::string_view code) {
    return shared::IsOneOf(code, {"G00", "G01", "G28"}) || IsDrillingCode(code);
}

// Every G word acts, left to right, up to a comment. What is left is the
// frame text: the block after the letter of the last G word acted on, or
// the whole block when it has none. A "G" without a value (the one of
// "ANG=") is passed over. (It used to end the G words, so that a block
// written "ANG=45 G01 X10" lost its G01.)
std::string ApplyGWordsOf(InterpreterContext& c, const std::string& block) {
    const std::string_view text(block);
    std::size_t frameFrom = 0;
    for (std::size_t at = FindWordLetter(text, 'G'); at != std::string_view::npos && at + 1 < text.size();
         at = FindWordLetter(text, 'G', at + 1)) {
        const std::optional<float> value = ReadWord(c.Words, 'G', text.substr(at));
        if (c.Words.CommentSeen) break;
        if (!value) continue;
        ApplySiemensGCodeWord(c, text.substr(at));
        frameFrom = at + 1;
    }
    return std::string(text.substr(frameFrom));
}

// "L10": the program file L10.cnc of the program folder, which the
// consumer switches to; the run then waits for it. The number must make a
// plain file name.
void CallProgramFile(InterpreterContext& c, const std::string& number, int line) {
    InterpreterState& s = c.State;
    const std::string name = "L" + number + ".cnc";
    const std::string path = platform::JoinPath(c.Host.Switches().OpenDialogFolder, name);
    if (!platform::IsPlainName(name) || !c.Control.ReadProgramFile(path)) {
        ShowMessage(c, c.Messages.Text(kMsgProgramFileMissing) + "  " + path);
        return;
    }
    c.Commands.AddCallSubprogram(path, line);
    s.CallReturnPending = 1;
}

void ApplyMWordsOf(InterpreterContext& c, const std::string& block) {
    const std::string_view text(block);
    for (std::size_t at = FindWordLetter(text, 'M'); at != std::string_view::npos;
         at = FindWordLetter(text, 'M', at + 1))
        ApplySiemensMCodeWord(c, text.substr(at));
}

void ResolveMoveOf(InterpreterContext& c, std::string& block, int line) {
    const std::string& code = c.State.ModalMotionCode;
    if (IsStraightMoveCode(code))
        ResolveSiemensStraightMove(c, block, line);
    else if (code == "G02" || code == "G03")
        ResolveSiemensArc(c, block, line);
}

// The block without a repeat word "P<digits>" at its end.
std::string_view WithoutRepeatWord(std::string_view block) {
    const std::size_t p = block.find_last_of('P');
    if (p == std::string_view::npos || p + 1 >= block.size()) return block;
    for (char ch : block.substr(p + 1))
        if (!shared::IsDigit(ch)) return block;
    std::size_t end = p;
    while (end > 0 && block[end - 1] == ' ') --end;
    return block.substr(0, end);
}

}  // namespace

void DecodeSiemensBlockWords(InterpreterContext& c, const std::string& original, int line) {
    InterpreterState& s = c.State;
    s.CipBlock = 0;
    s.CompStartNoX = s.CompStartNoY = s.CompStartBlock = 0;
    s.FrameWordsBlock = 0;
    if (IsIgnoredSiemensBlock(original)) return;
    c.Words.CommentSeen = false;
    std::string block = IsCipBlock(c, original) ? RewriteCipBlock(c, original) : original;

    const std::string modalBefore = s.ModalMotionCode;
    const std::string frameText = ApplyGWordsOf(c, block);
    // A frame block read ahead changes no frame, but it moves as little as
    // it will when it runs.
    if (!s.LookAheadRunning)
        ApplySiemensFrames(c, frameText);
    else if (HoldsFrameWord(frameText))
        s.ModalMotionCode = kFrameMotionCode;
    // A cancel read ahead only ends the look-ahead; a dwell block moves
    // nothing.
    if (s.DwellBlock || (s.CompCancelBlock && s.LookAheadRunning)) return;

    const bool refused = !s.LookAheadRunning && RefuseCallByPath(c, block, 'L');
    if (const std::optional<std::string> number = ReadWordText(c.Words, 'L', block);
        number && !refused && !s.LookAheadRunning && !MatchLabelCall(c, block))
        CallProgramFile(c, *number, line);
    ApplyFeedWord(c, block);
    ApplySpindleWord(c, block);
    ApplyToolWord(c, block);
    // The words of a G52 block are the shift, not a move.
    const bool shiftBlock = s.ModalMotionCode == "G52";
    if (shiftBlock) ApplyLocalShift(c, block, modalBefore);
    if (shared::IsOneOf(s.ModalMotionCode, {"G110", "G111", "G112"})) ApplyPoleWords(c, block);
    TakeToolRadius(c, block, 'D');
    if (!s.LookAheadRunning && MatchLabelCall(c, block)) FindNamedProgramInEditor(c, block);
    ApplyMWordsOf(c, block);
    // A code the 802D does not set coordinates with moves nothing either.
    if (!shiftBlock && !s.FrameWordsBlock) ResolveMoveOf(c, block, line);
    PrepareTangentArc(c, line);
    ReverseArcForOneMirror(s, c.Cycle);
}

std::optional<float> KeyedValue(InterpreterContext& c, std::string_view key, std::string_view block) {
    std::string text;
    if (!c.Words.ValueAfterPrefix(key, block, text)) return std::nullopt;
    DecoderMessenger messages(c);
    return shared::TextToFloat(text, messages);
}

bool IsIgnoredSiemensBlock(std::string_view block) {
    return HasBlockDeleteMark(block) || shared::Contains(shared::UpperAscii(block), "MSG");
}

bool MatchLabelCall(InterpreterContext& c, std::string_view block) {
    if (shared::Contains(block, ':')) return false;
    const std::string called(WithoutRepeatWord(block));
    const std::string before = ":" + called;
    const std::string after = called + ":";
    InterpreterState& s = c.State;
    const LabelIndexTable& index = s.LabelIndex;
    const int count = std::min<int>(index.LabelCount, static_cast<int>(index.LabelTexts.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        // Labels are named in either case, as the blocks are read upper-cased.
        const std::string text = shared::UpperAscii(index.LabelTexts[static_cast<std::size_t>(i)]);
        // The label's name and its ":"; a line that is no more than a ":"
        // names no label.
        const std::string label = text.substr(0, text.find(':') + 1);
        if (label.size() < 2 || label.back() != ':') continue;
        if (before.find(label) == std::string::npos && after.find(label) == std::string::npos) continue;
        s.LabelLine = index.LabelLines[static_cast<std::size_t>(i)];
        s.FoundLabelText = label;
        return true;
    }
    return false;
}

}  // namespace trunovo::interpreter
