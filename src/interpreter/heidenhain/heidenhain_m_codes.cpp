#include "interpreter/heidenhain/heidenhain_m_codes.h"

#include <optional>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/m_code_words.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

std::string HeidenhainMCodeText(int number) {
    return (number >= 0 && number <= 9 ? "M0" : "M") + std::to_string(number);
}

void ApplyHeidenhainMCode(InterpreterContext& c, std::string_view text) {
    InterpreterState& s = c.State;
    c.Words.CommentSeen = false;
    if (text.size() < 2 || text[0] != 'M' || !shared::IsDigit(text[1])) return;
    const std::optional<float> value = ReadWord(c.Words, 'M', text);
    if (!value) return;
    s.GandMCodes.CurrentMcode = HeidenhainMCodeText(shared::RoundHalfEven(*value));
    ActOnHeidenhainMCode(c, s.GandMCodes.CurrentMcode);
}

void ActOnHeidenhainMCode(InterpreterContext& c, const std::string& code) {
    InterpreterState& s = c.State;
    const HostSwitches& switches = c.Host.Switches();
    if (code == "M00" && !switches.ParameterMode && !switches.ToolPath) c.Commands.AddPauseProgram(s.CurrentLine);
    if (code == "M99" || code == "M89") s.CycleCallPending = 1;
    // M89 calls the cycle again after every positioning block that follows
    // (the runner's CallModalCycle); M99 calls it once and ends that. (M89
    // used to act once, as M99 does.)
    if (code == "M89") s.ModalCycleCall = 1;
    if (code == "M99") s.ModalCycleCall = 0;
    QueueMcodeRecords(c, code);
    if (code == "M30" || code == "M02") {
        EmitMCode(c, "SPINDLEOFF", "M05");
        // The end waits for the block's own moves.
        CommandWriter held([&s](const std::string& line) { s.BlockCommands.push_back(line); }, c.Numbers);
        held.AddStopAllMovement(code == "M30");
    }
}

}  // namespace trunovo::interpreter
