#pragma once
// Where the interpreter hands its moves and command lines: the move queue of
// the motion steps in the program, a recording sink in tests and headless
// runs. The interpreter reaches it only through InterpreterContext, which
// applies the effects every sink shares (the stop and tool-change flags,
// contour capture, nothing after a RESET) before a call arrives here.
#include <cstdint>
#include <string>

#include "shared/geometry/geometry_types.h"

namespace trunovo::interpreter {

// The longest move the motion steps draw (the sum of its three axis
// distances) and the largest arc radius: beyond it no machine here moves,
// and the move is refused with a message rather than left out unseen.
inline constexpr float kLongestMove = 5000.0f;

class MotionSink {
public:
    virtual ~MotionSink() = default;

    // queue 1: a straight move from LastQueuedPosition to (x, y, z), rapid
    // while RapidMove is set, at FeedRate otherwise; the end becomes
    // LastQueuedPosition. queue 0: the tool is drawn there at once and
    // nothing is queued.
    virtual void QueueLinearMove(bool queue, float x, float y, float z) = 0;
    // The current arc about ArcCentre in the active plane, from the start
    // angle to the end angle (radians): clockwise when start >= end, a full
    // circle when they are equal. radius is the first axis' radius,
    // secondRadius the second's (XY plane only). direction and the integer
    // are passed on unread.
    virtual void InterpolateArc(std::uint8_t direction, int unused, float startAngle, float endAngle, float radius,
                                float secondRadius, float endZ) = 0;
    // Appends one line to the end of the move queue (with the machine link
    // on, a tool change first moves to the tool-change position).
    virtual void AddMoveCommand(const std::string& text) = 0;
    // The punch head is about to move to (x, y) at its upper height: where a
    // design window inspects the run, the move becomes one of its drawing
    // elements on the current tool's layer. Punch runs never reach the
    // drawing through their moves, so this is their only way there.
    virtual void RecordPunchHeadMove(float /*x*/, float /*y*/, float /*z*/) {}

    virtual shared::Point3 LastQueuedPosition() const = 0;
    virtual void SetLastQueuedPosition(const shared::Point3& position) = 0;
    virtual void EmptyMoveQueue() = 0;
};

}  // namespace trunovo::interpreter
