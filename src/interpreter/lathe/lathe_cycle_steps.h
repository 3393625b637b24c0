#pragma once
// What the lathe's thread, peck and groove cycles share: how they start
// their passes, and the bounds that make every one of them come to an end
// whatever its words ask for.
#include "interpreter/cycles/cycle_passes.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// No cycle cuts more passes, pecks or columns than this: a step far too
// small for its distance (a depth step of a hundredth over a metre, a peck
// of a thousandth) is widened to a ten-thousandth of the distance, and a
// thread's rough passes stop there.
inline constexpr int kMostLathePasses = 10'000;

// Queues the cycle's first pass and leaves the rest to the runner's next
// calls. Inside a stock-removal cycle's replay of its contour (a cycle
// block among the contour blocks) no later call would take them, so the
// passes are queued whole there, each cycle being bounded on its own.
void StartLatheCycle(InterpreterContext& c, CyclePasses passes);

// The step a cycle goes by: a step that is zero, negative or no number
// becomes the whole distance, and one that would take more than
// kMostLathePasses steps is widened to a ten-thousandth of it.
float UsableStep(float step, float whole);

// The next value from `from` toward `to` by `step`, never beyond `to`; `to`
// itself once within a step, or when the step no longer moves the value
// (a float far larger than the step).
float StepToward(float from, float to, float step);

}  // namespace trunovo::interpreter
