#pragma once
// The design window as the contour cycle's geometry engine. CYCLE72 lets
// the blocks of its contour draw themselves as drawing entities, has the
// design window offset them to the programmed side, and machines the
// offset entities. The design window implements this in the program; tests
// use a recording fake. A run without a design window has none, and its
// CYCLE72 machines nothing.
//
// The user's drawing is never the cycle's working sheet: BeginContour puts
// it aside and EndContour brings it back as it was, whatever happened in
// between.
#include <optional>
#include <vector>

#include "shared/geometry/geometry_types.h"

namespace trunovo::interpreter {

// Entity types the cycle reads (other types are not machined).
inline constexpr int kContourLine = 0;
inline constexpr int kContourRapidLine = 1;
inline constexpr int kContourClockwiseArc = 2;
inline constexpr int kContourAnticlockwiseArc = 3;

// Colour values the cycle gives entities (the design window's colours).
inline constexpr int kContourRed = 255;
inline constexpr int kContourGreen = 32768;
inline constexpr int kContourLime = 65280;
inline constexpr int kContourYellow = 65535;
inline constexpr int kContourBlue = 16711680;
inline constexpr int kContourBlack = 0;

struct ContourEntity {
    int Type = kContourLine;
    shared::Point2 Start, End, Centre;
    float Radius = 0;
    // Radians. Arcs: polar angles of the ends about the centre, one raised
    // by 2π so that the sweep runs the arc's way (clockwise: start above
    // end). Lines: the direction start to end, and end to start.
    float StartAngle = 0, EndAngle = 0;
};

// The side the offset lies on, seen along the contour.
enum class ContourSide { AsDrawn, Left, Right };

class ContourDrawing {
public:
    virtual ~ContourDrawing() = default;

    // The design window's Inspect item: a run's own moves become entities
    // of its drawing.
    virtual bool Inspecting() const = 0;

    // The user's drawing put aside; the cycle's drawing starts empty.
    virtual void BeginContour() = 0;
    // The user's drawing back as it was, nothing selected, shown again.
    virtual void EndContour() = 0;

    // Entities appended to the cycle's drawing by the captured contour.
    virtual void AddLine(bool rapid, shared::Point2 from, shared::Point2 to) = 0;
    virtual void AddArc(bool clockwise, shared::Point2 from, shared::Point2 to, shared::Point2 centre,
                        float radius) = 0;

    // Entities 1 to EntityCount of the cycle's drawing.
    virtual int EntityCount() const = 0;
    virtual ContourEntity Entity(int n) const = 0;
    virtual void SetColour(int n, int colour) = 0;
    // A fixed entity takes part in no drawing command.
    virtual void SetFixed(int n) = 0;

    // The design window's offset command on the entities, in their order,
    // to the side (AsDrawn: the side the drawing has), by the distance
    // (none: the drawing's own offset value). The offset is appended after
    // the existing entities. False when the offset failed (the design
    // window has shown why).
    virtual bool OffsetContour(const std::vector<int>& entities, ContourSide side,
                               std::optional<float> distance) = 0;

    // While inspecting: the entity the run's last move has just added to
    // the drawing takes the colour.
    virtual void ColourLastEntity(int colour) = 0;
};

}  // namespace trunovo::interpreter
