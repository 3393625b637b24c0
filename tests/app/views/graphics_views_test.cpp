// The view buttons, zoom and rotation against the views' records and a
// host that logs every call: which boxes each button leaves set on a mill
// and on a lathe, the shapes of the plan view, the refusal while the
// Heidenhain graphics screen is open, the zoom steps and the oblique
// view's steps.
#include "app/views/graphics_views.h"

#include <gtest/gtest.h>

#include "graphics_views_fixture.h"

namespace trunovo::app {
namespace {

using shared::ViewButton;
using Log = std::vector<std::string>;

enum class Button { View3d, Plan, ToolPath, Side, MinusX, PlusX, MinusY, PlusY };

void Click(GraphicsViewsContext& c, Button b) {
    switch (b) {
        case Button::View3d: Button3dViewClick(c); break;
        case Button::Plan: ButtonPlanViewClick(c); break;
        case Button::ToolPath: ButtonToolPathClick(c); break;
        case Button::Side: ButtonSideViewClick(c); break;
        case Button::MinusX: MinusX3dClick(c); break;
        case Button::PlusX: PlusX3dClick(c); break;
        case Button::MinusY: MinusY3dClick(c); break;
        case Button::PlusY: PlusY3dClick(c); break;
    }
}

TEST(ViewButtons, EachButtonLeavesItsCombinationOfBoxes) {
    struct Case {
        const char* name;
        bool turning;
        Button button;
        shared::ViewBoxes boxes;  // with the button down
        bool toolPathDrawing;
        bool turnToolChuck;
        Log log;
    } const cases[] = {
        {"mill 3d", false, Button::View3d, {true, false, false, false, ViewButton::View3d}, false, false,
         {"FixSimPanelSize", "SpeedButton2Click"}},
        {"mill plan", false, Button::Plan, {false, true, false, false, ViewButton::PlanView}, false, false,
         {"FixSimPanelSize", "SpeedButton2Click", "ShowNewMove"}},
        // The milling tool path is the plan view drawing its trace.
        {"mill tool path", false, Button::ToolPath, {false, true, false, false, ViewButton::ToolPath}, true, false,
         {"FixSimPanelSize", "SpeedButton2Click", "ShowNewMove", "DrawGraphicsTimerTimer"}},
        {"mill side", false, Button::Side, {false, false, true, false, ViewButton::SideView}, false, false,
         {"StartSideViewTimer", "FixSimPanelSize", "SpeedButton2Click", "ShowNewMove", "ToolTimerTimer"}},
        {"lathe 3d", true, Button::View3d, {true, false, false, false, ViewButton::View3d}, false, false,
         {"ShowNewMoveTurn"}},
        {"lathe plan", true, Button::Plan, {false, true, false, false, ViewButton::PlanView}, false, true,
         {"ShowNewMoveTurn"}},
        {"lathe tool path", true, Button::ToolPath, {false, true, false, true, ViewButton::ToolPath}, false, true,
         {"ShowNewMoveTurn"}},
        // A lathe has no side view: its plan view is shown, plan button down.
        {"lathe side", true, Button::Side, {false, true, false, false, ViewButton::PlanView}, false, true,
         {"ShowNewMoveTurn"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ViewsFixture f;
        f.Host.Turning = k.turning;
        // Start from another view, so that every box has to be written.
        f.Kind.Views = {false, false, true, true, ViewButton::SideView};
        // The lathe's views leave the milling trace alone.
        f.Culling.ToolPathDrawing = k.turning ? k.toolPathDrawing : !k.toolPathDrawing;
        f.Kind.TurnToolChuckVisible = !k.turnToolChuck;
        Click(f.Context, k.button);
        EXPECT_EQ(f.Kind.Views, k.boxes);
        EXPECT_EQ(f.Switches.View3d, k.boxes.View3d);
        EXPECT_EQ(f.Switches.ToolPath, k.boxes.ToolPath);
        EXPECT_EQ(f.Display.PlanView, k.boxes.PlanView);
        EXPECT_EQ(f.Display.SideView, k.boxes.SideView);
        EXPECT_EQ(f.Culling.ToolPathDrawing, k.toolPathDrawing);
        if (k.turning) {
            EXPECT_EQ(f.Kind.TurnToolChuckVisible, k.turnToolChuck);
        }
        EXPECT_EQ(f.Host.Log, k.log);
        // A view switch draws the tool where it was shown: it moves nothing.
        for (const shared::Point3& at : f.Host.DrawnAt) {
            EXPECT_FLOAT_EQ(at.X, 10);
            EXPECT_FLOAT_EQ(at.Y, 20);
            EXPECT_FLOAT_EQ(at.Z, 5);
        }
        EXPECT_TRUE(f.Messenger.Texts.empty());
    }
}

TEST(ViewButtons, TheMillsFlatViewsShowTheDatumCrossAndThePartZoomRectangle) {
    ViewsFixture f;
    f.Display.TraceRestart = false;
    ButtonPlanViewClick(f.Context);
    const motion::DisplayState& d = f.Display;
    EXPECT_TRUE(d.GridX.Visible && d.GridY.Visible);
    EXPECT_TRUE(d.DragBillet.Visible && d.DragTopRect.Visible);
    EXPECT_TRUE(d.TraceRestart && d.FullRedrawPending && d.GraphicsChanged);
    // The rectangle over the billet, the 9 x 9 handle centred on its corner.
    EXPECT_EQ(d.DragBillet, (motion::ScreenBox{100, 50, 400, 200, true}));
    EXPECT_EQ(d.DragTopRect, (motion::ScreenBox{496, 246, 9, 9, true}));

    // The 3-D view hides them with the tool shapes.
    f.Display.GraphicToolDiam.Visible = true;
    Button3dViewClick(f.Context);
    for (const motion::ScreenBox* shape : {&d.GridX, &d.GridY, &d.DragBillet, &d.DragTopRect, &d.GraphicToolDiam})
        EXPECT_FALSE(shape->Visible);

    // During a run the rectangle stays hidden; with the link on the side
    // view draws no tool and leaves its shown place alone.
    f.App.ProgramRunning = true;
    f.Switches.MachineLink = true;
    f.Host.Log.clear();
    ButtonSideViewClick(f.Context);
    EXPECT_FALSE(d.DragBillet.Visible || d.DragTopRect.Visible);
    EXPECT_EQ(d.ShownPosition.X, 10);
    EXPECT_EQ(d.ShownPosition.Y, 20);
    EXPECT_EQ(d.ShownPosition.Z, 5);
    EXPECT_EQ(f.Host.Log, (Log{"StartSideViewTimer", "FixSimPanelSize", "SpeedButton2Click", "ToolTimerTimer"}));
}

TEST(ViewButtons, TheHeidenhainGraphicsScreenLeavesOnlyMessage127) {
    for (const bool turning : {false, true}) {
        for (const Button b : {Button::View3d, Button::Plan, Button::ToolPath, Button::Side, Button::MinusX,
                               Button::PlusX, Button::MinusY, Button::PlusY}) {
            SCOPED_TRACE(static_cast<int>(b) + (turning ? 100 : 0));
            ViewsFixture f;
            f.Host.Turning = turning;
            f.Switches.ParameterMode = true;
            const shared::ViewBoxes before = f.Kind.Views;
            const motion::SliceGeometry slice = f.Slice;
            Click(f.Context, b);
            EXPECT_EQ(f.Messenger.Texts, std::vector<std::string>{"graphics screen open"});
            EXPECT_TRUE(f.Host.Log.empty());
            EXPECT_EQ(f.Kind.Views, before);
            EXPECT_EQ(f.Slice.ObliqueShift, slice.ObliqueShift);
            EXPECT_EQ(f.Slice.DepthRise, slice.DepthRise);
        }
    }
}

TEST(ViewButtons, TheAxisKeysLeaveTheToolPathView) {
    struct Case {
        bool turning;
        ViewButton down;
        bool left;
        ViewButton after;
        shared::ViewBoxes boxes;
    } const cases[] = {
        {false, ViewButton::ToolPath, true, ViewButton::SideView, {false, false, true, false, ViewButton::SideView}},
        {true, ViewButton::ToolPath, true, ViewButton::PlanView, {false, true, false, false, ViewButton::PlanView}},
        {false, ViewButton::PlanView, false, ViewButton::PlanView, {false, true, false, false, ViewButton::PlanView}},
    };
    for (const Case& k : cases) {
        ViewsFixture f;
        f.Host.Turning = k.turning;
        f.Kind.Views = {false, true, false, false, k.down};
        EXPECT_EQ(LeaveToolPathView(f.Context), k.left);
        EXPECT_EQ(f.Kind.Views, k.boxes);
    }
}

TEST(Zoom, StepsInTenthsStopAtTheirEnds) {
    struct Case {
        const char* name;
        bool in;
        float start;
        std::vector<float> steps;
    } const cases[] = {
        {"out from 1.0", false, 1.0f, {0.8f, 0.6f, 0.4f, 0.4f}},
        {"out from 2.0", false, 2.0f, {1.5f, 1.0f, 0.8f}},
        {"in from 0.4", true, 0.4f, {0.6f, 0.8f, 1.0f, 1.5f}},
        {"in from 1.0",
         true,
         1.0f,
         {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f,
          10.0f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ViewsFixture f;
        f.Graphics.ExtraScale = k.start;
        for (const float expected : k.steps) {
            f.Slice.BottomMargin = 20;
            f.Host.Log.clear();
            if (k.in)
                ExtraScaleUpClick(f.Context);
            else
                ExtraScaleDownClick(f.Context);
            EXPECT_FLOAT_EQ(f.Graphics.ExtraScale, expected);
            // At exactly 1.0 the back buffer's margin goes; the graphics
            // are fitted again after every step.
            EXPECT_EQ(f.Slice.BottomMargin, expected == 1.0f ? 0 : 20);
            EXPECT_EQ(f.Host.Log, Log{"FormResize"});
        }
    }
}

TEST(Rotate, ObliqueShiftStepsAndWraps) {
    struct Case {
        bool lathe;
        bool right;
        float from, to;
    } const cases[] = {
        {false, true, 0.4f, -0.4f},  {false, false, -0.4f, 0.4f}, {false, true, 0.2f, 0.4f},
        {false, true, -0.4f, -0.2f}, {false, false, 0.4f, 0.2f},  {false, false, 0.0f, -0.2f},
        {true, false, 0.4f, 1.0f},   {true, false, 1.0f, 0.8f},   {true, true, 1.0f, 0.4f},
        {true, true, 0.6f, 0.8f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.from) + (k.right ? " right" : " left") + (k.lathe ? " lathe" : ""));
        EXPECT_FLOAT_EQ(k.right ? RotateRightShift(k.from, k.lathe) : RotateLeftShift(k.from, k.lathe), k.to);
    }
    // Four steps left from 0.4 and one more come back to where they began.
    float shift = 0.4f;
    for (int i = 0; i < 5; ++i) shift = RotateLeftShift(shift, false);
    EXPECT_FLOAT_EQ(shift, 0.4f);
}

TEST(Rotate, DepthRiseStepsByTwentyWithinThePlanHeight) {
    EXPECT_EQ(RotateDownRise(20, 215), 200);  // the plan height rounded down to 20
    EXPECT_EQ(RotateDownRise(100, 215), 80);
    EXPECT_EQ(RotateUpRise(200, 215), 220);
    EXPECT_EQ(RotateUpRise(220, 215), 20);
    EXPECT_EQ(RotateDownRise(0, 0), 0);
}

TEST(Rotate, ButtonsTurnTheMillsThreeDimensionalViewOnly) {
    ViewsFixture f;
    f.Slice.ObliqueShift = 0.4f;
    f.Slice.DepthRise = 20;
    PlusX3dClick(f.Context);
    EXPECT_FLOAT_EQ(f.Slice.ObliqueShift, -0.4f);
    EXPECT_EQ(f.Host.Log, (Log{"SetUp3dGraphics"}));
    EXPECT_TRUE(f.Display.FullRedrawPending && f.Display.GraphicsChanged);
    f.Host.Log.clear();
    MinusY3dClick(f.Context);
    EXPECT_EQ(f.Slice.DepthRise, 200);
    // The up and down buttons also draw the tool again.
    EXPECT_EQ(f.Host.Log, (Log{"SetUp3dGraphics", "ShowNewMove"}));

    // Not in the flat views.
    for (const Button b : {Button::Plan, Button::Side}) {
        Click(f.Context, b);
        f.Host.Log.clear();
        for (const Button r : {Button::MinusX, Button::PlusX, Button::MinusY, Button::PlusY}) Click(f.Context, r);
        EXPECT_TRUE(f.Host.Log.empty());
        EXPECT_FLOAT_EQ(f.Slice.ObliqueShift, -0.4f);
        EXPECT_EQ(f.Slice.DepthRise, 200);
    }
}

TEST(Rotate, TheLathesButtonsRedrawOrRebuild) {
    struct Case {
        const char* name;
        bool view3d;
        Button button;
        Log log;
    } const cases[] = {
        {"x in 3-d", true, Button::PlusX, {"RedrawTurningView"}},
        {"x in plan", false, Button::MinusX, {}},
        {"y in 3-d", true, Button::MinusY, {"RedrawTurningView"}},
        {"y in plan", false, Button::PlusY, {"SetupBilletGeometry", "NewBillet"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ViewsFixture f;
        f.Host.Turning = true;
        f.Slice.DepthRise = 1;
        f.Kind.Views = k.view3d ? shared::ViewBoxes{} : shared::ViewBoxes{false, true, false, false, ViewButton::PlanView};
        Click(f.Context, k.button);
        EXPECT_EQ(f.Host.Log, k.log);
        EXPECT_EQ(f.Slice.DepthRise, 1);
    }
}

}  // namespace
}  // namespace trunovo::app
