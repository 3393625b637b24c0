#pragma once
// The design window's program writer reaches the simulator here: a rapid
// block it writes clears the motion steps' memory of the last feed, and a
// captured punch pattern runs through the interpreter's own pattern
// routines, whose strikes come back to the writer instead of moving the
// machine.
#include <string>
#include <string_view>

#include "design/post/post_writer_neighbours.h"
#include "interpreter/punch/punch_capture.h"
#include "interpreter/state/interpreter_context.h"
#include "motion/queue/motion_steps.h"

namespace trunovo::app {

class DesignPostNeighbours final : public design::PostWriterNeighbours, private interpreter::PunchCaptureOutput {
public:
    DesignPostNeighbours(motion::MotionSteps& motion, interpreter::InterpreterContext& interpreter);

    void ClearLastEmittedFeed() override;
    void SetToolPositionXY(float x, float y) override;
    void RunPunchPattern(std::string_view code, const std::string& command, design::PunchStrikeSink& strikes) override;

private:
    void CapturePunchStrike(float x, float y) override;

    motion::MotionSteps& motion_;
    interpreter::InterpreterContext& interpreter_;
    design::PunchStrikeSink* strikes_ = nullptr;
};

}  // namespace trunovo::app
