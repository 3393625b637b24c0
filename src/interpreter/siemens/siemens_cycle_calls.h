#pragma once
// Siemens 802D machining cycles called by name: CYCLE81(10,0,2,-5), HOLES1,
// POCKET3, SLOT1 and the others, and MCALL for a modal drilling cycle. The
// block decoder hands a cycle-call block here whole, before any of its words
// is read; the parameters go into the cycle's record (one per cycle, every
// call overwriting all of it) and the cycle's generator turns the record
// into moves.
//
// Contour and pocket cycles work about their own centre: their moves are
// bracketed by "SIEMENSDATUMACTIVE" and "SIEMENSDATUMNOTACTIVE", between
// which the read-outs show positions less CycleCentre.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Whether the block calls a cycle: it holds "CYCLE", "HOLES", "SLOT1",
// "POCKET", "LONGHOLE" or "SLOT2" (as written). A block that holds "MCALL"
// and no cycle word switches modal calling off.
bool IsSiemensCycleCall(InterpreterContext& c, std::string_view block);

// Runs every cycle the block names, each word tested on its own: the
// bracketed contour and pocket cycles, the drilling cycles (stored for
// modal calling instead when the block holds "MCALL"), the hole patterns.
// A cycle word without a generator (CYCLE90, POCKET1) runs nothing.
void ExpandSiemensCycle(InterpreterContext& c, std::string_view block);

// The drilling cycle an MCALL stored (ModalCycleKind 1 to 9: CYCLE81 to
// CYCLE89) at the tool's position; nothing when none was stored.
void RunModalCycle(InterpreterContext& c);

// The parameter list of a call as `count` texts, parameter k in item k - 1:
// the items between the "(" and the ")" split at ",", blanks removed. An
// empty text is a parameter left out; so is every parameter after the last
// item, and the last item itself when the ")" is missing. Items beyond
// `count` are ignored.
std::vector<std::string> CycleParameterItems(std::string_view block, std::size_t count);

// Overwrites every field of the record from the call.
template <std::size_t N>
void ParseCycleParameters(std::string_view block, SiemensParameters<N>& record) {
    std::vector<std::string> items = CycleParameterItems(block, N);
    for (std::size_t k = 0; k < N; ++k) record.P[k] = std::move(items[k]);
}

// As ParseCycleParameters; P8 to P12 left out take "1", "0", "0", "100",
// "0" (peck step, the two dwells, pecking feed, chip breaking).
void ParseCycle83Parameters(std::string_view block, TSiemensCYCLE83& record);

}  // namespace trunovo::interpreter
