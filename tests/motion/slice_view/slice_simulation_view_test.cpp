// The simulation view with the slice view behind it: its timer is the
// graphics timer that updates the slice view, and while the 3-D view is
// selected (as it is from the start) it shows the 3-D picture.
#include <QPixmap>

#include "motion/pictures/plan_picture.h"
#include "motion/slice_view/slice_view_fixture.h"
#include "motion/ui/simulation_view.h"

namespace trunovo::motion {
namespace {

using SliceSimulationView = testing::SliceViewFixture;

QImage Shown(SimulationView& view, const QSize& size) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), size));
}

TEST_F(SliceSimulationView, ShowsThe3dPictureTheGraphicsTimerDraws) {
    EXPECT_TRUE(interpreter::HostSwitches{}.View3d);
    SimulationView view({display, graphics, grid, culling, &slices}, nullptr, platform::TimerMode::Manual);
    view.resize(kImageWidth, kImageHeight);

    display.GraphicsChanged = true;
    display.FullRedrawPending = true;
    view.Refresh();
    EXPECT_FALSE(display.GraphicsChanged);
    EXPECT_EQ(neighbours.Calls.front(), "Clear3dImage");
    // The band stands in the picture, and the view shows the picture.
    const SliceGeometry& s = slices.Geometry;
    const int band = slices.TurnImage.height() - s.RowRise - s.BandHeight - s.BottomMargin;
    EXPECT_EQ(display.Image4.Image().pixel(RowLeft(29), band + RowBase(29) - kBand),
              testing::Numbered(testing::Source::PlanImage, 0, 29));
    EXPECT_EQ(Shown(view, display.Image4.Image().size()), display.Image4.Image());
    EXPECT_EQ(view.PaintedRevision(), display.Revision);

    // A graphics timer of its own runs instead of the bare update.
    int handled = 0;
    SimulationView timed({display, graphics, grid, culling, &slices, [&] { ++handled; }}, nullptr,
                         platform::TimerMode::Manual);
    display.GraphicsChanged = true;
    timed.Refresh();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(display.GraphicsChanged);

    // Outside the 3-D view it shows the plan picture as before.
    Switches().View3d = false;
    const QImage plan = ComposePlanPicture(display, graphics, grid, culling.ToolPathDrawing);
    EXPECT_EQ(Shown(view, plan.size()), plan);
}

}  // namespace
}  // namespace trunovo::motion
