/*
 * Keeps a widget in step with the display record through a timer that runs the graphics handler
 * and asks for a repaint when the record's revision has moved. Control passes from the timer to
 * Refresh and on to paintEvent, which picks the turning, slice or plan pictures and notes the
 * revision painted for the next Refresh to compare. Showing, hiding, Hold and Wake together decide
 * whether the timer runs. The display, graphics, grid and culling records are held by reference
 * and must outlive the view.
 */
#include "motion/ui/simulation_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include "motion/pictures/plan_picture.h"

namespace trunovo::motion {

SimulationView::SimulationView(const SimulationViewParts& parts, QWidget* parent, platform::TimerMode timerMode)
    : QWidget(parent), p_(parts), refresh_("SimulationViewTimer", kRefreshMs, timerMode) {
    setObjectName(QStringLiteral("SimulationView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    refresh_.SetCallback([this] { Refresh(); });
    // Input to any window of the program may give the view work.
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool SimulationView::WorkSinceLastTick() const {
    // The revision is compared with the one saved after the last handler call, so what the handler
    // itself changed does not count as new work and cannot keep the timer awake.
    const DisplayState& d = p_.Display;
    return d.Revision != revisionAfterTick_ || d.GraphicsChanged || d.FullRedrawPending ||
           p_.Grid.Generation() != gridGeneration_ || (p_.Busy && p_.Busy());
}

void SimulationView::Refresh() {
    // Asked before the handler runs, since the handler may move the revision and the saved values
    // are overwritten below.
    const bool work = WorkSinceLastTick();
    if (p_.GraphicsTimerTimer)
        p_.GraphicsTimerTimer();
    else if (p_.Slices != nullptr)
        p_.Slices->UpdateTimerTimer();
    revisionAfterTick_ = p_.Display.Revision;
    gridGeneration_ = p_.Grid.Generation();
    // An idle window wakes no one: after a few ticks with nothing to do the
    // timer rests until Wake.
    idleTicks_ = work ? 0 : idleTicks_ + 1;
    // At 50 ms a tick, 10 idle ticks in a row let the timer rest after about half a second; one
    // tick with work starts the count again.
    if (idleTicks_ >= kIdleTicksBeforeRest) refresh_.SetEnabled(false);
    // painted_ starts at 0, which a fresh record's revision could equal, so paintedOnce_ makes
    // sure of the first paint. Until paintEvent has run, each tick asks again.
    if (paintedOnce_ && painted_ == p_.Display.Revision) return;
    update();
}

void SimulationView::Wake() {
    idleTicks_ = 0;
    // A hidden or held view only has its count cleared; showEvent or Hold(false) starts the timer
    // later.
    if (isVisible() && !held_) refresh_.SetEnabled(true);
}

void SimulationView::Hold(bool held) {
    held_ = held;
    if (held)
        refresh_.SetEnabled(false);
    else
        Wake();
}

bool SimulationView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            // While the timer runs, input leaves the idle count alone, so mere mouse movement does
            // not put off the rest.
            if (!refresh_.Enabled()) Wake();
            break;
        default: break;
    }
    // The base filter returns false, so the event still reaches its receiver.
    return QWidget::eventFilter(watched, event);
}

void SimulationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Turning is asked first, so on a lathe the 3-D choice of the slice view has no effect here.
    if (p_.Turning != nullptr && p_.Turning->Turning()) {
        PaintTurning(painter);
    } else if (p_.Slices != nullptr && p_.Slices->View3d()) {
        painter.drawImage(0, 0, p_.Display.Image4.Image());
    } else {
        PaintPlanAndSide(painter);
    }
    painted_ = p_.Display.Revision;
    paintedOnce_ = true;
}

void SimulationView::PaintPlanAndSide(QPainter& painter) {
    const DisplayState& d = p_.Display;
    const QImage plan = ComposePlanPicture(d, p_.Graphics, p_.Grid, p_.Culling.ToolPathDrawing);
    const QPoint planAt = PlanOrigin();
    painter.drawImage(planAt, plan);
    PaintPlanShapes(painter, planAt);
    if (!d.SideView) return;
    // Until the views lay out a side panel, the side picture stands beside
    // the plan.
    const QPoint sideAt = d.SideViewPanel.Visible ? SideOrigin() : QPoint(plan.width(), 0);
    // Image6 is used only when its panel is laid out and it holds a picture; otherwise the side
    // picture is composed anew for this paint.
    if (d.SideViewPanel.Visible && !d.Image6.isNull())
        painter.drawImage(sideAt, d.Image6);
    else
        painter.drawImage(sideAt, ComposeSidePicture(d, p_.Graphics, p_.Grid));
}

void SimulationView::PaintTurning(QPainter& painter) {
    const QPoint at = PlanOrigin();
    painter.drawImage(at, p_.Display.Image4.Image());
    const TurningPictures& t = p_.Turning->Pictures();
    // The box is relative to the turning picture: with the plan origin at (10, 20) and the box at
    // (5, 7) the piece is drawn at (15, 27).
    if (t.PartOffBox.Visible && !t.PartOffImage.isNull())
        painter.drawImage(at + QPoint(t.PartOffBox.Left, t.PartOffBox.Top), t.PartOffImage);
}

void SimulationView::PaintPlanShapes(QPainter& painter, QPoint planAt) {
    const DisplayState& d = p_.Display;
    painter.save();
    // The shapes are stored relative to the plan, so the origin is moved there; restore undoes
    // this along with the pen and brush.
    painter.translate(planAt);
    for (const ScreenBox* line : {&d.GridX, &d.GridY})
        if (line->Visible) painter.fillRect(line->Left, line->Top, line->Width, line->Height, Qt::red);
    if (d.DragBillet.Visible) {
        // Dragged inside out, the rectangle is drawn as it stands.
        const QRect outline = QRect(d.DragBillet.Left, d.DragBillet.Top, d.DragBillet.Width, d.DragBillet.Height)
                                  .normalized();
        painter.setPen(QColor(0, 255, 255));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel beyond the given width and height, so taking 1 off each
        // keeps the frame inside: a 40 wide outline covers exactly 40 columns.
        painter.drawRect(outline.adjusted(0, 0, -1, -1));
    }
    if (d.DragTopRect.Visible)
        painter.fillRect(d.DragTopRect.Left, d.DragTopRect.Top, d.DragTopRect.Width, d.DragTopRect.Height, Qt::red);
    painter.restore();
}

QPoint SimulationView::PlanOrigin() const {
    return {p_.Display.PlanViewPanel.Left, p_.Display.PlanViewPanel.Top};
}

QPoint SimulationView::SideOrigin() const {
    return {p_.Display.SideViewPanel.Left, p_.Display.SideViewPanel.Top};
}

void SimulationView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    idleTicks_ = 0;
    // A view held while hidden stays stopped when shown, until Hold(false).
    refresh_.SetEnabled(!held_);
}

void SimulationView::hideEvent(QHideEvent* event) {
    refresh_.SetEnabled(false);
    QWidget::hideEvent(event);
}

}  // namespace trunovo::motion
