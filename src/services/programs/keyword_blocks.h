#pragma once
// The move blocks the motion steps queue in place of steps while the
// machine link or the post-processor runs: a linear move ("FEEDLINEAR" or
// "FASTLINEAR" and five values) and an arc ("ARC", "FEED" or "FAST", the
// plane line and eight values). Both consumers read them here, so they
// read the same values from the same lines.
#include <cstddef>
#include <string>

#include "interpreter/reader/command_words.h"
#include "services/run/simulation_host.h"
#include "shared/geometry/geometry_types.h"
#include "shared/messages/messenger.h"

namespace trunovo::services {

inline constexpr std::size_t kLinearBlockLines = interpreter::LinesOf(interpreter::kFeedLinear);
inline constexpr std::size_t kArcBlockLines = 3 + interpreter::kArcValueLines;

struct LinearMoveBlock {
    // The value texts as queued; the feed of a rapid move is the
    // settings' maximum rapid text.
    std::string X, Y, Z, Feed;
    float XValue = 0, YValue = 0, ZValue = 0;
    int ProgramLine = 0;
};

struct ArcMoveBlock {
    // "FEED" on the line after "ARC" (else "FAST").
    bool FeedArc = false;
    // The plane-and-direction line as queued ("XYPLANE CW" ...).
    std::string PlaneLine;
    float StartAngle = 0, EndAngle = 0;  // radians
    // The centre on the plane's first and second axis, as texts and values.
    std::string Centre1, Centre2;
    float Centre1Value = 0, Centre2Value = 0;
    std::string Feed;
    int ProgramLine = 0;
    float Across = 0, Radius = 0;
};

// The block at the head of the queue; a value that is no number is
// reported and read as 0. Lines beyond the queue's end read empty.
LinearMoveBlock ReadLinearBlock(const ConsumerQueue& queue, shared::Messenger& reports);
ArcMoveBlock ReadArcBlock(const ConsumerQueue& queue, shared::Messenger& reports);

// Where the arc ends: on its plane's axes from the end angle and radius
// about the centre, the axis across the plane at Across. An arc of the
// lathe (and any arc in ZX) has its first value on X and second on Z; YZ
// its first on Y.
shared::Point3 ArcBlockEnd(const ArcMoveBlock& block, bool lathe);

// The plane of an arc's plane line ("XYPLANE", "ZXPLANE" or "ZYPLANE") and
// its direction; false for any other line.
struct ArcPlane {
    std::string Name;
    bool Clockwise = false;
};
bool ReadArcPlane(const std::string& planeLine, ArcPlane& plane);

}  // namespace trunovo::services
