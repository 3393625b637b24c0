#include "interpreter/state/interpreter_context.h"

#include <cmath>

#include "interpreter/moves/contour_capture.h"
#include "interpreter/reader/command_words.h"
#include "interpreter/state/current_line_display.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgMoveNotDrawn = 765;

}  // namespace

InterpreterContext::InterpreterContext(const InterpreterParts& parts)
    : InterpreterParts(parts),
      Words(&parts.Host.Control()),
      Commands([this](const std::string& line) { AddMoveCommand(line); }, parts.Numbers) {
    Words.SetAbsoluteModeTarget(&State.AbsoluteMode);
}

std::string InterpreterContext::ProgramLine(int index) const {
    const shared::RunLines& lines = Run.ProgramLines;
    return index >= 0 && static_cast<std::size_t>(index) < lines.size() ? lines[static_cast<std::size_t>(index)]
                                                                          : std::string();
}

void InterpreterContext::StartDrawingCapture(shared::Point2 from) {
    drawingCapture_ = Drawing != nullptr;
    drawingFrom_ = from;
}

void InterpreterContext::AddMoveCommand(const std::string& text) {
    if (State.RunAborted || drawingCapture_) return;
    // A captured contour keeps only its step lines; the rest of its lines,
    // flags included, never happened as far as the consumer is concerned.
    if (CaptureContourLine(State, text)) return;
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
    // The punch's patterns keep their own limits of strikes and travel.
    if (queue && !Host.Control().Is(shared::ControlType::CNCGravik)) {
        const shared::Point3 from = Motion.LastQueuedPosition();
        const float length = std::fabs(x - from.X) + std::fabs(y - from.Y) + std::fabs(z - from.Z);
        if (!(length <= kLongestMove)) {
            RefuseUndrawnMove();
            return;
        }
    }
    Motion.QueueLinearMove(queue, x, y, z);
}

void InterpreterContext::RefuseUndrawnMove() {
    // The run stops as for a refused block: a move over 5 m (or to a point
    // that is no number) used to be left out of the queue without a word
    // while the position jumped to its end.
    Control.ShowMessagePaused(Messages.Text(kMsgMoveNotDrawn));
    ShowCurrentLine(*this, State.CurrentLine);
    Control.ResetButtonClick(false);
}

void InterpreterContext::InterpolateArc(std::uint8_t direction, int unused, float startAngle, float endAngle,
                                        float radius, float secondRadius, float endZ) {
    if (State.RunAborted) return;
    if (drawingCapture_) {
        // The arc's ends on its circle about ArcCentre, as the drawing
        // import of the motion steps takes them.
        const shared::Point3& c = State.ArcCentre;
        const shared::Point2 from{c.X + radius * std::cos(startAngle), c.Y + radius * std::sin(startAngle)};
        const shared::Point2 to{c.X + radius * std::cos(endAngle), c.Y + radius * std::sin(endAngle)};
        Drawing->AddArc(startAngle >= endAngle, from, to, {c.X, c.Y}, radius);
        drawingFrom_ = to;
        return;
    }
    if (!(std::fabs(radius) <= kLongestMove) || !(std::fabs(secondRadius) <= kLongestMove)) {
        RefuseUndrawnMove();
        return;
    }
    Motion.InterpolateArc(direction, unused, startAngle, endAngle, radius, secondRadius, endZ);
}

}  // namespace trunovo::interpreter
