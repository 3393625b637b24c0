// The Heidenhain graphics screen without its window: the menu keys, the
// modes, the three-plane layout and its cut lines, the plans and the
// 3D-VIEW rows, over a 40 x 30 billet 10 pixels deep (grid 41 x 30).
#include <gtest/gtest.h>

#include <QImage>

#include "motion/display/heidenhain_screen.h"

namespace trunovo::motion {
namespace {

constexpr QRgb kScreenTestBlack = 0xFF000000u;
constexpr QRgb kScreenTestWhite = 0xFFFFFFFFu;

struct HeidenhainScreen : ::testing::Test {
    static constexpr int kPlanWidth = 40, kPlanHeight = 30, kDepth = 10;

    HeidenhainScreen() {
        graphics.PlanBilletWidth = kPlanWidth;
        graphics.PlanBilletHeight = kPlanHeight;
        graphics.SideBilletWidth = kPlanWidth;
        graphics.SideBilletHeight = kDepth;
        grid.Allocate(kPlanWidth + 1, kPlanHeight, kDepth);
        ramp = QImage(kDepth, 8, QImage::Format_RGB32);
        ramp.fill(kScreenTestWhite);
        for (int h = 0; h < kDepth; ++h) ramp.setPixel(h, 2, qRgb(20 * h, 200, 0));
        display.ToolDiam = {0, 0, 8, 8};
        geometry.BandHeight = kDepth;
        geometry.Window = {0, 0, kPlanWidth, kPlanHeight - 1};
        screen.FormShow(QSize(500, 400), 1);
        screen.Open = true;
    }
    QRgb Edge() const { return qRgb(20, 200, 0); }
    QRgb Depth(int h) const { return h == 0 ? kScreenTestBlack : qRgb(20 * h, 200, 0); }
    void Set(int x1, int y1, int x2, int y2, std::int32_t value) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) grid.MutableRow(y)[x] = value;
    }
    static bool AllBlack(const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != kScreenTestBlack) return false;
        return true;
    }

    HeightGrid grid;
    GraphicsState graphics;
    DisplayState display;
    CutState cut;
    SliceGeometry geometry;
    HeidenhainGraphics record;
    QImage ramp;
    bool parameterMode = true;
    bool sliceViewReady = true;
    HeidenhainGraphicsScreen screen{{grid, graphics, display, cut, geometry, record, ramp, parameterMode,
                                     sliceViewReady}};
};

TEST_F(HeidenhainScreen, StartsAtViewInThreePlanesAndEntersItselfAsThePlanView) {
    EXPECT_EQ(record.GraphicsChoice, kChoiceThreePlanes);
    EXPECT_EQ(record.View, &screen);
    EXPECT_EQ(std::string(kGraphicsMenuLines[kChoiceThreePlanes - 1]), "VIEW IN THREE PLANES");
}

TEST_F(HeidenhainScreen, MenuKeysCycleThroughTheFiveViewsAndDoNothingWhileTheScreenIsClosed) {
    screen.Showmenu();
    std::vector<int> seen;
    for (int k = 0; k < 3; ++k) {
        screen.DownKey();
        seen.push_back(screen.Choice());
    }
    EXPECT_EQ(seen, (std::vector<int>{6, 7, 3}));
    screen.UpKey();
    EXPECT_EQ(screen.Choice(), 7);
    screen.UpKey();
    EXPECT_EQ(screen.Choice(), 6);

    screen.Open = false;
    int timers = 0;
    screen.StartTimerx = screen.StartTimerY = [&] { ++timers; };
    for (auto key : {&HeidenhainGraphicsScreen::DownKey, &HeidenhainGraphicsScreen::UpKey,
                     &HeidenhainGraphicsScreen::LeftKey, &HeidenhainGraphicsScreen::RightKey,
                     &HeidenhainGraphicsScreen::EntKey})
        (screen.*key)();
    EXPECT_EQ(screen.Choice(), 6);
    EXPECT_TRUE(screen.MenuOn);
    EXPECT_EQ(timers, 0);
}

TEST_F(HeidenhainScreen, ArrowKeysInTheThreePlanesSetTheCutLineDirectionAndStartItsTimer) {
    screen.MenuSelected();
    std::vector<std::string> started;
    screen.StartTimerx = [&] { started.push_back("x" + std::to_string(screen.CutPlaneStepX)); };
    screen.StartTimerY = [&] { started.push_back("y" + std::to_string(screen.CutPlaneStepY)); };
    screen.RightKey();
    screen.LeftKey();
    screen.UpKey();
    screen.DownKey();
    EXPECT_EQ(started, (std::vector<std::string>{"x-1", "x1", "y-1", "y1"}));
}

// The 3D-VIEW's keys: spacing 2 to 10 wrapping both ways, obliqueness held
// within one step of 0.4 either side of upright, and in section mode each
// key pulling one edge of the window 10 cells in while the window is not
// yet closed on that axis (the test comes before the move). Every key shows
// the view again, which leaves the menu.
TEST_F(HeidenhainScreen, ThreeDViewKeysChangeSpacingObliquenessAndTheSectionWindow) {
    using Key = void (HeidenhainGraphicsScreen::*)();
    constexpr Key kDown = &HeidenhainGraphicsScreen::DownKey, kUp = &HeidenhainGraphicsScreen::UpKey;
    constexpr Key kRight = &HeidenhainGraphicsScreen::RightKey, kLeft = &HeidenhainGraphicsScreen::LeftKey;
    struct Case {
        const char* name;
        bool section;
        int spacing;
        float oblique;
        SectionWindow window;  // first column, first row, last column, last row
        Key key;
        int spacingAfter;
        float obliqueAfter;
        SectionWindow windowAfter;
    };
    const SectionWindow whole{0, 0, 40, 29};
    const Case cases[] = {
        {"down from 2 wraps to 10", false, 2, 0.4f, whole, kDown, 10, 0.4f, whole},
        {"down from 4 gives 2", false, 4, 0.4f, whole, kDown, 2, 0.4f, whole},
        {"up from 10 wraps to 2", false, 10, 0.4f, whole, kUp, 2, 0.4f, whole},
        {"up from 8 gives 10", false, 8, 0.4f, whole, kUp, 10, 0.4f, whole},
        {"right at 0.4 stays", false, 2, 0.4f, whole, kRight, 2, 0.4f, whole},
        {"right from 0 gives 0.4", false, 2, 0.0f, whole, kRight, 2, 0.4f, whole},
        {"left at -0.4 stays", false, 2, -0.4f, whole, kLeft, 2, -0.4f, whole},
        {"left from 0.4 gives 0", false, 2, 0.4f, whole, kLeft, 2, 0.0f, whole},
        {"section down moves the top edge", true, 2, 0.4f, whole, kDown, 2, 0.4f, {0, 10, 40, 29}},
        {"section down passes the bottom by less than 10", true, 2, 0.4f, {0, 25, 40, 29}, kDown, 2, 0.4f,
         {0, 35, 40, 29}},
        {"section down on a closed window", true, 2, 0.4f, {0, 29, 40, 29}, kDown, 2, 0.4f, {0, 29, 40, 29}},
        {"section up moves the bottom edge", true, 6, 0.4f, whole, kUp, 6, 0.4f, {0, 0, 40, 19}},
        {"section right moves the left edge", true, 2, 0.0f, whole, kRight, 2, 0.0f, {10, 0, 40, 29}},
        {"section left moves the right edge", true, 2, 0.0f, whole, kLeft, 2, 0.0f, {0, 0, 30, 29}},
        {"section left on a closed window", true, 2, 0.0f, {40, 0, 40, 29}, kLeft, 2, 0.0f, {40, 0, 40, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.SetChoice(kChoice3dView);
        screen.SectionMode = c.section;
        geometry.HeidenhainRowStep = c.spacing;
        geometry.ObliqueShift = c.oblique;
        geometry.Window = c.window;
        screen.Showmenu();
        screen.MenuSelected();
        ASSERT_FALSE(screen.MenuOn);
        (screen.*c.key)();
        EXPECT_EQ(geometry.HeidenhainRowStep, c.spacingAfter);
        EXPECT_FLOAT_EQ(geometry.ObliqueShift, c.obliqueAfter);
        EXPECT_EQ(geometry.Window, c.windowAfter);
        EXPECT_EQ(screen.Choice(), kChoice3dView);
        EXPECT_FALSE(screen.MenuOn);
    }
}

TEST_F(HeidenhainScreen, OnTheMenuOnlyLeftAndRightActOnTheChosenViewAndOtherViewsIgnoreTheArrows) {
    int timers = 0;
    screen.StartTimerx = screen.StartTimerY = [&] { ++timers; };
    // Down on the menu chooses the next line; the 3D view keeps its spacing.
    screen.SetChoice(kChoice3dView);
    geometry.HeidenhainRowStep = 4;
    screen.Showmenu();
    screen.DownKey();
    EXPECT_EQ(screen.Choice(), kChoiceThreePlanes);
    EXPECT_EQ(geometry.HeidenhainRowStep, 4);
    EXPECT_TRUE(screen.MenuOn);
    // Right with the 3D view chosen changes it and shows it.
    screen.SetChoice(kChoice3dView);
    geometry.ObliqueShift = 0.0f;
    screen.RightKey();
    EXPECT_FLOAT_EQ(geometry.ObliqueShift, 0.4f);
    EXPECT_FALSE(screen.MenuOn);
    // With the three planes chosen, right on the menu starts the vertical
    // plane's timer and leaves the menu up.
    screen.SetChoice(kChoiceThreePlanes);
    screen.Showmenu();
    screen.RightKey();
    EXPECT_EQ(timers, 1);
    EXPECT_EQ(screen.CutPlaneStepX, -1);
    EXPECT_TRUE(screen.MenuOn);

    // Fast image, plan view 1 and 2 shown: the arrows change nothing.
    for (const int choice : {kChoiceFastImage, kChoicePlanView1, kChoicePlanView2}) {
        SCOPED_TRACE(choice);
        screen.SetChoice(choice);
        screen.MenuSelected();
        geometry.HeidenhainRowStep = 4;
        geometry.ObliqueShift = 0.0f;
        const SectionWindow window = geometry.Window;
        const std::uint64_t revision = screen.Revision;
        for (auto key : {&HeidenhainGraphicsScreen::DownKey, &HeidenhainGraphicsScreen::UpKey,
                         &HeidenhainGraphicsScreen::LeftKey, &HeidenhainGraphicsScreen::RightKey})
            (screen.*key)();
        EXPECT_EQ(screen.Choice(), choice);
        EXPECT_EQ(geometry.HeidenhainRowStep, 4);
        EXPECT_FLOAT_EQ(geometry.ObliqueShift, 0.0f);
        EXPECT_EQ(geometry.Window, window);
        EXPECT_EQ(screen.Revision, revision);
    }
    EXPECT_EQ(timers, 1);
}

TEST_F(HeidenhainScreen, ThreePlaneLayoutFromTheClientSizeWithCutLinesShortUntilMoved) {
    // Client 500 x 400, ShowImage 480 x 370. (40 + 10) / 500 is not above
    // (10 + 30) / 400, so s = 400 / 40 x 0.8 = 8.
    screen.MenuSelected();
    EXPECT_FLOAT_EQ(screen.GraphicsPlanScale, 8.0f);
    EXPECT_EQ(screen.TopShape, QRect(40, 25, 320, 80));
    EXPECT_EQ(screen.PlanShape, QRect(40, 110, 320, 240));
    EXPECT_EQ(screen.SideShape, QRect(365, 110, 80, 240));
    EXPECT_EQ(screen.HorizontalLine, QRect(40, 107, 405, 1));
    EXPECT_EQ(screen.VerticalLine, QRect(362, 25, 1, 325));
    EXPECT_EQ(screen.CutVerticalPlane, QRect(362, 352, 1, 10));
    EXPECT_EQ(screen.CutHorizontalPlane, QRect(28, 107, 10, 1));
    EXPECT_TRUE(screen.ThreePlanesShown);
    EXPECT_FALSE(screen.ShowImageShown);
    EXPECT_EQ(screen.Image1.size(), QSize(320, 240));

    // One step of each timer: the lines run their full length, one pixel on.
    screen.CutPlaneStepX = 1;
    screen.TimerxTimer();
    EXPECT_EQ(screen.CutVerticalPlane, QRect(361, 112, 1, 250));
    screen.TimerYTimer();
    EXPECT_EQ(screen.CutHorizontalPlane, QRect(28, 108, 330, 1));
    // They stop at the plan's edges.
    screen.CutPlaneStepX = -1;
    for (int k = 0; k < 5; ++k) screen.MoveOnX();
    EXPECT_EQ(screen.CutPlaneX, 0);
    screen.CutPlaneY = 239;
    screen.MoveOnY();
    screen.MoveOnY();
    EXPECT_EQ(screen.CutPlaneY, 240);
}

TEST_F(HeidenhainScreen, TheCutLineAtTheRightEdgeShowsTheLastPlanColumn) {
    // The last grid column cut through in rows 10-19; the one before uncut.
    Set(kPlanWidth, 10, kPlanWidth, 19, 0);
    screen.MenuSelected();
    ASSERT_EQ(screen.CutPlaneX, 0);
    const SectionInputs in{grid, grid.Width(), grid.Height(), kDepth, screen.GraphicsPlanScale};
    QImage last(screen.Image2.size(), QImage::Format_RGB32), before(last);
    DrawSideSection(last, in, Edge(), kPlanWidth);
    DrawSideSection(before, in, Edge(), kPlanWidth - 1);
    EXPECT_EQ(screen.Image2, last);
    EXPECT_NE(screen.Image2, before);
}

TEST_F(HeidenhainScreen, PlanViewTwoLeavesTheShownPictureBlack) {
    record.GraphicsChoice = kChoice3dView;
    screen.MenuSelected();
    cut.MaterialCut = true;
    screen.HeidTimerTimer();
    ASSERT_FALSE(AllBlack(screen.ShowImage));
    record.GraphicsChoice = kChoicePlanView2;
    screen.MenuSelected();
    EXPECT_TRUE(screen.ShowImageShown);
    EXPECT_FALSE(screen.ThreePlanesShown);
    EXPECT_FALSE(screen.PlanShapeShown);
    EXPECT_TRUE(AllBlack(screen.ShowImage));
    // The timer draws no rows in this view.
    screen.HeidTimerTimer();
    EXPECT_TRUE(AllBlack(screen.ShowImage));
}

TEST_F(HeidenhainScreen, FastImageProcessingWidensTheSectionWindowToTheWholeGridWithItsBorder) {
    geometry.Window = {5, 5, 20, 20};
    record.GraphicsChoice = kChoiceFastImage;
    screen.MenuSelected();
    EXPECT_EQ(geometry.Window, (SectionWindow{0, 0, kPlanWidth + 1, kPlanHeight}));
    EXPECT_TRUE(screen.ShowImageShown);
    EXPECT_FALSE(screen.Image3dShown);
}

TEST_F(HeidenhainScreen, PlanViewOneShadesThePlanAndTheStampPaintsLoweredCellsIntoIt) {
    Set(10, 10, 14, 14, 4);
    record.GraphicsChoice = kChoicePlanView1;
    screen.MenuSelected();
    // Image3d 480 x 370: 40 / 480 is above 30 / 370, so s = 480 / 40 x 0.8
    // = 9.6; the plan is 384 x 288, centred in the 500 x 400 window.
    const float s = screen.GraphicsPlanScale;
    EXPECT_FLOAT_EQ(s, 9.6f);
    EXPECT_EQ(screen.PlanShape, QRect(58, 56, 384, 288));
    EXPECT_TRUE(screen.PlanShapeShown);
    EXPECT_TRUE(display.FullRedrawPending);
    EXPECT_EQ(screen.Image1.pixel(2, 2), Depth(9));  // uncut: the ramp's last column
    EXPECT_EQ(screen.Image1.pixel(qRound(12 * s), qRound(12 * s)), Depth(4));

    screen.PaintDepthPixel(30, 20, 2);
    EXPECT_EQ(screen.Image1.pixel(qRound(30 * s), qRound(20 * s)), Depth(2));
    screen.PaintDepthPixel(31, 20, 0);
    EXPECT_EQ(screen.Image1.pixel(qRound(31 * s), qRound(20 * s)), kScreenTestBlack);
    // Off the picture, nothing.
    screen.PaintDepthPixel(-5, 2000, 3);
    // Only in this view.
    record.GraphicsChoice = kChoiceThreePlanes;
    screen.PaintDepthPixel(20, 5, 3);
    EXPECT_EQ(screen.Image1.pixel(qRound(20 * s), qRound(5 * s)), Depth(9));
}

TEST_F(HeidenhainScreen, AroundTheToolOnlyTheToolsSquareIsRedrawnClippedAtThePicturesEdge) {
    screen.MenuSelected();  // three planes, s = 8
    QImage& plan = screen.Image1;
    plan.fill(kScreenTestWhite);
    // Tool in the top left corner: k = 8 / 2 + 6 = 10, so pixels 0 to 10
    // are redrawn and the rest left as they were.
    display.ToolPixelColumn = 0;
    display.ToolPixelRow = 0;
    screen.RedrawPlan();
    EXPECT_EQ(plan.pixel(0, 0), Edge());   // the picture's border
    EXPECT_EQ(plan.pixel(5, 5), kScreenTestBlack);   // uncut, no edge
    EXPECT_EQ(plan.pixel(10, 10), kScreenTestBlack);
    EXPECT_EQ(plan.pixel(11, 5), kScreenTestWhite);
    EXPECT_EQ(plan.pixel(5, 11), kScreenTestWhite);
    // A pocket under the tool gets its edge.
    // Tool at cell (24, 22): pixels 182 to 202 by 166 to 186.
    Set(20, 20, 24, 24, 3);
    display.ToolPixelColumn = 24;
    display.ToolPixelRow = 22;
    screen.RedrawPlan();
    EXPECT_EQ(plan.pixel(181, 176), kScreenTestWhite);
    EXPECT_EQ(plan.pixel(196, 176), Edge());  // cells 24 | 25 (196 / 8 rounds to even)
    EXPECT_EQ(plan.pixel(190, 176), kScreenTestBlack);  // inside the pocket
    // A tool wholly off the picture redraws nothing.
    plan.fill(kScreenTestWhite);
    display.ToolPixelColumn = 1000;
    screen.RedrawPlan();
    EXPECT_EQ(plan.pixel(319, 176), kScreenTestWhite);
}

TEST_F(HeidenhainScreen, SetUpSlicesFitsTheRowsToTheWorkingPicture) {
    // Image3d 100 x 80, ObliqueShift 0.4: A = 40 and B = 12 + 40; 40 / 80
    // is below 52 / 100, so SliceScale = 100 / 52 x 0.9.
    screen.Rows().SetUpSlices(QSize(100, 80));
    EXPECT_NEAR(geometry.SliceScale, 100.0 / 52 * 0.9, 1e-5);
    // OriginY = round(80 - 15 x 1.7308 + 10 x 1.7308) div 2 = 71 div 2.
    EXPECT_EQ(geometry.OriginY, 35);
    // HeidenhainOriginX = round(100 - 52 x 1.7308) div 2 = 10 div 2.
    EXPECT_EQ(geometry.HeidenhainOriginX, 5);
}

TEST_F(HeidenhainScreen, A155RowDrawsEachRunAsABoxWithItsTopInTheDepthColour) {
    // One pixel per cell, no shift, origins 0: row 2 stands at yr = 1 with
    // its base at 1 + 10 = 11. Cells 3-4 of row 2 at 4, the rest uncut.
    geometry.SliceScale = 1.0f;
    geometry.ObliqueShift = 0.0f;
    geometry.OriginY = 0;
    geometry.HeidenhainOriginX = 0;
    geometry.Window = {0, 0, 8, 6};
    Set(3, 2, 4, 2, 4);
    QImage rows(20, 20, QImage::Format_RGB32);
    rows.fill(kScreenTestBlack);
    const HeidenhainInk ink(ramp);
    screen.Rows().Draw155Slices(2, rows, ink);
    // Runs (0, 2) at 10, (2, 4) at 4, (4, 6) at 10 (the last but one column
    // closes it): boxes x 0-1, 2-3, 4-5 down to row 10.
    EXPECT_EQ(rows.pixel(0, 1), Depth(9));  // height 10: the ramp's last column
    EXPECT_EQ(rows.pixel(1, 1), Depth(9));
    EXPECT_EQ(rows.pixel(0, 5), Edge());
    EXPECT_EQ(rows.pixel(1, 5), Edge());
    EXPECT_EQ(rows.pixel(2, 7), Depth(4));
    EXPECT_EQ(rows.pixel(3, 7), Depth(4));
    EXPECT_EQ(rows.pixel(2, 5), kScreenTestBlack);  // above the lower run
    EXPECT_EQ(rows.pixel(2, 10), Edge());
    EXPECT_EQ(rows.pixel(4, 1), Depth(9));
    EXPECT_EQ(rows.pixel(6, 1), kScreenTestBlack);
    EXPECT_EQ(rows.pixel(0, 11), kScreenTestBlack);

    // Rows on or outside the section window's edges draw nothing.
    QImage none(20, 20, QImage::Format_RGB32);
    none.fill(kScreenTestBlack);
    for (int y : {0, 6, 7, -2}) screen.Rows().Draw155Slices(y, none, ink);
    EXPECT_TRUE(AllBlack(none));
}

TEST_F(HeidenhainScreen, TheRowsTimerWaitsForTheSliceViewAndDrawsOnlyInTheThreeDView) {
    record.GraphicsChoice = kChoice3dView;
    screen.MenuSelected();
    sliceViewReady = false;
    screen.HeidTimerTimer();
    EXPECT_TRUE(AllBlack(screen.ShowImage));
    sliceViewReady = true;
    parameterMode = false;
    screen.HeidTimerTimer();
    EXPECT_TRUE(AllBlack(screen.ShowImage));
    parameterMode = true;
    display.FullRedrawPending = false;
    cut.MaterialCut = false;
    screen.HeidTimerTimer();
    EXPECT_TRUE(AllBlack(screen.ShowImage));  // nothing asked for
    display.FullRedrawPending = true;
    screen.HeidTimerTimer();
    EXPECT_FALSE(AllBlack(screen.ShowImage));
    EXPECT_EQ(screen.ShowImage, screen.Image3d);
}

}  // namespace
}  // namespace trunovo::motion
