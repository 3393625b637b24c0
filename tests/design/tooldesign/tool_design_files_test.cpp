// Tool designs saved from the drawing: the header of each writer from the
// first billet square, the selected lines and arcs relative to the active
// datum, the dialogs of Save Geometry, and a written design read back by the
// design reader and the tool profile.
//
// The expected files under cases/ were worked out by hand from the drawing
// built below (datum at (5, 2), square from (1, -4) to (21, 46)).
#include <gtest/gtest.h>

#include "design/tooldesign/tool_design_fixture.h"
#include "motion/tools/tool_profile.h"
#include "platform/paths.h"
#include "shared/geometry/bitmap_groups.h"

namespace trunovo::design {
namespace {

std::vector<std::string> Expected(const std::string& name) {
    const auto lines =
        platform::ReadTextLines(std::string(TRUNOVO_TEST_DATA) + "/design/tooldesign/cases/" + name + "/expected.dsg");
    EXPECT_TRUE(lines) << name;
    return lines.value_or(std::vector<std::string>{});
}

struct ToolDesignFiles_ : ToolDesignFixture {
    // Every kind of entity the writers meet, in a drawing with two billet
    // squares: only the selected lines and arcs that are neither hidden nor
    // erased are written.
    void DrawOutline() {
        Model.ActiveDatumPoint = {5, 2};
        Square({1, -4}, {21, 46});
        Entity(geom_type::LinearTraverse, {5, 2}, {15, 2});
        Entity(geom_type::FastTraverse, {15, 2}, {15, 12});
        Arc(geom_type::AnticlockwiseArc, {15, 2}, {15, 22}, {15, 12}, 10);
        Arc(geom_type::Circle, {18, 30}, {18, 30}, {15, 30}, 3);
        Entity(geom_type::LinearTraverse, {0, 0}, {1, 1}, false);
        Model.Geom(Entity(geom_type::LinearTraverse, {0, 0}, {2, 2})).Hidden = 1;
        Model.Geom(Entity(geom_type::LinearTraverse, {0, 0}, {3, 3})).Erased = 1;
        Arc(geom_type::ClockwiseArc, {15, 22}, {5, 32}, {5, 22}, 10);
        Square({100, 100}, {110, 120});
        Entity(geom_type::LinearTraverse, {5, 2}, {2.5f, -0.25f});
    }
};

TEST_F(ToolDesignFiles_, SaveGeometryWritesTheDesignOfThePictureGroup) {
    struct Case {
        int group;
        bool groove;
        const char* expected;
        const char* folder;  // the dialog's
        bool namesToolDesignFile;
    };
    const Case cases[] = {
        {bitmap_group::ExternalTurn, false, "ext_turn", "\\Turning Tools\\", true},
        {bitmap_group::InternalTurn, false, "int_turn", "\\Turning Tools\\", true},
        {bitmap_group::InternalTurn, true, "int_turn_groove", "\\Turning Tools\\", true},
        {bitmap_group::MillingTool, false, "milling_cutter", "\\Milling Tools\\", false},
        {bitmap_group::PunchNibble, false, "punch_tool", "\\Milling Tools\\", false},
    };
    DrawOutline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Model.BitMapGroup = c.group;
        Designs.GrooveToolDesign = c.groove;
        Designs.ToolDesignFileName.clear();
        FileDialogs.Requests.clear();
        // Typed without an extension: the design gets ".dsg".
        Answer(c.expected);
        Designs.SaveGeometryClick();
        ASSERT_EQ(FileDialogs.Requests.size(), 1u);
        const services::FileDialogRequest& r = FileDialogs.Requests[0];
        EXPECT_EQ(r.Kind, services::FileDialogKind::SaveTooling);
        EXPECT_EQ(r.InitialFolder, platform::RealPath(Install + c.folder));
        ASSERT_EQ(r.Filters.size(), 1u);
        EXPECT_EQ(r.Filters[0].Label, "Tooling Files(*.dsg)");
        EXPECT_EQ(r.Filters[0].Mask, "*.dsg");
        const std::string file = Dir.File(std::string(c.expected) + ".dsg");
        EXPECT_EQ(ReadFile(file), Expected(c.expected));
        EXPECT_EQ(Designs.ToolDesignFileName, c.namesToolDesignFile ? file : "");
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ToolDesignFiles_, SaveGeometryOfTheOtherGroupsAndCancelledDialogsSaveNothing) {
    DrawOutline();
    for (const int group : {bitmap_group::Billet, bitmap_group::Chuck, bitmap_group::Misc}) {
        Model.BitMapGroup = group;
        Designs.SaveGeometryClick();
    }
    EXPECT_TRUE(FileDialogs.Requests.empty());
    for (const int group : {bitmap_group::ExternalTurn, bitmap_group::MillingTool}) {
        Model.BitMapGroup = group;
        Designs.ToolDesignFileName = "kept.dsg";
        Designs.SaveGeometryClick();
        EXPECT_EQ(Designs.ToolDesignFileName, "kept.dsg");
    }
    EXPECT_EQ(FileDialogs.Requests.size(), 2u);
    EXPECT_TRUE(platform::ListFolder(Dir.Path(), "*.dsg").empty());
}

TEST_F(ToolDesignFiles_, WithoutABilletSquareOnlyTheOutlineIsWritten) {
    Model.ActiveDatumPoint = {1, 1};
    Entity(geom_type::LinearTraverse, {1, 1}, {4, 5});
    Designs.BuildToolDesign(DesignHeader::ExtTurn);
    EXPECT_EQ(Setup.Dxf().DesignWorkList, (std::vector<std::string>{"LINE", "X START ", "   0.000", "Y START",
                                                                    "   0.000", "X FINISH ", "   3.000",
                                                                    "Y FINISH ", "   4.000"}));
}

TEST_F(ToolDesignFiles_, TheWritersFollowTheProgramsDecimals) {
    Square({0, 0}, {10, 4});
    Entity(geom_type::LinearTraverse, {0, 0}, {1.25f, 0});
    Numbers.DecimalPlaces = 1;
    Designs.BuildToolDesign(DesignHeader::ExtTurn);
    const std::vector<std::string>& lines = Setup.Dxf().DesignWorkList;
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[2], "    10.0");
    EXPECT_EQ(lines[17], "     1.2");  // 1.25 to even
}

TEST_F(ToolDesignFiles_, AFailedWriteIsReportedWithItsPath) {
    DrawOutline();
    Designs.ToolDesignFileName = Dir.File("no such folder/TOOL.dsg");
    EXPECT_FALSE(Designs.WriteExtTurnToolDesign());
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_EQ(Messages.Texts[0], "The file cannot be read or written:  " + Designs.ToolDesignFileName);
}

TEST_F(ToolDesignFiles_, ABilletShapeIsWrittenAsADesignFromItsPictureItem) {
    Model.ActiveDatumPoint = {5, 2};
    Square({0, 0}, {99, 99});
    // The first selected billet picture gives the header; the one before it
    // is not selected.
    Entity(geom_type::BilletItem, {7, 7}, {8, 8}, false);
    Entity(geom_type::BilletItem, {0, 3}, {30, 13});
    Entity(geom_type::LinearTraverse, {5, 2}, {5, 12});
    Model.BitMapGroup = bitmap_group::Billet;
    Answer("BAR.bmp");
    QImage drawing(100, 100, QImage::Format_RGB32);
    Designs.SaveshapeClick(drawing);
    ASSERT_EQ(FileDialogs.Requests.size(), 1u);
    EXPECT_EQ(FileDialogs.Requests[0].InitialFolder, platform::RealPath(Install + "\\Turning Tools\\"));
    EXPECT_FALSE(platform::FileExists(Dir.File("BAR.bmp")));
    const std::vector<std::string> lines = ReadFile(Dir.File("BAR.dsg"));
    ASSERT_EQ(lines.size(), 20u);
    // 30 by 10; X shift 5 − 0; Y shift 3 + 2, the datum added.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11),
              (std::vector<std::string>{"DESIGN SIZE MM EXT TURN", "LENGTH", "  30.000", "WIDTH", "  10.000", "DEPTH",
                                        "20", "SHIFT ON X", "   5.000", "SHIFT ON Y", "   5.000"}));
    EXPECT_EQ(lines[18], "Y FINISH ");
    EXPECT_EQ(lines[19], "  10.000");
}

TEST_F(ToolDesignFiles_, ABilletShapeWithNoLineOrArcSelectedIsRefusedBeforeAnyDialog) {
    Table.RaduvaVoridova[747] = "Nothing selected";
    Square({0, 0}, {99, 99});
    Entity(geom_type::BilletItem, {0, 3}, {30, 13});
    Entity(geom_type::LinearTraverse, {5, 2}, {5, 12}, false);
    Model.BitMapGroup = bitmap_group::Billet;
    QImage drawing(100, 100, QImage::Format_RGB32);
    Designs.SaveshapeClick(drawing);
    EXPECT_TRUE(FileDialogs.Requests.empty());
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"Nothing selected"}));
}

TEST_F(ToolDesignFiles_, AWrittenDesignReadsBackAsTheDrawnOutline) {
    DrawOutline();
    Model.BitMapGroup = bitmap_group::ExternalTurn;
    Answer("BACK.dsg");
    Designs.SaveGeometryClick();
    const std::vector<std::string> lines = ReadFile(Dir.File("BACK.dsg"));

    const shared::ToolDesign d = shared::ParseToolDesign(lines);
    EXPECT_TRUE(d.HasHeader);
    EXPECT_EQ(d.Kind, "EXT TURN");
    EXPECT_FLOAT_EQ(d.Length, 20);
    EXPECT_FLOAT_EQ(d.Width, 50);
    EXPECT_FLOAT_EQ(d.ShiftX, 4);
    EXPECT_FLOAT_EQ(d.ShiftY, -4);
    ASSERT_EQ(d.Records.size(), 4u);
    EXPECT_EQ(d.Records[1].Kind, shared::DesignElement::CcwArc);
    EXPECT_FLOAT_EQ(d.Records[1].Centre.X, 10);
    EXPECT_FLOAT_EQ(d.Records[1].End.Y, 20);
    EXPECT_EQ(d.Records[2].Kind, shared::DesignElement::CwArc);
    EXPECT_FLOAT_EQ(d.Records[3].End.X, -2.5f);
    EXPECT_EQ(shared::BuildToolDesignLines(d, Numbers), lines);

    // The profile of an external tool at one pixel a millimetre: the first
    // line walks from the tip along Z, a pixel at a time, short of its end.
    motion::ToolProfileInputs inputs;
    inputs.TurningMode = true;
    inputs.ExternalTool = true;
    motion::ToolProfile profile;
    motion::BuildToolProfile(profile, lines, inputs);
    ASSERT_GE(profile.TurnPoints.size(), 10u);
    for (int z = 0; z < 10; ++z) EXPECT_EQ(profile.TurnPoints[static_cast<std::size_t>(z)], (motion::TurnProfilePoint{z, 0}));
}

}  // namespace
}  // namespace trunovo::design
