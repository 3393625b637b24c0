#pragma once
// The block decoder of the Siemens 802D Mill control.
//
// A block that calls a machining cycle by name goes whole to the cycle
// calls. Any other block is decoded into the modal and coordinate state,
// the state is kept, the next block is decoded ahead in the XY plane (one
// line, or with cutter compensation on as many as it takes to find the
// next move, into a label section and back out of it), the block's move and
// the move found ahead are recorded, a corner rounding ("RND=", "RNDM=") or
// chamfer ("CHF=", "CHR=") is built between the two, the kept state is put
// back, and every recorded move but the last is replayed into the move
// queue. A modal cycle (MCALL) then drills where the block ended.
namespace trunovo::interpreter {

struct InterpreterContext;

// One block: the one at CurrentLine of ProgramLines. CurrentLine is the
// same afterwards, unless the block calls a label section or returns from
// one.
void DecodeSiemensMillBlock(InterpreterContext& c);

// The two halves of DecodeSiemensMillBlock. The first decodes, keeps the
// state, looks ahead and records, leaving RecordedMoves filled; it returns
// false for a cycle-call block (handed to the cycle calls instead). The
// second puts the kept state back, replays, and runs a modal cycle.
bool RecordSiemensMillBlock(InterpreterContext& c);
void ReplaySiemensMillBlock(InterpreterContext& c);

}  // namespace trunovo::interpreter
