#pragma once
// The M words of the Fanuc mill family, and the machine's M-code list
// ("action=code" lines) through which every dialect turns an M code into
// the records the consumers act on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/run_lines.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Acts on the M word at the start of the text (the text runs from that
// word to the end of the block): mirror switches (M70, M71 on; M80, M81
// off), the tool call, the drawbar clamp, the tool change, the list's
// records, the pauses, and the end of the program (M30, M02) or, for M30 P,
// the jump to the block numbered P, and the sub-program call (M98) and
// return (M99). Its code (see MCodeText) is shown in the code display.
// Nothing happens without an M word or after a comment. The whole block is
// for the call, which reads its P and L words wherever they stand.
void ApplyMCodeWord(InterpreterContext& c, std::string_view text, std::string_view block);

// The code of the text's first M word ("M03" for M3), shown in the code
// display unless the block is read ahead; nothing when there is none or a
// comment comes first.
std::optional<std::string> TakeMCode(InterpreterContext& c, std::string_view text);
// The M codes that act on the machine also while a block is read ahead:
// the mirror switches (M70, M71 on; M80, M81 off), the tool call M06 and,
// without the machine link, the drawbar clamp (which a block read ahead
// leaves to its own decoding).
void ApplyMachineMCode(InterpreterContext& c, const std::string& code);
// The mirror switches alone: M70, M71 on; M80, M81 off.
void ApplyMirrorMCode(InterpreterContext& c, const std::string& code);
// Only the block's own decoding: the tool change (M06, unless one is
// pending), the list's records, the program stop M00 and the optional stop
// M01 (while a panel shows its optional-stop key), unless the tool path is
// drawn without stops.
void ApplyToolChangeAndStops(InterpreterContext& c, const std::string& code);
// The end of the program: the spindle stops, and "STOP ALL MOVEMENT" with
// "REWIND TAPE" or "LEAVE TAPE" waits for the block's own motion.
void QueueEndOfProgram(InterpreterContext& c, bool rewind);

// An MCODE record for every entry of the list whose code is the code.
void QueueMcodeRecords(InterpreterContext& c, std::string_view code);
// Whether an entry whose text (blanks removed) holds the name has the code.
bool McodeHasName(const std::vector<std::string>& mcodeList, std::string_view name, std::string_view code);

// The line of the program (up to LastLineIndex) whose own N word is the
// number; the last such line, -1 when there is none.
int FindBlockNumbered(InterpreterContext& c, int number);
// The same in any program text (a program file read ahead), up to its end.
int FindBlockNumbered(InterpreterContext& c, shared::LinesView text, int number);

}  // namespace trunovo::interpreter
