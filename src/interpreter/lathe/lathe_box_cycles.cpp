/*
 * Queues the out-and-back paths of these cycles from targets the decoder has already stored; the
 * runner calls it after decoding and before the block's own move.
 */
#include "interpreter/lathe/lathe_box_cycles.h"

#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/lathe/lathe_thread_cycles.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

void RunLatheBoxCycle(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const LatheCycleRecord& box = s.LatheCycleState;
    const PointXZ target{box.BoxTargetX, box.BoxTargetZ};
    const float taper = box.BoxTaper;
    PointXZ start = LathePoint(s.PreviousPosition);
    const std::string code = s.ModalMotionCode;
    SetLathePoint(s.ToolPosition, target);
    // With P (25, 2), T (20, -30) and t = -1: rapid to (19, 2), feed to (20, -30), feed to (25,
    // -30), rapid to (25, 2).
    if (code == "G90") {
        QueueLatheMove(c, true, {target.X + taper, start.Z});
        QueueLatheMove(c, false, target);
        QueueLatheMove(c, false, {start.X, target.Z});
        QueueLatheMove(c, true, start);
    } else if (code == "G94") {
        QueueLatheMove(c, true, {start.X, target.Z + taper});
        QueueLatheMove(c, false, target);
        QueueLatheMove(c, false, {target.X, start.Z});
        QueueLatheMove(c, true, start);
    } else if (code == "G92") {
        RunThreadBox(c, target, start);
    }
    // The runner copies this point into PreviousPosition, so the next box starts from it again.
    SetLathePoint(s.ToolPosition, start);
}

void RunG81DepthMove(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const float x = s.ToolPosition.X;
    QueueLatheMove(c, false, {x, s.LatheCycleState.G81DepthZ});
    QueueLatheMove(c, true, {x, s.PreviousPosition.Z});
}

// The runner passes true in both variants: a G92 reference return has already become G00 in
// ReturnToReference.
bool IsBoxCycleCode(std::string_view code, bool g92IsThreadBox) {
    return code == "G90" || code == "G94" || (g92IsThreadBox && code == "G92");
}

}  // namespace trunovo::interpreter
