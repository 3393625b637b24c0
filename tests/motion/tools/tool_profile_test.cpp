/*
 * Checks how the lines and arcs of a tool design are turned into a pixel profile, and how the
 * setup around that step fills the tables used for drawing the tool. The first tests hand design
 * text and inputs straight to BuildToolProfile: a milling tool yields one height per pixel of
 * radius, a turning tool a list of outline points. The later ones go through SetupBench, whose
 * tool, graphics state and inputs live on between calls, so a second setup in a test starts from
 * the tables of the first. The radius is passed by reference, and setup may correct it.
 */
#include "motion/tools/tool_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "motion/pictures/design_lines.h"
#include "motion/tools/tool_setup.h"

namespace {

using namespace trunovo;
using namespace trunovo::motion;
using namespace trunovo::motion::test;

// The radius sets the length of the table, which is radius + 2 entries. The size of the drawing
// comes from the other two values: pixels per design unit = scale × diameter / design length.
ToolProfileInputs Milling(int radius, float scale, float diameter) {
    ToolProfileInputs inputs;
    inputs.ToolRadiusPx = radius;
    inputs.GraphicsScale = scale;
    inputs.ToolDiameter = diameter;
    return inputs;
}

ToolProfileInputs Turning(float scale, bool external) {
    ToolProfileInputs inputs;
    inputs.TurningMode = true;
    inputs.GraphicsScale = scale;
    inputs.ExternalTool = external;
    return inputs;
}

// The arc has radius 10 about (0, 10), which at 2 pixels a unit is radius 20 about (0, 20). At r =
// 12 the height is 20 - sqrt(400 - 144) = 4, and at r = 20 it is the full 20.
TEST(BuildToolProfile, BallEndGivesHeightByRadius) {
    // A ball end of 10 units drawn in a design 10 long for a tool 10 across:
    // at 2 pixels a unit it stands 20 - sqrt(400 - r^2) above the tip.
    auto design = DesignHeader("CUTTER DESIGN", 10, 10);
    AddDesignArc(design, false, 0, 0, 10, 10, 10, 0, 10);
    ToolProfile profile;
    BuildToolProfile(profile, design, Milling(20, 2.0f, 10));

    ASSERT_EQ(profile.MillOffsets.size(), 22u);
    EXPECT_FALSE(profile.FlatTool);
    EXPECT_EQ(profile.PixelCutBarMax, 22 / 4);
    // Entry r holds the edge somewhere within half a pixel of r.
    const auto edge = [](double r) { return 20 - std::sqrt(400.0 - std::min(r, 20.0) * std::min(r, 20.0)); };
    for (int r = 0; r <= 20; ++r) {
        EXPECT_GE(profile.MillOffsets[r], std::floor(edge(std::max(r - 0.5, 0.0)))) << r;
        EXPECT_LE(profile.MillOffsets[r], std::ceil(edge(r + 0.5))) << r;
    }
    for (int r = 1; r <= 20; ++r) EXPECT_GE(profile.MillOffsets[r], profile.MillOffsets[r - 1]) << r;
}

// The factor is 1 × 10 / 20 = 0.5, so the line at height 8 from 0 to 12 becomes height 4 from 0 to
// 6 and fills entries 0 to 5.
TEST(BuildToolProfile, DesignLengthAgainstToolDiameterSetsTheScale) {
    // Drawn 20 long for a 10 mm tool at 1 pixel a mm: half size.
    auto design = DesignHeader("CUTTER DESIGN", 20, 20);
    AddDesignLine(design, 0, 8, 12, 8);
    ToolProfile profile;
    BuildToolProfile(profile, design, Milling(10, 1.0f, 10));
    for (int r = 0; r <= 5; ++r) EXPECT_EQ(profile.MillOffsets[r], 4) << r;
    EXPECT_EQ(profile.MillOffsets[6], 0);  // the end point itself is not taken
}

TEST(BuildToolProfile, LineStopsBeforeItsEndAndStaysInTheProfile) {
    auto design = DesignHeader("CUTTER DESIGN", 10, 10);
    AddDesignLine(design, 0, 5, 4, 5);
    AddDesignLine(design, 3, 7, 40, 7);   // runs beyond the tool: cut at its edge
    AddDesignLine(design, -6, 1, -1, 1);  // behind the axis: ignored
    ToolProfile profile;
    BuildToolProfile(profile, design, Milling(6, 1.0f, 10));
    // Radius 6 gives eight entries. The first line fills 0 to 3 and the second 3 to 6; at entry 3,
    // which both reach, the 7 stands. The last entry lies beyond the radius and stays 0.
    const std::vector<std::int32_t> expected = {5, 5, 5, 7, 7, 7, 7, 0};
    EXPECT_EQ(profile.MillOffsets, expected);
}

// Each design here must leave a full table of zeros, 8 + 2 = 10 entries, and never an empty one or
// a value from a division by zero.
TEST(BuildToolProfile, DesignWithoutSizesOrRecordsIsFlat) {
    struct Case {
        const char* Name;
        std::vector<std::string> Design;
        float Diameter;
    };
    auto zeroLength = DesignHeader("CUTTER DESIGN", 0, 0);
    AddDesignLine(zeroLength, 0, 0, 0, 0);
    std::vector<std::string> broken = {"LINE", "X START ", "abc", "Y START"};  // cut off in the middle
    const Case cases[] = {
        {"Empty", {}, 10},
        {"HeaderOnly", DesignHeader("CUTTER DESIGN", 10, 10), 10},
        {"ZeroLengthAndDiameter", zeroLength, 0},
        {"TruncatedRecord", broken, 10},
        {"HugeValues",
         [] {
             // The factor is 2 × 10 / 1e-30 = 2e31, so the far end lands at about 2e61 pixels,
             // past the range of a 32-bit integer and of a float.
             auto d = DesignHeader("CUTTER DESIGN", 1e-30, 1);
             AddDesignLine(d, 0, 0, 1e30, 1e30);
             AddDesignArc(d, true, 0, 0, 1, 1, 1e30, 0, 0);
             return d;
         }(),
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ToolProfile profile;
        BuildToolProfile(profile, c.Design, Milling(8, 2.0f, c.Diameter));
        EXPECT_EQ(profile.MillOffsets, std::vector<std::int32_t>(10, 0));
        EXPECT_TRUE(profile.FlatTool);
    }
}

// Each pixel along the outline gives one point, and the end is left out: 150 long would give 0 to
// 149, cut for an external tool to 0 to 99. LineCount counts two numbers a point, hence 200, and
// PixelCutBarMax is a quarter of that.
TEST(BuildToolProfile, TurningOutlineIsSampledAsPairs) {
    // External tool: its outline above 100 pixels is the holder.
    auto design = DesignHeader("EXT TURN", 20, 150);
    AddDesignLine(design, 0, 0, 0, 150);
    ToolProfile profile;
    BuildToolProfile(profile, design, Turning(1.0f, true));
    ASSERT_EQ(profile.TurnPoints.size(), 100u);
    EXPECT_EQ(profile.TurnPoints.front(), (TurnProfilePoint{0, 0}));
    EXPECT_EQ(profile.TurnPoints.back(), (TurnProfilePoint{0, 99}));
    EXPECT_EQ(profile.LineCount(), 200);
    EXPECT_EQ(profile.PixelCutBarMax, 50);

    // An internal tool keeps it; inch work scales by 1 / 25.4.
    ToolProfileInputs inch = Turning(25.4f * 2, false);
    inch.Metric = false;
    BuildToolProfile(profile, design, inch);
    EXPECT_EQ(profile.TurnPoints.size(), 300u);
    EXPECT_EQ(profile.TurnPoints.back(), (TurnProfilePoint{0, 299}));
}

// The first line shrinks to 20 × 10 / 20 = 10 points and the second grows to 10 × 20 / 10 = 20.
// Index 9 is therefore the last point of the first line and index 10 the start of the second.
TEST(BuildToolProfile, InternalToolIsDrawnToItsTableSizes) {
    // Designed 20 long and 10 wide, set in the table to 10 by 20: Z halves,
    // X doubles.
    auto design = DesignHeader("INT TURN", 20, 10);
    AddDesignLine(design, 0, 0, 20, 0);
    AddDesignLine(design, 0, 0, 0, 10);
    ToolProfileInputs inputs = Turning(1.0f, false);
    inputs.ScaleTurningDesign = true;
    inputs.TurningToolScaleLength = 10;
    inputs.TurningToolScaleWidth = 20;
    ToolProfile profile;
    BuildToolProfile(profile, design, inputs);
    ASSERT_EQ(profile.TurnPoints.size(), 30u);
    EXPECT_EQ(profile.TurnPoints[9], (TurnProfilePoint{9, 0}));
    EXPECT_EQ(profile.TurnPoints[10], (TurnProfilePoint{0, 0}));
    EXPECT_EQ(profile.TurnPoints[29], (TurnProfilePoint{0, 19}));
}

TEST(BuildToolProfile, ArcsWalkFromStartTowardsEnd) {
    struct Case {
        bool Clockwise;
        double X0, Y0, X1, Y1;
        TurnProfilePoint First;
    };
    const Case cases[] = {
        {true, 0, 20, 20, 0, {0, 20}},   // clockwise over the top
        {false, 20, 0, 0, 20, {20, 0}},  // the same quarter the other way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Clockwise ? "CW" : "CCW");
        auto design = DesignHeader("INT TURN", 20, 20);
        AddDesignArc(design, c.Clockwise, c.X0, c.Y0, c.X1, c.Y1, 20, 0, 0);
        ToolProfile profile;
        BuildToolProfile(profile, design, Turning(1.0f, false));
        // A quarter circle of radius 20 is about 31 pixels long, so more than 25 points shows that
        // the arc was walked over its length. Being fatal, the check also covers the call to
        // front() below.
        ASSERT_GT(profile.TurnPoints.size(), 25u);
        EXPECT_EQ(profile.TurnPoints.front(), c.First);
        for (std::size_t i = 0; i < profile.TurnPoints.size(); ++i) {
            const TurnProfilePoint& p = profile.TurnPoints[i];
            // Rounding to whole pixels moves a point by up to 0.5 in each direction, at most 0.71
            // on the diagonal, which is just inside 0.75.
            EXPECT_NEAR(std::hypot(p.Dz, p.Dx), 20, 0.75);
            if (i > 0) EXPECT_FALSE(p == profile.TurnPoints[i - 1]);
        }
    }
}

// Keeps the texts given to Inform and turns down every question, so a test sees exactly which
// messages the setup showed.
class RecordingBoxes final : public platform::MessageBoxes {
public:
    void Inform(const std::string& text) override { Shown.push_back(text); }
    bool AskYesNo(const std::string&) override { return false; }
    std::optional<std::string> AskText(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<int> ChooseColour(int) override { return std::nullopt; }
    void ShowAlarm(const std::string&) override {}
    void CloseAlarm() override {}
    bool AlarmShown() const override { return false; }
    std::vector<std::string> Shown;
};

struct SetupBench {
    ToolShape Tool;
    GraphicsState Graphics;
    RecordingBoxes Boxes;
    std::vector<std::string> Design = DesignHeader("CUTTER DESIGN", 10, 10);
    ToolSetupInputs Inputs;

    // Inputs points at this object's own Design. A copied bench would still point at the design of
    // the original, so each test makes its own.
    SetupBench() { Inputs.DesignLines = &Design; }
    ToolSetupResult Setup(int& radius, shared::MachineState* plane = nullptr) {
        return SetupToolProfile(Tool, Graphics, radius, Inputs, plane, Boxes);
    }
};

TEST(SetupToolProfile, MillingToolGetsItsTables) {
    SetupBench bench;
    bench.Graphics.GraphicsScale = 2.0f;
    // 30.2 mm at 2 pixels a mm is 60.4, which gives the body height of 60 checked below.
    bench.Inputs.ToolLength = 30.2f;
    int radius = 10;
    ASSERT_EQ(bench.Setup(radius), ToolSetupResult::Built);

    const auto& quarter = bench.Tool.QuarterCircle;
    EXPECT_EQ(quarter.front(), (QuarterCirclePoint{10, 0}));
    EXPECT_EQ(quarter.back(), (QuarterCirclePoint{0, 10}));
    // The table has one entry for each pixel of Y. The last entry is left out of the loop, because
    // it is the closing point on the axis and need not be a step of one.
    for (std::size_t i = 1; i + 1 < quarter.size(); ++i) EXPECT_EQ(quarter[i].Y, quarter[i - 1].Y + 1);
    EXPECT_EQ(bench.Tool.QuarterCircleLast, static_cast<int>(quarter.size()) - 1);
    // The circle leaves x = 10 after y = 3, so a step of 4 leaves no ridge.
    EXPECT_EQ(bench.Graphics.StampStep, 4);

    const int n = bench.Tool.QuarterCircleLast;
    ASSERT_EQ(bench.Tool.FootprintSize, n);
    // The grid has n + 2 cells a row, so the cell in row r and column c is at r × (n + 2) + c. The
    // checks read (0, 0) and (n, n), which are used, and (0, n + 1), the spare column, which stays
    // 0.
    ASSERT_EQ(bench.Tool.Footprint.size(), static_cast<std::size_t>((n + 2) * (n + 2)));
    EXPECT_EQ(bench.Tool.Footprint[0], kFootprintUsed);
    EXPECT_EQ(bench.Tool.Footprint[static_cast<std::size_t>(n * (n + 2) + n)], kFootprintUsed);
    EXPECT_EQ(bench.Tool.Footprint[static_cast<std::size_t>(n + 1)], 0);

    EXPECT_EQ(bench.Tool.ToolBodyWidth, 20);
    EXPECT_EQ(bench.Tool.ToolBodyHeight, 60);
    EXPECT_TRUE(bench.Tool.Profile.FlatTool);
    EXPECT_TRUE(bench.Tool.Plan.Uniform);
    EXPECT_EQ(bench.Tool.Plan.MinDy, -10);
    EXPECT_EQ(bench.Tool.Plan.MaxDy, 10);
}

// 0 is raised to 1 and handed back to the caller, 1000 is the largest radius accepted, and 1001
// and -3 are refused.
TEST(SetupToolProfile, RadiusLimits) {
    SetupBench bench;
    int radius = 0;
    ASSERT_EQ(bench.Setup(radius), ToolSetupResult::Built);
    EXPECT_EQ(radius, 1);
    EXPECT_EQ(bench.Graphics.StampStep, 1);

    radius = 1000;
    ASSERT_EQ(bench.Setup(radius), ToolSetupResult::Built);
    EXPECT_EQ(bench.Tool.QuarterCircleLast, kQuarterCircleLastMax);
    EXPECT_GT(bench.Tool.QuarterCircle.size(), 901u);
    EXPECT_TRUE(bench.Boxes.Shown.empty());

    // Too large: the message, and every table as it was.
    const ToolShape before = bench.Tool;
    const int stepBefore = bench.Graphics.StampStep;
    for (int tooLarge : {1001, -3}) {
        radius = tooLarge;
        EXPECT_EQ(bench.Setup(radius), ToolSetupResult::InvalidSize);
        EXPECT_EQ(bench.Tool.Generation, before.Generation);
        EXPECT_EQ(bench.Tool.QuarterCircle, before.QuarterCircle);
        EXPECT_EQ(bench.Tool.Profile.MillOffsets, before.Profile.MillOffsets);
        EXPECT_EQ(bench.Tool.Plan.Rows.size(), before.Plan.Rows.size());
        EXPECT_EQ(bench.Graphics.StampStep, stepBefore);
    }
    EXPECT_EQ(bench.Boxes.Shown, (std::vector<std::string>{"Tool invalid size", "Tool invalid size"}));
}

TEST(SetupToolProfile, PunchTakesItsShape) {
    SetupBench bench;
    bench.Inputs.PunchMachine = true;
    // Seven rows, each 7 pixels wide from -3, so the shape covers -3 to 3. The radius passed in
    // gives way to 7 / 2 = 3, and the footprint has (7 + 2)² = 81 cells.
    const PunchShape shape{7, std::vector<PunchRowSpan>(7, {-3, 7})};
    bench.Inputs.Punch = &shape;
    int radius = 10;
    ASSERT_EQ(bench.Setup(radius), ToolSetupResult::Built);
    EXPECT_EQ(radius, 3);
    EXPECT_TRUE(bench.Tool.PunchStamp);
    EXPECT_EQ(bench.Tool.FootprintSize, 7);
    EXPECT_EQ(bench.Tool.Footprint.size(), 81u);
    EXPECT_EQ(bench.Tool.ToolBodyWidth, 7);
    EXPECT_EQ(bench.Tool.Plan.Rows.size(), 7u);

    // A "#" punch is round: the quarter circle of its radius.
    bench.Inputs.RoundPunch = true;
    radius = 6;
    ASSERT_EQ(bench.Setup(radius), ToolSetupResult::Built);
    EXPECT_EQ(radius, 6);
    EXPECT_FALSE(bench.Tool.PunchStamp);
    EXPECT_EQ(bench.Tool.FootprintSize, bench.Tool.QuarterCircleLast);
}

TEST(SetupToolProfile, LatheBuildsTheOutlineInTheXYPlane) {
    SetupBench bench;
    bench.Inputs.TurningMode = true;
    bench.Inputs.ExternalTool = true;
    bench.Design = DesignHeader("EXT TURN", 20, 20);
    AddDesignLine(bench.Design, 0, 0, 5, 0);
    // Starts in the XZ plane, so that the switch to XY by the setup can be seen.
    shared::MachineState plane;
    plane.PlaneXY = 0;
    plane.PlaneXZ = 1;
    int radius = 0;

    ASSERT_EQ(bench.Setup(radius, &plane), ToolSetupResult::Lathe);
    EXPECT_EQ(bench.Graphics.StampStep, 1);
    // A lathe tool has no radius to correct, so the 0 stays, where the milling setup raises it to
    // 1.
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(bench.Tool.Profile.TurnPoints.size(), 5u);
    EXPECT_TRUE(plane.PlaneXY);
    EXPECT_FALSE(plane.PlaneXZ);

    // The first call left the plane in XY. With a program running the setup must end in XZ
    // instead.
    bench.Inputs.ProgramRunning = true;
    bench.Setup(radius, &plane);
    EXPECT_FALSE(plane.PlaneXY);
    EXPECT_TRUE(plane.PlaneXZ);
}

TEST(SetupToolProfile, NothingBeforeStartUp) {
    SetupBench bench;
    bench.Inputs.StartupFinished = false;
    // A radius that would be refused with a message after start-up. That no message appears shows
    // that the start-up check comes before the size check.
    int radius = 1001;
    EXPECT_EQ(bench.Setup(radius), ToolSetupResult::NotStarted);
    EXPECT_TRUE(bench.Boxes.Shown.empty());
    EXPECT_EQ(bench.Tool.Generation, 0u);
}

}  // namespace
