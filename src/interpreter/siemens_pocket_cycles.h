#pragma once
// The Siemens 802D pocket and face-milling cycles: POCKET3 (rectangular
// pocket), POCKET4 (circular pocket) and CYCLE71 (face milling). Each reads
// its record of the cycle state and mills in the cycle's own frame
// (CycleLocalMode, about CycleCentre turned by CycleAngle); the cycle calls
// bracket their moves with the datum words.
//
// Not machined yet: each call queues nothing, so a program that calls them
// runs its other blocks.
namespace trunovo::interpreter {

struct InterpreterContext;

void GeneratePocket3(InterpreterContext& c);
void GeneratePocket4(InterpreterContext& c);
void GenerateCycle71(InterpreterContext& c);

}  // namespace trunovo::interpreter
