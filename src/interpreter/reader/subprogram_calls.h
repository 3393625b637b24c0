#pragma once
// Fanuc sub-program calls and returns, mill and lathe alike. An M98 block
// calls the program "O" + four digits that lies further down the running
// text or in a program file of its own ("O1234.fnm", ".fnl" on a lathe);
// M99 ends the called program, runs it again while repeats are left, or
// returns to the caller.
//
// Each open call is three texts on SubprogramStack, pushed in this order:
//   1. "&" and the calling line when the called program lies in the running
//      text; otherwise the caller's file path;
//   2. for a call into the running text, the called program's first line
//      ("O" line) less 2; for a program file, the calling line;
//   3. the repeats left.
// The last three entries are the innermost call. Cycle start empties the
// stack and nothing else does: a run that ends inside a call leaves its
// entries until the next start.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/run_lines.h"

namespace trunovo::interpreter {

struct InterpreterContext;
struct InterpreterState;

// A program that calls itself would pile up calls without end: one call
// more than this ends the run through RESET.
inline constexpr int kMaxOpenCalls = 100;

// Each open call is three entries on a stack; the call stacks share these.
// One call beyond kMaxOpenCalls on the stack ends the run through RESET,
// with message 143 as its status: true then, and the caller opens nothing.
bool RefuseAnotherCall(InterpreterContext& c, const std::vector<std::string>& stack);
void PushCall(std::vector<std::string>& stack, std::string first, int second, int third);
// Removes the last call; no more than there is.
void PopCall(std::vector<std::string>& stack);

// A call whose program word (the P of M98, the Siemens L) names a file by
// a path ("P../1234", "L../x/L10"): message 785 and the block, and true;
// the run goes on after the block as after a program that is not there.
// No file outside the program folder is ever opened.
bool RefuseCallByPath(InterpreterContext& c, std::string_view block, char letter);
// Message 785 and the calling block, for a call that names no program of
// the program folder; the caller opens nothing.
void ShowCallRefused(InterpreterContext& c);

// The file that a return from a file call made now reloads: the panel's
// own program in the control's memory folder (its name and the dialect's
// extension) while a panel is shown and no file call is open, else the
// open dialog's file, the file that runs.
std::string CallerFile(const InterpreterContext& c, const std::string& panelProgramName, std::string_view extension);
// A program file takes the place of the running program: in the main
// editor, ProgramLines and the panel that is shown; LastLineIndex and the
// open dialog's file name follow it.
void EnterProgramFile(InterpreterContext& c, const std::string& path, const std::vector<std::string>& lines);
// A file call keeps the caller's text (run text, editor lines, modified
// flag, caret) and its entry on the call stack (callerFile) before the
// called file takes its place.
void KeepCallerText(InterpreterContext& c, const std::string& callerFile);
// The return from the innermost file call: the kept text comes back as it
// was; without one (entries not written by a call) the caller's file is
// read. False when neither can be had.
bool ReturnToCaller(InterpreterContext& c, const std::string& callerFile);
// The caller's run text of the file call `depth` calls out from the
// innermost: kept in memory, else read from its file.
std::optional<std::vector<std::string>> CallerLines(InterpreterContext& c, int depth, const std::string& callerFile);
// At any end of the run (its end, RESET) the main program's kept text comes
// back to the editor, and the kept texts are let go.
void RestoreMainProgram(InterpreterContext& c);
// "PGM " + the name + " " + message 226, through the paused message box.
void ShowProgramMissing(InterpreterContext& c, const std::string& name);

// The Heidenhain label call open at the top of LabelCallStack (calling
// line, repeats left, the label's line), when it was made from the line;
// nothing otherwise or when its entries are not numbers.
struct OpenLabelCall {
    int RepeatsLeft = 0;
    int LabelLine = 0;
};
std::optional<OpenLabelCall> OpenLabelCallFrom(const std::vector<std::string>& stack, int line);
// The end of a run of the innermost open label call (at least one must be
// open): while repeats are left it runs once more, CurrentLine going to its
// label's line less `back` (what the runner's step then passes over);
// otherwise CurrentLine goes back to the calling line and the call is taken
// off the stack. RepeatCount is left with the repeats still to come.
void RepeatOrEndLabelCall(InterpreterState& s, int back);

// The P word of an M98 block.
struct ProgramWord {
    std::string NumberText;  // the program number as written: the word's last four characters
    int Number = -1;         // its value; -1 when the word is no whole number (P1234.5)
    int RepeatCount = 0;     // runs after the first
};

// P1234 with L n, or P n1234: n runs; none, 0 or less: one run. A P word
// shorter than four characters, or none, shows message 145, and one that is
// not all digits (P12.34) message 815 with the word (not while the
// look-ahead reads); either gives nothing.
std::optional<ProgramWord> ReadProgramWord(InterpreterContext& c, std::string_view block);

// The first line of the program in the text: the last line from the end
// down to line 1 that holds ":", "o" or "O" followed by the number text and
// whose program number is the number, so O12345 is not O1234. Line 0 is the
// running program's own and is never taken. -1 when there is none.
int FindProgramLine(shared::LinesView text, const ProgramWord& word);

// Where the program file of the number lies: the control's memory folder
// while a panel is shown, else the open dialog's folder.
std::string SubprogramFilePath(const InterpreterContext& c, std::string_view numberText);

// The M98 rule: the program in the running text, else its program file;
// message 145 once for a short P word. A program found nowhere shows "PGM "
// + the number text + " " + message 226, pushes nothing, and the run goes
// on after the block.
void CallSubprogram(InterpreterContext& c, std::string_view block);
// Its halves. A call into the running text: CurrentLine and LabelLine
// become the program's first line, the call is pushed and "PGM CALL"
// queued; false when the text does not hold the program.
bool FindProgramInEditor(InterpreterContext& c, const ProgramWord& word);
// A call of the program file: the caller is pushed, the file loaded into
// the main editor, the panel shown and ProgramLines, the open dialog's file
// name becomes its path, and the run goes on at its line 1; false, with
// nothing pushed, when there is no such file.
bool LoadSubprogramFile(InterpreterContext& c, const ProgramWord& word);

// The M99 rule (the text runs from the M99 word to the end of the block):
// with no call open the program starts again at line 0; a call with repeats
// left runs again from its first line; otherwise the run goes on after the
// calling block, in the caller's file when that was a file. A P word then
// continues at the block whose own N word is P. "END OF SUB" is queued in
// every case. A caller's file that can no longer be read is shown by its
// path, and the run goes on after the M99.
void ReturnFromSubprogram(InterpreterContext& c, std::string_view text);

// The Siemens call of a label section in the running text (the label
// FoundLabelText, as MatchLabelCall found it): the section starts at the
// last line from the end down to line 1 that holds the label; a P word
// after the label's name in the block gives the repeats after the first
// run. CurrentLine and LabelLine become the label's line, the call is
// pushed ("&" and the calling line, the label's line less 2, the repeats)
// and "PGM CALL" queued. False when the text holds no such line.
bool FindNamedProgramInEditor(InterpreterContext& c, std::string_view block);
// The Siemens end of a label section (M2, M02) while a call is open: while
// repeats are left the section runs again from its label's line, otherwise
// the run goes on after the calling block and the call is taken off the
// stack. "END OF SUB" is queued.
void ReturnFromLabelSection(InterpreterContext& c);

// One open call, read from its three entries.
struct OpenCall {
    bool InText = false;     // the called program lies in the text it was called from
    std::string CallerFile;  // otherwise the file the call came from
    int CallingLine = 0;     // the M98 block's line
    int LineEntry = 0;       // the second entry: the first line less 2, or the calling line
    int RepeatsLeft = 0;
};
// The open call `depth` calls out from the innermost (0); nothing when
// there is none or its entries are not numbers where numbers belong.
std::optional<OpenCall> OpenCallAt(const std::vector<std::string>& stack, int depth = 0);

// The P word of an M99 block as a block number; nothing without one or
// when it is no whole number.
std::optional<int> ReturnBlockNumber(InterpreterContext& c, std::string_view text);

}  // namespace trunovo::interpreter
