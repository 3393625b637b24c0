// The side-view timer's spindle frames and picture, the lathe's flip, and
// the graphics tick with the datum cross.
#include <gtest/gtest.h>

#include "app/commands/main_help_contexts.h"
#include "app/views/flip_graphics.h"
#include "app/views/graphics_tick.h"
#include "app/views/side_view_picture.h"
#include "graphics_views_fixture.h"

namespace trunovo::app {

using services::MainPanels;
namespace {

using Log = std::vector<std::string>;

// AdvanceSpindleFrame keeps no state: it takes the last frame and returns the next one with the
// picture to draw. Forward counts 0, 1, 2 and round again, reverse counts down, and at speed 0 or
// with the spindle off the frame settles at one value.
TEST(SpindleFrame, ARunningSpindleTurnsThePicturesOneWayForwardAndTheOtherInReverse) {
    struct Case {
        const char* name;
        bool on, reverse;
        int speed;
        // Frames run from 0 to 2, pictures from 1 to 3, and the direction decides how they pair:
        // frame 2 draws picture 1 going forward but picture 2 in reverse.
        std::vector<int> frames, pictures;
    } const cases[] = {
        {"forward", true, false, 1000, {1, 2, 0, 1, 2, 0}, {3, 1, 2, 3, 1, 2}},
        {"reverse", true, true, 1000, {2, 1, 0, 2, 1, 0}, {2, 1, 3, 2, 1, 3}},
        {"forward, speed 0", true, false, 0, {1, 1, 1, 1, 1, 1}, {3, 3, 3, 3, 3, 3}},
        {"forward, off", false, false, 1000, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}},
        {"forward, off, speed 0", false, false, 0, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
        {"reverse, off", false, true, 1000, {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}},
        {"reverse, speed 0", true, true, 0, {2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int frame = 0;
        for (std::size_t tick = 0; tick < 6; ++tick) {
            const SpindleFrameStep step = AdvanceSpindleFrame(frame, k.on, k.reverse, k.speed);
            EXPECT_EQ(step.Frame, k.frames[tick]);
            EXPECT_EQ(step.Picture, k.pictures[tick]);
            // Feeding the frame back is what makes the sequence advance; without it each tick
            // would repeat the first step.
            frame = step.Frame;
        }
    }
    // A frame out of range counts as 0.
    EXPECT_EQ(AdvanceSpindleFrame(7, true, false, 10), (SpindleFrameStep{1, 3}));
}

// A new QImage of a given size has undefined pixels, so the fill is needed before any are
// compared.
QImage Filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A mill in the side view, with small flat-coloured pictures so that a single pixel tells which
// layer is on top. Side is tied to the fixture's own members, so a test can change Display,
// Switches or Kind after construction and the timer sees it.
struct SideFixture : ViewsFixture {
    QImage Slice = Filled(10, 10, qRgb(0, 0, 255));
    shared::MainToolPictures Pictures;
    int Frame = 0;
    SideViewContext Side{Kind.Views, Switches, Display, Slice, Pictures, false, true, false, 500, Frame, Host};

    SideFixture() {
        Kind.Views = {false, false, true, false, shared::ViewButton::SideView};
        // The composed picture is two pixels smaller each way than this panel, 100 by 80.
        Display.SideViewPanel = {0, 0, 102, 82, true};
        Display.SidePanel = {10, 60, 80, 20, true};
        Display.ToolChuck = {40, 0, 20, 10, true};
        Display.ToolHolder = {45, 10, 10, 30, true};
        Pictures.Image5.Image = Filled(4, 4, qRgb(80, 80, 80));
        // Frame 3 is drawn first (forward from frame 0): red with a white
        // top half, which lets the slice show through.
        Pictures.Image3.Image = Filled(10, 30, qRgb(255, 0, 0));
        // Stretched over the holder's box, rows 10 to 39, the white half covers rows 10 to 24 and
        // the red half rows 25 to 39. The test's probes at rows 15 and 35 fall one in each.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 10; ++x) Pictures.Image3.Image.setPixel(x, y, qRgb(255, 255, 255));
    }
};

TEST(SideViewTimer, ComposesTheSliceChuckAndTool) {
    SideFixture f;
    f.Display.SidePanel = {0, 0, 100, 80, true};  // the slice behind everything
    SideViewTimerTimer(f.Side);
    EXPECT_EQ(f.Frame, 1);
    const QImage& image = f.Display.Image6;
    ASSERT_EQ(image.size(), QSize(100, 80));
    // The slice is only 10 by 10, so blue at row 70 also shows that it is stretched over the side
    // panel.
    EXPECT_EQ(image.pixel(5, 70), qRgb(0, 0, 255));    // slice
    // This point lies 10 across and 5 down inside the chuck's box, beyond the 4 by 4 picture
    // unless that is stretched too.
    EXPECT_EQ(image.pixel(50, 5), qRgb(80, 80, 80));   // chuck
    EXPECT_EQ(image.pixel(50, 35), qRgb(255, 0, 0));   // tool
    EXPECT_EQ(image.pixel(50, 15), qRgb(0, 0, 255));   // the tool's white shows the slice
    EXPECT_TRUE(f.Host.Log.empty());
}

// The lathe row has the side view off as well, yet logs no stop: the turning check has to win over
// the one that stops the timer.
TEST(SideViewTimer, StopsItselfOutsideTheSideViewAndOnALatheDrawsNothing) {
    struct Case {
        const char* name;
        bool side, turning, parameter;
        Log log;
        bool drawn;
    } const cases[] = {
        {"side view", true, false, false, {}, true},
        {"plan view", false, false, false, {"StopSideViewTimer"}, false},
        {"lathe", false, true, false, {}, false},
        {"parameter mode", true, false, true, {"StopSideViewTimer"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SideFixture f;
        f.Kind.Views.SideView = k.side;
        f.Host.Turning = k.turning;
        f.Switches.ParameterMode = k.parameter;
        SideViewTimerTimer(f.Side);
        EXPECT_EQ(f.Host.Log, k.log);
        EXPECT_EQ(!f.Display.Image6.isNull(), k.drawn);
    }
}

TEST(FlipGraphics, TheLathesPartIsTurnedEndForEnd) {
    ViewsFixture f;
    f.Host.Turning = true;
    motion::LatheProfile profile;
    // Only the record with outer 3 has a bore, so the test can see that bore and outer move
    // together.
    for (int h : {1, 2, 3, 4}) profile.Records.push_back({h, h == 3 ? 1 : 0, 0});
    bool flipped = false;
    FlipGraphicsClick(f.Context, profile, flipped);
    // The old last record, 4, is dropped and a zero record becomes the first. From there record i
    // takes old record 3 - i, so record 1 holds the old record 2 with outer 3 and bore 1.
    const std::vector<int> outer{0, 3, 2, 1}, bore{0, 1, 0, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(profile.Records[i].Outer, outer[i]);
        EXPECT_EQ(profile.Records[i].Bore, bore[i]);
        EXPECT_EQ(profile.Records[i].Changed, 1);
    }
    EXPECT_TRUE(flipped);
    // The 3-D button was down: the 3-D view again.
    EXPECT_EQ(f.Host.Log, (Log{"ShowNewMoveTurn", "RedrawTurningView"}));
    EXPECT_TRUE(f.Kind.Views.View3d);

    // An empty profile has no last record to count back from, so mirroring must leave it as it is.
    motion::LatheProfile empty;
    MirrorLatheProfile(empty);
    EXPECT_TRUE(empty.Records.empty());

    // On a mill the button is the design window's.
    ViewsFixture m;
    bool millFlipped = false;
    FlipGraphicsClick(m.Context, profile, millFlipped);
    EXPECT_EQ(m.Host.Log, (Log{"DesignSimButtonClick"}));
    EXPECT_FALSE(millFlipped);
}

struct TickFixture : ViewsFixture {
    int Bar = 0;
    shared::Point3 BilletShift{5, 6, 0}, WorkDatum{10, 20, 0}, DatumShift{1, 2, 0};
    GraphicsTickContext Tick{Context, Bar, 7, false, BilletShift, WorkDatum, DatumShift, 2.0f};
};

TEST(GraphicsTick, TheDatumCrossMarksTheWorkDatumOnTheFlatViews) {
    TickFixture f;
    f.Display.BilletRect = {100, 50, 400, 200, true};
    ButtonPlanViewClick(f.Context);
    // Drops the calls logged by the plan button, so that the log below holds the tick's alone.
    f.Host.Log.clear();
    DrawGraphicsTimerTimer(f.Tick);
    EXPECT_EQ(f.Bar, 7);
    EXPECT_EQ(f.Host.Log, Log{"UpdateTimerTimer"});
    // px = (10 + 1) x 2 = 22, py = (20 + 2) x 2 = 44.
    EXPECT_EQ(f.Display.GridX, (motion::ScreenBox{114, 207, 19, 1, true}));
    // Y is measured up from the billet's bottom edge at 50 + 200 = 250. The arms meet at 100 + 22
    // + 1 = 123 across and 250 - 44 + 1 = 207 down, each starting 9 pixels before that point.
    EXPECT_EQ(f.Display.GridY, (motion::ScreenBox{123, 198, 1, 19, true}));
    // With Auto Tool Offsets the billet's shift is the datum.
    f.Tick.AutoToolOffsets = true;
    DrawGraphicsTimerTimer(f.Tick);
    // The datum shift is still added to the billet's shift: (5 + 1) x 2 = 12 across and (6 + 2) x
    // 2 = 16 up.
    EXPECT_EQ(f.Display.GridX.Left, 100 + 12 - 8);
    EXPECT_EQ(f.Display.GridY.Top, 50 + 200 - 16 - 8);
}

// A mill's tick runs the update whether or not a program is running, but a run also leaves a full
// redraw pending. A lathe redraws only when no program runs and the tool path button is not down.
TEST(GraphicsTick, RunsTheUpdateOrTheTurningRedraw) {
    struct Case {
        const char* name;
        bool turning, running;
        shared::ViewButton down;
        Log log;
        bool fullRedraw;
    } const cases[] = {
        {"mill 3d", false, false, shared::ViewButton::View3d, {"UpdateTimerTimer"}, false},
        {"mill running", false, true, shared::ViewButton::View3d, {"UpdateTimerTimer"}, true},
        {"lathe", true, false, shared::ViewButton::PlanView, {"RedrawTurningView"}, false},
        {"lathe running", true, true, shared::ViewButton::PlanView, {}, false},
        {"lathe tool path", true, false, shared::ViewButton::ToolPath, {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TickFixture f;
        f.Host.Turning = k.turning;
        f.App.ProgramRunning = k.running;
        // Only the pressed button is set here, not the boxes, so the lathe's tool path row shows
        // that the button alone holds back the redraw.
        f.Kind.Views.Pressed = k.down;
        const motion::ScreenBox gridX = f.Display.GridX;
        DrawGraphicsTimerTimer(f.Tick);
        EXPECT_EQ(f.Host.Log, k.log);
        EXPECT_EQ(f.Display.FullRedrawPending, k.fullRedraw);
        EXPECT_EQ(f.Display.GridX, gridX);  // the cross is the flat views'
    }
}

// The result is true for the calls that show or hide a panel and false where at most the number
// changes. The last argument says whether the 3-D button is down. The calls share one context and
// one set of panels, so their order matters.
TEST(HelpContexts, PassingOverAControlSetsTheNumberAndThePanels) {
    MainPanels panels;
    int context = 0;
    EXPECT_TRUE(MainWindowMouseMove("go", context, panels, false));
    EXPECT_EQ(context, 10019);
    EXPECT_TRUE(panels.StepByStepPanel.Visible);
    EXPECT_FALSE(MainWindowMouseMove("Tbutton", context, panels, false));
    EXPECT_EQ(context, 10030);
    // The 3-D button shows the rotate panel only while it is down.
    EXPECT_FALSE(MainWindowMouseMove("Button3dView", context, panels, false));
    EXPECT_FALSE(panels.RotatePanel.Visible);
    EXPECT_TRUE(MainWindowMouseMove("Button3dView", context, panels, true));
    EXPECT_TRUE(panels.RotatePanel.Visible);
    // Puts the number back to 10030, so that the check after the plan image can tell that it was
    // left alone.
    MainWindowMouseMove("Tbutton", context, panels, false);
    // The plan image leaves the number and hides both panels.
    EXPECT_TRUE(MainWindowMouseMove("Image4", context, panels, false));
    EXPECT_EQ(context, 10030);
    EXPECT_FALSE(panels.StepByStepPanel.Visible || panels.RotatePanel.Visible);
    // A control of no context changes nothing.
    EXPECT_FALSE(MainWindowMouseMove("Nothing", context, panels, true));
    EXPECT_EQ(context, 10030);

    // F1 with the focus in a control of its own context opens that.
    EXPECT_EQ(F1HelpContext("CncEDit1", 10030), 10026);
    EXPECT_EQ(F1HelpContext("FeedOverRide", 10030), 1170);
    // Tbutton has no number of its own for F1, so the current one comes back unchanged.
    EXPECT_EQ(F1HelpContext("Tbutton", 10030), 10030);
    EXPECT_EQ(F1HelpContext("", 0), 0);
}

}  // namespace
}  // namespace trunovo::app
