#include "interpreter/heidenhain/heidenhain_m_codes.h"

#include <algorithm>
#include <array>
#include <optional>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/ignored_codes.h"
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

namespace {

// The codes of the control: spindle, tool change and coolant (which the
// machine's M-code list turns into actions), the stops and ends, the cycle
// calls, spindle with coolant, the machine positions (M91, M92, which the
// move words take), and on the ISO control the tool lift M25.
constexpr std::array<std::string_view, 16> kRunnerMCodes = {"M03", "M04", "M05", "M06", "M08", "M09",
                                                            "M00", "M02", "M30", "M89", "M99", "M13",
                                                            "M14", "M91", "M92", "M25"};

bool KnownHeidenhainMCode(const InterpreterContext& c, const std::string& code) {
    if (code == "M25" && !c.Host.Control().IsHeidenhainIso()) return false;
    if (std::find(kRunnerMCodes.begin(), kRunnerMCodes.end(), code) != kRunnerMCodes.end()) return true;
    // An entry of the list with the code, whatever its name.
    return McodeHasName(c.Host.McodeList(), "", code);
}

}  // namespace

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
    // The spindle and the coolant on together.
    if (code == "M13" || code == "M14") {
        QueueMcodeRecords(c, code == "M13" ? "M03" : "M04");
        QueueMcodeRecords(c, "M08");
    }
    // A code that neither this control nor the machine's M-code list acts
    // on is said, once a run, and the run goes on without it. (It used to be
    // dropped without a word.)
    if (!KnownHeidenhainMCode(c, code)) NoteIgnoredCode(c, kMsgUnknownMCode, code);
    if (code == "M30" || code == "M02") {
        EmitMCode(c, "SPINDLEOFF", "M05");
        // The end waits for the block's own moves.
        CommandWriter held([&s](const std::string& line) { s.BlockCommands.push_back(line); }, c.Numbers);
        held.AddStopAllMovement(code == "M30");
    }
}

}  // namespace trunovo::interpreter
