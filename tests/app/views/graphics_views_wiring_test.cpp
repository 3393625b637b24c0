// The graphics views in the whole program: the buttons on the graphics
// strip and the rotate panel, the help context that follows the mouse over
// the main window's controls, and a milled billet seen in each view.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <set>
#include <string>

#include "app/commands/main_help_contexts.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/setup/tooling_parts.h"
#include "app/ui/trunovo_program.h"
#include "app/ui/views/graphics_view_parts.h"
#include "motion/ui/simulation_view.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// A move over the widget itself, where none of its children is; false
// when they cover it all.
bool Hover(QWidget* widget) {
    QWidget* target = widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) target = area->viewport();
    for (int y = 0; y < std::max(1, target->height()); ++y) {
        for (int x = 0; x < std::max(1, target->width()); ++x) {
            if (target->childAt(x, y) != nullptr) continue;
            const QPointF at(x, y);
            QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            return true;
        }
    }
    return false;
}

void Mouse(QWidget* widget, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Drag(QWidget* widget, QPoint from, QPoint by) {
    Mouse(widget, QEvent::MouseButtonPress, from);
    Mouse(widget, QEvent::MouseMove, from + by);
    Mouse(widget, QEvent::MouseButtonRelease, from + by);
}

QPoint Centre(const motion::ScreenBox& box) { return {box.Left + box.Width / 2, box.Top + box.Height / 2}; }

struct StartedViewsProgram {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    std::unique_ptr<TrunovoProgram> program;

    StartedViewsProgram() {
        EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
        program = std::make_unique<TrunovoProgram>(dir.Path(), boxes, platform::TimerMode::Manual);
        EXPECT_TRUE(program->Start());
        program->Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    }
};

TEST(GraphicsViewsWiring, PassingOverTheControlsSetsTheWindowsHelpContext) {
    StartedViewsProgram f;
    TrunovoProgram& p = *f.program;
    int& context = p.ControlStrips().Buttons().HelpContext;
    int hovered = 0;
    for (const HelpContextEntry& entry : MainHelpContexts()) {
        QWidget* widget = p.Window().findChild<QWidget*>(QString::fromLatin1(entry.Control));
        if (widget == nullptr || entry.Context == 0) continue;
        SCOPED_TRACE(entry.Control);
        context = 0;
        if (!Hover(widget)) continue;
        EXPECT_EQ(context, entry.Context);
        ++hovered;
    }
    // The view, rotate and zoom buttons, the cycle, editor, read-out and
    // data-entry controls at least.
    EXPECT_GE(hovered, 30);

    // Cycle Start shows the step-mode panel and the program list hides it;
    // the 3-D button, down from the start, shows the rotate panel.
    Hover(p.Window().findChild<QWidget*>(QStringLiteral("go")));
    EXPECT_TRUE(p.App().Layout.Panels.StepByStepPanel.Visible);
    Hover(p.Window().findChild<QWidget*>(QStringLiteral("Button3dView")));
    EXPECT_TRUE(p.App().Layout.Panels.RotatePanel.Visible);
    EXPECT_TRUE(p.Window().Panels()->Panel("RotatePanel")->isVisibleTo(&p.Window()));
    context = 10030;
    Hover(p.Window().findChild<QWidget*>(QStringLiteral("CncListBox")));
    EXPECT_FALSE(p.App().Layout.Panels.StepByStepPanel.Visible);
    EXPECT_EQ(context, 10030);
}

TEST(GraphicsViewsWiring, TheButtonsShowTheMilledBilletInEachView) {
    StartedViewsProgram f;
    TrunovoProgram& p = *f.program;
    GraphicsViewParts& views = p.ViewParts();
    ASSERT_NE(views.Button("Button3dView"), nullptr);
    EXPECT_TRUE(views.Button("Button3dView")->isChecked());

    p.Window().Editor()->SetLines({"G00 X20. Y20. Z2.", "M03 S1000", "G01 Z-3. F300.", "G01 X60. Y40.", "M30"});
    p.Interpreter().CurrentLine = 0;
    p.Simulation().StartRun();
    platform::Timer& timer = p.Simulation().MachineTimer();
    for (int ticks = 0; ticks < 100000 && p.App().ProgramRunning; ++ticks) ASSERT_TRUE(timer.Tick());
    ASSERT_FALSE(p.App().ProgramRunning);

    views.Button("ButtonPlanView")->click();
    EXPECT_TRUE(views.Button("ButtonPlanView")->isChecked());
    EXPECT_FALSE(p.Host().Switches().View3d);
    EXPECT_TRUE(p.Display().Display.PlanView);
    EXPECT_TRUE(p.Display().Display.DragBillet.Visible);
    views.DrawGraphicsTimerTimer();
    EXPECT_TRUE(p.Display().Display.GridX.Visible);

    views.Button("ButtonSideView")->click();
    EXPECT_TRUE(p.Display().Display.SideView);
    // A run's ticks turn the side picture's tool with the spindle, the side
    // view's own timer standing still.
    p.Window().Editor()->SetLines({"M03 S1000", "G01 X30. F100.", "G01 X20.", "M30"});
    p.Interpreter().CurrentLine = 0;
    p.Simulation().StartRun();
    std::set<int> frames;
    for (int ticks = 0; ticks < 100000 && p.App().ProgramRunning; ++ticks) {
        ASSERT_TRUE(timer.Tick());
        frames.insert(views.SpindleFrame());
    }
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(p.Display().Display.SideViewPanel.Visible);
    ASSERT_TRUE(views.SideViewTimer().Enabled());
    ASSERT_TRUE(views.SideViewTimer().Tick());
    EXPECT_FALSE(p.Display().Display.Image6.isNull());

    // Dragging the holder down on the side picture makes the tool longer.
    motion::SimulationView* view = p.Window().Simulation();
    const motion::DisplayState& d = p.Display().Display;
    const int row = p.Interpreter().CurrentToolRow;
    const float perMm = p.Graphics().GraphicsScale * p.Tooling().Views().SliceViewScale();
    const int holderHeight = d.ToolHolder.Height;
    ASSERT_GT(holderHeight, 0);
    Drag(view, view->SideOrigin() + Centre(d.ToolHolder), {0, 12});
    const float length = std::stof(p.MachineType().Tools.Cell(row, 5));
    EXPECT_NEAR(length, (holderHeight + 12) / perMm, 1.0f / perMm);
    EXPECT_NEAR(p.Tooling().State().Current.HolderLength, length, 1.0f / perMm);

    // The part-zoom rectangle moves with the mouse on the plan; checked,
    // Part Zoom draws the part under it.
    const motion::ScreenBox before = d.DragBillet;
    Drag(view, view->PlanOrigin() + Centre(d.DragBillet), {-10, 5});
    EXPECT_EQ(d.DragBillet.Left, before.Left - 10);
    EXPECT_EQ(d.DragBillet.Top, before.Top + 5);
    views.Button("ButtonPlanView")->click();
    p.Window().findChild<QAbstractButton*>(QStringLiteral("PartZoom"))->click();
    EXPECT_TRUE(p.Graphics().PartZoomActive);
    p.Window().findChild<QAbstractButton*>(QStringLiteral("PartZoom"))->click();
    EXPECT_FALSE(p.Graphics().PartZoomActive);

    views.Button("ButtonToolPath")->click();
    EXPECT_TRUE(p.Display().Display.PlanView);
    // The side-view timer stops itself outside the side view.
    views.SideViewTimer().Tick();
    EXPECT_FALSE(views.SideViewTimer().Enabled());

    views.Button("ExtraScaleUp")->click();
    EXPECT_FLOAT_EQ(p.Graphics().ExtraScale, 1.5f);
    views.Button("Button3dView")->click();
    views.Button("MinusX3d")->click();
    EXPECT_FLOAT_EQ(p.SliceView().Slices().Geometry.ObliqueShift, 0.2f);
    // A zoom rebuilds the billet; the view keeps its angle.
    views.Button("ExtraScaleDown")->click();
    EXPECT_FLOAT_EQ(p.Graphics().ExtraScale, 1.0f);
    p.Window().Simulation()->Refresh();
    EXPECT_FLOAT_EQ(p.SliceView().Slices().Geometry.ObliqueShift, 0.2f);
    EXPECT_TRUE(f.boxes.Texts().empty());
}

TEST(GraphicsViewsWiring, TheLathesViewsTiltAndFlipThePart) {
    StartedViewsProgram f;
    TrunovoProgram& p = *f.program;
    p.Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    GraphicsViewParts& views = p.ViewParts();
    p.Window().Simulation()->Refresh();
    // The lathe's first view is the plan; its flip button stands in the
    // side view's place.
    EXPECT_TRUE(views.Button("ButtonPlanView")->isChecked());
    EXPECT_FALSE(views.Button("ButtonSideView")->isVisibleTo(&p.Window()));
    EXPECT_TRUE(views.Button("FlipGraphics")->isVisibleTo(&p.Window()));
    EXPECT_FLOAT_EQ(p.SliceView().Slices().Geometry.ObliqueShift, 1.0f);

    views.Button("Button3dView")->click();
    views.Button("MinusX3d")->click();
    EXPECT_FLOAT_EQ(p.SliceView().Slices().Geometry.ObliqueShift, 0.8f);
    EXPECT_FALSE(p.MachineKinds().Views().TurnToolChuckVisible);

    motion::LatheProfile& profile = p.Lathe();
    ASSERT_GT(profile.LastIndex(), 2);
    profile.Records[1].Outer = 3;
    const std::int32_t first = profile.Records[0].Outer;
    views.Button("FlipGraphics")->click();
    EXPECT_TRUE(views.GraphicsFlipped());
    EXPECT_EQ(profile.Records[0].Outer, 0);
    EXPECT_EQ(profile.Records[profile.LastIndex() - 1].Outer, 3);
    EXPECT_EQ(profile.Records.back().Outer, first);
    // The 3-D button was down: the part is shown in 3-D again.
    EXPECT_TRUE(p.Host().Switches().View3d);
    EXPECT_TRUE(f.boxes.Texts().empty());
}

}  // namespace
}  // namespace trunovo::app
