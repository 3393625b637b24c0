#pragma once
// The Siemens 802D spigot cycles: CYCLE76 (rectangular spigot) and CYCLE77
// (circular spigot), milled round from a larger blank in the cycle's own
// frame (CYCLE77 in the program's own: no centre, no angle).
//
// The tool goes down beside the blank, half the blank plus its radius off
// the centre, sweeps in along a half circle across the stock, goes round
// the spigot at its radius (round the corners of CYCLE76 on arcs of the
// corner radius plus its own), sweeps out along a second half circle and
// comes back to the start point, a depth pass a runner call. A cutter wider
// than the stock to remove gets message 684 once the tool stands beside
// the blank, and nothing is machined.
namespace trunovo::interpreter {

struct InterpreterContext;

void GenerateCycle76(InterpreterContext& c);
void GenerateCycle77(InterpreterContext& c);

}  // namespace trunovo::interpreter
