#pragma once
// The billet a program describes, taken at cycle start (when Auto Tool
// Offsets is on and a Heidenhain control runs) into the billet settings,
// before the new billet is made.
namespace trunovo::interpreter {

struct InterpreterContext;

// Every editor line of a conversational program goes to the host's BLK
// FORM reader. The Heidenhain ISO blank and tool definitions are read by
// the ISO dialect's own reader, which is not built yet: with ISO selected
// nothing is read here.
void ReadBilletFromProgram(InterpreterContext& c);

}  // namespace trunovo::interpreter
