#pragma once
// The drawing image (Image1): a picture the size of the scroll box's client
// area that the drawing is painted into, and the widget that shows it.
// Clearing fills it white, as the design window's paper is.
#include <QImage>
#include <QWidget>

#include <functional>

namespace trunovo::design {

class DrawingImage final : public QWidget {
public:
    explicit DrawingImage(QWidget* parent = nullptr);

    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // A blank (white) picture of the size; the widget takes the size too.
    void GiveBlankPicture(QSize size);
    void ClearToWhite();

    // The mouse on the drawing: the button and the pixel of the picture.
    std::function<void(Qt::MouseButton, QPoint)> OnMousePress;
    std::function<void(QPoint)> OnMouseMove;
    std::function<void(Qt::MouseButton, QPoint)> OnMouseRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

}  // namespace trunovo::design
