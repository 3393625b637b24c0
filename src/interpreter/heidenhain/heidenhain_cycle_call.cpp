#include "interpreter/heidenhain/heidenhain_cycle_call.h"

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/cycles/cycle_kinds.h"
#include "interpreter/cycles/drill_cycles.h"
#include "interpreter/cycles/pocket_cycles.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/dwell.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

void RunHeidenhainCycleCall(InterpreterContext& c) {
    c.Panel.DialogueKind = -1;
    // Each name is tested on its own, in this order: a cycle that changes
    // the form leaves the later tests to what the form then says.
    if (CycleSelected(c, CycleKind::Pecking) || CycleSelected(c, CycleKind::Tapping)) RunPeckDrillCycle(c);
    if (CycleSelected(c, CycleKind::SpatialLine)) RunThreeDimLine(c);
    if (CycleSelected(c, CycleKind::DatumShift)) ReadDatumShift(c);
    if (CycleSelected(c, CycleKind::DwellCycle)) EmitDwell(c);
    if (CycleSelected(c, CycleKind::CircularPocket)) RunCircularPocketCycle(c);
    if (CycleSelected(c, CycleKind::Pocket)) RunRectPocketCycle(c);
    if (CycleSelected(c, CycleKind::Slot)) RunSlotCycle(c);
}

void CallModalCycle(InterpreterContext& c) {
    InterpreterState& s = c.State;
    if (s.ModalCycleCall && MovedInPlane(s, s.AxisWordSeen)) s.CycleCallPending = 1;
}

}  // namespace trunovo::interpreter
