#pragma once
// RESET: the one way to abort a run from outside the simulation timer. The
// RESET button, Cycle Stop (through the pendant's Cancel Cycle), the panels'
// reset keys, the interpreters' and the timer's error exits, the machine
// link, the design window and the lessons all come here, each as its own
// sender: only the RESET button leaves its status text for the end of the
// run to show.
#include <optional>

#include "interpreter/state/interpreter_state.h"
#include "shared/messages/message_table.h"

namespace trunovo::services {

enum class ResetSender {
    ResetButton,   // the main window's RESET
    Pendant,       // the pendant's Cancel Cycle, which Cycle Stop presses
    Panel,         // a control panel's reset key
    Program,       // an interpreter, a cycle or the simulation timer giving up
    MachineLink,   // the machine-link window
    DesignWindow,  // the design window's reset
    Lessons,       // the lesson window
};

// What RESET works on around the interpreter's state.
class ResetTarget {
public:
    virtual ~ResetTarget() = default;
    virtual bool ProgramRunning() const = 0;
    virtual void ShowCurrentLine(int line) = 0;
    // The editor's caret at its start, the whole first line selected.
    virtual void SelectFirstEditorLine() {}
    // The machine link drives a machine: its controller is stopped first.
    virtual bool MachineLinkOn() const { return false; }
    virtual void LinkStopClick() {}
    virtual void StopRunTimers() = 0;
    // The main program's block whose steps the run was drawing, which is
    // the one a new Cycle Start would run; none inside a called program.
    virtual std::optional<int> BlockBeingRun() const { return std::nullopt; }
    // The block a later Cycle Start goes on from with the job time running
    // on; none when the next start is a new job.
    virtual void KeepJobFrom(std::optional<int> line) = 0;
    virtual void ResetInterpreter() = 0;
    virtual void FinishRun() = 0;
};

inline constexpr int kMsgProgramReset = 246;

// Idle, the program goes back to its first line. Running, the run ends at
// once: production stops (ProgramEnded), the controller and the timers are
// stopped, the interpreter is reset and the run finished; the timers are
// stopped once more, as the end of the run may have waited with events
// handled. A RESET pressed by the user leaves the program on the block the
// run was drawing (the interpreter reads a few blocks ahead of it).
void ResetButtonClick(ResetTarget& target, interpreter::InterpreterState& s, const shared::MessageTable& messages,
                      ResetSender sender);

}  // namespace trunovo::services
