#pragma once
// The blocks of a Heidenhain conversational program that move nothing:
// TOOL DEF and TOOL CALL, CYCL DEF with its parameter rows, LBL and CALL
// LBL, END PGM and CALL PGM, and BLK FORM; and the cycle that a cycle call
// (CYCL CALL, M99, M89) runs at the end of its block.
//
// These are not built yet: until they are, such a block changes nothing
// and a cycle call runs no cycle.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// Carries out the block of the line class (a tool, cycle, label, program
// or blank-form block) as its own line runs; never while it is read ahead.
// False when the block went back into a repeated label section (the
// repeat of an open CALL LBL), after which the block's arc sense is left
// as it is.
bool ExecuteHeidenhainProgramBlock(InterpreterContext& c, int lineClass, const std::string& line);

// Runs the cycle that the cycle-definition form holds.
void RunHeidenhainCycleCall(InterpreterContext& c);

}  // namespace trunovo::interpreter
