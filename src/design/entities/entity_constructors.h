#pragma once
// The constructors that append entities to the drawing. Each appends one
// entity (number EntityCount right after the call) carrying the given
// points and the current layer, colour, plane, axis letters and cutting
// data; callers may overwrite any field afterwards. No constructor refuses:
// degenerate input (a zero-length line, an arc whose ends coincide) still
// appends an entity. Coordinates are first axis, second axis of the plane.
#include "design/model/design_model.h"

namespace trunovo::design {

// ---- Lines and points.
// Type 1 "Fast Traverse" while DrawTool is 1, else type 0 "Linear
// Traverse".
void AddTraverse(DesignModel& model, shared::Point2 start, shared::Point2 end);
// Every point of the entity at (x, y); the second pair is not used.
void AddPoint(DesignModel& model, float x, float y, float x2, float y2);
// The flood-fill seed (type 28) at (x, y).
void AddUserPoint(DesignModel& model, float x, float y, float x2, float y2);
// Both angles hold the drag's direction code (0, π or 2π).
void AddRectangle(DesignModel& model, float x1, float y1, float x2, float y2);
// A datum at (x, y); its marker size is the larger span of the drag, or
// DrawingTolerance when the spans are equal or zero.
void AddDatum(DesignModel& model, float x, float y, float x2, float y2);
// Corners ordered to lower-left and upper-right; EndDepth -2.
void AddBilletSquare(DesignModel& model, float x1, float y1, float x2, float y2);

// ---- Arcs.
// Clockwise while DrawTool is 10. The radius is half the span when the
// points share one coordinate, the larger span otherwise, DrawingTolerance
// when they coincide. ArcScratch's centre and radius survive the call.
void AddArcBy2Points(DesignModel& model, shared::Point2 start, shared::Point2 end);
// Clockwise while DrawTool is 12. The arc leaves the start point along
// TangentDirection and passes through the end point.
void AddTangentArc(DesignModel& model, shared::Point2 start, shared::Point2 end);
// Clockwise while DrawTool is 26, anticlockwise otherwise (27).
void AddArcByRadius(DesignModel& model, shared::Point2 start, shared::Point2 end, float radius);
// Clockwise while DrawTool is 10; centre, radius and angles as ArcScratch
// holds them. ArcScratch's centre and radius survive the call.
void AddArcByCentre(DesignModel& model, shared::Point2 start, shared::Point2 end);
// A lead arc of the radius attached tangentially to entity n: at its start
// (the new arc ends there) or at its end (the new arc starts there). The
// sign (+1 or -1) and the lead angle (radians) choose the side and the
// sweep; ToolCompGroup the side for arcs.
void AddArcFromValues(DesignModel& model, int n, bool clockwise, bool atStart, float leadAngle, float radius,
                      float sign);
// A full circle: angles 0 and 2π, start and end at (cx + r, cy).
void AddCircle(DesignModel& model, float cx, float cy, float r);
// A pocket about (cx, cy) through (px, py); the radius is left in ArcScratch.
void AddCircularPocket(DesignModel& model, float cx, float cy, float px, float py);

// ---- Picture items (billet, chuck, tools, misc) by BitMapGroup, from the
// two dragged corners.
// In CurrentPlane, as the design window draws them.
void AddBitmapItem(DesignModel& model, float x1, float y1, float x2, float y2);
// In the XY plane, as the tool designer and the post-process trace place
// them: ordered corners, marked reversed, named after their kind.
void AddToolBitmapItem(DesignModel& model, float x1, float y1, float x2, float y2);
// In the XZ plane: the second axis spans the cutting depths.
void AddBitmapItemXZ(DesignModel& model, float x1, float y1, float x2, float y2);
// In the YZ plane, with ordered corners.
void AddBitmapItemYZ(DesignModel& model, float x1, float y1, float x2, float y2);

}  // namespace trunovo::design
