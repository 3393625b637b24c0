// Arcs and cutter compensation in the three planes turn as on the real
// controls: G02 clockwise and G41 on the left as seen from the positive end
// of the axis across the plane (+Z for G17, +Y for G18, +X for G19). The
// XZ plane's angles run from X toward Z, which is its view from -Y, so there
// the arc codes and the sides turn over in the plane's frame. And a full
// circle stays one when the rounding of a G18 position sets its ends a
// whisker apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/arc_geometry.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::interpreter {
namespace {

using shared::kHalfPi;
using shared::kPi;
using shared::kTwoPi;
using testing::FanucFixture;
using Lines = std::vector<std::string>;

// A mill with a 5 mm radius in tool row 1.
struct PlaneFixture : FanucFixture {
    PlaneFixture() { run.Machine.Tools.SetCell(1, 2, "5"); }
    // The moves (not the command lines) that reached the sink.
    Lines Moves() const { return sink.Moves(); }
};

struct PlaneArcCase {
    const char* name;
    Lines program;
    // The arc as the sink shows it: the direction in the plane's frame, the
    // centre and the end on the plane's two axes (X Y, X Z or Y Z).
    const char* arc;
    float sweep;  // end angle less start angle, in the plane's frame
};

TEST(PlaneSense, ArcsTurnAsSeenFromThePositiveEndOfTheAxisAcross) {
    // Each quarter of a circle of radius 10 about the origin, from the
    // plane's first axis to its second.
    const PlaneArcCase cases[] = {
        // From +Z, X to the right and Y up: clockwise from 3 o'clock to 12
        // is three quarters, through -Y and -X.
        {"G17 G02", {"G00 X10. Y0 Z0", "G17 G02 X0 Y10. I-10. J0 F100.", "M30"},
         "ARC CW C0.000 0.000 R10.000 TO 0.000 10.000", -3 * kHalfPi},
        {"G17 G03", {"G00 X10. Y0 Z0", "G17 G03 X0 Y10. I-10. J0 F100.", "M30"},
         "ARC CCW C0.000 0.000 R10.000 TO 0.000 10.000", kHalfPi},
        // From +Y, Z up and X to the left: clockwise from X10 (9 o'clock)
        // to Z10 (12) is the quarter through +X +Z, the angle from X toward
        // Z growing.
        {"G18 G02", {"G00 X10. Y0 Z0", "G18 G02 X0 Z10. I-10. K0 F100.", "M30"},
         "ARC CCW C0.000 0.000 R10.000 TO 0.000 10.000", kHalfPi},
        {"G18 G03", {"G00 X10. Y0 Z0", "G18 G03 X0 Z10. I-10. K0 F100.", "M30"},
         "ARC CW C0.000 0.000 R10.000 TO 0.000 10.000", -3 * kHalfPi},
        // An R word places the centre for the same sense: the short arc
        // about the origin, and with R- the long one about (10, 10).
        {"G18 G02 R", {"G00 X10. Y0 Z0", "G18 G02 X0 Z10. R10. F100.", "M30"},
         "ARC CCW C0.000 0.000 R10.000 TO 0.000 10.000", kHalfPi},
        {"G18 G02 R-", {"G00 X10. Y0 Z0", "G18 G02 X0 Z10. R-10. F100.", "M30"},
         "ARC CCW C10.000 10.000 R10.000 TO 0.000 10.000", 3 * kHalfPi},
        // From +X, Y to the right and Z up: as G17.
        {"G19 G02", {"G00 X0 Y10. Z0", "G19 G02 Y0 Z10. J-10. K0 F100.", "M30"},
         "ARC CW C0.000 0.000 R10.000 TO 0.000 10.000", -3 * kHalfPi},
        {"G19 G03", {"G00 X0 Y10. Z0", "G19 G03 Y0 Z10. J-10. K0 F100.", "M30"},
         "ARC CCW C0.000 0.000 R10.000 TO 0.000 10.000", kHalfPi},
    };
    for (const PlaneArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneFixture f;
        f.Program(c.program);
        f.RunProgram();
        ASSERT_EQ(f.Moves().size(), 2u);
        EXPECT_EQ(f.Moves()[1], c.arc);
        ASSERT_EQ(f.sink.Sweeps.size(), 1u);
        EXPECT_NEAR(f.sink.Sweeps[0], c.sweep, 1e-4);
        EXPECT_TRUE(f.run.Shown.empty());
    }
}

TEST(PlaneSense, CompensationKeepsItsSideAsSeenFromThePositiveEnd) {
    const struct {
        const char* name;
        Lines program;
        Lines moves;
    } cases[] = {
        // From +Y a move along +X runs to the left on the screen; the tool
        // on its left is below it, at -Z.
        {"G18 G41 along +X", {"G18 G41 D1 G01 X50. Z0 F100.", "X80.", "M30"},
         {"FEED X50.000 Y0.000 Z-5.000", "FEED X80.000 Y0.000 Z-5.000"}},
        {"G18 G42 along +X", {"G18 G42 D1 G01 X50. Z0 F100.", "X80.", "M30"},
         {"FEED X50.000 Y0.000 Z5.000", "FEED X80.000 Y0.000 Z5.000"}},
        // A G02 seen from +Y has the tool on its left outside: the radius
        // grows by the tool's. The arc runs through -Z and leaves along +Z,
        // where the tool on the left is at +X.
        {"G18 G41 on a G02", {"G18 G41 D1 G02 X20. Z0 I10. K0 F100.", "G01 Z20.", "M30"},
         {"ARC CCW C10.000 0.000 R15.000 TO 25.000 0.000", "FEED X25.000 Y0.000 Z20.000"}},
        // G17 as it always was: the tool on the left of a move along +X is
        // at +Y.
        {"G17 G41 along +X", {"G17 G41 D1 G01 X50. Y0 F100.", "X80.", "M30"},
         {"FEED X50.000 Y5.000 Z0.000", "FEED X80.000 Y5.000 Z0.000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneFixture f;
        f.Program(c.program);
        f.RunProgram();
        EXPECT_EQ(f.Moves(), c.moves);
        EXPECT_TRUE(f.run.Shown.empty());
    }
}

// A G18 move rounds the position it leaves to four decimals; a full circle
// programmed from there back to the same X ends 0.00003 from where it
// starts, and stays a full circle.
TEST(PlaneSense, AFullCircleStaysWholeWhenRoundingSetsItsEndsApart) {
    PlaneFixture f;
    f.Program({"G18 G01 X12.34567 Z0 F100.", "G17 G02 X12.34567 Y0 Z-3. I-10. J0", "G03 X12.34567 Y0 I-10. J0",
               "M30"});
    f.RunProgram();
    ASSERT_EQ(f.sink.Sweeps.size(), 2u);
    EXPECT_NEAR(f.sink.Sweeps[0], -kTwoPi, 1e-4);
    EXPECT_NEAR(f.sink.Sweeps[1], kTwoPi, 1e-4);

    // The snap reaches only as far as the rounding: ends 0.0001 apart are
    // two points.
    EXPECT_EQ(ArcEndInPlane({10, 0}, {10.00003f, 0}).X, 10);
    EXPECT_FLOAT_EQ(ArcEndInPlane({10, 0}, {10.0002f, 0}).X, 10.0002f);
}

}  // namespace
}  // namespace trunovo::interpreter
