#include "interpreter/tool_comp_preview.h"

#include "interpreter/arc_geometry.h"
#include "interpreter/coordinate_transform.h"
#include "interpreter/interpreter_context.h"
#include "interpreter/recorded_moves.h"
#include "shared/plane_geometry.h"
#include "shared/word_reader.h"

namespace trunovo::interpreter {

void StepToolCompPreview(InterpreterContext& c) { StepToolCompPreview(c.State, c.Cycle, c.Host.TurningMode()); }

void StepToolCompPreview(InterpreterState& s, const shared::CycleDefinition& cycle, bool turningMode) {
    s.LookaheadEndsCompensation = 0;
    if (turningMode) return;
    s.LookaheadKnown = 0;
    const int index = s.CurrentMoveIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < s.RecordedMoves.size())
        ParseToolCompLine(s.RecordedMoves[static_cast<std::size_t>(index)], s, cycle);
}

void ParseToolCompLine(const std::string& line, InterpreterState& s, const shared::CycleDefinition& cycle) {
    // Where the tool goes once compensation is off does not shape the
    // corner: the current move ends on its own normal.
    if (line.ends_with(kCompensationEndMark)) {
        s.LookaheadEndsCompensation = 1;
        s.LookaheadIsArc = 0;
        s.LookaheadKnown = 1;
        return;
    }
    shared::WordReader words;
    const float x = words.WordValue('X', line);
    const float y = words.WordValue('Y', line);
    const float z = words.WordValue('Z', line);

    // The codes are found as texts in the line; a line holding both ends as
    // the later test leaves it.
    const bool clockwiseArc = line.find("G02") != std::string::npos;
    const bool anticlockwiseArc = line.find("G03") != std::string::npos;
    if (clockwiseArc || anticlockwiseArc) {
        const float i = words.WordValue('I', line);
        const float j = words.WordValue('J', line);
        const float k = words.WordValue('K', line);
        // The preview runs on mills only: the XZ frame turns the codes over
        // as it does for the move itself.
        s.LookaheadArcClockwise = ClockwiseInPlane(s, anticlockwiseArc ? "G03" : "G02", false) ? 1 : 0;
        s.LookaheadIsArc = 1;
        TransformCentreToolComp(s, cycle, i, j, k);
    }
    TransformToolCompPoint(s, cycle, x, y, z);
    if (line.find("G01") != std::string::npos || line.find("G00") != std::string::npos) s.LookaheadIsArc = 0;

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
