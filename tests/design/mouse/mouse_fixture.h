#pragma once
// The design window's set-up with a picture to draw into, the mouse driven
// by pixel positions of drawing points: 10 pixels a unit, the drawing
// origin at pixel (100, 250) of a 400 × 300 picture.
#include <gtest/gtest.h>

#include <QImage>

#include "design/mouse/drawing_mouse.h"
#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {

struct MouseFixture : DesignSetupFixture {
    MouseFixture() {
        Table.RaduvaVoridova[422] = "No circle passes through these three points";
        Table.RaduvaVoridova[545] = "Enter the values and press GO";
        Table.RaduvaVoridova[729] = "Select the entity to continue from first";
        Setup.State().DesignReady = 1;
        Model.View.ViewZoom = 10;
        Model.View.ViewOffsetX = 100;
        Model.View.ViewOffsetY = 50;
        Image.fill(Qt::white);
    }

    // The pixel of a drawing point.
    QPoint Pixel(shared::Point2 p) {
        const platform::CanvasPoint c = Setup.Redraw().DrawingToScreen(p, Image);
        return {c.X, c.Y};
    }
    void Move(QPoint at) { Mouse.Image1MouseMove(Image, at.x(), at.y()); }
    void Press(QPoint at, MouseButton button = MouseButton::Left) {
        Mouse.Image1MouseDown(Image, button, at.x(), at.y());
    }
    void Release(QPoint at, MouseButton button = MouseButton::Left) {
        Mouse.Image1MouseUp(Image, button, at.x(), at.y());
    }
    // A click as a hand makes it: the mouse comes to the point first.
    void Click(QPoint at, MouseButton button = MouseButton::Left) {
        Move(at);
        Press(at, button);
        Release(at, button);
    }
    void Click(shared::Point2 p, MouseButton button = MouseButton::Left) { Click(Pixel(p), button); }
    // The handles the repaint leaves in the entities.
    void Repaint() { Setup.Redraw().DrawGeomButtonClick(Image); }

    DrawingMouse& Mouse = Setup.Mouse();
    QImage Image{400, 300, QImage::Format_RGB32};
};

}  // namespace trunovo::design
