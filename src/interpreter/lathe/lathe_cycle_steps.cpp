#include "interpreter/lathe/lathe_cycle_steps.h"

#include <cmath>

#include "interpreter/lathe/lathe_stock_removal.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

void StartLatheCycle(InterpreterContext& c, CyclePasses passes) {
    if (StockRemovalFlagSet(c)) {
        while (passes.NextPass() && !c.State.RunAborted) {
        }
        return;
    }
    StartCycle(c, std::move(passes));
}

float UsableStep(float step, float whole) {
    whole = std::fabs(whole);
    if (!(step > 0) || !std::isfinite(step)) step = whole;
    const float narrowest = whole / static_cast<float>(kMostLathePasses);
    return step < narrowest ? narrowest : step;
}

float StepToward(float from, float to, float step) {
    const float next = to >= from ? from + step : from - step;
    const bool reached = to >= from ? !(next < to) : !(next > to);
    if (reached || next == from || !std::isfinite(next)) return to;
    return next;
}

}  // namespace trunovo::interpreter
