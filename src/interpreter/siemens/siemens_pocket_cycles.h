#pragma once
// The Siemens 802D pocket and face-milling cycles: POCKET3 (rectangular
// pocket), POCKET4 (circular pocket) and CYCLE71 (face milling). Each reads
// its record of the cycle state and mills in the cycle's own frame
// (CycleLocalMode, about CycleCentre turned by CycleAngle); the cycle calls
// bracket their moves with the datum words.
//
// POCKET3 and POCKET4 go down in depth passes (a plunge, a helix or an
// oscillating ramp, by the first digit of the machining code) and clear
// the pocket in rings from the centre out (roughing), or mill along the
// walls with a quarter-circle approach and then clear the floor
// (finishing). CYCLE71 faces a rectangle in lines along X or Y, one way or
// zigzag. The record fields a call rewrites (POCKET3: P5, P6 scaled and
// the long side first, an empty P18; POCKET4 an empty P15; CYCLE71 an
// empty P11, each with the cutter radius) read back as texts with three
// decimals. A call without a cutter radius (message 125), with an infeed
// or width step that never reaches its size (126), or one refused by
// cycle_limits.h cuts nothing.
namespace trunovo::interpreter {

struct InterpreterContext;

void GeneratePocket3(InterpreterContext& c);
void GeneratePocket4(InterpreterContext& c);
void GenerateCycle71(InterpreterContext& c);

}  // namespace trunovo::interpreter
