/*
 * Wires the read-outs and the tool drawing to shared records, and forwards jogs with this form as
 * the drawing target.
 */
#include "motion/display/display_form.h"

#include "motion/queue/jog_to_position.h"

namespace trunovo::motion {

// drawing_ is handed readouts_ and the public records, so these must stay declared before it.
DisplayForm::DisplayForm(const DisplayFormParts& parts)
    : p_(parts),
      readouts_({Shown, parts.State, parts.Host, parts.Numbers, Values, Sinks}),
      drawing_({Display, parts.Graphics, parts.Grid, Cut, Tool, ToolRadiusPx, Heidenhain, parts.State, parts.Host,
                parts.Culling, parts.Run, readouts_, parts.Inspection}) {}

void DisplayForm::JogToPosition(interpreter::MotionSink& moves, shared::RunTimerControl& timers, float x, float y,
                                float z) {
    motion::JogToPosition({readouts_, *this, moves, timers, p_.Run, p_.Host, Display}, x, y, z);
}

}  // namespace trunovo::motion
