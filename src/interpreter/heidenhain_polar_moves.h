#pragma once
// The polar move blocks of a Heidenhain conversational program: LP (a line
// to a polar radius and angle about the pole), CP (an arc about the pole to
// a polar angle) and CTP (a tangential arc to a polar angle). Their end
// points are built on the pole as programmed (LastPolePoint); the polar
// radius and angle are kept for the next polar block, except while a block
// is read ahead.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

void ExecutePolarLine(InterpreterContext& c, const std::string& line, bool lookAhead);
void ExecutePolarCircle(InterpreterContext& c, const std::string& line, bool lookAhead);
void ExecutePolarTangentArc(InterpreterContext& c, const std::string& line, bool lookAhead);

}  // namespace trunovo::interpreter
