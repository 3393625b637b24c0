#pragma once
// A motion sink without a move queue's interpolation: every move and arc
// becomes one line of a plain queue, in the text a consumer reads. Headless
// runs and interpreter tests run programs through it.
//
// In simulation a straight move is one step line, "*" for feed and "!" for
// rapid, with X, Y, Z, F and L words ("* X10.000 Y0.000 Z-2.000 F100.000 L3");
// an arc is one "ARC" line with its plane, direction, centre, angles
// (radians), radii, end Z, feed and line (and "TURNS n" for a helix of
// whole turns). With the machine link or the
// post-processor on, moves and arcs are the keyword blocks instead:
// "FAST TRAVERSE", "FASTLINEAR" and five values (X, Y, Z, feed, line);
// "FEED CHANGE" and the feed (when the feed changed or the last move was
// rapid), "FEEDLINEAR" and five values; "ARC", "FAST" or "FEED", the plane
// and direction ("XYPLANE CW" ...), and eight values (start angle, end
// angle, the two centre coordinates, feed, line, third-axis end, radius).
// Value lines are right-aligned in 8 characters.
#include <deque>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/motion_sink.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

class RecordingMotionSink final : public MotionSink {
public:
    RecordingMotionSink(InterpreterState& state, const HostSwitches& switches, const shared::NumberStyle& numbers)
        : state_(state), switches_(switches), numbers_(numbers) {}

    void QueueLinearMove(bool queue, float x, float y, float z) override;
    void InterpolateArc(std::uint8_t direction, int unused, float startAngle, float endAngle, float radius,
                        float secondRadius, float endZ) override;
    void AddMoveCommand(const std::string& text) override { Queue.push_back(text); }
    shared::Point3 LastQueuedPosition() const override { return lastQueued_; }
    void SetLastQueuedPosition(const shared::Point3& position) override { lastQueued_ = position; }
    void EmptyMoveQueue() override { Queue.clear(); }

    // The move queue: the consumer takes lines from the front.
    std::deque<std::string> Queue;
    // Points the tool was drawn at without queueing (queue 0).
    std::vector<shared::Point3> Drawn;

    // Arcs shorter than this radius queue nothing.
    static constexpr float kSmallestArcRadius = 0.002f;

private:
    bool KeywordBlocks() const { return switches_.MachineLink || switches_.PostProcess; }
    // The L word of a move: the contour's own line while a stock-removal
    // cycle replays it.
    int MoveLine() const;
    std::string Number(float value) const { return numbers_.Fixed(value); }
    void Value(float value) { Queue.push_back(numbers_.Aligned(value)); }
    // A step line goes to the queue, or to the contour capture while it runs.
    void Step(const std::string& line);

    InterpreterState& state_;
    const HostSwitches& switches_;
    const shared::NumberStyle& numbers_;
    shared::Point3 lastQueued_;
    float lastFeed_ = -1;
    bool lastRapid_ = true;
};

}  // namespace trunovo::interpreter
