/*
 * Ties each cycle kind to its message number and CYCL DEF number, and keeps the selected cycle as
 * message text, so selecting and testing agree only while the table gives the same text.
 */
#include "interpreter/cycles/cycle_kinds.h"

#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

// The numbers cannot be computed from the enumerator: MirrorImage is 89, yet Rotation is 248.
int CycleNameMessage(CycleKind kind) {
    switch (kind) {
        case CycleKind::SpatialLine: return 82;
        case CycleKind::Pecking: return 83;
        case CycleKind::Tapping: return 84;
        case CycleKind::Slot: return 85;
        case CycleKind::Pocket: return 86;
        case CycleKind::CircularPocket: return 87;
        case CycleKind::DatumShift: return 88;
        case CycleKind::MirrorImage: return 89;
        case CycleKind::Dwell: return 90;
        case CycleKind::Rotation: return 248;
        case CycleKind::Scaling: return 250;
        case CycleKind::DwellCycle: return 108;
    }
    // Reached only by a value outside the enumerators, as each has its case.
    return 0;
}

std::optional<CycleKind> CycleOfNumber(int number) {
    switch (number) {
        case 0: return CycleKind::SpatialLine;
        case 1: return CycleKind::Pecking;
        case 2: return CycleKind::Tapping;
        case 3: return CycleKind::Slot;
        case 4: return CycleKind::Pocket;
        case 5: return CycleKind::CircularPocket;
        case 7: return CycleKind::DatumShift;
        case 8: return CycleKind::MirrorImage;
        case 9: return CycleKind::Dwell;
        case 10: return CycleKind::Rotation;
        case 11: return CycleKind::Scaling;
        // Also takes negatives and 12 upwards; DwellCycle has no number here.
        default: return std::nullopt;
    }
}

void SelectCycle(InterpreterContext& c, CycleKind kind) {
    c.Cycle.SelectedCycle = c.Messages.Text(CycleNameMessage(kind));
}

bool CycleSelected(const InterpreterContext& c, CycleKind kind) {
    const std::string& selected = c.Cycle.SelectedCycle;
    // Without the empty test, an empty message text would match an unset selection.
    return !selected.empty() && selected == c.Messages.Text(CycleNameMessage(kind));
}

}  // namespace trunovo::interpreter
