#include "interpreter/moves/tool_comp_preview.h"

#include "interpreter/moves/arc_geometry.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::interpreter {

void StepToolCompPreview(InterpreterContext& c) { StepToolCompPreview(c.State, c.Cycle, c.Host.TurningMode()); }

void StepToolCompPreview(InterpreterState& s, const shared::CycleDefinition& cycle, bool turningMode) {
    s.LookaheadEndsCompensation = 0;
    if (turningMode) return;
    s.LookaheadKnown = 0;
    const int index = s.CurrentMoveIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < s.RecordedMoves.size())
        ParseToolCompMove(s.RecordedMoves[static_cast<std::size_t>(index)], s, cycle);
}

void ParseToolCompLine(const std::string& line, InterpreterState& s, const shared::CycleDefinition& cycle) {
    ParseToolCompMove(ReadRecordedMoveLine(line), s, cycle);
}

void ParseToolCompMove(const RecordedMove& move, InterpreterState& s, const shared::CycleDefinition& cycle) {
    // Where the tool goes once compensation is off does not shape the
    // corner: the current move ends on its own normal.
    if (move.EndsCompensation) {
        s.LookaheadEndsCompensation = 1;
        s.LookaheadIsArc = 0;
        s.LookaheadKnown = 1;
        return;
    }
    const bool clockwiseArc = move.Code == "G02";
    const bool anticlockwiseArc = move.Code == "G03";
    if (clockwiseArc || anticlockwiseArc) {
        // The preview runs on mills only: the XZ frame turns the codes over
        // as it does for the move itself.
        s.LookaheadArcClockwise = ClockwiseInPlane(s, move.Code, false) ? 1 : 0;
        s.LookaheadIsArc = 1;
        TransformCentreToolComp(s, cycle, move.Centre.X, move.Centre.Y, move.Centre.Z);
    }
    TransformToolCompPoint(s, cycle, move.End.X, move.End.Y, move.End.Z);
    // A move without a code keeps the last move's kind.
    if (move.Code == "G01" || move.Code == "G00") s.LookaheadIsArc = 0;

    const Point2 from = PlaneCoordinates(s, s.ToolPosition);
    const Point2 to = PlaneCoordinates(s, s.PreviewPoint);
    const bool staysPut = from.X == to.X && from.Y == to.Y;
    if (s.PlaneXY) {
        if (staysPut && !s.LookaheadIsArc) return;
    } else if (staysPut) {
        s.LookaheadKnown = 1;
        return;
    }

    shared::PlaneGeometry geometry;
    if (!s.LookaheadIsArc) {
        geometry.LineAngle(from.X, from.Y, to.X, to.Y);
        s.LookaheadStartDirection = geometry.LineAngleResult;
    } else {
        const Point2 centre = PlaneCoordinates(s, s.PreviewCentre);
        const Point2 end = ArcEndInPlane(from, to);
        geometry.ArcEndAngles(s.LookaheadArcClockwise != 0, centre.X, centre.Y, from.X, from.Y, end.X, end.Y);
        const float start = geometry.ArcStartAngle;
        // From the start point toward the centre.
        s.LookaheadStartDirection = start >= shared::kPi ? start - shared::kPi : start + shared::kPi;
    }
    s.LookaheadKnown = 1;
}

}  // namespace trunovo::interpreter
