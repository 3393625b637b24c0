/*
 * Passes commands and messages on only while LookAheadRunning is clear, so reading a block ahead
 * through these functions neither queues a command nor pauses the run.
 */
#include "interpreter/look_ahead_commands.h"

#include "interpreter/interpreter_context.h"

namespace trunovo::interpreter {

void QueueCommand(InterpreterContext& c, const std::string& text) {
    if (!c.State.LookAheadRunning) c.AddMoveCommand(text);
}

void ShowMessage(InterpreterContext& c, const std::string& text) {
    if (!c.State.LookAheadRunning) c.Control.ShowMessagePaused(text);
}

}  // namespace trunovo::interpreter
