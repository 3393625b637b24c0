#pragma once
// The billet a program describes, taken at cycle start (when Auto Tool
// Offsets is on and a Heidenhain control runs) into the billet settings,
// before the new billet is made.
namespace trunovo::interpreter {

struct InterpreterContext;

// A conversational program: every editor line goes to the host's BLK FORM
// reader. A Heidenhain ISO program: its G30 and G31 blocks give the blank's
// corners (unless the main window's part zoom is on), and each G99 block
// defines a tool (T, row 1 without one) whose L is its length and R its
// radius (and twice R its diameter); the tool joins the library and its row
// is shown in the main window's tool field.
void ReadBilletFromProgram(InterpreterContext& c);

}  // namespace trunovo::interpreter
