#pragma once
// Siemens 802D machining cycles called by name: CYCLE81(10,0,2,-5), HOLES1,
// POCKET3, SLOT1 and the others, and MCALL for a modal drilling cycle. The
// block decoder hands a cycle-call block here whole, before any of its words
// is read.
//
// The cycles themselves are not interpreted yet: a cycle-call block is
// recognised and handed over, and the hand-off queues nothing, so a program
// that calls cycles runs its other blocks and skips the cycles' moves.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Whether the block calls a cycle: it holds "CYCLE", "HOLES", "SLOT1",
// "POCKET", "LONGHOLE" or "SLOT2" (as written). A block that holds "MCALL"
// and no cycle word switches modal calling off.
bool IsSiemensCycleCall(InterpreterContext& c, std::string_view block);

// Runs the cycle a cycle-call block names (not interpreted yet: nothing).
void ExpandSiemensCycle(InterpreterContext& c, std::string_view block);

// Drills the modal cycle of an MCALL at the position just reached (not
// interpreted yet: nothing).
void RunModalCycle(InterpreterContext& c);

}  // namespace trunovo::interpreter
