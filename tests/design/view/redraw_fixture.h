#pragma once
// A drawing and its repaint on a 300 × 200 image, painting enabled, the
// grid off, at zoom 10 with the origin at pixel (100, 100): drawing point
// (x, y) lands on pixel (100 + 10x, 100 − 10y) in the XY plane.
#include <QImage>

#include <cmath>

#include "design/design_model_fixture.h"
#include "design/view/drawing_redraw.h"
#include "platform/canvas.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

struct RedrawFixture : DesignModelFixture {
    RedrawFixture() {
        Table.RaduvaVoridova.resize(744);
        Table.RaduvaVoridova[421] = "The grid is too fine to show";
        Model.View.ViewZoom = 10;
        Model.View.ViewOffsetX = 100;
        Model.View.ViewOffsetY = 100;
        Redraw.Display().Gridon = false;
        Image.fill(Qt::white);
    }

    // A line of the type from (x1, y1) to (x2, y2) with its derived values.
    int AddLine(int type, float x1, float y1, float x2, float y2, int colour, int plane = 0) {
        const int n = Add(type, plane);
        TGeom& g = Model.Geom(n);
        g.StartX = x1;
        g.StartY = y1;
        g.EndX = x2;
        g.EndY = y2;
        g.MidX = (x1 + x2) / 2;
        g.MidY = (y1 + y2) / 2;
        g.Colour = colour;
        g.RoleTag = -1;
        g.Drawn = 1;
        return n;
    }
    // An arc or circle about (cx, cy) from angle a to angle e.
    int AddCurve(int type, float cx, float cy, float r, float a, float e, int colour) {
        const int n = AddLine(type, cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(e),
                              cy + r * std::sin(e), colour);
        TGeom& g = Model.Geom(n);
        g.CentreX = cx;
        g.CentreY = cy;
        g.Radius = r;
        g.StartAngle = a;
        g.EndAngle = e;
        g.MidX = cx + r * std::cos((a + e) / 2);
        g.MidY = cy + r * std::sin((a + e) / 2);
        return n;
    }
    void Repaint(RedrawSender sender = RedrawSender::Other) { Redraw.DrawGeomButtonClick(Image, sender); }
    int PixelAt(int x, int y) const { return platform::FromQColor(Image.pixelColor(x, y)); }

    shared::MessageTable Table;
    int Ready = 1;
    float SnapDistance = 5;
    DrawingRedraw Redraw{{Model, Table, Ready, SnapDistance}};
    QImage Image{300, 200, QImage::Format_RGB32};
};

}  // namespace trunovo::design
