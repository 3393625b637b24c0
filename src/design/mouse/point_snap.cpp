// The snap: a mouse position becomes the next point of the drawing, rounded
// to the snap step from the drawing origin ("Snap Point"), taken from the
// picked entity's handle ("All Points"), or taken as it is ("User Point").
// The read-outs show the point relative to the active datum, coloured by the
// handle it came from.
#include <cmath>

#include "design/mouse/drawing_mouse.h"
#include "platform/canvas.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

std::string DrawingMouse::DatumRelative(float value, float datum) const { return c_.Values.PanelNumber(value - datum); }

shared::Point2 DrawingMouse::SnapGridPoint(shared::Point2 mouse) const {
    const float step = c_.SnapDistance;
    // A snap step of nothing (or less) has no grid: the point is the mouse
    // itself rather than a division by zero.
    if (!(step > 0)) return mouse;
    const auto onGrid = [step](float v) {
        return static_cast<float>(shared::RoundHalfEven(static_cast<double>(v) / step) * step);
    };
    return {onGrid(mouse.X), onGrid(mouse.Y)};
}

void DrawingMouse::SnapMousePoint(const QImage& image, int x, int y) {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    EntryPanel& e = m.Entry;
    e.ReadOutColour = platform::kWhite;
    shared::Point2& point = m.Modes.FirstPointTaken ? k.SecondPoint : k.LastPoint;
    const shared::Point2 mouse = c_.Redraw.ScreenToDrawing(x, y, image);
    k.SnapScreenPoint = {x, y};
    switch (m.Settings.SnapGroup) {
        case snap_group::SnapPoint: {
            k.PointValid = true;
            point = SnapGridPoint(mouse);
            const platform::CanvasPoint pixel = c_.Redraw.DrawingToScreen(point, image);
            k.SnapScreenPoint = {pixel.X, pixel.Y};
            break;
        }
        case snap_group::AllPoints: {
            const TGeom& g = m.Geom(k.PickedEntity);
            k.PointValid = true;
            switch (k.PickGroup) {
                case pick_group::StartPoint:
                    point = g.Start();
                    e.ReadOutColour = platform::kLime;
                    break;
                case pick_group::EndPoint:
                    point = g.End();
                    e.ReadOutColour = platform::kFuchsia;
                    break;
                case pick_group::MidPoint:
                    point = g.Mid();
                    e.ReadOutColour = platform::kYellow;
                    break;
                case pick_group::CentrePoint:
                    point = g.Centre();
                    e.ReadOutColour = m.Modes.FirstPointTaken ? platform::kFuchsia : platform::kLime;
                    break;
                default: k.PointValid = false; break;
            }
            // The inspect view leads from a traced entity to the program
            // line it was made from, as the mouse passes over it.
            const bool midOrCentre = k.PickGroup == pick_group::MidPoint || k.PickGroup == pick_group::CentrePoint;
            if (midOrCentre && m.VeskarActive && !c_.Neighbours.ProgramRunning())
                c_.Neighbours.ShowProgramLine(g.ProgramLine);
            break;
        }
        default:
            k.PointValid = true;
            point = mouse;
            break;
    }
    e.Axis1Pos = DatumRelative(point.X, m.ActiveDatumPoint.X);
    e.Axis2Pos = DatumRelative(point.Y, m.ActiveDatumPoint.Y);
}

void DrawingMouse::BeginRubberBand(const QImage& image, int x, int y) {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    RubberBand& rb = c_.Redraw.Display().Rubber;
    shared::Point2& point = m.Modes.FirstPointTaken ? k.SecondPoint : k.LastPoint;
    if (m.Settings.SnapGroup == snap_group::SnapPoint) {
        point = SnapGridPoint(c_.Redraw.ScreenToDrawing(x, y, image));
        const platform::CanvasPoint pixel = c_.Redraw.DrawingToScreen(point, image);
        x = pixel.X;
        y = pixel.Y;
    } else if (m.Settings.SnapGroup == snap_group::UserPoint) {
        point = c_.Redraw.ScreenToDrawing(x, y, image);
    }
    const int tool = m.Modes.DrawTool;
    if (tool == draw_tool::ClockwiseTangentArc || tool == draw_tool::AnticlockwiseTangentArc) {
        // The arc continues the entity listed last: it starts at that
        // entity's end (on the pixel grid) and leaves it in its direction.
        const TGeom& from = m.Geom(m.ToolpathList.Last());
        rb.RubberStart = c_.Redraw.DrawingToScreen(from.End(), image);
        rb.TangentStart = c_.Redraw.DrawingToScreen(from.Start(), image);
        rb.TangentEnd = rb.RubberStart;
        k.LastPoint = c_.Redraw.ScreenToDrawing(rb.RubberStart.X, rb.RubberStart.Y, image);
        m.TangentDirection = from.StartAngle;
    } else {
        rb.RubberStart = {x, y};
    }
    if (!m.Modes.FirstPointTaken) rb.RubberEnd = {x, y};
}

}  // namespace trunovo::design
