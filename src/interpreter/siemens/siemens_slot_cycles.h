#pragma once
// The Siemens 802D slot cycles: LONGHOLE (long holes on a circle), SLOT1
// (radial slots) and SLOT2 (circumferential slots), milled in the cycle's
// own frame. SLOT1 and SLOT2 share one record; the cycle calls pass the
// machining type of its P19: 0 complete, 1 roughing, 2 finishing.
//
// Long holes are as wide as the cutter and cut in a zigzag, a depth step
// at each end. Slots are cut along their outline a depth step at a time;
// complete machining roughs each slot with the wall allowance P18 and the
// infeed P16, then finishes it at full width with the infeed P20. A slot
// call shows message 682 (relative depth with the retract plane on the
// reference plane), 683 (no depth) or 684 (the slot narrower than the
// cutter and its allowances) and cuts nothing. Every Z is resolved as the
// program's Z words are; the safety distance P3 counts from the reference
// plane.
namespace trunovo::interpreter {

struct InterpreterContext;

void GenerateLongHole(InterpreterContext& c);
void GenerateSlot1(InterpreterContext& c, int machiningType);
void GenerateSlot2(InterpreterContext& c, int machiningType);

}  // namespace trunovo::interpreter
