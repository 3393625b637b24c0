// An entity's values shown in the entry panel, the entity line panel and the
// cutting-data window: coordinates relative to the active datum, rectangles
// and pictures by size and middle, numbers in the chosen format's style, the
// cycle of the entity chosen and its template loaded.
#include <gtest/gtest.h>

#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {
namespace {

// Checks how EntityValues turns the stored numbers of an entity into the texts of the panels.
// ShowGeomValues fills the entry panel and chooses the cycle, while ShowCuttingDataOfGeom fills
// the cutting data and also sets the feed/fast switch, the picture group and the chosen layer.
// Numbers are written in the style held by Model.Writer, and coordinates are mostly taken relative
// to Model.ActiveDatumPoint. Both must therefore be set before a call, which the constructor does
// for the usual case and some tests do again.
struct EntityValuesTest : DesignSetupFixture {
    EntityValuesTest() {
        // Must name the folder the next line writes into. The template is looked up there by the
        // name of the cycle, so "Rectangle" leads to Rectangle.cnc.
        Setup.State().Formats.CncFormatFolder = Install + "\\Fmt\\";
        Dir.WriteBytes("Fmt/Rectangle.cnc", "G0 [AXIS1START]\r\n");
        // Kept off the origin so that a coordinate with the datum taken off differs from the
        // stored one: X 10 shows as 5.
        Model.ActiveDatumPoint = {5, 5};
        // Numbers in full, as fixed text has them.
        Model.Writer.TrailingZeroes = true;
    }
    // Sets only the type and the two ends. Nothing is worked out from them, so a test that needs a
    // centre, radius or angles must fill those in itself.
    int Add(int type, shared::Point2 start, shared::Point2 end) {
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = static_cast<std::uint16_t>(type);
        g.StartX = start.X;
        g.StartY = start.Y;
        g.EndX = end.X;
        g.EndY = end.Y;
        return n;
    }
    EntityValues& Values() { return Setup.Values(); }
    const EntryPanel& E() const { return Model.Entry; }
    CycleList& Cycles() { return Setup.Templates().State().ListOfCycles; }
};

TEST_F(EntityValuesTest, ARectangleShowsItsSizeAndItsMiddleInDrawingCoordinates) {
    // The end lies below the start, so the height is 40 - 20 = 20 and must show without a sign.
    // The middle is ((10 + 34) / 2, (40 + 20) / 2).
    const int n = Add(geom_type::Rectangle, {10, 40}, {34, 20});
    Model.Geom(n).EndDepth = -30;
    Model.Geom(n).ChainNumber = 7;
    Model.Geom(n).TypeName = "rectangle";
    // The matching cycle is neither first nor last, so index 1 can only come from comparing names.
    Cycles().Items = {"Linear Traverse", "Rectangle", "Clockwise Arc"};
    Values().ShowGeomValues(n);
    // The ends relative to the datum at (5, 5).
    EXPECT_EQ(E().StartPointX.Text, "5.000");
    EXPECT_EQ(E().StartPointY.Text, "35.000");
    EXPECT_EQ(E().EndPointX.Text, "29.000");
    EXPECT_EQ(E().EndPointY.Text, "15.000");
    // Width 24 and height 20; the middle (22, 30) with no datum taken off.
    EXPECT_EQ(E().LengthEdit.Text, "24.000");
    // For a rectangle the length edit holds the width and the angle edit the height.
    EXPECT_EQ(E().AngleEdit.Text, "20.000");
    EXPECT_EQ(E().CentreXedit.Text, "22.000");
    EXPECT_EQ(E().CentreYEdit.Text, "30.000");
    // Off the lathe the radius edit shows the end depth; on it the start X.
    EXPECT_EQ(E().Radius.Text, "-30.000");
    EXPECT_EQ(E().GeomPosEdit, "7");
    // Its cycle chosen by name, letter case aside, and its template loaded.
    EXPECT_EQ(Cycles().ItemIndex, 1);
    EXPECT_EQ(Cycles().Text, "Rectangle");
    EXPECT_EQ(Setup.Templates().State().CncMemo, std::vector<std::string>{"G0 [AXIS1START]"});
    EXPECT_TRUE(Messages.Texts.empty());

    // Switches the fixture to the lathe; the same entity is then shown again.
    Turning();
    Values().ShowGeomValues(n);
    // The start X as stored; with the datum taken off it would be 5.
    EXPECT_EQ(E().Radius.Text, "10.000");
}

TEST_F(EntityValuesTest, AnArcShowsItsCentreAndAnglesRelativeToTheDatum) {
    // A quarter circle of radius 10 about (20, 10), from its rightmost point to its top.
    const int n = Add(geom_type::AnticlockwiseArc, {30, 10}, {20, 20});
    TGeom& g = Model.Geom(n);
    g.CentreX = 20;
    g.CentreY = 10;
    g.StartAngle = 0;
    // Angles are stored in radians and shown in degrees: half of pi becomes 90.
    g.EndAngle = 1.5707964f;
    g.Radius = 10;
    Values().ShowGeomValues(n);
    // An arc's centre has the datum taken off, 20 - 5 = 15 and 10 - 5 = 5, unlike the middle of a
    // rectangle.
    EXPECT_EQ(E().CentreXedit.Text, "15.000");
    EXPECT_EQ(E().CentreYEdit.Text, "5.000");
    EXPECT_EQ(E().StartangleEdit, "0.000");
    EXPECT_EQ(E().endangleEdit, "90.000");
    EXPECT_EQ(E().AngleEdit.Text, "0.000");
}

TEST_F(EntityValuesTest, NumbersFollowTheFormatsStyle) {
    // With the datum at the origin the texts differ from the stored numbers in style alone.
    Model.ActiveDatumPoint = {0, 0};
    const int n = Add(geom_type::LinearTraverse, {0, 0}, {12, 0});
    Model.Writer.TrailingZeroes = false;
    Values().ShowGeomValues(n);
    // Without trailing zeroes the decimal point still stays.
    EXPECT_EQ(E().EndPointX.Text, "12.");
    EXPECT_EQ(E().LengthEdit.Text, "12.");
    Model.Writer.TrailingZeroes = true;
    // The sign is added on top of the trailing zeroes, so the two settings work together.
    Model.Writer.AddSigns = true;
    Values().ShowGeomValues(n);
    EXPECT_EQ(E().EndPointX.Text, "+12.000");
}

TEST_F(EntityValuesTest, TheLastOfEqualCyclesIsChosenAndNoEqualOneLeavesTheChoice) {
    const int n = Add(geom_type::LinearTraverse, {0, 0}, {1, 0});
    Model.Geom(n).TypeName = "Peck Drilling";
    // The first and last entries both match with letter case aside, so the search must not stop at
    // the first.
    Cycles().Items = {"PECK DRILLING", "Rectangle", "peck drilling"};
    // Starts on the entry that does not match, so that the move to 2 is seen.
    Cycles().ItemIndex = 1;
    Values().SelectCycleOfGeom(n);
    EXPECT_EQ(Cycles().ItemIndex, 2);
    // The text takes the list's spelling, not that of the entity.
    EXPECT_EQ(Cycles().Text, "peck drilling");
    Model.Geom(n).TypeName = "Tapping";
    Values().SelectCycleOfGeom(n);
    // With no match the index keeps its value instead of going back to -1.
    EXPECT_EQ(Cycles().ItemIndex, 2);
}

TEST_F(EntityValuesTest, EveryCuttingValueOfTheEntityReachesTheCuttingData) {
    const int n = Add(geom_type::PunchTool, {0, 0}, {10, 10});
    TGeom& g = Model.Geom(n);
    g.ToolNumber = "T7";
    g.SpindleText = "S1200";
    // The order must be that of the numeric edits in the expected table below: entry i gets 1.5 +
    // i, so FeedXY is 1.5 and PercentageCut, at i = 25, is 26.5. A new value needs its place in
    // both lists.
    float* const values[] = {&g.FeedXY,       &g.FeedZ,         &g.StartDepth,        &g.EndDepth,
                             &g.Retract,      &g.CutDepth,      &g.DepthOfCutZ,       &g.DepthOfCutX,
                             &g.DepthOfCutY,  &g.ThreadAngle,   &g.ThreadFinishAllowance, &g.ThreadFirstPassDepth,
                             &g.XFinishCut,   &g.YFinishCut,    &g.ZFinishCut,        &g.InitialDepth,
                             &g.Pitch,        &g.ThreadFinishPass, &g.PeckingDepth,   &g.SurfaceSpeed,
                             &g.MaxSpindle,   &g.StepOver,      &g.ThreadChamfer,     &g.ThreadMinCutDepth,
                             &g.ThreadDepth,  &g.PercentageCut};
    // 1.5, 2.5, ... so that a value sent to the wrong edit shows.
    for (std::size_t i = 0; i < std::size(values); ++i) *values[i] = 1.5f + static_cast<float>(i);
    // Ends in .25 while the values above end in .5, so it cannot be mistaken for one of them.
    g.Radius = 4.25f;
    g.Layer = "tip";
    Model.ListOfLayers.Items = {"BILLET", "TIP", "Shank"};
    // Starts on another layer than the entity's, so the choice has to move.
    Model.ListOfLayers.ItemIndex = 0;
    // Not relative to the datum: these are no coordinates.
    Model.ActiveDatumPoint = {100, 100};
    int shown = 0;
    // Counts how often the cutting-data window is asked for. The lambda holds the local counter by
    // reference, so it may run only while this test does.
    Values().ShowCuttingData = [&shown] { ++shown; };

    Values().ShowCuttingDataOfGeom(n);
    const shared::CuttingData& d = Cutting;
    const std::pair<const std::string*, const char*> expected[] = {
        {&d.ToolNumberEdit, "T7"},
        {&d.SpindleSpeedEdit, "S1200"},
        {&d.FeedRateEdit, "1.500"},
        {&d.FeedRateZEdit, "2.500"},
        {&d.StartDepthEdit, "3.500"},
        {&d.EndDepthEdit, "4.500"},
        {&d.RetractEdit, "5.500"},
        {&d.CutDepthEdit, "6.500"},
        {&d.DepthOfCutOnZEdit, "7.500"},
        {&d.DepthOfCutOnXEdit, "8.500"},
        {&d.DepthOfCutOnYEdit, "9.500"},
        {&d.ThreadAngleEdit, "10.500"},
        {&d.ThreadFinishAllowanceEdit, "11.500"},
        {&d.ThreadFirstPassDepthEdit, "12.500"},
        {&d.XfinishCutEdit, "13.500"},
        {&d.YfinishCutedit, "14.500"},
        {&d.ZfinishCutedit, "15.500"},
        {&d.InitialDepthEdit, "16.500"},
        {&d.PitchEdit, "17.500"},
        {&d.ThreadFinishPassEdit, "18.500"},
        {&d.PeckingDepthEdit, "19.500"},
        {&d.SurfaceSpindleSpeedEdit, "20.500"},
        {&d.MaxSpindleSpeedEdit, "21.500"},
        {&d.StepOverValueEdit, "22.500"},
        {&d.ThreadChamferEdit, "23.500"},
        {&d.ThreadMinCutDepthEdit, "24.500"},
        {&d.ThreadDepthEdit, "25.500"},
        {&d.PercentageCutEdit, "26.500"},
    };
    for (const auto& [edit, text] : expected) EXPECT_EQ(*edit, text);
    // The radius goes to the entry panel, not to the cutting data.
    EXPECT_EQ(E().Radius.Text, "4.250");
    // A punch tool chooses the punch picture group; its layer is chosen
    // by name, letter case aside.
    EXPECT_EQ(Model.BitMapGroup, bitmap_group::PunchNibble);
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(EntityValuesTest, ALineSetsTheFeedFastSwitchAndAPictureItsGroup) {
    const int fast = Add(geom_type::FastTraverse, {0, 0}, {1, 0});
    const int feed = Add(geom_type::LinearTraverse, {0, 0}, {1, 0});
    const int arc = Add(geom_type::ClockwiseArc, {0, 0}, {1, 0});
    // The fast traverse comes first, so that the arc after it finds the switch on and can be seen
    // to leave it on.
    Values().ShowCuttingDataOfGeom(fast);
    EXPECT_TRUE(Model.RapidDrawing);
    Values().ShowCuttingDataOfGeom(arc);
    EXPECT_TRUE(Model.RapidDrawing) << "only a line sets it";
    Values().ShowCuttingDataOfGeom(feed);
    EXPECT_FALSE(Model.RapidDrawing);

    // Pairs of entity type and picture group. Groups do not simply follow the type numbers: type
    // 29 takes group 5, between types 12 and 13.
    const std::pair<int, int> groups[] = {{8, 0}, {9, 1}, {10, 2}, {11, 3}, {12, 4}, {29, 5}, {13, 6}};
    for (const auto& [type, group] : groups) {
        // Reset to a value outside the table, so a group left by the previous type cannot pass for
        // the right one.
        Model.BitMapGroup = -1;
        Values().ShowCuttingDataOfGeom(Add(type, {0, 0}, {1, 1}));
        EXPECT_EQ(Model.BitMapGroup, group) << type;
    }
    Model.BitMapGroup = 3;
    Values().ShowCuttingDataOfGeom(arc);
    EXPECT_EQ(Model.BitMapGroup, 3);
    // A number of no entity changes nothing.
    Cutting.ToolNumberEdit = "kept";
    // Ten entities exist by now, three at the top and seven from the table, so 99 is past the
    // last. Both calls must return without touching the panels.
    Values().ShowCuttingDataOfGeom(99);
    Values().ShowGeomValues(99);
    EXPECT_EQ(Cutting.ToolNumberEdit, "kept");
}

}  // namespace
}  // namespace trunovo::design
