/*
 * Passes one target to the read-outs, then to the drawing or the move queue, and leaves it as the
 * next move's start.
 */
#include "motion/queue/jog_to_position.h"

namespace trunovo::motion {

void JogToPosition(const JogParts& parts, float x, float y, float z) {
    const bool lathe = parts.Host.TurningMode();
    if (lathe) parts.Readout.ShowPositionXZ(x, z);
    else parts.Readout.ShowPositionXYZ(x, y, z);

    const shared::Point3 target{x, y, z};
    if (parts.Run.MachineMode() == kMachineModeManual) {
        if (lathe) parts.Drawing.ShowNewMoveTurn(target);
        else parts.Drawing.ShowNewMove(target);
    } else {
        parts.Timers.StartRunTimers();
        parts.Moves.QueueLinearMove(true, x, y, z);
    }
    // Must follow the queueing: MotionSteps interpolates from this position, so setting it earlier
    // would leave no distance to step.
    parts.Moves.SetLastQueuedPosition(target);
    parts.Display.GraphicsChanged = true;
}

}  // namespace trunovo::motion
