#pragma once
// The block decoder of the Fanuc 0T and 21i-T lathes. A block's words go
// into the interpreter's state and command lines; its move is queued by
// the runner afterwards, except where the block hands itself to a corner
// or a cycle.
//
// Two variants differ in a few rules. The machine's "Reference G code"
// setting names the G code that returns to the reference point: "G92"
// selects the G92 variant, any other text the G28 variant, in which G92 is
// the thread box cycle. The G28 variant also ignores every block that
// holds "G10", takes no corner from a block that starts with ",", and
// changes the tool on a T word only while the machine does not change
// tools by M06; the G92 variant changes it on every T word.
//
// X is a diameter (the tool's X is its radius), U and W are increments.
// G50 sets the work datum (and the datum shift from U and W) and the
// highest spindle speed; a T word selects the tool and its offset row
// (T0303: tool 3, offset 3; T5: tool 5, offset 5; T303: tool 30, offset 3).
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;
struct InterpreterState;

enum class TurnVariant { G28Reference, G92Reference };

// The variant the machine's settings select now.
TurnVariant TurnVariantOf(const InterpreterContext& c);

// The block at the line, in the G28 and the G92 variant. The line is what
// the cycles and corners that read the following lines start from.
void DecodeTurnBlock(InterpreterContext& c, const std::string& block, int line);
void DecodeTurnBlockG92(InterpreterContext& c, const std::string& block, int line);
// The variant's decoder.
void DecodeTurnBlockIn(TurnVariant variant, InterpreterContext& c, const std::string& block, int line);

// The pieces the coded turning dialect shares with these controls. The
// letters are the Fanuc ones unless the caller reads them from its own table.
struct LatheLetters {
    char X = 'X', Z = 'Z', U = 'U', W = 'W';
    char G50X = 'X', G50Z = 'Z', G50U = 'U', G50W = 'W', G50Speed = 'S';
};
// The block after a rounded corner counts its increments from the corner.
void TakeCornerBase(InterpreterState& s, int line);
// G50: the work datum, the datum shift and the highest spindle speed; the
// motion goes on with the block's own motion code or the one before it.
void ApplyWorkDatumBlock(InterpreterContext& c, const std::string& block, const std::string& modalBefore,
                         const LatheLetters& letters);
// T: tool and offset row; the tool change is queued on every T word, or
// only while the machine does not change tools by M06.
void ApplyTurnToolWord(InterpreterContext& c, const std::string& block, bool changeOnEveryWord, char letter);
// X (a diameter; none in a dwell block), U, W and Z into the point given.
void ResolveTurnAxisWords(InterpreterContext& c, const std::string& block, float& x, float& z,
                          const LatheLetters& letters);
// The reference return: a rapid to the intermediate point, then for each
// axis given as U or W on to the reference position; the motion code
// becomes G00.
void ReturnToReference(InterpreterContext& c, const std::string& block, const LatheLetters& letters);

}  // namespace trunovo::interpreter
