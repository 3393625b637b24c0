#pragma once
// The runner of Heidenhain conversational programs (the 145, 155 and 355
// dialects alike: nothing here asks which of the three is selected).
//
// A block is executed into the state (heidenhain_block_executor.h), its M
// words are acted on, the state is kept, the next block is executed ahead
// to see where the path goes, the block's move and the move found ahead
// are recorded, the kept state is put back, and every recorded move but
// the last is replayed into the move queue, so that cutter compensation
// sees one move ahead. A rounding (RND) or chamfer line after a block turns
// the corner between it and the block after the line into moves of their
// own. A pole (CC) and the block after it run in one call. A cycle call
// made during the block runs at its end.
namespace trunovo::interpreter {

struct InterpreterContext;

// One block: the one at CurrentLine. May pass over one more line (the
// block after a CC, or the corner line), leaving CurrentLine on the last
// line it took; the runner's caller then passes on to the next.
void DecodeHeidenhainBlock(InterpreterContext& c);

// The two halves of DecodeHeidenhainBlock: the first executes, keeps the
// state, reads ahead and records, leaving RecordedMoves filled; the second
// puts the kept state back, replays (or, with nothing recorded, tells
// compensation about the block) and runs a pending cycle call.
void RecordHeidenhainBlock(InterpreterContext& c);
void ReplayHeidenhainBlock(InterpreterContext& c);

}  // namespace trunovo::interpreter
