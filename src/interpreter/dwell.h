#pragma once
// A dwell: the consumer waits the seconds in the cycle form's dwell text.
namespace trunovo::interpreter {

struct InterpreterContext;

// Queues "DWELL" and the cycle form's DwellTimeinSecs (commas read as
// points) when that text is not empty; nothing otherwise.
void EmitDwell(InterpreterContext& c);

}  // namespace trunovo::interpreter
