/*
 * Runs points, centres and vectors through one formula, Apply: take the offsets away, scale,
 * mirror, turn, then add the offsets back. The plane builders differ in which state they load into
 * a PlaneTransform, whose defaults leave a point where it is. The named transforms both return
 * their answer and store it in TransformResult or TransformedCentre, so a later call overwrites
 * the earlier one there. The dispatchers choose the plane from the state's flags, call one of
 * these transforms and copy its two axes into their own target.
 */
#include "interpreter/moves/coordinate_transform.h"

#include <cmath>
#include <numbers>

#include "shared/text/number_parse.h"

namespace trunovo::interpreter {

namespace {

// One transform on the plane's two axes (a, b). The arithmetic runs in
// double and the answer is stored as a float, so a transform with nothing
// to do gives its input back.
struct PlaneTransform {
    double OffsetA = 0, OffsetB = 0;  // taken away first, added back last
    double ScaleA = 1, ScaleB = 1;
    double ScaleCentreA = 0, ScaleCentreB = 0;  // the point the scaling keeps in place
    bool MirrorA = false, MirrorB = false;
    double CentreA = 0, CentreB = 0;  // the rotation centre, about which the point turns
    double AngleDegrees = 0;
    bool Rounded = false;
};

// Polar angle in [0, 2 pi); on the second axis pi/2 above the origin and
// 3 pi/2 otherwise.
double PolarAngle(double a, double b) {
    // The origin also lands here and gets 3 pi/2, which does no harm in Apply because its radius
    // is 0.
    if (a == 0) return b > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    const double angle = std::atan2(b, a);
    // atan2 answers in -pi to pi, so a negative angle is raised by a full turn: (1, -1) gives
    // -pi/4 and becomes 7 pi/4.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

float Stored(double value, bool rounded) { return rounded ? RoundToTenThousandth(value) : shared::ToSingle(value); }

Point2 Apply(const PlaneTransform& t, float first, float second) {
    // Mirroring negates and scaling multiplies, so their order does not
    // change the value.
    double a = (first - t.OffsetA - t.ScaleCentreA) * t.ScaleA + t.ScaleCentreA;
    // The scale centre is measured from the offset, not from machine zero. With offset 100, scale
    // centre 10 and scale 2, an input of 115 becomes 15, then 5 * 2 + 10 = 20.
    double b = (second - t.OffsetB - t.ScaleCentreB) * t.ScaleB + t.ScaleCentreB;
    // Mirroring is about the zero left after the offsets, and comes before the rotation centre is
    // taken away. The centre itself is therefore not mirrored: with centre 10, a mirrored 15 is
    // -15 and lies 25 from the centre.
    if (t.MirrorA) a = -a;
    if (t.MirrorB) b = -b;
    a -= t.CentreA;
    b -= t.CentreB;
    const double r = std::sqrt(std::fabs(a * a + b * b));
    const double angle = PolarAngle(a, b) + t.AngleDegrees * std::numbers::pi / 180;
    // The turn is made in polar form about the centre. With offset (100, 0), centre (10, 0) and 90
    // degrees, the point (115, 0) has radius 5 at angle 0 and ends at (110, 5).
    a = r * std::cos(angle) + t.CentreA + t.OffsetA;
    b = r * std::sin(angle) + t.CentreB + t.OffsetB;
    return {Stored(a, t.Rounded), Stored(b, t.Rounded)};
}

enum class Plane { XY, XZ, YZ, None };

Plane WorkingPlane(const InterpreterState& s) {
    // XY wins over XZ, and XZ over YZ, should more than one flag be set. With no flag set the
    // dispatchers return without writing anything.
    if (s.PlaneXY) return Plane::XY;
    if (s.PlaneXZ) return Plane::XZ;
    if (s.PlaneYZ) return Plane::YZ;
    return Plane::None;
}

// Writes the plane's two axes of the target point and passes them on.
Point2 Store(Point3& target, Plane plane, Point2 p) {
    // p.Y holds the plane's second axis, so in XZ and YZ it goes to Z. The axis outside the plane
    // keeps its value.
    switch (plane) {
        case Plane::XY: target.X = p.X; target.Y = p.Y; break;
        case Plane::XZ: target.X = p.X; target.Z = p.Y; break;
        case Plane::YZ: target.Y = p.X; target.Z = p.Y; break;
        case Plane::None: break;
    }
    return p;
}

// XY: less the work datum and the datum shift; scale and mirror, then turn
// about RotationCentre.
Point2 XYPlane(const InterpreterState& s, const CycleDefinition& cycle, bool mirror, bool rounded, float x, float y) {
    PlaneTransform t;
    // The cast makes the addition run in double; two floats added as floats could lose digits
    // before Apply takes the sum away.
    t.OffsetA = static_cast<double>(s.WorkDatum.X) + s.DatumShift.X;
    t.OffsetB = static_cast<double>(s.WorkDatum.Y) + s.DatumShift.Y;
    t.ScaleA = s.ScaleX;
    t.ScaleB = s.ScaleY;
    t.ScaleCentreA = s.ScaleCentre.X;
    t.ScaleCentreB = s.ScaleCentre.Y;
    t.MirrorA = mirror && cycle.MirrorOnX;
    t.MirrorB = mirror && cycle.MirrorOnY;
    t.CentreA = s.RotationCentre.X;
    t.CentreB = s.RotationCentre.Y;
    t.AngleDegrees = s.RotationAngle;
    t.Rounded = rounded;
    return Apply(t, x, y);
}

// The cycle frame: about CycleCentre by CycleAngle, nothing else.
Point2 LocalPlane(const InterpreterState& s, bool rounded, float x, float y) {
    PlaneTransform t;
    t.OffsetA = static_cast<double>(s.WorkDatum.X) + s.DatumShift.X;
    t.OffsetB = static_cast<double>(s.WorkDatum.Y) + s.DatumShift.Y;
    t.CentreA = s.CycleCentre.X;
    t.CentreB = s.CycleCentre.Y;
    t.AngleDegrees = s.CycleAngle;
    t.Rounded = rounded;
    return Apply(t, x, y);
}

// XZ and YZ take the rotation centre away with the datum, before mirror and
// scale, and round; YZ leaves the work datum out.
Point2 SidePlane(const InterpreterState& s, const CycleDefinition& cycle, Plane plane, double scaleA, double scaleB,
                 float a, float b) {
    const bool xz = plane == Plane::XZ;
    PlaneTransform t;
    // The rotation centre is part of the offset here and CentreA and CentreB stay 0, so scaling
    // and mirroring also act about that centre. With centre 10 and no datum, a mirrored 15 becomes
    // 5, where XYPlane would mirror it to -15 before the turn.
    t.OffsetA = xz ? static_cast<double>(s.DatumShift.X) + s.WorkDatum.X + s.RotationCentre.X
                   : static_cast<double>(s.DatumShift.Y) + s.RotationCentre.Y;
    t.OffsetB = static_cast<double>(s.DatumShift.Z) + s.RotationCentre.Z + (xz ? s.WorkDatum.Z : 0.0f);
    t.ScaleA = scaleA;
    t.ScaleB = scaleB;
    t.MirrorA = xz ? cycle.MirrorOnX : cycle.MirrorOnY;
    t.MirrorB = cycle.MirrorOnZ;
    t.AngleDegrees = s.RotationAngle;
    t.Rounded = true;
    return Apply(t, a, b);
}

// The side-plane point and centre transforms of the dispatchers.
Point2 SidePoint(InterpreterState& s, const CycleDefinition& cycle, Plane plane, float x, float y, float z) {
    // Any plane but XZ is treated as YZ, so callers must deal with XY and None first.
    return plane == Plane::XZ ? TransformPointXZ(s, cycle, x, z) : TransformPointYZ(s, cycle, y, z);
}
Point2 SideCentre(InterpreterState& s, const CycleDefinition& cycle, Plane plane, float x, float y, float z) {
    return plane == Plane::XZ ? TransformCentreXZ(s, cycle, x, z) : TransformCentreYZ(s, cycle, y, z);
}

}  // namespace

// nearbyint rounds half to even in the rounding mode the program keeps.
float RoundToTenThousandth(double value) { return shared::ToSingle(std::nearbyint(value * 10000) / 10000); }

Point2 TransformTargetXY(InterpreterState& s, const CycleDefinition& cycle, float x, float y) {
    // In the cycle frame this drops the mirror but still scales and turns about RotationCentre;
    // the turn by CycleAngle is made by TransformLocalXY.
    return Store(s.TransformResult, Plane::XY, XYPlane(s, cycle, !s.CycleLocalMode, false, x, y));
}

Point2 TransformPointXY(InterpreterState& s, const CycleDefinition& cycle, float x, float y) {
    return Store(s.TransformResult, Plane::XY, XYPlane(s, cycle, true, false, x, y));
}

Point2 TransformTargetXYAbsOnly(InterpreterState& s, const CycleDefinition& cycle, float x, float y) {
    // The untouched point is still written to TransformResult, so a reader of the state sees the
    // same answer as the caller.
    if (!s.AbsoluteMode) return Store(s.TransformResult, Plane::XY, {x, y});
    return TransformTargetXY(s, cycle, x, y);
}

Point2 TransformPointXZ(InterpreterState& s, const CycleDefinition& cycle, float x, float z) {
    return Store(s.TransformResult, Plane::XZ, SidePlane(s, cycle, Plane::XZ, s.ScaleX, s.ScaleX, x, z));
}

Point2 TransformPointYZ(InterpreterState& s, const CycleDefinition& cycle, float y, float z) {
    return Store(s.TransformResult, Plane::YZ, SidePlane(s, cycle, Plane::YZ, s.ScaleX, s.ScaleX, y, z));
}

Point2 TransformCentreXY(InterpreterState& s, const CycleDefinition& cycle, float x, float y) {
    return Store(s.TransformedCentre, Plane::XY, XYPlane(s, cycle, true, true, x, y));
}

Point2 TransformCentreXZ(InterpreterState& s, const CycleDefinition& cycle, float x, float z) {
    return Store(s.TransformedCentre, Plane::XZ, SidePlane(s, cycle, Plane::XZ, s.ScaleX, s.ScaleY, x, z));
}

Point2 TransformCentreYZ(InterpreterState& s, const CycleDefinition& cycle, float y, float z) {
    // Y is the first axis here, so the swapped factors give Y ScaleY and Z ScaleX.
    return Store(s.TransformedCentre, Plane::YZ, SidePlane(s, cycle, Plane::YZ, s.ScaleY, s.ScaleX, y, z));
}

Point2 TransformLocalXY(InterpreterState& s, float x, float y) {
    return Store(s.TransformResult, Plane::XY, LocalPlane(s, false, x, y));
}

Point2 TransformLocalCentreXY(InterpreterState& s, float x, float y) {
    return Store(s.TransformedCentre, Plane::XY, LocalPlane(s, true, x, y));
}

Point2 TransformVectorXY(InterpreterState& s, const CycleDefinition& cycle, float x, float y) {
    // The offsets and centres keep their zero defaults, so a step changes only in length and
    // direction and does not pick up the datum a second time when added to a transformed point.
    PlaneTransform t;
    t.ScaleA = s.ScaleX;
    t.ScaleB = s.ScaleY;
    t.MirrorA = cycle.MirrorOnX;
    t.MirrorB = cycle.MirrorOnY;
    t.AngleDegrees = s.RotationAngle;
    t.Rounded = true;
    return Store(s.TransformResult, Plane::XY, Apply(t, x, y));
}

void TransformTarget(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z) {
    const Plane plane = WorkingPlane(s);
    if (plane == Plane::None) return;
    Point2 p;
    if (plane != Plane::XY) {
        p = SidePoint(s, cycle, plane, x, y, z);
    } else if (s.CycleLocalMode) {
        // LocalPoint keeps the point as it was before the cycle turn, and is written only in the
        // XY plane; the side planes take no notice of CycleLocalMode.
        s.LocalPoint = {x, y};
        p = TransformLocalXY(s, x, y);
    } else {
        p = TransformTargetXY(s, cycle, x, y);
    }
    Store(s.ToolPosition, plane, p);
}

void TransformTargetAbsOnly(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z) {
    const Plane plane = WorkingPlane(s);
    if (plane == Plane::None) return;
    const Point2 p =
        plane == Plane::XY ? TransformTargetXYAbsOnly(s, cycle, x, y) : SidePoint(s, cycle, plane, x, y, z);
    Store(s.ToolPosition, plane, p);
}

void TransformCentre(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z) {
    const Plane plane = WorkingPlane(s);
    if (plane == Plane::None) return;
    Point2 p;
    if (plane != Plane::XY)
        p = SideCentre(s, cycle, plane, x, y, z);
    else if (s.CycleLocalMode)
        p = TransformLocalCentreXY(s, x, y);
    else
        p = TransformCentreXY(s, cycle, x, y);
    Store(s.ArcCentre, plane, p);
}

void TransformToolCompPoint(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z) {
    const Plane plane = WorkingPlane(s);
    if (plane == Plane::None) return;
    const Point2 p = plane == Plane::XY ? TransformTargetXY(s, cycle, x, y) : SidePoint(s, cycle, plane, x, y, z);
    // ToolPosition and LocalPoint stay as they are, but TransformResult is overwritten on the way.
    Store(s.PreviewPoint, plane, p);
}

void TransformCentreToolComp(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z) {
    const Plane plane = WorkingPlane(s);
    if (plane == Plane::None) return;
    const Point2 p = plane == Plane::XY ? TransformCentreXY(s, cycle, x, y) : SideCentre(s, cycle, plane, x, y, z);
    Store(s.PreviewCentre, plane, p);
}

}  // namespace trunovo::interpreter
