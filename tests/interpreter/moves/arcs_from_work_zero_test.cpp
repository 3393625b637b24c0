// An arc that starts at the work zero is an arc like any other: a run that
// starts with the tool parked away from the zero (as start-up parks it)
// and moves it to X0 Y0 (Z0) cuts the arc from that point. The centres and
// radii below are worked by hand from the chord (R) or the start plus I, J,
// K; the arc's start angle must put its start on the programmed point.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"

namespace trunovo::interpreter {
namespace {

struct ArcCase {
    const char* name;
    std::vector<std::string> program;
    float startA, startB;    // where the arc starts, on the plane's two axes
    float centreA, centreB;  // centre on the plane's axes
    float radius;
    shared::Point3 end;  // the final position
};

// sqrt(15² − 10²): the centre's distance from a chord of 20 on a radius of 15.
constexpr float kRise = 11.18034f;

const ArcCase kCases[] = {
    // G17: chord along X from the zero, by R (shorter arc), R- (longer arc)
    // and by I/J; after a plunge; a chord along Y; a start elsewhere.
    {"xy_r", {"G90 G17 G00 X0 Y0 Z0", "G02 X20 Y0 R15 F100", "M30"}, 0, 0, 10, -kRise, 15, {20, 0, 0}},
    {"xy_r_minus", {"G90 G17 G00 X0 Y0 Z0", "G02 X20 Y0 R-15 F100", "M30"}, 0, 0, 10, kRise, 15, {20, 0, 0}},
    {"xy_ij", {"G90 G17 G00 X0 Y0 Z0", "G02 X20 Y0 I10 J-11.18034 F100", "M30"}, 0, 0, 10, -kRise, 15, {20, 0, 0}},
    {"xy_after_plunge",
     {"G90 G17 G00 X0 Y0 Z0", "G01 Z-1 F100", "G02 X20 Y0 R15", "M30"},
     0, 0, 10, -kRise, 15, {20, 0, -1}},
    {"xy_along_y", {"G90 G17 G00 X0 Y0 Z0", "G03 X0 Y20 R15 F100", "M30"}, 0, 0, -kRise, 10, 15, {0, 20, 0}},
    {"xy_quarter_ij", {"G90 G17 G00 X0 Y0 Z5", "G02 X10 Y10 I10 J0 F100", "M30"}, 0, 0, 10, 0, 10, {10, 10, 5}},
    {"xy_elsewhere", {"G90 G17 G00 X5 Y0 Z0", "G03 X-5 Y0 I-5 J0 F100", "M30"}, 5, 0, 0, 0, 5, {-5, 0, 0}},
    // G18: seen from +Y, Z to the right and X up; a clockwise arc along +X
    // has its centre on the +Z side.
    {"xz_r", {"G90 G18 G00 X0 Y0 Z0", "G02 X20 Z0 R15 F100", "M30"}, 0, 0, 10, kRise, 15, {20, 0, 0}},
    {"xz_ik", {"G90 G18 G00 X0 Y0 Z0", "G02 X20 Z0 I10 K11.18034 F100", "M30"}, 0, 0, 10, kRise, 15, {20, 0, 0}},
    {"xz_along_z", {"G90 G18 G00 X0 Y0 Z0", "G03 X0 Z-20 R15 F100", "M30"}, 0, 0, -kRise, -10, 15, {0, 0, -20}},
    // G19: seen from +X, Y to the right and Z up.
    {"yz_r", {"G90 G19 G00 X0 Y0 Z0", "G02 Y20 Z0 R15 F100", "M30"}, 0, 0, 10, -kRise, 15, {0, 20, 0}},
    {"yz_jk", {"G90 G19 G00 X0 Y0 Z0", "G02 Y20 Z0 J10 K-11.18034 F100", "M30"}, 0, 0, 10, -kRise, 15, {0, 20, 0}},
    {"yz_elsewhere", {"G90 G19 G00 X7 Y0 Z-5", "G02 Y0 Z5 J0 K5 F100", "M30"}, 0, -5, 0, 0, 5, {7, 0, 5}},
};

// The numbers after a word in a recorded arc line ("CENTRE 10.000 -11.180").
std::vector<float> After(const std::string& line, const std::string& word, int count) {
    std::istringstream in(line.substr(line.find(word) + word.size()));
    std::vector<float> values(static_cast<std::size_t>(count));
    for (float& v : values) in >> v;
    return values;
}

TEST(ArcsFromWorkZero, CutAboutTheirOwnStartFromAToolParkedElsewhere) {
    for (const ArcCase& c : kCases) {
        SCOPED_TRACE(c.name);
        HeadlessRunOptions options;
        options.Control = shared::ControlType::FanucMill1;
        options.DataFolder = TRUNOVO_DATA;
        HeadlessRun run(RecordingMoves(options));
        // Parked as start-up parks a mill's tool: well away from the zero,
        // the block start as it was before any run.
        InterpreterState& s = run.State;
        s.ToolPosition = s.PreviousPosition = {300, 200, 230};
        run.Motion.SetLastQueuedPosition(s.ToolPosition);
        run.LoadProgram(c.program);
        ASSERT_EQ(run.RunToEnd(), RunEnd::Normal) << ::testing::PrintToString(run.Shown) << "\n" << run.OutputText();

        std::vector<std::string> arcs;
        for (const std::string& line : run.Output)
            if (line.rfind("ARC ", 0) == 0) arcs.push_back(line);
        ASSERT_EQ(arcs.size(), 1u) << run.OutputText();
        const std::vector<float> centre = After(arcs[0], "CENTRE ", 2);
        const std::vector<float> angles = After(arcs[0], "ANGLES ", 2);
        const std::vector<float> radius = After(arcs[0], "RADIUS ", 1);
        EXPECT_NEAR(centre[0], c.centreA, 1e-3) << arcs[0];
        EXPECT_NEAR(centre[1], c.centreB, 1e-3) << arcs[0];
        EXPECT_NEAR(radius[0], c.radius, 1e-3) << arcs[0];
        // The angle the line gives to three decimals puts the start within
        // a radius times 0.0005 of the programmed one.
        EXPECT_NEAR(c.centreA + c.radius * std::cos(angles[0]), c.startA, 0.01) << arcs[0];
        EXPECT_NEAR(c.centreB + c.radius * std::sin(angles[0]), c.startB, 0.01) << arcs[0];
        EXPECT_NEAR(s.ToolPosition.X, c.end.X, 1e-3);
        EXPECT_NEAR(s.ToolPosition.Y, c.end.Y, 1e-3);
        EXPECT_NEAR(s.ToolPosition.Z, c.end.Z, 1e-3);
        EXPECT_TRUE(run.Shown.empty()) << run.Shown.front();
    }
}

}  // namespace
}  // namespace trunovo::interpreter
