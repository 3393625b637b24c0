#pragma once
// The record of a block's moves. The mill decoders do not queue a block's
// move when they decode it: they record it together with the move of the
// block after it (found by decoding ahead), put the state back to the end
// of the block, and replay every recorded move but the last. The last one
// only shows where the path goes next; its block is replayed on its own
// call. This is what lets cutter compensation and the 21i-M corners see one
// move ahead.
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The text of a recorded move: the motion code, then "X", "Y", "Z", "I",
// "J", "K", each followed by its value right-aligned in 8 characters with 7
// decimals, nothing between them. X, Y, Z is the end point and I, J, K the
// arc centre, both in machine coordinates before the transforms.
std::string RecordedMoveLine(const std::string& code, const Point3& end, const Point3& centre);
// A recorded move's text, with kCompensationEndMark after it when its block
// ended compensation; and those of a list, for reading and comparing.
std::string RecordedMoveLine(const RecordedMove& move);
std::vector<std::string> RecordedMoveLines(const std::vector<RecordedMove>& moves);

// The move as its text line reads back: each value rounded to the line's 7
// decimals and read in single precision, exactly as a reader of the line
// gets it.
RecordedMove RecordedMoveOf(const std::string& code, const Point3& end, const Point3& centre);
// A move's text line read back: the first of "G00" to "G03" in it as the
// code (none, empty), each letter's value (0 for a missing one), the mark.
RecordedMove ReadRecordedMoveLine(std::string_view line);

// Appends one move to RecordedMoves; codes other than G00 to G03 are not
// recorded.
void RecordContourMove(InterpreterState& s, const std::string& code, const Point3& end, const Point3& centre);

// Ends the text of a move found ahead whose block switched compensation
// off (G40, R0): the move before it then ends on its own normal instead of
// being laid toward a move the tool no longer follows at an offset.
inline constexpr std::string_view kCompensationEndMark = "G40";

// The move found ahead, where the look-ahead left ToolPosition, after the
// block kept in the snapshot; marked when compensation was on in the block
// and the look-ahead ended it.
void RecordMoveAhead(InterpreterState& s);

// What stands between message 254 and the radius difference: the Fanuc
// family's three blanks, the Heidenhain conversational runner's one.
inline constexpr std::string_view kFanucArcCheckSeparator = "   ";
inline constexpr std::string_view kHeidenhainArcCheckSeparator = " ";

// After a block and its look-ahead: when the block (as the look-ahead's
// snapshot keeps it) moved an axis, its own move, for G28 the move on to
// the reference position (the snapshot then leaves G00 modal), and the
// move found ahead, which repeats the block's own when none was found.
void RecordBlockMoves(InterpreterContext& c, std::string_view block);

// Replays every recorded move but the last through the transforms and the
// move-type step, then empties RecordedMoves. A block that moved no axis of
// the working plane replays its third axis alone, straight from where the
// queue stands. An XY arc whose end lies off its circle by more than
// ArcRadiusTolerance shows message 254, the separator and the difference
// and ends the run through RESET (unless the run is post-processed).
// Returns false when the run was reset.
bool ReplayRecordedMoves(InterpreterContext& c, std::string_view arcCheckSeparator = kFanucArcCheckSeparator);
// The same with the transform that leaves incremental points alone (the
// Heidenhain ISO decoder's).
bool ReplayRecordedMovesAbsOnly(InterpreterContext& c);

}  // namespace trunovo::interpreter
