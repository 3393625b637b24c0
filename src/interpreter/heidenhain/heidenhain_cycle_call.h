#pragma once
// The cycle that a Heidenhain cycle call runs (CYCL CALL, M99 and M89 of
// the conversational dialects, and the ISO dialect's calls alike): the one
// that the cycle-definition form names.
namespace trunovo::interpreter {

struct InterpreterContext;

// Closes the panel's dialogue (DialogueKind := -1) and runs the cycle
// SelectedCycle names, with the values the form holds: pecking or tapping,
// the spatial line, the datum shift, the dwell cycle, the circular pocket,
// the rectangular pocket or the slot. Mirror image, dwell, rotation and
// scaling acted when they were defined; they run nothing here.
void RunHeidenhainCycleCall(InterpreterContext& c);

// After a block's moves are replayed: with a modal M89 call in force, a
// block that moved in the working plane (a hole position) calls the cycle
// at its end. A block that moves the tool axis alone calls nothing, so the
// retract after the last hole drills no hole again.
void CallModalCycle(InterpreterContext& c);

}  // namespace trunovo::interpreter
