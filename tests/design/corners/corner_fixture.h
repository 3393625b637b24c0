#pragma once
// The design set-up's corner commands on a model in Select mode, with the
// texts they cite, polylines for profiles and a reader of the entities an
// operation appended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/corners/corner_construction.h"
#include "design/corners/corner_values.h"
#include "design/corners/profile_offset.h"
#include "design/setup/select_mode_fixture.h"

namespace trunovo::design {

struct CornerFixture : SelectModeFixture {
    CornerFixture()
        : SelectModeFixture({{418, "Nothing selected to offset"},
                             {424, "Select two entities for a fillet or chamfer"},
                             {426, "Switch to Select mode first"},
                             {429, "Select exactly two entities"},
                             {430, "No tangent exists"},
                             {502, "Fillet radius"},
                             {503, "Chamfer length"},
                             {630, "Input"}}) {}

    // Lines through the corners in order; closed back to the first corner
    // when asked. The numbers in order.
    std::vector<int> Polyline(const std::vector<shared::Point2>& corners, bool closed) {
        std::vector<int> lines;
        for (std::size_t i = 0; i + 1 < corners.size(); ++i) lines.push_back(Line(corners[i], corners[i + 1]));
        if (closed) lines.push_back(Line(corners.back(), corners.front()));
        return lines;
    }
    std::vector<int> From(int first) {
        std::vector<int> numbers;
        for (int n = first; n <= Model.EntityCount(); ++n) numbers.push_back(n);
        return numbers;
    }
    const TGeom& G(int n) const { return Model.Geom(n); }

    CornerCommands& Corners = Setup.Corners();
};

// Entity n is a line (linear traverse) from start to end.
inline ::testing::AssertionResult IsLine(const TGeom& g, shared::Point2 start, shared::Point2 end) {
    if (g.GeomType != geom_type::LinearTraverse)
        return ::testing::AssertionFailure() << "type " << g.GeomType << " is no linear traverse";
    if (!Near(g.Start(), start, 2e-4f)) return Near(g.Start(), start, 2e-4f) << " at the start";
    if (!Near(g.End(), end, 2e-4f)) return Near(g.End(), end, 2e-4f) << " at the end";
    return ::testing::AssertionSuccess();
}

// Entity n is an arc of the type about the centre from start to end.
inline ::testing::AssertionResult IsArc(const TGeom& g, int type, shared::Point2 centre, float radius,
                                        shared::Point2 start, shared::Point2 end) {
    if (g.GeomType != type) return ::testing::AssertionFailure() << "type " << g.GeomType << " is not " << type;
    if (std::fabs(g.Radius - radius) > 2e-4f) return ::testing::AssertionFailure() << "radius " << g.Radius;
    if (!Near(g.Centre(), centre, 2e-4f)) return Near(g.Centre(), centre, 2e-4f) << " at the centre";
    if (!Near(g.Start(), start, 2e-4f)) return Near(g.Start(), start, 2e-4f) << " at the start";
    if (!Near(g.End(), end, 2e-4f)) return Near(g.End(), end, 2e-4f) << " at the end";
    return ::testing::AssertionSuccess();
}

}  // namespace trunovo::design
