// The milling and punching tool drawing: what one position changes in the
// picture, the material and the shapes' places, and what it leaves alone.
#include "motion/tools/tool_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "motion/display/display_form.h"
#include "motion/queue/jog_to_position.h"
#include "motion/tools/tool_drawing_fixture.h"

namespace trunovo::motion {
namespace {

using shared::Point3;

// Each test starts from fresh fixture records. A billet position (x, y) is drawn at (kLeft + 2x,
// kTop + 200 - 2y), so (50, 50) is pixel (120, 120); many expected values below come from this.
// Heights in the grid are pixels too, 40 for the uncut billet.
struct ToolDrawingTest : ::testing::Test, testing::ToolDrawingFixture {
    int PixelAt(platform::CanvasPoint p) const { return display.Image4.Pixel(p.X, p.Y); }
    // The rapid from (40, 50) up to the tool at (40, 80) is black dash-dot:
    // a dash of 9, a gap of 6, a dot of 3.
    void ExpectDashDotRapidUpFromY50() const {
        // ToolScreen has to hold the rapid's end already, so the step is drawn first. Counting
        // from the start pixel upwards, 0 to 8 are the dash, 9 to 14 the gap and 15 to 17 the dot;
        // the four checks stand at the edges.
        const int x = display.ToolScreen.X;
        const int top = kTop + 100;
        EXPECT_EQ(display.Image4.Pixel(x, top - 8), platform::kBlack);
        EXPECT_EQ(display.Image4.Pixel(x, top - 9), platform::kWhite);
        EXPECT_EQ(display.Image4.Pixel(x, top - 15), platform::kBlack);
        EXPECT_EQ(display.Image4.Pixel(x, top - 18), platform::kWhite);
    }
    // Comes before SetTool in a test, because SetTool reads the control type into the punch flag
    // it passes to SetupToolProfile.
    void Punching() {
        control.Checked = shared::ControlType::CNCGravik;
        culling.ToolPathDrawing = true;
    }
};

TEST_F(ToolDrawingTest, ACutLowersTheCellsUnderTheToolToItsDepth) {
    drawing.ShowNewMove({50, 50, -5});
    EXPECT_EQ(display.ToolPixelDepth, -10);
    // 5 mm at 2 pixels a millimetre is 10, leaving 30 of 40. The radius is 10 pixels: X 54.5 is 9
    // from the centre and cut, X 56 is 12 away and keeps its full height.
    EXPECT_EQ(CellAt(50, 50), kFull - 10);
    EXPECT_EQ(CellAt(54.5f, 50), kFull - 10);
    EXPECT_EQ(CellAt(56, 50), kFull);
    EXPECT_EQ(display.ToolScreen.X, kLeft + 100);
    EXPECT_EQ(display.ToolScreen.Y, kTop + 100);
    EXPECT_EQ(fanuc0M[ReadoutField::Z_AXes], "  -5.000");
}

TEST_F(ToolDrawingTest, WithTheLinkOnOnlyTheShownPositionChanges) {
    Switches().MachineLink = true;
    const std::vector<std::int32_t> before = Cells();
    const std::uint64_t revision = display.Revision;
    drawing.ShowNewMove({50, 50, -5});
    EXPECT_EQ(display.ShownPosition.Z, -5);
    EXPECT_EQ(Cells(), before);
    EXPECT_EQ(display.Revision, revision);
    EXPECT_EQ(display.ToolScreen.X, 0);
    EXPECT_EQ(fanuc0M.TotalWrites() + mainPanel.TotalWrites(), 0);

    // Before the main window is shown, likewise.
    Switches().MachineLink = false;
    run.Started = false;
    drawing.ShowNewMove({20, 20, -5});
    EXPECT_EQ(display.ShownPosition.X, 20);
    EXPECT_EQ(Cells(), before);
}

TEST_F(ToolDrawingTest, AToolAboveTheBilletMovesTheShapesButCutsNothing) {
    const std::vector<std::int32_t> before = Cells();
    // The first two points are above the top. The other two are at cutting depth but off the
    // billet, the last one by a very large distance, so no cell lies under them.
    for (const Point3 p : {Point3{50, 50, 3}, Point3{10, 90, 0.4f}, Point3{-500, 7, -5}, Point3{1e9f, -1e9f, -5}}) {
        drawing.ShowNewMove(p);
        EXPECT_EQ(Cells(), before) << p.X;
    }
    // Brings the shapes back to a known place after the far-off points. The fixture's end mill is
    // shown by Gravik, a type with # by GraphicToolDiam.
    drawing.ShowNewMove({50, 50, 3});
    EXPECT_TRUE(display.Gravik.Visible);
    EXPECT_FALSE(display.GraphicToolDiam.Visible);
    // Centred at the tool's place, one pixel right and down.
    EXPECT_EQ(display.Gravik.Left, kLeft + 100 - 10 + 1);
    // Left and top both come to 20 + 100 - 10 + 1 = 111, where 10 is half the shape's 20 pixels.
    EXPECT_EQ(display.Gravik.Top, kTop + 100 - 10 + 1);
}

TEST_F(ToolDrawingTest, PositionsThatAreNoNumbersChangeNothingAndDoNotFail) {
    const std::vector<std::int32_t> before = Cells();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 1e30 is finite but far outside an int, so it tests the conversion to pixels apart from the
    // infinities. There is no check inside the loop: to return at all is part of the test.
    for (const Point3 p : {Point3{nan, nan, nan}, Point3{inf, -inf, inf}, Point3{-inf, inf, 1e30f}}) {
        drawing.ShowNewMove(p);
        drawing.ShowNewMove328(p);
    }
    // The trace needs a start and an end, and here both are infinite, in opposite directions.
    culling.ToolPathDrawing = true;
    drawing.ShowNewMove({inf, 0, 0});
    drawing.ShowNewMove({-inf, 0, 0});
    EXPECT_EQ(Cells(), before);
}

TEST_F(ToolDrawingTest, WithoutAutomaticOffsetsProgramXZeroIsTheBilletsLeftEdge) {
    state.WorkDatum = {30, 40, 0};
    machine.Settings.AutoToolOffsets = false;
    // Z 60 clears the billet under either setting: 60 above the top, or 40 above it when counted
    // from the table of a 20 mm billet.
    drawing.ShowNewMove({0, 0, 60});
    EXPECT_EQ(display.ToolScreen.X, display.BilletRect.Left);
    EXPECT_EQ(display.ToolScreen.Y, display.BilletRect.Top + graphics.PlanBilletHeight);

    // With them the work datum is the billet's corner.
    machine.Settings.AutoToolOffsets = true;
    drawing.ShowNewMove({30, 40, 60});
    EXPECT_EQ(display.ToolScreen.X, display.BilletRect.Left);
    EXPECT_EQ(display.ToolScreen.Y, display.BilletRect.Top + graphics.PlanBilletHeight);
}

TEST_F(ToolDrawingTest, TheTipsDepthCountsTheBilletAndTheToolTablesLengths) {
    struct Case {
        bool automatic;
        const char *lengthOffset, *holderLength;
        float z;
        int toolZpx;
    };
    // Automatic: Z from the billet's top, less the length offset. Manual:
    // machine Z from the table, holder length included.
    const Case cases[] = {
        {true, "0", "0", -5, -10},   {true, "0", "50", -5, -10},   {true, "2", "50", -5, -14},
        {true, "", "x", -5, -10},    {false, "0", "0", 15, -10},   {false, "0", "50", 65, -10},
        {false, "9", "50", 65, -10}, {false, "0", "abc", 15, -10},
    };
    // Automatic, Z -5 with offset 2: (-5 - 2) x 2 = -14. Manual, Z 65 with holder 50: (65 - 50 -
    // 20) x 2 = -10, and the offset of 9 changes nothing. Empty or non-numeric text counts as 0.
    // Since the cases share one place, the cells stay cut from the first and are not compared.
    for (const Case& c : cases) {
        machine.Settings.AutoToolOffsets = c.automatic;
        machine.Tools.SetCell(1, 4, c.lengthOffset);
        machine.Tools.SetCell(1, 5, c.holderLength);
        drawing.ShowNewMove({50, 50, c.z});
        EXPECT_EQ(display.ToolPixelDepth, c.toolZpx) << c.automatic << " " << c.lengthOffset << " " << c.holderLength;
        EXPECT_EQ(cut.ToolZpx, c.toolZpx);
    }
}

TEST_F(ToolDrawingTest, TheToolPathDrawingDrawsTheTraceAndCutsNothing) {
    culling.ToolPathDrawing = true;
    const std::vector<std::int32_t> before = Cells();
    drawing.ShowNewMove({10, 50, -5});
    const platform::CanvasPoint start = display.ToolScreen;
    state.RapidMove = 0;
    drawing.ShowNewMove({40, 50, -5});
    EXPECT_EQ(Cells(), before);
    // A feed step is blue and solid, its end left for the next segment.
    for (int x = start.X; x < display.ToolScreen.X; ++x) EXPECT_EQ(display.Image4.Pixel(x, start.Y), platform::kBlue);
    EXPECT_EQ(PixelAt(display.ToolScreen), platform::kWhite);

    state.RapidMove = 1;
    drawing.ShowNewMove({40, 80, -5});
    ExpectDashDotRapidUpFromY50();
    EXPECT_FALSE(display.Gravik.Visible);
    EXPECT_FALSE(display.GraphicToolDiam.Visible);

    // No trace while no program runs, or in the Heidenhain parameter mode.
    display.Image4.Clear(platform::kWhite);
    // This step puts the tool at (10, 10), the start of the diagonal checked below.
    run.Running = false;
    drawing.ShowNewMove({10, 10, -5});
    run.Running = true;
    Switches().ParameterMode = true;
    drawing.ShowNewMove({90, 90, -5});
    // The step from (10, 10) to (90, 90) would cross these.
    EXPECT_EQ(display.Image4.Pixel(kLeft + 100, kTop + 100), platform::kWhite);
    // Billet (30, 30), a second point of the same diagonal; rapid is still on, and one pixel alone
    // could fall in a gap of the dashes.
    EXPECT_EQ(display.Image4.Pixel(kLeft + 60, kTop + 140), platform::kWhite);
}

TEST_F(ToolDrawingTest, EachStepIsTracedWithThePenOfItsOwnMove) {
    // The interpreter reads a few blocks ahead of the drawing: when the last
    // feed block's steps are drawn, its mode may already be the rapid of the
    // block after. The step being drawn chooses the pen.
    culling.ToolPathDrawing = true;
    bool stepRapid = false;
    // The drawing is given the address, so changing stepRapid below changes the pen without
    // another call, and the variable has to live as long as steps are drawn.
    drawing.SetStepRapid(&stepRapid);
    drawing.ShowNewMove({10, 50, -5});
    const platform::CanvasPoint start = display.ToolScreen;
    // Interpreter and step now disagree: rapid here, feed in stepRapid. Blue shows that the step
    // won.
    state.RapidMove = 1;
    drawing.ShowNewMove({40, 50, -5});
    for (int x = start.X; x < display.ToolScreen.X; ++x) EXPECT_EQ(display.Image4.Pixel(x, start.Y), platform::kBlue);

    // And a rapid step is dash-dot though the interpreter is feeding again.
    stepRapid = true;
    state.RapidMove = 0;
    drawing.ShowNewMove({40, 80, -5});
    ExpectDashDotRapidUpFromY50();
}

TEST_F(ToolDrawingTest, TheOutlinePenFollowsTheFirstFourTools) {
    const std::string punchType = "#ROUND";
    struct Case {
        int row;
        int pen;
    };
    const int kBefore = 123456;
    const Case cases[] = {{1, platform::kRed}, {2, platform::kBlue}, {3, platform::kGreen}, {4, kFuchsia},
                          {5, kBefore},        {12, kBefore}};
    for (const Case& c : cases) {
        SetTool(c.row, punchType, 6);
        // Set again for each row, so that rows 5 and 12 show the pen was left alone and not
        // carried over from row 4.
        display.GraphicToolDiamPen = kBefore;
        drawing.ShowNewMove({50, 50, 2});
        EXPECT_TRUE(display.GraphicToolDiam.Visible) << c.row;
        EXPECT_FALSE(display.Gravik.Visible) << c.row;
        EXPECT_EQ(display.GraphicToolDiamPen, c.pen) << c.row;
        // 20 + 100 - 6 = 114: half of 12 pixels, without the one-pixel shift that Gravik gets.
        EXPECT_EQ(display.GraphicToolDiam.Left, kLeft + 100 - 6) << c.row;
    }
}

TEST_F(ToolDrawingTest, TheThreeDimensionalViewHidesBothShapesAndLeavesThemWhereTheyWere) {
    drawing.ShowNewMove({50, 50, 2});
    const ScreenBox placed = display.Gravik;
    Switches().View3d = true;
    drawing.ShowNewMove({10, 10, 2});
    EXPECT_FALSE(display.Gravik.Visible);
    EXPECT_FALSE(display.GraphicToolDiam.Visible);
    EXPECT_EQ(display.Gravik.Left, placed.Left);
    // The cut goes on in every view.
    drawing.ShowNewMove({10, 10, -5});
    EXPECT_EQ(CellAt(10, 10), kFull - 10);
}

TEST_F(ToolDrawingTest, TheSideViewsHolderAndChuckFollowTheTool) {
    display.SideView = true;
    display.SliceScale = 1;
    drawing.ShowNewMove({50, 50, -5});
    // Holder: its left edge half a tool left of the tool, its foot at the tip.
    EXPECT_EQ(display.ToolHolder.Left, 100 - 10 + display.SidePanel.Left + 1);
    // The tool is at X 100 and 10 pixels deep in a panel at (20, 120): left edge 111, top 10 + 120
    // - 60 = 70. The chuck, 30 by 20, is centred over the holder, 111 + 10 - 15 = 106, and stands
    // on its top at 50.
    EXPECT_EQ(display.ToolHolder.Top, 10 + display.SidePanel.Top - 60);
    EXPECT_EQ(display.ToolChuck.Left, display.ToolHolder.Left + 10 - 15);
    EXPECT_EQ(display.ToolChuck.Top, display.ToolHolder.Top - 20);

    // Not without the side view.
    display.SideView = false;
    const ScreenBox holder = display.ToolHolder;
    drawing.ShowNewMove({10, 10, 5});
    EXPECT_EQ(display.ToolHolder, holder);
}

TEST_F(ToolDrawingTest, APunchMarksItsHitsAndDashesBetweenThem) {
    Punching();
    SetTool(2, "#ROUND", 10);
    drawing.ShowNewMove({20, 50, 2});
    // Both positions are above the top, so this step marks no hit and its pixels show the dashes
    // alone. Pixel X 60 is the start at X 20, and 9 further on the first gap begins.
    drawing.ShowNewMove({50, 50, 2});
    // Between hits: black dash-dot, not the blue of a trace.
    EXPECT_EQ(display.Image4.Pixel(kLeft + 40, kTop + 100), platform::kBlack);
    EXPECT_EQ(display.Image4.Pixel(kLeft + 40 + 9, kTop + 100), platform::kWhite);
    drawing.ShowNewMove({50, 50, -1});
    // A hit: a circle of the tool's radius in the tool's colour, clear inside.
    EXPECT_EQ(display.Image4.Pixel(kLeft + 100, kTop + 100 - 10), platform::kBlue);
    EXPECT_EQ(display.Image4.Pixel(kLeft + 100, kTop + 100), platform::kWhite);
    EXPECT_TRUE(import.Circles.empty());
}

TEST_F(ToolDrawingTest, AShapedPunchDrawsItsOutlineThroughTheFourCorners) {
    Punching();
    SetTool(1, "SQUARE", 10);
    display.PunchCorners = {{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}};
    drawing.ShowNewMove({50, 50, -1});
    const int cx = kLeft + 100, cy = kTop + 100;
    for (const platform::CanvasPoint p : {platform::CanvasPoint{cx - 10, cy}, {cx + 10, cy}, {cx, cy - 10}, {cx, cy + 10}})
        EXPECT_EQ(display.Image4.Pixel(p.X, p.Y), platform::kRed) << p.X << "," << p.Y;
    EXPECT_EQ(display.Image4.Pixel(cx, cy), platform::kWhite);
}

TEST_F(ToolDrawingTest, AnInspectionImportRecordsTheHitsBelowTheTopAsEntities) {
    control.Checked = shared::ControlType::CNCGravik;
    state.GeometryCaptureMode = 1;
    import.Active = true;
    Switches().BilletShift = {10, 0, 0};
    SetTool(3, "#ROUND", 8);
    const std::vector<std::int32_t> before = Cells();

    // The fixture handed the drawing this variable's address, so the value at the time of a hit
    // becomes that circle's ProgramLine.
    lastShownLine = 4;
    drawing.ShowNewMove({30, 40, 1});  // above the top: nothing
    EXPECT_TRUE(import.Circles.empty());
    drawing.ShowNewMove({30, 40, -1});
    lastShownLine = 6;
    drawing.ShowNewMove({50, 40, -1});
    ASSERT_EQ(import.Circles.size(), 2u);
    EXPECT_EQ(import.Circles[0].Centre.X, 30);  // billet X 40 less the shift
    EXPECT_EQ(import.Circles[0].Radius, 4);
    EXPECT_EQ(import.Circles[0].Colour, EntityColour::Green);
    EXPECT_EQ(import.Circles[0].ProgramLine, 4);
    EXPECT_EQ(import.Circles[1].ProgramLine, 6);
    // One traverse joins two hits; coming down at (30, 40) from above added none.
    ASSERT_EQ(import.Traverses.size(), 1u);
    EXPECT_EQ(import.Traverses[0].Start.X, 30);
    EXPECT_EQ(import.Traverses[0].End.X, 50);
    EXPECT_EQ(import.Layers.back(), "Tool 3");
    // An import run draws and cuts nothing.
    EXPECT_EQ(Cells(), before);

    // A shaped punch: its outline as four lines.
    SetTool(1, "SQUARE", 8);
    display.PunchCorners = {{{-4, -2}, {4, -2}, {4, 2}, {-4, 2}}};
    import.Traverses.clear();
    // Same place as the last hit, (50, 40). The first corner is 50 - 4 = 46 and 40 - 2 = 38, and
    // the fourth line ends there again, closing the outline.
    drawing.ShowNewMove({50, 40, -1});
    ASSERT_EQ(import.Traverses.size(), 4u);
    EXPECT_EQ(import.Traverses[0].Start.X, 46);
    EXPECT_EQ(import.Traverses[0].Start.Y, 38);
    EXPECT_EQ(import.Traverses[3].End.X, 46);
    EXPECT_EQ(import.Traverses[3].Colour, EntityColour::Red);
}

TEST_F(ToolDrawingTest, TheLinksEchoDrawsTheConvertedPositionWithTheRoundShape) {
    Switches().MachineLink = true;  // the echo draws while the link runs
    Switches().ToolPath = true;
    state.WorkDatum = {0, 0, 60};
    drawing.ShowNewMove328({50, 50, 55});
    // Billet Z = 55 + 20 - 60 = 15: 5 mm below the top.
    EXPECT_EQ(display.ShownPosition.Z, 15);
    EXPECT_EQ(display.ToolPixelDepth, -10);
    EXPECT_EQ(CellAt(50, 50), kFull - 10);
    EXPECT_TRUE(display.GraphicToolDiam.Visible);
    EXPECT_FALSE(display.Gravik.Visible);
    // The side view's tool moves without the side view.
    EXPECT_EQ(display.ToolHolder.Top, 10 + display.SidePanel.Top - 60);

    // Its trace: rapid red.
    state.RapidMove = 1;
    drawing.ShowNewMove328({80, 50, 55});
    EXPECT_EQ(display.Image4.Pixel(kLeft + 100, kTop + 100), platform::kRed);
}

// Takes the jog's output without a real queue. Last is set by SetLastQueuedPosition alone, and
// QueueLinearMove leaves it, so a right value there shows that JogToPosition set it itself.
struct RecordingMoves final : interpreter::MotionSink {
    void QueueLinearMove(bool queue, float x, float y, float z) override {
        Queued.push_back({queue, {x, y, z}});
    }
    void InterpolateArc(std::uint8_t, int, float, float, float, float, float) override {}
    void AddMoveCommand(const std::string&) override {}
    shared::Point3 LastQueuedPosition() const override { return Last; }
    void SetLastQueuedPosition(const shared::Point3& position) override { Last = position; }
    void EmptyMoveQueue() override {}
    struct Move {
        bool Queue;
        shared::Point3 At;
    };
    std::vector<Move> Queued;
    shared::Point3 Last;
};

// Counts calls and runs no timer, so a queued jog stays queued and undrawn while the test looks.
struct RecordingTimers final : shared::RunTimerControl {
    void StopRunTimers() override { ++Stops; }
    void StartRunTimers() override { ++Starts; }
    int Starts = 0, Stops = 0;
};

TEST_F(ToolDrawingTest, AJogDrawsAtOnceInManualAndIsPlayedByTheTimersOtherwise) {
    RecordingMoves moves;
    RecordingTimers timers;
    const JogParts jog{readouts, drawing, moves, timers, run, host, display};

    run.Mode = kMachineModeManual;
    JogToPosition(jog, 50, 50, -5);
    EXPECT_EQ(CellAt(50, 50), kFull - 10);
    EXPECT_TRUE(moves.Queued.empty());
    EXPECT_EQ(timers.Starts, 0);
    EXPECT_EQ(moves.Last.Z, -5);
    EXPECT_TRUE(display.GraphicsChanged);
    EXPECT_EQ(mainPanel[ReadoutField::Z_AXes], "  -5.000");

    // Cleared so that the check below sees the flag set by the second jog and not by the first.
    display.GraphicsChanged = false;
    run.Mode = kMachineModeAuto;
    JogToPosition(jog, 20, 30, 1);
    ASSERT_EQ(moves.Queued.size(), 1u);
    EXPECT_TRUE(moves.Queued[0].Queue);
    EXPECT_EQ(moves.Queued[0].At.Y, 30);
    EXPECT_EQ(timers.Starts, 1);
    EXPECT_EQ(moves.Last.X, 20);
    EXPECT_TRUE(display.GraphicsChanged);
    EXPECT_EQ(mainPanel[ReadoutField::X_Axes], "  20.000");
}

TEST_F(ToolDrawingTest, ALathesJogShowsTheDiameter) {
    RecordingMoves moves;
    RecordingTimers timers;
    const JogParts jog{readouts, drawing, moves, timers, run, host, display};
    config.TurningMode = 1;
    control.Checked = shared::ControlType::FanucTurn1;
    run.Mode = kMachineModeManual;
    JogToPosition(jog, 10, 0, -4);
    // X is a radius of 10 inside; the read-out doubles it to 20, while ShownPosition keeps the
    // radius.
    EXPECT_EQ(mainPanel[ReadoutField::X_Axes], "  20.000");
    EXPECT_EQ(display.ShownPosition.X, 10);
}

TEST(DisplayState, TakesTheToolingsSizesAndKeepsItsOwnPlaces) {
    DisplayState display;
    display.ToolHolder = {111, 70, 1, 1};
    display.Gravik = {51, 61, 1, 1, false};
    shared::MainToolPictures pictures;
    pictures.ToolHolder = {5, 6, 20, 60};
    pictures.ToolChuck = {0, 0, 30, 25};
    pictures.ToolDiam = {0, 0, 20, 20};
    pictures.GraphicToolDiam = {9, 9, 24, 24};
    pictures.BilletRect = {40, 50, 200, 160};
    TakeToolPictureSizes(display, pictures);
    EXPECT_EQ(display.ToolHolder, (ScreenBox{111, 70, 20, 60}));
    EXPECT_EQ(display.ToolChuck.Height, 25);
    EXPECT_EQ(display.ToolDiam.Width, 20);
    EXPECT_EQ(display.GraphicToolDiam.Width, 24);
    // Gravik takes the 24 by 24 of GraphicToolDiam and keeps its own place and its hidden state.
    EXPECT_EQ(display.Gravik, (ScreenBox{51, 61, 24, 24, false}));
    // The billet is the exception: its place is taken along with its size.
    EXPECT_EQ(display.BilletRect, (ScreenBox{40, 50, 200, 160}));
}

TEST(DisplayForm, DrawsAndShowsOverItsOwnRecordsAndTheWindowsEnteredInIt) {
    testing::ToolDrawingFixture f;
    // A grid apart from the fixture's own, to show that the form cuts the one it was given; f.grid
    // is not passed.
    HeightGrid grid;
    grid.Allocate(201, 200, testing::ToolDrawingFixture::kFull);
    DisplayForm form({f.state, f.host, f.numbers, f.graphics, grid, f.culling, f.run, f.import});
    // The form has its own tool and picture records, so the profile that SetTool built and a shape
    // size are copied in.
    form.Tool = f.tool;
    form.Display.Gravik = {0, 0, 20, 20};
    RecordingReadoutSink panel;
    form.Sinks.Fanuc0M = &panel;

    form.ShowNewMove({50, 50, -5});
    EXPECT_EQ(grid.At(100, 100), testing::ToolDrawingFixture::kFull - 10);
    // No kLeft here: the form's BilletRect was not set, so its left edge adds 0.
    EXPECT_EQ(form.Display.Gravik.Left, 100 - 10 + 1);
    EXPECT_EQ(panel[ReadoutField::XLabel], "  50,000");  // no main window entered: a comma
    form.ShowFeedRate(250);
    EXPECT_EQ(panel[ReadoutField::FeedLabel], "F 250.000");

    RecordingMoves moves;
    RecordingTimers timers;
    // Auto mode sends the jog to the queue and the timers; the read-out shows Z 3 all the same.
    f.run.Mode = kMachineModeAuto;
    form.JogToPosition(moves, timers, 1, 2, 3);
    EXPECT_EQ(moves.Queued.size(), 1u);
    EXPECT_EQ(timers.Starts, 1);
    EXPECT_EQ(panel[ReadoutField::Zlabel], "   3,000");
}

}  // namespace
}  // namespace trunovo::motion
