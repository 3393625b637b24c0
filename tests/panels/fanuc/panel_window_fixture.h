#pragma once
// A panel window's operations without a window: a recording window port,
// recording neighbours (a main window 2000 pixels of screen wide), the
// keys' calls noted in order, and the panel-screen strip painted as the
// program paints it.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "panels/fanuc/model/panel_window_model.h"
#include "panels/fanuc/screen/screen_layout.h"

namespace trunovo::fanuc::testing {

// Counts what the model asks of its window and carries none of it out: a noted close does not hide
// the window or ask the close query.
class RecordingWindow final : public PanelWindowPort {
public:
    bool WindowVisible() const override { return Shown; }
    void Refresh() override { ++Refreshes; }
    void ShowReadout(motion::ReadoutField field) override { Readouts.push_back(field); }
    // The frame adds 4 pixels to the client width in force.
    int FrameWidth() const override { return Model ? Model->State().Client.Width + 4 : 0; }
    void SetWindowLeft(int left) override { Left = left; }
    void SetWindowTop(int top) override { Top = top; }
    void PrintWindow() override { ++Prints; }
    void CloseWindow() override { ++Closes; }

    // Not owned; the fixture sets it once the model exists. Until then the frame width is 0.
    const PanelWindowModel* Model = nullptr;
    bool Shown = true;
    int Refreshes = 0, Prints = 0, Closes = 0;
    // -1 stands for never placed, so a test can tell a position of 0 that was set from one that
    // was not.
    int Left = -1, Top = -1;
    std::vector<motion::ReadoutField> Readouts;
};

// Plays the rest of the program. Questions about its state are answered from the public fields,
// setters write the same fields so the model reads back its own changes, and actions go into Calls
// as short texts that tests compare whole. Changing a text here changes what those tests must
// expect.
class RecordingNeighbours final : public PanelNeighbours {
public:
    std::string StudentsFolder() const override { return Students; }
    std::string ControlFolder() const override { return Control; }
    bool ProgramRunning() const override { return Running; }
    int CurrentLine() const override { return Line; }
    void SetCurrentLine(int line) override { Line = line; }
    int OffsetNumber() const override { return Offset; }
    void SetOffsetNumber(int number) override { Offset = number; }
    platform::TimeOfDay TimeOfDay() const override { return Time; }
    void SetAbsolutePositionDisplay(bool absolute) override {
        Calls.push_back(absolute ? "absolute" : "relative");
    }
    void ShowMessagePaused(int number) override { Calls.push_back("message " + std::to_string(number)); }
    // Two spaces divide number and path, as in "message 154  O1234.FNM", and tests compare with
    // both. The overload without a path adds nothing after the number.
    void ShowMessagePaused(int number, const std::string& path) override {
        Calls.push_back("message " + std::to_string(number) + "  " + path);
    }
    // Has its own prefix so that a test can tell it from the pausing message of the same number.
    void ShowMessage(int number) override { Calls.push_back("plain message " + std::to_string(number)); }
    void LoadBilletSettings(const std::string& path) override { Calls.push_back("billet " + path); }
    void ReadToolingFile(const std::string& path) override { Calls.push_back("tooling " + path); }
    void UpdateToolPosition() override { Calls.push_back("tool position"); }
    void NewBillet1Click() override { Calls.push_back("new billet"); }
    std::string OpenedProgramFile() const override { return Opened; }
    void SaveMachineSettings(const std::string& base) override { Calls.push_back("settings " + base); }
    // Gives the same answer to each question, with no queue as for the yes/no ones. The default,
    // no value, stands for a cancelled question.
    std::optional<std::string> AskText(int caption, int prompt, const std::string& answer) override {
        Calls.push_back("ask " + std::to_string(caption) + " " + std::to_string(prompt) + " " + answer);
        return Answer;
    }
    bool AskConfirm(int question, const std::string& about) override {
        Calls.push_back("confirm " + std::to_string(question) + "  " + about);
        return NextAnswer();
    }
    bool AskConfirm(int question) override {
        Calls.push_back("confirm " + std::to_string(question));
        return NextAnswer();
    }
    // Takes the queued answers first in, first out. With Answers = {false} the first question gets
    // false and the second gets Yes.
    bool NextAnswer() {
        if (!Answers.empty()) {
            const bool answer = Answers.front();
            Answers.erase(Answers.begin());
            return answer;
        }
        return Yes;
    }
    void SelectHelpFile(const std::string& name) override { Calls.push_back("help file " + name); }
    void ShowHelpContents() override { Calls.push_back("help contents"); }
    void ShowHelpContext(int context) override { Calls.push_back("help context " + std::to_string(context)); }
    void GMHelpButtonClick() override { Calls.push_back("GM help"); }
    void ToolTableFromGrid() override { Calls.push_back("tool table from grid"); }
    int ScreenWidth() const override { return 2000; }
    int MainWindowWidth() const override { return MainWidth; }
    void SetMainWindowWidth(int width) override { MainWidth = width; }
    void SetMainWindowLeft(int left) override { MainLeft = left; }
    void StoreMemory1Click() override { Calls.push_back("store memory"); }
    void SingleEditLayout() override { Calls.push_back("single edit"); }
    void FullScreenLayout() override { Calls.push_back("full screen"); }
    void ClosePellithPort() override { Calls.push_back("close Pellith port"); }
    bool SwitchKeypadLink(Panel, bool custom, bool on) override {
        Calls.push_back(std::string("keypad ") + (custom ? "custom " : "") + (on ? "on" : "off"));
        // Switching off always succeeds; switching on succeeds only if the port opens. With on
        // true and PortOpens false the result is false.
        return !on || PortOpens;
    }
    void MainViewKeyClick(MainViewKey key) override {
        Calls.push_back("view key " + std::to_string(static_cast<int>(key)));
    }
    void ShowMessageText(const std::string& text) override { Calls.push_back("message text " + text); }

    std::string Students = "/students";
    // The 0M's folder whichever panel is built; a test of another panel that depends on the folder
    // sets its own.
    std::string Control = "\\Fanuc0M\\";
    bool Running = false;
    int Line = 0;
    int Offset = 1;
    platform::TimeOfDay Time{9, 5, 7, 0};
    std::optional<std::string> Answer;
    bool Yes = true;
    // Answers of the yes/no questions in turn; Yes once they are used up.
    std::vector<bool> Answers;
    std::string Opened;
    // The keypad's port opens when the keypad link is switched on.
    bool PortOpens = true;
    int MainWidth = 1000;
    int MainLeft = -1;
    std::vector<std::string> Calls;
};

// Notes the key steps without running them, so a mode press listed here leaves the selected mode
// as it was. Tests that need the real handlers use the keys fixture instead.
class RecordingSteps final : public PanelSteps {
public:
    void ModeKeyClick(Panel, ModeKey key) override { Calls.push_back("mode " + std::to_string(int(key))); }
    void RateKeyClick(Panel, int index) override { Calls.push_back("rate " + std::to_string(index)); }
    void PointFanucList(Panel, const std::string& folder) override { Calls.push_back("list " + folder); }
    void LoadPageProgram(Panel, bool mdi) override { Calls.push_back(mdi ? "load MDI" : "load named"); }
    void KeyClick(Panel, const std::string& name) override { Calls.push_back("key " + name); }
    // A PRGR that turns the directory flag over, as the directory's does in
    // EDIT; none when Prgr is unset.
    bool PrgrButtonClick(Panel) override {
        // Noted before Prgr is looked at, so the press is listed even when the result is false.
        Calls.push_back("PRGR");
        if (!Prgr) return false;
        Prgr();
        return true;
    }
    void PosButtonClick(Panel) override { Calls.push_back("POS"); }
    void OfsetButtonClick(Panel) override { Calls.push_back("OFSET"); }
    void ResetButtonClick(Panel) override { Calls.push_back("RESET"); }
    void OffsetInputClick(Panel) override { Calls.push_back("offset INPUT"); }
    void ClearMdiMode(Panel) override { Calls.push_back("clear MDI mode"); }
    std::function<void()> Prgr;
    std::vector<std::string> Calls;
};

// Fixed cells and window parts: w 8, h 13, a 21i key pad of 292 by 275.
inline constexpr CellMetrics kFixedCell{8, 13, 10, 22, 37};
inline constexpr PanelFrameSizes kFixedFrame{275, 292, 129, 25};

// One panel with its surroundings. The model keeps a callback that holds this object's address, so
// the fixture must stay where it was built and not be copied or moved.
struct PanelWindowFixture {
    explicit PanelWindowFixture(Panel panel, QImage strip = QImage())
        : Strip(std::move(strip)),
          Model(PanelWindowParts{VariantOf(panel), Keys, Editor, RapidMove, Absolute, Strip, Steps, Around,
                                 [this] { ++ModalShows; }, platform::TimerMode::Manual}) {
        Window.Model = &Model;
        // The window is joined before FormCreate, so creation already has a port to call.
        Model.UseWindow(&Window);
        Model.FormCreate(kFixedCell, kFixedFrame);
    }

    QImage Strip;
    PanelRecord Keys;
    shared::PlainEditorLines Editor;
    // Shared with the model in both directions: a 21i showing writes it from the key, a 0 panel's
    // showing reads it.
    std::uint8_t RapidMove = 0;
    bool Absolute = false;
    RecordingSteps Steps;
    RecordingNeighbours Around;
    RecordingWindow Window;
    int ModalShows = 0;
    // Declared last on purpose: members are built in order of declaration, so all that the model
    // is handed exists before it, and it is destroyed first. Moving it up would hand it members
    // not yet built.
    PanelWindowModel Model;
};

}  // namespace trunovo::fanuc::testing
