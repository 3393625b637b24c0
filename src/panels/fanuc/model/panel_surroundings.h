#pragma once
// What a panel window's operations reach around them: the window itself
// (its frame, its place on the screen, printing) and the program (the
// students' folder, the control's folder, the run, messages, help, the
// main window's place, its layouts and its Store Memory command). The program
// implements both on its windows; tests record the calls.
#include <optional>
#include <string>

#include "motion/display/readout_sinks.h"
#include "panels/fanuc/model/panel_records.h"
#include "platform/clock.h"
#include "services/run/main_view_keys.h"

namespace trunovo::fanuc {

// The main window's view keys that the Pellith keypad's function keys press.
using MainViewKey = services::MainViewKey;

// The window a panel's operations lay out.
class PanelWindowPort {
public:
    virtual ~PanelWindowPort() = default;
    virtual bool WindowVisible() const = 0;
    // Applies the record's client size, parts and texts.
    virtual void Refresh() = 0;
    // Shows one read-out field of the record again.
    virtual void ShowReadout(motion::ReadoutField field) = 0;
    // The window's width with its frame, as the last Refresh left it.
    virtual int FrameWidth() const = 0;
    virtual void SetWindowLeft(int left) = 0;
    virtual void SetWindowTop(int top) = 0;
    // Prints the window, scaled to fit the page.
    virtual void PrintWindow() = 0;
    // Hides the window as its frame's close button does.
    virtual void CloseWindow() = 0;
};

class PanelNeighbours {
public:
    virtual ~PanelNeighbours() = default;

    // --- folders and the run ---
    // The set-up window's students' data folder (CncDir).
    virtual std::string StudentsFolder() const = 0;
    // The control's folder word ("\Fanuc0M\" ...).
    virtual std::string ControlFolder() const = 0;
    virtual bool ProgramRunning() const = 0;
    virtual int CurrentLine() const = 0;
    virtual void SetCurrentLine(int line) = 0;
    // The offset row the OFFSET page shows and the T field offsets by.
    virtual int OffsetNumber() const = 0;
    virtual void SetOffsetNumber(int number) = 0;
    virtual platform::TimeOfDay TimeOfDay() const = 0;
    // The position pages and read-outs show absolute (true) or relative
    // positions.
    virtual void SetAbsolutePositionDisplay(bool absolute) = 0;

    // --- messages ---
    virtual void ShowMessagePaused(int number) = 0;
    // The message, two blanks and what it is about (the path of a file that
    // cannot be read or written, the name of one not found).
    virtual void ShowMessagePaused(int number, const std::string& path) = 0;
    // The plain box, which pauses nothing.
    virtual void ShowMessage(int number) = 0;
    // An input box with messages as caption and prompt; nothing when
    // cancelled.
    virtual std::optional<std::string> AskText(int caption, int prompt, const std::string& answer) = 0;
    // A yes/no question; true for yes.
    virtual bool AskConfirm(int question) = 0;
    // The question, two blanks and what it is about (a program file).
    virtual bool AskConfirm(int question, const std::string& about) = 0;

    // --- a stored program loaded by number ---
    // The billet settings and the tooling beside a program file (path's
    // extension replaced by ".set" and ".tlg"; a missing settings file is
    // said by the loader).
    virtual void LoadBilletSettings(const std::string& path) = 0;
    virtual void ReadToolingFile(const std::string& path) = 0;
    // The tool parked at the far end of the travels.
    virtual void UpdateToolPosition() = 0;
    // The billet rebuilt for the settings now in force.
    virtual void NewBillet1Click() = 0;

    // --- the main editor's program stored ---
    // The program file last chosen in the main window's Open dialog; empty
    // when none was.
    virtual std::string OpenedProgramFile() const = 0;
    // The billet settings and the tooling (and the machine files) written
    // under a path without extension.
    virtual void SaveMachineSettings(const std::string& base) = 0;

    // --- help ---
    virtual void SelectHelpFile(const std::string& name) = 0;
    virtual void ShowHelpContents() = 0;
    virtual void ShowHelpContext(int context) = 0;
    // The main window's G M Help (the lesson help window).
    virtual void GMHelpButtonClick() {}

    // --- the tool table ---
    // The current tool's values taken again from its row of the tool
    // table, after an offset was measured into it.
    virtual void ToolTableFromGrid() {}

    // --- the main window ---
    virtual int ScreenWidth() const = 0;
    virtual int MainWindowWidth() const = 0;
    virtual void SetMainWindowWidth(int width) = 0;
    virtual void SetMainWindowLeft(int left) = 0;
    virtual void StoreMemory1Click() = 0;
    // The main window's Single Edit and Full Screen layouts.
    virtual void SingleEditLayout() = 0;
    virtual void FullScreenLayout() = 0;
    // The main window's machine-link item; its tick reaches the panel
    // records.
    virtual void Vuzu328LinkClick() {}
    // The link window's Pellith port closed, when it is open.
    virtual void ClosePellithPort() {}
    // The keypad link of a panel's Pellith Link item (custom: its Custom
    // Pellith Link item) switched on or off through the link window's
    // keypad port. False when it could not be switched on: the port would
    // not open, and the link has said why.
    virtual bool SwitchKeypadLink(Panel panel, bool custom, bool on) = 0;
    // A main window view key pressed.
    virtual void MainViewKeyClick(MainViewKey key) = 0;
    // A text of its own in the box that pauses the run.
    virtual void ShowMessageText(const std::string& text) = 0;
};

}  // namespace trunovo::fanuc
