#pragma once
// The Siemens 802D contour cycle CYCLE72: mills along the contour of a
// label section, with Cycle72Active set while it runs (arcs then move Z as
// programmed) and outside the cycle frame.
//
// Not machined yet: the call queues nothing, so a program that calls it
// runs its other blocks.
namespace trunovo::interpreter {

struct InterpreterContext;

void GenerateCycle72(InterpreterContext& c);

}  // namespace trunovo::interpreter
