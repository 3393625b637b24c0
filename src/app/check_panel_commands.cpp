/*
 * Checks the main editor's program against the chosen rule table and renumbers its N blocks. Both
 * commands bring the Edit key down and copy the N start and step edits into the shared numbers
 * before they fetch the editor's lines. The check answers through the result box and the editor's
 * selection, the renumbering by replacing the editor's lines.
 */
#include "app/check_panel_commands.h"

#include "app/syntax_check.h"
#include "shared/syntax_checker.h"

namespace trunovo::app {

namespace {
constexpr int kMsgNotAllowedWhileRunning = 160;
}  // namespace

void CheckPanelCommands::SynTaxListClick(int index) {
    shared::SyntaxCheckerState& syntax = p_.Machine.Syntax;
    // An index of -1, or one equal to the list's size, leaves the rule file and the settings as
    // they were.
    if (index < 0 || static_cast<std::size_t>(index) >= syntax.SynTaxList.size()) return;
    const std::string name = syntax.SynTaxList[static_cast<std::size_t>(index)];
    p_.Machine.Settings.SyntaxCheckerEdit = name;
    shared::LoadSyntaxCheckerConfig(name, syntax,
                                    shared::SyntaxCheckerFolder(p_.InstallFolder, p_.Config, p_.Control));
}

// Acts only on a key that is up, so a key already down is not pressed a second time.
void CheckPanelCommands::PressEditWhenUp() {
    if (!p_.Edit.EditDown()) p_.Edit.PressEdit();
}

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
    const std::vector<std::string> lines = p_.Editor.Lines();
    const shared::MachineSettings& settings = p_.Machine.Settings;
    SyntaxChecker checker(p_.Machine.Syntax, p_.Machine.Tools, p_.Control, p_.Messages, p_.Messenger,
                          {settings.UseNblocks, settings.Remove_Line_End_Character, p_.DecimalSeparator,
                           p_.Config.MetricUnits != 0});
    const std::optional<int> faulty = checker.CheckLines(lines);
    // A fault first; else a code the run will pass over, on its line, as
    // the run names it.
    const std::optional<int> shown = faulty ? faulty : checker.NoteLine;
    if (!shown) {
        p_.State.SyntaxEdit = kNoErrorsFound;
        return;
    }
    // Reached only with a line to show; a clean check leaves the current line and the selection
    // alone.
    p_.CurrentLine = 0;
    SelectLine(p_.EditorSelection, *shown);
    p_.State.SyntaxEdit = faulty ? checker.SyntaxErrorText : checker.NoteText;
}

void CheckPanelCommands::RenumberNblockClick() {
    if (p_.App.ProgramRunning) return;
    PressEditWhenUp();
    TakeNBlockEdits();
    const std::vector<std::string> before = p_.Editor.Lines();
    const std::vector<std::string> after = RenumberNBlocks(before, p_.Numbers);
    // Without this return a program whose numbers already fit would be marked as modified.
    if (after == before) return;
    p_.Editor.SetLines(after);
    p_.Editor.SetModified(true);
}

}  // namespace trunovo::app
