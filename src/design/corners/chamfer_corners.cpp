// Chamfers: every corner of the listed profile cut by a straight line that
// starts and ends the chamfer length from the corner.
#include <algorithm>
#include <optional>

#include "design/corners/corner_construction.h"
#include "design/corners/corner_values.h"
#include "design/entities/derived_values.h"
#include "design/intersection/entity_splitting.h"
#include "design/intersection/intersection_kernel.h"
#include "design/model/design_text.h"

namespace trunovo::design {

bool ChamferCorners(DesignModel& model) {
    const std::optional<float> length = TextToFloatChecked(model.Edits.ChamferText, model.Messages());
    if (!length) return false;
    // A negative length would run the lines past each other: it only joins
    // the corner, as 0 does.
    const float s0 = std::max(0.0f, *length);
    const std::vector<int> listed = ProfileEntities(model);
    for (std::size_t i = 0; i + 1 < listed.size(); ++i) {
        const int a = listed[i];
        const int b = listed[i + 1];
        if (a == b) continue;
        {
            const TGeom& ga = model.Geom(a);
            const TGeom& gb = model.Geom(b);
            if (!model.SameWithinTolerance(ga.EndX, gb.StartX) || !model.SameWithinTolerance(ga.EndY, gb.StartY)) {
                IntersectEntityLines(model, a, b);
                if (model.Intersection.LinesParallel) return false;
                SetEndPoint(model, a, model.Intersection.LineCrossing);
                SetStartPoint(model, b, model.Intersection.LineCrossing);
            }
        }
        const shared::Point2 aStart = model.Geom(a).Start();
        const shared::Point2 corner = model.Geom(a).End();
        const shared::Point2 bEnd = model.Geom(b).End();
        const float lengthA = Distance(aStart, corner);
        const float lengthB = Distance(corner, bEnd);
        const float s = std::min({s0, lengthA, lengthB});
        const shared::Point2 newEnd = PointAlong(aStart, shared::VectorAngle(aStart.X, aStart.Y, corner.X, corner.Y),
                                                 lengthA - s);
        const shared::Point2 newStart = PointAlong(corner, shared::VectorAngle(corner.X, corner.Y, bEnd.X, bEnd.Y), s);
        SetEndPoint(model, a, newEnd);
        SetStartPoint(model, b, newStart);
        if (s > 0) {
            // The chamfer line is a's own record: its type, layer and
            // cutting data.
            const int chamfer = AppendCopy(model, a);
            SetStartPoint(model, chamfer, newEnd);
            SetEndPoint(model, chamfer, newStart);
            RecomputeEntity(model, chamfer);
        }
        RecomputeEntity(model, a);
        RecomputeEntity(model, b);
    }
    return true;
}

}  // namespace trunovo::design
