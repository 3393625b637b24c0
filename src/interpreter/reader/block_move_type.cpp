#include "interpreter/reader/block_move_type.h"

#include "interpreter/moves/arc_geometry.h"
#include "interpreter/moves/compensate_corner.h"
#include "interpreter/moves/tool_comp_preview.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::interpreter {

namespace {

bool IsLineCode(const std::string& code) { return code == "G00" || code == "G01" || code == "G28"; }

bool AnyAxisFlag(const InterpreterState& s) {
    return s.AxisWordSeen.X || s.AxisWordSeen.Y || s.AxisWordSeen.Z;
}

void ClearSingleAxisFlags(InterpreterState& s) {
    s.SingleAxisBlock = 0;
    s.SingleAxisXBlock = 0;
    s.SingleAxisYBlock = 0;
}

// The direction from the end point back to the start, when the move has
// one in the plane. (The XZ plane used to look at a change of Z only, so a
// move along X kept the direction of the move before it and compensation
// built a corner that was not there.)
void TakeLineDirection(InterpreterState& s) {
    const Point3& end = s.ToolPosition;
    const Point3& from = s.PreviousPosition;
    bool moves = false;
    if (s.PlaneXY) moves = end.X != from.X || end.Y != from.Y;
    else if (s.PlaneXZ) moves = end.X != from.X || end.Z != from.Z;
    else if (s.PlaneYZ) moves = end.Y != from.Y || end.Z != from.Z;
    if (!moves) return;
    const Point2 a = PlaneCoordinates(s, end);
    const Point2 b = PlaneCoordinates(s, from);
    s.MoveBackDirection = s.MoveEndAngle = shared::VectorAngle(a.X, a.Y, b.X, b.Y);
}

}  // namespace

bool IsArcCode(std::string_view code) { return code == "G02" || code == "G03"; }

bool MovedInPlane(const InterpreterState& s, const shared::AxisFlags& seen) {
    if (s.PlaneXY) return seen.X || seen.Y;
    if (s.PlaneXZ) return seen.X || seen.Z;
    if (s.PlaneYZ) return seen.Y || seen.Z;
    return false;
}

void ReverseArcForOneMirror(InterpreterState& s, const shared::CycleDefinition& cycle) {
    if (cycle.MirrorOnX == cycle.MirrorOnY) return;
    if (s.BlockMotionCode == "G02") s.BlockMotionCode = "G03";
    else if (s.BlockMotionCode == "G03") s.BlockMotionCode = "G02";
}

void ApplyBlockMoveType(InterpreterContext& c) {
    if (c.Words.CommentSeen) return;
    InterpreterState& s = c.State;
    const std::string& code = s.BlockMotionCode;
    if (AnyAxisFlag(s) && IsLineCode(code)) {
        s.MoveIsArc = 0;
        TakeLineDirection(s);
        StepToolCompPreview(c);
        CompensateCorner(c);
    } else if (AnyAxisFlag(s) && IsArcCode(code)) {
        s.ArcClockwise = ClockwiseInPlane(s, code, c.Host.TurningMode()) ? 1 : 0;
        s.ArcCentreKnown = 0;
        const ArcAngles arc = UpdateArcGeometry(c);
        s.MoveBackDirection = arc.StartAngle;
        s.MoveEndAngle = arc.EndAngle;
        StepToolCompPreview(c);
        s.MoveIsArc = 1;
        s.MoveArcClockwise = s.ArcClockwise;
        // A centre known as a point makes an arc whose ends meet a full turn.
        s.ArcCentreKnown = 1;
        CompensateCorner(c);
        s.ArcCentre.X = s.PolePoint.X;
        s.ArcCentre.Y = s.PolePoint.Y;
        s.ArcCentreKnown = 0;
    }
    s.MoveWordSeen = 0;
    ClearSingleAxisFlags(s);
}

void ApplyMoveType(InterpreterContext& c) {
    if (c.Words.CommentSeen) return;
    InterpreterState& s = c.State;
    const std::string& code = s.ModalMotionCode;
    if (AnyAxisFlag(s) || s.MoveWordSeen) {
        const Point3& from = s.PreviousPosition;
        const Point3& to = s.ToolPosition;
        if (IsLineCode(code)) {
            s.MoveIsArc = 0;
            s.MoveBackDirection = s.MoveEndAngle = shared::VectorAngle(from.X, from.Y, to.X, to.Y);
            CompensateCorner(c);
        } else if (IsArcCode(code)) {
            // X grows toward the operator on a lathe, which turns the sense
            // of the two codes in the plane's own frame.
            s.ArcClockwise = code == "G03" ? 1 : 0;
            s.MoveArcClockwise = s.ArcClockwise;
            // An R arc takes its centre from the chord. (The flag used to be
            // left as the last arc left it, which was set at the start of a
            // run, so that the run's first R arc turned about the origin.)
            s.ArcCentreKnown = s.ArcByCentre ? 1 : 0;
            if (s.ArcByCentre) AddArcIncrement(s, from.X, from.Z);
            const ArcAngles arc = UpdateArcGeometry(c);
            s.MoveIsArc = 1;
            s.MoveBackDirection = arc.StartAngle;
            s.MoveEndAngle = arc.EndAngle;
            CompensateCorner(c);
            s.ArcCentreKnown = 0;
        }
    }
    s.MoveWordSeen = 0;
    s.AxisWordSeen = {};
    ClearSingleAxisFlags(s);
}

}  // namespace trunovo::interpreter
