#pragma once
// The syntax-check panel's commands: choosing the rule file, checking the
// main editor's program, and the block numbers kept beside them ("Use N
// Blocks", the start and step edits and the N button that renumbers).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/editor/edit_key.h"
#include "app/editor/editor_navigation.h"
#include "app/editor/syntax_check.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "services/programs/n_block_renumber.h"
#include "services/run/app_state.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"
#include "shared/text/editor_lines.h"

namespace trunovo::app {

using services::AppState;
using services::NBlockNumbers;

struct CheckPanelState {
    bool Visible = false;
    // The result box: the fault of the first faulty line, or that none was found.
    std::string SyntaxEdit;
    // A long program is checked a slice at a time: true until the check ends.
    bool Checking = false;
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
    // The time a slice of a long check may take is measured on this clock
    // (the system's when none is given).
    const platform::Clock* Clock = nullptr;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
};

class CheckPanelCommands {
public:
    explicit CheckPanelCommands(const CheckPanelParts& parts);

    void SyntaxButtonClick() { p_.State.Visible = true; }
    // Closing the panel gives up a check still going on.
    void SynTaxExitClick();
    // The rule file chosen from the list (by its index) becomes the
    // machine's and is loaded; a missing file disables the "?" button.
    void SynTaxListClick(int index);
    // Refused while a program runs (message 160, the result box unchanged).
    // Stops at the first faulty line, selects it in the editor and names the
    // fault; otherwise reports that none was found. A program longer than
    // one slice goes on in CheckTimer's ticks, the box showing how far the
    // check has come, so that the window is painted and answers meanwhile.
    void CheckButtonClick();
    // The next slice of the check: lines until a faulty one, the last one,
    // kCheckSliceLines of them or kCheckSliceMs spent. A check whose
    // program changed its length or started to run meanwhile is given up.
    void ContinueCheck();
    static constexpr int kCheckSliceLines = 4000;
    static constexpr std::int64_t kCheckSliceMs = 40;
    // Runs ContinueCheck while a check goes on.
    platform::Timer CheckTimer;
    // After each of the timer's slices (the window shows the panel again).
    std::function<void()> OnCheckSlice;
    void UseNblocksClick(bool checked) { p_.Machine.Settings.UseNblocks = checked; }
    // The N button works only while "Use N Blocks" is checked.
    bool RenumberEnabled() const { return p_.Machine.Settings.UseNblocks; }
    // Renumbers the program's blocks; nothing at all while a program runs.
    void RenumberNblockClick();

private:
    void TakeNBlockEdits();
    void PressEditWhenUp();
    void EndCheck(std::string result);

    CheckPanelParts p_;
    platform::SystemClock systemClock_;
    const platform::Clock& clock_;
    std::unique_ptr<SyntaxChecker> checker_;
    int nextLine_ = 0;
    int checkedLineCount_ = 0;
};

}  // namespace trunovo::app
