/*
 * Turns the G and M words of a coded turning block into interpreter state and queued commands. A G
 * number becomes code text and is compared with the fields of TurnCodes; a match may set the modal
 * and block codes, which later decide how the block is handled. M words are compared with fixed
 * texts instead, the table giving just their letter.
 */
#include "interpreter/lathe/coded_turn_words.h"

#include <optional>

#include "interpreter/lathe/fanuc_turn_g_words.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/m_code_words.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_parse.h"

namespace trunovo::interpreter {

namespace {

// A table field that is empty names no code: it must never match.
bool IsCodedCode(const std::string& code, const std::string& field) { return !field.empty() && code == field; }

void SetCodedModalAndBlockCode(InterpreterState& s, const std::string& code) { s.ModalMotionCode = s.BlockCycleCode = code; }

}  // namespace

void ApplyCodedGCode(InterpreterContext& c, std::string_view text) {
    InterpreterState& s = c.State;
    const TLathrixcodes& codes = s.TurnCodes;
    const std::optional<float> number = ReadWord(c.Words, codes.GLetter, text);
    if (!number) return;
    // The number is rounded before it is compared, so 71.2 is matched as 71.
    s.GandMCodes.CurrentGcode = GCodeText(shared::RoundHalfEven(*number));
    const std::string code = s.GandMCodes.CurrentGcode;

    // The cycle's own words are read by the cycle.
    if (IsCodedCode(code, codes.RoughCycleCode) || IsCodedCode(code, codes.GrooveCycleCode)) {
        SetCodedModalAndBlockCode(s, code);
        return;
    }
    // These tests are separate, not a chain: a code that stands in two table fields takes both
    // effects.
    if (IsCodedCode(code, codes.FeedPerRevolutionCode)) ApplyTurnFeedMode(c, true);
    if (IsCodedCode(code, codes.FeedPerMinuteCode)) ApplyTurnFeedMode(c, false);
    s.DwellBlock = 0;
    if (IsCodedCode(code, codes.ConstantSurfaceSpeedOffCode)) c.Commands.AddCss(false);
    if (IsCodedCode(code, codes.ConstantSurfaceSpeedOnCode)) c.Commands.AddCss(true);
    if (IsCodedCode(code, codes.RapidCode)) {
        // BlockCycleCode keeps its value here, unlike for the linear and arc codes below.
        s.ModalMotionCode = code;
        s.RapidMove = 1;
    }
    if (IsCodedCode(code, codes.LinearCode) || IsCodedCode(code, codes.ClockwiseArcCode) ||
        IsCodedCode(code, codes.AnticlockwiseArcCode) || IsCodedCode(code, codes.ReferenceReturnCode)) {
        s.RapidMove = 0;
        SetCodedModalAndBlockCode(s, code);
    }
    if (IsCodedCode(code, codes.InitialLevelCode)) s.ReturnToInitialLevel = 1;
    if (IsCodedCode(code, codes.ReferenceLevelCode)) s.ReturnToInitialLevel = 0;
    if (IsCodedCode(code, codes.DrillingCode)) SetCodedModalAndBlockCode(s, code);
    // The decoder reads the modal code straight after the G words to hand a thread block to its
    // cycle.
    if (IsCodedCode(code, codes.ThreadCycleCode) || IsCodedCode(code, codes.G50CodeOfGHandler))
        s.ModalMotionCode = code;
}

// A single character gets a leading zero, so "8" gives "M08" and "30" gives "M30"; longer text is
// cut to two characters.
std::string CodedMCodeText(std::string_view wordText) {
    if (wordText.size() == 1) return "M0" + std::string(wordText);
    return "M" + std::string(wordText.substr(0, 2));
}

void ApplyCodedMCode(InterpreterContext& c, std::string_view text, std::string_view block) {
    InterpreterState& s = c.State;
    const std::optional<std::string> word = ReadWordText(c.Words, s.TurnCodes.MLetter, text);
    if (!word || word->empty()) return;
    s.GandMCodes.CurrentMcode = CodedMCodeText(*word);
    const std::string code = s.GandMCodes.CurrentMcode;
    const HostSwitches& switches = c.Host.Switches();

    // No drawbar clamp on these lathes: only the mirror switches and the
    // tool call of the machine's M codes.
    ApplyMirrorMCode(c, code);
    if (code == "M06") s.ToolCallSeen = 1;
    // The call gets the whole block, so words ahead of the M98 reach it too; the return gets the
    // text from its M letter on.
    if (code == "M98") CallSubprogram(c, block);
    if (code == "M99") ReturnFromSubprogram(c, text);
    if (code == "M00" && !switches.ParameterMode && !switches.ToolPath) c.Commands.AddPauseProgram(s.CurrentLine);
    // AddMoveCommand raises ToolChangePending when a tool change line passes through it, and while
    // it is set no second change is queued.
    if (code == "M06" && !s.ToolChangePending) c.Commands.AddToolChange(s.CurrentLine);
    QueueMcodeRecords(c, code);
    // This control knows no optional stop and no jump by M30 P.
    if (code == "M30" || code == "M02") QueueEndOfProgram(c, code == "M30");
}

}  // namespace trunovo::interpreter
