// The lathe's turning view: where a tool position lands, what it cuts, the
// plan form column by column, the holder picture, the oblique 3-D form, the
// part-off drop and the chips. Expected places are worked out by hand from
// the bar of the fixture (face at x 240, centre line between rows 99 and
// 100, 2 pixels a millimetre).
#include <gtest/gtest.h>

#include "motion/turning/turning_view_fixture.h"

namespace trunovo::motion {
namespace {

constexpr QRgb kWhiteRgb = 0xFFFFFF;
constexpr QRgb Rgb(int r, int g, int b) { return static_cast<QRgb>((r << 16) | (g << 8) | b); }

struct TurningView_ : ::testing::Test, testing::TurningViewFixture {
    QRgb TurnImageAt(int x, int y) const { return turnImage.pixel(x, y) & 0xFFFFFFu; }
    // The picture's pixels of one colour (0xRRGGBB).
    static int Count(const QImage& picture, QRgb colour) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0xFFFFFFu) == colour;
        return n;
    }
};

// --- where a position lands and what it cuts ---

struct PlaceCase {
    const char* name;
    bool autoToolOffsets, endOfBar;
    float datumZ;
    float z;  // every case puts the tool 40 mm from the face
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

struct ToolPlace : TurningView_, ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ToolPlace, ZFromTheFaceOrTheChuckLandsOnTheSameColumn) {
    const PlaceCase& c = GetParam();
    Settings().AutoToolOffsets = c.autoToolOffsets;
    Settings().EndOfBar = c.endOfBar;
    state.WorkDatum.Z = c.datumZ;
    At(10, c.z);
    // 40 mm from the face: 80 pixels left of x 240; the column 80 of the
    // profile is cut down to the tool's diameter, 2 x 10 mm.
    EXPECT_EQ(display.ToolScreen.X, 160);
    EXPECT_EQ(lathe.Records[80].Outer, 40);
    EXPECT_EQ(lathe.Records[79].Outer, kAcross);
    EXPECT_EQ(lathe.Records[81].Outer, kAcross);
    EXPECT_EQ(display.ToolPixelColumn, c.endOfBar && c.autoToolOffsets ? -80 : 120);
}

INSTANTIATE_TEST_SUITE_P(
    Datums, ToolPlace,
    ::testing::Values(PlaceCase{"from_the_face", true, true, 0, -40}, PlaceCase{"from_the_chuck", true, false, 0, 60},
                      // Without Auto Tool Offsets Z counts from the chuck
                      // whatever End of Bar says, and the datum is not taken.
                      PlaceCase{"no_auto_offsets", false, true, 30, 60},
                      PlaceCase{"datum_taken_off", true, true, 10, -30}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcrossCase {
    bool backCutting;
    int height;
    float x;
    int y;
};

TEST_F(TurningView_, ToolScreenYSitsEachSideOfTheCentreLineByBackCutting) {
    // Back cutting puts the tool above the bar, front cutting below; at
    // the axis the two differ by a pixel when the height is odd.
    const AcrossCase cases[] = {
        {true, 81, 0, 100}, {false, 81, 0, 101}, {true, 80, 0, 100},
        {false, 80, 0, 100}, {true, 81, 10, 80}, {false, 81, 10, 121},
    };
    for (const AcrossCase& c : cases) {
        Settings().BackCutting = c.backCutting;
        display.BilletRect.Height = c.height;
        At(c.x, 0);
        EXPECT_EQ(display.ToolScreen.Y, c.y) << c.backCutting << " " << c.height << " " << c.x;
    }
}

TEST_F(TurningView_, TheLinkAddsTheBilletLengthAndTakesOffTheDatumAndTheOffsets) {
    Switches().MachineLink = true;
    state.WorkDatum = {5, 0, 10};
    Switches().BilletShift = {1, 0, 2};
    state.CurrentToolRow = 1;
    machine.Tools.SetCell(1, 2, "2");  // X offset
    machine.Tools.SetCell(1, 3, "3");  // Z offset
    At(20, -90);
    // Z: -90 + 100 - 10 + 2 - 3 = -1 mm, 2 pixels left of the face.
    // X: 20 - 5 + 1 - 2 = 14 mm, 28 pixels below the centre line.
    EXPECT_EQ(display.ToolScreen.X, 238);
    EXPECT_EQ(display.ToolScreen.Y, 128);
    EXPECT_EQ(lathe.Records[2].Outer, 56);
    EXPECT_EQ(lathe.Records[3].Outer, kAcross);
}

TEST_F(TurningView_, PositionsOffTheBarMoveTheToolAndCutNothing) {
    const std::vector<std::int32_t> before = Outers();
    At(10, 5);      // beyond the face
    At(10, -150);   // beyond the chuck end
    At(25, -20);    // outside the bar's radius
    At(1e9f, -1e9f);
    EXPECT_EQ(Outers(), before);
    EXPECT_FALSE(cut.MaterialCut);
}

TEST_F(TurningView_, WithToolPathCheckedNothingIsCutAndARunDrawsTheTrace) {
    Switches().ToolPath = true;
    const std::vector<std::int32_t> before = Outers();
    run.Running = true;
    state.RapidMove = 1;
    At(30, 0);
    At(30, -20);
    state.RapidMove = 0;
    At(30, -40);
    EXPECT_EQ(Outers(), before);
    // X 30 mm is row 160; a rapid from x 240 to 200 starts with a red
    // dash, the feed from 200 to 160 is solid blue.
    EXPECT_EQ(Image4At(239, 160), Rgb(255, 0, 0));
    for (int x = 161; x <= 200; ++x) EXPECT_EQ(Image4At(x, 160), Rgb(0, 0, 255)) << x;
    EXPECT_EQ(Image4At(150, 160), kWhiteRgb);
}

TEST_F(TurningView_, ARunningProgramCutsButLeavesTheRedrawToItsTick) {
    TagShading();
    run.Running = true;
    At(10, -20);
    EXPECT_EQ(lathe.Records[40].Outer, 40);
    EXPECT_EQ(Image4At(100, 100), kWhiteRgb);
    run.Running = false;
    At(10, -20);
    // Uncut bar at x 100: record 140, the material picture's column 140.
    EXPECT_EQ(Image4At(100, 100), Rgb(3, 140, 41));
}

// --- the plan form ---

TEST_F(TurningView_, OnlyChangedColumnsAreDrawnFromTheirShadingPictures) {
    TagShading();
    view.PlanViewTurnImage4(1000);  // the first draw sizes the picture: every column
    for (LatheRecord& r : lathe.Records) EXPECT_EQ(r.Changed, 0);
    lathe.Records[10] = {40, 0, 1};   // turned to 20 mm across
    lathe.Records[20] = {80, 0, 1};   // uncut
    lathe.Records[30] = {60, 20, 1};  // turned and bored
    state.SpindleRunning = 1;
    view.PlanViewTurnImage4(1000);

    // Record k is column 200 - k of the bar, x 240 - k here; the picture's
    // middle row 40 takes the shading pictures' middle row 41.
    EXPECT_EQ(TurnImageAt(230, 60 + 19), kWhiteRgb);
    EXPECT_EQ(TurnImageAt(230, 60 + 20), Rgb(1, 20, 21));
    EXPECT_EQ(TurnImageAt(230, 60 + 59), Rgb(1, 20, 60));
    EXPECT_EQ(TurnImageAt(230, 60 + 60), kWhiteRgb);
    // Uncut while the spindle turns: the material's column of the radius.
    EXPECT_EQ(TurnImageAt(220, 60), Rgb(3, 40, 1));
    // Bored: Gradient3's column of the bore's radius, its ends white.
    EXPECT_EQ(TurnImageAt(210, 60 + 10), Rgb(1, 30, 11));
    EXPECT_EQ(TurnImageAt(210, 60 + 30), kWhiteRgb);
    EXPECT_EQ(TurnImageAt(210, 60 + 31), Rgb(2, 10, 32));
    EXPECT_EQ(TurnImageAt(210, 60 + 48), Rgb(2, 10, 49));
    EXPECT_EQ(TurnImageAt(210, 60 + 49), kWhiteRgb);
    EXPECT_EQ(TurnImageAt(210, 60 + 50), Rgb(1, 30, 51));
    // A column not changed keeps what the spindle at rest gave it...
    EXPECT_EQ(TurnImageAt(190, 60), Rgb(3, 50, 1));
    EXPECT_EQ(lathe.Records[30].Changed, 0);
    // ...until a full redraw takes every column.
    display.FullRedrawPending = true;
    view.PlanViewTurnImage4(1000);
    EXPECT_EQ(TurnImageAt(190, 60), Rgb(3, 40, 1));
    EXPECT_FALSE(display.FullRedrawPending);
}

TEST_F(TurningView_, TheHolderRectangleFollowsTheCuttingSideAndTheKindOfTool) {
    tooling.Current.TurnToolShift = {3, 2};
    tooling.Main.TurnToolHolder.Width = 10;
    tooling.Main.TurnToolHolder.Height = 30;
    struct Case {
        bool back, external;
        int left, top, right, bottom;
    };
    // The tip at (200, 80) cutting from the back, (200, 120) from the front.
    const Case cases[] = {
        {true, true, 197, 48, 207, 78},
        {true, false, 197, 82, 207, 112},
        {false, true, 197, 152, 207, 122},
        {false, false, 197, 118, 207, 88},
    };
    for (const Case& c : cases) {
        Settings().BackCutting = c.back;
        UsePointTool(c.external);
        At(10, -20);
        const TurningPictures& t = view.Pictures();
        EXPECT_EQ((std::array{t.HolderLeft, t.HolderTop, t.HolderRight, t.HolderBottom}),
                  (std::array{c.left, c.top, c.right, c.bottom}))
            << c.back << c.external;
    }
}

// A holder picture red in its top half, green in its bottom half.
QImage TwoToneHolder() {
    QImage picture(10, 30, QImage::Format_RGB32);
    picture.fill(QColor(0, 255, 0));
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 10; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

TEST_F(TurningView_, CuttingFromTheFrontTurnsTheHolderPictureUpsideDown) {
    tooling.Main.TurnToolHolder = {0, 0, 10, 30};
    tooling.Main.TurnToolHolderPicture.Image = TwoToneHolder();
    // The tip at (240, 140), just under the bar: nothing is cut.
    At(20, 0);
    EXPECT_EQ(Image4At(245, 140), Rgb(0, 255, 0));
    EXPECT_EQ(Image4At(245, 169), Rgb(255, 0, 0));
    Settings().BackCutting = true;
    At(20, 0);  // above the bar, tip at (240, 60): upright
    EXPECT_EQ(Image4At(245, 30), Rgb(255, 0, 0));
    EXPECT_EQ(Image4At(245, 59), Rgb(0, 255, 0));
}

TEST_F(TurningView_, ATurningToolStandsInFrontOfTheBarABoringBarBehindIt) {
    TagShading();
    tooling.Main.TurnToolHolder = {0, 0, 10, 30};
    tooling.Main.TurnToolHolderPicture.Image = TwoToneHolder();
    // Tip at (200, 120). A turning tool's holder runs down from the tip
    // over the bar's lower edge, a boring bar's up from it; x 206 is
    // record 34, never cut.
    At(10, -20);
    EXPECT_EQ(TurnImageAt(206, 125), Rgb(0, 255, 0));
    UsePointTool(false);
    At(10, -20);
    EXPECT_EQ(TurnImageAt(206, 100), Rgb(3, 34, 41));
    // Image4 shows the holder over the bar either way.
    EXPECT_EQ(Image4At(206, 100), Rgb(0, 255, 0));
}

// --- the 3-D form ---

TEST_F(TurningView_, AProfileOfOneColumnOrNoneGivesAnEmptyViewThatIsStillShown) {
    Switches().View3d = true;
    for (int columns : {0, 1, 2}) {
        graphics.PlanBilletWidth = columns;
        BuildLatheProfile(lathe, graphics, true);
        display.Image4.Clear(platform::kRed);
        view.RedrawTurningView();
        EXPECT_EQ(Count(display.Image4.Image(), kWhiteRgb), 300 * 200) << columns;
    }
}

TEST_F(TurningView_, TheObliqueViewShadesUncutCutAndEndColumnsAndLeavesABoredThroughGap) {
    Switches().View3d = true;
    obliqueShift = 2.0f;  // ellipses a twentieth of their height across
    graphics.PlanBilletWidth = 41;
    BuildLatheProfile(lathe, graphics, true);
    // Column i of the view is record 40 - i at x 30 + i, centred on row
    // 100; each ellipse hides all but the left edge of the one before it.
    view.RedrawTurningView();
    const QImage& image = display.Image4.Image();
    EXPECT_GT(Count(image, Rgb(255, 0, 255)), 0);  // uncut outlines
    EXPECT_EQ(Count(image, Rgb(0, 0, 255)), 0);
    EXPECT_EQ(Image4At(69, 100), Rgb(255, 0, 0));  // the last column drawn
    EXPECT_NE(Image4At(55, 100), kWhiteRgb);

    for (int r = 10; r <= 20; ++r) lathe.Records[r] = {30, 30, 1};  // bored through
    for (int r = 21; r <= 39; ++r) lathe.Records[r].Outer = 40;
    view.RedrawTurningView();
    EXPECT_EQ(Image4At(55, 100), kWhiteRgb);
    EXPECT_GT(Count(image, Rgb(0, 0, 255)), 0);  // turned outlines
    // The column before the gap (record 21) shows its inside: teal.
    EXPECT_EQ(Image4At(49, 100), Rgb(0, 128, 128));

    obliqueShift = 0.0f;  // held to one pixel a step, not a division by nothing
    view.RedrawTurningView();
    EXPECT_LT(Count(image, kWhiteRgb), 300 * 200 - 1000);
}

// --- part-off and chips ---

TEST_F(TurningView_, APieceUnderFourPixelsGoesWithoutADrop) {
    cut.PartOffPending = true;
    cut.PartOffColumn = 3;
    view.RedrawTurningView();
    EXPECT_FALSE(cut.PartOffPending);
    EXPECT_FALSE(partOffTimer.Enabled());
    EXPECT_FALSE(view.Pictures().PartOffBox.Visible);
    for (int r = 0; r <= 3; ++r) EXPECT_EQ(lathe.Records[r].Outer, 0) << r;
    EXPECT_EQ(lathe.Records[4].Outer, kAcross);
}

TEST_F(TurningView_, APartOffBeyondTheProfileTakesTheWholeBar) {
    cut.PartOffPending = true;
    cut.PartOffColumn = 5000;
    view.RedrawTurningView();
    for (const LatheRecord& r : lathe.Records) EXPECT_EQ(r.Outer, 0);
    const ScreenBox& box = view.Pictures().PartOffBox;
    EXPECT_EQ(box.Width, kColumns - 1);
    EXPECT_EQ(box.Left, 42);
}

TEST_F(TurningView_, ThePieceDropsTenTicksAndTheRunGoesOn) {
    TagShading();
    run.Running = true;
    cut.PartOffPending = true;
    cut.PartOffColumn = 40;
    view.RedrawTurningView();

    const TurningPictures& t = view.Pictures();
    EXPECT_FALSE(cut.PartOffPending);
    ASSERT_TRUE(partOffTimer.Enabled());
    EXPECT_EQ(partOffTimer.Interval(), 10);
    EXPECT_TRUE(t.PartOffBox.Visible);
    EXPECT_EQ(t.PartOffBox.Left, 201);
    EXPECT_EQ(t.PartOffBox.Top, 60);
    // The piece as it was on the bar; the bar's end is empty now.
    EXPECT_EQ(t.PartOffImage.pixel(10, 40) & 0xFFFFFFu, Rgb(3, 29, 41));
    EXPECT_EQ(Image4At(220, 100), kWhiteRgb);
    EXPECT_EQ(lathe.Records[40].Outer, 0);

    for (int tick = 1; tick <= 10; ++tick) {
        ASSERT_TRUE(partOffTimer.Tick());
        EXPECT_EQ(t.PartOffBox.Top, 100 + 6 * tick) << tick;
        EXPECT_TRUE(t.PartOffBox.Visible);
    }
    EXPECT_EQ(runTimers.Starts, 0);
    ASSERT_TRUE(partOffTimer.Tick());
    EXPECT_FALSE(t.PartOffBox.Visible);
    EXPECT_FALSE(partOffTimer.Enabled());
    EXPECT_EQ(t.LastPartOffColumn, 40);
    EXPECT_EQ(runTimers.Starts, 1);
}

TEST_F(TurningView_, ChipsAreTwentyPiecesOfTheCutSurfaceNearTheTip) {
    TagShading();
    chips.Values = {10, 50, 20};
    At(10, -20);  // a chip 40 pixels deep, shown 5 across and 2 high
    EXPECT_EQ(chips.Asked.size(), 60u);
    EXPECT_EQ((std::vector<int>(chips.Asked.begin(), chips.Asked.begin() + 3)), (std::vector<int>{82, 100, 30}));
    // Tip (200, 120): the first piece at (250, 100), from Gradient2's
    // columns 36 to 40 and rows 10 and 11.
    EXPECT_EQ(Image4At(250, 100), Rgb(1, 36, 10));
    EXPECT_EQ(Image4At(254, 101), Rgb(1, 40, 11));
    EXPECT_EQ(Image4At(255, 100), kWhiteRgb);
    EXPECT_EQ(Image4At(250, 102), kWhiteRgb);
}

}  // namespace
}  // namespace trunovo::motion
