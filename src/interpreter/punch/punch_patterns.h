#pragma once
// The pattern blocks of the punch dialect: each reads its words from the
// block text and expands them into strikes (and a few head moves) around
// the reference point, ToolPosition X and Y as the block's target left
// them. Angles are written in degrees; the signs of I and J give the
// direction of travel, their sizes the punch sizes or pitches. The head is
// left on the last point unless a generator says otherwise.
//
// Every generator makes at most kMaxPatternStrikes strikes, whatever counts
// or pitches the block asks for, so that a mistyped word cannot hang the run;
// a pattern cut short there says so (kMsgPatternCutShort). A pattern is
// worked out whole before it is punched: one whose strikes or head moves
// leave the machine's X or Y travel is refused (kMsgPatternBeyondTravel and
// RESET) before it punches anything. The rest is punched a strike per runner
// call, so the queue never holds more than one strike's moves of a pattern.
// The design window calls the area and outline generators too, with its own
// block text, while it captures strikes: those are handed over at once and
// never checked against the travel, as nothing moves.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

inline constexpr int kMaxPatternStrikes = 20000;
inline constexpr int kMsgPatternBeyondTravel = 767;
// Followed by a blank and kMaxPatternStrikes.
inline constexpr int kMsgPatternCutShort = 768;

// G71: H strikes along a line at angle A, I apart.
void PunchLinePattern(InterpreterContext& c, std::string_view text);
// G72: H strikes on a circle of radius R, from angle A in steps of B.
void PunchArcPattern(InterpreterContext& c, std::string_view text);
// G73: K rows of H strikes, I apart, rows J apart, walked in a zig-zag.
void PunchGridPatternX(InterpreterContext& c, std::string_view text);
// G74: H columns of K strikes, J apart, columns I apart, in a zig-zag.
void PunchGridPatternY(InterpreterContext& c, std::string_view text);
// G81: nibbling along an arc of radius R (negative: clockwise) widened by
// half the punch size P, from angle A to B at pitch S.
void PunchArcNibble(InterpreterContext& c, std::string_view text);
// G80: nibbling along a line of length L at angle A, pitch S, the path
// moved aside by half the punch width P.
void PunchLineNibble(InterpreterContext& c, std::string_view text);
// G61: a row of slots of length L at angle A: H gaps of P (at most 5)
// between groups of strikes of a punch I long and J wide, R clear at each
// end.
void PunchSlotRows(InterpreterContext& c, std::string_view text);
// G65 and G66: the area L by R cleared with an I by J punch, in rows along
// X (G65) or columns along Y (G66).
void PunchPatternG65(InterpreterContext& c, std::string_view text);
void PunchPatternG66(InterpreterContext& c, std::string_view text);
// G63 and G64: the outline L by R of width P punched with an I by J punch,
// the X edges first (G63) or the Y edges first (G64).
void PunchPatternG63(InterpreterContext& c, std::string_view text);
void PunchPatternG64(InterpreterContext& c, std::string_view text);

}  // namespace trunovo::interpreter
