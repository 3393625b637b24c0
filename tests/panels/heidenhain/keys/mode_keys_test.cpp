// The Heidenhain panel's mode keys pressed through the key dispatcher, on
// the run controls' records with their neighbours, the panel's and the
// screen's calls recorded: the mode, the lamps and the first prompt line of
// each key from both keypads, the silent refusals (own lamp lit, a program
// running), the graphics screen left through STOP, the refusal with 131
// while a dialogue is open (SINGLE BLOCK's switch taken all the same), the
// jog increment of HAND WHEEL, the 145's MANUAL, the link's commands, the
// ISO clean-up, and INCH and REF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/run_control_fixture.h"
#include "panels/heidenhain/grid_fixture.h"
#include "panels/heidenhain/keys/mode_keys.h"

namespace trunovo::heidenhain {
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

class RecordingScreen final : public CrtScreen {
public:
    explicit RecordingScreen(shared::HeidenhainPanelState& panel) : panel_(panel) {}

    Lines Calls;
    std::string EntryText = "12";
    bool IncJogTable = false;

    bool Has(const std::string& call) const {
        for (const std::string& c : Calls)
            if (c == call) return true;
        return false;
    }

    void ShowPrompt1(const std::string& text) override {
        shared::ShowPrompt1(panel_, text);
        Calls.push_back("ShowPrompt1 " + text);
    }
    void ShowPrompt(const std::string& text) override { Calls.push_back("ShowPrompt " + text); }
    void ClearPrompt() override { Calls.push_back("ClearPrompt"); }
    void SetEntryText(const std::string& text) override { EntryText = text; }
    void ShowCrtLinePanels145() override { Calls.push_back("ShowCrtLinePanels145"); }
    void HideCrtLinePanels145() override { Calls.push_back("HideCrtLinePanels145"); }
    void ClearCrtLinePanels() override { Calls.push_back("ClearCrtLinePanels"); }
    void HighlightEntryField(int column) override { Calls.push_back("HighlightEntryField " + std::to_string(column)); }
    void HighlightSelectedAxis() override { Calls.push_back("HighlightSelectedAxis"); }
    void SetCrtForm() override { Calls.push_back("SetCrtForm"); }
    void HideProgramDirectory() override { Calls.push_back("HideProgramDirectory"); }
    void NumberLinesBelowEntry(int first) override { Calls.push_back("NumberLinesBelowEntry " + std::to_string(first)); }
    void ShowRowsAroundEntry(int row) override { Calls.push_back("ShowRowsAroundEntry " + std::to_string(row)); }
    void PlaceIsoEditPanel(int top, int rows) override {
        Calls.push_back("PlaceIsoEditPanel " + std::to_string(top) + " " + std::to_string(rows));
    }
    void HideIsoEditPanel() override { Calls.push_back("HideIsoEditPanel"); }
    bool IncJogTableChecked() const override { return IncJogTable; }

private:
    shared::HeidenhainPanelState& panel_;
};

constexpr std::array<Lamp, 12> kModeLamps = {
    Lamp::LedEdit, Lamp::LedEdit155, Lamp::LedManual,      Lamp::Ledmanual155,      Lamp::LedMdi,    Lamp::LedMdi155,
    Lamp::LedRun,  Lamp::LedRun155,  Lamp::LedSingleBlock, Lamp::LedSingleBlock155, Lamp::LedIncJog, Lamp::LedIncJog155,
};

// The keys on their records; one a case where a table needs several.
struct ModeKeyRig {
    app::testing::RunControlFixture RunCtl;
    shared::HeidenhainPanelState& Panel = RunCtl.panel;
    std::string ProgramNumber;
    testing::RecordingNeighbours Around;
    ProgramGrid Grid{{Panel, RunCtl.state.CurrentLine, ProgramNumber, RunCtl.numbers, Around}};
    PanelLampState LampState;
    PanelLamps Lamps{LampState, Panel};
    KeyDispatcher Keys{Panel};
    RecordingScreen Screen{Panel};
    Lines Comms;
    ModeKeys Mode{{RunCtl.context, RunCtl.numbers, Comms, Panel, Lamps, Grid, Keys, Screen, Around}};
    // The senders STOP was pressed with.
    std::vector<PanelKey> Stops;

    ModeKeyRig() {
        Mode.Bind();
        Keys.Bind(PanelKey::ButtonStop, [this](PanelKey sender) { Stops.push_back(sender); });
        RunCtl.jogTimer.SetEnabled(true);
    }

    void Light(Lamp standard, Lamp k155) {
        Lamps.ClearModeLeds();
        Lamps.Set(standard, true);
        Lamps.Set(k155, true);
    }
    Lines LitModeLamps() const {
        Lines lit;
        for (const Lamp lamp : kModeLamps)
            if (Lamps.Lit(lamp)) lit.emplace_back(LampName(lamp));
        return lit;
    }
    // Nothing reached the screen, the run, the link or the panel's
    // neighbours.
    void ExpectUntouched() const {
        EXPECT_TRUE(Screen.Calls.empty()) << ::testing::PrintToString(Screen.Calls);
        EXPECT_TRUE(RunCtl.out.Calls.empty()) << ::testing::PrintToString(RunCtl.out.Calls);
        EXPECT_TRUE(Around.Calls.empty()) << ::testing::PrintToString(Around.Calls);
        EXPECT_TRUE(Comms.empty());
        EXPECT_TRUE(Stops.empty());
        EXPECT_TRUE(RunCtl.jogTimer.Enabled());
        EXPECT_EQ(Screen.EntryText, "12");
    }
};

struct ModeKeysTest : ::testing::Test, ModeKeyRig {};

struct ModeRow {
    PanelKey Standard, K155;
    int Mode;
    const char* LampStandard;
    const char* Lamp155;
    int Title;
};
// The summary of the keys: MDI runs in AUTO.
const ModeRow kModeRows[] = {
    {PanelKey::ButtonEdit, PanelKey::ButtonEdit155, 0, "LedEdit", "LedEdit155", 7},
    {PanelKey::ButtonManual, PanelKey::ButtonManual155, 1, "LedManual", "Ledmanual155", 10},
    {PanelKey::Buttonmdi, PanelKey::ButtonMdi155, 2, "LedMdi", "LedMdi155", 4},
    {PanelKey::ButtonSingleblock, PanelKey::ButtonSingleBlock155, 3, "LedSingleBlock", "LedSingleBlock155", 5},
    {PanelKey::ButtonAutoRun, PanelKey::ButtonRun155, 2, "LedRun", "LedRun155", 6},
    {PanelKey::ButtonHandWheel, PanelKey::ButtonHandWheel155, 4, "LedIncJog", "LedIncJog155", 2},
};

TEST(ModeKeys, EveryKeyOfBothKeypadsSetsTheModeItsLampsAndTheFirstPromptLine) {
    for (const ModeRow& row : kModeRows) {
        for (const PanelKey key : {row.Standard, row.K155}) {
            SCOPED_TRACE(PanelKeyName(key));
            ModeKeyRig t;
            // From the other end of the panel: EDIT lit (AUTO for EDIT).
            if (row.Mode == 0)
                t.Light(Lamp::LedRun, Lamp::LedRun155);
            else
                t.Light(Lamp::LedEdit, Lamp::LedEdit155);
            t.RunCtl.app.MachineMode = row.Mode == 0 ? 2 : 0;
            t.Keys.Press(key);
            EXPECT_EQ(t.RunCtl.app.MachineMode, row.Mode);
            EXPECT_EQ(t.LitModeLamps(), (Lines{row.LampStandard, row.Lamp155}));
            EXPECT_EQ(t.Panel.Prompt1, t.RunCtl.Message(row.Title));
            EXPECT_FALSE(t.RunCtl.jogTimer.Enabled());
            EXPECT_EQ(t.Screen.EntryText, "");
            // The 155 closes its directory and arranges the screen anew.
            EXPECT_TRUE(t.Screen.Has("HideProgramDirectory"));
            EXPECT_TRUE(t.Screen.Has("SetCrtForm"));
            EXPECT_TRUE(t.Stops.empty());
        }
    }
}

TEST(ModeKeys, RefusalsLeaveEverythingAsItWas) {
    struct Row {
        const char* what;
        PanelKey key;
        Lamp lit, lit155;
        bool running;
    };
    const Row rows[] = {
        // Its own lamp lit: not even a redraw.
        {"EDIT in EDIT", PanelKey::ButtonEdit, Lamp::LedEdit, Lamp::LedEdit155, false},
        {"AUTO in AUTO", PanelKey::ButtonRun155, Lamp::LedRun, Lamp::LedRun155, false},
        {"SINGLE in SINGLE", PanelKey::ButtonSingleblock, Lamp::LedSingleBlock, Lamp::LedSingleBlock155, false},
        {"HAND WHEEL in HAND WHEEL", PanelKey::ButtonHandWheel155, Lamp::LedIncJog, Lamp::LedIncJog155, false},
        // A program running holds these four.
        {"EDIT during a run", PanelKey::ButtonEdit155, Lamp::LedRun, Lamp::LedRun155, true},
        {"MANUAL during a run", PanelKey::ButtonManual, Lamp::LedRun, Lamp::LedRun155, true},
        {"MDI during a run", PanelKey::Buttonmdi, Lamp::LedRun, Lamp::LedRun155, true},
        {"HAND WHEEL during a run", PanelKey::ButtonHandWheel, Lamp::LedSingleBlock, Lamp::LedSingleBlock155, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ModeKeyRig t;
        t.Light(row.lit, row.lit155);
        t.RunCtl.app.MachineMode = 2;
        t.RunCtl.controls.SingleBlock = true;
        t.RunCtl.runControl.Running = row.running;
        t.Panel.Prompt1 = "BEFORE";
        t.Keys.Press(row.key);
        t.ExpectUntouched();
        EXPECT_EQ(t.RunCtl.app.MachineMode, 2);
        EXPECT_EQ(t.LitModeLamps(), (Lines{LampName(row.lit), LampName(row.lit155)}));
        EXPECT_EQ(t.Panel.Prompt1, "BEFORE");
        EXPECT_TRUE(t.RunCtl.controls.SingleBlock);
    }
}

TEST_F(ModeKeysTest, AutoAndSingleBlockSwitchWhileAProgramRuns) {
    Light(Lamp::LedRun, Lamp::LedRun155);
    RunCtl.runControl.Running = true;
    Keys.Press(PanelKey::ButtonSingleBlock155);
    EXPECT_EQ(RunCtl.app.MachineMode, 3);
    EXPECT_TRUE(RunCtl.controls.SingleBlock);
    EXPECT_EQ(LitModeLamps(), (Lines{"LedSingleBlock", "LedSingleBlock155"}));
    Keys.Press(PanelKey::ButtonAutoRun);
    EXPECT_EQ(RunCtl.app.MachineMode, 2);
    EXPECT_FALSE(RunCtl.controls.SingleBlock);
    EXPECT_EQ(LitModeLamps(), (Lines{"LedRun", "LedRun155"}));
    // Both show the block the run stands on.
    RunCtl.state.CurrentLine = 7;
    Keys.Press(PanelKey::ButtonSingleblock);
    EXPECT_TRUE(RunCtl.out.Has("ShowCurrentLine 7"));
}

TEST_F(ModeKeysTest, ManualWithTheGraphicsScreenOpenDuringARunPressesStopClosesItAndEntersManual) {
    Light(Lamp::LedRun, Lamp::LedRun155);
    RunCtl.runControl.Running = true;
    RunCtl.host.Switches().ParameterMode = true;
    Keys.Press(PanelKey::ButtonManual155);
    // STOP gets the MANUAL key as its sender.
    EXPECT_EQ(Stops, std::vector<PanelKey>{PanelKey::ButtonManual155});
    EXPECT_TRUE(Around.Has("CloseHeidenhainGraphics"));
    EXPECT_FALSE(RunCtl.host.Switches().ParameterMode);
    EXPECT_EQ(RunCtl.app.MachineMode, 1);
    EXPECT_EQ(LitModeLamps(), (Lines{"LedManual", "Ledmanual155"}));
    EXPECT_EQ(RunCtl.state.ModalMotionCode, "G00");
}

TEST_F(ModeKeysTest, AnOpenDialogueRefusesTheKeyWith131) {
    Light(Lamp::LedEdit, Lamp::LedEdit155);
    RunCtl.app.MachineMode = 0;
    Panel.DialogueOpen = true;
    Panel.DialogueKind = 6;
    Keys.Press(PanelKey::ButtonSingleblock);
    EXPECT_TRUE(Around.Has("CrtError " + Around.MessageText(kMsgKeyNonFunctional)));
    EXPECT_TRUE(Panel.CrtErrorShown);
    // SINGLE BLOCK's switch is taken before the refusal; nothing else is.
    EXPECT_TRUE(RunCtl.controls.SingleBlock);
    EXPECT_EQ(LitModeLamps(), (Lines{"LedEdit", "LedEdit155"}));
    EXPECT_EQ(RunCtl.app.MachineMode, 0);
    EXPECT_EQ(Panel.DialogueKind, 6);
    EXPECT_TRUE(Panel.DialogueOpen);
    EXPECT_TRUE(Screen.Calls.empty()) << ::testing::PrintToString(Screen.Calls);

    // AUTO takes the switch off, refused all the same.
    Keys.Press(PanelKey::ButtonAutoRun);
    EXPECT_FALSE(RunCtl.controls.SingleBlock);
    EXPECT_EQ(LitModeLamps(), (Lines{"LedEdit", "LedEdit155"}));

    // EDIT refused leaves the graphics screen open; MDI closes it first.
    Light(Lamp::LedRun, Lamp::LedRun155);
    RunCtl.host.Switches().ParameterMode = true;
    Keys.Press(PanelKey::ButtonEdit);
    EXPECT_TRUE(Stops.empty());
    EXPECT_FALSE(Around.Has("CloseHeidenhainGraphics"));
    Keys.Press(PanelKey::Buttonmdi);
    EXPECT_EQ(Stops, std::vector<PanelKey>{PanelKey::Buttonmdi});
    EXPECT_TRUE(Around.Has("CloseHeidenhainGraphics"));
    EXPECT_EQ(LitModeLamps(), (Lines{"LedRun", "LedRun155"}));
}

TEST_F(ModeKeysTest, MdiRunsInAutoWithTheEntryLinesAndTheRunTimersStopped) {
    Light(Lamp::LedRun, Lamp::LedRun155);
    Panel.LcdPanel155Visible = true;
    Keys.Press(PanelKey::ButtonMdi155);
    EXPECT_EQ(RunCtl.app.MachineMode, 2);
    EXPECT_TRUE(RunCtl.out.Has("StopRunTimers"));
    EXPECT_TRUE(Panel.EditLineaVisible && Panel.EditLinebVisible);
    EXPECT_FALSE(Panel.LcdPanel155Visible);
    EXPECT_EQ(Panel.DialogueKind, -1);
    EXPECT_TRUE(Screen.Has("HighlightEntryField 0"));
    EXPECT_TRUE(Screen.Has("HighlightSelectedAxis"));
}

TEST_F(ModeKeysTest, HandWheelOpensTheJogIncrementEntryWithTheStepsIncrement) {
    Light(Lamp::LedRun, Lamp::LedRun155);
    RunCtl.jog.JogStepIndex = 3;
    Screen.IncJogTable = true;
    Panel.DialogueOpen = false;
    Keys.Press(PanelKey::ButtonHandWheel);
    EXPECT_EQ(RunCtl.app.MachineMode, 4);
    // Left at the jog increment's entry, after the screen's arrangement.
    EXPECT_EQ(Panel.DialogueKind, 14);
    EXPECT_FLOAT_EQ(RunCtl.jog.JogIncrement, 2.5f);
    EXPECT_TRUE(RunCtl.out.Has("JogIncValue    2.500"));
    EXPECT_TRUE(Screen.Has("ShowPrompt " + RunCtl.Message(3)));
    // The step index itself in the entry field.
    EXPECT_EQ(Screen.EntryText, "3");
    EXPECT_TRUE(RunCtl.out.Has("StopRunTimers"));

    // Without the table the entry field stays empty.
    ModeKeyRig t;
    t.Keys.Press(PanelKey::ButtonHandWheel155);
    EXPECT_EQ(t.Screen.EntryText, "");
    EXPECT_EQ(t.Panel.DialogueKind, 14);
}

TEST_F(ModeKeysTest, The145sManualNeitherTellsTheControllerNorMarksAnAxis) {
    Around.Control = ControlType::Heidenhain145;
    RunCtl.host.Switches().MachineLink = true;
    Light(Lamp::LedRun, Lamp::LedRun155);
    Keys.Press(PanelKey::ButtonManual);
    EXPECT_EQ(RunCtl.app.MachineMode, 1);
    EXPECT_FALSE(RunCtl.out.Has("SendControlMode 1"));
    EXPECT_FALSE(Screen.Has("HighlightSelectedAxis"));
    // No directory to close on the 145.
    EXPECT_FALSE(Screen.Has("SetCrtForm"));
    EXPECT_TRUE(Screen.Has("HideCrtLinePanels145"));
    // The 145's HAND WHEEL keeps the increment: its steps belong to the
    // 155 keypad's dialects.
    RunCtl.jog.JogStepIndex = 1;
    Keys.Press(PanelKey::ButtonHandWheel);
    EXPECT_FLOAT_EQ(RunCtl.jog.JogIncrement, 1.0f);
}

TEST(ModeKeys, TheLinksHearOfTheModeOnlyWhileTheyAreSwitchedOn) {
    struct Row {
        PanelKey key;
        Lines queued;       // CommsArray, text-command link on
        const char* next;   // the link's next command, text-command link on
        int controlMode;    // SendControlMode, motion controller linked
    };
    const Row rows[] = {
        {PanelKey::ButtonEdit, {}, nullptr, -1},
        {PanelKey::ButtonManual, {"man"}, nullptr, 1},
        {PanelKey::Buttonmdi, {}, "auto", 2},
        {PanelKey::ButtonSingleblock, {}, nullptr, 2},
        {PanelKey::ButtonAutoRun, {"auto"}, nullptr, 2},
        {PanelKey::ButtonHandWheel, {}, "jog", 1},
    };
    for (const Row& row : rows) {
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::string(PanelKeyName(row.key)) + (on ? " linked" : " not linked"));
            ModeKeyRig t;
            t.Light(row.key == PanelKey::ButtonEdit ? Lamp::LedRun : Lamp::LedEdit,
                    row.key == PanelKey::ButtonEdit ? Lamp::LedRun155 : Lamp::LedEdit155);
            t.RunCtl.host.Switches().MachineLink1 = on;
            t.RunCtl.host.Switches().MachineLink = on;
            t.Keys.Press(row.key);
            EXPECT_EQ(t.Comms, on ? row.queued : Lines{});
            EXPECT_EQ(t.Around.Has(std::string("NextCommand ") + (row.next ? row.next : "")), on && row.next);
            Lines modes;
            for (const std::string& call : t.RunCtl.out.Calls)
                if (call.rfind("SendControlMode", 0) == 0) modes.push_back(call);
            EXPECT_EQ(modes, on && row.controlMode >= 0 ? Lines{"SendControlMode " + std::to_string(row.controlMode)}
                                                        : Lines{});
        }
    }
}

TEST_F(ModeKeysTest, TheIsoDialectPlacesItsEntryPanelAndHidesTheEditLines) {
    Around.Control = ControlType::HeidenHainISO1;
    Light(Lamp::LedRun, Lamp::LedRun155);
    Panel.IsoBlock = "N10 G01";
    Panel.IsoLcdPanelVisible = true;
    Panel.EditLineaVisible = Panel.EditLinebVisible = true;
    Keys.Press(PanelKey::ButtonEdit155);
    // The program modes put it below the line being run, four rows high.
    EXPECT_TRUE(Screen.Has("PlaceIsoEditPanel 3 4"));
    EXPECT_EQ(Panel.IsoBlock, "");
    EXPECT_FALSE(Panel.IsoLcdPanelVisible);

    Panel.IsoBlock = "N20";
    Keys.Press(PanelKey::ButtonManual155);
    EXPECT_TRUE(Screen.Has("PlaceIsoEditPanel 2 2"));
    EXPECT_EQ(Panel.IsoBlock, "");
    // The ISO entry has no conversational edit lines.
    EXPECT_FALSE(Panel.EditLineaVisible || Panel.EditLinebVisible);
    EXPECT_FALSE(Screen.Has("HideIsoEditPanel"));
    EXPECT_TRUE(Screen.Has("SetCrtForm"));
}

TEST_F(ModeKeysTest, InchTogglesItsLampsAndTheDecimalPlacesRefOnlyItsLamps) {
    Keys.Press(PanelKey::ButtonInch);
    EXPECT_TRUE(Lamps.Lit(Lamp::LedInch) && Lamps.Lit(Lamp::LedInch155));
    EXPECT_EQ(RunCtl.numbers.DecimalPlaces, 4);
    Keys.Press(PanelKey::ButtonInch);
    EXPECT_FALSE(Lamps.Lit(Lamp::LedInch) || Lamps.Lit(Lamp::LedInch155));
    EXPECT_EQ(RunCtl.numbers.DecimalPlaces, 3);
    // The 155 keypad's INCH key, drawn with its lamp, acts the same.
    Keys.Press(PanelKey::ButtonInch155);
    EXPECT_EQ(RunCtl.numbers.DecimalPlaces, 4);
    EXPECT_TRUE(Lamps.Lit(Lamp::LedInch) && Lamps.Lit(Lamp::LedInch155));
    Keys.Press(PanelKey::ButtonInch155);
    EXPECT_EQ(RunCtl.numbers.DecimalPlaces, 3);
    EXPECT_FALSE(Lamps.Lit(Lamp::LedInch) || Lamps.Lit(Lamp::LedInch155));

    // A program read in inches lights the lamp of both keypads; INCH puts
    // both out.
    EXPECT_TRUE(Grid.FormatHeidenhainBlock(0, "BEGIN PGM 5 INCH"));
    EXPECT_TRUE(Lamps.Lit(Lamp::LedInch) && Lamps.Lit(Lamp::LedInch155));
    Keys.Press(PanelKey::ButtonInch155);
    EXPECT_FALSE(Lamps.Lit(Lamp::LedInch) || Lamps.Lit(Lamp::LedInch155));
    EXPECT_EQ(RunCtl.numbers.DecimalPlaces, 3);

    // REF from either keypad toggles both its lamps and leaves the
    // decimals as INCH set them: 3, then with INCH lit 4.
    Keys.Press(PanelKey::SpeedButton60);
    EXPECT_TRUE(Lamps.Lit(Lamp::LedRef) && Lamps.Lit(Lamp::LedRef155));
    EXPECT_EQ(RunCtl.numbers.DecimalPlaces, 3);
    Keys.Press(PanelKey::ButtonInch);
    Keys.Press(PanelKey::ButtonRef);
    EXPECT_FALSE(Lamps.Lit(Lamp::LedRef) || Lamps.Lit(Lamp::LedRef155));
    EXPECT_EQ(RunCtl.numbers.DecimalPlaces, 4);
    Keys.Press(PanelKey::ButtonInch);
    // Neither touches the mode.
    EXPECT_TRUE(LitModeLamps().empty());
    EXPECT_TRUE(RunCtl.out.Calls.empty());
}

}  // namespace
}  // namespace trunovo::heidenhain
