#include "interpreter/tool_comp_preview.h"

#include "interpreter/arc_geometry.h"
#include "interpreter/coordinate_transform.h"
#include "interpreter/interpreter_context.h"
#include "shared/line_geometry.h"

namespace trunovo::interpreter {

void StepToolCompPreview(InterpreterContext& c) {
    if (c.Host.TurningMode()) return;
    InterpreterState& s = c.State;
    s.LookaheadKnown = 0;
    const int index = s.CurrentMoveIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= s.RecordedMoves.size()) return;
    const std::string& line = s.RecordedMoves[static_cast<std::size_t>(index)];
    shared::WordReader& w = c.Words;

    std::string code;
    w.WordText('G', line, code);
    const bool clockwiseArc = code == "02";
    const bool arc = clockwiseArc || code == "03";
    s.PreviewPoint = {w.WordValue('X', line), w.WordValue('Y', line), w.WordValue('Z', line)};
    TransformToolCompPoint(s, c.Cycle, s.PreviewPoint.X, s.PreviewPoint.Y, s.PreviewPoint.Z);
    if (arc) {
        s.PreviewCentre = {w.WordValue('I', line), w.WordValue('J', line), w.WordValue('K', line)};
        TransformCentreToolComp(s, c.Cycle, s.PreviewCentre.X, s.PreviewCentre.Y, s.PreviewCentre.Z);
        s.LookaheadIsArc = 1;
        s.LookaheadArcClockwise = clockwiseArc ? 1 : 0;
    } else if (code == "00" || code == "01") {
        s.LookaheadIsArc = 0;
    }

    const Point2 here = PlaneCoordinates(s, s.ToolPosition);
    const Point2 next = PlaneCoordinates(s, s.PreviewPoint);
    if (s.LookaheadIsArc) {
        const Point2 centre = PlaneCoordinates(s, s.PreviewCentre);
        s.LookaheadStartDirection = shared::VectorAngle(here.X, here.Y, centre.X, centre.Y);
    } else {
        if (s.PlaneXY && next.X == here.X && next.Y == here.Y) return;
        s.LookaheadStartDirection = shared::VectorAngle(here.X, here.Y, next.X, next.Y);
    }
    s.LookaheadKnown = 1;
}

}  // namespace trunovo::interpreter
