#pragma once
// A contour drawing without a design window: it keeps the entities the
// contour cycle draws, records what the cycle asks of it, and answers the
// offset command with the entities a test worked out by hand.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/moves/contour_drawing.h"
#include "shared/geometry/geometry_types.h"

namespace trunovo::interpreter {

// Entities are equal field by field, for the tests' comparisons.
inline bool operator==(const ContourEntity& a, const ContourEntity& b) {
    return a.Type == b.Type && a.Start.X == b.Start.X && a.Start.Y == b.Start.Y && a.End.X == b.End.X &&
           a.End.Y == b.End.Y && a.Centre.X == b.Centre.X && a.Centre.Y == b.Centre.Y && a.Radius == b.Radius &&
           a.StartAngle == b.StartAngle && a.EndAngle == b.EndAngle;
}

}  // namespace trunovo::interpreter

namespace trunovo::interpreter::testing {

struct DrawnEntity {
    ContourEntity Entity;
    int Colour = -1;  // -1: never coloured
    bool Fixed = false;
};

inline bool operator==(const DrawnEntity& a, const DrawnEntity& b) {
    return a.Entity == b.Entity && a.Colour == b.Colour && a.Fixed == b.Fixed;
}

// Polar angle in [0, 2π).
inline float Direction(shared::Point2 from, shared::Point2 to) {
    float a = std::atan2(to.Y - from.Y, to.X - from.X);
    if (a < 0) a += shared::kTwoPi;
    return a;
}

// Entities with the angles the design window gives them: a line's
// direction and its reverse; an arc's end angles, one raised by 2π so that
// the sweep runs the arc's way.
inline ContourEntity LineEntity(shared::Point2 from, shared::Point2 to, bool rapid = false) {
    ContourEntity e;
    e.Type = rapid ? kContourRapidLine : kContourLine;
    e.Start = from;
    e.End = to;
    e.StartAngle = Direction(from, to);
    e.EndAngle = Direction(to, from);
    return e;
}
inline ContourEntity ArcEntity(bool clockwise, shared::Point2 from, shared::Point2 to, shared::Point2 centre,
                               float radius) {
    ContourEntity e;
    e.Type = clockwise ? kContourClockwiseArc : kContourAnticlockwiseArc;
    e.Start = from;
    e.End = to;
    e.Centre = centre;
    e.Radius = radius;
    e.StartAngle = Direction(centre, from);
    e.EndAngle = Direction(centre, to);
    if (clockwise && e.StartAngle <= e.EndAngle) e.StartAngle += shared::kTwoPi;
    if (!clockwise && e.EndAngle <= e.StartAngle) e.EndAngle += shared::kTwoPi;
    return e;
}

class RecordingContourDrawing final : public ContourDrawing {
public:
    struct OffsetCall {
        std::vector<int> Listed;
        ContourSide Side = ContourSide::AsDrawn;
        std::optional<float> Distance;
    };

    // --- what the test sets ---
    bool InspectItem = false;
    // The drawing the user has; the cycle must leave it as it was.
    std::vector<DrawnEntity> Drawing;
    // What the offset command appends; with OffsetFails it appends nothing
    // and fails.
    std::vector<ContourEntity> OffsetResult;
    bool OffsetFails = false;

    // --- what the cycle did ---
    std::vector<std::string> Calls;  // "begin", "end"
    std::vector<OffsetCall> Offsets;
    // The cycle's own drawing as EndContour found it.
    std::vector<DrawnEntity> CycleDrawing;
    // The colours given to the last entity during the passes.
    std::vector<int> LastEntityColours;

    bool Inspecting() const override { return InspectItem; }
    void BeginContour() override {
        Calls.push_back("begin");
        kept_ = Drawing;
        Drawing.clear();
    }
    void EndContour() override {
        Calls.push_back("end");
        CycleDrawing = Drawing;
        Drawing = kept_;
    }
    void AddLine(bool rapid, shared::Point2 from, shared::Point2 to) override {
        Drawing.push_back({LineEntity(from, to, rapid)});
    }
    void AddArc(bool clockwise, shared::Point2 from, shared::Point2 to, shared::Point2 centre,
                float radius) override {
        Drawing.push_back({ArcEntity(clockwise, from, to, centre, radius)});
    }
    int EntityCount() const override { return static_cast<int>(Drawing.size()); }
    ContourEntity Entity(int n) const override { return At(n) ? Drawing[n - 1].Entity : ContourEntity{}; }
    void SetColour(int n, int colour) override {
        if (At(n)) Drawing[n - 1].Colour = colour;
    }
    void SetFixed(int n) override {
        if (At(n)) Drawing[n - 1].Fixed = true;
    }
    bool OffsetContour(const std::vector<int>& entities, ContourSide side, std::optional<float> distance) override {
        Offsets.push_back({entities, side, distance});
        if (OffsetFails) return false;
        for (const ContourEntity& e : OffsetResult) Drawing.push_back({e});
        return true;
    }
    void ColourLastEntity(int colour) override { LastEntityColours.push_back(colour); }

private:
    bool At(int n) const { return n >= 1 && n <= EntityCount(); }
    std::vector<DrawnEntity> kept_;
};

}  // namespace trunovo::interpreter::testing
