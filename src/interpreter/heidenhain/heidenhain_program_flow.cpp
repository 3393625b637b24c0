#include "interpreter/heidenhain/heidenhain_program_flow.h"

#include <optional>
#include <string_view>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/state/block_runner.h"
#include "interpreter/state/current_line_display.h"
#include "interpreter/state/interpreter_context.h"
#include "platform/paths.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {

namespace {

constexpr std::string_view kHeidenhainProgramExtension = ".hei";
constexpr int kMsgLabelOrProgramNotFound = 226;
constexpr std::size_t kLabelCallEntries = 3;

// The text after a letter of a key, so that the number after the key reads
// as that letter's word ("L 3" of "CALL LBL 3"); empty without the key.
std::string_view AfterKey(const std::string& line, std::string_view key, std::size_t letterInKey) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    return std::string_view(line).substr(at + letterInKey);
}

std::string HeidenhainProgramFile(const std::string& folder, const std::string& name) {
    return platform::JoinPath(folder, name + std::string(kHeidenhainProgramExtension));
}

// The program a CALL PGM names, as written: from after "PGM" to the end of
// the block (its comment left out), without the blanks around it.
std::string_view CalledProgramName(std::string_view line) {
    const std::size_t pgm = line.find("PGM");
    if (pgm == std::string_view::npos) return {};
    std::string_view name = line.substr(pgm + 3);
    name = name.substr(0, name.find(';'));
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

void EndLabelSection(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    const std::size_t b = line.find('B');
    if (b == std::string::npos) return;
    const std::optional<std::string> number = ReadWordText(c.Words, 'L', std::string_view(line).substr(b + 1));
    if (!number || WholeNumberOf(*number) != 0) return;
    if (s.LabelCallStack.size() < kLabelCallEntries) return;
    // Once more from the label, or the runner goes on after the calling line.
    RepeatOrEndLabelCall(s, 0);
}

bool CallLabel(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    std::vector<std::string>& stack = s.LabelCallStack;
    if (OpenLabelCallFrom(stack, s.CurrentLine)) {
        // The run came back down to its own call through the section above it.
        RepeatOrEndLabelCall(s, 0);
        return false;
    }
    s.RepeatCount = 0;
    // The number follows the last "L" of "LBL".
    const std::optional<std::string> number = ReadWordText(c.Words, 'L', AfterKey(line, "CALL LBL", 7));
    if (!number) return true;
    s.LabelNumber = WholeNumberOf(*number);
    if (line.find('/') != std::string::npos) {
        // REP m/k: k runs; the number after the slash read as a K word.
        std::string counted = line;
        counted[counted.find('/')] = 'K';
        if (const std::optional<std::string> runs = ReadWordText(c.Words, 'K', counted))
            s.RepeatCount = WholeNumberOf(*runs) - 1;
    }
    // A label that no LBL line carries is no jump: the run goes on after
    // the call, as the look-ahead read it, and says what it missed. (The
    // call used to jump to the label of the search before.)
    const int before = s.LabelLine;
    s.LabelLine = -1;
    FindLabelLine(c);
    const int label = s.LabelLine;
    if (label < 0) {
        s.LabelLine = before;
        ShowMessage(c, "LBL " + *number + " " + c.Messages.Text(kMsgLabelOrProgramNotFound));
        return true;
    }
    if (RefuseAnotherCall(c, stack)) return true;
    PushCall(stack, std::to_string(s.CurrentLine), s.RepeatCount, label);
    // The runner goes on after the label.
    s.CurrentLine = label;
    return true;
}

void EndHeidenhainProgram(InterpreterContext& c) {
    InterpreterState& s = c.State;
    const std::optional<OpenCall> call = OpenCallAt(s.SubprogramStack);
    if (call && !call->InText) {
        if (ReturnToCaller(c, call->CallerFile)) {
            // The runner goes on after the calling line.
            s.CurrentLine = call->CallingLine;
            PopCall(s.SubprogramStack);
        } else {
            ShowMessage(c, call->CallerFile);
        }
    }
    c.Commands.AddEndOfSub();
    // The main program's END PGM ends the run: the label sections written
    // after it run only when called. (The run went on through them, so the
    // last section ran once more than it was called.)
    if (!call) QueueProgramEnd(c);
}

void CallHeidenhainProgram(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    // A path ("CALL PGM ../12", "CALL PGM /progs/12") or no name at all is
    // refused, and the run goes on as after a program that is not there.
    // (Such a call was passed over without a word, or read as the number
    // before its first "/".)
    const std::string_view called = CalledProgramName(line);
    if (!platform::IsPlainName(called)) {
        ShowCallRefused(c);
        return;
    }
    // A lettered name ("CALL PGM Q1", "CALL PGM PART2") is the program's
    // name as written; a number is read as the M word's value after "PGM".
    // (A lettered name used to stop the run as a block of no known kind.)
    const bool lettered = called.find_first_not_of("0123456789") != std::string_view::npos;
    const std::optional<std::string> name =
        lettered ? std::optional<std::string>(std::string(called)) : ReadWordText(c.Words, 'M', line);
    if (!name) return;
    const HostSwitches& switches = c.Host.Switches();
    const std::string& folder = switches.ShowMdiPanel1 ? switches.ControlMemoryFolder : switches.OpenDialogFolder;
    const std::string path = HeidenhainProgramFile(folder, *name);
    // A name that would leave the folder names no program of it.
    const auto lines =
        platform::IsPlainName(*name) ? c.Control.ReadProgramFile(path) : std::optional<std::vector<std::string>>();
    // Nothing is pushed for a program that is not there, so the END PGM of
    // the caller does not take the dead call for its own. (The call used to
    // be pushed before the file was looked for.)
    if (!lines) {
        ShowProgramMissing(c, *name);
        return;
    }
    if (RefuseAnotherCall(c, s.SubprogramStack)) return;
    const std::string caller = CallerFile(c, switches.HeidenhainProgramName, kHeidenhainProgramExtension);
    KeepCallerText(c, caller);
    PushCall(s.SubprogramStack, caller, s.CurrentLine, 0);
    c.Commands.AddPgmCall();
    EnterProgramFile(c, path, *lines);
    // Line 0, BEGIN PGM, is not run.
    s.CurrentLine = 0;
    ShowCurrentLine(c, 0);
}

}  // namespace trunovo::interpreter
