// Cutter-radius compensation as the moves reach the queue: Fanuc programs
// with G41/G42/G40 run block by block, and single moves handed straight to
// CompensateCorner where no decoder makes them yet. Also the tangential arc.
#include "interpreter/moves/compensate_corner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::interpreter {
namespace {

using shared::kHalfPi;
using shared::kPi;
using shared::kTwoPi;
using testing::FanucFixture;
using Lines = std::vector<std::string>;

// A mill whose D1 row holds a 5 mm radius, also in force from the start as
// a tool change would leave it (for the blocks that name no D row).
struct CompensationFixture : FanucFixture {
    CompensationFixture() {
        run.Machine.Tools.SetCell(1, 2, "5");
        run.State.ToolRadius = 5;
    }
    // The moves (not the command lines) that reached the queue.
    Lines Moves() const { return sink.Moves(); }
};

struct PathCase {
    const char* name;
    Lines program;
    Lines moves;
};

TEST(CutterCompensation, OffsetsEveryMoveToTheProgrammedSide) {
    const PathCase cases[] = {
        // The inside corner meets on the bisector, 5√2 out at 135°. Before
        // a G40 the last compensated move ends on its own normal, (-5, 0)
        // at (50, 50). The cancel block runs to the programmed point.
        {"G41 inside corner, then G40",
         {"G41 D1 G01 X50. Y0 F100.", "Y50.", "G40 G01 X60. Y60.", "M30"},
         {"FEED X45.000 Y5.000 Z0.000", "FEED X45.000 Y50.000 Z0.000", "FEED X60.000 Y60.000 Z0.000"}},
        // The outside corner: the move ends on its own normal, a quarter arc
        // of the tool radius about the corner takes the tool to the next
        // normal, on the X axis 5 right of the corner, and the next move
        // runs 5 right of X50. (Turned between normals rounded to two
        // decimals, the arc ended at Y-0.016 and the next move at Y49.984.)
        {"G42 outside corner",
         {"G42 G01 X50. Y0 F100.", "Y50.", "M30"},
         {"FEED X50.000 Y-5.000 Z0.000", "ARC CCW C50.000 0.000 R5.000 TO 55.000 0.000",
          "FEED X55.000 Y50.000 Z0.000"}},
        {"G41 straight continuation: the radius across, no corner arc",
         {"G41 D1 G01 X50. Y0 F100.", "X80.", "M30"},
         {"FEED X50.000 Y5.000 Z0.000", "FEED X80.000 Y5.000 Z0.000"}},
        // A start block without X keeps X on the programmed 0 (its corner
        // offset would be -5), as does the corner arc's end: straight above
        // the corner by the radius.
        {"G41 start block with Y but no X",
         {"G00 X0 Y-20.", "G41 D1 G01 Y0 F100.", "X50.", "M30"},
         {"RAPID X0.000 Y-20.000 Z0.000", "FEED X0.000 Y0.000 Z0.000", "ARC CW C0.000 0.000 R5.000 TO 0.000 5.000",
          "FEED X50.000 Y5.000 Z0.000"}},
        // The same start block into an arc: the arc, too, keeps the X
        // offset of its start (0), where its own would be 5, and so does the
        // last move after it.
        {"G41 start block without X, then an arc",
         {"G00 X0 Y-20.", "G41 D1 G01 Y0 F100.", "G02 X20. Y0 I10. J0", "G01 Y-20.", "M30"},
         {"RAPID X0.000 Y-20.000 Z0.000", "FEED X0.000 Y0.000 Z0.000", "ARC CW C10.000 0.000 R15.000 TO 25.000 0.000",
          "FEED X20.000 Y-20.000 Z0.000"}},
        // Arcs: the tool outside a G02 on the left grows the radius, inside
        // a G03 on the left or a G02 on the right shrinks it. The next move
        // runs on as a tangent, so the centre stays.
        {"G41 clockwise arc",
         {"G41 D1 G02 X20. Y0 I10. J0 F100.", "G01 Y-20.", "M30"},
         {"ARC CW C10.000 0.000 R15.000 TO 25.000 0.000", "FEED X25.000 Y-20.000 Z0.000"}},
        {"G41 anticlockwise arc",
         {"G41 D1 G03 X20. Y0 I10. J0 F100.", "G01 Y20.", "M30"},
         {"ARC CCW C10.000 0.000 R5.000 TO 15.000 0.000", "FEED X15.000 Y20.000 Z0.000"}},
        {"G42 clockwise arc",
         {"G42 G02 X20. Y0 I10. J0 F100.", "G01 Y-20.", "M30"},
         {"ARC CW C10.000 0.000 R5.000 TO 15.000 0.000", "FEED X15.000 Y-20.000 Z0.000"}},
        // Without compensation every move ends where it is programmed and
        // an arc loses only the trace radius.
        {"no compensation",
         {"G01 X50. Y0 F100.", "G02 X70. Y0 I10. J0", "G01 Y50.", "M30"},
         {"FEED X50.000 Y0.000 Z0.000", "ARC CW C60.000 0.000 R10.000 TO 70.000 0.000",
          "FEED X70.000 Y50.000 Z0.000"}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        CompensationFixture f;
        f.Program(c.program);
        f.RunProgram();
        EXPECT_EQ(f.Moves(), c.moves);
        EXPECT_TRUE(f.run.Shown.empty());
    }
}

// The offset end of an arc at an inside corner is off the offset circle
// about the programmed centre: the arc is laid through its two offset ends
// with the offset radius.
TEST(CutterCompensation, AnArcIntoAnInsideCornerGetsANewCentre) {
    CompensationFixture f;
    // North into a clockwise quarter arc about (10, 0) up to (10, 10), then
    // north again: a left turn, inside for a tool on the left.
    f.Program({"G00 X0 Y-20.", "G41 D1 G01 X0 Y0 F100.", "G02 X10. Y10. I10. J0", "G01 Y30.", "M30"});
    f.RunProgram();
    const InterpreterState& s = f.run.State;
    ASSERT_EQ(f.Moves().size(), 4u);
    EXPECT_EQ(f.Moves()[1], "FEED X-5.000 Y0.000 Z0.000");  // the arc starts on its normal
    EXPECT_EQ(f.Moves()[3], "FEED X5.000 Y35.000 Z0.000");  // the arc ended at (5, 15)
    // The centre the arc was queued about, read back from the sink's line
    // "ARC CW C<x> <y> R<r> TO <x> <y>".
    float cx = 0, cy = 0, r = 0, ex = 0, ey = 0;
    ASSERT_EQ(std::sscanf(f.Moves()[2].c_str(), "ARC CW C%f %f R%f TO %f %f", &cx, &cy, &r, &ex, &ey), 5)
        << f.Moves()[2];
    EXPECT_FLOAT_EQ(r, 15);
    EXPECT_GT(std::hypot(cx - 10, cy), 0.5f);  // not the programmed centre
    EXPECT_NEAR(std::hypot(cx + 5, cy), 15, 0.002);
    EXPECT_NEAR(std::hypot(cx - 5, cy - 15), 15, 0.002);
    EXPECT_NEAR(ex, 5, 0.002);
    EXPECT_NEAR(ey, 15, 0.002);
    EXPECT_EQ(s.ArcCentreKnown, 0);  // the move-type step is done with the arc
}

// A move handed to CompensateCorner as a move-type step hands it over.
struct SingleMove : CompensationFixture {
    // G41 (left), G42 (right) or, with neither, compensation off.
    void Compensate(bool left, bool right) {
        InterpreterState& s = run.State;
        s.CutterCompActive = left || right;
        s.CutterCompLeft = left;
        s.CutterCompRight = right;
    }
    // A straight move from one point to another; the next move leaves the
    // end point in the given direction.
    void Line(Point3 from, Point3 to, float nextDirection) {
        InterpreterState& s = run.State;
        s.PreviousPosition = from;
        s.ToolPosition = to;
        s.MoveIsArc = 0;
        s.MoveBackDirection = s.MoveEndAngle = shared::VectorAngle(to.X, to.Y, from.X, from.Y);
        s.LookaheadKnown = 1;
        s.LookaheadIsArc = 0;
        s.LookaheadStartDirection = nextDirection;
        CompensateCorner(c);
    }
    // The half circle from (0, 0) to (20, 0) about (10, 0), over the top
    // when clockwise; the next move runs on along its end tangent.
    void HalfCircle(bool clockwise) {
        InterpreterState& s = run.State;
        s.PreviousPosition = {0, 0, 0};
        s.ToolPosition = {20, 0, 0};
        s.ArcCentre = {10, 0, 0};
        s.ArcRadius = 10;
        s.MoveIsArc = 1;
        s.ArcClockwise = s.MoveArcClockwise = clockwise;
        s.ArcCentreKnown = 1;
        s.MoveEndAngle = 0;
        s.LookaheadKnown = 1;
        s.LookaheadIsArc = 0;
        s.LookaheadStartDirection = clockwise ? 3 * kHalfPi : kHalfPi;
        CompensateCorner(c);
    }
};

// Compensation changes an arc's radius by the tool radius, and without it
// every arc still loses the trace radius.
TEST(CompensateCorner, ChangesTheArcRadius) {
    struct RadiusCase {
        const char* name;
        bool left, right, clockwise;
        float radius;
    };
    const RadiusCase cases[] = {
        {"no compensation, clockwise", false, false, true, 10 - kUncompensatedRadius},
        {"no compensation, anticlockwise", false, false, false, 10 - kUncompensatedRadius},
        {"G42 outside an anticlockwise arc", false, true, false, 15},
        {"G42 inside a clockwise arc", false, true, true, 5},
    };
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(c.name);
        SingleMove f;
        f.Compensate(c.left, c.right);
        f.HalfCircle(c.clockwise);
        EXPECT_EQ(f.run.State.ArcRadius, c.radius);
        ASSERT_EQ(f.Moves().size(), 1u);
    }
}

TEST(CompensateCorner, ShowsTheCornerAngleInDegrees) {
    struct AngleCase {
        const char* name;
        bool left, right;
        float next;
        double degrees;     // as shown
        float cornerAngle;  // as kept for the branch choice
    };
    const AngleCase cases[] = {
        {"no compensation: a right angle", false, false, kHalfPi, 90, kHalfPi},
        {"G41: the inside of a left turn", true, false, kHalfPi, 90, kHalfPi},
        {"G42: the outside of a left turn", false, true, kHalfPi, 270, 3 * kHalfPi},
        {"straight on", false, false, 0, 180, kPi},
        {"a reversal", true, false, kPi, 0, 0},
        // Shown as it came out, but run as the straight continuation it
        // nearly is.
        {"G42: a whisker off straight on the outside", false, true, 0.0005f, 359.971352, kPi},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SingleMove f;
        InterpreterState& s = f.run.State;
        f.Compensate(c.left, c.right);
        f.Line({0, 0, 0}, {50, 0, -2}, c.next);
        // Six decimals, to within the float the angle is kept in.
        const std::size_t point = s.ThisAngle.find('.');
        ASSERT_NE(point, std::string::npos) << s.ThisAngle;
        EXPECT_EQ(s.ThisAngle.size() - point, 7u) << s.ThisAngle;
        EXPECT_NEAR(std::stod(s.ThisAngle), c.degrees, 2e-5) << s.ThisAngle;
        EXPECT_NEAR(s.CornerAngle, c.cornerAngle, 1e-6);
        for (const float v : {s.CompOffset.X, s.CompOffset.Y, s.CornerAngle, s.CornerBisector})
            EXPECT_TRUE(std::isfinite(v));
    }
    // Without compensation the move ends at its programmed point exactly,
    // and a right angle shows as a round 90.
    SingleMove f;
    f.Line({0, 0, 0}, {50, 0, -2}, kHalfPi);
    EXPECT_EQ(f.run.State.ThisAngle, "90.000000");
    EXPECT_EQ(f.Moves(), (Lines{"FEED X50.000 Y0.000 Z-2.000"}));
    EXPECT_FLOAT_EQ(f.run.State.CompStartOffset.X, 0);
    EXPECT_FLOAT_EQ(f.run.State.CompStartOffset.Y, 0);
}

// A single-axis block (the Heidenhain's L X.. or L Y.. alone) at an outside
// corner: no corner arc, the axis it does not move keeps the start's
// offset, and the next move starts on its own normal.
TEST(CompensateCorner, ASingleAxisBlockGoesRoundNoCorner) {
    SingleMove f;
    InterpreterState& s = f.run.State;
    s.CutterCompActive = s.CutterCompRight = 1;
    s.CompStartOffset = {0, -3, 0};
    s.SingleAxisBlock = s.SingleAxisXBlock = 1;
    f.Line({0, 0, 0}, {50, 0, 0}, kHalfPi);
    EXPECT_EQ(f.Moves(), (Lines{"FEED X50.000 Y-3.000 Z0.000"}));
    EXPECT_NEAR(s.CompStartOffset.X, 5, 1e-4);
    EXPECT_FLOAT_EQ(s.CompStartOffset.Y, -3);
}

// Programs whose geometry divides by nothing: zero radius, moves that go
// nowhere, reversals, lines in line, arcs of no size, points at the edge of
// the float range. Nothing queued or kept may be NaN or infinite.
TEST(CutterCompensation, DegenerateGeometryStaysFinite) {
    const Lines programs[] = {
        {"G41 D9 G01 X50. Y0 F100.", "Y50.", "X0", "M30"},                      // D9: radius 0
        {"G41 D1 G01 X0 Y0 F100.", "X0 Y0", "X10.", "X10.", "Y0", "M30"},        // zero-length moves
        {"G41 D1 G01 X50. Y0 F100.", "X0", "X50.", "G42 X0", "X50.", "M30"},   // reversals
        {"G41 D1 G01 X10. Y10. F100.", "X20. Y20.", "X30. Y30.", "M30"},       // collinear
        {"G41 D1 G02 X0 Y0 I0 J0 F100.", "G03 X0 Y0 I0 J0", "G01 X5.", "M30"},  // arcs of no size
        {"G41 D1 G03 X0 Y0 I10. J0 F100.", "G02 X0 Y0 I-3. J0", "G01 Y-5.", "M30"},  // full circles
        {"G42 G01 X1e30 Y-1e30 F100.", "X-3e38", "Y3e38", "G02 X0 Y0 R1e38", "M30"},
        {"G41 D1 G01 X0.0000001 Y0 F100.", "X0 Y0.0000001", "X0.0000002", "M30"},
        {"G18 G41 D1 G01 X50. Z0 F100.", "Z50.", "X0", "G19 Y10.", "Z0", "M30"},
    };
    for (const Lines& program : programs) {
        SCOPED_TRACE(program.front());
        CompensationFixture f;
        f.Program(program);
        f.RunProgram();
        for (const std::string& line : f.sink.Lines) {
            EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
            EXPECT_EQ(line.find("INF"), std::string::npos) << line;
        }
        const InterpreterState& s = f.run.State;
        for (const float v : {s.CompOffset.X, s.CompOffset.Y, s.CompOffset.Z, s.CompStartOffset.X,
                              s.CompStartOffset.Y, s.CornerAngle, s.CornerBisector, s.CornerDistance})
            EXPECT_TRUE(std::isfinite(v)) << v;
        EXPECT_EQ(s.ThisAngle.find("nan"), std::string::npos);
    }
}

TEST(ComputeTangentArc, LeavesTheLastMoveAlongItsTangent) {
    struct TangentCase {
        const char* name;
        float tangent;
        Point2 end;
        float radius;
        Point2 centre;
        const char* code;
    };
    const TangentCase cases[] = {
        // Half chord 7.071 over sin 45°.
        {"to the left", 0, {10, 10}, 10, {0, 10}, "G03"},
        {"to the right", 0, {10, -10}, 10, {0, -10}, "G02"},
        // A chord along an axis: half the chord.
        {"square across the tangent", 0, {0, 10}, 5, {0, 5}, "G03"},
        {"coming back", kPi, {0, 10}, 5, {0, 5}, "G02"},
    };
    for (const TangentCase& c : cases) {
        SCOPED_TRACE(c.name);
        InterpreterState s;
        s.MoveTangentAngle = c.tangent;
        ComputeTangentArc(s, 0, 0, c.end.X, c.end.Y);
        EXPECT_NEAR(s.ArcRadius, c.radius, 1e-4);
        EXPECT_NEAR(s.ArcCentre.X, c.centre.X, 1e-4);
        EXPECT_NEAR(s.ArcCentre.Y, c.centre.Y, 1e-4);
        EXPECT_EQ(s.BlockMotionCode, c.code);
        EXPECT_EQ(s.ArcClockwise, std::string(c.code) == "G02" ? 1 : 0);
    }
    // An angle of exactly 0 is kept as a full turn.
    InterpreterState s;
    ComputeTangentArc(s, 0, 0, 10, 10);
    EXPECT_FLOAT_EQ(s.MoveTangentAngle, kTwoPi);

    // Straight ahead no arc reaches the end: half the chord, and no
    // division by nothing.
    s.MoveTangentAngle = shared::VectorAngle(0, 0, 10, 10);
    ComputeTangentArc(s, 0, 0, 10, 10);
    EXPECT_NEAR(s.ArcRadius, 7.0710678f, 1e-4);
    EXPECT_NEAR(s.ArcCentre.X, -5, 1e-4);
    EXPECT_NEAR(s.ArcCentre.Y, 5, 1e-4);
}

}  // namespace
}  // namespace trunovo::interpreter
