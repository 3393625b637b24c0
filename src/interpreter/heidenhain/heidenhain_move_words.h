#pragma once
// The words that the move blocks of a Heidenhain conversational program
// share: axis words, the compensation words R0, RL and RR, the feed, the M
// word shown in the code display, and the direction word DR. Each reads
// the whole line; a word that is absent (or stands after a comment) leaves
// what it would set as it was.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// X, Y or Z: with a value, ToolPosition of the axis becomes the machine
// coordinate of the value ("IX" in the line makes it incremental, from the
// last programmed coordinate) and the axis counts as moved; without one,
// the axis stays at the block's start point.
void ResolveHeidenhainAxisWord(InterpreterContext& c, const std::string& line, char letter);

// The Z word of an arc about the pole (C, CP) in the XY plane: the level at
// which the arc ends, so that Z runs along it as a helix; without one Z
// stays at the block's start. In the XZ and YZ planes it is not read.
void ResolveHelixDepth(InterpreterContext& c, const std::string& line);

// R0 switches compensation off, then RL or RR on to their side (so RL or
// RR wins over R0 in one line). The lamps are the straight move's business.
void ApplyCompensationWords(InterpreterContext& c, const std::string& line);

// F: the rapid flag goes off, and a feed that differs from FeedRate becomes
// FeedRate and is queued as FEED CHANGE (not while the block is read
// ahead: it is queued when the block runs).
void ApplyHeidenhainFeedWord(InterpreterContext& c, const std::string& line, bool lookAhead);

// M: shown in the code display. The runner acts on the M words itself.
void ShowHeidenhainMWord(InterpreterContext& c, const std::string& line);

// DR-: clockwise (G02) into ModalMotionCode; anything else anticlockwise
// (G03).
void ApplyDirectionWord(InterpreterContext& c, const std::string& line);

}  // namespace trunovo::interpreter
