// The tangent line between two circles or arcs, or a circle and a point.
#include "design/corners/corner_construction.h"
#include "design/corners/corner_messages.h"
#include "design/corners/corner_values.h"
#include "design/entities/entity_constructors.h"
#include "design/intersection/entity_splitting.h"
#include "design/intersection/intersection_kernel.h"

namespace trunovo::design {

namespace {

bool IsLineTool(int tool) {
    return tool == draw_tool::FastTraverse || tool == draw_tool::Line || tool == draw_tool::MultipleLines;
}

}  // namespace

void BuildTangentLine(DesignModel& model, const shared::MessageTable& messages, int a, int b) {
    if (!IsLineTool(model.Modes.DrawTool)) return;
    SetIntersectMode(model, false, false, true);
    const int code = ClassifyEntityPair(model, a, b);
    if (code != entity_pair::PointArc && code != entity_pair::ArcArc && code != entity_pair::ArcPoint) return;
    const TGeom& ga = model.Geom(a);
    const TGeom& gb = model.Geom(b);
    // A point is a circle of no size about itself.
    const shared::Point2 c1 = code == entity_pair::PointArc ? ga.Start() : ga.Centre();
    const float r1 = code == entity_pair::PointArc ? 0.0f : ga.Radius;
    const shared::Point2 c2 = code == entity_pair::ArcPoint ? gb.Start() : gb.Centre();
    const float r2 = code == entity_pair::ArcPoint ? 0.0f : gb.Radius;
    shared::PlaneGeometry& geometry = model.PrepareArcScratch();
    geometry.IntersectionFound = true;
    geometry.CommonTangentPoints(c1.X, c1.Y, r1, c2.X, c2.Y, r2);
    model.Intersection.GeometryFound = geometry.IntersectionFound;
    if (!geometry.IntersectionFound) {
        model.Messages().ShowMessagePaused(messages.Text(kMsgNoTangent));
        return;
    }
    const shared::Point2 t1 = geometry.TangentPointA;
    const shared::Point2 t2 = geometry.TangentPointB;
    AddTraverse(model, t1, t2);
    // The first entity now runs from where it ended to the line, the second
    // from the line to where it started; circles open at the touching point.
    const int typeA = model.Geom(a).GeomType;
    if (IsWholeCircle(typeA))
        CircleToArcWithSweep(model, a, t1);
    else if (IsRoundType(typeA))
        SetArcEnds(model, a, model.Geom(a).End(), t1);
    const int typeB = model.Geom(b).GeomType;
    if (IsWholeCircle(typeB))
        CircleToArcWithSweep(model, b, t2);
    else if (IsRoundType(typeB))
        SetArcEnds(model, b, t2, model.Geom(b).Start());
}

}  // namespace trunovo::design
