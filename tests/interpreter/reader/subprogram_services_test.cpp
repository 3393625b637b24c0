// The two small services that come with the sub-program calls: the
// direction in which the last move ended, and the feed-change command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/move_tangent_angle.h"
#include "interpreter/reader/feed_change.h"

namespace trunovo::interpreter {
namespace {

TEST(MoveTangentAngle, IsTheDirectionInWhichTheLastMoveEnded) {
    // Differs from the angle expected of each G00 to G03 row, so those rows pass only if the field
    // is written, and the G81 row only if it is left alone.
    constexpr float kKept = 1.25f;
    struct Case {
        const char* code;
        Point3 start, end, centre;
        float angle;
    };
    // For an arc the angle is the tangent at the end point: (0, 10) lies at π/2 from the centre,
    // so clockwise gives π/2 - π/2 = 0 and anticlockwise π/2 + π/2 = π. Straight down is expected
    // as 3π/2, not -π/2.
    const Case cases[] = {
        {"G01", {0, 0, 0}, {10, 10, 0}, {}, shared::kPi / 4},
        {"G00", {5, 5, 0}, {5, -5, 0}, {}, 3 * shared::kPi / 2},
        {"G02", {-10, 0, 0}, {0, 10, 0}, {0, 0, 0}, 0},
        {"G03", {10, 0, 0}, {0, 10, 0}, {0, 0, 0}, shared::kPi},
        {"G81", {0, 0, 0}, {10, 10, 0}, {}, kKept},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        InterpreterState s;
        s.MoveTangentAngle = kKept;
        shared::MachineState& move = s.Snapshot.Machine;
        move.BlockMotionCode = k.code;
        move.BlockStartPoint = k.start;
        move.ToolPosition = k.end;
        move.ArcCentre = k.centre;
        SetMoveTangentAngle(s);
        EXPECT_NEAR(s.MoveTangentAngle, k.angle, 1e-5f);
    }
}

TEST(FeedChange, QueuesTheFeedRightAligned) {
    testing::FanucFixture f;
    f.run.State.FeedRate = 250;
    EmitFeedChange(f.c);
    // Word and value are separate entries, in this order; 250 takes three decimals and one leading
    // space, eight characters in all.
    EXPECT_EQ(f.sink.Lines, (std::vector<std::string>{"FEED CHANGE", " 250.000"}));
}

}  // namespace
}  // namespace trunovo::interpreter
