#include "interpreter/lathe/coded_turn_decoder.h"

#include <optional>
#include <string_view>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/fanuc/fanuc_block_words.h"
#include "interpreter/lathe/coded_turn_words.h"
#include "interpreter/lathe/fanuc_turn_decoder.h"
#include "interpreter/lathe/lathe_corners.h"
#include "interpreter/lathe/lathe_thread_cycles.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/block_runner.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

LatheLetters CodedLetters(const TLathrixcodes& codes) {
    LatheLetters letters;
    letters.X = codes.XLetter;
    letters.Z = codes.ZLetter;
    letters.U = codes.ULetter;
    letters.W = codes.WLetter;
    letters.G50X = codes.G50XLetter;
    letters.G50Z = codes.G50ZLetter;
    letters.G50U = codes.G50ULetter;
    letters.G50W = codes.G50WLetter;
    letters.G50Speed = codes.G50SpeedLetter.empty() ? '\0' : codes.G50SpeedLetter.front();
    return letters;
}

// R, then C, in a linear or rapid block rounds the corner at its end.
bool HandedToCodedCorner(InterpreterContext& c, const std::string& block, int line) {
    const InterpreterState& s = c.State;
    const TLathrixcodes& codes = s.TurnCodes;
    if (s.ModalMotionCode != codes.LinearCode && s.ModalMotionCode != codes.RapidCode) return false;
    if (!ReadWord(c.Words, codes.CornerRadiusLetter, block) && !ReadWord(c.Words, codes.CornerChamferLetter, block))
        return false;
    RoundLatheCornerCoded(c, line);
    return true;
}

// Every M letter of the block, left to right, with the rest of the block.
void ApplyCodedMWords(InterpreterContext& c, const std::string& block) {
    const std::string_view text(block);
    const char letter = c.State.TurnCodes.MLetter;
    for (std::size_t at = text.find(letter); at != std::string_view::npos; at = text.find(letter, at + 1))
        ApplyCodedMCode(c, text.substr(at), text);
}

void ApplyCodedMoveWords(InterpreterContext& c, const std::string& block, const LatheLetters& letters) {
    InterpreterState& s = c.State;
    const TLathrixcodes& codes = s.TurnCodes;
    // A drilling block makes no move of its own.
    if (s.ModalMotionCode == codes.DrillingCode) return;
    ResolveTurnAxisWords(c, block, s.ToolPosition.X, s.ToolPosition.Z, letters);
    if (const std::optional<float> r = ReadWord(c.Words, codes.ArcRadiusLetter, block)) {
        s.ArcRadius = *r;
        s.ArcByCentre = 0;
    }
    const std::optional<float> i = ReadWord(c.Words, codes.ILetter, block);
    const std::optional<float> k = ReadWord(c.Words, codes.KLetter, block);
    if (i) s.ArcCentre.X = *i;
    if (k) s.ArcCentre.Z = *k;
    if (i || k) {
        s.ArcByCentre = 1;
        s.MoveWordSeen = 1;
    }
    if (!codes.ReferenceReturnCode.empty() && s.ModalMotionCode == codes.ReferenceReturnCode)
        ReturnToReference(c, block, letters);
}

}  // namespace

void DecodeCodedTurnBlock(InterpreterContext& c, const std::string& text, int line) {
    InterpreterState& s = c.State;
    const TLathrixcodes& codes = s.TurnCodes;
    const LatheLetters letters = CodedLetters(codes);
    TakeCornerBase(s, line);
    c.Words.CommentSeen = false;
    const std::string block = StripComment(text, c.Host.Control());

    const std::string modalBefore = s.ModalMotionCode;
    ApplyGWords(c, block, ApplyCodedGCode, codes.GLetter);
    // The thread cycle reads its block itself; the motion after it is
    // linear. Its words are all in its one block, so the runner passes just
    // that line (passing one more here used to drop the block after every
    // thread).
    if (s.ModalMotionCode == codes.ThreadCycleCode) {
        RunThreadCycleCoded(c, line);
        AfterCycle(c, [](InterpreterContext& after) {
            after.State.ModalMotionCode = after.State.TurnCodes.LinearCode;
        });
        return;
    }
    ApplyFeedWord(c, block, codes.FeedLetter);
    if (HandedToCodedCorner(c, block, line)) return;
    if (s.ModalMotionCode == codes.G50CodeOfDecoder) {
        ApplyWorkDatumBlock(c, block, modalBefore, letters);
        return;
    }
    ApplySpindleWord(c, block, codes.SpindleLetter);
    ApplyTurnToolWord(c, block, false, codes.ToolLetter);
    ApplyCodedMWords(c, block);
    if (s.StopAllQueued) return;
    ApplyCodedMoveWords(c, block, letters);
}

}  // namespace trunovo::interpreter
