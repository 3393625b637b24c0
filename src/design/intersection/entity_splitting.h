#pragma once
// Cutting entities into pieces where they cross others, and turning circles
// into arcs. A copy is a new entity appended with the whole record of the
// entity it copies; every routine recomputes the derived or arc values of
// each entity it changes. Points are drawing coordinates on the entity.
#include "design/model/design_model.h"

namespace trunovo::design {

// Appends a copy of entity n; returns its number.
int AppendCopy(DesignModel& model, int n);
// A line's ends set and its angles and midpoint recomputed.
void SetLineEnds(DesignModel& model, int n, shared::Point2 start, shared::Point2 end);
// An arc's ends set and its arc values recomputed.
void SetArcEnds(DesignModel& model, int n, shared::Point2 start, shared::Point2 end);
// After an arc's or circle's start or end moved: arcs take their angles and
// midpoint from the points; a circle or pocket starts where its start point
// now lies.
void UpdateArcValues(DesignModel& model, int n);
// Entity n becomes a point (type 6, "Point") at p.
void MakePointAt(DesignModel& model, int n, shared::Point2 p);

// The copy runs start → p, the line itself p → end.
void SplitLineAtPoint(DesignModel& model, int line, shared::Point2 p);
// For p2 nearer the start than p1: copy 1 runs start → p2, copy 2 p1 → end,
// the line itself p2 → p1.
void SplitLineAtTwoPoints(DesignModel& model, int line, shared::Point2 p1, shared::Point2 p2);

// A circular pocket becomes a clockwise arc, a circle an anticlockwise arc.
void CircleToArc(DesignModel& model, int n);
// The circle becomes a full arc starting and ending at p, named after its
// direction, with the sweep 0 … 2π (clockwise: start 0, end 2π;
// anticlockwise: start 2π, end 0).
void CircleToArcWithSweep(DesignModel& model, int n, shared::Point2 p);
// The circle becomes two arcs of its direction: itself from p2 to p1, a
// copy from p1 to p2.
void SplitCircleAtTwoPoints(DesignModel& model, int n, shared::Point2 p1, shared::Point2 p2);
// The circle becomes an arc of its direction from start to end. The
// post-process trace turns the circles of a run into arcs with it.
void CircleToArcWithEnds(DesignModel& model, int n, shared::Point2 end, shared::Point2 start);
// The arc itself runs start → p, a copy p → end.
void SplitArcAtPoint(DesignModel& model, int arc, shared::Point2 p);
// At the two solutions of the last intersection (an arc or circle): copy 1
// runs start → the solution nearer the start, copy 2 the other → end, the
// arc itself between the two.
void SplitArcAtTwoPoints(DesignModel& model, int n);

}  // namespace trunovo::design
