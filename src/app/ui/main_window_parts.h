#pragma once
// The main window's layout, close, help and last start-up steps as the
// program runs them: the layout's, the close's and start-up's neighbours
// forwarded to the program's parts, and the help file. What belongs to
// other windows (run control's EDIT key, the set-up window, the About and
// design windows, Save As, lessons) comes through hooks the composition
// root sets.
#include <functional>
#include <memory>
#include <string>

#include "services/run/app_state.h"
#include "app/commands/close_sequence.h"
#include "app/commands/startup.h"
#include "services/run/startup_steps.h"
#include "services/run/window_layout.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "platform/help.h"
#include "platform/ui/help_window.h"
#include "platform/message_boxes.h"
#include "shared/machine/machine_type_context.h"
#include "shared/run/run_state.h"
#include "shared/settings/settings_neighbours.h"

namespace trunovo::app {

using services::AppState;
using services::LayoutNeighbours;
using services::RunStartupSteps;

class MachineKindParts;
class MainWindow;
class ToolingParts;

struct MainWindowPartsContext {
    AppState& App;
    // Messages, configuration, control selection and messenger.
    StartupContext& Startup;
    platform::MessageBoxes& Boxes;
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    // The feed defaults.
    shared::SettingsNeighbours& Settings;
    shared::MachineTypeContext& Machine;
    MachineKindParts& Kinds;
    ToolingParts& Tooling;
    shared::RunState& Run;
    MainWindow& Window;
};

class MainWindowParts final : public LayoutNeighbours, public CloseNeighbours {
public:
    explicit MainWindowParts(const MainWindowPartsContext& context);
    ~MainWindowParts() override;
    MainWindowParts(const MainWindowParts&) = delete;
    MainWindowParts& operator=(const MainWindowParts&) = delete;

    platform::Help& Help() { return help_; }
    platform::ProgramHelpViewer& HelpViewer() { return viewer_; }
    // Start-up from the run defaults to the event loop.
    void RunStartupSteps();

    // --- what other parts of the program provide ---
    std::function<shared::ScreenGeometry()> OnScreen;
    // Run control's EDIT key; without it EDIT mode is entered while no
    // program runs.
    std::function<void()> OnEditButton;
    std::function<void(int)> OnApplyMachineMode;
    std::function<void()> OnApplySpindleStop;
    std::function<void(int)> OnShowCurrentLine;
    // Save As of the program files.
    std::function<void()> OnSaveAs;
    // The layout gives the typing back to the main editor.
    std::function<void()> OnSelectMainEditor;
    // The write level's automatic data entry.
    std::function<void()> OnAutomaticEntry;
    // Start-up's lesson steps: the lessons menu's root, the topic list.
    std::function<void()> OnLorvane1Click;
    std::function<void()> OnFillTopicFolders;
    // The About window, without waiting; the design window.
    std::function<void()> OnShowAbout;
    std::function<void()> OnShowDesignWindow;
    // The design window takes the pendant's place: it is hidden.
    std::function<void()> OnHidePendant;
    // Start-up's design-window steps: its folders and its program writer.
    std::function<void()> OnInitDesignFolders;
    std::function<void()> OnResetProgramStateQuiet;
    // The Control Type menu's plain editor layout; without it start-up shows
    // the Single Edit layout.
    std::function<void()> OnShowPlainEditor;
    // Start-up's steps on the Heidenhain panel: its selected axis letter,
    // and its window at the screen's right edge.
    std::function<void()> OnHighlightSelectedAxis;
    std::function<void()> OnPlaceHeidenhainPanel;
    // The text-command link's port choice read back from its file.
    std::function<void()> OnReadMachineLinkFile;
    // The lesson editor is shown: closing keeps the editor's program and
    // billet as they are.
    std::function<bool()> OnLessonEditorVisible;
    // The close's question about the design window's unsaved drawing.
    std::function<bool()> OnMayThrowAwayDrawing;

    // The main window at its configured size, editor and graphics side by
    // side (the plain editor's first step).
    void SingleEditLayout();

    // --- LayoutNeighbours ---
    void StopDrawGraphicsTimer() override;
    void StartDrawGraphicsTimer() override;
    void NewBillet1Click() override;
    int CurrentLine() const override { return c_.State.CurrentLine; }
    void ShowCurrentLine(int line) override;
    void EditButtonClick() override;
    void ShowEditorAsList() override;
    bool OperatorPanelOn() const override { return c_.Host.Switches().ShowMdiPanel1; }
    int LevelGroup() const override { return c_.Host.Switches().LevelGroup; }
    void SelectMainEditor() override;
    int LetterHeight() const override;
    int EditorFrameWidth() const override;
    void StartAutomaticEntry() override;

    // --- CloseNeighbours ---
    bool ParameterMode() const override { return c_.Host.Switches().ParameterMode; }
    void SavePellithTimerTimer() override;
    void SaveIfModified() override;
    void SaveMachineSettings() override;
    bool AskConfirm(const std::string& question) override { return c_.Boxes.AskYesNo(question); }
    bool LessonEditorVisible() const override { return OnLessonEditorVisible && OnLessonEditorVisible(); }
    bool MayThrowAwayDrawing() override { return !OnMayThrowAwayDrawing || OnMayThrowAwayDrawing(); }
    void QuitHelp() override { help_.Quit(); }

    // Makes the named help file the program's and opens it: its contents,
    // or the context when one is given.
    void ShowHelp(const std::string& name, int context);

private:
    class Steps;

    void DesignOptionsClick();

    MainWindowPartsContext c_;
    platform::ProgramHelpViewer viewer_;
    platform::Help help_;
    std::unique_ptr<Steps> steps_;
};

}  // namespace trunovo::app
