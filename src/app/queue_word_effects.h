#pragma once
// What a bar pull and the length-offset and tool-number words do to the
// run, the same whether the run is drawn by the simulation timer or written
// out by the post-processor.
#include <cstdint>

#include "app/simulation_state.h"
#include "interpreter/interpreter_state.h"
#include "shared/machine_settings.h"
#include "shared/number_text.h"

namespace trunovo::app {

// The run waits this long for the pulled bar.
inline constexpr std::int64_t kDrawbarDwellMs = 1000;

// The billet grows by the pulled length, the tool stands at the bar's face
// and the run waits for the bar from nowMs on. The caller rebuilds the
// billet.
void PullBar(shared::MachineSettings& settings, const shared::NumberStyle& numbers, float pulled,
             interpreter::InterpreterState& s, SimulationState& sim, std::int64_t nowMs);

// A length offset (H) or tool number (T) word's value: 0 cancels the
// offset; a tool number outside the table keeps the current tool.
void ApplyLengthOffsetWord(interpreter::InterpreterState& s, const shared::MachineSettings& settings, int value,
                           bool toolNumber);

}  // namespace trunovo::app
