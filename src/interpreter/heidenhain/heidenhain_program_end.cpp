#include "interpreter/heidenhain/heidenhain_program_end.h"

#include <string>
#include <vector>

#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::interpreter {

namespace {

// "The run reached the program's last row without an end block ...".
constexpr int kMsgNoEndBlock = 812;

// The last line that holds more than blanks is END PGM; an empty program
// started nothing that needs stopping.
bool EndsWithEndBlockOrIsEmpty(const InterpreterContext& c) {
    const shared::RunLines& lines = c.Run.ProgramLines;
    for (std::size_t i = lines.size(); i > 0; --i) {
        const std::string line = lines[i - 1];
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        return shared::ClassifyConversationalLine(line, c.Panel.LedEdit) == shared::kLineEndPgm;
    }
    return true;
}

}  // namespace

void StopAfterProgramWithoutEndBlock(InterpreterContext& c) {
    const HostSwitches& switches = c.Host.Switches();
    // A block typed in MDI (or MANUAL) is no program: it ends where it
    // ends and leaves the spindle as its own M words say.
    if (!c.Control.Panels().HeidenhainPanelVisible || switches.PostProcess || c.Panel.EnteredBlockRun ||
        EndsWithEndBlockOrIsEmpty(c))
        return;
    c.State.CurrentLine = static_cast<int>(c.Run.ProgramLines.size()) - 1;
    EmitMCode(c, "SPINDLEOFF", "M05");
    if (switches.ParameterMode || switches.ToolPath) return;
    // Said when the end comes off the queue, not while the last rows are
    // still to be cut.
    c.Run.RunEndMessage = c.Messages.Text(kMsgNoEndBlock);
}

}  // namespace trunovo::interpreter
