#pragma once
// The corner between two consecutive entities as the fillet, the offset,
// the leads and the pockets see it: the way back along the first entity,
// the way on along the second, the angle between them on the side of the
// tool compensation and the direction halving it. The values are left in
// model.Corners for the caller to read right after the call.
#include <vector>

#include "design/model/design_model.h"

namespace trunovo::design {

// The numbers of ToolpathList in order, lines that are no entity number
// of the drawing left out.
std::vector<int> ListedEntities(const DesignModel& model);
// The entity number on line i of ToolpathList; 0 when there is none.
int ToolpathItemAt(const DesignModel& model, int i);

// The listed entities a corner command works through: with ClosedProfile
// the first once more at the end, in ToolpathList too, so that the corner
// between the last and the first is made as well.
std::vector<int> ProfileEntities(DesignModel& model);

// ClosedProfile: the first listed entity starts within JoinTolerance (in X
// and in Y) of where the last listed entity ends.
void CheckProfileClosed(DesignModel& model);

// IncomingBackAngle and OutgoingAngle of the corner where a ends and b
// begins (the corner point is a's end). Lines and round entities only; any
// other type leaves its angle as it was.
void ComputeCornerTangents(DesignModel& model, int a, int b);
// CornerAngle and CornerBisector from the two directions, on the side of
// ToolCompGroup, and StraightCorner.
void ComputeCornerBisector(DesignModel& model);

// Within the tolerance of 0, π or 2π: no corner.
bool IsStraightAngle(float angle, float tolerance);
// An entity's derived values after its points moved: a line's angles and
// midpoint, an arc's angles, a circle's points; a point keeps its own.
void RecomputeEntity(DesignModel& model, int n);

// Round entities that run clockwise for the corner rules: clockwise arcs
// and circular pockets.
bool TurnsClockwise(int type);
bool IsWholeCircle(int type);
// The direction of a line from its start to its end; a line of no length
// keeps its start angle.
float LineDirection(const TGeom& g);
// The point d from p in the direction.
shared::Point2 PointAlong(shared::Point2 p, float direction, float d);
// Unit normal of a line's direction: on its left or on its right.
shared::Point2 LineNormal(const TGeom& g, bool left);
shared::Point2 Offset(shared::Point2 p, shared::Point2 normal, float d);
// The point of the circle about centre with the radius that lies in the
// direction of p.
shared::Point2 TowardsOnCircle(shared::Point2 centre, float radius, shared::Point2 p);
float Distance(shared::Point2 p, shared::Point2 q);

}  // namespace trunovo::design
