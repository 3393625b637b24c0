#pragma once
// The block decoder of the Fanuc mill family: Fanuc 0M, Fanuc 21i-M (with
// polar coordinates, G52 and corner rounding and chamfers) and Mint.
//
// A block is decoded into the modal and coordinate state, the state is
// kept, the blocks after it are decoded ahead (with cutter compensation on,
// or to build a 21i-M corner) until one moves in the working plane, the
// block's move and the move found ahead are recorded, the kept state is
// put back, and every recorded move but the last is replayed into the move
// queue. A block that moves while a drilling cycle is modal then drills its
// holes; a pocket or slot macro runs on its own.
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// One block: the one at CurrentLine of ProgramLines.
void DecodeFanucMillFamily(InterpreterContext& c);

// The two halves of DecodeFanucMillFamily. The first decodes, keeps the
// state, looks ahead and records, leaving RecordedMoves filled; it returns
// false when the block is not replayed (a pocket macro block, which it runs
// through the pocket macros instead). The second puts the kept state back,
// replays, and drills the block's holes while a drilling cycle is modal.
bool RecordFanucMillBlock(InterpreterContext& c);
void ReplayFanucMillBlock(InterpreterContext& c);

// The words of one block into the state: G words, feed, speed and tool,
// the G52, G54 and G92 shifts, M words and the axis words (ToolPosition in
// machine coordinates before the transforms, AxisWordSeen, BlockMotionCode,
// the arc centre). Command words are queued or held for after the block;
// no move is queued. Blocks skipped by block delete do nothing.
void DecodeFanucMillBlock(InterpreterContext& c, const std::string& block);

// Whether the block's first G word is G172, G174, G170 or G65.
bool IsPocketMacroCall(InterpreterContext& c, std::string_view block);

}  // namespace trunovo::interpreter
