/*
 * Works out a move's arc in the two coordinates of the working plane. UpdateArcGeometry projects
 * the centre, PreviousPosition and ToolPosition through PlaneCoordinates, lets ArcEndInPlane merge
 * nearly equal ends and returns the angles with the two radii that ArcEndsOnCircle can compare.
 * The plane flags and ArcClockwise must be set beforehand, as must either the centre or, on a
 * lathe, ArcRadius.
 */
#include "interpreter/moves/arc_geometry.h"

#include <cmath>
#include <string>

#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgArcEndOffCircle = 254;
constexpr shared::NumberStyle kRadiusDifference{3};

}  // namespace

Point2 PlaneCoordinates(const InterpreterState& s, const Point3& p) {
    if (s.PlaneXZ) return {p.X, p.Z};
    if (s.PlaneYZ) return {p.Y, p.Z};
    return {p.X, p.Y};
}

float ThirdCoordinate(const InterpreterState& s, const Point3& p) {
    if (s.PlaneXZ) return p.Y;
    if (s.PlaneYZ) return p.X;
    return p.Z;
}

bool PlaneFrameMirrored(const InterpreterState& s, bool lathe) { return s.PlaneXZ && !lathe; }

bool ClockwiseInPlane(const InterpreterState& s, std::string_view code, bool lathe) {
    // The inequality turns the sense over in a mirrored frame: in XZ on a mill G02 gives true !=
    // true, which is false, and G03 gives true. Every code other than G02 is treated as G03.
    return (code == "G02") != PlaneFrameMirrored(s, lathe);
}

Point2 ArcEndInPlane(Point2 start, Point2 end) {
    // A G18 move rounds the position it leaves to four decimals; the next
    // arc's end, resolved afresh, then differs from its start in a float's
    // last digits, and its circle would shrink to that sliver of an arc.
    return shared::PointDistance(start.X, start.Y, end.X, end.Y) < kCoincidentArcEnds ? start : end;
}

ArcAngles UpdateArcGeometry(InterpreterContext& c) { return UpdateArcGeometry(c.State, c.Host.TurningMode()); }

ArcAngles UpdateArcGeometry(InterpreterState& s, bool lathe) {
    shared::PlaneGeometry g;
    g.Plane = s.Plane();
    g.ArcCentreKnown = s.ArcCentreKnown != 0;
    g.ArcCentre = s.ArcCentre;
    const Point3& from = s.PreviousPosition;
    const Point3& to = s.ToolPosition;
    // The centre found here is stored in ArcCentre but ArcCentreKnown stays 0, so a later call
    // places it afresh from the ends and radius of that moment.
    if (lathe && !s.ArcCentreKnown) {
        g.ArcCentreFromChordInPlane(s.ArcClockwise != 0, s.ArcRadius, from.X, from.Y, from.Z, to.X, to.Y, to.Z);
        s.ArcCentre = g.ArcCentre;
    }
    const Point2 centre = PlaneCoordinates(s, s.ArcCentre);
    const Point2 start = PlaneCoordinates(s, from);
    const Point2 end = ArcEndInPlane(start, PlaneCoordinates(s, to));
    g.ArcEndAngles(s.ArcClockwise != 0, centre.X, centre.Y, start.X, start.Y, end.X, end.Y);
    return {g.ArcStartAngle, g.ArcEndAngle, g.ArcStartRadius, g.ArcEndRadius};
}

bool ArcEndsOnCircle(InterpreterContext& c, float startRadius, float endRadius, std::string_view separator) {
    const float difference = std::fabs(startRadius - endRadius);
    // A difference equal to the tolerance still passes, and so does one that is not a number,
    // because the comparison is then false.
    if (!(difference > c.State.ArcRadiusTolerance) || c.Host.Switches().PostProcess) return true;
    c.Control.ShowMessagePaused(c.Messages.Text(kMsgArcEndOffCircle) + std::string(separator) +
                                kRadiusDifference.Aligned(difference));
    c.Control.ResetButtonClick(false);
    return false;
}

}  // namespace trunovo::interpreter
