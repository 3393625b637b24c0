#pragma once
// The program's files as the program runs them: the File and Edit menus'
// items on the main window, the two editors' focus and colours, the title
// under the editors, the edit commands (undo, cut, copy, paste, font), and
// what the file commands ask of the rest of the program. What belongs to
// the other windows (the run control's jog timer, the views' zoom and flip,
// lessons, the design window, the panels) comes through hooks the
// composition root sets, and the Heidenhain panel's programs are kept in
// records.
#include <QLabel>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/run/app_state.h"
#include "services/run/panel_programs.h"
#include "services/programs/program_files.h"
#include "app/ui/editor/program_file_dialogs.h"
#include "panels/heidenhain/program/program_grid.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "platform/message_boxes.h"
#include "shared/machine/machine_type_context.h"
#include "shared/run/run_state.h"
#include "shared/run/run_timer_control.h"


namespace trunovo::app {

using services::AppState;
using services::FanucPanelPrograms;
using services::FileDialogs;
using services::PanelProgramRecords;
using services::PanelPrograms;
using services::ProgramFileNeighbours;
using services::ProgramFileState;
using services::ProgramFiles;
using services::RecordedPanelPrograms;

class EditorWidget;
class MachineKindParts;
class MainWindow;
class MainWindowParts;
class ToolingParts;

struct ProgramFilePartsContext {
    AppState& App;
    interpreter::InterpreterHost& Host;
    // CurrentLine and CurrentToolRow.
    interpreter::InterpreterState& State;
    shared::RunState& Run;
    // The machine type's files beside a program, the students' folder and
    // the checked control.
    shared::MachineTypeContext& Machine;
    MachineKindParts& Kinds;
    ToolingParts& Tooling;
    // The EDIT key.
    MainWindowParts& WindowParts;
    shared::RunTimerControl& RunTimers;
    platform::MessageBoxes& Boxes;
    shared::Messenger& Messenger;
    MainWindow& Window;
    // The Heidenhain panel's program grid, whose program the file commands
    // write while the panel is shown.
    heidenhain::ProgramGrid& HeidenhainGrid;
};

class ProgramFileParts final : public QObject, public ProgramFileNeighbours {
    Q_OBJECT
public:
    explicit ProgramFileParts(const ProgramFilePartsContext& context);
    ~ProgramFileParts() override;

    ProgramFiles& Files() { return *files_; }
    ProgramFileState& State() { return state_; }
    PanelProgramRecords& PanelRecords() { return panelRecords_; }
    // The Fanuc panels' programs, which Save and Store Memory take; null
    // while the panels are not built.
    void UseFanucPanels(FanucPanelPrograms* fanuc) { panelRecordPrograms_->UseFanucPanels(fanuc); }
    // Scripted dialogs in place of the windows' (tests); nullptr puts the
    // windows' back.
    void UseDialogs(FileDialogs* files, EditorDialogs* editor);

    // The checked control's folders and extension for the program dialogs.
    void UseControl();
    // The main editor takes the program of the Heidenhain panel while it is
    // shown: the ISO control's program list, else the program grid.
    void TakeShownPanelProgram();
    // The checked control's metric or inch program folder.
    void UseProgramFolders(bool metric);

    // --- Edit menu ---
    void Undo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Font1Click();
    // The display form's font, which Font sets whether or not the dialog
    // was cancelled.
    const QFont& DisplayFont() const { return displayFont_; }

    QLabel* TitleLabel() const { return title_; }

    // A control panel's window printed on the printer of Printer Set Up.
    void PrintWindow(QWidget& window, const std::string& caption) { editorDialogs_->PrintWindow(window, caption); }
    // The print dialog, then the page (a window of its own) on one page.
    void PrintPage(QWidget& page) { editorDialogs_->PrintPage(page); }
    // The print dialog, then the lines printed under the job title.
    void PrintProgram(const std::vector<std::string>& lines, const QFont& font, const std::string& title) {
        editorDialogs_->PrintProgram(lines, font, title);
    }

    // --- what other parts of the program provide ---
    std::function<void()> OnStopJogTimer;
    std::function<void()> OnClearPartZoom;
    std::function<void()> OnTopLine;
    std::function<void(int)> OnShowCurrentLine;
    // The lesson bar's write level: whether its button is down, and pressing it.
    std::function<bool()> WriteButtonIsDown;
    std::function<void()> OnWriteButton;
    std::function<void()> OnResetViewsForLoad;
    // A program was loaded through File > Load: nothing has run of it yet.
    std::function<void()> OnProgramLoaded;
    std::function<bool()> GraphicsAreFlipped;
    std::function<void(int)> OnSetDepthRise;
    std::function<bool()> LessonHelpIsVisible;
    std::function<void()> OnPrintLesson;
    std::function<void()> OnShowPrintWindow;
    // Where "Save As &Cim Program" saves: the CIM cell's program of the
    // control last chosen.
    std::function<std::string()> CimProgramPath;

    // --- ProgramFileNeighbours ---
    void ClearPartZoom() override;
    void StopJogTimer() override;
    void StopRunTimers() override;
    void EditButtonClick() override;
    void TopLineClick() override;
    bool WriteButtonDown() const override;
    void WriteButtonClick() override;
    void ResetViewsForLoad() override;
    bool GraphicsFlipped() const override;
    void ReadHeaderDirectives(const std::vector<std::string>& program) override;
    void SetCurrentToolRow(int row) override;
    void SelectLibraryItem(int index) override;
    void ShowCurrentLine(int line) override;
    void LoadBilletSettings(const std::string& path) override;
    void ReadToolingFile(const std::string& path) override;
    int PlanBilletHeight() const override;
    void SetDepthRise(int rise) override;
    void NewBillet1Click() override;
    void SingleEditLayout() override;
    void FullScreenLayout() override;
    void RestoreEditorFont() override;
    void ShowEditorTitle(const std::string& title) override;
    void ShowActiveEditor() override;
    void SaveMachineSettings(const std::string& path) override;
    bool LessonHelpVisible() const override;
    void PrintLesson() override;
    void ShowPrintWindow() override;
    bool PrintersAvailable() const override;
    void ShowPrinterSetup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Dialogs;

    void BuildMenus();
    EditorWidget& MainEditor() const;
    EditorWidget& SecondEditor() const;
    EditorWidget& ActiveEditorWidget() const;

    ProgramFilePartsContext c_;
    ProgramFileState state_;
    PanelProgramRecords panelRecords_;
    std::unique_ptr<RecordedPanelPrograms> panelRecordPrograms_;
    std::unique_ptr<PanelPrograms> panels_;
    std::unique_ptr<QtFileDialogs> qtFileDialogs_;
    std::unique_ptr<Dialogs> dialogs_;
    // Asks for a PDF file through dialogs_, which tests script.
    std::unique_ptr<QtEditorDialogs> qtEditorDialogs_;
    EditorDialogs* editorDialogs_ = nullptr;
    std::unique_ptr<ProgramFiles> files_;
    QPointer<QLabel> title_;
    QFont displayFont_;
};

}  // namespace trunovo::app
