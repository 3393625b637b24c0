#pragma once
// M91 and M92: the block's coordinates are positions of the machine, not
// of the work. CAM programs begin with "L Z-10 R0 FMAX M91", a retract to
// 10 below the machine's reference point, before the first move over the
// work; read as work coordinates it plunged into the blank. M91 counts
// from the reference (home) position of the machine file, M92 from its
// tool-change position. Only a straight block moves so; a block about the
// pole, or an arc, with M91 or M92 stops the run.
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

inline constexpr int kMsgMachinePositionNotStraight = 798;

enum class MachineDatum { None, Reference, ToolChange };

// M91 (Reference) or M92 (ToolChange) among the M words of the words (a
// line with its comment left out); the last of them when both stand there.
MachineDatum MachineDatumOf(std::string_view words);

// Puts each axis the line gives an absolute word for at the machine
// position the word names: the datum's coordinate plus the word's value,
// in the machine file's axes. With the machine link on that is the
// machine's own coordinate; in simulation the same point of the travel as
// the reference return reaches (the top of the travel is the maximum).
// Incremental words (IX) move on from where the block started, as ever.
void PlaceOnMachinePositions(InterpreterContext& c, const std::string& line, MachineDatum datum);

// M91 or M92 in a block that is not a straight move: the run stops at it
// with its message. True when it was stopped.
bool RefuseMachinePositionOffStraight(InterpreterContext& c, const std::string& line, bool straight);

}  // namespace trunovo::interpreter
