#include "motion/turning/lathe_profile.h"

#include <gtest/gtest.h>

#include <vector>

#include "motion/billet/billet_grid.h"

namespace {

using namespace trunovo::motion;

// A part 50 columns long and 40 pixels in radius, and a turning tool.
struct LatheBench {
    GraphicsState Graphics;
    LatheProfile Profile;
    CutState Cut;
    ToolProfile Tool;

    LatheBench(bool external, std::vector<TurnProfilePoint> outline) {
        Graphics.PlanBilletWidth = 50;
        Graphics.PlanBilletHeight = 40;
        BuildLatheProfile(Profile, Graphics, true);
        Tool.Turning = true;
        Tool.ExternalTool = external;
        Tool.TurnPoints = std::move(outline);
        for (auto& record : Profile.Records) record.Changed = 0;
    }
    void Stamp(double zpx, double xpx, LatheStampSwitches switches = {}) {
        StampLatheProfile(Profile, Cut, Tool, Graphics, zpx, xpx, switches);
    }
};

TEST(LatheProfile, StartsUncut) {
    GraphicsState graphics;
    graphics.PlanBilletWidth = 30;
    graphics.PlanBilletHeight = 12;
    LatheProfile profile;
    HeightGrid grid;
    InitBilletGrid(graphics, true, grid, profile);
    ASSERT_EQ(profile.LastIndex(), 29);
    for (const LatheRecord& record : profile.Records) {
        EXPECT_EQ(record.Outer, 12);
        EXPECT_EQ(record.Bore, 0);
        EXPECT_EQ(record.Changed, 1);
    }
    EXPECT_EQ(grid.Rows(), 0);  // a lathe has no height grid
}

TEST(StampLatheProfile, ExternalToolLowersTheOuterRadius) {
    // Three points along Z on the tip's line and one far off it, which is
    // the last of the outline and never stamped.
    LatheBench bench(true, {{0, 0}, {1, 0}, {2, 0}, {3, -20}});
    bench.Stamp(-10, 30);
    for (int column : {10, 9, 8}) {
        EXPECT_EQ(bench.Profile.Records[column].Outer, 30) << column;
        EXPECT_EQ(bench.Profile.Records[column].Changed, 1);
    }
    EXPECT_EQ(bench.Profile.Records[7].Outer, 40);
    EXPECT_EQ(bench.Profile.Records[11].Outer, 40);
    EXPECT_EQ(bench.Profile.Records[11].Changed, 0);
    EXPECT_EQ(bench.Cut.ChipSize, 10);
    EXPECT_TRUE(bench.Cut.MaterialCut);
    EXPECT_EQ(bench.Cut.LastStampColumn, -10);
    EXPECT_FALSE(bench.Cut.PartOffPending);

    // Never raised again; a cut above the part takes nothing.
    bench.Stamp(-10, 35);
    EXPECT_EQ(bench.Profile.Records[10].Outer, 30);
    EXPECT_FALSE(bench.Cut.MaterialCut);
}

TEST(StampLatheProfile, InternalToolRaisesTheBore) {
    LatheBench bench(false, {{0, 0}, {1, 0}, {0, 9}});
    bench.Stamp(-5, 12);
    EXPECT_EQ(bench.Profile.Records[5].Bore, 12);
    EXPECT_EQ(bench.Profile.Records[4].Bore, 12);
    EXPECT_EQ(bench.Profile.Records[5].Outer, 40);
    EXPECT_TRUE(bench.Cut.MaterialCut);
    // Only between the bore and the outside.
    bench.Stamp(-5, 8);
    EXPECT_EQ(bench.Profile.Records[5].Bore, 12);
    bench.Stamp(-5, 45);
    EXPECT_EQ(bench.Profile.Records[5].Bore, 12);
    EXPECT_FALSE(bench.Cut.MaterialCut);
}

TEST(StampLatheProfile, ReachingTheAxisWithMaterialLeftIsAPartOff) {
    LatheBench bench(true, {{0, 0}, {-1, 0}, {-2, 0}, {0, 50}});
    bench.Stamp(-20, 0);
    EXPECT_TRUE(bench.Cut.PartOffPending);
    EXPECT_EQ(bench.Cut.PartOffColumn, 22);  // the furthest column reached
    EXPECT_EQ(bench.Profile.Records[21].Outer, 0);

    // Columns already at radius 0 have nothing left to part off.
    bench.Cut.PartOffPending = false;
    bench.Stamp(-20, 0);
    EXPECT_FALSE(bench.Cut.PartOffPending);

    // Not while the tool path alone is drawn, nor with the plan view off.
    for (LatheStampSwitches switches : {LatheStampSwitches{true, true}, LatheStampSwitches{false, false}}) {
        LatheBench other(true, {{0, 0}, {0, 50}});
        other.Stamp(-20, 0, switches);
        EXPECT_FALSE(other.Cut.PartOffPending);
        EXPECT_EQ(other.Profile.Records[20].Outer, 0);
    }
}

// A thread running into a relief groove that an internal-drawn grooving
// tool left as a bore up to radius row 35 of 40: the thread's tip at row 30
// lies inside that "bore" but far from the axis, and cuts the outside down
// to 30 without parting anything off.
TEST(StampLatheProfile, AnOutsideCutAboveTheAxisIsNoPartOffWhateverTheBore) {
    LatheBench bench(true, {{0, 0}, {1, 0}, {0, 10}});
    for (int column : {9, 10, 11}) bench.Profile.Records[column].Bore = 35;
    bench.Stamp(-10, 30);
    EXPECT_FALSE(bench.Cut.PartOffPending);
    EXPECT_EQ(bench.Profile.Records[10].Outer, 30);
    EXPECT_EQ(bench.Profile.Records[9].Outer, 30);
    for (int column = 0; column < 9; ++column) EXPECT_EQ(bench.Profile.Records[column].Outer, 40) << column;
}

TEST(StampLatheProfile, OutlineStopsAtTheEndOfThePart) {
    // The second point lies beyond the last column: it and all after it are
    // left, even those back on the part.
    LatheBench bench(true, {{0, 0}, {-60, 0}, {-1, 0}, {0, 50}});
    bench.Stamp(-10, 20);
    EXPECT_EQ(bench.Profile.Records[10].Outer, 20);
    EXPECT_EQ(bench.Profile.Records[11].Outer, 40);

    // Points beyond the face (column > 0) or outside the part are skipped
    // without stopping.
    LatheBench face(true, {{5, 0}, {0, 0}, {0, 50}});
    face.Stamp(-2, 20);
    EXPECT_EQ(face.Profile.Records[2].Outer, 20);

    // A lone point is stamped.
    LatheBench single(true, {{0, 0}});
    single.Stamp(-3, 10);
    EXPECT_EQ(single.Profile.Records[3].Outer, 10);

    // No outline, no part: nothing.
    LatheBench empty(true, {});
    empty.Stamp(-3, 10);
    EXPECT_FALSE(empty.Cut.MaterialCut);
    GraphicsState none;
    LatheProfile nothing;
    BuildLatheProfile(nothing, none, true);
    CutState cut;
    StampLatheProfile(nothing, cut, single.Tool, none, 0, 0, {});
    EXPECT_FALSE(cut.MaterialCut);
}

}  // namespace
