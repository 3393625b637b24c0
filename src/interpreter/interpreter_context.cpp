#include "interpreter/interpreter_context.h"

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
    static const std::string kNone;
    const auto& lines = Run.ProgramLines;
    return index >= 0 && static_cast<std::size_t>(index) < lines.size() ? lines[static_cast<std::size_t>(index)]
                                                                          : kNone;
}

void InterpreterContext::AddMoveCommand(const std::string& text) {
    if (State.RunAborted) return;
    // A captured contour keeps only its step lines; the rest of its lines,
    // flags included, never happened as far as the consumer is concerned.
    if (CaptureContourLine(State, text)) return;
    if (text == kStopAllMovement.Text) State.StopAllQueued = 1;
    if (text.find(kToolChange.Text) != std::string::npos) State.ToolChangePending = 1;
    Motion.AddMoveCommand(text);
}

void InterpreterContext::QueueLinearMove(bool queue, float x, float y, float z) {
    if (!State.RunAborted) Motion.QueueLinearMove(queue, x, y, z);
}

void InterpreterContext::InterpolateArc(std::uint8_t direction, int unused, float startAngle, float endAngle,
                                        float radius, float secondRadius, float endZ) {
    if (!State.RunAborted) Motion.InterpolateArc(direction, unused, startAngle, endAngle, radius, secondRadius, endZ);
}

}  // namespace trunovo::interpreter
