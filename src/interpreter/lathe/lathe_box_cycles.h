#pragma once
// The lathe's single-pass cycles: the box cycles G90 (turning) and G94
// (facing), with the G92 thread box beside them, and the G81 depth move.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// The box of the modal code from the previous point P (the cycle's start)
// to the box target T of LatheCycleState, with its taper t:
//   G90: rapid to (T.X + t, P.Z), feed to T, feed to (P.X, T.Z), rapid back
//        to P;
//   G94: rapid to (P.X, T.Z + t), feed to T, feed to (T.X, P.Z), rapid back
//        to P;
//   G92: the thread box.
// The tool ends at P (the thread box may have moved it), so that a block
// giving only a new X or Z runs the box again from there with the other
// target kept.
void RunLatheBoxCycle(InterpreterContext& c);

// G81: a feed move along Z to the G81 depth and a rapid back to the
// previous Z, at the tool's X.
void RunG81DepthMove(InterpreterContext& c);

// The modal codes that run a box cycle: G90 and G94, and G92 where it is the
// thread box rather than the reference return.
bool IsBoxCycleCode(std::string_view code, bool g92IsThreadBox);

}  // namespace trunovo::interpreter
