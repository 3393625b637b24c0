// Dividing one entity into equal pieces, or into the points between them.
#include <cmath>
#include <vector>

#include "design/entities/derived_values.h"
#include "design/intersection/entity_splitting.h"
#include "design/trim/trim_commands.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

namespace {

// Entity n becomes a linear traverse from start to end.
void MakeTraverse(DesignModel& model, int n, shared::Point2 start, shared::Point2 end) {
    TGeom& g = model.Geom(n);
    g.GeomType = geom_type::LinearTraverse;
    g.TypeName = type_name::LinearTraverse;
    g.Radius = 0;
    SetLineEnds(model, n, start, end);
}

}  // namespace

void DivideLine(DesignModel& model, int n, int pieces) {
    const shared::Point2 start = model.Geom(n).Start();
    const shared::Point2 end = model.Geom(n).End();
    // The point f pieces along, worked from both ends so the last is the
    // line's end exactly.
    const auto at = [&](int f) {
        if (f == pieces) return end;
        const double share = static_cast<double>(f) / pieces;
        return shared::Point2{static_cast<float>(start.X + share * (static_cast<double>(end.X) - start.X)),
                              static_cast<float>(start.Y + share * (static_cast<double>(end.Y) - start.Y))};
    };
    if (model.Modes.TrimGroup == trim_group::TrimPoints) {
        for (int f = 1; f <= pieces; ++f) MakePointAt(model, AppendCopy(model, n), at(f));
        MakePointAt(model, n, start);
        return;
    }
    // The line itself is the first piece; it is not appended again.
    for (int f = 1; f < pieces; ++f) SetLineEnds(model, AppendCopy(model, n), at(f), at(f + 1));
    SetLineEnds(model, n, start, at(1));
}

void DivideArc(DesignModel& model, int n, int pieces) {
    const TGeom& g = model.Geom(n);
    const bool wasCircle = g.GeomType == geom_type::CircularPocket || g.GeomType == geom_type::Circle;
    const bool clockwise = g.GeomType == geom_type::CircularPocket || IsClockwiseFamily(g.GeomType);
    const shared::Point2 centre = g.Centre();
    const double radius = g.Radius;
    const shared::Point2 start = g.Start();
    const shared::Point2 end = g.End();
    double base = g.StartAngle;
    double sweep = static_cast<double>(g.StartAngle) - g.EndAngle;
    if (wasCircle) {
        CircleToArcWithSweep(model, n, start);
        base = shared::VectorAngle(centre.X, centre.Y, start.X, start.Y);
        sweep = 0;
    }
    // A full turn runs the entity's own way round.
    if (sweep == 0) sweep = clockwise ? shared::kTwoPi : -shared::kTwoPi;
    const double step = -sweep / pieces;
    const auto on = [&](int e) {
        if (e == pieces) return end;
        const double angle = base + e * step;
        return shared::Point2{static_cast<float>(centre.X + radius * std::cos(angle)),
                              static_cast<float>(centre.Y + radius * std::sin(angle))};
    };

    std::vector<int> all{n};
    for (int e = 1; e < pieces; ++e) {
        const int copy = AppendCopy(model, n);
        SetArcEnds(model, copy, on(e), on(e + 1));
        all.push_back(copy);
    }
    // One piece of a circle is the full arc it has just become.
    if (pieces > 1 || !wasCircle) SetArcEnds(model, n, start, on(1));

    const int choice = model.Modes.TrimGroup;
    if (choice == trim_group::TrimLines) {
        for (int piece : all) MakeTraverse(model, piece, model.Geom(piece).Start(), model.Geom(piece).End());
    } else if (choice == trim_group::TrimPoints) {
        // An open arc has one more point than pieces: its end. A circle's
        // end is its start, which already has one.
        if (!wasCircle) MakePointAt(model, AppendCopy(model, all.back()), end);
        for (int piece : all) MakePointAt(model, piece, model.Geom(piece).Start());
    }
}

void DivideRectangle(DesignModel& model, int n) {
    const TGeom& g = model.Geom(n);
    const shared::Point2 corners[] = {{g.StartX, g.StartY}, {g.StartX, g.EndY}, {g.EndX, g.EndY}, {g.EndX, g.StartY}};
    for (int side = 0; side < 3; ++side) MakeTraverse(model, AppendCopy(model, n), corners[side], corners[side + 1]);
    MakeTraverse(model, n, corners[3], corners[0]);
}

}  // namespace trunovo::design
