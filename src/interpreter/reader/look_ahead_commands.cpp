/*
 * Gates commands and messages on the look-ahead flag, so that decoders can run the same code for
 * both readings of a block.
 */
#include "interpreter/reader/look_ahead_commands.h"

#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

void QueueCommand(InterpreterContext& c, const std::string& text) {
    if (!c.State.LookAheadRunning) c.AddMoveCommand(text);
}

CommandWriter QueuedCommands(InterpreterContext& c) {
    // The writer keeps references to the context and its number style, so it must not outlive the
    // context. The flag is tested per line, when written.
    return CommandWriter([&c](const std::string& line) { QueueCommand(c, line); }, c.Numbers);
}

void ShowMessage(InterpreterContext& c, const std::string& text) {
    if (!c.State.LookAheadRunning) c.Control.ShowMessagePaused(text);
}

}  // namespace trunovo::interpreter
