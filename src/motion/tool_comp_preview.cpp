/*
 * Works out the direction in which the recorded move at CurrentMoveIndex sets out in the active
 * plane. StepToolCompPreview clears LookaheadKnown and passes the move's text to
 * ParseToolCompLine, which reads its words, hands them to the transforms and compares ToolPosition
 * with PreviewPoint. The angle ends in LookaheadStartDirection, to be read only while
 * LookaheadKnown is 1.
 */
#include "motion/tool_comp_preview.h"

#include "interpreter/coordinate_transform.h"
#include "shared/geometry_types.h"
#include "shared/word_reader.h"

namespace trunovo::motion {

namespace {

struct PlanePoint {
    float P = 0, Q = 0;
};

// The two axes of the active plane.
PlanePoint InPlane(const interpreter::InterpreterState& s, const shared::Point3& point) {
    // XZ is tested first, then YZ; with neither flag set the point is taken in XY.
    if (s.PlaneXZ) return {point.X, point.Z};
    if (s.PlaneYZ) return {point.Y, point.Z};
    return {point.X, point.Y};
}

}  // namespace

void StepToolCompPreview(interpreter::InterpreterState& state, const shared::CycleDefinition& cycle,
                         shared::PlaneGeometry& geometry, bool turningMode) {
    if (turningMode) return;
    // Cleared before the range check, so an index outside the recorded moves leaves the lookahead
    // unknown.
    state.LookaheadKnown = 0;
    const int position = state.CurrentMoveIndex;
    if (position >= 0 && static_cast<std::size_t>(position) < state.RecordedMoves.size())
        ParseToolCompLine(state.RecordedMoves[static_cast<std::size_t>(position)], state, cycle, geometry);
}

void ParseToolCompLine(const std::string& line, interpreter::InterpreterState& state,
                       const shared::CycleDefinition& cycle, shared::PlaneGeometry& geometry) {
    shared::WordReader words;
    const float x = words.WordValue('X', line);
    const float y = words.WordValue('Y', line);
    const float z = words.WordValue('Z', line);

    // A plain text search: the code counts only when written with its zero, as G02, not G2.
    const bool clockwiseArc = line.find("G02") != std::string::npos;
    const bool anticlockwiseArc = line.find("G03") != std::string::npos;
    if (clockwiseArc || anticlockwiseArc) {
        const float i = words.WordValue('I', line);
        const float j = words.WordValue('J', line);
        const float k = words.WordValue('K', line);
        // A line holding both codes ends as the later test leaves it.
        state.LookaheadArcClockwise = anticlockwiseArc ? 0 : 1;
        state.LookaheadIsArc = 1;
        interpreter::TransformCentreToolComp(state, cycle, i, j, k);
    }
    interpreter::TransformToolCompPoint(state, cycle, x, y, z);
    // A line with none of the four codes keeps the arc flag of the line before it.
    if (line.find("G01") != std::string::npos || line.find("G00") != std::string::npos) state.LookaheadIsArc = 0;

    const PlanePoint from = InPlane(state, state.ToolPosition);
    const PlanePoint to = InPlane(state, state.PreviewPoint);
    const bool staysPut = from.P == to.P && from.Q == to.Q;
    if (state.PlaneXY) {
        // In XY an arc ending where it starts goes on to the angles below; a line without length
        // leaves LookaheadKnown as the caller cleared it.
        if (staysPut && !state.LookaheadIsArc) return;
    } else if (staysPut) {
        // In the other planes a move that stays put, arc or line, counts as known and keeps the
        // direction already stored.
        state.LookaheadKnown = 1;
        return;
    }

    if (!state.LookaheadIsArc) {
        geometry.LineAngle(from.P, from.Q, to.P, to.Q);
        state.LookaheadStartDirection = geometry.LineAngleResult;
    } else {
        const PlanePoint centre = InPlane(state, state.PreviewCentre);
        geometry.ArcEndAngles(state.LookaheadArcClockwise != 0, centre.P, centre.Q, from.P, from.Q, to.P, to.Q);
        const float start = geometry.ArcStartAngle;
        // Turns the angle by half a circle, subtracting from pi upwards so that a start within 0
        // to 2 pi stays there: 3 pi / 2 becomes pi / 2.
        state.LookaheadStartDirection = start >= shared::kPi ? start - shared::kPi : start + shared::kPi;
    }
    state.LookaheadKnown = 1;
}

}  // namespace trunovo::motion
