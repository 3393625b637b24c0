// The rubber band: the shape the next click of the current drawing tool
// would make, from the point taken first to the point under the mouse, in
// screen pixels already flipped into the image. While the mouse moves it is
// drawn not-XOR, so drawing the same preview again takes it away and the
// picture is exactly as before; the final one, just before a click is acted
// on, is drawn in copy mode.
#include <cmath>

#include "design/view/curve_tracing.h"
#include "design/view/drawing_redraw.h"
#include "design/view/screen_pixel.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/number_parse.h"

namespace trunovo::design {
namespace {

using platform::Canvas;
using platform::PenStyle;

// Drawing tool codes whose previews differ.
namespace tool {
constexpr int Datum = 0, FastTraverse = 1, Line = 2, MultipleLines = 3, Fill = 4, Fonts = 5, Billet = 6,
              Rectangle = 7, CircleByCentre = 8, ArcTwoPoint = 10, ArcTwoPointOther = 11, TangentArc = 12,
              TangentArcOther = 13, Point = 15, ClipArt = 18, BilletPicture = 22, CircleThreePoint = 25,
              ArcThreePoint = 26, ArcThreePointOther = 27;
}  // namespace tool

bool IsRectangleTool(int t) {
    return t == tool::Fonts || t == tool::Billet || t == tool::Rectangle || t == tool::ClipArt ||
           (t >= 19 && t <= 24 && t != tool::BilletPicture);
}

// The direction flag the arc routines get: 1 for the tools that run the
// other way.
bool ArcDirectionFlag(int t) {
    return t == tool::ArcTwoPointOther || t == tool::TangentArcOther || t == tool::ArcThreePoint;
}

void Polyline(Canvas& canvas, std::initializer_list<platform::CanvasPoint> points) {
    bool first = true;
    for (const platform::CanvasPoint& p : points) {
        if (first) {
            canvas.MoveTo(p.X, p.Y);
        } else {
            canvas.LineTo(p.X, p.Y);
        }
        first = false;
    }
}

// The preview's pixels, set one by one in the pen's mode; a pixel the
// trace gives twice in a row is set once, so the not-XOR preview has no
// holes.
class PixelTrace {
public:
    PixelTrace(Canvas& canvas, int colour) : canvas_(canvas), colour_(colour) {}
    void operator()(const CurvePoint& p, bool) {
        const int x = ScreenPixel(p.X);
        const int y = ScreenPixel(p.Y);
        if (any_ && x == lastX_ && y == lastY_) return;
        canvas_.SetPixel(x, y, colour_);
        any_ = true;
        lastX_ = x;
        lastY_ = y;
    }

private:
    Canvas& canvas_;
    int colour_;
    bool any_ = false;
    int lastX_ = 0, lastY_ = 0;
};

}  // namespace

void DrawingRedraw::DrawRubberBand(QImage& target, int x0, int y0, int x1, int y1, platform::PenMode mode) {
    if (target.isNull()) return;
    const DesignModel& m = c_.Model;
    Canvas canvas(&target);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenMode(mode);
    canvas.SetPenColour(m.CurrentColour);
    const int k = std::abs(y0 - y1);
    const int l = std::abs(x0 - x1);
    const int t = m.Modes.DrawTool;

    if (m.Modes.WindowSelecting || t == tool::BilletPicture) {
        canvas.SetPenStyle(PenStyle::Dot);
        if (m.TurningMode()) {
            // The lathe's drawing is a half: the window covers the mirror
            // image about the first point's row too.
            Polyline(canvas, {{x0, y0 - k}, {x1, y0 - k}, {x1, y0 + k}, {x0, y0 + k}, {x0, y0 - k}});
        } else {
            Polyline(canvas, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
        }
        return;
    }

    const CurveTrace image{0, 0, 1, 1, target.width(), target.height()};
    if (t == tool::Datum || t == tool::Fill || t == tool::Point) {
        canvas.Line(x0 - 4, y0, x1, y0);
        canvas.Line(x0, y0 - 4, x0, y1 + 4);
    } else if (t == tool::FastTraverse || t == tool::Line || t == tool::MultipleLines) {
        const int shown = shared::ParseFirstInteger(m.Entry.GeomNumberEdit);
        const bool feedLine = !m.Entities.IsEntity(shown) || m.Geom(shown).GeomType == geom_type::LinearTraverse;
        canvas.SetPenStyle(feedLine ? PenStyle::Solid : PenStyle::Dash);
        canvas.Line(x0, y0, x1, y1);
        canvas.SetPenStyle(PenStyle::Solid);
    } else if (IsRectangleTool(t)) {
        Polyline(canvas, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
    } else if (t == tool::CircleByCentre) {
        double r = std::sqrt(static_cast<double>(l) * l + static_cast<double>(k) * k);
        if (r <= 0) r = m.DrawingTolerance;
        CurveTrace circle = image;
        circle.CentreX = x0;
        circle.CentreY = y0;
        circle.Radius = r;
        circle.Step = 1 / r;
        // Angles 0, 1/r … while below a full turn.
        TraceCircle(circle, 6.283185307179586 - circle.Step / 2, PixelTrace(canvas, m.CurrentColour));
    } else if (t == tool::ArcTwoPoint || t == tool::ArcTwoPointOther || t == tool::CircleThreePoint ||
               t == tool::ArcThreePoint || t == tool::ArcThreePointOther || t == tool::TangentArc ||
               t == tool::TangentArcOther) {
        // The preview's own arc routines: the model's results stay as the
        // last command left them, and the centre is always computed.
        shared::PlaneGeometry arc;
        arc.ArcCentreKnown = false;
        arc.DrawingAccuracy = m.DrawingTolerance;
        const bool flag = ArcDirectionFlag(t);
        const auto fx0 = static_cast<float>(x0), fy0 = static_cast<float>(y0);
        const auto fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
        double radius = 0;
        if (t == tool::TangentArc || t == tool::TangentArcOther) {
            const RubberBand& rb = display_.Rubber;
            arc.LineAngle(static_cast<float>(rb.TangentStart.X), static_cast<float>(rb.TangentStart.Y),
                          static_cast<float>(rb.TangentEnd.X), static_cast<float>(rb.TangentEnd.Y));
            // The end on the tangent line itself has no arc to show.
            if (!arc.TangentArcCentre(fx0, fy0, fx1, fy1, arc.LineAngleResult)) return;
            radius = shared::PointDistance(arc.ArcCentre.X, arc.ArcCentre.Y, fx0, fy0);
            if (radius == 0) radius = m.DrawingTolerance;
        } else {
            if (l == 0 && k != 0) {
                radius = k / 2.0;
            } else if (k == 0 && l != 0) {
                radius = l / 2.0;
            } else if (k == 0 && l == 0) {
                radius = m.DrawingTolerance;
            } else {
                radius = std::max(l, k);
            }
            arc.ArcCentreFromChord(flag, static_cast<float>(radius), fx0, fy0, 0, fx1, fy1, 0);
        }
        arc.ArcEndAngles(flag, arc.ArcCentre.X, arc.ArcCentre.Y, fx0, fy0, fx1, fy1);
        CurveTrace trace = image;
        trace.CentreX = arc.ArcCentre.X;
        trace.CentreY = arc.ArcCentre.Y;
        trace.Radius = radius;
        trace.Step = 1 / radius;
        TraceArc(trace, arc.ArcStartAngle, arc.ArcEndAngle, PixelTrace(canvas, m.CurrentColour));
    }
}

void DrawingRedraw::DrawMirrorLine(QImage& target) {
    if (target.isNull()) return;
    Canvas canvas(&target);
    canvas.SetPenMode(platform::PenMode::NotXor);
    canvas.SetPenColour(platform::kBlack);
    canvas.SetPenStyle(PenStyle::Dot);
    const RubberBand& rb = display_.Rubber;
    canvas.Line(rb.RubberStart.X, rb.RubberStart.Y, rb.RubberEnd.X, rb.RubberEnd.Y);
}

}  // namespace trunovo::design
