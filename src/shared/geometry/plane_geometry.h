#pragma once
// Small plane-geometry routines on 4-byte floats for the interpreters (move
// directions, arc angles, arc centres, tangential arcs) and the design window
// (circle crossings, common tangents, three-point arcs).
//
// Most routines leave their answer in a named result field of PlaneGeometry
// that the caller reads right after the call; a later call of the same routine
// overwrites it. Angles are radians, counter-clockwise from the first axis of
// the plane toward the second.
#include "shared/geometry/geometry_drawing.h"
#include "shared/geometry/geometry_types.h"

namespace trunovo::shared {

// |a − b| ≤ tolerance.
bool SameWithin(float a, float b, float tolerance);
float PointDistance(float x1, float y1, float x2, float y2);
// The angle brought into [0, 2π); a value that is not finite gives 0.
float NormaliseAngle(float angle);
// Direction of (dx, dy) in [0, 2π). Unlike LineAngle, a zero vector gives π/2.
float DirectionOfVector(float dx, float dy);
// The angle turned a quarter turn clockwise when the flag is set, else
// anticlockwise, in [0, 2π).
float QuarterTurnAngle(bool clockwise, float angle);
// Radius of the circle through three points. For points in a line: half the X
// difference of the first two, else half their Y difference, else 10. Never
// NaN.
float CircumRadius(float x1, float y1, float x2, float y2, float x3, float y3);

class PlaneGeometry {
public:
    // ---- Inputs, set in place by their owners.
    // Set by the decoders when I, J, K gave the centre: the chord-centre
    // routines leave ArcCentre alone and an anticlockwise arc whose start and
    // end coincide is a full turn.
    bool ArcCentreKnown = false;
    PlaneFlags Plane;
    // Degrees; the turn applied by TurnPointAbout.
    float RotationAngle = 0;
    // Written by TurnPointAbout (X and Y).
    Point3 RotationCentre;
    // The design window's drawing tolerance (its accuracy box).
    float DrawingAccuracy = 0.0001f;
    // The drawing whose entities IntersectCircles checks its crossings
    // against; without one every crossing is kept.
    const GeometryDrawing* Drawing = nullptr;

    // ---- Results.
    float LineAngleResult = 0;
    float ArcStartAngle = 0, ArcEndAngle = 0;
    float ArcStartRadius = 0, ArcEndRadius = 0;
    // Centre of the current arc; the decoders also fill it from I, J, K.
    Point3 ArcCentre;
    Point2 RotatedPoint;
    Point2 TangentPointA, TangentPointB;
    int IntersectionCount = 0;
    Point2 IntersectionPoint1, IntersectionPoint2;
    // 0 the circles touch, 3 two crossings, 4 no crossing kept.
    int IntersectionKind = 0;
    bool IntersectionTouching = false;
    bool IntersectionFound = false;
    bool IntersectionAtEndOfFirst = false, IntersectionAtEndOfSecond = false;

    static constexpr int kTouching = 0;
    static constexpr int kTwoCrossings = 3;
    static constexpr int kNoCrossing = 4;

    // |a − b| ≤ DrawingAccuracy.
    bool SameWithinTolerance(float a, float b) const;

    // Direction from the first point to the second into LineAngleResult, in
    // [0, 2π); equal points give 3π/2.
    void LineAngle(float x1, float y1, float x2, float y2);

    // Radial angles and distances of an arc's start and end about its centre,
    // adjusted so that a clockwise arc runs from the larger angle down to the
    // smaller and an anticlockwise arc upward.
    void ArcEndAngles(bool clockwise, float centreX, float centreY, float startX, float startY, float endX, float endY);

    // Centre of the shorter arc of the given radius from P1 to P2 in the
    // active plane, written into the plane's two components of ArcCentre. A
    // radius under half the chord puts the centre on the chord's middle.
    void ArcCentreFromChordInPlane(bool clockwise, float radius, float x1, float y1, float z1, float x2, float y2,
                                   float z2);
    // The same in X and Y, whatever the plane (z1, z2 unused).
    void ArcCentreFromChord(bool clockwise, float radius, float x1, float y1, float z1, float x2, float y2, float z2);

    // Centre of the circle through three points into ArcCentre X and Y. False,
    // leaving ArcCentre alone, when the points are (nearly) in a line or two of
    // them coincide.
    bool CircleCentreFrom3Points(float x1, float y1, float x2, float y2, float x3, float y3);

    // Touching points of the common tangent on the right-hand side of C1→C2.
    // When there is none (one circle within the other, or the same centre) the
    // points become 0 and IntersectionFound is cleared; success leaves
    // IntersectionFound as the caller set it.
    void CommonTangentPoints(float x1, float y1, float r1, float x2, float y2, float r2);

    // Stores C into RotationCentre and turns P about it by RotationAngle plus
    // half a turn, into RotatedPoint.
    void TurnPointAbout(float px, float py, float cx, float cy);

    // Crossings of two circles, then filtered against the drawing entities
    // `first` and `second` as the drawing's modes ask. Leaves RotationAngle
    // and RotationCentre alone.
    void IntersectCircles(int first, int second, float x1, float y1, float r1, float x2, float y2, float r2);

    // Centre (into ArcCentre X and Y) of the arc that leaves P along the
    // direction and passes through Q. False, leaving ArcCentre alone, when Q
    // lies on the tangent line through P (no such arc).
    bool TangentArcCentre(float px, float py, float qx, float qy, float direction);

private:
    void FilterCrossings(int first, int second);
};

}  // namespace trunovo::shared
