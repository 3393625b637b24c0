#include "interpreter/reader/subprogram_calls.h"

#include <algorithm>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/reader/m_code_words.h"
#include "interpreter/state/current_line_display.h"
#include "interpreter/state/interpreter_context.h"
#include "platform/paths.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgShortProgramWord = 145;
constexpr int kMsgCallByPath = 785;
constexpr int kMsgTooManyOpenCalls = 143;
constexpr int kMsgNotFound = 226;
constexpr int kMsgNotAProgramNumber = 815;

constexpr std::size_t kProgramNumberDigits = 4;
constexpr std::size_t kEntriesPerCall = 3;
constexpr char kInTextMarker = '&';

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A whole number written with digits only; nothing for any other text or
// one beyond the integer range.
std::optional<int> DigitsValue(std::string_view text) {
    return AllDigits(text) ? shared::SettingInteger(text) : std::nullopt;
}

// n runs of a program are n - 1 repeats after the first. (The L word used
// to add its count to the first run, so L2 ran three times, and a repeat
// prefix ran once more from a file than from the running text; now L n and
// a prefix n both run n times, wherever the program lies.)
int RepeatsAfterFirst(int runs) { return runs > 1 ? runs - 1 : 0; }

std::string Extension(const InterpreterContext& c) { return c.Host.TurningMode() ? ".fnl" : ".fnm"; }


// Whether the program that runs is a called program file: some open call
// came from a file.
bool RunningCalledFile(const InterpreterState& s) {
    const auto& stack = s.SubprogramStack;
    for (std::size_t i = 0; i + kEntriesPerCall <= stack.size(); i += kEntriesPerCall)
        if (stack[i].empty() || stack[i].front() != kInTextMarker) return true;
    return false;
}

// An M99 P: the block whose own N word is P, in the text that now runs.
void JumpToNumberedBlock(InterpreterContext& c, std::optional<int> number) {
    if (!number) return;
    const int target = FindBlockNumbered(c, *number);
    // The runner passes on to the target itself.
    if (target >= 0) c.State.CurrentLine = target - 1;
}

}  // namespace

bool RefuseAnotherCall(InterpreterContext& c, const std::vector<std::string>& stack) {
    InterpreterState& s = c.State;
    if (stack.size() / kEntriesPerCall < static_cast<std::size_t>(kMaxOpenCalls)) return false;
    s.RunStatusText = c.Messages.Text(kMsgTooManyOpenCalls);
    ShowCurrentLine(c, s.CurrentLine);
    c.Control.ResetButtonClick(false);
    return true;
}

void PushCall(std::vector<std::string>& stack, std::string first, int second, int third) {
    stack.push_back(std::move(first));
    stack.push_back(std::to_string(second));
    stack.push_back(std::to_string(third));
}

void PopCall(std::vector<std::string>& stack) { stack.resize(stack.size() - std::min(stack.size(), kEntriesPerCall)); }

// With a panel shown the program that runs is the panel's, kept in the
// control's memory under the panel's program name, until a file call has
// switched to a file; from then on, as without a panel, it is the open
// dialog's file, which every switch writes. (The panel's program name used
// to be pushed for every call, so a return from a call made inside a called
// file went back to the panel's program instead.)
std::string CallerFile(const InterpreterContext& c, const std::string& panelProgramName, std::string_view extension) {
    const HostSwitches& switches = c.Host.Switches();
    if (switches.ShowMdiPanel1 && !RunningCalledFile(c.State) && platform::IsPlainName(panelProgramName))
        return platform::JoinPath(switches.ControlMemoryFolder, panelProgramName + std::string(extension));
    return switches.OpenProgramFile;
}

void KeepCallerText(InterpreterContext& c, const std::string& callerFile) {
    CallerText text;
    text.ProgramLines = c.Run.ProgramLines.Lines();
    text.EditorLines = c.Editor.Lines();
    text.Modified = c.Editor.Modified();
    text.Caret = c.Editor.Caret();
    text.File = callerFile;
    c.State.CallerTexts.push_back(std::move(text));
}

namespace {

// Puts back a caller's text as it was kept, the editor's flag and caret
// included; the open file and the panel are the caller's again, as a
// return always made them.
void RestoreCallerText(InterpreterContext& c, const CallerText& text) {
    c.Editor.SetLines(text.EditorLines);
    c.Run.ProgramLines.TakeEditorLines(c.Editor, text.ProgramLines);
    c.State.LastLineIndex = static_cast<int>(text.ProgramLines.size()) - 1;
    c.Host.Switches().OpenProgramFile = text.File;
    c.Control.LoadProgramIntoPanel(text.File, text.ProgramLines);
    c.Editor.SetModified(text.Modified);
    c.Editor.SetCaret(text.Caret);
}

// The kept text of the file call `depth` calls out from the innermost; the
// texts are kept one per file call, in the stack's order.
const CallerText* KeptTextAt(const InterpreterState& s, int depth) {
    const auto& stack = s.SubprogramStack;
    const std::size_t calls = stack.size() / kEntriesPerCall;
    if (depth < 0 || static_cast<std::size_t>(depth) >= calls) return nullptr;
    const std::size_t target = calls - 1 - static_cast<std::size_t>(depth);
    std::size_t fileCalls = 0;
    std::size_t index = 0;
    for (std::size_t call = 0; call < calls; ++call) {
        const std::string& marker = stack[call * kEntriesPerCall];
        if (!marker.empty() && marker.front() == kInTextMarker) continue;
        if (call == target) index = fileCalls;
        ++fileCalls;
    }
    // Texts that do not pair with the stack (entries written some other
    // way) are not trusted.
    if (fileCalls != s.CallerTexts.size() || fileCalls == 0) return nullptr;
    return &s.CallerTexts[index];
}

}  // namespace

std::optional<std::vector<std::string>> CallerLines(InterpreterContext& c, int depth, const std::string& callerFile) {
    if (const CallerText* kept = KeptTextAt(c.State, depth)) return kept->ProgramLines;
    return c.Control.ReadProgramFile(callerFile);
}

bool ReturnToCaller(InterpreterContext& c, const std::string& callerFile) {
    InterpreterState& s = c.State;
    if (KeptTextAt(s, 0) != nullptr) {
        RestoreCallerText(c, s.CallerTexts.back());
        s.CallerTexts.pop_back();
        return true;
    }
    const auto lines = c.Control.ReadProgramFile(callerFile);
    if (!lines) return false;
    EnterProgramFile(c, callerFile, *lines);
    return true;
}

void RestoreMainProgram(InterpreterContext& c) {
    InterpreterState& s = c.State;
    if (s.CallerTexts.empty()) return;
    const CallerText outermost = std::move(s.CallerTexts.front());
    s.CallerTexts.clear();
    RestoreCallerText(c, outermost);
}

void EnterProgramFile(InterpreterContext& c, const std::string& path, const std::vector<std::string>& lines) {
    c.Editor.SetLines(lines);
    c.Run.ProgramLines.TakeEditorLines(c.Editor, lines);
    // The searches are bounded by the program that runs, which is now
    // this one.
    c.State.LastLineIndex = static_cast<int>(lines.size()) - 1;
    c.Host.Switches().OpenProgramFile = path;
    c.Control.LoadProgramIntoPanel(path, lines);
}

void ShowProgramMissing(InterpreterContext& c, const std::string& name) {
    ShowMessage(c, "PGM " + name + " " + c.Messages.Text(kMsgNotFound));
}

std::optional<OpenLabelCall> OpenLabelCallFrom(const std::vector<std::string>& stack, int line) {
    if (stack.size() < kEntriesPerCall) return std::nullopt;
    const std::size_t at = stack.size() - kEntriesPerCall;
    const std::optional<int> calling = shared::SettingInteger(stack[at]);
    const std::optional<int> repeats = shared::SettingInteger(stack[at + 1]);
    const std::optional<int> label = shared::SettingInteger(stack[at + 2]);
    if (!calling || *calling != line || !repeats || !label) return std::nullopt;
    return OpenLabelCall{*repeats, *label};
}

void RepeatOrEndLabelCall(InterpreterState& s, int back) {
    std::vector<std::string>& stack = s.LabelCallStack;
    const std::size_t top = stack.size() - kEntriesPerCall;
    const auto entry = [&](std::size_t at) { return shared::SettingInteger(stack[top + at]).value_or(0); };
    s.RepeatCount = entry(1);
    if (s.RepeatCount < 1) {
        s.CurrentLine = entry(0);
        PopCall(stack);
        return;
    }
    s.CurrentLine = entry(2) - back;
    --s.RepeatCount;
    stack[top + 1] = std::to_string(s.RepeatCount);
}

std::optional<ProgramWord> ReadProgramWord(InterpreterContext& c, std::string_view block) {
    const std::optional<std::string> p = ReadWordText(c.Words, 'P', block);
    // P12.34 names no program: said so, rather than looking for "2.34".
    if (p && !p->empty() && !AllDigits(*p)) {
        ShowMessage(c, c.Messages.Text(kMsgNotAProgramNumber) + " P" + *p);
        return std::nullopt;
    }
    if (!p || p->size() < kProgramNumberDigits) {
        ShowMessage(c, c.Messages.Text(kMsgShortProgramWord));
        return std::nullopt;
    }
    const std::string_view text(*p);
    const std::size_t split = text.size() - kProgramNumberDigits;
    ProgramWord word;
    word.NumberText = std::string(text.substr(split));
    std::optional<int> runs = 1;
    if (split == 0) {
        if (const std::optional<float> l = ReadWord(c.Words, 'L', block)) runs = shared::RoundHalfEven(*l);
    } else {
        runs = DigitsValue(text.substr(0, split));
    }
    const std::optional<int> number = DigitsValue(word.NumberText);
    if (number && runs) {
        word.Number = *number;
        word.RepeatCount = RepeatsAfterFirst(*runs);
    }
    return word;
}

int FindProgramLine(shared::LinesView text, const ProgramWord& word) {
    if (word.Number < 0) return -1;
    const std::string keys[] = {":" + word.NumberText, "o" + word.NumberText, "O" + word.NumberText};
    // The last line that holds the program's number (line 0 never does);
    // the lines are walked in turn, not each found anew.
    int found = -1;
    int a = 1;
    text.ForEachLine(1, [&](std::string_view line) {
        const bool holdsKey = std::any_of(std::begin(keys), std::end(keys),
                                          [&](const std::string& key) { return line.find(key) != std::string::npos; });
        if (holdsKey && shared::ParseProgramNumber(line) == word.Number) found = a;
        ++a;
        return true;
    });
    return found;
}

std::string SubprogramFilePath(const InterpreterContext& c, std::string_view numberText) {
    const HostSwitches& switches = c.Host.Switches();
    const std::string& folder = switches.ShowMdiPanel1 ? switches.ControlMemoryFolder : switches.OpenDialogFolder;
    return platform::JoinPath(folder, "O" + std::string(numberText) + Extension(c));
}

bool RefuseCallByPath(InterpreterContext& c, std::string_view block, char letter) {
    for (std::size_t at = block.find(letter); at != std::string_view::npos; at = block.find(letter, at + 1)) {
        if (at + 1 >= block.size() || std::string_view("./\\").find(block[at + 1]) == std::string_view::npos)
            continue;
        ShowCallRefused(c);
        return true;
    }
    return false;
}

void ShowCallRefused(InterpreterContext& c) {
    ShowMessage(c, c.Messages.Text(kMsgCallByPath) + " " + c.ProgramLine(c.State.CurrentLine));
}

void CallSubprogram(InterpreterContext& c, std::string_view block) {
    c.State.RepeatCount = 0;
    // (Such a call used to be passed over without a word.)
    if (RefuseCallByPath(c, block, 'P')) return;
    // Read once: a short P word is reported once, not by each half. (It used
    // to be shown twice, by the search in the text and again by the file
    // call.)
    const std::optional<ProgramWord> word = ReadProgramWord(c, block);
    if (!word) return;
    if (FindProgramInEditor(c, *word)) return;
    if (!LoadSubprogramFile(c, *word)) ShowProgramMissing(c, word->NumberText);
}

bool FindProgramInEditor(InterpreterContext& c, const ProgramWord& word) {
    InterpreterState& s = c.State;
    const int first = FindProgramLine(c.Run.ProgramLines, word);
    if (first < 0) return false;
    if (RefuseAnotherCall(c, s.SubprogramStack)) return true;
    const int calling = s.CurrentLine;
    s.CurrentLine = s.LabelLine = first;
    s.GandMCodes.CurrentMcode = c.ProgramLine(first);
    s.RepeatCount = word.RepeatCount;
    PushCall(s.SubprogramStack, kInTextMarker + std::to_string(calling), first - 2, word.RepeatCount);
    c.Commands.AddPgmCall();
    return true;
}

bool LoadSubprogramFile(InterpreterContext& c, const ProgramWord& word) {
    InterpreterState& s = c.State;
    if (word.Number < 0) return false;
    const std::string path = SubprogramFilePath(c, word.NumberText);
    const std::optional<std::vector<std::string>> lines = c.Control.ReadProgramFile(path);
    // Nothing is pushed for a program that is not there: the M99 that ends
    // the caller would otherwise take the dead call for its own and return
    // into it. (The call used to be pushed before the file was looked for.)
    if (!lines) return false;
    if (RefuseAnotherCall(c, s.SubprogramStack)) return true;
    const std::string caller = CallerFile(c, c.Host.Switches().PanelProgramName, Extension(c));
    KeepCallerText(c, caller);
    PushCall(s.SubprogramStack, caller, s.CurrentLine, word.RepeatCount);
    s.RepeatCount = word.RepeatCount;
    c.Commands.AddPgmCall();
    EnterProgramFile(c, path, *lines);
    // Line 0 of the file, its "O" line, is not run.
    s.CurrentLine = 0;
    ShowCurrentLine(c, 0);
    return true;
}

std::optional<int> ReturnBlockNumber(InterpreterContext& c, std::string_view text) {
    const std::optional<std::string> p = ReadWordText(c.Words, 'P', text);
    return p ? DigitsValue(*p) : std::nullopt;
}

void ReturnFromSubprogram(InterpreterContext& c, std::string_view text) {
    InterpreterState& s = c.State;
    const std::optional<int> block = ReturnBlockNumber(c, text);
    // Entries that do not read as a call (none, or not written by a Fanuc
    // call) count as no call open.
    const std::optional<OpenCall> call = OpenCallAt(s.SubprogramStack);
    if (!call) {
        // The runner passes on to line 0.
        s.CurrentLine = -1;
        JumpToNumberedBlock(c, block);
    } else if (call->RepeatsLeft >= 1) {
        s.RepeatCount = call->RepeatsLeft - 1;
        // The "O" line comes next in the text; a file starts again at line 1.
        s.CurrentLine = call->InText ? call->LineEntry + 1 : 0;
        s.SubprogramStack.back() = std::to_string(s.RepeatCount);
    } else if (call->InText) {
        s.RepeatCount = call->RepeatsLeft;
        s.CurrentLine = call->CallingLine;
        PopCall(s.SubprogramStack);
        JumpToNumberedBlock(c, block);
    } else if (ReturnToCaller(c, call->CallerFile)) {
        s.RepeatCount = call->RepeatsLeft;
        s.CurrentLine = call->CallingLine;
        PopCall(s.SubprogramStack);
        JumpToNumberedBlock(c, block);
    } else {
        ShowMessage(c, call->CallerFile);
    }
    c.Commands.AddEndOfSub();
}

std::optional<OpenCall> OpenCallAt(const std::vector<std::string>& stack, int depth) {
    if (depth < 0) return std::nullopt;
    const std::size_t below = (static_cast<std::size_t>(depth) + 1) * kEntriesPerCall;
    if (stack.size() < below) return std::nullopt;
    const std::size_t at = stack.size() - below;
    const std::string& marker = stack[at];
    const std::optional<int> lineEntry = shared::SettingInteger(stack[at + 1]);
    const std::optional<int> repeats = shared::SettingInteger(stack[at + 2]);
    if (!lineEntry || !repeats) return std::nullopt;
    OpenCall call;
    call.InText = !marker.empty() && marker.front() == kInTextMarker;
    call.LineEntry = *lineEntry;
    call.RepeatsLeft = *repeats;
    if (call.InText) {
        const std::optional<int> calling = shared::SettingInteger(std::string_view(marker).substr(1));
        if (!calling) return std::nullopt;
        call.CallingLine = *calling;
    } else {
        call.CallerFile = marker;
        call.CallingLine = *lineEntry;
    }
    return call;
}

namespace {

// The label a Siemens call names, without its ":".
std::string_view LabelName(std::string_view labelText) { return labelText.substr(0, labelText.find(':')); }

}  // namespace

bool FindNamedProgramInEditor(InterpreterContext& c, std::string_view block) {
    InterpreterState& s = c.State;
    s.RepeatCount = 0;
    const std::string& label = s.FoundLabelText;
    const std::string_view name = LabelName(label);
    // "LAB1 P2": the repeats follow the label's name.
    if (const std::size_t at = name.empty() ? std::string_view::npos : block.find(name); at != std::string_view::npos) {
        if (const std::optional<float> p = ReadWord(c.Words, 'P', block.substr(at + name.size())))
            s.RepeatCount = shared::RoundHalfEven(*p);
    }
    if (label.empty()) return false;
    // The last line of the text that holds the label is where the section
    // starts; line 0 is never one, and no line past the text is read.
    const int last = std::min(s.LastLineIndex, static_cast<int>(c.Run.ProgramLines.size()) - 1);
    int first = -1;
    for (int a = last; a >= 1 && first < 0; --a)
        if (shared::UpperAscii(shared::CleanText(c.ProgramLine(a))).find(label) != std::string::npos) first = a;
    if (first < 0) return false;
    if (RefuseAnotherCall(c, s.SubprogramStack)) return true;
    const int calling = s.CurrentLine;
    s.CurrentLine = s.LabelLine = first;
    s.GandMCodes.CurrentMcode = c.ProgramLine(first);
    PushCall(s.SubprogramStack, kInTextMarker + std::to_string(calling), first - 2, s.RepeatCount);
    c.Commands.AddPgmCall();
    return true;
}

void ReturnFromLabelSection(InterpreterContext& c) {
    InterpreterState& s = c.State;
    if (const std::optional<OpenCall> call = OpenCallAt(s.SubprogramStack)) {
        s.RepeatCount = call->RepeatsLeft;
        if (call->RepeatsLeft >= 1) {
            // Again from the label's line; a file call would start again at
            // its line 1.
            s.RepeatCount = call->RepeatsLeft - 1;
            s.CurrentLine = call->InText ? call->LineEntry + 1 : 0;
            s.SubprogramStack.back() = std::to_string(s.RepeatCount);
        } else if (call->InText) {
            s.CurrentLine = call->CallingLine;
            PopCall(s.SubprogramStack);
        }
    }
    c.Commands.AddEndOfSub();
}

}  // namespace trunovo::interpreter
