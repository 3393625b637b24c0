#pragma once
// An arc about the pole turned on by an incremental polar angle of more than
// a full turn (CP IPA+720, ISO G13 G91 H+720) turns that many degrees: a
// helix of two turns falls half its depth in each. The arc itself reaches
// only its end point, which lies where IPA+720 started; so the whole turns
// before its last piece are recorded as full circles of their own, each
// taking its share of the Z travel, ahead of the block's own move.
#include <string>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The most turns one block may make; more stop the run at the block (a
// mistyped angle would otherwise queue turns without end).
inline constexpr int kMostHelixTurns = 1000;
inline constexpr int kMsgTooManyHelixTurns = 797;

// The degrees a conversational CP turns by its IPA word (its size), or 0
// for any other block.
float ConversationalPolarSweep(InterpreterContext& c, const std::string& line, int lineClass);
// The same for an ISO arc about the pole (G12, G13, G15 as the block left
// the modal code) with an incremental H word; absoluteBefore is the mode
// the block started in.
float IsoPolarSweep(InterpreterContext& c, const std::string& line, bool absoluteBefore);

// Whether the degrees are more turns than one block makes (refused with
// kMsgTooManyHelixTurns).
bool ExceedsHelixTurns(float degrees);

// Records the whole turns before the last piece of the block kept in the
// snapshot, an arc in the XY plane from start: full circles about its
// centre back to start in X and Y, Z going from start's to the block's end
// in proportion to the degrees turned. Nothing for 360 degrees or less.
void RecordWholeHelixTurns(InterpreterState& s, const Point3& start, float degrees);

}  // namespace trunovo::interpreter
