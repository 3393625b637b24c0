#pragma once
// What the lesson player works on and what it reaches outside its record.
// The records (editor, settings, tool table, switches) are the program's
// own; the calls into windows and other parts go through LessonNeighbours,
// which does nothing here: the program forwards them to its windows and
// tests record them.
#include <optional>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "lessons/lesson_state.h"
#include "platform/message_boxes.h"
#include "services/run/control_table.h"
#include "services/run/panel_host.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"
#include "shared/settings/setup_directives.h"
#include "shared/text/editor_lines.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::lessons {

// The main window's buttons a teach lesson names by their shown texts.
enum class LessonButton { SideView, View3d, PlanView, ToolPath, SingleStep, Auto };

// The text a button shows as the main window is built: the view buttons'
// hints, "AUTO", and nothing for single step.
std::string StandardShownText(LessonButton button);

class LessonNeighbours {
public:
    virtual ~LessonNeighbours() = default;

    // --- set-up directives and the machine kind's set-up ---
    virtual void ApplySetupDirective(const std::string& /*line*/) {}
    virtual void ApplyLessonDirectives(const std::vector<std::string>& /*script*/) {}
    // The billet and tool lines of the program just loaded into the editor.
    virtual void ReadHeaderDirectives() {}
    // The settings' tool row becomes the row and "Add Tool To Library" runs.
    virtual void AddToolToLibrary(int /*row*/) {}
    // The tool library list emptied.
    virtual void ClearToolLibrary() {}
    // The billet settings and tooling files that go with a program path.
    virtual void LoadBilletSettings(const std::string& /*path*/) {}
    virtual void ReadToolingFile(const std::string& /*path*/) {}
    virtual void NewBillet() {}
    virtual void SetCurrentToolRow(int /*row*/) {}

    // --- main window ---
    virtual void ShowCurrentLine(int /*line*/) {}
    // The program file loaded into the main editor; false when it cannot be
    // read.
    virtual bool LoadProgramFile(const std::string& /*path*/) { return false; }
    // A control chosen as from the Control Type menu by the program.
    virtual void SelectControl(shared::ControlType /*type*/) {}
    // "Show MdiPanel" toggled.
    virtual void ShowMdiPanel1Click() {}
    // The memo panel laid out over the data-entry strip for a new script,
    // and its height fitted to the lines it holds.
    virtual void LayOutMemoPanel() {}
    // A new script starts with the post templates' block numbering off, so
    // an earlier [ADDNBLOCK] does not number what the wizard writes.
    virtual void SwitchOffTemplateBlockNumbering() {}
    virtual void FitMemoHeight(int /*lines*/) {}
    // The answer field takes the keyboard.
    virtual void FocusEditData() {}
    // The windows show the lesson record again.
    virtual void ShowLessonState() {}

    // --- teach-lesson runs ---
    // The text a button shows now (its hint, or the caption of AUTO and
    // single step); StandardShownText while the window does not show it.
    virtual std::string ShownText(LessonButton button) const = 0;
    virtual void PressButton(LessonButton /*button*/) {}
    virtual bool ProgramRunning() const { return false; }
    // The supervisor's edits of the lesson saved and the lesson read again.
    virtual void StoreAndReloadLesson() {}

    // --- the lesson bar ---
    // The editor layouts: one editor, or the two one above the other.
    virtual void SingleEditLayout() {}
    virtual void DualEditLayout() {}
    // Cycle Start of the main window.
    virtual void CycleStart() {}
    virtual bool LessonEditorVisible() const { return false; }
    // The main window's second editor emptied.
    virtual void ClearSecondEditor() {}
    // Save As of the main editor's program; true when it was stored.
    virtual bool SaveProgramAs() = 0;
    // The lesson editor opened for writing lessons: EDIT mode, the
    // pendant's override back to 100 per cent, and in supervisor mode the
    // editor shown (which loads the first lesson).
    virtual void OpenLessonAuthoring() {}
    // The lesson help window's picture follows the script.
    virtual void UpdateLessonPicture() {}
    // The windows show the lesson bar's record again.
    virtual void ShowLessonBar() {}
};

struct LessonContext {
    LessonState& Lesson;
    // The main editor and the current block.
    shared::EditorLines& Editor;
    int& CurrentLine;
    const int& MachineMode;
    // UseNblocks, the N-block edits and the billet edits.
    shared::MachineSettings& Settings;
    shared::ToolTable& Tools;
    shared::DirectiveState& Directives;
    const shared::ConfigurationState& Config;
    const shared::ControlSelection& Control;
    const std::optional<services::LessonDelimiterPair>& Delimiters;
    // ShowMdiPanel1, the open dialog's folder, the level; and the lesson
    // lines of a teach-lesson run.
    interpreter::HostSwitches& Switches;
    std::vector<std::string>& LessonScript;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    platform::MessageBoxes& Boxes;
    const shared::NumberStyle& Numbers;
    // The control panels; none where no panel stands beside the window.
    services::PanelHost* Panels;
    LessonNeighbours& Neighbours;
};

}  // namespace trunovo::lessons
