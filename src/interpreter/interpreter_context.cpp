/*
 * Joins the parts of a run and stands between the decoders and the motion queue. Command lines,
 * linear moves and arcs each pass an abort check, then either the drawing capture holds them back
 * or they go on to Motion. Lines built by Commands come back through AddMoveCommand, so they meet
 * the same checks and set the same flags.
 */
#include "interpreter/interpreter_context.h"

#include <cmath>

#include "interpreter/command_words.h"
#include "interpreter/contour_capture.h"

namespace trunovo::interpreter {

InterpreterContext::InterpreterContext(const InterpreterParts& parts)
    : InterpreterParts(parts),
      Words(&parts.Host.Control()),
      Commands([this](const std::string& line) { AddMoveCommand(line); }, parts.Numbers) {
    Words.SetAbsoluteModeTarget(&State.AbsoluteMode);
}

const std::string& InterpreterContext::ProgramLine(int index) const {
    // One static empty string serves every index out of range, so the returned reference stays
    // valid.
    static const std::string kNone;
    const auto& lines = Run.ProgramLines;
    return index >= 0 && static_cast<std::size_t>(index) < lines.size() ? lines[static_cast<std::size_t>(index)]
                                                                          : kNone;
}

void InterpreterContext::StartDrawingCapture(shared::Point2 from) {
    // Without a Drawing the capture stays off and moves still reach Motion.
    drawingCapture_ = Drawing != nullptr;
    drawingFrom_ = from;
}

void InterpreterContext::AddMoveCommand(const std::string& text) {
    if (State.RunAborted || drawingCapture_) return;
    // A captured contour keeps only its step lines; the rest of its lines,
    // flags included, never happened as far as the consumer is concerned.
    if (CaptureContourLine(State, text)) return;
    // The stop must be the whole line, while a tool change is found anywhere in it.
    if (text == kStopAllMovement.Text) State.StopAllQueued = 1;
    if (text.find(kToolChange.Text) != std::string::npos) State.ToolChangePending = 1;
    Motion.AddMoveCommand(text);
}

void InterpreterContext::QueueLinearMove(bool queue, float x, float y, float z) {
    if (State.RunAborted) return;
    if (drawingCapture_) {
        const shared::Point2 to{x, y};
        Drawing->AddLine(State.RapidMove != 0, drawingFrom_, to);
        drawingFrom_ = to;
        return;
    }
    Motion.QueueLinearMove(queue, x, y, z);
}

void InterpreterContext::InterpolateArc(std::uint8_t direction, int unused, float startAngle, float endAngle,
                                        float radius, float secondRadius, float endZ) {
    if (State.RunAborted) return;
    if (drawingCapture_) {
        // The arc's ends on its circle about ArcCentre, as the drawing
        // import of the motion steps takes them.
        const shared::Point3& c = State.ArcCentre;
        // With centre (10, 0), radius 5 and angles 0 to pi/2, the arc runs from (15, 0) to (10,
        // 5), and the first argument of AddArc is false.
        const shared::Point2 from{c.X + radius * std::cos(startAngle), c.Y + radius * std::sin(startAngle)};
        const shared::Point2 to{c.X + radius * std::cos(endAngle), c.Y + radius * std::sin(endAngle)};
        Drawing->AddArc(startAngle >= endAngle, from, to, {c.X, c.Y}, radius);
        drawingFrom_ = to;
        return;
    }
    Motion.InterpolateArc(direction, unused, startAngle, endAngle, radius, secondRadius, endZ);
}

}  // namespace trunovo::interpreter
