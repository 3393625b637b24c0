// Drawn tool paths written through the fixture format: depth passes of
// closed and open profiles, the pass-count rule, reversing profiles with and
// without a subroutine, several profiles in one path, points before
// profiles, and the tool item's data, messages and missing templates.
#include <gtest/gtest.h>

#include <algorithm>

#include "design/writer/writer_fixture.h"

namespace trunovo::design {
namespace {

// One pass round the closed square at x = 0 (the sub-depth block holds
// the G01, so the moves carry no motion word).
const ProgramLines kSquareMoves{"X10.Y0.", "X10.Y10.", "X0.Y10.", "X0.Y0."};
const ProgramLines kThreeSides{"X10.Y0.", "X10.Y10.", "X0.Y10."};

struct DepthCase {
    const char* Name;
    float Start, End, Cut;
    bool Punch;
    bool Open;
    ProgramLines Expected;
};

struct ProfileWriter : WriterFixture {};

TEST_F(ProfileWriter, DepthPassesFollowThePassCountRuleAndOpenProfilesReturnToTheirStart) {
    const ProgramLines head{"(TOOL CHANGE)", "G00X0.Y0."};
    const ProgramLines back{"G00X0.Y0."};
    const std::vector<DepthCase> cases{
        {"closed, 0 to -5 by -2: -2, -4, then the end depth",
         0, -5, -2, false, false,
         Join({head, {"G01Z-2."}, kSquareMoves, {"G01Z-4."}, kSquareMoves, {"G01Z-5."}, kSquareMoves})},
        {"open: back to the start after every pass",
         0, -5, -2, false, true,
         Join({head, {"G01Z-2."}, kThreeSides, back, {"G01Z-4."}, kThreeSides, back, {"G01Z-5."}, kThreeSides, back})},
        {"a whole number of passes: no extra one", 0, -4, -2, false, false,
         Join({head, {"G01Z-2."}, kSquareMoves, {"G01Z-4."}, kSquareMoves})},
        {"equal depths: one pass", -3, -3, -2, false, false, Join({head, {"G01Z-3."}, kSquareMoves})},
        {"no cut depth: one pass at the end depth", 0, -5, 0, false, false,
         Join({head, {"G01Z-5."}, kSquareMoves})},
        {"punch and nibble: one pass whatever the depths", 0, -5, -2, true, false,
         Join({head, {"G01Z-5."}, kSquareMoves})},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.Writer = {};
        Model.Writer.ToMainProgram = true;
        Model.Writer.PunchAndNibbleFormat = c.Punch;
        const int tool = Tool("1", c.Start, c.End, c.Cut);
        std::vector<int> square = Square(0);
        if (c.Open) square.pop_back();
        square.insert(square.begin(), tool);
        ListItems(square);
        WriteListed();
        EXPECT_EQ(Main(), c.Expected);
        EXPECT_TRUE(Subroutines().empty());
    }
    // Only the profile without a cut depth between different depths is
    // said.
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"No cut depth"}));
}

TEST_F(ProfileWriter, TheFirstPassLeavesEachBlockInItsEntityAndTheItemsTakeTheToolsData) {
    const int tool = Tool("7", 0, -5, -2);
    Model.Geom(tool).FeedXY = 250;
    const std::vector<int> square = Square(0);
    ListItems({square[0], tool, square[1], square[2], square[3]});
    WriteListed();
    EXPECT_EQ(Model.Geom(square[0]).BlockText, "X10.Y0.");
    EXPECT_EQ(Model.Geom(square[3]).BlockText, "X0.Y0.");
    EXPECT_EQ(Model.Geom(square[2]).FeedXY, 250);
    EXPECT_EQ(Model.Geom(square[2]).ToolNumber, "7");
    EXPECT_EQ(Model.Writer.CurrentToolNumber, 7);
    EXPECT_EQ(Model.Writer.LastToolText, "7");
    // The tool is not among the items written.
    EXPECT_EQ(Listed(), (std::vector<int>{square[0], square[1], square[2], square[3]}));
}

// a: joining line (0,0)-(10,0); b: clockwise arc to (20,0); c: joining line
// to (30,0). Two passes of -2, each down -1 forward and -1 back.
struct ReversingCase {
    const char* Name;
    bool Subroutine;
    ProgramLines Main, Subroutines;
};

TEST_F(ProfileWriter, AReversingProfileGoesForwardAndBackHalfAPassEachWay) {
    const ProgramLines pass{"G91G01Z-1.", "G01X10.Y0.", "G02X20.Y0.", "G01X30.Y0.",
                            "G91G01Z-1.", "G01X20.Y0.", "G03X10.Y0.", "G01X0.Y0."};
    const std::vector<ReversingCase> cases{
        {"in the main program, once per pass", false,
         Join({{"(TOOL CHANGE)", "G00X0.Y0.", "G01Z0."}, pass, pass}), {}},
        {"as a subroutine, written once", true, {"(TOOL CHANGE)", "G00X0.Y0.", "M98P1"},
         Join({{"O1"}, pass, {"M99"}})},
    };
    for (const ReversingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.Writer = {};
        Model.Writer.ToMainProgram = true;
        Setup.Toolpaths().State().UseSubRoutine = c.Subroutine;
        const int tool = Tool("1", 0, -4, -2);
        const int a = Line(0, 0, 10, 0);
        const int b = Item(geom_type::ClockwiseArc, type_name::ClockwiseArc, 10, 0, 20, 0);
        const int e = Line(20, 0, 30, 0);
        Model.Geom(a).Reverse = 1;
        Model.Geom(e).Reverse = 1;
        ListItems({tool, a, b, e});
        WriteListed();
        EXPECT_EQ(Main(), c.Main);
        EXPECT_EQ(Subroutines(), c.Subroutines);
        EXPECT_EQ(Model.Writer.SubroutineNumber, c.Subroutine ? 2 : 1);
        EXPECT_FALSE(Model.Writer.ReverseDirection);
        EXPECT_TRUE(Model.Writer.ToMainProgram);
    }
}

TEST_F(ProfileWriter, AReversingProfileThatEndsWithoutAJoiningLineIsCutForwardOnly) {
    const int tool = Tool("1", 0, -2, -2);
    const int a = Line(0, 0, 10, 0);
    const int b = Line(10, 0, 10, 10);
    Model.Geom(a).Reverse = 1;
    Model.Writer.ToMainProgram = true;
    ListItems({tool, a, b});
    WriteListed();
    // One pass: the incremental step is half of the whole depth.
    EXPECT_EQ(Main(), (ProgramLines{"(TOOL CHANGE)", "G00X0.Y0.", "G01Z0.", "G91G01Z-1.", "G01X10.Y0.", "X10.Y10."}));
}

TEST_F(ProfileWriter, TwoProfilesStartFirstThenNextOrNextAtOnceWithTheSameTool) {
    const ProgramLines second{"(NEXT)G00X20.Y0.", "G01Z-2.", "X30.Y0.", "X30.Y10.", "X20.Y10.", "X20.Y0."};
    for (const bool sameTool : {false, true}) {
        SCOPED_TRACE(sameTool ? "same tool as the previous path" : "a new tool");
        Model.Entities.Clear();
        Model.Writer = {};
        Model.Writer.ToMainProgram = true;
        if (sameTool) Model.Writer.LastToolText = "3";
        const int tool = Tool("3", 0, -2, -2);
        std::vector<int> items{tool};
        for (int n : Square(0)) items.push_back(n);
        for (int n : Square(20)) items.push_back(n);
        ListItems(items);
        WriteListed();
        const ProgramLines first{sameTool ? "(NEXT)G00X0.Y0." : "G00X0.Y0.", "G01Z-2."};
        EXPECT_EQ(Main(), Join({{"(TOOL CHANGE)"}, first, kSquareMoves, second}));
    }
}

TEST_F(ProfileWriter, PointsOfAMixedPathAreWrittenBeforeItsProfile) {
    const int tool = Tool("1", 0, -2, -2);
    const int a = Line(0, 0, 10, 0);
    const int p = Item(geom_type::Point, type_name::Point, 5, 5, 5, 5);
    const int b = Line(10, 0, 10, 10);
    Model.Writer.ToMainProgram = true;
    ListItems({tool, a, p, b});
    WriteListed();
    EXPECT_EQ(Main(), (ProgramLines{"(TOOL CHANGE)", "G81X5.Y5.", "G00X0.Y0.", "G01Z-2.", "X10.Y0.", "X10.Y10.",
                                    "G00X0.Y0."}));
    EXPECT_EQ(Model.Geom(p).BlockText, "G81X5.Y5.");
}

TEST_F(ProfileWriter, ADatumMovesTheOriginForThePathOnly) {
    const int tool = Tool("1", 0, -2, -2);
    const int datum = Item(geom_type::Datum, "Datum", 5, 0, 5, 0);
    const int a = Line(10, 0, 10, 10);
    Model.Writer.ToMainProgram = true;
    ListItems({tool, datum, a});
    WriteListed();
    // No "Datum" template: said, and the path written from the datum.
    EXPECT_EQ(Main(), (ProgramLines{"(TOOL CHANGE)", "G00X5.Y0.", "G01Z-2.", "X5.Y10.", "G00X5.Y0."}));
    EXPECT_EQ(Model.ActiveDatumPoint.X, 0);
}

TEST_F(ProfileWriter, SeveralToolsAreReportedAndTheLastOneCutsThePath) {
    const int first = Tool("1", 0, -5, -5);
    const std::vector<int> square = Square(0);
    const int last = Tool("2", 0, -4, -2);
    Model.Writer.ToMainProgram = true;
    ListItems({first, square[0], square[1], square[2], square[3], last});
    WriteListed();
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"More than one tool in the toolpath: the last tool is used"}));
    EXPECT_EQ(Model.Writer.CurrentToolEntity, last);
    EXPECT_EQ(Main(), Join({{"(TOOL CHANGE)", "G00X0.Y0.", "G01Z-2."}, kSquareMoves, {"G01Z-4."}, kSquareMoves}));
}

TEST_F(ProfileWriter, NothingToWriteIsReportedWith415) {
    Model.Writer.ToMainProgram = true;
    Writer.WriteProfileWithDepthPasses();
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"Nothing selected to make a toolpath from"}));
    EXPECT_TRUE(Main().empty());
}

TEST_F(ProfileWriter, AMissingTemplateIsReportedEachTimeAndTheRestIsWritten) {
    ASSERT_TRUE(std::filesystem::remove(Dir.File("writer_mill/Move To Sub Depth.cnc")));
    const int tool = Tool("1", 0, -4, -2);
    std::vector<int> items = Square(0);
    items.insert(items.begin(), tool);
    Model.Writer.ToMainProgram = true;
    ListItems(items);
    WriteListed();
    ASSERT_EQ(Messages.Texts.size(), 2u);
    EXPECT_TRUE(Messages.Texts[0].starts_with("File not found:"));
    EXPECT_TRUE(Messages.Texts[0].ends_with("Move To Sub Depth.cnc"));
    EXPECT_EQ(Main(), Join({{"(TOOL CHANGE)", "G00X0.Y0."}, kSquareMoves, kSquareMoves}));
}

TEST_F(ProfileWriter, AToolPathWithoutACutDepthIsSaidOnceForAllItsProfiles) {
    Model.Writer.ToMainProgram = true;
    std::vector<int> items{Tool("1", 0, -5, 0)};
    for (int n : Square(0)) items.push_back(n);
    for (int n : Square(20)) items.push_back(n);
    ListItems(items);
    WriteListed();
    EXPECT_EQ(Main(), Join({{"(TOOL CHANGE)", "G00X0.Y0.", "G01Z-5."}, kSquareMoves,
                            {"(NEXT)G00X20.Y0.", "G01Z-5.", "X30.Y0.", "X30.Y10.", "X20.Y10.", "X20.Y0."}}));
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"No cut depth"}));
}

}  // namespace
}  // namespace trunovo::design

namespace trunovo::design {
namespace {

// A closed square with a side left out of its tool path: the profile would
// stop at the gap and start again past it, so the missed side is said,
// with where the gap lies, before anything is written. Closed profiles
// side by side are meant to be apart and are not.
TEST_F(ProfileWriter, AGapInAProfileIsSaidWithItsPlace) {
    Table.RaduvaVoridova.resize(std::max<std::size_t>(Table.RaduvaVoridova.size(), 804));
    Table.RaduvaVoridova[803] = "Gap:";
    struct Case {
        const char* Name;
        // The sides of the square at x = 0 listed, by place 0 to 3.
        std::vector<int> Sides;
        std::vector<std::string> Said;
    };
    // The square's sides: 0 (0,0)-(10,0), 1 (10,0)-(10,10), 2 (10,10)-(0,10),
    // 3 (0,10)-(0,0); the tool is entity 1, so side k is entity k + 2.
    const Case cases[] = {
        {"the third side missed", {0, 1, 3}, {"Gap: 3 (10.000, 10.000), 5 (0.000, 10.000)"}},
        {"the second side missed", {0, 2, 3}, {"Gap: 2 (10.000, 0.000), 4 (10.000, 10.000)"}},
        {"all four sides", {0, 1, 2, 3}, {}},
        {"an open profile of three sides", {0, 1, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.Writer = {};
        Model.Writer.ToMainProgram = true;
        Messages.Texts.clear();
        const int tool = Tool("1", 0, -2, -2);
        const std::vector<int> square = Square(0);
        std::vector<int> items{tool};
        for (int k : c.Sides) items.push_back(square[static_cast<std::size_t>(k)]);
        ListItems(items);
        WriteListed();
        EXPECT_EQ(Messages.Texts, c.Said);
    }
}

// Auto Toolpath clears a pocket in passes, each cut on its own with its
// own move to its start: none of them is a gap, and a whole program of the
// pocket is written without the gap warning. (Pocket 20..60, a tool 10 wide:
// the ring 5 in, the rows 5 apart from x = 25.)
TEST_F(ProfileWriter, AnAutoToolpathPocketIsWrittenWithoutAGap) {
    Table.RaduvaVoridova.resize(std::max<std::size_t>(Table.RaduvaVoridova.size(), 804));
    Table.RaduvaVoridova[803] = "Gap:";
    Table.RaduvaVoridova[548] = "Delete the existing toolpaths first?";
    const std::vector<int> sides{Line(20, 20, 60, 20), Line(60, 20, 60, 60), Line(60, 60, 20, 60),
                                 Line(20, 60, 20, 20)};
    for (int n : sides) Model.Geom(n).EndDepth = -3;
    ListItems({sides[0]});
    Model.Geom(sides[0]).Selected = 1;
    Model.Geom(sides[0]).OffsetSide = 2;
    ASSERT_TRUE(Setup.Shapes().Inside3dButtonClick());
    const int tool = Tool("1", 0, -3, -1);
    Model.Geom(tool).Selected = 1;
    Setup.AutoPaths().AutoToolpathClick();
    ASSERT_FALSE(Model.Paths.ToolPathListBox.Items.empty());

    Messages.Texts.clear();
    Writer.CreateFullProgramClick();
    // (The fixture format has no template for every block a whole program
    // asks for; what it lacks is said, and is no gap.)
    for (const std::string& said : Messages.Texts) EXPECT_NE(said.rfind("Gap:", 0), 0u) << said;
    // The passes are all there, each from its own start, and the ring.
    const ProgramLines& main = Main();
    for (const char* start : {"(NEXT)G00X30.Y25.", "(NEXT)G00X35.Y25.", "(NEXT)G00X50.Y25.", "X55.Y55."})
        EXPECT_NE(std::find(main.begin(), main.end(), start), main.end()) << start;
}

}  // namespace
}  // namespace trunovo::design
