#pragma once
// The blocks of a Heidenhain conversational program that move nothing:
// TOOL DEF and TOOL CALL (heidenhain_tool_blocks.h), CYCL DEF with its
// parameter rows (heidenhain_cycle_blocks.h), LBL and CALL LBL, END PGM
// and CALL PGM (heidenhain_program_flow.h), and BLK FORM, which sets the
// billet through the host.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// Carries out the block of the line class (a tool, cycle, label, program
// or blank-form block) as its own line runs; never while it is read ahead.
// False when the block went back into a repeated label section (the
// repeat of an open CALL LBL), after which the block's arc sense is left
// as it is.
bool ExecuteHeidenhainProgramBlock(InterpreterContext& c, int lineClass, const std::string& line);

}  // namespace trunovo::interpreter
