#pragma once
// The lathe's peck and groove cycles: the Fanuc face peck cycle G74 and
// groove cycle G75 (two blocks each; the runner passes the second), and
// the coded turning dialect's groove cycle and its two drilling cycles.
//
// Each queues a peck per runner call (see cycle_passes.h): the block that
// starts it queues the first peck and the runner's next calls the others.
// A runner that calls them finishes its block only once CyclePending is
// false. Every step that is zero, negative or far too small for its
// distance is made usable (lathe_cycle_steps.h), so every cycle ends.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// The peck target of LatheCycleState from the block at the line: X, then
// U, into its X; W, then Z, into its Z. A word the block lacks leaves the
// target as the caller set it.
void ReadPeckTarget(InterpreterContext& c, int line);

// G74 and G75 with their first block at the line and the target, steps and
// feed in the next.
void RunFacePeckCycle(InterpreterContext& c, int line);
void RunGrooveCycle(InterpreterContext& c, int line);

// The coded dialect's groove cycle of the block at the line: the target
// from its axis words, "D5=" the tool's width, "D3=" the peck depth (both
// in thousandths), "D4=" a dwell in tenths of a second after every peck.
void RunLathePeckCycle(InterpreterContext& c, int line);

// The coded dialect's drilling cycles on the block's text, mode 0 breaking
// the chip (back 0.5 after each peck) and mode 1 retracting to the start:
// "D3=" the first peck in thousandths, "D4=" a dwell in tenths of a second,
// "D5=" the percentage that sets the count of the further pecks.
void RunCodedPeckCycle(InterpreterContext& c, const std::string& block, int mode);

}  // namespace trunovo::interpreter
