#pragma once
// What the interpreter asks of the main window and its run control: RESET,
// the paused message box, whether a program runs, the lesson player's hooks,
// the displays of the current block, and loading program files. The main
// window implements it; tests and the headless run record the calls. Every
// display hook does nothing until a window overrides it.
#include <optional>
#include <string>
#include <vector>

#include "interpreter/state/current_line_display.h"
#include "shared/messages/messenger.h"
#include "shared/run/run_controls.h"

namespace trunovo::interpreter {

// Which of the windows that show the current block are on screen, and the
// sizes the program list is laid out from.
struct PanelView {
    bool ProgramListVisible = false;  // the main window's CncListBox
    int EditorPaneHeight = 0;         // height of the editor pane the list takes the place of
    int ListFontHeight = 0;           // the list font's height (its sign is not looked at)
    bool HeidenhainPanelVisible = false;
    // The Heidenhain panel's lamps besides EDIT (which its state record holds).
    bool LedEdit155 = false, LedRun = false, LedSingleBlock = false;
    bool Fanuc0MVisible = false, Fanuc21iMVisible = false, Fanuc21iTVisible = false, Fanuc0TVisible = false;
};

class RunControl : public shared::Messenger {
public:
    // RESET: the interpreters' error exit. fromResetKey is true only for the
    // RESET key itself (the run then ends with message 246).
    virtual void ResetButtonClick(bool fromResetKey) = 0;
    virtual bool ProgramRunning() const = 0;
    virtual void SetProgramRunning(bool running) = 0;
    // Cycle Stop, as a cycle that cannot go on presses it (a lathe cycle
    // whose contour blocks are missing): the run pauses.
    virtual void CycleStopClick() {}

    // --- lesson player ---
    // Presses the main-window view button the program line names, if any.
    virtual void ExecuteLessonViewCommand(const std::string& /*line*/) {}
    // Acts on a lesson line during a run; true when it handled the line.
    virtual bool ExecuteCommentViewCommand(const std::string& /*line*/) { return false; }

    // --- displays of the current block ---
    virtual PanelView Panels() const { return {}; }
    virtual void ShowProgramList(const ProgramListWindow& /*window*/) {}
    // The Heidenhain panel's grid; nothing while there is no panel.
    virtual const HeidenhainGrid* HeidenhainProgramGrid() const { return nullptr; }
    virtual void ShowHeidenhainDisplay(const HeidenhainDisplay& /*display*/) {}
    virtual void ClearEntryBuffer() {}
    // The Heidenhain ISO screen's page around the line of the panel's ISO
    // program.
    virtual void ShowIsoPage(int /*line*/) {}
    virtual void ShowProgramPage(shared::RunPanel /*panel*/, int /*block*/) {}
    virtual void PlaceEditCursor(shared::RunPanel /*panel*/, int /*block*/) {}
    virtual void ShowBlockNumber(shared::RunPanel /*panel*/, int /*block*/) {}

    // --- program files ---
    // The lines of a program file (a "\"-joined path); nothing when it
    // cannot be read. The program reads the file (ReadProgramFileLines);
    // tests give their own lines.
    virtual std::optional<std::vector<std::string>> ReadProgramFile(const std::string& path) = 0;
    // A program file has been loaded into the main editor (a sub-program
    // call or return switched files): the panel that is shown takes the same
    // lines into its program list or grid.
    virtual void LoadProgramIntoPanel(const std::string& /*path*/, const std::vector<std::string>& /*lines*/) {}
};

// The lines of the program file at a "\"-joined path, as the program reads
// them; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadProgramFileLines(const std::string& path);

}  // namespace trunovo::interpreter
