#include "interpreter/heidenhain/heidenhain_refusals.h"

#include "interpreter/state/current_line_display.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

bool HoldsQParameter(std::string_view words) {
    for (std::size_t at = words.find('Q'); at != std::string_view::npos; at = words.find('Q', at + 1)) {
        std::size_t next = at + 1;
        if (next < words.size() && (words[next] == 'L' || words[next] == 'R' || words[next] == 'S')) ++next;
        if (next < words.size() && shared::IsDigit(words[next])) return true;
    }
    return false;
}

bool IsUnknownConversationalBlock(std::string_view words) {
    const std::size_t start = words.find_first_not_of(" \t0123456789");
    return start != std::string_view::npos && shared::IsAsciiLetter(words[start]);
}

void RefuseBlock(InterpreterContext& c, int message, const std::string& block) {
    c.Control.ShowMessagePaused(c.Messages.Text(message) + "  " + block);
    ShowCurrentLine(c, c.State.CurrentLine);
    c.Control.ResetButtonClick(false);
}

}  // namespace trunovo::interpreter
