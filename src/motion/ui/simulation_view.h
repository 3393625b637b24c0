#pragma once
// A plain view of a milling run: paints the plan picture (and, with the
// side view on, the side picture beside it) from the display record, the
// graphics state and the height grid. Its timer is the main window's
// graphics timer: it runs the graphics timer's handler (by default the
// slice view's update), and with the 3-D view selected the view shows the
// slice view's picture (Image4 as the update left it) instead. It repaints
// when the record has changed; it keeps no state of the run.
//
// On a lathe Image4 is the turning view's picture whole: the view paints it
// and, over it, the piece a part-off drops.
#include <QWidget>

#include <cstdint>
#include <functional>

#include "motion/billet/height_grid.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/queue/motion_host.h"
#include "motion/slice_view/slice_view.h"
#include "motion/turning/turning_view.h"
#include "platform/timer.h"

class QPainter;

namespace trunovo::motion {

struct SimulationViewParts {
    const DisplayState& Display;
    const GraphicsState& Graphics;
    const HeightGrid& Grid;
    const BilletCulling& Culling;  // ToolPathDrawing
    // The slice view; without one the view paints the plan and side
    // pictures only.
    TForm3dSlices* Slices = nullptr;
    // The graphics timer's handler; without one the timer updates the
    // slice view.
    std::function<void()> GraphicsTimerTimer;
    // The lathe's drawing; without one the view paints milling pictures.
    const TurningView* Turning = nullptr;
    // Work the view follows though nothing it watches has changed yet (a
    // run, the machine link, a falling part-off); without one, none.
    std::function<bool()> Busy;
};

class SimulationView final : public QWidget {
public:
    static constexpr int kRefreshMs = 50;
    // Ticks with nothing to do after which the timer rests until there is
    // work again (input, a run, a change to the picture).
    static constexpr int kIdleTicksBeforeRest = 10;

    explicit SimulationView(const SimulationViewParts& parts, QWidget* parent = nullptr,
                            platform::TimerMode timerMode = platform::TimerMode::Live);

    // Runs the graphics timer's handler, then repaints when the record
    // changed since the last paint; the view's timer calls it while the
    // view is shown.
    void Refresh();
    platform::Timer& RefreshTimer() { return refresh_; }
    // Starts the resting timer again; the user's input to any window does.
    void Wake();
    // The graphics timer stopped (held) while the machine is being set up,
    // and started again after: a held timer wakes for nothing.
    void Hold(bool held);
    bool Held() const { return held_; }
    // The revision of the record last painted.
    std::uint64_t PaintedRevision() const { return painted_; }
    // Where the plan picture (Image4) and the side picture (Image6) stand
    // in the view: their panels' places.
    QPoint PlanOrigin() const;
    QPoint SideOrigin() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PaintPlanAndSide(QPainter& painter);
    void PaintTurning(QPainter& painter);
    // The datum cross and the part-zoom rectangle over the plan.
    void PaintPlanShapes(QPainter& painter, QPoint planAt);

    // Whether anything outside the tick changed since the last one, or
    // work is pending.
    bool WorkSinceLastTick() const;

    SimulationViewParts p_;
    platform::Timer refresh_;
    std::uint64_t painted_ = 0;
    bool paintedOnce_ = false;
    std::uint64_t revisionAfterTick_ = 0;
    std::uint64_t gridGeneration_ = 0;
    int idleTicks_ = 0;
    bool held_ = false;
};

}  // namespace trunovo::motion
