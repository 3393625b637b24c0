/*
 * Keeps a picture in memory that callers paint into through Picture(), and draws it unscaled from
 * the widget's top left corner, so mouse positions are picture pixels. Mouse events go to the
 * callbacks that are set. Painting into the picture shows at the next paint event, hence the
 * update() calls.
 */
#include "design/ui/drawing_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace trunovo::design {

DrawingImage::DrawingImage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    // The preview and the read-outs follow the mouse with no button down.
    setMouseTracking(true);
    GiveBlankPicture(QSize(300, 200));
}

void DrawingImage::GiveBlankPicture(QSize size) {
    // QPainter cannot paint on an empty image, so each side is at least 1: 0 by 120 becomes 1 by
    // 120.
    picture_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    resize(picture_.size());
    update();
}

void DrawingImage::ClearToWhite() {
    picture_.fill(Qt::white);
    update();
}

void DrawingImage::mousePressEvent(QMouseEvent* event) {
    if (OnMousePress) OnMousePress(event->button(), event->position().toPoint());
}

void DrawingImage::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event->position().toPoint());
}

void DrawingImage::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseRelease) OnMouseRelease(event->button(), event->position().toPoint());
}

void DrawingImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace trunovo::design
