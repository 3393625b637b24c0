/*
 * Steps a lesson script forward one button press at a time, writing commands and answers into the
 * program text and preparing the next question. The state between presses lives in c.Lesson:
 * WizardLine is the place in the script, WizardRestart makes the next press begin at the top, and
 * WizardEndShown tells the closing press from the one before it. Enter Data writes the pending
 * answer first, then runs commands up to the next question and loads its text and default. That
 * order matters, because loading a question overwrites EditData. The display follows only when
 * ShowLessonState is called at the end of a press.
 */
#include "lessons/wizard_step.h"

#include "lessons/control_switch_lines.h"
#include "lessons/program_text.h"
#include "lessons/script_line.h"
#include "lessons/setup_script.h"
#include "services/programs/n_block_renumber.h"
#include "shared/text/text_clean.h"

namespace trunovo::lessons {

namespace {

constexpr int kMsgEnterComment = 614;
constexpr int kMsgSelectEditMode = 686;
constexpr int kModeEdit = 0;

int ScriptSize(const LessonContext& c) { return static_cast<int>(c.Lesson.Script.size()); }

// The cleaned text of a script line; empty outside the script.
std::string Cleaned(const LessonContext& c, int index) {
    if (index < 0 || index >= ScriptSize(c)) return {};
    return shared::CleanText(c.Lesson.Script[static_cast<std::size_t>(index)]);
}

// Returns a reference into the script, or to a shared empty string outside it, so it must not be
// kept across a change of the script.
const std::string& Raw(const LessonContext& c, int index) {
    static const std::string kNone;
    if (index < 0 || index >= ScriptSize(c)) return kNone;
    return c.Lesson.Script[static_cast<std::size_t>(index)];
}

// The first line from `from` on whose cleaned text passes the test; -1 for
// none.
template <typename Test>
int FindLine(const LessonContext& c, int from, Test test) {
    for (int i = std::max(0, from); i < ScriptSize(c); ++i)
        if (test(Cleaned(c, i))) return i;
    return -1;
}

bool BeginsWithAny(const std::string& t, std::string_view characters) {
    return !t.empty() && characters.find(t.front()) != std::string_view::npos;
}

void SetCurrentProgramLine(LessonContext& c, const std::string& text) { SetProgramLine(c.Editor, c.CurrentLine, text); }

// Steps 4.1 to 4.3 of a press at the start of a script: the memo laid out
// and shown, the wizard's switches back to their start.
void StartScript(LessonContext& c) {
    LessonState& l = c.Lesson;
    c.Directives.ClearLibraryOnToolDef = true;
    l.WizardEndShown = false;
    c.Neighbours.LayOutMemoPanel();
    l.MemoVisible = true;
    l.AddPrefixMode = false;
    c.Neighbours.SwitchOffTemplateBlockNumbering();
    l.WizardRestart = false;
    l.PendingCommand.clear();
    // Callers follow this with ProcessCommandLine, which writes the leading commands. CurrentLine
    // is left alone, so the script goes on at the program line already in use.
    l.WizardLine = 0;
}

}  // namespace

// An index outside the script, or a line without a question mark, changes only DefaultAnswer and
// leaves the memo and the data field as they were.
void ProcessTextBlockLine(LessonContext& c, int index) {
    LessonState& l = c.Lesson;
    const std::string t = Cleaned(c, index);
    l.DefaultAnswer = LineDefault(t);
    if (Holds(t, "?(")) {
        l.Memo = {c.Messages.Text(kMsgEnterComment)};
        l.EditData = l.DefaultAnswer;
    } else if (Holds(t, "?")) {
        l.Memo = {LineMessage(t, DelimitersOrNone(c.Delimiters))};
        l.EditData = l.DefaultAnswer;
    } else {
        return;
    }
    if (Holds(Raw(c, index + 1), "ADDTEXT"))
        for (int i = index + 2; i < ScriptSize(c) && !Holds(Raw(c, i), "ENDTEXT"); ++i) l.Memo.push_back(Raw(c, i));
    c.Neighbours.FitMemoHeight(static_cast<int>(l.Memo.size()));
}

void ProcessPromptLine(LessonContext& c, int index) {
    LessonState& l = c.Lesson;
    const std::string t = Cleaned(c, index);
    l.DefaultAnswer = LineDefault(t);
    const std::string& answer = l.EditData;
    // An empty answer normally leaves the question out of the program; in prefix mode the fixed
    // words are still written.
    const bool write = !answer.empty() || l.AddPrefixMode;
    if (Holds(t, "?(")) {
        if (write) SetCurrentProgramLine(c, ProgramLine(c.Editor, c.CurrentLine) + "(" + shared::UpperAscii(answer) + ")");
    } else if (Holds(t, "?") && write) {
        const std::string prefix = LinePrefix(t);
        const std::string whole = WholeText(c.Editor);
        // The space depends on the last character of the whole program text, not of the current
        // line. With text ending in "G01", prefix "X" and answer "10", " X10" is added; an empty
        // prefix adds no space.
        const bool noSeparator = whole.empty() || prefix.empty() || whole.back() == ' ';
        SetCurrentProgramLine(c, ProgramLine(c.Editor, c.CurrentLine) + (noSeparator ? "" : " ") + prefix + answer);
    }
    if (Holds(t, "#")) SetCurrentProgramLine(c, ProgramLine(c.Editor, c.CurrentLine) + LinePrefix(t) + l.DefaultAnswer);
}

// NewLineStart is read here but set only by Enter Data, so Append Data works with the value of the
// last such press. AddPrefixMode and NumberNewLine are cleared first and then hold until the next
// call, which lets [ADDPREFIX] govern the prompts answered afterwards.
void ProcessCommandLine(LessonContext& c, int start) {
    LessonState& l = c.Lesson;
    l.AddPrefixMode = false;
    l.NumberNewLine = false;
    l.WizardRestart = false;
    for (int i = std::max(0, start); i < ScriptSize(c); ++i) {
        const std::string t = Cleaned(c, i);
        if (BeginsWithAny(t, "?#!")) break;
        l.DefaultAnswer = LineDefault(t);
        if (Holds(t, "[ADDPREFIX]")) l.AddPrefixMode = true;
        // An empty current line is used as it stands, so no blank line is left behind.
        if (Holds(t, "[NEWLINE]") && !ProgramLine(c.Editor, c.CurrentLine).empty()) {
            if (c.CurrentLine >= LastLineIndex(c.Editor)) AppendEmptyLine(c.Editor);
            ++c.CurrentLine;
            l.NumberNewLine = c.Settings.UseNblocks;
        }
        const bool middle = Holds(t, "[MIDDLECOMMAND]");
        if (!(Holds(t, "[COMMAND]") || Holds(t, "[NEWCOMMAND]") || middle)) continue;
        l.PendingCommand = TextAfterFirstEquals(t);
        if (l.NewLineStart && !middle && !ProgramLine(c.Editor, c.CurrentLine).empty()) {
            if (c.CurrentLine < LastLineIndex(c.Editor))
                InsertLineBreakAtCaret(c.Editor);
            else
                AppendEmptyLine(c.Editor);
            ++c.CurrentLine;
        }
        // A middle command goes on within the line, so it starts no
        // numbered line.
        if (l.NumberNewLine && l.NewLineStart && !middle) {
            // CurrentLine has already moved to the new line. With an increment of 10, a start of 5
            // and CurrentLine 3, the block number is 35.
            const std::int64_t number = services::NBlockEditNumber(c.Settings.NblockIncrementEdit) * c.CurrentLine +
                                        services::NBlockEditNumber(c.Settings.NblockStartEdit);
            SetCurrentProgramLine(c, ProgramLine(c.Editor, c.CurrentLine) + "N" + std::to_string(number) + " ");
        }
        const std::string line = ProgramLine(c.Editor, c.CurrentLine);
        SetCurrentProgramLine(c, line.empty() ? l.PendingCommand : line + " " + l.PendingCommand);
        // This stays on the last command written, not after it; Enter Data steps past it itself.
        l.WizardLine = i;
    }
}

void EnterDataButtonClick(LessonContext& c, bool fromEnterButton) {
    LessonState& l = c.Lesson;
    l.NewLineStart = fromEnterButton;
    if (c.MachineMode != kModeEdit) {
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgSelectEditMode));
        return;
    }
    // A set-up script takes this path at each press in edit mode and never reaches the question
    // steps below.
    if (!l.Script.empty() && Holds(l.Script.front(), "[STARTCOMMAND]")) {
        ProcessSetupLine(c);
        c.Neighbours.ApplyLessonDirectives(l.Script);
        return;
    }
    bool atQuestion = false;
    if (l.WizardRestart) {
        StartScript(c);
        ProcessCommandLine(c, 0);
        if (const int question = FindLine(c, l.WizardLine,
                                          [](const std::string& t) { return Holds(t, "?") || Holds(t, "#"); });
            question >= 0) {
            ProcessTextBlockLine(c, question);
            l.WizardLine = question;
            atQuestion = true;
        }
        // The opening press only shows the first question; whatever stood in the data field is not
        // written as an answer.
        if (atQuestion) {
            c.Neighbours.ShowLessonState();
            return;
        }
    }

    // The answer to the question the wizard stands at, and the next one.
    if (const int prompt = FindLine(c, l.WizardLine, [](const std::string& t) { return BeginsWithAny(t, "?#!"); });
        prompt >= 0) {
        ProcessPromptLine(c, prompt);
        l.WizardLine = prompt + 1;
        const int next = FindLine(c, l.WizardLine, [](const std::string& t) { return BeginsWithAny(t, "?![");
        });
        if (next >= 0) {
            if (BeginsWithAny(Cleaned(c, next), "?!")) {
                l.WizardLine = next;
                ProcessTextBlockLine(c, next);
            } else {
                ProcessCommandLine(c, next);
                const std::string commandLine = Cleaned(c, next);
                // With a question at 0, a middle command at 1 and a question at 2,
                // ProcessCommandLine leaves WizardLine at 1, and this step moves it to 2, the line
                // shown next.
                ++l.WizardLine;
                if (Holds(commandLine, "[MIDDLECOMMAND]") || Holds(commandLine, "[NEWCOMMAND]"))
                    ProcessTextBlockLine(c, l.WizardLine);
            }
        }
    }

    // A set-up or control line where the wizard now stands is applied and
    // passed.
    for (int i = std::max(0, l.WizardLine); i < ScriptSize(c); ++i) {
        // Blank lines are skipped, and the first line with text ends the loop, so at most one
        // bracketed line is applied here per press.
        if (Cleaned(c, i).empty()) continue;
        if (BeginsWith(Cleaned(c, i), '[')) {
            c.Neighbours.ApplySetupDirective(Raw(c, i));
            ProcessControlSwitchLine(c, Raw(c, i));
            l.WizardLine = i + 1;
        } else {
            l.WizardLine = i;
        }
        break;
    }

    if (FindLine(c, l.WizardLine, [](const std::string& t) { return BeginsWithAny(t, "?!"); }) >= 0) {
        c.Neighbours.ShowLessonState();
        return;
    }
    l.Memo = {kEndOfCommand};
    l.EditData.clear();
    // The first press to get here only sets the flag. The next finds no prompt, falls through to
    // this point again and closes the memo; StartScript clears the flag for the new round.
    if (l.WizardEndShown) {
        l.MemoVisible = false;
        l.WizardLine = 0;
        l.WizardRestart = true;
        l.AutoEntry = false;
    }
    l.WizardEndShown = true;
    c.Neighbours.ShowLessonState();
}

void AppendDataButtonClick(LessonContext& c) {
    LessonState& l = c.Lesson;
    // This must be tested before ProcessCommandLine, which clears WizardRestart.
    if (l.WizardRestart) {
        StartScript(c);
        c.Neighbours.FocusEditData();
    }
    ProcessCommandLine(c, l.WizardLine);
    c.Neighbours.ShowLessonState();
}

// Leaves the same closed state as the end of a script, except that AutoEntry is not touched.
// Program text already written stays.
void CancelMemoClick(LessonContext& c) {
    LessonState& l = c.Lesson;
    l.WizardEndShown = true;
    l.MemoVisible = false;
    l.WizardLine = 0;
    l.WizardRestart = true;
    c.Neighbours.ShowLessonState();
}

}  // namespace trunovo::lessons
