/*
 * Places the tool through UpdateToolPosition and SetToolPosition, then checks the CoordinateState
 * they leave behind and the calls they make on the neighbours. The fixture gives travel, datum and
 * shift a different value on each axis, so a swapped axis or a dropped term changes the sum. The
 * calls are compared as ordered text, so their sequence counts as well as their numbers.
 */
#include "shared/tooling/tool_position.h"

#include <gtest/gtest.h>

#include "shared/machine/machine_type_test_fixture.h"

namespace trunovo::shared {
namespace {

struct PlacementFixture : MachineTypeFixture {
    CoordinateState Coordinates;
    PlacementFixture() {
        Machine.Values.TravelRanges = {300, 200, 250};
        Coordinates.WorkDatum = {10, 20, 30};
        Coordinates.DatumShift = {1, 2, 3};
        // Starts at 1 so that a test can tell a cleared flag from one that was not touched.
        Coordinates.RapidMove = 1;
    }
    void Lathe() {
        Config.TurningMode = 1;
        Control.Checked = ControlType::FanucTurn1;
    }
};

TEST(ToolPosition, UpdateOnAMillParksAboveTheBillet) {
    PlacementFixture f;
    f.Coordinates.ToolOffsetActive = 1;
    // The length is padded text in column 4 and has to be parsed: Z = 250 - 20 + 30 + 50 = 310.
    f.Machine.Tools.SetCell(1, 4, "  50.000");
    UpdateToolPosition(f.Context, f.Coordinates, 20);
    // X: 300 + shift 1 + datum 10, less the shift; Y keeps its shift; Z adds the tool length.
    const Point3 p = f.Coordinates.ToolPosition;
    EXPECT_FLOAT_EQ(p.X, 310);
    EXPECT_FLOAT_EQ(p.Y, 222);
    EXPECT_FLOAT_EQ(p.Z, 230 + 30 + 50);
    EXPECT_FLOAT_EQ(f.Coordinates.PreviousPosition.Z, p.Z);
    EXPECT_EQ(f.Coordinates.RapidMove, 0);
    EXPECT_FLOAT_EQ(f.Coordinates.ProgrammedPosition.X, 300);
    // The start point differs from the target in Z alone, by 0.02: 310 - 0.02 = 309.98.
    EXPECT_EQ(f.Neighbours.Calls, (std::vector<std::string>{"start 310 222 309.98", "drawn 310 222 310",
                                                            "queue 310 222 310", "show xyz 310 222 310"}));
}

TEST(ToolPosition, UpdateOnALathe) {
    PlacementFixture f;
    f.Lathe();
    f.Coordinates.AppliedAllowanceX = 0.5f;
    UpdateToolPosition(f.Context, f.Coordinates, 100);  // Auto Tool Offsets ticked
    // X is a diameter: 300 / 2 + 10 + 0.5 + 1 - 1; Z: 250 - 100 + 30 + 3 - 3.
    EXPECT_FLOAT_EQ(f.Coordinates.ToolPosition.X, 160.5f);
    EXPECT_FLOAT_EQ(f.Coordinates.ToolPosition.Z, 180);
    EXPECT_EQ(f.Coordinates.AxisWordSeen.X, 1);
    EXPECT_EQ(f.Neighbours.Calls.back(), "show xz 160.5 180");

    PlacementFixture g;
    g.Lathe();
    g.Machine.Settings.AutoToolOffsets = false;
    UpdateToolPosition(g.Context, g.Coordinates, 100);
    // The Z travel itself, 70 more than the 180 reached above with the setting ticked.
    EXPECT_FLOAT_EQ(g.Coordinates.ToolPosition.Z, 250);
}

TEST(ToolPosition, SetQueuesAShortFeedStepDownToTheTarget) {
    PlacementFixture f;
    // With datum and shift at zero the target equals the arguments. The first goes to Z and the
    // third to X, hence 7 6 5.
    f.Coordinates.DatumShift = {};
    f.Coordinates.WorkDatum = {};
    SetToolPosition(5, 6, 7, f.Context, f.Coordinates);
    EXPECT_EQ(f.Neighbours.Calls, (std::vector<std::string>{"start 7 6 4.98", "drawn 7 6 5", "queue 7 6 5",
                                                            "show xyz 7 6 5"}));
    PlacementFixture g;
    g.Lathe();
    g.Coordinates.AbsoluteMode = 0;
    g.Coordinates.ToolPosition = {40, 0, 10};
    // The X word 8 is a diameter, so only its half, 4, is added to 40.
    SetToolPosition(5, 9, 8, g.Context, g.Coordinates);
    // Incremental lathe words add to the tool position, with the shift on top.
    EXPECT_FLOAT_EQ(g.Coordinates.ToolPosition.X, 40 + 4 + 1);
    EXPECT_FLOAT_EQ(g.Coordinates.ToolPosition.Y, 9);
    EXPECT_FLOAT_EQ(g.Coordinates.ToolPosition.Z, 10 + 5 + 3);
}

TEST(ToolPosition, NothingWhileTheMachineLinkIsOn) {
    PlacementFixture f;
    f.Neighbours.LinkOn = true;
    UpdateToolPosition(f.Context, f.Coordinates, 0);
    SetToolPosition(1, 2, 3, f.Context, f.Coordinates);
    EXPECT_TRUE(f.Neighbours.Calls.empty());
    EXPECT_FLOAT_EQ(f.Coordinates.ToolPosition.X, 0);
    // Still the fixture's 1: the functions left before clearing the flag.
    EXPECT_EQ(f.Coordinates.RapidMove, 1);
}

}  // namespace
}  // namespace trunovo::shared
