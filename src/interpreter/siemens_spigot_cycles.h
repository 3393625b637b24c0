#pragma once
// The Siemens 802D spigot cycles: CYCLE76 (rectangular spigot) and CYCLE77
// (circular spigot), milled round from a larger blank in the cycle's own
// frame.
//
// Not machined yet: each call queues nothing, so a program that calls them
// runs its other blocks.
namespace trunovo::interpreter {

struct InterpreterContext;

void GenerateCycle76(InterpreterContext& c);
void GenerateCycle77(InterpreterContext& c);

}  // namespace trunovo::interpreter
