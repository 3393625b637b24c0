#pragma once
// Blocks a Heidenhain program may hold that this control does not run:
// Q parameters (assigned, as "Q1 = 40" or "FN 0: Q2 = +30", or read, as
// "L X+Q1"), blocks of a kind the dialect does not have (APPR, DEP, FN and
// the like) and cycles of a number it has no cycle for (CYCL DEF 200).
// Passed over, each would cut another path than the one written: a Q word
// read as no value leaves the tool where it stands or sends it to the
// origin, a skipped approach runs the contour uncompensated, a skipped
// cycle drills nothing. So each stops the run with a message that names
// the block, as a refused cycle does.
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

inline constexpr int kMsgQParameterRefused = 794;
inline constexpr int kMsgUnknownBlockRefused = 795;
inline constexpr int kMsgUnknownCycleRefused = 796;

// Whether the words (a line with its comment left out) assign or read a Q
// parameter: a Q followed by a digit (Q1, Q200), or by L, R or S and a
// digit (QL1, QR2, QS3).
bool HoldsQParameter(std::string_view words);

// Whether the words of a line the conversational classifier knows no class
// for are a block at all: after the block number they begin with a
// letter. A blank line, a block number alone and a "*" structure line are
// no blocks and are passed over as before.
bool IsUnknownConversationalBlock(std::string_view words);

// Whether the words are a structure line ("* - ROUGHING", "12 * - Q1
// POCKET"; "N40 * - ..." in the ISO dialect): after the block number they
// begin with "*". Its text is a heading, never words of a block: no Q
// parameter, no M word and no block kind is read in it.
bool IsStructureLine(std::string_view words);

// Whether the words are a line of M words alone ("M5 M9", "L M03",
// "L FMAX M99", "L R0 F MAX M30", "M89"), or a bare L with its feed
// ("L F200"): after the block number only M words, with a bare L, R0, FMAX
// (or F MAX) or an F word beside them. Such a line is a straight block
// without an end point: it sets its feed and runs its M words.
bool IsMWordLine(std::string_view words);

// Why the words of an ISO block (its comment left out) are refused, or 0
// when they run: a Q parameter (794); a G word of three digits, which this
// control's codes never have, a cycle (G200, 796) or another code (795);
// two letters together, which is no address word (APPR, LEN, CYCL: 795).
// The "%" lines, which name the program, and structure lines are never
// refused.
int IsoRefusalMessage(std::string_view words);

// The message with the block's text after it; RESET ends the run. The
// block is the one on CurrentLine, or on the line given.
void RefuseBlock(InterpreterContext& c, int message, const std::string& block);
void RefuseBlockAt(InterpreterContext& c, int message, const std::string& block, int line);

// Whether the block being run has queued the end of the program (M02, M30):
// nothing after it runs, so nothing after it is refused.
bool EndOfProgramQueued(const InterpreterContext& c);

}  // namespace trunovo::interpreter
