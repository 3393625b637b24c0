#pragma once
// Labels and program calls of a Heidenhain conversational program.
//
// CALL LBL n runs the section after the line LBL n up to the next LBL 0,
// and then goes on after the call; REP m/k runs it k times (k - 1 repeats).
// A CALL LBL that the run meets again while its call is open (the section
// lay above it) repeats or ends that call instead of opening another. Each
// open call is three entries on LabelCallStack: the calling line, the
// repeats left and the label's line.
//
// CALL PGM name runs the program file "name.hei" (from the control's memory
// folder while the panel's memory is in use, else from the open dialog's
// folder) from its line 1; its END PGM returns after the call, into the
// file that made it. Each open call is three entries on SubprogramStack:
// the calling file, the calling line and "0".
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// LBL n: only LBL 0, the end of a called section, acts.
void EndLabelSection(InterpreterContext& c, const std::string& line);
// CALL LBL: false when the call was already open, so the line only
// repeated or ended it.
bool CallLabel(InterpreterContext& c, const std::string& line);
// END PGM: the return from a called program, when one is open; "END OF SUB"
// is queued in every case, and the main program's END PGM ends the run.
void EndHeidenhainProgram(InterpreterContext& c);
// CALL PGM.
void CallHeidenhainProgram(InterpreterContext& c, const std::string& line);

}  // namespace trunovo::interpreter
