// New Billet in its two strengths, against a graphics host that writes
// every call into one log: the reset from the New Billet item rebuilds the
// material only, every other sender lays the views out and fits a new
// scale first, and the Load Cnc Program item moves the tool before it is
// drawn.
#include "app/commands/new_billet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace trunovo::app {
namespace {

using shared::ViewButton;
using CallLog = std::vector<std::string>;

// Gives each view mode the text that ShowView writes into the log, so entering a view can be
// compared like any other call. A value outside the six cases comes back as "?", which no expected
// list here contains, so it would show up as a mismatch.
const char* ModeName(ViewMode mode) {
    switch (mode) {
        case ViewMode::Turn3d: return "turn 3d";
        case ViewMode::TurnPlan: return "turn plan";
        case ViewMode::TurnToolPath: return "turn tool path";
        case ViewMode::Mill3d: return "mill 3d";
        case ViewMode::MillSide: return "mill side";
        case ViewMode::MillPlan: return "mill plan";
    }
    return "?";
}

// The queries answer from public fields that a test sets beforehand, and the commands append one
// entry each to Log, so a whole run can be compared as an ordered list. Nothing is drawn. Fields
// keep their values from one run to the next within a test.
class FakeGraphicsHost final : public NewBilletHost {
public:
    bool Turning = false, Parameter = false, Linked = false, PickerShown = false, ToolPathOn = false;
    // A set, because several buttons can be down at once. The order in which a test lists them is
    // lost, so the order of the views in the log comes from the code under test.
    std::set<ViewButton> Down;
    // Scales the plan height before the outline is placed: a height of 100 at zoom 1.5 counts as
    // 150.
    float Zoom = 1.0f;
    int Line = 0;
    CallLog Log;

    bool TurningMode() const override { return Turning; }
    bool ParameterMode() const override { return Parameter; }
    bool MachineLink() const override { return Linked; }
    bool ViewButtonDown(ViewButton button) const override { return Down.count(button) != 0; }
    float ViewZoom() const override { return Zoom; }
    int CurrentLine() const override { return Line; }
    bool ToolPathDrawing() const override { return ToolPathOn; }
    bool PickerVisible() const override { return PickerShown; }

    void FillDesignPickerList() override { Log.push_back("FillDesignPickerList"); }
    // The one command that also changes an answer: ToolPathDrawing afterwards reports what was set
    // here. A run that ends with "tool path on" therefore hands the next run a host with the trace
    // already on.
    void SetToolPathDrawing(bool on) override {
        ToolPathOn = on;
        Log.push_back(on ? "tool path on" : "tool path off");
    }
    void StopPartOff() override { Log.push_back("part-off off"); }
    void HidePartOffImage() override { Log.push_back("hide PartOffImage"); }
    void PaintSideViewPanel() override { Log.push_back("side view colour"); }
    // The flag's value is part of the entry, so a rebuild shows as "unchanged" near its start and
    // "changed" near its end instead of two equal entries.
    void SetGraphicsChanged(bool changed) override { Log.push_back(changed ? "changed" : "unchanged"); }
    void MarkViewsForRedraw() override { Log.push_back("redraw views"); }
    void ArrangeEditorPanes() override { Log.push_back("ArrangeEditorPanes"); }
    void FixSimPanelSize() override { Log.push_back("FixSimPanelSize"); }
    void SizePlanImages() override { Log.push_back("SizePlanImages"); }
    void ClearPlanImage() override { Log.push_back("ClearPlanImage"); }
    void CalculateGraphicsScale() override { Log.push_back("CalculateGraphicsScale"); }
    void SetupBilletGeometry() override { Log.push_back("SetupBilletGeometry"); }
    void SetUp3dGraphics() override { Log.push_back("SetUp3dGraphics"); }
    void InitBilletGrid() override { Log.push_back("InitBilletGrid"); }
    void MakeRoundBilletGrid() override { Log.push_back("MakeRoundBilletGrid"); }
    void ShowSelectedToolImages() override { Log.push_back("ShowSelectedToolImages"); }
    void SetupToolProfile() override { Log.push_back("SetupToolProfile"); }
    void FitShadingPanelsToBillet() override { Log.push_back("FitShadingPanelsToBillet"); }
    void RefreshBilletShading() override { Log.push_back("RefreshBilletShading"); }
    void SetGraphicsFlipped(bool flipped) override { Log.push_back(flipped ? "flipped" : "not flipped"); }
    void UpdateToolPosition() override { Log.push_back("UpdateToolPosition"); }
    void ShowNewMove() override { Log.push_back("ShowNewMove"); }
    void ShowNewMoveTurn() override { Log.push_back("ShowNewMoveTurn"); }
    void RedrawTurningView() override { Log.push_back("RedrawTurningView"); }
    void UpdateTimerTimer() override { Log.push_back("UpdateTimerTimer"); }
    void ShowView(ViewMode mode) override { Log.push_back(ModeName(mode)); }
    void EnableGraphicsTimer() override { Log.push_back("graphics timer on"); }
    void ShowCurrentLine(int line) override { Log.push_back("ShowCurrentLine " + std::to_string(line)); }

    bool Called(const std::string& call) const { return std::find(Log.begin(), Log.end(), call) != Log.end(); }
    // Index of the first entry with this text, or the log's length if there is none. Later
    // repeats, such as a second "redraw views", are not seen.
    std::ptrdiff_t At(const std::string& call) const {
        return std::find(Log.begin(), Log.end(), call) - Log.begin();
    }
};

// GoogleTest builds a new fixture for each test, so settings, log and host start from their
// defaults every time. Context comes last because members are initialised in declaration order and
// its initialiser names all the others.
struct NewBilletTest : ::testing::Test {
    shared::MachineSettings Settings;
    shared::MachineValues Values;
    shared::BilletGeometry Billet;
    shared::PixelBox BilletRect;
    shared::MessageTable Messages;
    shared::RecordingMessenger Shown;
    FakeGraphicsHost Host;
    NewBilletContext Context{Settings, Values, Billet, BilletRect, Messages, Shown, Host};

    NewBilletTest() {
        // 130 entries make the indices 0 to 129 valid. Only entry 127 has text, so a refusal that
        // took another entry would show an empty string and fail the comparison.
        Messages.RaduvaVoridova.assign(130, "");
        Messages.RaduvaVoridova[127] = "graphics screen open";
        // With these heights a mill's outline lands at (600 - 100) / 2 = 250 unless a test changes
        // them.
        Billet.Frame.Image4Height = 600;
        Billet.PlanBillet.Height = 100;
    }
    // Clears the log first, so the result holds this one call's entries. The returned log is a
    // copy and survives the next Run, while Called and At look at the latest run. Settings, Values
    // and the host's other fields are not reset.
    CallLog Run(NewBilletSender sender) {
        Host.Log.clear();
        NewBillet1Click(Context, sender);
        return Host.Log;
    }
};

// The picker is hidden, so its list is filled before anything else. The comparison covers the
// whole log, which means an added, missing or moved call fails, not just a wrong one.
TEST_F(NewBilletTest, TheNewBilletItemGivesTheMaterialBackWithoutANewScale) {
    EXPECT_EQ(Run(NewBilletSender::NewBilletItem),
              (CallLog{"FillDesignPickerList", "tool path off", "changed", "redraw views", "InitBilletGrid",
                       "ShowNewMove", "graphics timer on"}));
    EXPECT_FALSE(Host.Called("CalculateGraphicsScale"));
    EXPECT_FALSE(Host.Called("SetupBilletGeometry"));

    // The tool-path view is drawn again over a cleared picture.
    Host.Down = {ViewButton::ToolPath};
    Settings.RoundBillet = true;
    // The round grid is made directly after the plain one. The trace is off from the start of the
    // reset and comes back on only after the cleared picture has had its slice update.
    EXPECT_EQ(Run(NewBilletSender::NewBilletItem),
              (CallLog{"FillDesignPickerList", "tool path off", "changed", "redraw views", "InitBilletGrid",
                       "MakeRoundBilletGrid", "ShowNewMove", "graphics timer on", "ClearPlanImage", "changed",
                       "UpdateTimerTimer", "tool path on"}));

    // A lathe: the part-off picture goes, the round box means nothing, the
    // turned view is drawn whole and there is no milling tool-path view.
    Host.Turning = true;
    // RoundBillet and the tool-path button are still set from the run before, so the missing round
    // grid and plan clearing are due to Turning alone.
    EXPECT_EQ(Run(NewBilletSender::NewBilletItem),
              (CallLog{"FillDesignPickerList", "tool path off", "hide PartOffImage", "changed", "redraw views",
                       "InitBilletGrid", "RedrawTurningView", "graphics timer on"}));
}

// The picker is shown here, which is why the list has no FillDesignPickerList.
TEST_F(NewBilletTest, AnyOtherSenderRebuildsScaleViewsAndBilletInOrder) {
    Host.Line = 12;
    Host.PickerShown = true;
    Host.Down = {ViewButton::View3d};
    // The order carries the dependencies: panes and images get their sizes before the scale is
    // calculated, scale and billet geometry precede the grid, and the tool is drawn before the
    // pressed view is entered. The graphics count as unchanged throughout and are marked changed
    // only once the current line is shown.
    const CallLog expected = {"side view colour", "part-off off", "hide PartOffImage", "unchanged",
                              "ArrangeEditorPanes", "FixSimPanelSize", "SizePlanImages", "ClearPlanImage",
                              "CalculateGraphicsScale", "SetupBilletGeometry", "SetUp3dGraphics", "InitBilletGrid",
                              "ShowSelectedToolImages", "SetupToolProfile", "redraw views",
                              "FitShadingPanelsToBillet", "RefreshBilletShading", "ShowNewMove", "mill 3d",
                              "ShowCurrentLine 12", "changed", "redraw views"};
    EXPECT_EQ(Run(NewBilletSender::Other), expected);
    EXPECT_LT(Host.At("CalculateGraphicsScale"), Host.At("InitBilletGrid"));

    // The program's own load also puts the tool where the program has it
    // before drawing it.
    const CallLog loaded = Run(NewBilletSender::LoadCncProgram);
    // If UpdateToolPosition were absent, the left side would be the log's length plus one, which
    // At cannot return, so this equality also proves that the call was made directly before
    // ShowNewMove.
    EXPECT_EQ(Host.At("UpdateToolPosition") + 1, Host.At("ShowNewMove"));
    // 23 entries against 22: the tool position is the single addition to the rebuild.
    EXPECT_EQ(loaded.size(), expected.size() + 1);

    // The framed link draws the tool itself.
    Host.Linked = true;
    // Uses the sender that would otherwise make both calls, so their absence comes from the link.
    Run(NewBilletSender::LoadCncProgram);
    EXPECT_FALSE(Host.Called("UpdateToolPosition"));
    EXPECT_FALSE(Host.Called("ShowNewMove"));

    Host.Linked = false;
    Host.Turning = true;
    Settings.RoundBillet = true;
    Run(NewBilletSender::Other);
    // A lathe has its own move drawing in place of ShowNewMove, and the round billet setting has
    // no effect in a rebuild either.
    EXPECT_TRUE(Host.Called("ShowNewMoveTurn"));
    EXPECT_FALSE(Host.Called("MakeRoundBilletGrid"));
}

// On a lathe the side and plan buttons both lead to the turned plan. On a mill the tool-path
// button enters the plan view and then starts the trace; with the 3D button also down, the 3D view
// is entered first.
TEST_F(NewBilletTest, EveryViewButtonThatIsDownIsEnteredAgainInTheTestedOrder) {
    struct Case {
        bool turning;
        std::set<ViewButton> down;
        CallLog views;
    } const cases[] = {
        {false, {ViewButton::View3d}, {"mill 3d"}},
        {false, {ViewButton::SideView}, {"mill side"}},
        {false, {ViewButton::PlanView}, {"mill plan"}},
        {false, {ViewButton::ToolPath}, {"mill plan", "changed", "UpdateTimerTimer", "tool path on"}},
        {false, {ViewButton::ToolPath, ViewButton::View3d},
         {"mill 3d", "mill plan", "changed", "UpdateTimerTimer", "tool path on"}},
        {true, {ViewButton::View3d}, {"turn 3d"}},
        {true, {ViewButton::SideView}, {"turn plan"}},
        {true, {ViewButton::PlanView}, {"turn plan"}},
        {true, {ViewButton::ToolPath}, {"turn tool path"}},
        {true, {}, {}},
    };
    for (const Case& k : cases) {
        Host.Turning = k.turning;
        Host.Down = k.down;
        const CallLog log = Run(NewBilletSender::Other);
        // The views are the entries between the tool being drawn and the current line being shown.
        // Both markers must be in the log, so Linked has to stay false and Line has to stay 0
        // here. With no button down the two positions meet and the slice is empty.
        const auto from = std::find(log.begin(), log.end(), k.turning ? "ShowNewMoveTurn" : "ShowNewMove") + 1;
        const auto to = std::find(log.begin(), log.end(), "ShowCurrentLine 0");
        EXPECT_EQ(CallLog(from, to), k.views) << k.turning << " " << k.down.size();
    }
}

// The free height is the picture less the zoomed plan, halved for a mill and divided by three for
// a lathe: 600 - 150 = 450 gives 225, and 600 - 50 = 550 gives 183. Back cutting doubles after the
// division: 500 / 3 = 166, then 332, where doubling first would give 333. Likewise -7 / 3 = -2,
// then -4.
TEST_F(NewBilletTest, TheOutlineStandsInThePlanPictureByKind) {
    struct Case {
        bool turning;
        bool backCutting;
        int image4Height;
        int planHeight;
        float zoom;
        int offset;
        int top;
    } const cases[] = {
        {false, false, 600, 100, 1.0f, 0, 250},  // (600 - 100) div 2
        {false, true, 600, 100, 1.0f, 0, 250},   // back cutting is a lathe's
        {true, false, 600, 100, 1.0f, 0, 166},   // (600 - 100) div 3
        {true, true, 600, 100, 1.0f, 0, 332},    // twice as low
        {true, true, 601, 100, 1.0f, 0, 334},
        {false, false, 600, 100, 1.5f, 0, 225},  // the zoomed plan
        {true, false, 600, 100, 0.5f, 0, 183},
        {false, false, 600, 100, 1.0f, 7, 257},  // the offset is added last
        {true, true, 600, 100, 1.0f, 7, 339},
        {false, false, 101, 104, 1.0f, 0, -1},   // taller than the picture: truncated toward zero
        {true, true, 100, 107, 1.0f, 0, -4},
        {false, false, 0, 0, 1.0f, 0, 0},
    };
    for (const Case& k : cases) {
        Host.Turning = k.turning;
        Host.Zoom = k.zoom;
        Settings.BackCutting = k.backCutting;
        Billet.Frame.Image4Height = k.image4Height;
        Billet.PlanBillet.Height = k.planHeight;
        Billet.BilletRectTopOffset = k.offset;
        // No case expects -999, so a run that left Top alone would fail.
        BilletRect.Top = -999;
        Run(NewBilletSender::Other);
        EXPECT_EQ(BilletRect.Top, k.top) << k.turning << k.backCutting << " " << k.image4Height << " " << k.zoom;
    }

    // The reset leaves the outline where it is.
    BilletRect.Top = 42;
    // The last case left both heights and the offset at 0, so a recalculation would put Top at 0
    // rather than 42.
    Run(NewBilletSender::NewBilletItem);
    EXPECT_EQ(BilletRect.Top, 42);
}

// The settings hold text and the machine values hold floats; the rebuild converts between them. Y
// has its limits reversed on purpose, and Z has a maximum that is not a number.
TEST_F(NewBilletTest, ARebuildTakesTheTravelLimitsAndHomeFromTheSettings) {
    Settings.EditMinX = "-20";
    Settings.EditMaxX = "300";
    Settings.EditMinY = "10";
    Settings.EditMaxY = "-40";
    Settings.EditMinZ = "0";
    Settings.EditMaxZ = "abc";
    Settings.EditHomeOnX = "290";
    Settings.EditHomeOnY = "5.5";
    Settings.EditHomeOnZ = "180";
    Run(NewBilletSender::NewBilletItem);
    // The reset does not read the limits: MaxX stays 0 although the setting says 300.
    EXPECT_EQ(Values.TravelLimits.MaxX, 0.0f);

    Run(NewBilletSender::Other);
    const shared::AxisLimits& t = Values.TravelLimits;
    EXPECT_EQ((std::vector<float>{t.MinX, t.MaxX, t.MinY, t.MaxY, t.MinZ, t.MaxZ}),
              (std::vector<float>{-20, 300, 10, -40, 0, 0}));
    // A range is the distance between the two limits whatever their order: 300 - (-20) = 320 for
    // X, and 10 down to -40 is 50 for Y, not -50.
    EXPECT_FLOAT_EQ(Values.TravelRanges.X, 320.0f);
    EXPECT_FLOAT_EQ(Values.TravelRanges.Y, 50.0f);
    EXPECT_FLOAT_EQ(Values.TravelRanges.Z, 0.0f);
    EXPECT_FLOAT_EQ(Values.HomePosition.X, 290.0f);
    EXPECT_FLOAT_EQ(Values.HomePosition.Y, 5.5f);
    // Home is taken as written, not held within the travel: 180 stays although both Z limits came
    // out as 0.
    EXPECT_FLOAT_EQ(Values.HomePosition.Z, 180.0f);
    // Text that is not a number counts as 0 and brings up no message.
    EXPECT_TRUE(Shown.Texts.empty());
}

// Parameter mode stops all three senders. The picker's list is the only thing touched before the
// message, so the views, billet and tool stay as they were.
TEST_F(NewBilletTest, TheGraphicsScreenRefusesNewBilletAfterThePickerIsRefilled) {
    Host.Parameter = true;
    for (const NewBilletSender sender :
         {NewBilletSender::NewBilletItem, NewBilletSender::LoadCncProgram, NewBilletSender::Other}) {
        // Run clears the host's log but not the messages, so each sender needs its own clean list
        // to show exactly one.
        Shown.Texts.clear();
        EXPECT_EQ(Run(sender), CallLog{"FillDesignPickerList"});
        EXPECT_EQ(Shown.Texts, std::vector<std::string>{"graphics screen open"});
    }
    // An open picker keeps its list.
    Host.PickerShown = true;
    EXPECT_TRUE(Run(NewBilletSender::Other).empty());
}

// The button works through the reset, not the rebuild: Line is 3, yet neither full list below has
// a ShowCurrentLine entry.
TEST_F(NewBilletTest, TheSpeedButtonResetsAndDrawsTheViewsAfresh) {
    Host.PickerShown = true;
    Host.ToolPathOn = true;
    Host.Line = 3;
    EXPECT_EQ(Run(NewBilletSender::NewBilletItem).front(), "tool path off");
    Host.Log.clear();
    Host.ToolPathOn = false;
    // Called directly rather than through Run, so the log is cleared by hand first. The button
    // unflips the graphics and refreshes the shading, performs the same steps as the reset item,
    // and ends with one more slice update.
    NewBilletClick(Context);
    EXPECT_EQ(Host.Log, (CallLog{"not flipped", "RefreshBilletShading", "redraw views", "tool path off", "changed",
                                 "redraw views", "InitBilletGrid", "ShowNewMove", "graphics timer on", "changed",
                                 "UpdateTimerTimer"}));

    // With the tool-path view, the trace is started again over a cleared
    // picture.
    Host.Down = {ViewButton::ToolPath};
    Host.Log.clear();
    NewBilletClick(Context);
    // The trace starts twice: once at the end of the reset and once by the button itself, which
    // switches it off and clears the picture again. The closing update makes three slice updates
    // in all.
    EXPECT_EQ(Host.Log, (CallLog{"not flipped", "RefreshBilletShading", "redraw views", "tool path off", "changed",
                                 "redraw views", "InitBilletGrid", "ShowNewMove", "graphics timer on", "ClearPlanImage",
                                 "changed", "UpdateTimerTimer", "tool path on", "tool path off", "ClearPlanImage",
                                 "changed", "UpdateTimerTimer", "tool path on", "changed", "UpdateTimerTimer"}));

    Host.Turning = true;
    Host.Log.clear();
    NewBilletClick(Context);
    // The tool-path button is still down from before, but a lathe gets neither a trace nor slice
    // updates; its turned view is redrawn as the last step.
    EXPECT_EQ(Host.Log.back(), "RedrawTurningView");
    EXPECT_FALSE(Host.Called("UpdateTimerTimer"));
}

}  // namespace
}  // namespace trunovo::app
