#pragma once
// The Siemens 802D slot cycles: LONGHOLE (long holes on a circle), SLOT1
// (radial slots) and SLOT2 (circumferential slots), milled in the cycle's
// own frame. SLOT1 and SLOT2 share one record; the cycle calls pass the
// machining type of its P19: 0 complete, 1 roughing, 2 finishing.
//
// Not machined yet: each call queues nothing, so a program that calls them
// runs its other blocks.
namespace trunovo::interpreter {

struct InterpreterContext;

void GenerateLongHole(InterpreterContext& c);
void GenerateSlot1(InterpreterContext& c, int machiningType);
void GenerateSlot2(InterpreterContext& c, int machiningType);

}  // namespace trunovo::interpreter
