/*
 * Repaints the whole design image from the model, turning drawing coordinates into flipped pixels.
 * DrawGeomButtonClick runs the passes in order, and later ones paint over earlier ones. The two
 * picture passes read pictureRect_, which the picture loaders fill for the item just asked for.
 * The vector pass also stores screen rectangles in the entities it draws, and the handle pass
 * reads them, so it has to come later. ButtonPlane, taken from the plane buttons, selects tool
 * pictures and vectors, while the model's CurrentPlane selects layered pictures and direction
 * arrows.
 */
#include "design/view/drawing_redraw.h"

#include <cmath>

#include "design/entities/derived_values.h"
#include "design/model/design_text.h"
#include "design/view/curve_tracing.h"
#include "design/view/screen_pixel.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/number_text.h"

namespace trunovo::design {
namespace {

using platform::Canvas;
using platform::PenStyle;

// A circle is traced a little past the full turn so that it closes.
constexpr double kCircleLastAngle = 6.3832;

// The half size is added on both sides, so half 4 about x = 100 runs from 96 to 104.
ScreenRect Around(int x, int y, int half) { return {x - half, y - half, x + half, y + half}; }

bool IsLayeredPicture(int type) {
    return type == geom_type::BilletItem || type == geom_type::ChuckItem || type == geom_type::MiscItem;
}

}  // namespace

// The flags are tested in a fixed order and the first one set wins; with none of the three set the
// plane is XY.
int DrawingRedraw::ButtonPlane() const {
    const PlaneChoice& b = c_.Model.PlaneButtons;
    if (b.XZbutton) return drawing_plane::XZ;
    if (b.YZbutton) return drawing_plane::YZ;
    if (b.ZXbutton) return drawing_plane::ZX;
    return drawing_plane::XY;
}

float DrawingRedraw::FlipX(int width, float v) const { return FlipViewX(ButtonPlane(), width, v); }

// Text that does not read as a number leaves the previous snap distance in force.
void DrawingRedraw::ReadSnapDistance() {
    if (const auto snap = TextToFloatChecked(c_.Model.Settings.SnapValue, c_.Model.Messages())) c_.SnapDistance = *snap;
}

void DrawingRedraw::DrawGeomButtonClick(QImage& target, RedrawSender sender) {
    if (!c_.DesignReady || target.isNull()) return;
    const bool outline = sender == RedrawSender::BilletShape;
    ReadSnapDistance();
    Canvas canvas(&target);
    canvas.Clear(platform::kWhite);
    DrawLayeredPictures(canvas);
    DrawToolPictures(canvas);
    // By now the image holds white and the pictures, with no vectors, handles or grid. No handle
    // rectangles are refreshed on this path either.
    if (display_.PicturesOnly) return;
    DrawVectorEntities(canvas, outline);
    if (!outline) {
        // Every entity's direction arrow is two lines: one painter serves
        // them all.
        canvas.BeginLineRun();
        // This loop must follow DrawVectorEntities, whose ComputeScreenRects sets the handle
        // rectangles for the present view. Run before it, the handles would appear where the
        // entities were at the last repaint.
        for (int n = 1; n <= c_.Model.EntityCount(); ++n) {
            const TGeom& g = c_.Model.Geom(n);
            if (g.GeomType == geom_type::BilletSquare && !g.Erased) DrawBilletSquare(canvas, n);
            DrawGeomHandles(canvas, n);
        }
        canvas.EndLineRun();
    }
    if (display_.Gridon && !display_.Panning) DrawGrid(target);
}

// The entities are walked once per layer, so the order of the layer list decides which picture
// lies on top, and within a layer the higher entity number does. An item whose layer name is not
// in the list is not painted.
void DrawingRedraw::DrawLayeredPictures(Canvas& canvas) {
    DesignModel& m = c_.Model;
    for (const std::string& layer : m.ListOfLayers.Items) {
        for (int n = 1; n <= m.EntityCount(); ++n) {
            const TGeom& g = m.Geom(n);
            if (g.Layer != layer || g.Hidden || !IsLayeredPicture(g.GeomType)) continue;
            const bool onPlane = g.Plane == m.CurrentPlane;
            // The picture is read only when it is to be shown; the billet's
            // never is.
            const bool show = onPlane && display_.ShowBitmap && !g.Erased && g.GeomType != geom_type::BilletItem;
            // Called even when no picture is wanted, because the frame below needs the rectangle
            // this call leaves in pictureRect_. The next item's call replaces it, so it has to be
            // used within this pass of the loop.
            const std::optional<QImage> picture = m.TurningMode()
                                                      ? DrawGeomBitmap(n, canvas.Width(), canvas.Height(), show)
                                                      : LoadItemPictureForView(n, canvas.Width(), canvas.Height(), show);
            if (!onPlane) continue;
            const ScreenRect& r = pictureRect_;
            if (picture) canvas.StretchDraw(r.Left, r.Top, r.Right, r.Bottom, *picture);
            // The frame does not depend on the picture: a billet, an item with a missing file or
            // one shown with Show Bitmap off still gets its outline.
            if (g.Erased || display_.PicturesOnly || display_.DesignPictureRendering) continue;
            canvas.SetPenColour(platform::kBlack);
            canvas.SetPenStyle(PenStyle::Solid);
            canvas.SetPenWidth(2);
            canvas.MoveTo(r.Left, r.Top);
            canvas.LineTo(r.Right, r.Top);
            canvas.LineTo(r.Right, r.Bottom);
            canvas.LineTo(r.Left, r.Bottom);
            canvas.LineTo(r.Left, r.Top);
            // Back to one pixel, so that the thick pen does not carry over to what is drawn next.
            canvas.SetPenWidth(1);
        }
    }
}

void DrawingRedraw::DrawToolPictures(Canvas& canvas) {
    DesignModel& m = c_.Model;
    const int plane = ButtonPlane();
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (g.Plane != plane || g.Hidden || !IsToolItem(g.GeomType)) continue;
        // Decides the painting alone. The picture is read and the item's extents are fitted to it
        // even when Show Bitmap is off or the item is erased, so the stored size does not depend
        // on the display switch.
        const bool show = display_.ShowBitmap && !g.Erased;
        // A missing picture leaves the item as it is: there is nothing to
        // fit it to, and another item's picture must not stand in for it.
        const std::optional<QImage> picture = DrawGeomBitmap(n, canvas.Width(), canvas.Height(), true);
        if (!picture) continue;
        KeepBitmapAspect(m, n);
        if (show) canvas.StretchDraw(pictureRect_.Left, pictureRect_.Top, pictureRect_.Right, pictureRect_.Bottom, *picture);
    }
}

// Entities are drawn in number order within one line run, which must be closed by EndLineRun
// before the handle pass opens its own.
void DrawingRedraw::DrawVectorEntities(Canvas& canvas, bool outline) {
    const DesignModel& m = c_.Model;
    const int plane = ButtonPlane();
    canvas.BeginLineRun();
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (g.Plane != plane || g.Hidden || g.Erased) continue;
        DrawEntity(canvas, n, outline);
    }
    canvas.EndLineRun();
}

// Draws one entity in three steps: arcs and circles are traced, the screen rectangles are stored,
// then the switch draws the shapes that need just the start and end points. Arc and circle types
// have no case there, as their curve is already on the image.
void DrawingRedraw::DrawEntity(Canvas& canvas, int n, bool outline) {
    DesignModel& m = c_.Model;
    const TGeom& g = m.Geom(n);
    const ViewTransform& v = m.View;
    const int width = canvas.Width();
    const int height = canvas.Height();
    const int type = g.GeomType;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(g.Colour);

    const double cx = static_cast<double>(g.CentreX) * v.ViewZoom + v.ViewOffsetX;
    const double cy = static_cast<double>(g.CentreY) * v.ViewZoom + v.ViewOffsetY;
    double r = static_cast<double>(g.Radius) * v.ViewZoom;
    // A zero radius would make the angle steps below a division by zero; it is drawn as a curve of
    // one pixel radius instead.
    if (r == 0) r = 1;
    // Curve points arrive unflipped. The flip is done first and the rounding last, as for the
    // straight shapes, so that curve ends and line ends at the same place are rounded the same
    // way.
    auto sink = [&](const CurvePoint& p, bool moveTo) {
        const int x = ScreenPixel(FlipX(width, static_cast<float>(p.X)));
        const int y = ScreenPixel(FlipViewY(height, static_cast<float>(p.Y)));
        if (moveTo) {
            canvas.MoveTo(x, y);
        } else {
            canvas.LineTo(x, y);
        }
    };
    if (IsArcType(type)) {
        double a = g.StartAngle;
        double e = g.EndAngle;
        // Ends that meet within the tolerance make a full turn the arc's way.
        if (a > e && shared::SameWithin(g.EndAngle, g.StartAngle, m.DrawingTolerance)) e -= kFullTurn;
        // Equal ends 1 and 1 become 1 to 7.283, an anticlockwise turn. Ends 1.001 and 1 with a
        // tolerance of 0.01 were already made 1.001 to -5.283 above; the test a <= e then fails,
        // so that turn is not undone.
        if (a <= e && shared::SameWithin(g.EndAngle, g.StartAngle, m.DrawingTolerance)) e += kFullTurn;
        // The radius goes in without its sign, since TraceArc draws nothing for one that is not
        // above zero. At 200 pixels the step is 0.005 radians, which is one pixel along the arc.
        TraceArc({cx, cy, std::abs(r), 1 / std::abs(r), width, height}, a, e, sink);
    } else if (type == geom_type::Circle || type == geom_type::CircularPocket) {
        // The circle is traced about its centre rounded to the pixel, in
        // whole pixels.
        const auto pixel = [](double value) { return static_cast<double>(shared::RoundHalfEven(value)); };
        TraceCircle({cx, pixel(cy), std::abs(r), 2 / std::abs(r), width, height}, kCircleLastAngle,
                    [&](const CurvePoint& p, bool moveTo) { sink({pixel(p.X), pixel(p.Y)}, moveTo); });
    }

    ComputeScreenRects(n, width, height);
    const TGeom& d = m.Geom(n);
    const int sx = ScreenPixel(FlipX(width, static_cast<float>(v.WorldToScreenX(d.StartX))));
    const int sy = ScreenPixel(FlipViewY(height, static_cast<float>(v.WorldToScreenY(d.StartY))));
    const int ex = ScreenPixel(FlipX(width, static_cast<float>(v.WorldToScreenX(d.EndX))));
    const int ey = ScreenPixel(FlipViewY(height, static_cast<float>(v.WorldToScreenY(d.EndY))));
    // The filled white disc hides what lies under the datum, so the cross is drawn after it. Its
    // radius is 8: a stroke of 7 stays inside the disc, and one of 17 reaches 9 pixels beyond it.
    auto datum = [&](int stroke) {
        canvas.SetBrushColour(platform::kWhite);
        canvas.Ellipse(sx - 8, sy - 8, sx + 8, sy + 8);
        canvas.Line(sx - stroke, sy, sx + stroke, sy);
        canvas.Line(sx, sy - stroke, sx, sy + stroke);
    };
    switch (type) {
        case geom_type::LinearTraverse:
            canvas.Line(sx, sy, ex, ey);
            break;
        case geom_type::FastTraverse:
            canvas.SetPenStyle(PenStyle::Dash);
            canvas.Line(sx, sy, ex, ey);
            break;
        case geom_type::LeadInLeft:
        case geom_type::LeadOutLeft:
        case geom_type::LeadInRight:
        case geom_type::LeadOutRight:
            canvas.SetPenStyle(PenStyle::Dot);
            canvas.Line(sx, sy, ex, ey);
            break;
        // Start and end are opposite corners; the other two are made by pairing the x of one with
        // the y of the other.
        case geom_type::Rectangle:
            canvas.MoveTo(sx, sy);
            canvas.LineTo(ex, sy);
            canvas.LineTo(ex, ey);
            canvas.LineTo(sx, ey);
            canvas.LineTo(sx, sy);
            break;
        case geom_type::Point:
            canvas.Line(sx, sy - 5, sx, sy + 5);
            canvas.Line(sx - 5, sy, sx + 5, sy);
            break;
        case geom_type::Datum:
            datum(7);
            break;
        case geom_type::ActiveDatum:
            if (!outline) datum(17);
            break;
        case geom_type::FillSeed:
            canvas.SetBrushColour(g.Colour);
            // The fill spreads until it meets black as the image stands at this moment. Boundary
            // lines therefore need lower entity numbers than the seed; those drawn afterwards do
            // not hold it back.
            canvas.FloodFill(sx, sy, platform::kBlack);
            canvas.SetBrushColour(platform::kWhite);
            break;
        default:
            break;
    }
    canvas.SetPenStyle(PenStyle::Solid);
}

// Writes into the model the rectangles that DrawGeomHandles reads later in the same repaint. It
// runs just for entities the vector pass draws, so hidden, erased or other-plane ones keep their
// earlier values.
void DrawingRedraw::ComputeScreenRects(int n, int width, int height) {
    DesignModel& m = c_.Model;
    TGeom& g = m.Geom(n);
    const ViewTransform& v = m.View;
    const std::int32_t s[2] = {v.WorldToScreenX(g.StartX), v.WorldToScreenY(g.StartY)};
    const std::int32_t e[2] = {v.WorldToScreenX(g.EndX), v.WorldToScreenY(g.EndY)};
    const std::int32_t mid[2] = {v.WorldToScreenX(g.MidX), v.WorldToScreenY(g.MidY)};
    const std::int32_t c[2] = {v.WorldToScreenX(g.CentreX), v.WorldToScreenY(g.CentreY)};
    auto fx = [&](std::int32_t x) { return ScreenPixel(FlipX(width, static_cast<float>(x))); };
    auto fy = [&](std::int32_t y) { return ScreenPixel(FlipViewY(height, static_cast<float>(y))); };
    // With the default HandleSize of 3 the start and end squares reach 4 pixels each way from
    // their point, and the midpoint one reaches 6.
    const int handle = display_.HandleSize + 1;
    g.HandleRects[0] = Around(fx(s[0]), fy(s[1]), handle);
    g.HandleRects[1] = Around(fx(e[0]), fy(e[1]), handle);
    g.HandleRects[2] = Around(fx(mid[0]), fy(mid[1]), 2 * display_.HandleSize);
    const int type = g.GeomType;
    const bool centred = type == geom_type::ClockwiseArc || type == geom_type::AnticlockwiseArc ||
                         type == geom_type::CircularPocket || type == geom_type::Circle;
    // The fourth rectangle marks the centre for arcs, circles and circular pockets; other types
    // have the midpoint here, so it is filled in either case.
    g.HandleRects[3] = centred ? Around(fx(c[0]), fy(c[1]), handle) : Around(fx(mid[0]), fy(mid[1]), handle);
    // The vertical pair as the part-picture writer takes it: top holds the
    // larger screen value.
    g.BitmapRect.Left = fx(std::min(s[0], e[0])) - 2;
    g.BitmapRect.Right = fx(std::max(s[0], e[0])) + 2;
    g.BitmapRect.Top = fy(std::min(s[1], e[1])) - 2;
    g.BitmapRect.Bottom = fy(std::max(s[1], e[1])) + 2;
}

// Works out its own rectangle from the model, because it is also called for squares the vector
// pass passed over. The result replaces the BitmapRect from ComputeScreenRects, whose top and
// bottom are the other way round.
void DrawingRedraw::DrawBilletSquare(Canvas& canvas, int n) {
    DesignModel& m = c_.Model;
    TGeom& g = m.Geom(n);
    const ViewTransform& v = m.View;
    const int width = canvas.Width();
    const int height = canvas.Height();
    const std::int32_t sx = v.WorldToScreenX(g.StartX), ex = v.WorldToScreenX(g.EndX);
    const std::int32_t sy = v.WorldToScreenY(g.StartY), ey = v.WorldToScreenY(g.EndY);
    ScreenRect& r = g.BitmapRect;
    r.Left = ScreenPixel(FlipX(width, static_cast<float>(std::min(sx, ex)))) - 2;
    r.Right = ScreenPixel(FlipX(width, static_cast<float>(std::max(sx, ex)))) + 2;
    // The right way up: top from the larger value, which flips smaller.
    r.Top = ScreenPixel(FlipViewY(height, static_cast<float>(std::max(sy, ey)))) - 2;
    r.Bottom = ScreenPixel(FlipViewY(height, static_cast<float>(std::min(sy, ey)))) + 2;
    canvas.SetPenColour(m.CurrentColour);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(r.Left, r.Top);
    canvas.LineTo(r.Right, r.Top);
    canvas.LineTo(r.Right, r.Bottom);
    canvas.LineTo(r.Left, r.Bottom);
    canvas.LineTo(r.Left, r.Top);
    canvas.SetPenStyle(PenStyle::Solid);
}

void DrawingRedraw::DrawGeomHandles(Canvas& canvas, int n) {
    const DesignModel& m = c_.Model;
    const TGeom& g = m.Geom(n);
    // Leaving here also skips the direction arrow, which is drawn from the end of this method.
    if (g.Fixed || g.Erased) return;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    const bool activeDatum = g.GeomType == geom_type::ActiveDatum && g.Plane == m.CurrentPlane;
    if (g.Selected || activeDatum) {
        canvas.SetPenColour(platform::kBlack);
        canvas.SetBrushColour(0xFF00FF);  // fuchsia
        // The end square is painted before the start square. Where both points coincide, as on a
        // closed shape, the start colour is the one left visible.
        const ScreenRect& end = g.HandleRects[1];
        canvas.Rectangle(end.Left, end.Top, end.Right, end.Bottom);
        canvas.SetBrushColour(activeDatum ? platform::kRed : platform::kGreen);
        const ScreenRect& start = g.HandleRects[0];
        canvas.Rectangle(start.Left, start.Top, start.Right, start.Bottom);
    }
    const int type = g.GeomType;
    const bool centred = type == geom_type::ClockwiseArc || type == geom_type::AnticlockwiseArc ||
                         type == geom_type::CircularPocket || (type >= geom_type::Circle && type <= 20);
    // Only entities drawn now have a centre where the dot would go: those
    // of other planes keep the rectangles of an older view.
    if (m.Settings.SnapGroup == 1 && centred && !g.Hidden && g.Plane == ButtonPlane()) {
        canvas.SetPenColour(platform::kWhite);
        canvas.SetBrushColour(platform::kRed);
        const ScreenRect& c = g.HandleRects[3];
        canvas.Ellipse(c.Left, c.Top, c.Right, c.Bottom);
    }
    DrawDirectionArrow(canvas, n);
    // The brush is shared by the whole repaint, so it is returned to white after the coloured
    // handles and marks.
    canvas.SetBrushColour(platform::kWhite);
}

void DrawingRedraw::DrawDirectionArrow(Canvas& canvas, int n) {
    const DesignModel& m = c_.Model;
    const TGeom& g = m.Geom(n);
    if (display_.PicturesOnly || display_.DesignPictureRendering || g.Fixed || g.Hidden || g.Erased ||
        g.Plane != m.CurrentPlane || g.GeomType == geom_type::ActiveDatum)
        return;
    constexpr double kHalfPi = 1.5707963267948966;
    const int type = g.GeomType;
    const double a = g.StartAngle;
    const double e = g.EndAngle;
    // phi is the way the barbs trail, opposite to the way the arrow points. With StartAngle 0 it
    // is -pi: the tip lies 4 pixels to the right of the midpoint and the barbs run back to the
    // left, before any flip.
    double phi = a - kFullTurn / 2;
    // The angle halfway along the arc, turned a quarter turn so the barbs trail against the
    // travel. From pi/2 to 0 the middle is pi/4 and phi is 3pi/4, so the arrow points clockwise;
    // the anticlockwise types below subtract the quarter turn instead.
    if (IsClockwiseFamily(type) || type == geom_type::Circle) phi = a - (a - e) / 2 + kHalfPi;
    if (type == geom_type::AnticlockwiseArc || type == geom_type::CircularPocket ||
        type == geom_type::AnticlockwiseLeadArc || type == geom_type::AnticlockwiseLeadArc2)
        phi = a - (a - e) / 2 - kHalfPi;

    double dx = 0, dy = 0;
    // Sets how far the side mark is moved off the arrow: up to 2 pixels across and 3 up or down.
    // Without a side both stay 0 and a mark sits on the arrow tip.
    auto sideAt = [&](double angle) {
        dx = 2 * std::cos(angle);
        dy = 3 * std::sin(angle);
    };
    if (g.OffsetSide == 1) {
        sideAt(phi + kHalfPi);
        display_.AngleDiff = "1";
    } else if (g.OffsetSide == 2) {
        sideAt(phi - kHalfPi);
        display_.AngleDiff = "-1";
    }
    // Comes after OffsetSide on purpose of order: when both are set, a RoleTag listed here
    // replaces the offset and AngleDiff chosen above.
    switch (g.RoleTag) {
        case -15: case -13: case -11: case -9: case -4: case -3:
            sideAt(g.ProfileFlag == 0 ? phi + kHalfPi : phi - kHalfPi);
            display_.AngleDiff = "1";
            break;
        case -14: case -12: case -10: case -8: case -6: case -5:
            sideAt(g.ProfileFlag == 0 ? phi - kHalfPi : phi + kHalfPi);
            display_.AngleDiff = "-1";
            break;
        default:
            break;
    }

    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    // Reverse counts just for an entity already marked Drawn: undrawn is black, drawn is blue,
    // drawn and reversed is red.
    canvas.SetPenColour(!g.Drawn ? platform::kBlack : (g.Reverse ? platform::kRed : platform::kBlue));
    const int width = canvas.Width();
    const int height = canvas.Height();
    const double mx = m.View.WorldToScreenX(g.MidX);
    const double my = m.View.WorldToScreenY(g.MidY);
    auto px = [&](double x) { return ScreenPixel(FlipX(width, static_cast<float>(x))); };
    auto py = [&](double y) { return ScreenPixel(FlipViewY(height, static_cast<float>(y))); };
    // The tip is set 4 pixels ahead of the midpoint and the barbs are 8 long, so the arrow lies
    // roughly centred on it. These are pixel lengths, so the arrow keeps its size at any zoom.
    const double tx = mx - 4 * std::cos(phi);
    const double ty = my - 4 * std::sin(phi);
    // 25 degrees in radians, the angle of each barb to the shaft direction.
    constexpr double kBarb = 25 * kFullTurn / 360;
    for (const double barb : {phi - kBarb, phi + kBarb})
        canvas.Line(px(tx), py(ty), px(tx + 8 * std::cos(barb)), py(ty + 8 * std::sin(barb)));

    const double qx = mx + dx - 4 * std::cos(phi);
    const double qy = my + dy - 4 * std::sin(phi);
    const int left = px(qx - 3), right = px(qx + 3), top = py(qy - 3), bottom = py(qy + 3);
    canvas.SetPenColour(platform::kBlack);
    if (g.OffsetSide != 0) {
        canvas.SetBrushColour(platform::kRed);
        canvas.Ellipse(left, top, right, bottom);
    }
    // The green mark uses the same box as the red one and is drawn second, so it covers the red
    // when an entity has both. A RoleTag of -1 means no mark; -15 to -10 give a square and other
    // values, 0 included, a dot.
    if (g.RoleTag != -1) {
        canvas.SetBrushColour(platform::kGreen);
        if (g.RoleTag >= -15 && g.RoleTag <= -10) {
            canvas.Rectangle(left, top, right, bottom);
        } else {
            canvas.Ellipse(left, top, right, bottom);
        }
    }
}

}  // namespace trunovo::design
