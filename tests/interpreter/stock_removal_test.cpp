// The Fanuc lathe's stock-removal cycles through the headless run with the
// real motion steps: contour capture keeps step lines, so the cycle only
// sees its profile when the moves are stepped. The tool path is read back
// from the step lines as its corner points (X as a radius), and compared
// with corner lists worked out by hand from the cycle's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc_test_fixture.h"
#include "shared/configuration.h"
#include "shared/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

struct Corner {
    float X, Z;
};

bool StepLine(const std::string& line) { return !line.empty() && (line[0] == '*' || line[0] == '!'); }

float WordOf(const std::string& line, char letter) {
    // Step lines read "*X  10.000Y   0.000Z  -6.000L5F 500.000".
    const std::size_t at = line.find(letter, 1);
    return at == std::string::npos ? NAN : std::stof(line.substr(at + 1));
}

// The points where the stepped path turns, with the first and last point.
std::vector<Corner> CornersOf(const std::string& output) {
    std::vector<Corner> points;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (!StepLine(line)) continue;
        const Corner p{WordOf(line, 'X'), WordOf(line, 'Z')};
        if (!points.empty() && std::fabs(points.back().X - p.X) < 1e-3f && std::fabs(points.back().Z - p.Z) < 1e-3f)
            continue;
        points.push_back(p);
    }
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (corners.empty() || i + 1 == points.size()) {
            corners.push_back(points[i]);
            continue;
        }
        const Corner a = corners.back(), b = points[i], n = points[i + 1];
        const float ax = b.X - a.X, az = b.Z - a.Z, bx = n.X - b.X, bz = n.Z - b.Z;
        const float cross = (ax * bz - az * bx) / (std::hypot(ax, az) * std::hypot(bx, bz));
        const float dot = ax * bx + az * bz;
        if (std::fabs(cross) > 0.02f || dot < 0) corners.push_back(b);
    }
    return corners;
}

// The corners from the first one at `from` on must be `expected`.
std::string CornerText(const std::vector<Corner>& corners) {
    std::ostringstream out;
    for (const Corner& c : corners) out << " (" << c.X << ", " << c.Z << ")";
    return out.str();
}

void ExpectPathFrom(const std::vector<Corner>& corners, Corner from, const std::vector<Corner>& expected) {
    SCOPED_TRACE("path:" + CornerText(corners));
    std::size_t start = 0;
    while (start < corners.size() &&
           !(std::fabs(corners[start].X - from.X) < 2e-3f && std::fabs(corners[start].Z - from.Z) < 2e-3f))
        ++start;
    ASSERT_LT(start, corners.size()) << "the path never reaches X" << from.X << " Z" << from.Z;
    ASSERT_EQ(corners.size() - start - 1, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(corners[start + 1 + i].X, expected[i].X, 2e-3f) << "corner " << i;
        EXPECT_NEAR(corners[start + 1 + i].Z, expected[i].Z, 2e-3f) << "corner " << i;
    }
}

struct LatheRun {
    LatheRun() : run(testing::FixtureOptions(shared::ControlType::FanucTurn1)) {
        shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    }
    RunEnd Run(const Lines& program) {
        run.LoadProgram(program);
        return run.RunToEnd();
    }
    HeadlessRun run;
};

// A shaft stepping out by 1.01 (radius) every 5 mm: with a depth of cut of
// 2 the capture keeps a step only when it is more than 1 away from the last
// kept X, so exactly the shoulder ends are kept: (15, 2) where the first
// Z move starts, (16.01, -5), (17.02, -10), (18.03, -15).
const Lines kShaft = {
    "O0001",
    "G00 X50. Z2.",
    "G71 U2. R0.5",
    "G71 P10 Q20 U0.2 W0.1 F0.2",
    "N10 G00 X30.",
    "G01 Z-5.",
    "X32.02",
    "Z-10.",
    "X34.04",
    "Z-15.",
    "X36.06",
    "N20 Z-20.",
    "M30",
};

TEST(StockRemovalG71, RoughsFromTheOuterStepInwardThenFinishesWithTheAllowances) {
    LatheRun lathe;
    ASSERT_EQ(lathe.Run(kShaft), RunEnd::Normal);
    EXPECT_TRUE(lathe.run.Shown.empty());
    // Passes from the second-to-last kept point back: the tool starts at X
    // 18.03 + U 0.2 + R 0.5 = 18.73; each pass rapids to x + U at Z 2 + W,
    // feeds to z + W, retracts by R/2 beyond the previous pass and R up in
    // Z, and rapids back to Z 2.1. The pass at (15, 2) stops the loop: 2.1
    // is below 2.1 + R.
    // Then the contour with U 0.2 and W 0.1 added, and the rapid back to
    // the start point (25, 2).
    ExpectPathFrom(CornersOf(lathe.run.OutputText()), {25, 2},
                   {{17.22f, 2.1f},  {17.22f, -9.9f},  {18.98f, -9.4f},  {18.98f, 2.1f},   {16.21f, 2.1f},
                    {16.21f, -4.9f}, {17.47f, -4.4f},  {17.47f, 2.1f},   {15.2f, 2.0f},    {15.2f, -4.9f},
                    {16.21f, -4.9f}, {16.21f, -9.9f},  {17.22f, -9.9f},  {17.22f, -14.9f}, {18.23f, -14.9f},
                    {18.23f, -19.9f}, {25, 2}});
}

TEST(StockRemovalG71, PassStepsCarryTheContourLineTheyComeFrom) {
    LatheRun lathe;
    ASSERT_EQ(lathe.Run(kShaft), RunEnd::Normal);
    // At X 17.22 the first pass feeds down to Z -9.9 for the point kept
    // from line 8 (X34.04); below that the finishing pass cuts line 9
    // (Z-15.) at the same X down to Z -14.9, where line 10 begins.
    int passSteps = 0, finishSteps = 0;
    std::istringstream in(lathe.run.OutputText());
    for (std::string line; std::getline(in, line);) {
        if (!StepLine(line) || std::fabs(WordOf(line, 'X') - 17.22f) > 1e-3f) continue;
        const float z = WordOf(line, 'Z');
        const int l = static_cast<int>(WordOf(line, 'L'));
        if (z > -9.89f) {
            EXPECT_EQ(l, 8) << line;
            ++passSteps;
        } else if (z < -9.91f && z > -14.89f) {
            EXPECT_EQ(l, 9) << line;
            ++finishSteps;
        }
    }
    EXPECT_GT(passSteps, 1);
    EXPECT_GT(finishSteps, 1);
}

// R3 reaches past every kept point of a contour 2 deep: the first pass
// would end at Z 1.9 or above, and 2 < 1.9 + 3 stops the loop before it.
// Only the finishing pass runs, then the rapid back to the start.
TEST(StockRemovalG71, AContourWithinTheRetractMakesNoRoughPass) {
    LatheRun lathe;
    ASSERT_EQ(lathe.Run({"O0001", "G00 X50. Z2.", "G71 U2. R3.", "G71 P10 Q20 F0.2", "N10 G00 X30.", "G01 Z1.",
                         "X34.", "N20 Z0.", "M30"}),
              RunEnd::Normal);
    EXPECT_TRUE(lathe.run.Shown.empty());
    ExpectPathFrom(CornersOf(lathe.run.OutputText()), {25, 2}, {{15, 2}, {15, 1}, {17, 1}, {17, 0}, {25, 2}});
}

TEST(StockRemovalG71, ContourBlocksMissingStopTheCycle) {
    struct Case {
        const char* name;
        Lines program;
        std::vector<int> messages;
        int stops;
    };
    const std::vector<Case> cases = {
        {"no N block P", {"O0001", "G00 X50. Z2.", "G71 U2. R0.5", "G71 P11 Q20", "N10 G01 X30.", "N20 Z-5.", "M30"},
         {439}, 1},
        {"no N block Q", {"O0001", "G00 X50. Z2.", "G71 U2. R0.5", "G71 P10 Q21", "N10 G01 X30.", "N20 Z-5.", "M30"},
         {440}, 1},
        // The program's last line is never searched.
        {"Q on the last line", {"O0001", "G00 X50. Z2.", "G71 U2. R0.5", "G71 P10 Q20", "N10 G01 X30.", "N20 Z-5."},
         {440}, 1},
        {"P missing", {"O0001", "G00 X50. Z2.", "G71 U2. R0.5", "G71 Q20", "N10 G01 X30.", "N20 Z-5.", "M30"},
         {434, 439}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LatheRun lathe;
        lathe.Run(c.program);
        Lines expected;
        for (int number : c.messages) expected.push_back(lathe.run.Messages.Text(number));
        EXPECT_EQ(lathe.run.Shown, expected);
        EXPECT_EQ(lathe.run.CycleStops, c.stops);
    }
}

// G72 keeps a step when its Z is more than the depth of cut (W2) from the
// last kept Z: the Z move of 2.01 keeps only its end, (10, -0.01). The one
// pass: Z' = -0.01 + W 0.1 = 0.09; rapid to (25 + U 0.2, 0.09), feed to
// (10 + 0.2, 0.09), feed out to (10.2 + R 0.5, 0.09 + 0.1), rapid back to
// X 25.2. Then the finishing contour with the allowances and the rapid to
// the start.
TEST(StockRemovalG72, SingleCapturedStepMakesOnePassAtItsXPlusU) {
    LatheRun lathe;
    ASSERT_EQ(lathe.Run({"O0001", "G00 X50. Z2.", "G72 W2. R0.5", "G72 P10 Q20 U0.2 W0.1 F0.2", "N10 G00 X20.",
                         "N20 G01 Z-0.01", "M30"}),
              RunEnd::Normal);
    EXPECT_TRUE(lathe.run.Shown.empty());
    ExpectPathFrom(CornersOf(lathe.run.OutputText()), {25, 2},
                   {{25.2f, 0.09f}, {10.2f, 0.09f}, {10.7f, 0.19f}, {25.2f, 0.19f}, {10.2f, 2}, {10.2f, 0.09f}, {25, 2}});
}

// G73 U3 W1.5 R3: the contour three times, offset by 2/3, 1/3 and none of
// the relief (X 2, 1, 0; Z 1, 0.5, 0), each from the start point, and no
// finishing pass after it. A count of 0 runs no pass at all.
TEST(StockRemovalG73, RepeatsThePatternCloserEachTime) {
    const auto program = [](const std::string& count) {
        return Lines{"O0001", "G00 X50. Z2.", "G73 U3. W1.5 R" + count, "G73 P10 Q20 F0.2", "N10 G00 X20.",
                     "N20 G01 Z-5.", "M30"};
    };
    LatheRun lathe;
    ASSERT_EQ(lathe.Run(program("3")), RunEnd::Normal);
    EXPECT_TRUE(lathe.run.Shown.empty());
    ExpectPathFrom(CornersOf(lathe.run.OutputText()), {25, 2},
                   {{12, 2}, {12, -4}, {25, 2}, {11, 2}, {11, -4.5f}, {25, 2}, {10, 2}, {10, -5}, {25, 2}});

    LatheRun none;
    ASSERT_EQ(none.Run(program("0")), RunEnd::Normal);
    // Only the move to the start point: the contour is neither repeated
    // nor run as ordinary blocks.
    ExpectPathFrom(CornersOf(none.run.OutputText()), {25, 2}, {});
}

// G70 alone: the contour once, without allowances, then back to where the
// G70 block found the tool; the run then goes on with the block after the
// G70, here the contour itself.
TEST(StockRemovalG70, FinishesTheContourAndReturnsToItsStart) {
    LatheRun lathe;
    ASSERT_EQ(lathe.Run({"O0001", "G00 X40. Z2.", "G70 P10 Q20", "N10 G00 X20.", "G01 Z-6.", "N20 X30.", "M30"}),
              RunEnd::Normal);
    EXPECT_TRUE(lathe.run.Shown.empty());
    ExpectPathFrom(CornersOf(lathe.run.OutputText()), {20, 2}, {{10, 2}, {10, -6}, {15, -6}, {20, 2}, {10, 2}, {10, -6}, {15, -6}});
}

}  // namespace
}  // namespace trunovo::interpreter
