// The shading pictures as the panels paint them: the start state, each
// picture's painter for the machine kind, the fit to the billet, the order
// in which the billet and the material commands repaint, the material's
// textures and the lathe spindle's shade.
#include "motion/shading/shading_fixture.h"

#include "motion/shading/shading_painters.h"

namespace trunovo::motion {
namespace {

constexpr int kShadingGrey = 0x808080;
const QRgb kShadingWhite = qRgb(255, 255, 255);

int ShadingLevel(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

using ShadingStartTest = ShadingFixture;

TEST_F(ShadingStartTest, TheWindowStartsWithTheDefaultMaterialAndDepthColours) {
    EXPECT_EQ(Store.ScrollPlanImage.Colour, 7697781);
    EXPECT_EQ(Store.HeidenFillPanel.Colour, 1944817);
    EXPECT_EQ(Store.HeidenFillPanel.Caption, "FALSE");
    EXPECT_EQ(Store.Memo1, (std::vector<std::string>{"$00757575", "$00757575", "$00757575"}));
    EXPECT_EQ(Store.SideRampOffset, 0);
    EXPECT_EQ(Store.PlanRampOffset, 0);
    FormCreate(Shading);
    const QImage& fill = Store.HeidenFill();
    ASSERT_EQ(fill.width(), Store.HeidenFillPanel.Width + 1);
    for (int x = 0; x <= 4; ++x) EXPECT_EQ(fill.pixel(x, 2), qRgb(255, 255, 0)) << x;
    EXPECT_EQ(fill.pixel(Store.HeidenFillPanel.Width, 2), ToRgb(ShadeColour(1944817, -10)));
    EXPECT_EQ(Store.Gradient1().pixel(3, 0), qRgb(255, 0, 0));
    // No material yet: a blank plan picture of its panel's size.
    EXPECT_EQ(Store.PlanImage().size(), QSize(100, 100));
    EXPECT_EQ(Store.PlanImage().pixel(50, 50), kShadingWhite);
    for (const QImage* sample : {&Store.ToolColor, &Store.DepthColor, &Store.SideColor})
        EXPECT_EQ(sample->size(), QSize(kSampleWidth, kSampleHeight));
}

using ToolBodyTest = ShadingFixture;

TEST_F(ToolBodyTest, TheToolBodyFollowsTheMachineKind) {
    Store.Gradient1Panel = MakePanel(10, 30, kShadingGrey);
    Gradient1PanelResize(Shading);
    // A milling tool: bright towards the middle, the top row red.
    EXPECT_EQ(Store.Gradient1().pixel(4, 0), qRgb(255, 0, 0));
    const int smooth[] = {0, 40, 80, 120, 160, 200, 160, 120, 80, 40};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(ShadingLevel(Store.Gradient1(), x, 12), smooth[x]) << x;
    EXPECT_EQ(ShadingLevel(Store.ToolColor, 19, 9), 200);

    // A punch without "#" stamps its shape: random stripes, bright at the
    // first line.
    UsePunch();
    Gradient1PanelResize(Shading);
    EXPECT_EQ(ShadingLevel(Store.Gradient1(), 0, 12), 50);
    for (int x = 1; x < 10; ++x) EXPECT_LT(ShadingLevel(Store.Gradient1(), x, 12), 10) << x;
    RoundPunch = true;
    Gradient1PanelResize(Shading);
    EXPECT_EQ(ShadingLevel(Store.Gradient1(), 5, 12), 200);

    // A lathe's tool body is shaded down its height, with the grain offset.
    UseLathe();
    Store.GrainOffset = 30;
    Gradient1PanelResize(Shading);
    EXPECT_EQ(ShadingLevel(Store.Gradient1(), 6, 1), 30 + 17);  // 255 / 15 a row
    EXPECT_EQ(ShadingLevel(Store.Gradient1(), 6, 15), 255);
    EXPECT_EQ(Store.Gradient1().pixel(6, 0), qRgb(255, 0, 0));
}

using SideFacesTest = ShadingFixture;

TEST_F(SideFacesTest, AMillsRampsAreEdgedInTheToolColourALathesWedgeIsNot) {
    Store.Gradient1Panel.Colour = 0x0000FF;
    Store.Gradient3Panel = MakePanel(40, 12, kShadingGrey);
    Gradient3PanelResize(Shading);
    for (const int x : {0, 39}) {
        EXPECT_EQ(Store.Gradient3().pixel(x, 0), qRgb(255, 0, 0)) << x;
        EXPECT_EQ(Store.Gradient3().pixel(x, 11), qRgb(255, 0, 0)) << x;
    }
    // The band ramp across, reversed.
    EXPECT_EQ(ShadingLevel(Store.Gradient3(), 20, 5), 255);
    EXPECT_EQ(ShadingLevel(Store.Gradient3(), 10, 5), ShadingLevel(Store.Gradient3(), 30, 5));
    EXPECT_EQ(ShadingLevel(Store.SideColor, 19, 5), 255);

    Store.Gradient3Panel.Caption = "TRUE";
    Gradient3PanelResize(Shading);
    EXPECT_EQ(Store.Gradient3().pixel(39, 6), qRgb(255, 0, 0));
    EXPECT_LE(ShadingLevel(Store.Gradient3(), 10, 6), 10 / 2);

    UseLathe();
    Store.Gradient3Panel = MakePanel(12, 20, kShadingGrey);
    Gradient3PanelResize(Shading);
    EXPECT_EQ(Store.Gradient3().pixel(0, 10), qRgb(0, 0, 0));
    EXPECT_EQ(ShadingLevel(Store.Gradient3(), 4, 9), 183);
}

using PlanTest = ShadingFixture;

TEST_F(PlanTest, ThePlanIsARampACircleTextureOrAWedge) {
    Store.Gradient2Panel = MakePanel(30, 20, kShadingGrey);
    Store.PlanRampOffset = 10;
    Gradient2PanelResize(Shading);
    QImage ramp(30, 20, QImage::Format_RGB32);
    PaintLinearRamp(ramp, kShadingGrey, false, false, 10);
    EXPECT_EQ(Store.Gradient2(), ramp);

    Store.Gradient2Panel.Caption = "TRUE";
    Gradient2PanelResize(Shading);
    // The sample is painted first, from the same random source.
    platform::LcgRandom random(kSeed);
    QImage sample(kSampleWidth, kSampleHeight, QImage::Format_RGB32);
    sample.fill(Qt::white);
    PaintCircleTexture(sample, kShadingGrey, 10, random);
    QImage texture(30, 20, QImage::Format_RGB32);
    texture.fill(Qt::white);
    PaintCircleTexture(texture, kShadingGrey, 10, random);
    EXPECT_EQ(Store.DepthColor, sample);
    EXPECT_EQ(Store.Gradient2(), texture);

    UseLathe();
    Gradient2PanelResize(Shading);
    EXPECT_EQ(Store.Gradient2().pixel(0, 5), qRgb(0, 0, 0));
    EXPECT_EQ(ShadingLevel(Store.Gradient2(), 4, 10), 144 + 10);
}

using FitTest = ShadingFixture;

TEST_F(FitTest, MillingPanelsTakeTheBilletsAndTheToolsSizes) {
    ShadingSizes sizes = MillSizes(80, 50, 12, 5, 30, 1.5f);
    sizes.PunchSizePx = 14;
    FitShadingPanelsToBillet(Shading, sizes);
    EXPECT_EQ(Store.Gradient1().size(), QSize(10, 45));
    EXPECT_EQ(Store.Gradient2().size(), QSize(80, 50));
    EXPECT_EQ(Store.PlanImage().size(), QSize(80, 50));
    EXPECT_EQ(Store.Gradient3().size(), QSize(80, 12));
    // One column more than the side billet is high: column 12 is the
    // colour of the uncut height.
    EXPECT_EQ(Store.HeidenFillPanel.Width, 12);
    EXPECT_EQ(Store.HeidenFill().width(), 13);
    EXPECT_EQ(Store.HeidenFill().pixel(12, 2), ToRgb(ShadeColour(1944817, -10)));

    UsePunch();
    FitShadingPanelsToBillet(Shading, sizes);
    EXPECT_EQ(Store.Gradient1().width(), 14);
    RoundPunch = true;
    FitShadingPanelsToBillet(Shading, sizes);
    EXPECT_EQ(Store.Gradient1().width(), 10);
}

TEST_F(FitTest, TurningPanelsTakeTheBilletRectangle) {
    UseLathe();
    FormCreate(Shading);
    const QSize tool = Store.Gradient1().size();
    const QSize fill = Store.HeidenFill().size();
    ShadingSizes sizes;
    sizes.TurnBilletLength = 70;
    sizes.TurnBilletHeight = 21;
    FitShadingPanelsToBillet(Shading, sizes);
    EXPECT_EQ(Store.Gradient2().size(), QSize(12, 23));
    EXPECT_EQ(Store.Gradient3().size(), QSize(12, 23));
    EXPECT_EQ(Store.PlanImage().size(), QSize(72, 23));
    EXPECT_EQ(Store.Gradient1().size(), tool);
    EXPECT_EQ(Store.HeidenFill().size(), fill);
}

TEST_F(FitTest, OnlyPanelsWhoseSizeChangesArePaintedAgain) {
    ShadingSizes sizes = MillSizes(40, 30, 8, 4, 20);
    Store.Gradient1Panel.Colour = kShadingGrey;
    FitShadingPanelsToBillet(Shading, sizes);
    const QImage tool = Store.Gradient1();
    Store.Gradient1Panel.Colour = 0x0000FF;
    FitShadingPanelsToBillet(Shading, sizes);
    EXPECT_EQ(Store.Gradient1(), tool);
    sizes.ToolLength = 25;
    FitShadingPanelsToBillet(Shading, sizes);
    EXPECT_EQ(Store.Gradient1().pixel(4, 10), ToRgb(ShadeColour(0x0000FF, 200)));

    // Sizes below zero give empty pictures and nothing is painted.
    sizes.ToolRadiusPx = -3;
    sizes.PlanBilletWidth = -1;
    FitShadingPanelsToBillet(Shading, sizes);
    EXPECT_TRUE(Store.Gradient1().isNull());
    EXPECT_TRUE(Store.Gradient2().isNull());
}

using CallOrderTest = ShadingFixture;

TEST_F(CallOrderTest, ANewBilletLoadsTheMaterialBeforeEveryGradient) {
    FormCreate(Shading);
    WriteMaterial("Copper", QColor(200, 100, 50), {"$000000FF", "$0000FF00", "$00FF0000", "0", "0", "0", "0"});
    RefreshBilletShading(Shading);
    // The tool body's middle is 200 above the darkest shade of the tool
    // colour; the plan's column 99 and the side's column 1 are 3 and 5
    // above theirs.
    EXPECT_EQ(Store.Gradient1().pixel(10, 50), qRgb(255, 200, 200));
    EXPECT_EQ(Store.Gradient2().pixel(99, 50), qRgb(3, 255, 3));
    EXPECT_EQ(Store.Gradient3().pixel(1, 10), qRgb(5, 5, 255));
    EXPECT_EQ(Store.PlanImage().pixel(50, 50), qRgb(200, 100, 50));
}

TEST_F(CallOrderTest, TheMaterialPickersOkRepaintsThePlanAndTheSideButNotTheTool) {
    FormCreate(Shading);
    WriteMaterial("Copper", QColor(200, 100, 50), {"$000000FF", "$0000FF00", "$00FF0000"});
    RefreshBilletShading(Shading);
    const QImage tool = Store.Gradient1();
    WriteMaterial("Tin", QColor(10, 20, 30), {"65280", "255", "16711935"});
    // The sizes the panels already have: the fit paints nothing.
    SaveMaterial1Click(Shading, MillSizes(100, 100, 20, 10, 100));
    EXPECT_EQ(Store.Gradient1(), tool);
    EXPECT_EQ(Store.Gradient1Panel.Colour, 65280);
    EXPECT_EQ(Store.Gradient2().pixel(99, 50), qRgb(255, 3, 3));
    EXPECT_EQ(Store.Gradient3().pixel(1, 10), qRgb(255, 5, 255));
    // The side faces' edges take the new tool colour.
    EXPECT_EQ(Store.Gradient3().pixel(0, 10), qRgb(0, 255, 0));
    EXPECT_EQ(Store.PlanImage().pixel(50, 50), qRgb(10, 20, 30));
}

using TextureTest = ShadingFixture;

TEST_F(TextureTest, TheMaterialsTexturesReplaceThePaintedPlanAndSide) {
    WriteMaterial("Wax", QColor(90, 150, 140), {"255", "0", "0"});
    WritePicture("Wax_Plan.bmp", 8, 8, QColor(10, 200, 30));
    WritePicture("wax_side.BMP", 8, 4, QColor(200, 30, 10));
    for (const bool lathe : {false, true}) {
        if (lathe) UseLathe();
        RefreshBilletShading(Shading);
        EXPECT_EQ(Store.Gradient2().pixel(70, 70), qRgb(10, 200, 30)) << lathe;
        EXPECT_EQ(Store.DepthColor.pixel(20, 9), qRgb(10, 200, 30));
        EXPECT_EQ(Store.Gradient3().pixel(50, 10), qRgb(200, 30, 10));
        EXPECT_EQ(Store.SideColor.pixel(20, 9), qRgb(200, 30, 10));
        EXPECT_EQ(Store.Gradient3().pixel(99, 10), qRgb(255, 0, 0));
    }
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(TextureTest, AnUnreadableTextureIsReportedOnceAndThePaintingIsUsed) {
    WriteMaterial("Wax", QColor(90, 150, 140), {"0", "8421504", "0"});
    Dir.WriteBytes("Wax_Plan.bmp", "BM not a picture");
    RefreshBilletShading(Shading);
    RefreshBilletShading(Shading);
    ASSERT_EQ(Shown.Texts.size(), 1u);
    EXPECT_NE(Shown.Texts[0].find("Wax_Plan.bmp"), std::string::npos);
    // The linear ramp across, reversed: column 0 is the brightest.
    EXPECT_EQ(ShadingLevel(Store.Gradient2(), 0, 40), 255);
    EXPECT_EQ(ShadingLevel(Store.Gradient2(), 99, 40), 3);
}

using SpindleTest = ShadingFixture;

TEST_F(SpindleTest, TheTurningSurfacesDarkenWhileTheSpindleTurns) {
    UseLathe();
    Store.Gradient2Panel = MakePanel(12, 20, kShadingGrey);
    Store.Gradient3Panel = MakePanel(12, 20, kShadingGrey);
    Gradient2PanelResize(Shading);
    Gradient3PanelResize(Shading);
    const QImage plan = Store.Gradient2();
    const QImage side = Store.Gradient3();
    SetSpinShade(Shading, true);
    EXPECT_TRUE(Store.SpinShade);
    EXPECT_EQ(ShadingLevel(Store.Gradient2(), 4, 9), 47);
    EXPECT_EQ(ShadingLevel(Store.Gradient2(), 4, 6), 190);
    EXPECT_EQ(ShadingLevel(Store.Gradient3(), 4, 6), 110);
    SetSpinShade(Shading, false);
    EXPECT_FALSE(Store.SpinShade);
    EXPECT_EQ(Store.Gradient2(), plan);
    EXPECT_EQ(Store.Gradient3(), side);
}

TEST_F(SpindleTest, AMillsSpindleLeavesTheShadingAlone) {
    FormCreate(Shading);
    const QImage plan = Store.Gradient2();
    SetSpinShade(Shading, true);
    EXPECT_FALSE(Store.SpinShade);
    EXPECT_EQ(Store.Gradient2(), plan);
}

}  // namespace
}  // namespace trunovo::motion

namespace trunovo::motion {
namespace {

using PanelScreenStripTest = ShadingFixture;

// The strip's colour 8682361 is red 121, green 123, blue 132: brightness v
// gives (v, v + 2, v + 11), each kept within 0 to 255. Its caption "LEFT"
// draws the ramp in reverse: column (or row) n - i has round(i x 255 / n).
TEST_F(PanelScreenStripTest, AMillsStripRampsAcrossItsColumnsInReverse) {
    EXPECT_EQ(Store.FanucFillPanel.Caption, "LEFT");
    EXPECT_EQ(Store.FanucFillPanel.Colour, 8682361);
    FormCreate(Shading);
    const QImage& strip = Store.FanucFill();
    ASSERT_EQ(strip.width(), 250);
    for (const int row : {0, 3, strip.height() - 1}) {
        EXPECT_EQ(strip.pixel(0, row), qRgb(255, 255, 255)) << row;
        EXPECT_EQ(strip.pixel(249, row), qRgb(1, 3, 12)) << row;
        // The 21i panels' first screen colour: 210 x 1.02 = 214.2.
        EXPECT_EQ(strip.pixel(40, row), qRgb(214, 216, 225)) << row;
    }
}

// A lathe's strip ramps across its columns too, so that the 21i-T's
// brightness keys change its screen colour.
TEST_F(PanelScreenStripTest, ALathesStripRampsAcrossItsColumnsToo) {
    UseLathe();
    FanucFillPanelResize(Shading);
    const QImage& strip = Store.FanucFill();
    ASSERT_EQ(strip.width(), 250);
    for (const int row : {0, 3, strip.height() - 1}) {
        EXPECT_EQ(strip.pixel(0, row), qRgb(255, 255, 255)) << row;
        EXPECT_EQ(strip.pixel(40, row), qRgb(214, 216, 225)) << row;
        // Column 50 is line 200: 200 x 1.02 = 204.
        EXPECT_EQ(strip.pixel(50, row), qRgb(204, 206, 215)) << row;
        EXPECT_EQ(strip.pixel(249, row), qRgb(1, 3, 12)) << row;
    }
}

}  // namespace
}  // namespace trunovo::motion
