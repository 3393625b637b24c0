/*
 * Shows a message for a code the machine ignores, with IgnoredCodesShown as the memory of those
 * already shown.
 */
#include "interpreter/ignored_codes.h"

#include <algorithm>

#include "interpreter/interpreter_context.h"
#include "interpreter/look_ahead_commands.h"

namespace trunovo::interpreter {

void NoteIgnoredCode(InterpreterContext& c, int message, const std::string& code) {
    InterpreterState& s = c.State;
    // Returns before the code is recorded, so its block still reports it when it runs.
    if (s.LookAheadRunning) return;
    std::vector<std::string>& shown = s.IgnoredCodesShown;
    if (std::find(shown.begin(), shown.end(), code) != shown.end()) return;
    shown.push_back(code);
    ShowMessage(c, c.Messages.Text(message) + " " + code);
}

}  // namespace trunovo::interpreter
