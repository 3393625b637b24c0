#pragma once
// The pocket and slot macros of the Fanuc mill family: G172 rectangular
// pocket with its G173 parameter line, G170 circular pocket with G171, G174
// slot, and the macro calls G65 P901 (rectangle) and G65 P9023 (circle),
// whose one block is also their parameter line.
//
// Words of the macro block: X, Y the pocket centre (G170), the slot start
// (G174) or the lower-left corner (G172); I, J the rectangle's or slot's
// lengths (the sign of I the rectangle's sense, of the longer one the
// slot's direction); K (G170) or H (P9023) the radius, its sign the sense;
// G170's I and J (P9023's C) the side and floor allowances; R the clearance
// level, Z the floor, Q the infeed; P0 roughing and finishing, P1 one
// finishing pass. Words of the parameter line: T (G65) or P the step-over
// in percent; I and K (P901: K) the side and floor allowances of the
// rectangle; S the spindle speed, R the plunge feed and F the milling feed
// of roughing and finishing; B the spindle speed and J the feed of a
// finishing pass alone. A speed or feed left out is the one in force. The
// G65 forms, whose R is the clearance level and J a side, take every feed
// from their F.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// Runs the macro of the block: takes its words into the cycle form and the
// pocket variables, moves to the pocket at rapid, runs the pocket or slot
// and passes the parameter line (the first of the next five lines holding
// G173, G175 or G171). A G172, G170 or G174 whose next line has no G word
// shows message 126 and does nothing else.
void RunPocketMacro(InterpreterContext& c, const std::string& block, const std::string& nextLine);

}  // namespace trunovo::interpreter
