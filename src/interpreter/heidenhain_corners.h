#pragma once
// The corner blocks of a Heidenhain conversational program: a rounding
// (RND R..) or a chamfer (an L with a length and no axis word) on the line
// between two moves. The runner executes the move before the corner line
// and reads the move after it ahead; the corner is then recorded as moves
// in X and Y, in program coordinates before the transforms, and the corner
// line is passed over.
#include <string>

#include "interpreter/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// S, the start of the move before the corner line; K, its end (the
// corner); E, the end of the move after it.
struct ConversationalCorner {
    Point2 Start, Corner, End;
};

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
