/*
 * Turns one G word into interpreter state and queued commands. The modal code stays in force
 * across blocks, while the block code marks what this block itself asked for and is cleared by the
 * runner after the move. The decoder runs this before it reads the feed, R and axis words, because
 * their meaning depends on the codes set here.
 */
#include "interpreter/lathe/fanuc_turn_g_words.h"

#include <optional>
#include <string>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/dwell.h"
#include "interpreter/reader/ignored_codes.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

void SetModalAndBlockCode(InterpreterState& s, const std::string& code) { s.ModalMotionCode = s.BlockCycleCode = code; }

// Leaves the block code alone. The decoder then overwrites the modal code with the block code, so
// the flag is what carries the request on to the runner.
void ApplyStockRemovalCode(InterpreterState& s, const std::string& code) {
    s.ModalMotionCode = code;
    if (code == "G71") s.StockRemovalState[kG71] = 1;
    if (code == "G72") s.StockRemovalState[kG72] = 1;
    if (code == "G73") s.StockRemovalState[kG73] = 1;
    if (code == "G70") s.StockRemovalState[kG70] = 1;
}

void ApplyTurnGCodeOf(InterpreterContext& c, std::string_view text, bool g92IsThreadBox) {
    const std::optional<float> number = ReadWord(c.Words, 'G', text);
    if (!number) return;
    InterpreterState& s = c.State;
    // Rounding and padding give one spelling to compare: G1 and G01 both become "G01".
    s.GandMCodes.CurrentGcode = GCodeText(shared::RoundHalfEven(*number));
    const std::string code = s.GandMCodes.CurrentGcode;

    if (const std::optional<int> ignored = IgnoredCodeMessage(c.Host.Control(), c.Host.MetricUnits(), code))
        NoteIgnoredCode(c, *ignored, code);
    if (const std::optional<int> coordinate =
            IgnoredCoordinateCode(c.Host.Control(), c.Host.Values().UseG54Datum != 0, code)) {
        NoteIgnoredCode(c, *coordinate, code);
        // Makes the decoder stop before the axis words, so the block's X and Z are not taken as a
        // move.
        s.FrameWordsBlock = 1;
    }
    if (code == "G99") ApplyTurnFeedMode(c, true);
    if (code == "G98") ApplyTurnFeedMode(c, false);
    // Cleared before the G04 test, since a flag left set would make ResolveTurnAxisWords skip X
    // and U.
    s.DwellBlock = 0;
    if (code == "G04") ApplyDwellWords(c, text);
    if (code == "G97") c.Commands.AddCss(false);
    if (code == "G96") c.Commands.AddCss(true);
    if (code == "G00") {
        s.ModalMotionCode = code;
        s.RapidMove = 1;
    }
    if (shared::IsOneOf(code, {"G01", "G02", "G03", "G28"})) {
        s.RapidMove = 0;
        SetModalAndBlockCode(s, code);
    }
    if (const std::optional<float> h = ReadWord(c.Words, 'H', text))
        c.Commands.AddZLengthOffset(shared::RoundHalfEven(*h));
    if (code == "G98") s.ReturnToInitialLevel = 1;
    if (code == "G99") s.ReturnToInitialLevel = 0;
    if (code == "G81") SetModalAndBlockCode(s, code);
    // Modal only, because the decoder replaces both: G76 by G01 after its last pass, G50 by the
    // block's own motion or the one before it.
    if (code == "G76" || code == "G50") s.ModalMotionCode = code;
    if (shared::IsOneOf(code, {"G72", "G73", "G71", "G70"})) ApplyStockRemovalCode(s, code);
    if (code == "G90" || code == "G94") {
        // ApplyCycleValues writes the taper only when R is present, so without this reset a new
        // cycle would keep the last one's.
        s.LatheCycleState.BoxTaper = 0;
        SetModalAndBlockCode(s, code);
    }
    if (code == "G92") {
        if (g92IsThreadBox) s.LatheCycleState.BoxTaper = 0;
        SetModalAndBlockCode(s, code);
    }
    if (shared::IsOneOf(code, {"G75", "G74", "G82", "G83", "G84", "G85", "G86", "G87"})) SetModalAndBlockCode(s, code);
    if (code == "G80") s.ModalMotionCode = "G00";
}

}  // namespace

void ApplyTurnFeedMode(InterpreterContext& c, bool perRevolution) {
    if (c.Host.Switches().MachineLink) {
        if (perRevolution) c.Commands.AddFeedPerRev();
        else c.Commands.AddFeedPerMm();
    } else {
        c.State.FeedPerRevolution = perRevolution ? 1 : 0;
    }
}

void ApplyTurnGCode(InterpreterContext& c, std::string_view text) { ApplyTurnGCodeOf(c, text, true); }

void ApplyTurnGCodeG92(InterpreterContext& c, std::string_view text) { ApplyTurnGCodeOf(c, text, false); }

}  // namespace trunovo::interpreter
