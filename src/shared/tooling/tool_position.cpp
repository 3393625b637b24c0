/*
 * Works out where the simulated tool stands, at the end of the travel ranges or at a given point,
 * then stores, queues and displays that point in one shared step. Both entry points leave at once
 * while the machine link is on, before anything is resolved or stored.
 */
#include "shared/tooling/tool_position.h"

namespace trunovo::shared {

namespace {

void PlaceTool(const Point3& at, MachineTypeContext& c, CoordinateState& s) {
    s.ToolPosition = at;
    // The start differs from the target in Z alone, which gives the queued move a length: for Z 50
    // it runs from 49.98 to 50.
    c.Neighbours.SetLastQueuedPosition({at.X, at.Y, at.Z - 0.02f});
    s.PreviousPosition = at;
    s.RapidMove = 0;
    c.Neighbours.SetDrawnToolPoint(at);
    c.Neighbours.QueueLinearMove(true, at.X, at.Y, at.Z);
    if (c.Config.TurningMode)
        c.Neighbours.ShowPositionXZ(at.X, at.Z);
    else
        c.Neighbours.ShowPositionXYZ(at.X, at.Y, at.Z);
}

}  // namespace

void UpdateToolPosition(MachineTypeContext& c, CoordinateState& s, float billetZSize) {
    if (c.Neighbours.MachineLinkOn()) return;
    const Point3& ranges = c.Machine.Values.TravelRanges;
    const ToolTable& tools = c.Machine.Tools;
    Point3 at;
    if (c.Config.TurningMode) {
        // With a range of 300 and a billet of 40, 260 is resolved and the datum shift taken off;
        // without automatic offsets Z is the bare 300 and no shift comes off.
        at.Z = c.Machine.Settings.AutoToolOffsets ? ResolveLatheZ(s, tools, ranges.Z - billetZSize) - s.DatumShift.Z
                                                  : ranges.Z;
        at.X = ResolveLatheX(s, tools, ranges.X) - s.DatumShift.X;
    } else {
        at.Z = ResolveZ(s, tools, true, ranges.Z - billetZSize) - s.DatumShift.Z;
        at.X = ResolveX(s, true, ranges.X) - s.DatumShift.X;
    }
    at.Y = ResolveYStore(s, true, ranges.Y);
    PlaceTool(at, c, s);
}

void SetToolPosition(float z, float y, float x, MachineTypeContext& c, CoordinateState& s) {
    if (c.Neighbours.MachineLinkOn()) return;
    const ToolTable& tools = c.Machine.Tools;
    Point3 at;
    if (c.Config.TurningMode) {
        // The parameters arrive as Z, Y, X, but Point3 is filled as X, Y, Z.
        at = {ResolveLatheX(s, tools, x), y, ResolveLatheZ(s, tools, z)};
    } else {
        at.X = ResolveX(s, true, x);
        at.Y = ResolveYStore(s, true, y);
        at.Z = ResolveZ(s, tools, true, z);
    }
    PlaceTool(at, c, s);
}

}  // namespace trunovo::shared
