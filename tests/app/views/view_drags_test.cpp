// The mouse drags of the views: the part-zoom rectangle and its handle on
// the plan, the part zoom they set up, and the tool holder and chuck on the
// side picture whose sizes go into the tool table.
#include <gtest/gtest.h>

#include "app/views/part_zoom.h"
#include "app/views/tool_drags.h"
#include "graphics_views_fixture.h"
#include "shared/machine/billet_geometry.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::app {
namespace {

using Log = std::vector<std::string>;

struct PartZoomFixture : ViewsFixture {
    shared::BilletGeometry Billet;
    shared::MachineSettings Settings;
    PartZoomDrag Drag;
    PartZoomContext Zoom{Display, Graphics, Billet, Settings, Switches, Drag, App, Messages, Messenger, Host};

    PartZoomFixture() {
        Billet.PlanBillet = {100, 50, 400, 200};
        Billet.BilletShift = {1.5f, -2.0f, 0};
        Graphics.GraphicsScale = 2.0f;
        ButtonPlanViewClick(Context);
        Host.Log.clear();
    }
};

TEST(PartZoom, DragsMoveAndSizeTheRectangleAndKeepItsSizes) {
    PartZoomFixture f;
    // Moved by 30, 20: the handle follows the corner.
    DragBilletMouseDown(f.Zoom, 200, 100);
    DragBilletMouseMove(f.Zoom, 210, 110);
    DragBilletMouseMove(f.Zoom, 230, 120);
    DragBilletMouseUp(f.Zoom);
    DragBilletMouseMove(f.Zoom, 400, 400);  // after mouse up: nothing
    EXPECT_EQ(f.Display.DragBillet, (motion::ScreenBox{130, 70, 400, 200, true}));
    EXPECT_EQ(f.Display.DragTopRect, (motion::ScreenBox{526, 266, 9, 9, true}));
    // The handle sizes the rectangle from its corner.
    DragTopRectMouseDown(f.Zoom, 530, 270);
    DragTopRectMouseMove(f.Zoom, 430, 220);
    DragTopRectMouseUp(f.Zoom);
    EXPECT_EQ(f.Display.DragBillet, (motion::ScreenBox{130, 70, 300, 150, true}));
    EXPECT_EQ(f.Display.DragTopRect, (motion::ScreenBox{426, 216, 9, 9, true}));
    // DragRectSizes: left, height, width.
    EXPECT_EQ(f.Settings.DragBilletLeft, 130);
    EXPECT_EQ(f.Settings.DragBilletHeight, 150);
    EXPECT_EQ(f.Settings.DragBilletWidth, 300);
    EXPECT_TRUE(f.Messenger.Texts.empty());
}

TEST(PartZoom, CheckingItMakesThePartUnderTheRectangleTheBillet) {
    PartZoomFixture f;
    f.Display.DragBillet = {130, 70, 300, 150, true};
    PartZoomClick(f.Zoom, true);
    const shared::PartZoomBillet& part = f.Billet.PartZoom;
    EXPECT_TRUE(part.Active && f.Graphics.PartZoomActive && f.Switches.PartZoom);
    EXPECT_EQ(part.Length, " 150.000");
    EXPECT_EQ(part.Width, "  75.000");
    // (100 - 130) / 2 + 1.5 and (70 + 150 - 50 - 200) / 2 - 2.
    EXPECT_EQ(part.ShiftX, " -13.500");
    EXPECT_EQ(part.ShiftY, " -17.000");
    EXPECT_EQ(f.Graphics.PartZoomLength, part.Length);
    EXPECT_EQ(f.Graphics.PartZoomWidth, part.Width);
    EXPECT_EQ(f.Host.Log, (Log{"SetupBilletGeometry", "FormResize"}));

    // While it is on, the rectangle stays where it is.
    DragBilletMouseDown(f.Zoom, 200, 100);
    DragBilletMouseMove(f.Zoom, 250, 100);
    DragTopRectMouseDown(f.Zoom, 430, 220);
    DragTopRectMouseMove(f.Zoom, 480, 220);
    EXPECT_EQ(f.Messenger.Texts, (std::vector<std::string>{"part zoom on", "part zoom on"}));
    EXPECT_EQ(f.Display.DragBillet, (motion::ScreenBox{130, 70, 300, 150, true}));

    f.Host.Log.clear();
    PartZoomClick(f.Zoom, false);
    EXPECT_FALSE(part.Active || f.Graphics.PartZoomActive || f.Switches.PartZoom);
    EXPECT_EQ(f.Host.Log, (Log{"SetupBilletGeometry", "FormResize"}));
}

TEST(PartZoom, BadRectanglesAndScalesFallBack) {
    // An empty rectangle takes the billet's size, 0 counting as 1; a
    // rectangle dragged inside out is measured as it stands.
    PartZoomFixture f;
    f.Settings.EditBilletLength = "0";
    f.Settings.EditBilletWidth = "80";
    f.Display.DragBillet = {100, 50, 0, 0, true};
    PartZoomClick(f.Zoom, true);
    EXPECT_EQ(f.Billet.PartZoom.Length, "   1.000");
    EXPECT_EQ(f.Billet.PartZoom.Width, "  80.000");
    f.Display.DragBillet = {100, 50, -40, -20, true};
    PartZoomClick(f.Zoom, true);
    EXPECT_EQ(f.Billet.PartZoom.Length, "  20.000");
    EXPECT_EQ(f.Billet.PartZoom.Width, "  10.000");
    // Without a scale the last part stands.
    f.Graphics.GraphicsScale = 0;
    f.Display.DragBillet = {0, 0, 10, 10, true};
    PartZoomClick(f.Zoom, true);
    EXPECT_EQ(f.Billet.PartZoom.Length, "  20.000");

    // Nothing on a lathe or during a run.
    for (const bool turning : {true, false}) {
        PartZoomFixture g;
        g.Host.Turning = turning;
        g.App.ProgramRunning = !turning;
        PartZoomClick(g.Zoom, true);
        DragBilletMouseDown(g.Zoom, 200, 100);
        DragBilletMouseMove(g.Zoom, 250, 100);
        EXPECT_FALSE(g.Billet.PartZoom.Active);
        EXPECT_TRUE(g.Host.Log.empty());
        EXPECT_EQ(g.Display.DragBillet.Left, 100);
    }
}

struct ToolDragFixture : ViewsFixture {
    shared::ToolTable Tools;
    shared::NumberStyle Numbers;
    shared::CurrentToolValues Current;
    shared::MainToolPictures Pictures;
    shared::Point3 ToolPosition;
    SideDrag Drag;
    ToolDragContext Tool{Display, Tools, 3, Numbers, 2.0f, 0.5f, Current, Pictures, Switches, ToolPosition,
                         App, Drag, Host};

    ToolDragFixture() {
        Tools.SetCell(3, 1, "SLOT10");
        Display.ToolHolder = {50, 20, 20, 60, true};
        Display.ToolChuck = {40, 0, 40, 20, true};
    }
};

TEST(ToolDrags, TheHoldersHeightBecomesTheToolLength) {
    ToolDragFixture f;
    f.App.Layout.Panels.RotatePanel.Visible = true;
    Image6MouseDown(f.Tool, 60, 50);
    Image6MouseMove(f.Tool, 60, 70);
    // h = 80 pixels at 2.0 x 0.5 pixels a millimetre.
    EXPECT_EQ(f.Display.ToolHolder.Height, 80);
    EXPECT_EQ(f.Tools.Cell(3, 5), "  80.000");
    EXPECT_FLOAT_EQ(f.Current.HolderLength, 80.0f);
    EXPECT_FALSE(f.App.Layout.Panels.RotatePanel.Visible);
    EXPECT_EQ(f.Host.Log, (Log{"PanelsChanged", "ReloadToolFrame SLOT10 80", "ShowSelectedToolImages", "ShowNewMove"}));
    f.Host.Log.clear();
    Image6MouseUp(f.Tool);
    EXPECT_EQ(f.Host.Log, (Log{"ShowSelectedToolImages"}));
    // The chuck was not touched.
    EXPECT_EQ(f.Tools.Cell(3, 6), "");

    // Dragged past its top the holder keeps one pixel: never a length of 0.
    Image6MouseDown(f.Tool, 60, 50);
    Image6MouseMove(f.Tool, 60, -500);
    Image6MouseUp(f.Tool);
    EXPECT_EQ(f.Display.ToolHolder.Height, 1);
    EXPECT_EQ(f.Tools.Cell(3, 5), "   1.000");
}

TEST(ToolDrags, StartOnlyStrictlyInsideAndNotDuringARun) {
    struct Case {
        const char* name;
        int x, y;
        bool running;
        bool tool, chuck;
    } const cases[] = {
        {"holder", 60, 50, false, true, false},
        {"holder's edge", 50, 50, false, false, false},
        {"chuck", 45, 10, false, false, true},
        {"chuck's foot over the holder", 60, 19, false, false, true},
        // Where the two overlap both are dragged.
        {"both", 60, 21, false, true, true},
        {"outside", 5, 5, false, false, false},
        {"running", 60, 50, true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ToolDragFixture f;
        f.Display.ToolChuck.Height = k.x == 60 && k.y == 21 ? 22 : 20;
        f.App.ProgramRunning = k.running;
        Image6MouseDown(f.Tool, k.x, k.y);
        EXPECT_EQ(f.Drag.Tool, k.tool);
        EXPECT_EQ(f.Drag.Chuck, k.chuck);
    }
}

TEST(ToolDrags, TheChucksSizeIsWrittenOnMouseUp) {
    ToolDragFixture f;
    Image6MouseDown(f.Tool, 45, 10);
    Image6MouseMove(f.Tool, 55, 15);
    EXPECT_EQ(f.Tools.Cell(3, 6), "");
    Image6MouseUp(f.Tool);
    EXPECT_EQ(f.Tools.Cell(3, 6), "  25.000");
    EXPECT_EQ(f.Tools.Cell(3, 8), "  50.000");
    EXPECT_TRUE(f.Display.FullRedrawPending && f.Display.GraphicsChanged);
    EXPECT_EQ(f.Host.Log.back(), "ShowNewMove");

    // Without a scale nothing is written; the last value stands.
    ToolDragFixture g;
    g.Tool.SliceScale = 0;
    g.Tools.SetCell(3, 6, "  12.000");
    Image6MouseDown(g.Tool, 45, 10);
    Image6MouseMove(g.Tool, 55, 15);
    Image6MouseUp(g.Tool);
    EXPECT_EQ(g.Tools.Cell(3, 6), "  12.000");
}

TEST(ToolDrags, TheLathesChuckMovesTheBarOut) {
    ToolDragFixture f;
    f.Pictures.TurnToolChuck = {0, 100, 60, 80};
    f.Pictures.BilletRect = {60, 90, 300, 100};
    f.App.ProgramRunning = true;  // also during a run
    Image7MouseDown(f.Tool, 10, 10);
    Image7MouseMove(f.Tool, 30, 50);
    Image7MouseUp(f.Tool);
    EXPECT_EQ(f.Pictures.TurnToolChuck, (shared::PixelBox{0, 80, 80, 120}));
    EXPECT_EQ(f.Tools.Cell(1, 6), " 120.000");
    EXPECT_EQ(f.Tools.Cell(1, 8), "  80.000");
    EXPECT_EQ(f.Pictures.BilletRect.Left, 80);
    EXPECT_EQ(f.Host.Log, (Log{"QueueLinearMove"}));

    // A mouse up without a drag still writes and moves; never below a pixel.
    ToolDragFixture g;
    g.Switches.MachineLink = true;
    g.Pictures.TurnToolChuck = {0, 0, 5, 5};
    Image7MouseDown(g.Tool, 10, 10);
    Image7MouseMove(g.Tool, -100, -100);
    Image7MouseUp(g.Tool);
    EXPECT_EQ(g.Pictures.TurnToolChuck.Width, 1);
    EXPECT_EQ(g.Tools.Cell(1, 6), "   1.000");
    EXPECT_TRUE(g.Host.Log.empty());
}

}  // namespace
}  // namespace trunovo::app
