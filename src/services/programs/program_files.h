#pragma once
// The program's files: the File menu's commands on the two editors (new,
// load, save, save as, edit and save a settings or text file, store the
// control memory, print, printer set-up), the program name and the title
// under the editors, and which editor is the active one. The file dialogs,
// the control panels' programs and everything else outside the editors are
// reached through interfaces, so the commands run headless and tests script
// the dialogs.
//
// The open dialog's file name and folder are the interpreter's
// OpenProgramFile and OpenDialogFolder: a run that switches to a called
// program file moves the dialog with it, as a called program is looked up
// beside the program that calls it.
#include <optional>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "platform/message_boxes.h"
#include "services/programs/program_dialog_settings.h"
#include "services/run/app_state.h"
#include "services/run/panel_programs.h"
#include "shared/machine/control_type.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"
#include "shared/text/editor_lines.h"
#include "shared/text/run_lines.h"

namespace trunovo::services {

// The file dialogs of the main window and of the design window.
enum class FileDialogKind {
    OpenProgram,   // OpenCnc
    SaveProgram,   // SaveCnc
    OpenTextFile,  // OpenFile, for Edit File
    SaveTextFile,  // SaveFile, for Save File
    // The design window's drawings.
    OpenDrawing,   // OpenDrawingDialog, for Load and Append Drawing
    StoreDrawing,  // StoreDrawingDialog
    OpenTemplate,  // OpenTemplateDialog
    SaveTemplate,  // StoreTemplateDialog
    // The design window's exchange files.
    OpenDxf,   // OpenDxfDialog
    SaveDxf,   // SaveDxfDialog
    OpenPlot,  // OpenClipArt
    SaveBitmap,  // SaveBitmapDialog, for the part picture
    // The lesson editor's notes.
    OpenNotes,  // OpenDialog
    SaveNotes,  // SaveDialog
    // The design window's tool designs and shape pictures, and the
    // picture of a misc item.
    SaveTooling,       // SaveTooling
    SaveShapePicture,  // SaveDialogBitmap
    OpenMisc,          // OpenMiscDialog
    // The PDF file printing goes into on a computer without a printer.
    SavePdf,
};

struct FileDialogFilter {
    std::string Label;
    std::string Mask;
};

struct FileDialogRequest {
    FileDialogKind Kind = FileDialogKind::OpenProgram;
    // A real folder, or empty when the dialog picks its own.
    std::string InitialFolder;
    std::string FileName;
    std::vector<FileDialogFilter> Filters;
    int FilterIndex = 1;  // 1-based
    std::string DefaultExtension;
};

struct FileDialogChoice {
    std::string FileName;
    int FilterIndex = 1;
    // The open dialog's "read-only" box was ticked.
    bool ReadOnly = false;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Nothing when the dialog was cancelled.
    virtual std::optional<FileDialogChoice> Run(const FileDialogRequest& request) = 0;
};

// What the file commands do outside the editors: the run control, the
// views, the billet and tooling, the layouts, the lessons and printing.
class ProgramFileNeighbours {
public:
    virtual ~ProgramFileNeighbours() = default;

    // --- New ---
    virtual void ClearPartZoom() = 0;
    virtual void StopJogTimer() = 0;
    virtual void StopRunTimers() = 0;
    // Presses EDIT and shows the key down.
    virtual void EditButtonClick() = 0;
    virtual void TopLineClick() = 0;

    // --- Load ---
    // The lesson bar's write-level button, and pressing it.
    virtual bool WriteButtonDown() const = 0;
    virtual void WriteButtonClick() = 0;
    // A loaded program is shown unflipped, without part zoom, at zoom 1.0
    // and with a round punch.
    virtual void ResetViewsForLoad() = 0;
    virtual bool GraphicsFlipped() const = 0;
    // The set-up directives of the program's first lines.
    virtual void ReadHeaderDirectives(const std::vector<std::string>& program) = 0;
    virtual void SetCurrentToolRow(int row) = 0;
    virtual void SelectLibraryItem(int index) = 0;
    virtual void ShowCurrentLine(int line) = 0;
    // The billet settings and the tooling stored beside a program (the
    // path's extension is replaced).
    virtual void LoadBilletSettings(const std::string& path) = 0;
    virtual void ReadToolingFile(const std::string& path) = 0;
    virtual int PlanBilletHeight() const = 0;
    virtual void SetDepthRise(int rise) = 0;
    virtual void NewBillet1Click() = 0;
    virtual void SingleEditLayout() = 0;
    virtual void FullScreenLayout() = 0;
    // The main editor's own font, which the font dialog starts from.
    virtual void RestoreEditorFont() = 0;
    virtual void ShowEditorTitle(const std::string& title) = 0;
    // Re-colours the editors after the active one changed.
    virtual void ShowActiveEditor() = 0;

    // --- Save ---
    // The billet, tooling, machine and link-port files of the program.
    virtual void SaveMachineSettings(const std::string& path) = 0;

    // --- Print ---
    virtual bool LessonHelpVisible() const = 0;
    virtual void PrintLesson() = 0;
    virtual void ShowPrintWindow() = 0;
    virtual bool PrintersAvailable() const = 0;
    virtual void ShowPrinterSetup() = 0;
};

struct ProgramFileState {
    // 0 when the main editor last had the focus, 1 for the second editor.
    int ActiveEditor = 0;
    // The title panel's text.
    std::string EditorTitle = "Untitled";
    ProgramDialogSettings Settings;
    // The open dialog's filter; the save dialog's file name and filter.
    // An empty save name makes the next Save ask for one.
    int OpenFilterIndex = 2;
    std::string SaveFileName;
    int SaveFilterIndex = 2;
    // The settings-file dialogs of Edit File and Save File.
    std::string EditFileName;
    int EditFileFilterIndex = 1;
    std::string SaveTextFileName;
    int SaveTextFilterIndex = 1;
};

struct ProgramFilesParts {
    // ProgramFileName, ProgramRunning, MachineMode and the editors' colours
    // in the layout.
    AppState& App;
    ProgramFileState& State;
    // The panel switch, parameter mode and the open dialog's name and folder.
    interpreter::HostSwitches& Switches;
    const shared::ControlSelection& Control;
    // The students' folder (CncDir), below which control memories lie.
    const shared::ConfigurationState& Config;
    int& CurrentLine;
    shared::RunLines& ProgramLines;
    shared::EditorLines& MainEditor;
    shared::EditorLines& SecondEditor;
    FileDialogs& Dialogs;
    PanelPrograms& Panels;
    ProgramFileNeighbours& Neighbours;
    // Overwrite questions.
    platform::MessageBoxes& Boxes;
    // Refusals and reports.
    shared::Messenger& Messenger;
    const shared::MessageTable& Messages;
};

// Where the interpreter finds called programs after a control switch: in
// the open dialog's folder, or, while a panel is shown, in InstallFolder +
// the control's memory folder.
void UseInterpreterFolders(interpreter::HostSwitches& switches, const std::string& installFolder,
                           const ProgramDialogSettings& settings);

// Each command returns whether it did its work; a refusal or a failure has
// shown its message, and a failed read or write has changed nothing.
class ProgramFiles {
public:
    explicit ProgramFiles(const ProgramFilesParts& parts) : p_(parts) {}

    // The control's folders and extension; the save dialog forgets its
    // file name, so that the next Save asks where to.
    void UseDialogSettings(const ProgramDialogSettings& settings);

    bool NewCncProgram1Click();
    bool LoadCncProgram1Click();
    // Loads the program without a dialog; false, quietly, when there is no
    // such file.
    bool LoadDemoCnc(const std::string& path);
    // The main editor's program was saved as the file by another window
    // (the Heidenhain panel): it is the program's file from now on.
    void ProgramSavedAs(const std::string& path);
    bool SaveCncProgram1Click();
    // Save As of the active editor.
    bool SaveAs1Click();
    // Save As of the main editor's program, whichever editor is active: what
    // "save the changed program?" saves.
    bool SaveMainProgramAs();
    // "Save As &Cim Program": the editor that had the focus last is saved
    // as the CIM cell's program at the path, with the settings files named
    // after it; a cell program already there is replaced only after Yes
    // to message 504.
    bool SaveAsCimProgram1Click(const std::string& path);
    bool EditFile1Click();
    bool SaveFile1Click();
    bool StoreMemory1Click();
    bool Print1Click();
    bool PrinterSetUp1Click();

    // An editor received the focus.
    void CncEDit1Enter();
    void CncEdit2Enter();
    // The program's file is forgotten: the open dialog's name, and the save
    // dialog's, so that the next Save asks where to.
    void ForgetProgramFileName();
    // Both program dialogs start in the folder from now on; inch work also
    // empties the open dialog's file name.
    void UseProgramFolder(const std::string& folder, bool metric);
    // The editor holds a new program: its title is a new program's, and
    // the loaded program's name is forgotten, so that the next Save asks
    // where to rather than writing over it.
    void StartUntitledProgram();
    // The layout hid the second editor and colours the main one itself.
    void SelectMainEditor() { p_.State.ActiveEditor = 0; }

    shared::EditorLines& ActiveEditorLines() {
        return p_.State.ActiveEditor == 0 ? p_.MainEditor : p_.SecondEditor;
    }

private:
    void SetProgramFileName(const std::string& name);
    bool LoadChosenProgram();
    bool SaveAs(bool main);
    void BringPanelProgramsIn();
    void SaveIfModified();
    std::optional<std::vector<std::string>> ReadProgramFile(const std::string& path);
    // The program file's text as the editor keeps it (Latin-1), not yet
    // cut into lines; nothing (and the message) where it cannot be read.
    std::optional<std::string> ReadProgramText(const std::string& path);
    bool WriteLines(const std::string& path, const std::vector<std::string>& lines);
    bool WriteEditor(const std::string& path, bool main);
    // False when the file holds a Heidenhain program of another number
    // than the main editor's and the user does not let it be written over.
    bool MayReplaceProgram(const std::string& path);
    // "Overwrite?" for a file that exists; true to go on.
    bool MayOverwrite(const std::string& path);
    // The settings-file dialog of Edit File (open) or Save File; a choice
    // becomes the dialog's file name and filter.
    std::optional<FileDialogChoice> RunTextFileDialog(bool open, std::string& fileName, int& filterIndex);
    std::optional<FileDialogChoice> RunProgramDialog(FileDialogKind kind, const std::string& fileName,
                                                     int filterIndex);
    void ShowMessage(int number, const std::string& appended = {});
    // Store Memory for each kind of control; false when nothing was written.
    bool StoreHeidenhainMemory(const std::string& base, bool numbered);
    bool StoreFanucMemory(const std::string& base, shared::ControlType control, const char* extension);
    bool StoreIsoMemory(const std::string& base);
    bool StoreProgram(const std::string& base, const std::string& name, const char* extension,
                      const std::vector<std::string>& lines);

    ProgramFilesParts p_;
};

}  // namespace trunovo::services
