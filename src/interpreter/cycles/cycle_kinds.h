#pragma once
// The Heidenhain cycles by kind. The cycle-definition form's SelectedCycle
// holds the name of the cycle last defined, a message-table text; a cycle
// call runs the cycle whose name it finds there.
#include <optional>
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

enum class CycleKind {
    SpatialLine,     // CYCL DEF 0: a straight line to a point in space
    Pecking,         // 1
    Tapping,         // 2
    Slot,            // 3
    Pocket,          // 4
    CircularPocket,  // 5
    DatumShift,      // 7
    MirrorImage,     // 8
    Dwell,           // 9
    Rotation,        // 10
    Scaling,         // 11
    DwellCycle,      // the dwell that the ISO dialect's cycle calls run
};

// The message whose text names the cycle.
int CycleNameMessage(CycleKind kind);
// The cycle of a CYCL DEF number; nothing for a number that defines none
// (6 among them).
std::optional<CycleKind> CycleOfNumber(int number);

// SelectedCycle := the cycle's name.
void SelectCycle(InterpreterContext& c, CycleKind kind);
// Whether SelectedCycle names the cycle. An empty name names none.
bool CycleSelected(const InterpreterContext& c, CycleKind kind);

}  // namespace trunovo::interpreter
