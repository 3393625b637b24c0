#pragma once
// The run state a new program run starts from, set by Cycle Start when no
// program runs: the consumer's and the decoders' memories of the last run,
// the modal state (kept from the last MDI block while a panel is in MDI),
// the program taken from the editor, and the run marked as running at the
// current line.
#include "interpreter/state/interpreter_context.h"
#include "panels/fanuc/machine/action_surroundings.h"
#include "panels/fanuc/machine/machine_link_calls.h"
#include "services/run/run_control_context.h"
#include "shared/run/run_controls.h"

namespace trunovo::fanuc {

// The arcs' chord tolerance without the link: 0.3 mm, or its inch figure.
inline constexpr float kMetricChordTolerance = 0.3f;
inline constexpr float kInchChordTolerance = 0.3f / 25.4f;
// The link's last linear Z before any move: below every machine.
inline constexpr float kNoEmittedLinearZ = -1000.0f;
inline constexpr float kRoundingRadiusAtStart = 5.0f;

struct RunStateResetParts {
    services::RunControlContext& Run;
    interpreter::InterpreterContext& Interpreter;
    shared::MainControls& Controls;
    MachineLinkCalls& Link;
    ActionSurroundings& Around;
};

void ResetRunState(const RunStateResetParts& p);

}  // namespace trunovo::fanuc
