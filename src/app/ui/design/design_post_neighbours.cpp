/*
 * Connects the design window's program writer to the motion steps and the interpreter. For a punch
 * pattern it puts itself in place as the interpreter's punch output, runs the pattern routine and
 * forwards each strike to the caller's sink.
 */
#include "app/ui/design/design_post_neighbours.h"

#include "interpreter/punch/punch_patterns.h"

namespace trunovo::app {

DesignPostNeighbours::DesignPostNeighbours(motion::MotionSteps& motion, interpreter::InterpreterContext& interpreter)
    : motion_(motion), interpreter_(interpreter) {}

void DesignPostNeighbours::ClearLastEmittedFeed() { motion_.ClearLastEmittedFeed(); }

void DesignPostNeighbours::SetToolPositionXY(float x, float y) {
    interpreter_.State.ToolPosition.X = x;
    interpreter_.State.ToolPosition.Y = y;
}

void DesignPostNeighbours::RunPunchPattern(std::string_view code, const std::string& command,
                                           design::PunchStrikeSink& strikes) {
    using Pattern = void (*)(interpreter::InterpreterContext&, std::string_view);
    Pattern pattern = nullptr;
    if (code == "G65") pattern = interpreter::PunchPatternG65;
    else if (code == "G66") pattern = interpreter::PunchPatternG66;
    else if (code == "G63") pattern = interpreter::PunchPatternG63;
    else if (code == "G64") pattern = interpreter::PunchPatternG64;
    // Any other code returns before the interpreter is touched, and the sink receives no strikes.
    if (!pattern) return;

    // Whatever the interpreter was doing is left as it was: only this
    // pattern's strikes are captured.
    interpreter::InterpreterState& s = interpreter_.State;
    // The earlier flag and output are saved because both are replaced for the run and put back
    // after it.
    const std::uint8_t capturing = s.PunchCapture;
    interpreter::PunchCaptureOutput* output = interpreter_.PunchOutput;
    s.PunchCapture = 1;
    interpreter_.PunchOutput = this;
    strikes_ = &strikes;
    pattern(interpreter_, command);
    strikes_ = nullptr;
    interpreter_.PunchOutput = output;
    s.PunchCapture = capturing;
}

void DesignPostNeighbours::CapturePunchStrike(float x, float y) {
    // The sink is borrowed for one pattern run only; outside it the pointer is null and a strike
    // is dropped.
    if (strikes_) strikes_->CapturePunchStrike(x, y);
}

}  // namespace trunovo::app
