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
    // Within a thousandth of a step of `to` is `to`: steps added in floats
    // stop a hair short of it (-1.08 by 0.06 twice gives -1.1999999 short
    // of -1.2), and the column or pass there was cut twice.
    const bool reached =
        (to >= from ? !(next < to) : !(next > to)) || std::fabs(to - next) <= std::fabs(step) * 1e-3f;
    if (reached || next == from || !std::isfinite(next)) return to;
    return next;
}

}  // namespace trunovo::interpreter
