#pragma once
// The Siemens 802D contour cycle CYCLE72: mills the contour that a label
// section of the program describes, offset to the programmed side, in depth
// passes, with a straight, quarter-circle or semicircle approach and
// retract. Cycle72Active is set while a pass is queued (approach and
// retract arcs then move Z), and the cycle runs outside the cycle frame.
//
// The design window is the geometry engine (contour_drawing.h): the
// section's blocks draw themselves as entities of a drawing of the cycle's
// own, the design window offsets them, and the offset entities are cut. The
// user's drawing is put aside meanwhile and is the same afterwards. An
// unknown label, a failed offset or an offset of nothing machines nothing;
// a largest depth infeed of nothing shows message 126. An approach form
// other than 1 to 3 plunges at the contour's start point.
namespace trunovo::interpreter {

struct InterpreterContext;

void GenerateCycle72(InterpreterContext& c);

}  // namespace trunovo::interpreter
