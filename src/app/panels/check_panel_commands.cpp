/*
 * Checks the editor's program in slices, loads rule files and renumbers blocks. CheckButtonClick
 * builds a checker and runs the first slice itself; if lines remain, CheckTimer calls
 * ContinueCheck until a fault, the end or a reason to give up. The checker, the next line and the
 * line count carry the check from one slice to the next. Each way out of a running check goes
 * through EndCheck, which stops the timer, sets the result box and destroys the checker.
 */
#include "app/panels/check_panel_commands.h"

#include <utility>

#include "app/editor/syntax_check.h"
#include "shared/text/syntax_checker.h"

namespace trunovo::app {

using services::NBlockEditNumber;
using services::RenumberNBlocks;

namespace {
constexpr int kMsgNotAllowedWhileRunning = 160;
constexpr int kMsgCheckingProgram = 780;
}  // namespace

CheckPanelCommands::CheckPanelCommands(const CheckPanelParts& parts)
    : CheckTimer("CheckTimer", 0, parts.TimerMode), p_(parts), clock_(parts.Clock ? *parts.Clock : systemClock_) {
    // The callback holds this object's address, so the object must stay where it is while the
    // timer can tick.
    CheckTimer.SetCallback([this] {
        ContinueCheck();
        if (OnCheckSlice) OnCheckSlice();
    });
}

void CheckPanelCommands::SynTaxExitClick() {
    p_.State.Visible = false;
    // The empty result also wipes the progress text from the box.
    if (p_.State.Checking) EndCheck({});
}

void CheckPanelCommands::SynTaxListClick(int index) {
    shared::SyntaxCheckerState& syntax = p_.Machine.Syntax;
    if (index < 0 || static_cast<std::size_t>(index) >= syntax.SynTaxList.size()) return;
    // Copied, because the load below is handed the same state that holds the list.
    const std::string name = syntax.SynTaxList[static_cast<std::size_t>(index)];
    p_.Machine.Settings.SyntaxCheckerEdit = name;
    shared::LoadSyntaxCheckerConfig(name, syntax,
                                    shared::SyntaxCheckerFolder(p_.InstallFolder, p_.Config, p_.Control));
}

void CheckPanelCommands::PressEditWhenUp() {
    if (!p_.Edit.EditDown()) p_.Edit.PressEdit();
}

// Checking and renumbering both call this first, so numbers typed since the last command take
// effect.
void CheckPanelCommands::TakeNBlockEdits() {
    p_.Numbers.NBlockStartNumber = NBlockEditNumber(p_.Machine.Settings.NblockStartEdit);
    p_.Numbers.NBlockIncrement = NBlockEditNumber(p_.Machine.Settings.NblockIncrementEdit);
}

void CheckPanelCommands::CheckButtonClick() {
    if (p_.App.ProgramRunning) {
        p_.Messenger.ShowMessagePaused(p_.Messages.Text(kMsgNotAllowedWhileRunning));
        return;
    }
    PressEditWhenUp();
    TakeNBlockEdits();
    const shared::MachineSettings& settings = p_.Machine.Settings;
    // Pressing the button during a check replaces the checker and starts again from the first
    // line.
    checker_ = std::make_unique<SyntaxChecker>(
        p_.Machine.Syntax, p_.Machine.Tools, p_.Control, p_.Messages, p_.Messenger,
        SyntaxCheckOptions{settings.UseNblocks, settings.Remove_Line_End_Character, p_.DecimalSeparator,
                           p_.Config.MetricUnits != 0, settings.UseG54});
    nextLine_ = 0;
    checkedLineCount_ = p_.Editor.LineCount();
    // A sub-program's lines are taken unnumbered wherever its end stands:
    // one pass over the lines before the check's slices.
    bool subprogram = false;
    // The scan is made for this one control only and stops at the first line that marks a
    // sub-program.
    if (p_.Control.Is(shared::ControlType::Siemens802DMill))
        for (int k = 0; k < checkedLineCount_ && !subprogram; ++k)
            subprogram = checker_->MarksSubprogram(p_.Editor.Line(k));
    checker_->StartProgram(subprogram);
    p_.State.Checking = true;
    // A program that fits in one slice is finished within the click, without the timer.
    ContinueCheck();
}

void CheckPanelCommands::ContinueCheck() {
    if (!p_.State.Checking || !checker_) {
        CheckTimer.SetEnabled(false);
        return;
    }
    // The lines are read from the editor as the check reaches them (a
    // copy of a long program would be held twice): a program that was
    // replaced, or that runs, is no longer the one the check began on.
    if (p_.App.ProgramRunning || p_.Editor.LineCount() != checkedLineCount_) {
        EndCheck({});
        return;
    }
    const std::int64_t start = clock_.MonotonicMs();
    for (int checked = 0; nextLine_ < checkedLineCount_; ++nextLine_, ++checked) {
        // Tested before the line is checked, so nextLine_ is still unchecked and opens the next
        // slice. With 10000 lines and time to spare, the first slice covers indexes 0 to 3999 and
        // the box ends in "4000 / 10000".
        if (checked == kCheckSliceLines || clock_.MonotonicMs() - start >= kCheckSliceMs) {
            p_.State.SyntaxEdit = p_.Messages.Text(kMsgCheckingProgram) + "  " + std::to_string(nextLine_) + " / " +
                                  std::to_string(checkedLineCount_);
            CheckTimer.SetEnabled(true);
            return;
        }
        if (!checker_->CheckProgramLine(nextLine_, p_.Editor.Line(nextLine_))) continue;
        const int faulty = nextLine_;
        // The text is passed by value, since EndCheck destroys the checker that owns it.
        EndCheck(checker_->SyntaxErrorText);
        // The current line goes back to the start only when a line is selected; a check without
        // findings or one given up leaves it alone.
        p_.CurrentLine = 0;
        SelectLine(p_.EditorSelection, faulty);
        return;
    }
    // Every line passed: a code the run will pass over is named on its
    // line, as the run names it.
    if (const std::optional<int> noted = checker_->NoteLine) {
        const int line = *noted;
        EndCheck(checker_->NoteText);
        p_.CurrentLine = 0;
        SelectLine(p_.EditorSelection, line);
        return;
    }
    EndCheck(kNoErrorsFound);
}

void CheckPanelCommands::EndCheck(std::string result) {
    CheckTimer.SetEnabled(false);
    p_.State.Checking = false;
    p_.State.SyntaxEdit = std::move(result);
    checker_.reset();
}

void CheckPanelCommands::RenumberNblockClick() {
    // Unlike the check, this refuses without a message.
    if (p_.App.ProgramRunning) return;
    PressEditWhenUp();
    TakeNBlockEdits();
    const std::vector<std::string> before = p_.Editor.Lines();
    const std::vector<std::string> after = RenumberNBlocks(before, p_.Numbers);
    // When the numbers already fit, the text is not written back and the modified mark stays as it
    // was.
    if (after == before) return;
    p_.Editor.SetLines(after);
    p_.Editor.SetModified(true);
}

}  // namespace trunovo::app
