#pragma once
// Contour capture of the lathe stock-removal cycles (G71, G72): while the
// cycle replays its contour, the move queue receives nothing; the step lines
// that move far enough from the last kept point go into ProfileList, from
// which the rough passes are built. Every move-queue line passes through
// here first, whichever sink makes the step lines.
#include <string_view>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

// The mark of a move step line in the move queue.
bool IsStepLine(std::string_view line);

// False, doing nothing, outside capture mode. In capture mode: clears
// RapidMove and returns true (the line must not reach the queue); a step
// line after the contour's first move is kept when, under G72, its Z lies
// more than the depth of cut from the last kept Z, or else, under G71, its X
// more than half the depth of cut from the last kept X. The kept coordinate
// becomes the last kept one.
bool CaptureContourLine(InterpreterState& s, std::string_view line);

}  // namespace trunovo::interpreter
