#include <optional>
#include <string>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/m_code_words.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

bool IsProgramEndCode(const std::string& code) { return code == "M30" || code == "M02"; }

// A label section is open: the call pushed its entries on the stack.
bool LabelSectionOpen(const InterpreterState& s) { return s.SubprogramStack.size() > 1; }

}  // namespace

void ApplySiemensMCodeWord(InterpreterContext& c, std::string_view text) {
    const std::optional<std::string> taken = TakeMCode(c, text);
    if (!taken) return;
    const std::string& code = *taken;
    InterpreterState& s = c.State;

    ApplyMachineMCode(c, code);
    if (s.LookAheadRunning && !c.Host.TurningMode()) {
        // Nothing after the end of the program will run: the look-ahead
        // stops there (an M2 that returns from a label section is followed
        // by the decoder instead).
        if (code == "M30" || (code == "M02" && !LabelSectionOpen(s))) s.LookAheadEndSeen = 1;
        return;
    }
    if (code == "M02" && LabelSectionOpen(s)) {
        ReturnFromLabelSection(c);
        return;
    }
    ApplyToolChangeAndStops(c, code);
    if (IsProgramEndCode(code)) QueueEndOfProgram(c, true);
}

std::optional<std::size_t> FindMCode(InterpreterContext& c, std::string_view block, std::string_view code) {
    for (std::size_t at = block.find('M'); at != std::string_view::npos; at = block.find('M', at + 1)) {
        const std::optional<std::string> word = ReadWordText(c.Words, 'M', block.substr(at));
        if (word && MCodeText(*word) == code) return at;
    }
    return std::nullopt;
}

}  // namespace trunovo::interpreter
