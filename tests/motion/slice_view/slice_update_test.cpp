// When and how the slice view redraws: its layout, the zoom choice, the
// update of the milling views with the tool among the rows or in front of
// the billet, the graphics timer's call and the full restart.
#include "motion/shading/cut_shades.h"
#include "motion/slice_view/slice_view_fixture.h"

namespace trunovo::motion {
namespace {

using testing::Numbered;
using testing::Source;
using testing::kWhitePixel;

constexpr QRgb kSentinel = 0xFF010203u;

QImage Blank(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kWhitePixel);
    return picture;
}

int Channel(QRgb pixel) { return qBlue(pixel); }

struct SliceUpdate : testing::SliceViewFixture {
    // The back buffer's offset of the band.
    int BandTop() const {
        const SliceGeometry& s = slices.Geometry;
        return slices.TurnImage.height() - s.RowRise - s.BandHeight - s.BottomMargin;
    }
    // The stored band at the band's place, then the tool's rows.
    QImage BandAndTool() {
        QImage expected = Blank(kImageWidth, kImageHeight);
        const SliceGeometry& s = slices.Geometry;
        CopyBlock(slices.Image1, 0, 0, kImageWidth, s.BandHeight + s.RowRise, expected, 0, BandTop());
        for (int r = display.ToolPixelRow - toolRadiusPx; r <= display.ToolPixelRow + toolRadiusPx; ++r)
            slices.DrawTool(r, expected);
        return expected;
    }
};

TEST_F(SliceUpdate, TheLayoutFollowsTheBilletAndTheViewSwitches) {
    struct Case {
        const char* name;
        int planHeight, depthRise;
        bool sideView;
        float zoom;
        int bandRows, depthRiseAfter, rowRise, originX, originY;
        const char* label;
    };
    const Case cases[] = {
        {"depth rise capped", 30, 100, false, 1.0f, 30, 30, 30, 24, 40, "Scale = 0.03"},
        {"odd rows capped even", 31, 100, false, 1.0f, 31, 30, 30, 24, 40, "Scale = 0.03"},
        {"within the rows", 30, 20, false, 1.0f, 30, 20, 20, 24, 50, "Scale = 0.05"},
        {"side view", 30, 20, true, 1.0f, 30, 20, 0, 24, 70, "Scale = 0.05"},
        {"one plan row", 1, 100, false, 0.5f, 2, 2, 2, 30, 68, "Scale = 0.25"},
        {"no rise", 30, 0, false, 1.0f, 30, 1, 0, 24, 70, "Scale = 1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics.PlanBilletHeight = c.planHeight;
        slices.Geometry.DepthRise = c.depthRise;
        display.SideView = c.sideView;
        display.ZoomScale = c.zoom;
        LayOut();
        const SliceGeometry& s = slices.Geometry;
        EXPECT_EQ(s.BandHeight, kBand);
        EXPECT_EQ(s.BandRows, c.bandRows);
        EXPECT_EQ(s.DepthRise, c.depthRiseAfter);
        EXPECT_EQ(s.RowRise, c.rowRise);
        EXPECT_EQ(s.SliceScale, c.zoom);
        EXPECT_EQ(s.OriginX, c.originX);
        EXPECT_EQ(s.OriginY, c.originY);
        EXPECT_EQ(slices.LabelScale, c.label);
        EXPECT_EQ(slices.TempImage.size(), QSize(kImageWidth, kBand + c.rowRise));
        EXPECT_EQ(slices.NextTempImage.size(), slices.TempImage.size());
        EXPECT_EQ(slices.Image1.size(), QSize(kImageWidth, c.bandRows + kBand));
        EXPECT_EQ(slices.SideView.size(), QSize(kPlanWidth, kBand));
        EXPECT_EQ(slices.PlanView.size(), QSize(kPlanWidth, c.planHeight));
        EXPECT_EQ(slices.BackColorImage.size(), QSize(kPlanWidth, c.planHeight));
        EXPECT_EQ(slices.BackColorImage.pixel(0, 0), kWhitePixel);
        EXPECT_EQ(s.Window, (SectionWindow{0, 0, kPlanWidth, kPlanHeight - 1}));
    }
    // A new billet starts from its plan height.
    EXPECT_EQ(NewBilletDepthRise(368), 340);
    EXPECT_EQ(NewBilletDepthRise(400), 380);
    graphics.PlanBilletHeight = 119;
    slices.ResetDepthRise();
    EXPECT_EQ(slices.Geometry.DepthRise, 80);
}

TEST_F(SliceUpdate, TheZoomRadioSetsBothFactorsAndThePlanClearsToItsRectangle) {
    display.ZoomScale = 0.5f;
    slices.ViewZoomFactor = 0.5f;
    slices.RadioGroup1Click(kZoomStartItem);
    EXPECT_EQ(slices.ViewZoomFactor, 1.0f);
    EXPECT_EQ(display.ZoomScale, 1.0f);

    const float factors[] = {0.2f, 0.5f, 0.6f, 0.8f, 1.0f};
    for (int item = 0; item < kZoomItems; ++item) {
        slices.RadioGroup1Click(item);
        EXPECT_EQ(slices.ViewZoomFactor, factors[item]);
        EXPECT_EQ(display.ZoomScale, factors[item]);
    }
    slices.RadioGroup1Click(1);
    slices.RadioGroup1Click(7);
    EXPECT_EQ(slices.ZoomItemIndex, 1);
    EXPECT_EQ(slices.ViewZoomFactor, 0.5f);

    // Half the width, centred; half the height, at the bottom.
    slices.PlanBackgroundColour = platform::kLime;
    slices.ClearPlanImage();
    EXPECT_EQ(slices.ZoomRect, QRect(25, 40, 50, 40));
    EXPECT_EQ(display.Image4.Pixel(0, 0), platform::kLime);
    EXPECT_EQ(display.Image4.Pixel(kImageWidth - 1, kImageHeight - 1), platform::kLime);

    // A lathe's plan is red with a blue outline, the turning view over it.
    config.TurningMode = 1;
    slices.ClearPlanImage();
    EXPECT_EQ(display.Image4.Pixel(0, 0), platform::kBlue);
    EXPECT_EQ(display.Image4.Pixel(5, 5), platform::kRed);
    EXPECT_EQ(neighbours.Calls, std::vector<std::string>{"RedrawTurningView"});
}

TEST_F(SliceUpdate, ThePlanImagesFillThePanelInsideItsBevel) {
    sizes.PlanViewPanelWidth = 50;
    sizes.PlanViewPanelHeight = 40;
    sizes.PlanViewPanelBevel = 3;
    slices.SizePlanImages();
    EXPECT_EQ(display.Image4.Image().size(), QSize(44, 34));
    EXPECT_EQ(slices.TurnImage.size(), QSize(44, 34));
    EXPECT_EQ(slices.Image4Place, QPoint(3, 3));
}

TEST_F(SliceUpdate, NothingIsDrawnWhileAnotherScreenOrThePostProcessorOwnsTheRun) {
    const struct {
        const char* name;
        void (*set)(SliceUpdate&);
    } cases[] = {
        {"Heidenhain parameter mode", [](SliceUpdate& f) { f.Switches().ParameterMode = true; }},
        {"post-process run", [](SliceUpdate& f) { f.Switches().PostProcess = true; }},
        {"tool path drawn", [](SliceUpdate& f) { f.culling.ToolPathDrawing = true; }},
        {"drawing-import run", [](SliceUpdate& f) { f.state.GeometryCaptureMode = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Switches() = {};
        culling = {};
        state.GeometryCaptureMode = 0;
        c.set(*this);
        slices.TurnImage.fill(kSentinel);
        display.Image4.Image().fill(kSentinel);
        display.FullRedrawPending = true;
        slices.Geometry.BottomMargin = 0;
        slices.Timer1Timer();
        EXPECT_EQ(slices.Geometry.BottomMargin, 20);
        EXPECT_EQ(slices.TurnImage.pixel(0, 0), kSentinel);
        EXPECT_EQ(display.Image4.Image().pixel(0, 0), kSentinel);
        EXPECT_TRUE(display.FullRedrawPending);
        EXPECT_TRUE(neighbours.Calls.empty());
    }
    // Outside the 3-D view the margin is a third of what the simulation
    // panel leaves under the billet and its side view.
    Switches().View3d = false;
    for (const auto& [panel, margin] : {std::pair{130, 30}, std::pair{8, -10}}) {
        sizes.SimPanelHeight = panel;
        slices.Timer1Timer();
        EXPECT_EQ(slices.Geometry.BottomMargin, margin) << panel;
    }
}

TEST_F(SliceUpdate, AFullRedrawDrawsTheBandAndShowsTheBackBuffer) {
    display.FullRedrawPending = true;
    slices.Timer1Timer();
    EXPECT_FALSE(display.FullRedrawPending);
    EXPECT_EQ(neighbours.Calls, (std::vector<std::string>{"Clear3dImage", "BringToolHolderToFront"}));
    // The band, stored in Image1 and copied into the back buffer (the tool
    // stands far in front of the billet: no tool rows), shown as it is.
    EXPECT_EQ(slices.Image1.pixel(RowLeft(29), RowBase(29) - kBand), Numbered(Source::PlanImage, 0, 29));
    EXPECT_EQ(slices.TurnImage, BandAndTool());
    EXPECT_EQ(display.Image4.Image(), slices.TurnImage);
    EXPECT_TRUE(slices.Update.SliceViewReady);
    EXPECT_EQ(slices.Update.PrevToolRow, 1000);

    // Another user zoom: the back buffer unscaled on a cleared plan.
    const std::uint64_t revision = display.Revision;
    graphics.ExtraScale = 2.0f;
    slices.PlanBackgroundColour = platform::kLime;
    slices.Timer1Timer();
    EXPECT_EQ(display.Image4.Image(), slices.TurnImage);
    EXPECT_GT(display.Revision, revision);

    // The zoom's rectangle: the back buffer shrunk into it, the rest of the
    // plan as it was cleared.
    graphics.ExtraScale = 1.0f;
    slices.RadioGroup1Click(1);
    slices.ClearPlanImage();
    slices.Timer1Timer();
    EXPECT_EQ(display.Image4.Pixel(0, 0), platform::kLime);
    EXPECT_EQ(display.Image4.Pixel(24, 79), platform::kLime);
    EXPECT_EQ(display.Image4.Image().copy(slices.ZoomRect), slices.TurnImage.scaled(50, 40));
}

TEST_F(SliceUpdate, OutsideThe3dViewThePlanPictureIsShownOnTheBillet) {
    Switches().View3d = false;
    SetCells(5, 5, 15, 15, 3);
    display.FullRedrawPending = true;
    slices.Timer1Timer();
    const QImage& image4 = display.Image4.Image();
    EXPECT_EQ(image4.copy(30, 20, kPlanWidth, kPlanHeight), slices.PlanView);
    // The cut in the floor shade of its height: what the shades give for
    // the fixture's cut-surface picture, not the picture itself.
    CutShades shades;
    shades.Update(shading.Gradient2Panel.Picture, shading.Gradient3Panel.Picture, kBand);
    EXPECT_EQ(slices.PlanView.pixel(7, 7), shades.Floor(3));

    // While the tool path is drawn instead, Image4 is left to it.
    Switches().ToolPath = true;
    display.Image4.Image().fill(kSentinel);
    display.FullRedrawPending = true;
    slices.Timer1Timer();
    EXPECT_EQ(image4.pixel(35, 25), kSentinel);
}

TEST_F(SliceUpdate, TheToolOverTheBilletIsDrawnAmongTheRowsAndHiddenByMaterialInFront) {
    UseFlatTool(4);
    cut.MaterialCut = true;
    display.ToolPixelColumn = 20;
    display.ToolPixelRow = 15;
    display.ToolPixelDepth = -5;  // the tip 5 pixels into the material
    slices.Update.PrevToolRow = 14;
    slices.Timer1Timer();
    EXPECT_TRUE(slices.Update.ToolDrawnInPass);
    EXPECT_EQ(slices.Update.PrevToolRow, 15);
    EXPECT_TRUE(slices.Update.BackBufferPass);
    EXPECT_EQ(slices.Update.ToolRowReach, (kBand + 4) * 30 + 15);

    // The tool's centre column: its shaft stands above the billet and goes
    // down into it among the rows behind it; the rows in front (the first
    // at row 20, whose top edge is 20 pixels into the band) cover the rest.
    const int cx = RowLeft(15, 20);
    const QImage& back = slices.TurnImage;
    const int f = BandTop();
    EXPECT_EQ(Channel(back.pixel(cx, f + 10)), static_cast<int>(Source::Gradient1));
    EXPECT_EQ(Channel(back.pixel(cx, f + 19)), static_cast<int>(Source::Gradient1));
    EXPECT_EQ(back.pixel(cx, f + 20), Numbered(Source::PlanImage, cx - RowLeft(20), 20));
    EXPECT_EQ(back.pixel(cx, f + 35), Numbered(Source::Gradient3, cx - RowLeft(29), 6));
    EXPECT_EQ(display.Image4.Image(), back);

    // Drawn alone, the same tool reaches into the row in front.
    QImage alone = Blank(kImageWidth, kImageHeight);
    for (int r = 11; r <= 19; ++r) slices.DrawTool(r, alone);
    EXPECT_EQ(Channel(alone.pixel(cx, f + 20)), static_cast<int>(Source::Gradient1));
}

TEST_F(SliceUpdate, AFullRedrawWhileCuttingGivesWhatTwoBandPassesGive) {
    // The update draws the band once and then only the back buffer again;
    // the pictures are those of the two whole passes it stands for.
    UseFlatTool(4);
    SetCells(8, 6, 30, 20, 4);
    SetCells(12, 14, 18, 17, 0);
    cut.MaterialCut = true;
    display.ToolPixelColumn = 20;
    display.ToolPixelRow = 15;
    display.ToolPixelDepth = -5;
    const auto prepare = [&] {
        slices.Update.BackBufferPass = true;  // as the last update left it
        slices.Update.PrevToolRow = 14;
        display.FullRedrawPending = true;
        slices.TempImage.fill(kSentinel);
        slices.Image1.fill(kSentinel);
    };
    prepare();
    slices.Timer1Timer();
    const QImage back = slices.TurnImage.copy();
    const QImage band = slices.Image1.copy();

    prepare();
    slices.TurnImage.fill(kWhitePixel);
    slices.DrawSlices3();
    slices.Update.BackBufferPass = false;
    slices.DrawSlices3();
    ASSERT_TRUE(slices.Update.ToolDrawnInPass);
    EXPECT_EQ(slices.TurnImage, back);
    EXPECT_EQ(slices.Image1, band);
    EXPECT_EQ(display.Image4.Image(), back);
}

TEST_F(SliceUpdate, AToolInFrontOfTheBilletOnlyCopiesTheStoredBandAndTheTool) {
    UseFlatTool(4);
    display.FullRedrawPending = true;
    slices.Timer1Timer();
    // In front: beyond the grid's rows and half the tool.
    display.ToolPixelRow = kPlanHeight + 4 + 5;
    display.ToolPixelColumn = 10;
    for (bool materialCut : {false, true}) {
        SCOPED_TRACE(materialCut);
        cut.MaterialCut = materialCut;
        slices.Update.PrevToolRow = display.ToolPixelRow;
        slices.TempImage.fill(kSentinel);
        slices.Timer1Timer();
        EXPECT_EQ(slices.TempImage.pixel(0, 0), kSentinel);  // no band pass
        EXPECT_EQ(slices.TurnImage, BandAndTool());
        EXPECT_NE(slices.TurnImage, Blank(kImageWidth, kImageHeight));
        EXPECT_EQ(display.Image4.Image(), slices.TurnImage);
    }
}

TEST_F(SliceUpdate, TheGraphicsTimerRedrawsOnlyAChangeAndNeverOnALathe) {
    const struct {
        const char* name;
        bool changed, lathe, parameterMode;
        std::vector<std::string> calls;
        bool cleared;
    } cases[] = {
        {"unchanged", false, false, false, {}, false},
        {"lathe", true, true, false, {}, false},
        {"Heidenhain screen", true, false, true, {"HeidTimerTimer"}, true},
        {"milling", true, false, false, {"Clear3dImage", "BringToolHolderToFront"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        neighbours.Calls.clear();
        display.GraphicsChanged = c.changed;
        display.FullRedrawPending = c.changed;
        config.TurningMode = c.lathe ? 1 : 0;
        Switches().ParameterMode = c.parameterMode;
        slices.UpdateTimerTimer();
        EXPECT_EQ(neighbours.Calls, c.calls);
        EXPECT_EQ(display.GraphicsChanged, c.changed && !c.cleared);
        EXPECT_EQ(display.FullRedrawPending, c.changed && !c.cleared);
    }
}

TEST_F(SliceUpdate, TheFullRestartRedrawsEverythingInItsOrder) {
    // The billet set-up makes the billet taller: the 3-D layout comes after
    // it, the others' before.
    neighbours.OnSetupBilletGeometry = [this] { graphics.PlanBilletHeight = 36; };
    state.ToolPosition = {1, 2, 3};
    display.GraphicToolDiam.Visible = true;
    display.GraphicsChanged = false;
    display.PlanView = true;
    sizes.PlanViewPanelWidth = 90;
    slices.SpeedButton2Click();
    EXPECT_EQ(neighbours.Calls,
              (std::vector<std::string>{"Clear3dImage", "SetupBilletGeometry", "ShowSelectedToolImages",
                                        "FitShadingPanelsToBillet"}));
    EXPECT_EQ(slices.Geometry.BandRows, 36);
    EXPECT_FALSE(display.GraphicToolDiam.Visible);
    EXPECT_TRUE(display.GraphicsChanged);
    EXPECT_TRUE(display.FullRedrawPending);
    EXPECT_TRUE(slices.Update.SliceViewReady);
    EXPECT_EQ(display.Image4.Width(), 88);
    EXPECT_EQ(slices.ZoomRect, QRect(0, 0, 88, kImageHeight));
    EXPECT_EQ(drawing.DrawCount, 1);
    EXPECT_EQ(drawing.LastPoint.Z, 3);

    Switches().View3d = false;
    graphics.PlanBilletHeight = 30;
    slices.SpeedButton2Click();
    EXPECT_EQ(slices.Geometry.BandRows, 30);

    // The tool is drawn at once only while no program runs and no machine
    // link draws it; on a lathe as a turning position, with the turning
    // view redrawn.
    run.Running = true;
    slices.SpeedButton2Click();
    run.Running = false;
    Switches().MachineLink = true;
    slices.SpeedButton2Click();
    EXPECT_EQ(drawing.DrawCount, 2);
    Switches().MachineLink = false;
    config.TurningMode = 1;
    neighbours.Calls.clear();
    slices.SpeedButton2Click();
    EXPECT_EQ(drawing.DrawCount, 3);
    EXPECT_EQ(std::count(neighbours.Calls.begin(), neighbours.Calls.end(), "RedrawTurningView"), 2);
}

}  // namespace
}  // namespace trunovo::motion
