#pragma once
// The syntax-check panel's commands: choosing the rule file, checking the
// main editor's program, and the block numbers kept beside them ("Use N
// Blocks", the start and step edits and the N button that renumbers).
#include <string>

#include "app/app_state.h"
#include "app/edit_key.h"
#include "app/editor_navigation.h"
#include "app/n_block_renumber.h"
#include "shared/configuration.h"
#include "shared/control_type.h"
#include "shared/editor_lines.h"
#include "shared/machine_type_context.h"
#include "shared/message_table.h"
#include "shared/messenger.h"

namespace trunovo::app {

struct CheckPanelState {
    bool Visible = false;
    // The result box: the fault of the first faulty line, or that none was found.
    std::string SyntaxEdit;
};

struct CheckPanelParts {
    CheckPanelState& State;
    const AppState& App;
    int& CurrentLine;
    NBlockNumbers& Numbers;
    // The rule table, the tool table and the settings the panel shows and
    // sets (rule file, line-end character, "Use N Blocks", the N edits).
    shared::MachineTypeState& Machine;
    // The rule files are found below the installation by the machine kind.
    const std::string& InstallFolder;
    const shared::ConfigurationState& Config;
    const shared::ControlSelection& Control;
    // The main editor, by its lines and by its selection.
    shared::EditorLines& Editor;
    EditorCaret& EditorSelection;
    EditKey& Edit;
    shared::Messenger& Messenger;
    const shared::MessageTable& Messages;
    char DecimalSeparator = '.';
};

class CheckPanelCommands {
public:
    explicit CheckPanelCommands(const CheckPanelParts& parts) : p_(parts) {}

    void SyntaxButtonClick() { p_.State.Visible = true; }
    void SynTaxExitClick() { p_.State.Visible = false; }
    // The rule file chosen from the list (by its index) becomes the
    // machine's and is loaded; a missing file disables the "?" button.
    void SynTaxListClick(int index);
    // Refused while a program runs (message 160, the result box unchanged).
    // Stops at the first faulty line, selects it in the editor and names the
    // fault; otherwise reports that none was found.
    void CheckButtonClick();
    void UseNblocksClick(bool checked) { p_.Machine.Settings.UseNblocks = checked; }
    // The N button works only while "Use N Blocks" is checked.
    bool RenumberEnabled() const { return p_.Machine.Settings.UseNblocks; }
    // Renumbers the program's blocks; nothing at all while a program runs.
    void RenumberNblockClick();

private:
    void TakeNBlockEdits();
    void PressEditWhenUp();

    CheckPanelParts p_;
};

}  // namespace trunovo::app
