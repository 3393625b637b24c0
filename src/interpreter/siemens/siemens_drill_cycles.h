#pragma once
// The Siemens 802D drilling cycles CYCLE81 to CYCLE89 and the hole
// patterns HOLES1 (a row) and HOLES2 (a circle).
//
// A drilling cycle drills one hole at the tool's X and Y from its record
// (P1 retract plane, P2 reference plane, P3 safety distance, P4 absolute or
// P5 relative final depth): rapid to the safety plane, feed to the depth,
// then its own tail (dwell, spindle stop, program pause, side step,
// pecks) and out to the retract plane. Every Z is a programmed value
// resolved as an absolute Z. A hole pattern moves to each of its holes and
// runs there the drilling cycle an MCALL stored.
namespace trunovo::interpreter {

struct InterpreterContext;

// Drilling; rapid out.
void GenerateCycle81(InterpreterContext& c);
// With a dwell (P6) at the bottom.
void GenerateCycle82(InterpreterContext& c);
// Deep-hole drilling in pecks: the first depth (P6, or P7 below the
// reference plane) at the pecking feed P11, then pecks of P8 until at most
// two remain, split into two halves; after each peck a chip-breaking
// retract of 1 (P12 "0") or a retract to the safety plane, with the dwells
// P10 after the retract and P9 after the peck.
void GenerateCycle83(InterpreterContext& c);
// Tapping: dwell P6, rapid out.
void GenerateCycle84(InterpreterContext& c);
// Boring: in at feed P7, dwell P6, out at feed P8 (which stays the feed).
void GenerateCycle85(InterpreterContext& c);
// Boring: dwell P6, a side step of P8, P9 at the depth, rapid out there.
void GenerateCycle86(InterpreterContext& c);
// Boring with a stop: spindle off and a program pause at the depth.
void GenerateCycle87(InterpreterContext& c);
// As CYCLE87 with a dwell P6 first.
void GenerateCycle88(InterpreterContext& c);
// Boring: dwell P6, out at feed to the safety plane, rapid on.
void GenerateCycle89(InterpreterContext& c);

// The holes of the pattern in machine coordinates, from the end nearer the
// tool; at each the stored drilling cycle (RunModalCycle).
void GenerateHoles1(InterpreterContext& c);
void GenerateHoles2(InterpreterContext& c);

}  // namespace trunovo::interpreter
