// The panel's keys on the graphics screen, against a screen that records
// what it is asked: MOD in AUTO and SINGLE BLOCK only, ENT and NO ENT of the
// 155 keypad on the open screen, START, the section and fresh-billet keys,
// STOP and END, the arrows; and no block dialogue opening behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {
namespace {

using testing::DialogueRig;

class RecordingGraphicsScreen final : public GraphicsScreen {
public:
    // The rig's GraphicsMenuShown, which opening the screen sets.
    explicit RecordingGraphicsScreen(bool& shown) : shown_(shown) {}
    std::vector<std::string> Calls;
    int Item = 5;

    void ShowGraphicsScreen() override {
        Calls.push_back("Show");
        shown_ = true;
    }
    void ShowGraphicsMenu() override { Calls.push_back("Menu"); }
    void MenuSelected() override { Calls.push_back("Selected"); }
    void ArrowKey(GraphicsArrow arrow) override {
        static const char* const kNames[] = {"Down", "Up", "Right", "Left"};
        Calls.push_back(kNames[static_cast<int>(arrow)]);
    }
    int GraphicsMenuItem() const override { return Item; }
    void SectionModeOn() override { Calls.push_back("Section"); }
    void RenewBillet() override { Calls.push_back("Billet"); }
    void CycleStart() override { Calls.push_back("Start"); }
    void StopGraphicsRun() override { Calls.push_back("Stop"); }

private:
    bool& shown_;
};

// A rig with the screen wired, in the mode given.
struct GraphicsRig : DialogueRig {
    explicit GraphicsRig(Lamp mode = Lamp::LedRun) : DialogueRig(mode) { Around.Screen = &Graphics; }
    RecordingGraphicsScreen Graphics{GraphicsMenu};
    using Calls = std::vector<std::string>;
};

TEST(GraphicsKeys, ModOpensTheScreenInAutoAndSingleBlockOnlyAndThenShowsTheMenu) {
    struct Case {
        const char* name;
        Lamp mode;
        bool opens;
    };
    for (const Case c : {Case{"EDIT", Lamp::LedEdit, false}, Case{"MANUAL", Lamp::LedManual, false},
                         Case{"MDI", Lamp::LedMdi, false}, Case{"AUTO", Lamp::LedRun, true},
                         Case{"SINGLE BLOCK", Lamp::LedSingleBlock155, true}}) {
        SCOPED_TRACE(c.name);
        GraphicsRig t(c.mode);
        // A hand-wheel kind left behind, the code an old keypad table gave MOD.
        t.Panel.DialogueKind = shared::kDialogueJogIncrement;
        t.Panel.DialogueStep = 3;
        t.Keyin("ModButton");
        if (!c.opens) {
            EXPECT_TRUE(t.Graphics.Calls.empty());
            EXPECT_FALSE(t.GraphicsMenu);
            EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueJogIncrement);
            continue;
        }
        // Shown with the line's view, then the dialogue's graphics branch
        // steps on and carries the line out once more.
        EXPECT_EQ(t.Graphics.Calls, (GraphicsRig::Calls{"Show", "Selected"}));
        EXPECT_TRUE(t.GraphicsMenu);
        EXPECT_EQ(t.Panel.DialogueKind, -1);
        EXPECT_EQ(t.Panel.DialogueStep, 1);
        EXPECT_FALSE(t.Panel.DialogueOpen);
        t.Keyin("ModButton");
        EXPECT_EQ(t.Graphics.Calls, (GraphicsRig::Calls{"Show", "Selected", "Menu"}));
        EXPECT_EQ(t.Panel.DialogueStep, 1);
    }
}

TEST(GraphicsKeys, On155EntCarriesTheLineOutAndNoEntEndsTheRunAndClosesTheScreen) {
    GraphicsRig t;
    t.Keyin("ModButton");
    t.Graphics.Calls.clear();
    t.Keyin("ButtonEnt155");
    EXPECT_EQ(t.Graphics.Calls, GraphicsRig::Calls{"Selected"});
    // The standard keypad's ENT is not the screen's.
    t.Keyin("ButtonEnt");
    EXPECT_EQ(t.Graphics.Calls, GraphicsRig::Calls{"Selected"});
    t.Keyin("ButtonNoEnt155");
    EXPECT_EQ(t.Graphics.Calls, (GraphicsRig::Calls{"Selected", "Stop"}));
    EXPECT_TRUE(t.Around.Has("CloseHeidenhainGraphics"));
}

TEST(GraphicsKeys, NoBlockDialogueOpensBehindTheScreen) {
    // A run resets DialogueKind after every block; whatever kind stands,
    // digits, ENT and the axis keys reach no dialogue while the screen is
    // open.
    for (const int kind : {-1, static_cast<int>(shared::kLineToolDef), static_cast<int>(shared::kDialogueDatumEntry),
                           static_cast<int>(shared::kDialogueJogIncrement)}) {
        SCOPED_TRACE(kind);
        GraphicsRig t;
        t.Keyin("ModButton");
        t.Panel.DialogueKind = kind;
        t.Keyin("2 5 . ButtonEnt ButtonX155 ButtonEnt155 7");
        EXPECT_EQ(t.Panel.DialogueKind, kind);
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.Panel.LcdPanel155, "");
        for (int cell = 1; cell < 10; ++cell) EXPECT_EQ(t.Cell(cell), "") << cell;
        EXPECT_TRUE(t.Machine.DatumSets.empty());
        EXPECT_TRUE(t.Screen.Prompts.empty());
    }
}

TEST(GraphicsKeys, StartSectionFreshBilletStopAndEnd) {
    // Closed: START does nothing, the fresh-billet key is BLK FORM (EDIT
    // only), the section key acts in any mode.
    GraphicsRig closed;
    closed.Keyin("StartButton SpeedButton16 SpeedButton17 ButtonStop155");
    EXPECT_EQ(closed.Graphics.Calls, GraphicsRig::Calls{"Section"});
    EXPECT_FALSE(closed.Panel.DialogueOpen);

    GraphicsRig t;
    t.Keyin("ModButton");
    t.Graphics.Calls.clear();
    t.Keyin("StartButton SpeedButton16 SpeedButton17 ButtonStop155 ButtonStop");
    EXPECT_EQ(t.Graphics.Calls, (GraphicsRig::Calls{"Start", "Billet", "Section", "Stop", "Stop"}));
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_FALSE(t.Around.Has("CloseHeidenhainGraphics"));
    // END ends the run and closes the screen.
    t.Keyin("EndButton");
    EXPECT_EQ(t.Graphics.Calls.back(), "Stop");
    EXPECT_TRUE(t.Around.Has("CloseHeidenhainGraphics"));
}

TEST(GraphicsKeys, ArrowsOfBothKeypadsGoToTheScreenAndTakeAnErrorDown) {
    GraphicsRig t;
    t.Keyin("ModButton");
    t.Graphics.Calls.clear();
    t.Panel.CrtErrorShown = true;
    t.Panel.SavedPrompt = "PROGRAM RUN";
    t.Keyin("ButtonDownArrow155 ButtonUpArrow ButtonRightArrow155 ButtonLeftArrow ButtonDownArrow ButtonLeftArrow155");
    EXPECT_EQ(t.Graphics.Calls, (GraphicsRig::Calls{"Down", "Up", "Right", "Left", "Down", "Left"}));
    EXPECT_FALSE(t.Panel.CrtErrorShown);
    EXPECT_EQ(t.Panel.Prompt1, "PROGRAM RUN");
    // The program rows do not move under the screen.
    EXPECT_EQ(t.CurrentLine, 0);
    EXPECT_FALSE(t.Around.Has("ShowCurrentLine 1"));
}

}  // namespace
}  // namespace trunovo::heidenhain
