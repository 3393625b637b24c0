#pragma once
// The polar move blocks of a Heidenhain conversational program: LP (a line
// to a polar radius and angle about the pole), CP (an arc about the pole to
// a polar angle) and CTP (a tangential arc to a polar angle). Their end
// points are built on the pole as programmed (LastPolePoint); the polar
// radius and angle are kept for the next polar block, except while a block
// is read ahead.
#include <string>

#include "interpreter/state/interpreter_state.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// The direction from the pole to a point, as LineAngle gives it.
float DirectionFromPole(float poleX, float poleY, float x, float y);

// An arc about the pole through the start point, in the working plane's
// pair of axes (X toward Y; in the XZ and YZ planes Z toward X or Y): its
// radius and the start point's direction from the pole.
struct PolarArcStart {
    float Radius = 0;
    float StartAngle = 0;
};
PolarArcStart MeasurePolarArc(const InterpreterState& s, const Point3& start);

// The base of an incremental polar angle (IPA), in the same pair of axes:
// the direction of the last programmed point from the pole as programmed.
// After a polar block that is its angle, after a Cartesian one the angle of
// its point; where the tool stands may differ, since a rounding ends on
// the next leg, short of the programmed corner.
float IncrementalPolarBase(const InterpreterState& s, bool planeXY, const Point3& programmed);

// Puts ToolPosition on that circle at the angle, built on the programmed
// pole. A block that turned marks the plane's moved axis: an arc in the YZ
// plane moves Y (marked as X it would replay as a straight move in X).
void PlacePolarArcEnd(InterpreterContext& c, float radius, float angle, bool turned);

void ExecutePolarLine(InterpreterContext& c, const std::string& line, bool lookAhead);
void ExecutePolarCircle(InterpreterContext& c, const std::string& line, bool lookAhead);
void ExecutePolarTangentArc(InterpreterContext& c, const std::string& line, bool lookAhead);

}  // namespace trunovo::interpreter
