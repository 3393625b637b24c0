#pragma once
// Fillets, chamfers and tangent lines built into the corners of the listed
// profile. The routines work on ToolpathList (with the first number once
// more at the end when ClosedProfile is set) and append what they make
// after the existing entities; the window repaints after them.
#include "design/model/design_model.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// A fillet of the radius in FilletText (a number; a text that is none is
// reported and nothing changes) into every corner of consecutive listed
// entities, worked out for left compensation. The tool designer calls it
// after filling ToolpathList and setting ClosedProfile.
void FilletCorner(DesignModel& model);
// The fillet arc of radius CornerDistance between a and b, the corner
// values being those of a and b; a and b are cut back to it (or split
// there without AutoTrim). A straight corner gets none.
void JoinOffsetCornerA(DesignModel& model, int a, int b);

// A chamfer of the length in ChamferText into every corner, the entities
// taken as straight lines through their ends; a chamfer longer than either
// line is cut to the shorter. False when two parallel lines that do not
// meet stopped it (the corners before stay done).
bool ChamferCorners(DesignModel& model);

// The common tangent of two circles or arcs, or of a circle and a point
// (pairs point-arc, arc-arc, arc-point), as a new traverse; the arcs are
// cut to its touching points and circles opened there. Other pairs are left
// alone; a pair without a tangent gives message 430. Only while a line
// tool is the drawing tool.
void BuildTangentLine(DesignModel& model, const shared::MessageTable& messages, int a, int b);

}  // namespace trunovo::design
