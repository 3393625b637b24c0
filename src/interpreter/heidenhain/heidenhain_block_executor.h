#pragma once
// One line of a Heidenhain conversational program (145, 155 and 355 alike):
// classified, and carried out by its class. The move blocks (L and the
// single-axis lines, CC, C, CR, CT, LP, CP, CTP) work out their end point,
// centre, motion code and modal words; they queue no move themselves: the
// runner records, transforms and replays the moves they prepare.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// Carries out the line. The runner also reads the block after the current
// one ahead (lookAhead set) to learn where the path goes next: a block read
// ahead queues no FEED CHANGE, keeps its polar radius and angle to itself,
// and the blocks that move nothing act only when they run themselves (a
// CYCL CALL still marks its call; the runner puts that back). The line's
// class becomes the panel's DialogueKind. A mirror image in one axis alone
// reverses the sense of the block's arc.
void ExecuteHeidenhainBlock(InterpreterContext& c, const std::string& line, bool lookAhead);

// The class the runner takes the line for: the line classes' own, except
// that a structure line ("* - ...") is of no kind and a line of M words
// ("M5 M9", "L M03", "L FMAX M99") is a straight block without an end
// point.
int ClassifyHeidenhainBlock(const InterpreterContext& c, const std::string& line);

// The message the line is refused with when it runs, or 0 when it runs: a
// Q parameter, a block of no known kind, a move about the pole with no
// pole set in this run, M91 or M92 off a straight block, a helix of too
// many turns. (Found before the line runs, also while the block before it
// is read ahead.)
int HeidenhainRefusalOf(InterpreterContext& c, const std::string& line);

// BEGIN PGM, END PGM and CALL PGM name a program: their words are the
// name, never M words or Q parameters.
bool NamesAProgram(int lineClass);

}  // namespace trunovo::interpreter
