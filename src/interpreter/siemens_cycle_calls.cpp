/*
 * Recognises cycle calls by searching the block's text; the expansion and modal handlers leave the
 * context untouched.
 */
#include "interpreter/siemens_cycle_calls.h"

#include "interpreter/interpreter_context.h"
#include "shared/text_tests.h"

namespace trunovo::interpreter {

bool IsSiemensCycleCall(InterpreterContext& c, std::string_view block) {
    for (std::string_view word : {"CYCLE", "HOLES", "SLOT1", "POCKET", "LONGHOLE", "SLOT2"})
        if (shared::Contains(block, word)) return true;
    // Reached only without a cycle word: "MCALL CYCLE81(...)" has already returned true, with
    // ModalCallActive unchanged.
    if (shared::Contains(block, "MCALL")) c.State.ModalCallActive = 0;
    return false;
}

void ExpandSiemensCycle(InterpreterContext& /*c*/, std::string_view /*block*/) {}

void RunModalCycle(InterpreterContext& /*c*/) {}

}  // namespace trunovo::interpreter
