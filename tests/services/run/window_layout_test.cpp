// Where the main window's panels go for each layout and arrangement, and
// what the divider bars do when they are dropped.
#include "services/run/window_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/run/app_state.h"
#include "services/run/layout_commands.h"
#include "shared/machine/control_type.h"

namespace trunovo::services {
namespace {

// Stands in for everything the layout code asks of its surroundings. Commands append a text to
// Calls in the order they arrive; the const queries and SelectMainEditor leave no entry, so exact
// comparisons do not see them.
class RecordingLayoutNeighbours final : public LayoutNeighbours {
public:
    void StopDrawGraphicsTimer() override { Calls.push_back("stop timer"); }
    void StartDrawGraphicsTimer() override { Calls.push_back("start timer"); }
    // The text depends on ProgramRunning at the moment of the call, so a test can see a flag that
    // is lowered for the rebuild and raised again before the placement returns.
    void NewBillet1Click() override {
        Calls.push_back(App && App->ProgramRunning ? "new billet while running" : "new billet");
    }
    int CurrentLine() const override { return 7; }
    void ShowCurrentLine(int line) override { Calls.push_back("show line " + std::to_string(line)); }
    void EditButtonClick() override { Calls.push_back("EDIT"); }
    void ShowEditorAsList() override { Calls.push_back("list"); }
    bool OperatorPanelOn() const override { return PanelOn; }
    int LevelGroup() const override { return Level; }
    void SelectMainEditor() override {}
    int LetterHeight() const override { return 16; }
    int EditorFrameWidth() const override { return 2; }
    void StartAutomaticEntry() override { Calls.push_back("automatic entry"); }

    // Matches whole texts, so "new billet" does not count "new billet while running". Each
    // comparison adds 0 or 1.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : Calls) n += c == call;
        return n;
    }

    std::vector<std::string> Calls;
    bool PanelOn = false;
    int Level = 0;
    // Not owned. When null, NewBillet1Click records the plain text.
    const AppState* App = nullptr;
};

// A 1000 x 700 client area in a 1010 x 760 window, start-up finished.
struct LayoutFixture : ::testing::Test {
    // Neighbours keeps the address of App, which App = AppState{} in the tests does not change.
    // That assignment does reset StartupFinished, so the loops raise it again.
    LayoutFixture() {
        App.StartupFinished = true;
        Neighbours.App = &App;
    }
    LayoutContext Context() { return {App.Layout, App, Neighbours, Client}; }
    // Sets the state a placement starts from and places nothing itself. The graphics width matters
    // because a resize judges the width left by the placement before it: under 100, a beside
    // arrangement would switch to below.
    void Start(bool below, int barX, int barY) {
        App.Layout.EditorBelow = below;
        App.Layout.Panels.EditFixX.Left = barX;
        App.Layout.Panels.EditFixY.Top = barY;
        // Wide graphics, as a previous placement of a large window leaves them.
        App.Layout.Panels.SimPanel.Width = 600;
    }
    void Choose(Layout layout) {
        LayoutContext c = Context();
        if (layout == Layout::Single) SingleEdit1Click(c, LayoutSender::SingleEdit1);
        if (layout == Layout::Dual) DualEdit1Click(c, LayoutSender::DualEdit1);
        if (layout == Layout::Full) FullScreen1Click(c, LayoutSender::FullScreen1);
    }
    const MainPanels& P() const { return App.Layout.Panels; }

    AppState App;
    RecordingLayoutNeighbours Neighbours;
    ClientSize Client{1000, 700, 1010, 760};
};

struct Rect {
    int Left, Top, Width, Height;
};

void ExpectBox(const PanelBox& box, const Rect& r, const char* name) {
    EXPECT_EQ(box.Left, r.Left) << name;
    EXPECT_EQ(box.Top, r.Top) << name;
    EXPECT_EQ(box.Width, r.Width) << name;
    EXPECT_EQ(box.Height, r.Height) << name;
}

struct PlacementCase {
    const char* name;
    Layout layout;
    bool below;
    bool panelOn;
    int barX, barY;
    Rect sim, cncedit, splitLine, switchPanel;
};

// Beside, with the bar at 400: the graphics get 1000 - 400 - 120 = 480 and the editor 400 - 32 =
// 368. The graphics are 700 - 55 - 23 = 622 high, the editor 622 - 37 - 41 = 544. Below, with the
// bar at 300: the graphics are 300 + 4 = 304 high and 1000 - 32 - 120 = 848 wide, which leaves the
// editor 622 - 41 - 304 = 277.
TEST_F(LayoutFixture, PlacesThePanelsForEachLayoutAndArrangement) {
    // Client 1000 x 700, window height 760; SplitLinePanel 32 wide, SwitchPanel
    // 120, EditPanel 37, Panel2 41, EditorPanel 23, CncEditMenu 55.
    const PlacementCase cases[] = {
        {"single beside", Layout::Single, false, false, 400, 300,
         {400, 0, 480, 622}, {0, 37, 368, 544}, {368, 37, 32, 645}, {880, 37, 120, 585}},
        {"single below", Layout::Single, true, false, 400, 300,
         {32, 0, 848, 304}, {32, 304, 848, 277}, {0, 37, 32, 645}, {880, 37, 120, 585}},
        {"dual beside", Layout::Dual, false, false, 500, 300,
         {500, 0, 380, 622}, {0, 37, 468, 544}, {468, 37, 32, 645}, {880, 37, 120, 585}},
        {"dual below", Layout::Dual, true, false, 500, 250,
         {32, 0, 848, 254}, {32, 254, 848, 327}, {0, 37, 32, 645}, {880, 37, 120, 585}},
        {"full beside", Layout::Full, false, false, 400, 300,
         {32, 0, 968, 677}, {0, 37, 368, 599}, {0, 37, 32, 700}, {880, 37, 120, 585}},
        {"full below", Layout::Full, true, false, 400, 300,
         {32, 0, 968, 677}, {32, 677, 848, -96}, {0, 37, 32, 700}, {880, 37, 120, 585}},
        {"single beside, control panel on", Layout::Single, false, true, 400, 300,
         {400, 0, 600, 622}, {0, 37, 368, 544}, {368, 37, 32, 645}, {880, 37, 120, 585}},
        {"single below, control panel on", Layout::Single, true, true, 400, 300,
         {32, 0, 968, 304}, {32, 304, 848, 277}, {0, 37, 32, 645}, {880, 37, 120, 585}},
    };
    // Full Screen gives the graphics 1000 - 32 = 968 by 700 - 23 = 677. A control panel frees the
    // 120 of SwitchPanel for them: 1000 - 400 = 600. It is tried with Single Edit alone, because
    // Dual Edit keeps the old layout while such a panel is on.
    for (const PlacementCase& k : cases) {
        SCOPED_TRACE(k.name);
        App = AppState{};
        App.StartupFinished = true;
        Neighbours.PanelOn = k.panelOn;
        Start(k.below, k.barX, k.barY);
        Choose(k.layout);
        EXPECT_EQ(App.Layout.Current, k.layout);
        EXPECT_EQ(App.Layout.EditorBelow, k.below);
        ExpectBox(P().SimPanel, k.sim, "SimPanel");
        ExpectBox(P().Cncedit, k.cncedit, "Cncedit");
        ExpectBox(P().SplitLinePanel, k.splitLine, "SplitLinePanel");
        ExpectBox(P().SwitchPanel, k.switchPanel, "SwitchPanel");
        const bool full = k.layout == Layout::Full;
        EXPECT_EQ(P().Cncedit.Visible, !full);
        // Dual Edit leaves the read-outs as they were.
        EXPECT_EQ(P().SwitchPanel.Visible, !full);
        EXPECT_EQ((k.below ? P().EditFixY : P().EditFixX).Visible, !full);
        // Dual Edit leaves the other bar as it was (the vertical one shown,
        // as the window is designed).
        if (k.layout != Layout::Dual) {
            EXPECT_FALSE((k.below ? P().EditFixX : P().EditFixY).Visible);
        }
    }
}

// The strips stack up from the bottom of the client area: CncEditMenu at 700 - 55 = 645,
// EditorPanel at 645 - 23 = 622, Panel2 at 622 - 41 = 581, MemoPanel at 581 - 41 = 540. The entry
// fields are measured from the editor's right edge, 400 - 32 = 368.
TEST_F(LayoutFixture, TheBarsAndTheStripsFollowThePanels) {
    Start(false, 400, 300);
    Choose(Layout::Single);
    ExpectBox(P().EditFixX, {400, 0, 4, 700}, "EditFixX");
    ExpectBox(P().CncEditMenu, {0, 645, 1000, 55}, "CncEditMenu");
    ExpectBox(P().EditorPanel, {0, 622, 1000, 23}, "EditorPanel");
    // The data-entry strip under the editor, on top of the title bar.
    ExpectBox(P().Panel2, {0, 581, 368, 41}, "Panel2");
    EXPECT_EQ(P().EditData.Left, 368 - 65 - 106 - 6);
    EXPECT_EQ(P().NewLineStart.Left, P().EditData.Left - P().NewLineStart.Width - 4);
    EXPECT_EQ(P().EnterDataButton.Left, 368 - 106 - 2);
    EXPECT_EQ(P().AppendDataButton.Left, P().EnterDataButton.Left);
    ExpectBox(P().MemoPanel, {0, 540, 368, 41}, "MemoPanel");
    EXPECT_EQ(P().CalcFormPanel.Left, 880);
    EXPECT_EQ(P().CalcFormPanel.Height, 585);
    ExpectBox(P().EditPanel, {0, 0, 1000, 37}, "EditPanel");
    EXPECT_EQ(P().StepByStepPanel.Left, 368 + 32 + 1);
    EXPECT_EQ(P().RotatePanel.Left, 368 + 4);

    // Below the graphics the memo takes the right half of the editor's strip.
    LayoutContext c = Context();
    SwitcheditClick(c);
    ExpectBox(P().EditFixY, {32, 300, 848, 4}, "EditFixY");
    EXPECT_EQ(P().MemoPanel.Width, 848 / 2);
    EXPECT_EQ(P().MemoPanel.Left, 32 + 848 - 424);
}

// The panes use the editor panel's own coordinates, so they start at 0, 0 although that panel's
// top is at 37. With the bar at 500 it measures 500 - 32 = 468 by 544: halves of 234 side by side,
// or of 272 stacked.
TEST_F(LayoutFixture, TheEditorPanesFollowTheLayoutAndTheLevel) {
    Start(false, 500, 300);
    Choose(Layout::Dual);
    // Side by side at the first level.
    ExpectBox(P().CncEDit1.Box, {0, 0, 234, 544}, "CncEDit1");
    ExpectBox(P().CncEdit2.Box, {234, 0, 234, 544}, "CncEdit2");
    EXPECT_TRUE(P().CncEDit1.Box.Visible && P().CncEdit2.Box.Visible);
    EXPECT_FALSE(P().CncListBox.Box.Visible);
    EXPECT_TRUE(P().Panel2.Visible && P().CncEditMenu.Visible && P().EditorPanel.Visible);

    // One above the other at any other level.
    Neighbours.Level = 2;
    LayoutContext c = Context();
    ArrangeEditorPanes(c);
    ExpectBox(P().CncEDit1.Box, {0, 0, 468, 272}, "CncEDit1 stacked");
    ExpectBox(P().CncEdit2.Box, {0, 272, 468, 272}, "CncEdit2 stacked");

    // Single Edit: the main editor alone, its rows counted in letters of 16
    // pixels inside a frame of 2.
    Choose(Layout::Single);
    EXPECT_TRUE(P().CncEDit1.Box.Visible);
    EXPECT_FALSE(P().CncEdit2.Box.Visible);
    EXPECT_TRUE(P().CncEDit1.Aqua);
    ExpectBox(P().CncEDit1.Box, {0, 0, 468, 544}, "CncEDit1 single");
    // The frame is taken off twice, and a row that does not fit whole is not counted: 540 / 16 =
    // 33.75 gives 33.
    EXPECT_EQ(App.Layout.ListRows, (544 - 4) / 16);

    // Full Screen hides the data-entry strip and the editor keys.
    Choose(Layout::Full);
    EXPECT_FALSE(P().Panel2.Visible);
    EXPECT_FALSE(P().CncEditMenu.Visible);
    EXPECT_TRUE(P().EditorPanel.Visible);
    // With CncEditMenu hidden, EditorPanel drops to the bottom edge, from 622 to 677.
    EXPECT_EQ(P().EditorPanel.Top, 700 - 23);
}

// The machine mode decides which pane Single Edit shows: mode 2 gives CncListBox, mode 0 the main
// editor.
TEST_F(LayoutFixture, OutsideEditModeSingleEditShowsTheProgramList) {
    Start(false, 400, 300);
    App.MachineMode = 2;
    Choose(Layout::Single);
    EXPECT_TRUE(P().CncListBox.Box.Visible);
    EXPECT_FALSE(P().CncEDit1.Box.Visible);
    ExpectBox(P().CncListBox.Box, {0, 0, 368, 544}, "CncListBox");
    EXPECT_GE(Neighbours.Count("list"), 1);

    Neighbours.Calls.clear();
    App.MachineMode = 0;
    LayoutContext c = Context();
    ArrangeEditorPanes(c);
    EXPECT_TRUE(P().CncEDit1.Box.Visible);
    EXPECT_FALSE(P().CncListBox.Box.Visible);
    EXPECT_EQ(Neighbours.Count("list"), 0);
}

// One drag of one bar. The from value must equal the place Start gives that bar, 400 or 300, since
// the mouse movement is worked out from it.
struct DropCase {
    const char* name;
    bool vertical;      // the vertical bar EditFixX, else EditFixY
    int windowHeight;   // the window's outer height
    int from, to;       // where the drag starts and the mouse is released (bar coordinate)
    int expected;
};

// A drag follows the mouse freely; the bounds are applied on release. The horizontal bar's upper
// bound depends on the window's outer height: a drop at 20 ends at 100 in a window 760 high, but
// at 50 in one 300 high. The vertical bar does not stop at the nearest limit: 10 becomes 350 and
// 1200 becomes 200.
TEST_F(LayoutFixture, ADroppedBarStaysWithinItsBounds) {
    const DropCase cases[] = {
        {"horizontal bar dropped 20 from the top", false, 760, 300, 20, 100},
        {"horizontal bar on a window 300 high", false, 300, 300, 20, 50},
        {"horizontal bar dropped low", false, 760, 300, 700, 510},
        {"horizontal bar dropped in range", false, 760, 300, 333, 333},
        {"vertical bar dropped at 10", true, 760, 400, 10, 350},
        {"vertical bar dropped beyond the window", true, 760, 400, 1200, 200},
        {"vertical bar dropped in range", true, 760, 400, 420, 420},
    };
    for (const DropCase& k : cases) {
        SCOPED_TRACE(k.name);
        App = AppState{};
        App.StartupFinished = true;
        Client.WindowHeight = k.windowHeight;
        Start(!k.vertical, 400, 300);
        Choose(Layout::Single);
        WindowLayout& layout = App.Layout;
        // Grab the bar 2 pixels into it and move the mouse to the drop place.
        EditFixMouseDown(layout, 2, 2);
        LayoutContext c = Context();
        if (k.vertical) {
            // Mouse positions count from the bar's own edge, so the bar moves by the difference
            // from the grab point. From 400 to 420 the argument is 2 + 420 - 400 = 22, and 22 - 2
            // moves it 20.
            EditFixXMouseMove(layout, 2 + k.to - k.from);
            EXPECT_EQ(layout.Panels.EditFixX.Left, k.to);
            EditFixXMouseUp(c);
            EXPECT_EQ(layout.Panels.EditFixX.Left, k.expected);
            EXPECT_EQ(layout.Panels.SimPanel.Left, k.expected);
        } else {
            EditFixYMouseMove(layout, 2 + k.to - k.from);
            EXPECT_EQ(layout.Panels.EditFixY.Top, k.to);
            EditFixYMouseUp(c);
            EXPECT_EQ(layout.Panels.EditFixY.Top, k.expected);
            EXPECT_EQ(layout.Panels.SimPanel.Height, k.expected + 4);
        }
        EXPECT_FALSE(layout.Dragging);
        Client.WindowHeight = 760;
    }
}

TEST_F(LayoutFixture, AMouseMoveWithoutAPressLeavesTheBar) {
    Start(false, 400, 300);
    EditFixXMouseMove(App.Layout, 50);
    EditFixYMouseMove(App.Layout, 50);
    EXPECT_EQ(P().EditFixX.Left, 400);
    EXPECT_EQ(P().EditFixY.Top, 300);
}

// Two remedies for narrow graphics, chosen by what triggered the placement. Releasing the bar
// widens 120 to 150 by moving the bar 30 to the left; a resize leaves the bar alone and changes
// the arrangement instead.
TEST_F(LayoutFixture, NarrowGraphicsMoveTheReleasedBarLeftOrPutTheEditorBelow) {
    // Bar at 760: the graphics are 1000 - 760 - 120 = 120 wide.
    Start(false, 760, 300);
    Choose(Layout::Single);
    ASSERT_EQ(P().SimPanel.Width, 120);
    ASSERT_FALSE(App.Layout.EditorBelow);
    EditFixMouseDown(App.Layout, 1, 1);
    LayoutContext c = Context();
    EditFixXMouseUp(c);
    EXPECT_EQ(P().EditFixX.Left, 730);
    EXPECT_EQ(P().SimPanel.Width, 150);
    EXPECT_FALSE(App.Layout.EditorBelow);

    // A window resize never moves the bar; graphics narrower than 100 give
    // way to the editor-below arrangement.
    App.Layout.Panels.EditFixX.Left = 800;
    // Two resizes are needed because the width is judged before the panels are placed: the first
    // still sees 150 and leaves 1000 - 800 - 120 = 80, and the second acts on that 80.
    FormResize(c, LayoutSender::MainWindow);  // graphics now 80 wide
    ASSERT_EQ(P().SimPanel.Width, 80);
    Neighbours.Calls.clear();
    FormResize(c, LayoutSender::MainWindow);
    EXPECT_TRUE(App.Layout.EditorBelow);
    EXPECT_TRUE(P().EditFixY.Visible);
    EXPECT_FALSE(P().EditFixX.Visible);
    EXPECT_EQ(P().EditFixX.Left, 800);
    ExpectBox(P().SimPanel, {32, 0, 848, 304}, "SimPanel below");
    // The nested placement stops and starts the timer once more; the
    // first placement leaves it stopped.
    EXPECT_EQ(Neighbours.Calls.front(), "stop timer");
    EXPECT_EQ(Neighbours.Count("stop timer"), 2);
    EXPECT_EQ(Neighbours.Count("start timer"), 1);
    EXPECT_EQ(Neighbours.Calls.back(), "start timer");
    EXPECT_EQ(Neighbours.Count("new billet"), 1);
}

TEST_F(LayoutFixture, SwitchingBesideBringsAStrayBarToTheMiddle) {
    // A bar out of range goes to half the window width, 1010 / 2 = 505. On the left 15 is out and
    // 20 is kept; on the right 600 is out and 514 is kept.
    struct Case {
        int bar, expected;
    };
    // Window 1010 wide: the calculator needs the bar at 514 or less.
    for (const Case& k : {Case{15, 505}, Case{600, 505}, Case{20, 20}, Case{514, 514}}) {
        SCOPED_TRACE(k.bar);
        App = AppState{};
        App.StartupFinished = true;
        Start(true, k.bar, 300);
        LayoutContext c = Context();
        SwitcheditClick(c);
        EXPECT_FALSE(App.Layout.EditorBelow);
        EXPECT_EQ(P().EditFixX.Left, k.expected);
        EXPECT_TRUE(P().EditFixX.Visible);
        EXPECT_FALSE(P().EditFixY.Visible);
    }
}

// Until StartupFinished is set, a resize leaves the graphics alone and rebuilds no billet, though
// it still stops and starts the timer. SplitLinePanel is placed along with the bars.
TEST_F(LayoutFixture, BeforeStartupHasFinishedOnlyTheBarsArePlaced) {
    App.StartupFinished = false;
    Start(false, 400, 300);
    const PanelBox sim = P().SimPanel;
    LayoutContext c = Context();
    FormResize(c, LayoutSender::MainWindow);
    EXPECT_EQ(P().SimPanel, sim);
    ExpectBox(P().EditFixX, {400, 0, 4, 700}, "EditFixX");
    EXPECT_EQ(P().SplitLinePanel.Top, 37);
    // "Full Screen" is checked until start-up chooses Single Edit.
    EXPECT_EQ(P().SplitLinePanel.Height, 760 - 23 - 37);
    EXPECT_EQ(Neighbours.Calls, (std::vector<std::string>{"stop timer", "start timer"}));
}

// The timer stands still while the billet is rebuilt and the line shown. The plain "new billet"
// shows that ProgramRunning was false during the rebuild, and the last check that it was put back.
TEST_F(LayoutFixture, APlacementRebuildsTheBilletAsIfNoProgramRan) {
    Start(false, 400, 300);
    App.ProgramRunning = true;
    LayoutContext c = Context();
    FormResize(c, LayoutSender::MainWindow);
    EXPECT_EQ(Neighbours.Calls,
              (std::vector<std::string>{"stop timer", "new billet", "show line 7", "start timer"}));
    EXPECT_TRUE(App.ProgramRunning);
}

// Called for another sender, a command just records the layout in Current, without a placement or
// a call to the neighbours. From its own menu item it goes on to place the panels, and Single Edit
// presses EDIT first.
TEST_F(LayoutFixture, OnlyTheirOwnMenuItemsMakeTheLayoutCommandsPlaceThePanels) {
    Start(false, 400, 300);
    LayoutContext c = Context();
    SingleEdit1Click(c, LayoutSender::Other);
    EXPECT_EQ(App.Layout.Current, Layout::Single);
    EXPECT_TRUE(Neighbours.Calls.empty());

    SingleEdit1Click(c, LayoutSender::SingleEdit1);
    EXPECT_EQ(Neighbours.Calls.front(), "EDIT");
    EXPECT_EQ(Neighbours.Count("new billet"), 2);

    Neighbours.Calls.clear();
    DualEdit1Click(c, LayoutSender::Other);
    EXPECT_EQ(App.Layout.Current, Layout::Dual);
    FullScreen1Click(c, LayoutSender::DualEdit1);
    EXPECT_EQ(App.Layout.Current, Layout::Full);
    EXPECT_TRUE(Neighbours.Calls.empty());
    FullScreen1Click(c, LayoutSender::FullScreen1);
    EXPECT_EQ(Neighbours.Count("new billet"), 1);
    DualEdit1Click(c, LayoutSender::DualEdit1);
    // Calls was not cleared after Full Screen, so this is its 1 plus 2 for Dual Edit.
    EXPECT_EQ(Neighbours.Count("new billet"), 3);
    EXPECT_EQ(Neighbours.Count("EDIT"), 0);
}

// While a control panel is on, Dual Edit leaves Current at Single. It still shows the editor and
// the bar of the present arrangement, but places nothing and calls no neighbour.
TEST_F(LayoutFixture, DualEditWithAControlPanelShownKeepsTheLayout) {
    Start(true, 400, 300);
    Choose(Layout::Single);
    Neighbours.PanelOn = true;
    Neighbours.Calls.clear();
    // Hidden by hand, so that finding it visible afterwards proves the command showed it.
    App.Layout.Panels.Cncedit.Visible = false;
    Choose(Layout::Dual);
    EXPECT_EQ(App.Layout.Current, Layout::Single);
    EXPECT_TRUE(P().Cncedit.Visible);
    EXPECT_TRUE(P().EditFixY.Visible);
    EXPECT_TRUE(Neighbours.Calls.empty());
}

TEST(LayoutCommands, AClickOnTheDataEntryStripPressesEditAndStartsTheEntry) {
    RecordingLayoutNeighbours n;
    Panel2Click(n);
    EXPECT_EQ(n.Calls, (std::vector<std::string>{"EDIT", "automatic entry"}));
}

// A round trip: capture from a layout, write as text lines, load into a second state, apply to a
// new layout. Both arrangements are run, since each has its own keyword line.
TEST(LayoutConfiguration, TheArrangementAndTheBarsSurviveTheConfigurationFile) {
    for (bool below : {false, true}) {
        SCOPED_TRACE(below);
        WindowLayout layout;
        layout.EditorBelow = below;
        layout.Panels.EditFixX.Left = 432;
        layout.Panels.EditFixY.Top = 276;
        shared::ConfigurationState config;
        CaptureLayoutConfiguration(layout, config);

        shared::ControlSelection control;
        const shared::ScreenGeometry screen{1280, 800, 30};
        const auto lines = shared::BuildConfigurationLines(config, control, screen);
        const auto has = [&lines](const std::string& line) {
            for (const auto& l : lines)
                if (l == line) return true;
            return false;
        };
        EXPECT_TRUE(has(below ? "EDITDOWNBELOW" : "EDITTOLEFT"));
        EXPECT_FALSE(has(below ? "EDITTOLEFT" : "EDITDOWNBELOW"));

        shared::ConfigurationState read;
        // Starts at the opposite value, so a load that ignored the keyword could not pass by a
        // matching default.
        read.EditorBelow = !below;
        shared::LoadSettings(lines, screen, read);
        WindowLayout restored;
        ApplyLayoutConfiguration(read, restored);
        EXPECT_EQ(restored.EditorBelow, below);
        EXPECT_EQ(restored.Panels.EditFixX.Left, 432);
        EXPECT_EQ(restored.Panels.EditFixY.Top, 276);
        EXPECT_EQ(restored.Panels.EditFixY.Visible, below);
        EXPECT_EQ(restored.Panels.EditFixX.Visible, !below);
    }
}

}  // namespace
}  // namespace trunovo::services
