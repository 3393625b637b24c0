/*
 * Forwards each call to an interpreter routine with the shared context, using the fallback when a
 * decoder entry is empty.
 */
#include "app/run/interpreter_block_runners.h"

#include "interpreter/state/block_runner.h"

namespace trunovo::app {

void InterpreterBlockRunners::InterpretMillBlock() { interpreter::InterpretMillBlock(c_); }

void InterpreterBlockRunners::Run(const interpreter::RunnerEntry& entry) {
    if (entry)
        entry(c_);
    else if (missing_)
        missing_();
}

}  // namespace trunovo::app
