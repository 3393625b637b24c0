#pragma once
// Corners of the lathe dialects: a G00 or G01 block with a corner radius
// (R) or chamfer (C) word rounds or cuts the corner at its end point into
// the move of the block after it.
namespace trunovo::interpreter {

struct InterpreterContext;

// The corner at the end of the block at the line (Fanuc 0T and 21i-T). The
// block runs from the previous point S to its corner point C, the next block
// from C to E. The tool moves to the first tangent point T1 on S→C, then
// along an arc of radius |R| (anticlockwise, clockwise for a negative R)
// or, for a chamfer, straight to the second tangent point T2 on C→E, where
// the block ends; the next block is then decoded again and runs from T2 to
// E (its incremental words counting from C). A chamfer C cuts between the
// tangent points of a radius-C fillet.
//
// A corner that cannot be made (its radius reaches past either leg's X or Z
// extent, or a leg has no length, or the legs are in line) shows message
// 126 with the block and is left out: the block ends at C and the run goes
// on. An arc that would not close ends the run (message 254).
void RoundLatheCorner(InterpreterContext& c, int line);

// The same for the coded turning dialect, with the letters of its turning
// code table, and without the reach check.
void RoundLatheCornerCoded(InterpreterContext& c, int line);

}  // namespace trunovo::interpreter
