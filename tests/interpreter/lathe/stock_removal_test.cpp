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
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "shared/machine/machine_settings.h"
#include "shared/settings/configuration.h"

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
    "G71 P10 Q20 U0.4 W0.1 F0.2",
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
    // U0.4 is on the diameter: 0.2 on the radius, written U below.
    // Passes from the second-to-last kept point back: the tool starts at X
    // 18.03 + U 0.2 + R 0.5 = 18.73; each pass rapids to x + U at Z 2 + W,
    // feeds to z + W, retracts by R/2 beyond the previous pass and R up in
    // Z, and rapids back to Z 2.1. The pass at (15, 2) stops the loop: 2.1
    // is below 2.1 + R.
    // Then the contour with U 0.2 (radius) and W 0.1 added, and the rapid back to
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
        // Cycle Stop ends the run: nothing of the contour is cut.
        EXPECT_EQ(lathe.Run(c.program), RunEnd::Reset);
        EXPECT_EQ(lathe.run.OutputText().find('*'), std::string::npos);
        Lines expected;
        for (int number : c.messages) expected.push_back(lathe.run.Messages.Text(number));
        EXPECT_EQ(lathe.run.Shown, expected);
        EXPECT_EQ(lathe.run.CycleStops, c.stops);
    }
}

// The one-block G71 of other controls: the block after it has neither P
// nor Q (434, 435), and with no contour numbered P (439) the cycle is
// refused with Cycle Stop. The run ends there, the tool where G00 put it
// (X 40, Z 2): the contour is not run as ordinary blocks (it used to be,
// one full-depth feed to Z -20 into stock never roughed).
TEST(StockRemovalG71, ARefusedCycleEndsTheRunBeforeItsContour) {
    LatheRun lathe;
    EXPECT_EQ(lathe.Run({"O0001", "G00 X40. Z2.", "G71 P10 Q20 U0.5 W0.1 D1.0 F0.2", "N10 G00 X20.", "G01 Z-20.",
                         "X40.", "N20 Z-30.", "G00 X60.", "M30"}),
              RunEnd::Reset);
    EXPECT_EQ(lathe.run.Shown,
              (Lines{lathe.run.Messages.Text(434), lathe.run.Messages.Text(435), lathe.run.Messages.Text(439)}));
    EXPECT_EQ(lathe.run.CycleStops, 1);
    const std::string output = lathe.run.OutputText();
    EXPECT_EQ(output.find('*'), std::string::npos) << output;
    EXPECT_EQ(lathe.run.PositionLine(), "POSITION X20.000 Y0.000 Z2.000");
}

// G72 keeps a step when its Z is more than the depth of cut (W2) from the
// last kept Z: the Z move of 2.01 keeps only its end, (10, -0.01). The one
// pass: Z' = -0.01 + W 0.1 = 0.09; rapid to (25 + U 0.2, 0.09), feed to
// (10 + 0.2, 0.09), feed out to (10.2 + R 0.5, 0.09 + 0.1), rapid back to
// X 25.2 (U0.4 on the diameter is 0.2 on the radius). Then the finishing
// contour with the allowances and the rapid to the start.
TEST(StockRemovalG72, SingleCapturedStepMakesOnePassAtItsXPlusU) {
    LatheRun lathe;
    ASSERT_EQ(lathe.Run({"O0001", "G00 X50. Z2.", "G72 W2. R0.5", "G72 P10 Q20 U0.4 W0.1 F0.2", "N10 G00 X20.",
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

// The F, S and T words inside the contour (the blocks P to Q) are the
// finishing's: G71, G72 and G73 rough at the cycle's own F (0.3 here) with
// the spindle and tool in force, and only G70 takes the contour's F0.1,
// S900 and T0202. Every feed step of a roughing run therefore carries
// F 0.3, and the run queues no spindle speed and no tool; the G70 run cuts
// at F 0.1 and queues both.
TEST(StockRemovalFeed, RoughingGoesAtTheCyclesFeedAndG70AtTheContours) {
    struct Case {
        const char* name;
        Lines cycle;  // the cycle's block(s)
        float feed;
        bool finishingWords;
    };
    const std::vector<Case> cases = {
        {"G71", {"G71 U2. R0.5", "G71 P10 Q20 U0.4 W0.1 F0.3"}, 0.3f, false},
        {"G72", {"G72 W2. R0.5", "G72 P10 Q20 U0.4 W0.1 F0.3"}, 0.3f, false},
        {"G73", {"G73 U4. W2. R2", "G73 P10 Q20 U0.4 W0.1 F0.3"}, 0.3f, false},
        {"G70", {"G70 P10 Q20"}, 0.1f, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Lines program = {"O0001", "G00 X50. Z2."};
        program.insert(program.end(), k.cycle.begin(), k.cycle.end());
        program.insert(program.end(), {"N10 G00 X30. S900 T0202", "G01 Z-10. F0.1", "X40. Z-15.", "N20 X50.", "M30"});
        LatheRun lathe;
        ASSERT_EQ(lathe.Run(program), RunEnd::Normal);
        int feedSteps = 0;
        bool spindle = false, tool = false;
        std::istringstream in(lathe.run.OutputText());
        for (std::string line; std::getline(in, line);) {
            if (line == "NEW SPINDLE SPEED") spindle = true;
            if (line == "TOOL NUMBER") tool = true;
            if (line.rfind("*", 0) != 0) continue;
            ++feedSteps;
            ASSERT_NEAR(WordOf(line, 'F'), k.feed, 1e-4f) << line;
        }
        EXPECT_GT(feedSteps, 10);
        EXPECT_EQ(spindle, k.finishingWords);
        EXPECT_EQ(tool, k.finishingWords);
    }
}

// U is written on the diameter, as X is: U0.5 leaves 0.25 on the radius.
// A finished diameter of 20 (radius 10) from the start (25, 2), W0:
// - G71: the one kept point (10, 2) makes no rough pass; the allowance
//   pass runs the contour at radius 10.25, then back to the start.
// - G72: the one kept point (10, -0.01) makes one pass at Z -0.01 from
//   X 25 + 0.25 to 10 + 0.25 and out by R 0.5 (in line), back to X 25.25;
//   then the allowance pass from X 10.25 at Z 2 down to Z -0.01 and back.
// - G73 with one repeat: from the start plus the allowance, (25.25, 2),
//   the contour at radius 10.25 and back to (25.25, 2).
TEST(StockRemovalAllowance, TheXFinishingAllowanceIsOnTheDiameter) {
    struct Case {
        const char* name;
        Lines program;
        std::vector<Corner> path;
    };
    const std::vector<Case> cases = {
        {"G71",
         {"O0001", "G00 X50. Z2.", "G71 U2. R0.5", "G71 P10 Q20 U0.5 W0. F0.2", "N10 G00 X20.", "N20 G01 Z-10.",
          "M30"},
         {{10.25f, 2}, {10.25f, -10}, {25, 2}}},
        {"G72",
         {"O0001", "G00 X50. Z2.", "G72 W2. R0.5", "G72 P10 Q20 U0.5 W0. F0.2", "N10 G00 X20.", "N20 G01 Z-0.01",
          "M30"},
         {{25.25f, -0.01f}, {10.25f, -0.01f}, {25.25f, -0.01f}, {10.25f, 2}, {10.25f, -0.01f}, {25, 2}}},
        {"G73",
         {"O0001", "G00 X50. Z2.", "G73 U3. W0. R1", "G73 P10 Q20 U0.5 W0. F0.2", "N10 G00 X20.", "N20 G01 Z-10.",
          "M30"},
         {{25.25f, 2}, {10.25f, 2}, {10.25f, -10}, {25.25f, 2}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LatheRun lathe;
        ASSERT_EQ(lathe.Run(k.program), RunEnd::Normal);
        EXPECT_TRUE(lathe.run.Shown.empty());
        ExpectPathFrom(CornersOf(lathe.run.OutputText()), {25, 2}, k.path);
    }
}

// The shipped "Rough and finish" (Fanuc 0T, 50 mm bar) by hand, on the
// shipped turning machine: rapid 2000 mm/min, reference X120 Z180 (the
// travel range 110 - -10 on the diameter, 300 less the 120 billet in Z),
// where the tool stands at cycle start. G99 and S1200: F0.25 is 300 mm/min;
// after T0202 and S1600 the contour's F0.1 is 160 mm/min. The job clock
// counts each move's length, the straight line between its ends. Radii
// below.
// G71 U2 R0.5 / U0.4 W0.1: the capture keeps a step more than half the cut
// (1) in X from the last kept one; the lathe draws a step per mm of axis
// travel: kept (10, 2), (11.5, -1.5), on the taper (16 steps of 0.375) X
// 12.75, 13.875, 15, 16.125, 17.25 at Z -21.25 ... -28.75, and along N140
// X 19, 21, 23, 25 at Z -45. Nine passes (the last and first points make
// none), each fed from Z 2.1 to z + 0.1 at x + 0.2: 3 x 47 + 30.75 +
// 28.875 + 27 + 25.125 + 23.25 + 3.5 = 279.5 mm. The allowance pass at
// F0.25: 1.9 + 4 + 18 + 16 + 15 + 8 = 62.9 mm. Together 342.4 mm at 300:
// 68.48 s. G70 at 160: 2 + 4 + 18 + 16 + 15 + 8 = 63 mm, 23.63 s.
// Rapids: to X52 Z2, the passes' ins and outs (their returns 275, the
// retracts 16.25 + 4.5, the steps in 2.9 + 26.25 + 3.1), back after the
// allowance pass, N150, N180 and N200, G70 in and back, and the G28 home:
// 906 mm along their straight lines (1006.1 mm axis by axis, as the clock
// used to count them), 27.18 s. In all 119.3 s (at the contour's F0.1 the
// roughing alone took 171 s more).
// (The control itself would cut seven passes of 2 on the radius, 229.8 mm,
// about 110 s in all: the capture's half-cut rule makes two passes more.)
// The passes, and so the time, are the same whatever the view's zoom (the
// graphics scale, pixels a millimetre; the window showed it at 4): the
// capture keeps its steps a millimetre apart, not a pixel. (At a pixel the
// window cut four passes more, 154 s.)
TEST(StockRemovalFeed, TheShippedRoughAndFinishIsTimedAtTheCyclesFeed) {
    constexpr double kHandSeconds = 68.48 + 23.63 + 27.18;
    for (const float scale : {1.0f, 2.0f, 4.0f, 7.5f}) {
        SCOPED_TRACE(scale);
        HeadlessRunOptions options;
        options.Control = shared::ControlType::FanucTurn1;
        options.KeepRecords = false;
        HeadlessRun run(options);
        ASSERT_EQ(run.LoadInstallation({TRUNOVO_DATA, "", false}), "");
        ASSERT_TRUE(run.LoadProgramFile(std::string(TRUNOVO_DATA) + "/CncFiles/Fanuc0T/Rough and finish.fnl"));
        run.Graphics.GraphicsScale = scale;
        ASSERT_EQ(run.RunToEnd(), RunEnd::Normal);
        EXPECT_NEAR(run.Sim.JobSeconds, kHandSeconds, 0.05 * kHandSeconds);
    }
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
