// The external Pellith keypad driving the four Fanuc panels: the dispatches
// of the keypad timer fed one by one (a key held for n dispatches, then its
// release), the switching of the link from the panels' items, and the
// 0 panels' key-code files.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/run/run_control_state.h"
#include "panels/fanuc/panel_keys_fixture.h"
#include "platform/text_file.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace trunovo::fanuc {
namespace {

using testing::PanelKeysFixture;
using Lines = std::vector<std::string>;

// The link's keypad record, dispatched as the keypad timer does: only
// while a code is pending.
struct Keypad {
    int PendingKeyCode = 0;
    bool KeyReleased = false;

    void Dispatch(PanelKeysFixture& f, Panel panel) {
        if (PendingKeyCode != 0) f.keys.PellithAction(panel, PendingKeyCode, {PendingKeyCode, KeyReleased});
    }
    void Hold(PanelKeysFixture& f, Panel panel, int code, int dispatches) {
        PendingKeyCode = code;
        KeyReleased = false;
        for (int i = 0; i < dispatches; ++i) Dispatch(f, panel);
    }
    // The release byte, then dispatches until the panel has taken it (and
    // one more, which must find nothing to do).
    void Release(PanelKeysFixture& f, Panel panel) {
        KeyReleased = true;
        Dispatch(f, panel);
        Dispatch(f, panel);
    }
    void Tap(PanelKeysFixture& f, Panel panel, int code) {
        Hold(f, panel, code, 1);
        Release(f, panel);
    }
};

std::size_t Count(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.compare(0, prefix.size(), prefix) == 0;
    }));
}

bool Zero(Panel panel) { return panel == Panel::Fanuc0M || panel == Panel::Fanuc0T; }

// The +X key's code on each panel.
int PlusX(Panel panel) {
    switch (panel) {
        case Panel::Fanuc0M: return 36;
        case Panel::Fanuc0T: return 43;
        case Panel::Fanuc21iM: return 107;
        case Panel::Fanuc21iT: return 52;
    }
    return 0;
}

// The panel with the keypad's link on (the 0 panels with the built-in
// codes), in a machine mode, with or without the machine link.
void SwitchOn(PanelKeysFixture& f, Panel panel, int mode, bool machineLink) {
    f.Model(panel).PellithLinkClick();
    ASSERT_TRUE(f.Screen(panel).PellithLinkChecked);
    f.run.app.MachineMode = mode;
    f.run.host.Switches().MachineLink = machineLink;
}

TEST(PellithKeys, ManualHoldStartsOneJogAndTheReleaseStopsIt) {
    for (const Panel panel : kAllPanels) {
        for (const bool machineLink : {false, true}) {
            SCOPED_TRACE(std::string(VariantOf(panel).Caption) + (machineLink ? " linked" : ""));
            PanelKeysFixture f;
            SwitchOn(f, panel, services::kModeManual, machineLink);
            Keypad k;
            k.Hold(f, panel, PlusX(panel), 4);
            EXPECT_EQ(f.run.jog.JogAxisIndex, 0);
            EXPECT_EQ(f.run.jog.JogDirection, 1);
            EXPECT_EQ(f.Screen(panel).KeypadJogState, 0);
            // The 0 panels start the jog as the axis key's press does; the
            // 21i panels run the jog timer directly, with the link as well.
            const bool linkJog = Zero(panel) && machineLink;
            EXPECT_EQ(Count(f.run.link.Calls, "SendAxisMove 0"), linkJog ? 1u : 0u);
            EXPECT_EQ(f.run.jogTimer.Enabled(), !linkJog);

            k.Release(f, panel);
            EXPECT_FALSE(f.run.jogTimer.Enabled());
            EXPECT_EQ(Count(f.run.link.Calls, "StopClick"), linkJog ? 1u : 0u);
            // Without the link the 0 panels' StopJog drops the jog's queued
            // steps; the 21i panels only stop the timer.
            EXPECT_EQ(f.run.out.Has("EmptyMoveQueue"), Zero(panel) && !machineLink);
            EXPECT_EQ(k.PendingKeyCode, 0);
            EXPECT_FALSE(k.KeyReleased);
            EXPECT_EQ(f.Screen(panel).KeypadJogState, -1);
            EXPECT_EQ(Count(f.run.link.Calls, "SendAxisMove"), linkJog ? 1u : 0u) << "nothing moves afterwards";
        }
    }
}

TEST(PellithKeys, IncJogHoldStepsOnceOnTheZeroPanelsAndOnEveryDispatchOnThe21i) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        SwitchOn(f, panel, services::kModeJog, false);
        f.run.jog.JogIncrement = 1.0f;
        f.run.state.ToolPosition = {10, 0, 0};
        Keypad k;
        k.Hold(f, panel, PlusX(panel), 5);
        k.Release(f, panel);
        const std::size_t steps = Zero(panel) ? 1u : 5u;
        EXPECT_EQ(f.run.out.Jogged.size(), steps);
        EXPECT_EQ(f.run.state.ToolPosition.X, 10.0f + static_cast<float>(steps));
    }
}

TEST(PellithKeys, HomePlusXReferencesOnEveryDispatchAndTheZeroPanelsOnceMoreOnRelease) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        SwitchOn(f, panel, services::kModeHome, true);
        Keypad k;
        k.Hold(f, panel, PlusX(panel), 3);
        k.Release(f, panel);
        EXPECT_EQ(Count(f.run.link.Calls, "HomeOnClick 0"), Zero(panel) ? 4u : 3u);
        EXPECT_EQ(f.Screen(panel).KeypadJogState, -1);
    }
    // A minus key references nothing.
    PanelKeysFixture f;
    SwitchOn(f, Panel::Fanuc0M, services::kModeHome, true);
    Keypad k;
    k.Hold(f, Panel::Fanuc0M, 100, 3);
    k.Release(f, Panel::Fanuc0M);
    EXPECT_EQ(Count(f.run.link.Calls, "HomeOnClick"), 0u);
}

TEST(PellithKeys, TheZeroMsMinusYTakesTheJogStateInEveryMode) {
    struct Case {
        Panel On;
        int Code;
        int JogState;
    };
    // EDIT: no axis key moves; only the 0M's -Y (43) marks a jog, which its
    // release then stops. On the 0T 43 is +X.
    const Case cases[] = {{Panel::Fanuc0M, 43, 0}, {Panel::Fanuc0M, 45, -1}, {Panel::Fanuc0T, 43, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        PanelKeysFixture f;
        SwitchOn(f, c.On, services::kModeEdit, false);
        Keypad k;
        k.Hold(f, c.On, c.Code, 2);
        EXPECT_EQ(f.Screen(c.On).KeypadJogState, c.JogState);
        k.Release(f, c.On);
        EXPECT_EQ(f.Screen(c.On).KeypadJogState, -1);
        EXPECT_EQ(k.PendingKeyCode, 0);
        EXPECT_TRUE(f.run.out.Jogged.empty());
    }
}

TEST(PellithKeys, ReleasedKeysActAsThePanelsOwnKeys) {
    struct Case {
        const char* Why;
        Panel On;
        std::vector<int> Codes;
        std::function<bool(PanelKeysFixture&, Panel)> Holds;
    };
    const auto mode = [](ModeKey key) {
        return [key](PanelKeysFixture& f, Panel p) { return f.Record(p).SelectedModeKey == key; };
    };
    const auto address = [](const char* text) {
        return [text](PanelKeysFixture& f, Panel p) { return f.Screen(p).Address == text; };
    };
    const auto called = [](const char* call) {
        return [call](PanelKeysFixture& f, Panel p) { return f.Parts(p).Around.Calls.back() == call; };
    };
    const Case cases[] = {
        {"0M AUTO_", Panel::Fanuc0M, {14}, mode(ModeKey::Auto)},
        {"0M MDI_", Panel::Fanuc0M, {81}, mode(ModeKey::Mdi)},
        {"0T has no MDI key", Panel::Fanuc0T, {81}, mode(ModeKey::Edit)},
        {"0T HOME_ then JOG_", Panel::Fanuc0T, {12, 20}, mode(ModeKey::Jog)},
        {"0M block delete", Panel::Fanuc0M, {21}, [](PanelKeysFixture& f, Panel p) { return f.Record(p).BlockDeleteLit; }},
        {"0T traverse twice", Panel::Fanuc0T, {44, 44},
         [](PanelKeysFixture& f, Panel p) { return !f.Record(p).TrvrsOnShown && f.run.state.RapidMove == 0; }},
        {"0M traverse", Panel::Fanuc0M, {44},
         [](PanelKeysFixture& f, Panel p) { return f.Record(p).TrvrsOnShown && f.run.state.RapidMove == 1; }},
        {"0M KEY5Y_ types Y", Panel::Fanuc0M, {69}, address("Y")},
        {"0T KEY5Z_ types Z, then KEY2W_ 2", Panel::Fanuc0T, {69, 68}, address("Z2")},
        {"0M KEY_B_ cycles D", Panel::Fanuc0M, {74}, address("D")},
        {"0T KEY_B_ cycles B", Panel::Fanuc0T, {74}, address("B")},
        {"0M CAN clears", Panel::Fanuc0M, {78, 50}, address("")},
        {"0M F1_: the 3-D view", Panel::Fanuc0M, {31}, called("view key 0")},
        {"0T F3_: the tool path", Panel::Fanuc0T, {47}, called("view key 2")},
        {"0M F10_: zoom out", Panel::Fanuc0M, {87}, called("view key 5")},
        {"0M POSKEY_", Panel::Fanuc0M, {56}, [](PanelKeysFixture& f, Panel p) { return f.Screen(p).Page == ScreenPage::Pos; }},
        {"21i-M AUTO", Panel::Fanuc21iM, {94}, mode(ModeKey::Auto)},
        {"21i-T MDI then EDIT", Panel::Fanuc21iT, {78, 86}, mode(ModeKey::Edit)},
        {"21i-M Y key", Panel::Fanuc21iM, {14}, address("Y")},
        {"21i-T has no code 14", Panel::Fanuc21iT, {14}, address("")},
        {"21i-T O, 1, 2", Panel::Fanuc21iT, {7, 29, 37}, address("O12")},
        {"21i-M traverse", Panel::Fanuc21iM, {51},
         [](PanelKeysFixture& f, Panel p) { return f.Record(p).TrvrsOnShown && f.run.state.RapidMove == 1; }},
        {"21i-T INCJOG", Panel::Fanuc21iT, {54}, mode(ModeKey::IncJog)},
        {"a code of no key", Panel::Fanuc0M, {1}, mode(ModeKey::Edit)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        PanelKeysFixture f;
        SwitchOn(f, c.On, services::kModeEdit, false);
        f.Record(c.On).SelectedModeKey = ModeKey::Edit;
        Keypad k;
        for (const int code : c.Codes) k.Tap(f, c.On, code);
        EXPECT_TRUE(c.Holds(f, c.On));
        EXPECT_EQ(k.PendingKeyCode, 0);
        EXPECT_FALSE(k.KeyReleased);
    }
}

TEST(PellithKeys, CodeZeroNeverActs) {
    // Before the first load every 0-panel code is 0: a dispatch of code 0
    // must not match them all.
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        f.run.app.MachineMode = services::kModeHome;
        f.run.jogTimer.SetEnabled(true);
        int code = 0;
        bool released = true;
        f.keys.PellithAction(panel, 0, {code, released});
        f.run.app.MachineMode = services::kModeManual;
        released = false;
        f.keys.PellithAction(panel, 0, {code, released});
        EXPECT_EQ(f.Record(panel).SelectedModeKey, ModeKey::Edit);
        EXPECT_TRUE(f.run.link.Calls.empty());
        EXPECT_TRUE(f.run.jogTimer.Enabled()) << "nothing released";
        EXPECT_EQ(f.Screen(panel).KeypadJogState, -1);
    }
}

TEST(PellithKeys, CycleStartFromTheKeypadIsThePanelsOwnKey) {
    // EDIT, AUTO, CYCLE START on the 0M: the panel's program goes to the
    // editor and a run starts, as the 0M's own CYCLE START does.
    PanelKeysFixture f;
    SwitchOn(f, Panel::Fanuc0M, services::kModeEdit, false);
    f.run.host.Switches().ShowMdiPanel1 = true;
    Keypad k;
    for (const int code : {22, 14, 8}) k.Tap(f, Panel::Fanuc0M, code);
    EXPECT_EQ(f.run.app.MachineMode, services::kModeAuto);
    EXPECT_TRUE(f.run.around.Has("CopyPanelProgramToEditor TPOsForm"));
    EXPECT_TRUE(f.run.run.CycleActive);
    EXPECT_EQ(f.Record(Panel::Fanuc0M).HelpContext, kHelpCycleStart);
}

TEST(PellithKeys, InputOutputAsksOnlyOnTheProgramPageInEdit) {
    for (const bool edit : {true, false}) {
        SCOPED_TRACE(edit ? "EDIT" : "AUTO");
        PanelKeysFixture f;
        const Panel panel = Panel::Fanuc0T;
        SwitchOn(f, panel, services::kModeEdit, false);
        f.keys.ModeKeyClick(panel, edit ? ModeKey::Edit : ModeKey::Auto);
        f.Parts(panel).Around.Answers = {false, false};
        f.Parts(panel).Around.Calls.clear();
        Keypad k;
        k.Tap(f, panel, 48);
        // In EDIT on the program page: the INPUT/OUTPUT question (663), "no"
        // goes on to OUTPUT/START's own question (208). Elsewhere INPUT's
        // own handler runs and asks nothing here.
        const Lines asked = edit ? Lines{"confirm 663", "confirm 208"} : Lines{};
        EXPECT_EQ(f.Parts(panel).Around.Calls, asked);
        EXPECT_EQ(f.Record(panel).HelpContext, edit ? kHelpOutputStart : kHelpInputKey);
    }
}

TEST(PellithKeys, CtrlF1SwitchesTheLinkOffAndRestoresTheRememberedSize) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        SwitchOn(f, panel, services::kModeEdit, false);
        ASSERT_EQ(f.Screen(panel).Layout, PanelLayout::Compact);
        ASSERT_FALSE(f.Screen(panel).Client == f.Screen(panel).FullLayoutSize);
        f.Parts(panel).Around.Calls.clear();
        Keypad k;
        k.Tap(f, panel, 79);
        const PanelWindowState& s = f.Screen(panel);
        EXPECT_FALSE(s.PellithLinkChecked);
        EXPECT_EQ(s.Layout, PanelLayout::Full);
        EXPECT_EQ(s.Client, s.FullLayoutSize);
        EXPECT_TRUE(s.KeyPadShown && s.MachineKeysShown);
        EXPECT_EQ(f.Parts(panel).Around.MainWidth, 2000 - (s.FullLayoutSize.Width + 4));
        EXPECT_EQ(f.Parts(panel).Around.Calls, (Lines{"keypad off", "close Pellith port"}));
    }
}

TEST(PellithKeys, SwitchingTheLink) {
    PanelKeysFixture f;
    const Panel panel = Panel::Fanuc21iT;
    auto& around = f.Parts(panel).Around;
    f.Screen(panel).KeypadJogState = 0;
    f.Model(panel).PellithLinkClick();
    EXPECT_EQ(around.Calls.back(), "keypad on");
    EXPECT_EQ(f.Screen(panel).KeypadJogState, -1);
    EXPECT_EQ(f.Screen(panel).Layout, PanelLayout::Compact);
    f.Model(panel).PellithLinkClick();
    EXPECT_EQ(around.Calls.back(), "keypad off");
    EXPECT_EQ(f.Screen(panel).Layout, PanelLayout::Full);

    // A port that will not open: the item stays unticked, the panel whole.
    around.PortOpens = false;
    f.Model(panel).PellithLinkClick();
    EXPECT_EQ(around.Calls.back(), "keypad on");
    EXPECT_FALSE(f.Screen(panel).PellithLinkChecked);
    EXPECT_EQ(f.Screen(panel).Layout, PanelLayout::Full);
    EXPECT_EQ(f.Screen(panel).Client, f.Screen(panel).FullLayoutSize);
}

struct KeyFileFixture {
    KeyFileFixture() {
        auto& around = f.Parts(Panel::Fanuc0M).Around;
        around.Students = Folder.Path();
        around.Control = "\\Fanuc0M\\";
    }
    // The name as the file system has it may differ in case.
    void WriteKeyFile(const Lines& lines) {
        ASSERT_TRUE(platform::MakeFolders(Folder.File("FANUC0M")));
        ASSERT_TRUE(platform::WriteTextLines(Folder.File("FANUC0M/FANUC0M.KCD"), lines));
    }
    ::trunovo::testing::TempFolder Folder;
    PanelKeysFixture f;
};

TEST(PellithKeys, CustomLinkWithoutItsFileBeforeAnyPellithLinkLeavesEveryCodeZero) {
    KeyFileFixture x;
    PanelKeysFixture& f = x.f;
    const Panel panel = Panel::Fanuc0M;
    f.run.app.MachineMode = services::kModeEdit;
    f.Model(panel).CustomLink1Click();
    const std::string file = x.Folder.Path() + "\\Fanuc0M\\\\Fanuc0M.kcd";
    EXPECT_EQ(f.Parts(panel).Around.Calls, (Lines{"message text " + file + " +  File does not exist", "keypad custom on"}));
    EXPECT_TRUE(f.Screen(panel).CustomLinkChecked);
    EXPECT_FALSE(f.Screen(panel).PellithLinkChecked);
    EXPECT_EQ(f.Screen(panel).Layout, PanelLayout::Compact);
    EXPECT_EQ(f.Screen(panel).PellithCodes, PellithKeyCodes{});
    // No key acts, CTRL F1 included.
    Keypad k;
    for (const int code : {14, 79}) k.Tap(f, panel, code);
    EXPECT_EQ(f.Record(panel).SelectedModeKey, ModeKey::Edit);
    EXPECT_TRUE(f.Screen(panel).CustomLinkChecked);
    // Either item takes the link down.
    f.Model(panel).PellithLinkClick();
    EXPECT_FALSE(f.Screen(panel).CustomLinkChecked);
    EXPECT_FALSE(f.Screen(panel).PellithLinkChecked);
    EXPECT_EQ(f.Parts(panel).Around.Calls.back(), "close Pellith port");
    EXPECT_EQ(f.Screen(panel).Layout, PanelLayout::Full);
}

TEST(PellithKeys, ACustomFileGivingTwoKeysOneCodeActsThroughBothInTableOrder) {
    KeyFileFixture x;
    PanelKeysFixture& f = x.f;
    const Panel panel = Panel::Fanuc0M;
    // The built-in codes first (the link on and off), then the file over
    // them: N (8) and O (7) on one code, named in the file N first.
    f.Model(panel).PellithLinkClick();
    f.Model(panel).PellithLinkClick();
    x.WriteKeyFile({"KEY8N_ := 5", "KEY7O_:=5", "auto_:=9"});
    f.Model(panel).CustomLink1Click();
    ASSERT_TRUE(f.Screen(panel).CustomLinkChecked);
    Keypad k;
    k.Tap(f, panel, 5);
    // O first, as the table has it, then the N key types its digit.
    EXPECT_EQ(f.Screen(panel).Address, "O8");
    // The codes not named keep their built-in values; the lower-case name
    // set nothing.
    k.Tap(f, panel, 9);
    EXPECT_EQ(f.Record(panel).SelectedModeKey, ModeKey::Edit);
    k.Tap(f, panel, 14);
    EXPECT_EQ(f.Record(panel).SelectedModeKey, ModeKey::Auto);
}

TEST(PellithKeys, ABadLineStopsTheReadingAndTheLinkStaysOff) {
    KeyFileFixture x;
    PanelKeysFixture& f = x.f;
    const Panel panel = Panel::Fanuc0M;
    x.WriteKeyFile({"AUTO_:=3", "FOO:=x", "EDIT_:=4"});
    f.Model(panel).CustomLink1Click();
    EXPECT_EQ(f.Parts(panel).Around.Calls, Lines{"message text 'x' is not a valid integer value"});
    EXPECT_FALSE(f.Screen(panel).CustomLinkChecked);
    EXPECT_EQ(f.Screen(panel).Layout, PanelLayout::Full);
    // What was read before the bad line holds.
    PellithKeyCodes expected{};
    expected[7] = 3;  // AUTO_
    EXPECT_EQ(f.Screen(panel).PellithCodes, expected);
}

}  // namespace
}  // namespace trunovo::fanuc
