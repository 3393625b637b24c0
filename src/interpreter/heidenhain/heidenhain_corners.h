#pragma once
// The corner blocks of a Heidenhain conversational program: a rounding
// (RND R..) or a chamfer (an L with a length and no axis word) on the line
// between two moves. The runner executes the move before the corner line
// and reads the move after it ahead; the corner is then recorded as moves
// in X and Y, in program coordinates before the transforms, and the corner
// line is passed over.
#include <string>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// S, the start of the move before the corner line; K, its end (the
// corner); E, the end of the move after it.
struct ConversationalCorner {
    Point2 Start, Corner, End;
};

// Once the move before the corner line is decoded: S and K from its start
// and end, and the read-ahead of the move after the line starts at K.
ConversationalCorner BeginCorner(InterpreterState& s);

// The three roundings: off the contour (an arc that leaves the corner along
// the first leg, case A), onto it (an arc that ends at the corner along the
// second leg, case B) and a fillet tangent to both legs (case C).
enum class RoundingKind { Departure, Approach, Fillet };

// The constructions themselves, for a dialect that chooses the rounding by
// its own words: each records the corner's moves, leaves CornerRoundValue
// and advances CurrentLine once, past the corner line. An approach marks
// compensation on in the snapshot when it is on after the corner.
void RecordRoundingOfKind(InterpreterContext& c, float radius, RoundingKind kind, const ConversationalCorner& corner);
void RecordChamferOfLength(InterpreterContext& c, float length, const ConversationalCorner& corner);

// Records the moves of the corner line (class RND or chamfer): to the
// corner's first point, round or across the corner, and on to E (the last
// move is the look-ahead's, never replayed). Leaves CornerRoundValue and
// advances CurrentLine past the corner line. A rounding reads cutter
// compensation at the corner from the snapshot and after it from the state:
// a rounding through which compensation is switched on sets it in the
// snapshot, so that it stays on after the snapshot is put back.
void RecordConversationalCorner(InterpreterContext& c, const std::string& cornerLine, int cornerClass,
                                const ConversationalCorner& corner);

}  // namespace trunovo::interpreter
