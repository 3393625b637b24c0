#include "services/programs/keyword_blocks.h"

#include <cmath>

#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"

namespace trunovo::services {

namespace {

namespace words = interpreter;

float BlockNumber(const std::string& text, shared::Messenger& reports) { return shared::TextToFloat(text, reports); }

// The text passes through a float, so whole numbers above 16777216 may lose their last digits.
int BlockInteger(const std::string& text, shared::Messenger& reports) {
    return shared::RoundHalfEven(BlockNumber(text, reports));
}

}  // namespace

LinearMoveBlock ReadLinearBlock(const ConsumerQueue& queue, shared::Messenger& reports) {
    LinearMoveBlock b;
    b.X = queue.Line(1);
    b.Y = queue.Line(2);
    b.Z = queue.Line(3);
    b.Feed = queue.Line(4);
    b.XValue = BlockNumber(b.X, reports);
    b.YValue = BlockNumber(b.Y, reports);
    b.ZValue = BlockNumber(b.Z, reports);
    b.ProgramLine = BlockInteger(queue.Line(5), reports);
    return b;
}

ArcMoveBlock ReadArcBlock(const ConsumerQueue& queue, shared::Messenger& reports) {
    ArcMoveBlock b;
    b.FeedArc = queue.Line(1) == words::kArcFeed;
    b.PlaneLine = queue.Line(2);
    // The eight values follow the plane line.
    const auto value = [&queue](std::size_t k) { return queue.Line(2 + k); };
    b.StartAngle = BlockNumber(value(1), reports);
    b.EndAngle = BlockNumber(value(2), reports);
    b.Centre1 = value(3);
    b.Centre2 = value(4);
    b.Centre1Value = BlockNumber(b.Centre1, reports);
    b.Centre2Value = BlockNumber(b.Centre2, reports);
    b.Feed = value(5);
    b.ProgramLine = BlockInteger(value(6), reports);
    b.Across = BlockNumber(value(7), reports);
    b.Radius = BlockNumber(value(8), reports);
    return b;
}

shared::Point3 ArcBlockEnd(const ArcMoveBlock& block, bool lathe) {
    const float endA = block.Centre1Value + block.Radius * std::cos(block.EndAngle);
    const float endB = block.Centre2Value + block.Radius * std::sin(block.EndAngle);
    // The lathe test comes first, so a lathe arc maps to X and Z whatever its plane line says.
    // With centre (10, 20), radius 5, end angle 0 and Across 3, the end is (15, 3, 20) here, (3,
    // 15, 20) in YZ and (15, 20, 3) otherwise.
    if (lathe || block.PlaneLine.starts_with(words::kPlaneZX)) return {endA, block.Across, endB};
    if (block.PlaneLine.starts_with(words::kPlaneYZ)) return {block.Across, endA, endB};
    return {endA, endB, block.Across};
}

bool ReadArcPlane(const std::string& planeLine, ArcPlane& plane) {
    for (std::string_view name : {words::kPlaneXY, words::kPlaneZX, words::kPlaneYZ}) {
        if (!planeLine.starts_with(name)) continue;
        const std::string_view rest = std::string_view(planeLine).substr(name.size());
        // The direction must match to the last character, so even a trailing blank gives false.
        // The caller's plane is written only after this test and keeps its old content on failure.
        if (rest != words::kClockwise && rest != words::kAnticlockwise) return false;
        plane.Name = std::string(name);
        plane.Clockwise = rest == words::kClockwise;
        return true;
    }
    return false;
}

}  // namespace trunovo::services
