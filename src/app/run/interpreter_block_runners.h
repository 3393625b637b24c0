#pragma once
// The interpreter's block runners as the simulation timer calls them.
#include <functional>

#include "interpreter/reader/decoder_table.h"
#include "interpreter/state/interpreter_context.h"
#include "services/run/simulation_host.h"

namespace trunovo::app {

using services::BlockRunners;

class InterpreterBlockRunners final : public BlockRunners {
public:
    // `missing` runs in place of a runner this build does not hold (a
    // turning dialect whose decoder is not written yet).
    InterpreterBlockRunners(interpreter::InterpreterContext& context, std::function<void()> missing)
        : c_(context), missing_(std::move(missing)) {}

    void InterpretMillBlock() override;
    void SimTurnMoves() override { Run(c_.Decoders.FanucTurn); }
    void InterpretTurnBlock() override { Run(c_.Decoders.CodedTurn); }

private:
    void Run(const interpreter::RunnerEntry& entry);

    interpreter::InterpreterContext& c_;
    std::function<void()> missing_;
};

}  // namespace trunovo::app
