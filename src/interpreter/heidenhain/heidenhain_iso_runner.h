#pragma once
// The runner of Heidenhain ISO programs. It works as the conversational
// runner does (decode, keep the state, read ahead, record, put the state
// back, replay all recorded moves but the last, run a pending cycle call),
// with three differences: a line is decoded by DecodeIsoLine; a G24 to G27
// block after a move turns the corner between that move and the one after
// the corner block; and under cutter compensation the read-ahead walks on
// over blocks that do not move in X or Y until it finds the next contour
// move.
namespace trunovo::interpreter {

struct InterpreterContext;

// One block: the one at CurrentLine. A corner block after it is taken too,
// leaving CurrentLine on it; the runner's caller then passes on.
void DecodeHeidenhainIsoBlock(InterpreterContext& c);

// Its two halves: decode, keep the state, read ahead and record, leaving
// RecordedMoves filled; then put the kept state back, replay and run a
// pending cycle call.
void RecordHeidenhainIsoBlock(InterpreterContext& c);
void ReplayHeidenhainIsoBlock(InterpreterContext& c);

}  // namespace trunovo::interpreter
