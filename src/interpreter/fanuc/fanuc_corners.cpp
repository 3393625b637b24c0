/*
 * Builds a corner from three points in the state, so it has to run after the look-ahead has moved
 * ToolPosition to the next move's end.
 */
#include "interpreter/fanuc/fanuc_corners.h"

#include "interpreter/moves/corner_moves.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

bool RecordCornerMoves(InterpreterContext& c, const std::string& block, Point2 start) {
    InterpreterState& s = c.State;
    const CornerLegs corner{start, {s.BlockStartPoint.X, s.BlockStartPoint.Y}, {s.ToolPosition.X, s.ToolPosition.Y},
                            s.PreviousPosition.Z};
    if (!CornerHasLegs(corner)) return false;
    // A chamfer wins when the block has both C and R.
    if (s.ChamferGiven) {
        // C2 with a ScaleX of 1.5 cuts 3; R is passed on unscaled.
        const float length = c.Words.WordValue('C', block) * s.ScaleX;
        s.CornerRoundValue = length;
        RecordChamferedCorner(c, corner, length);
        return true;
    }
    return RecordRoundedCorner(c, corner, c.Words.WordValue('R', block));
}

}  // namespace trunovo::interpreter
