// "Extend": the first selected entity runs on to the second.
#include <cmath>

#include "design/entities/derived_values.h"
#include "design/intersection/intersection_kernel.h"
#include "design/intersection/trim_messages.h"
#include "design/trim/trim_commands.h"

namespace trunovo::design {

namespace {

// A point to extend is first a short line along its start angle.
constexpr double kPointLineLength = 0.1;

}  // namespace

void TrimCommands::ExtendClick() {
    DesignModel& m = c_.Model;
    SetIntersectMode(m, false, false, true);
    if (!m.Modes.IsDown(ModeButton::SelectGeom)) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgSelectModeFirst));
        return;
    }
    if (m.ToolpathList.Count() != 2) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgSelectTwoEntities));
        return;
    }
    const int a = m.ToolpathList.NumberAt(0);
    const int b = m.ToolpathList.NumberAt(1);
    if (!m.Entities.IsEntity(a) || !m.Entities.IsEntity(b)) return;
    const TGeom before = m.Geom(a);
    if (before.GeomType == geom_type::Point) {
        TGeom& g = m.Geom(a);
        g.GeomType = geom_type::LinearTraverse;
        g.TypeName = type_name::LinearTraverse;
        g.EndX = static_cast<float>(g.StartX + kPointLineLength * std::cos(static_cast<double>(g.StartAngle)));
        g.EndY = static_cast<float>(g.StartY + kPointLineLength * std::sin(static_cast<double>(g.StartAngle)));
        UpdateGeomDerived(m, a);
    }
    ExtendToward(a, b);
    // A point that could not be extended stays the point it was.
    if (before.GeomType == geom_type::Point && m.Intersection.IntersectionCount == 0) m.Geom(a) = before;
    c_.Modes.ClearSelectedGeomClick();
}

void TrimCommands::ExtendToward(int a, int b) {
    DesignModel& m = c_.Model;
    IntersectionResults& r = m.Intersection;
    const int pair = ClassifyEntityPair(m, a, b);
    if (pair == entity_pair::LineArc) {
        // Onto the target's arc, ahead of the line.
        ExtendLineToEntity(m, c_.Messages, a, b);
        return;
    }
    if (pair == entity_pair::LineLine) {
        // The corner join would move a's end behind its start when the
        // target lies the other way; a line only runs on forward.
        IntersectEntityLines(m, a, b);
        if (r.LinesParallel) {
            if (!r.SuppressMessages) m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgLinesParallel));
            r.IntersectionCount = 0;
            return;
        }
        if (r.GeometryFound && !PointsTowards(m, a, r.LineCrossing)) {
            if (!r.SuppressMessages) m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNotTowardsTarget));
            r.IntersectionCount = 0;
            return;
        }
    }
    r.IntersectionCount = 1;
    JoinEntityCorner(m, a, b, true);
}

}  // namespace trunovo::design
