#include "motion/ui/simulation_view.h"

#include <QPainter>

#include "motion/plan_picture.h"

namespace trunovo::motion {

SimulationView::SimulationView(const SimulationViewParts& parts, QWidget* parent, platform::TimerMode timerMode)
    : QWidget(parent), p_(parts), refresh_("SimulationViewTimer", kRefreshMs, timerMode) {
    setObjectName(QStringLiteral("SimulationView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    refresh_.SetCallback([this] { Refresh(); });
}

void SimulationView::Refresh() {
    if (p_.GraphicsTimerTimer)
        p_.GraphicsTimerTimer();
    else if (p_.Slices != nullptr)
        p_.Slices->UpdateTimerTimer();
    if (paintedOnce_ && painted_ == p_.Display.Revision) return;
    update();
}

void SimulationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (p_.Slices != nullptr && p_.Slices->View3d()) {
        painter.drawImage(0, 0, p_.Display.Image4.Image());
    } else {
        PaintPlanAndSide(painter);
    }
    painted_ = p_.Display.Revision;
    paintedOnce_ = true;
}

void SimulationView::PaintPlanAndSide(QPainter& painter) {
    const QImage plan = ComposePlanPicture(p_.Display, p_.Graphics, p_.Grid, p_.Culling.ToolPathDrawing);
    painter.drawImage(0, 0, plan);
    if (p_.Display.SideView) painter.drawImage(plan.width(), 0, ComposeSidePicture(p_.Display, p_.Graphics, p_.Grid));
}

void SimulationView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh_.SetEnabled(true);
}

void SimulationView::hideEvent(QHideEvent* event) {
    refresh_.SetEnabled(false);
    QWidget::hideEvent(event);
}

}  // namespace trunovo::motion
