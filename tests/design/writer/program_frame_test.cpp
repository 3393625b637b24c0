// The frame of a program: New Program's resets and header, End Program's
// hand-over to the program editor or the post-processor's pane, and Create
// Full Program over the tool-path list.
#include <gtest/gtest.h>

#include <filesystem>

#include "design/writer/writer_fixture.h"

namespace trunovo::design {
namespace {

using Calls = std::vector<std::string>;

struct ProgramFrame : WriterFixture {
    ProgramFrame() { Model.Writer.ToMainProgram = true; }
    int BilletSquare(float x2, float y2) {
        return Item(geom_type::BilletSquare, type_name::Billet, 0, 0, x2, y2);
    }
};

TEST_F(ProgramFrame, NewProgramStartsAfreshAndWritesTheHeaderWithTheBillet) {
    Model.Writer.MainProgramLines = {"old"};
    Model.Writer.SubroutineLines = {"old sub"};
    Model.Writer.LastToolText = "4";
    Model.Writer.SubroutineNumber = 3;
    Model.Writer.CurrentToolNumber = 4;
    Model.Writer.SameTool = true;
    BilletSquare(100, 50);
    Writer.NewProgramClick();
    // "A New Program" switches the billet definition on for "Define billet".
    EXPECT_EQ(Main(), (ProgramLines{"%", "O1000", "(BILLET 100. 50.)"}));
    EXPECT_TRUE(Subroutines().empty());
    EXPECT_EQ(Model.Writer.LastToolText, "-1");
    EXPECT_EQ(Model.Writer.SubroutineNumber, 1);
    EXPECT_EQ(Model.Writer.CurrentToolNumber, -1);
    EXPECT_FALSE(Model.Writer.SameTool);
    EXPECT_EQ(Simulator.Calls, (Calls{"library emptied", "new billet"}));
}

TEST_F(ProgramFrame, TheHeaderFollowsTheProgramNameTheBilletAndThePostProcessRun) {
    // No name: no "A New Program", so the billet stays undefined as the
    // previous program left the format.
    Model.Settings.ProgramName.clear();
    const int square = BilletSquare(100, 50);
    Writer.NewProgramClick();
    EXPECT_TRUE(Main().empty());

    // A hidden square gives way to the billet picture.
    Model.Settings.ProgramName = "O7";
    Model.Geom(square).Hidden = 1;
    Item(geom_type::BilletItem, "Billet", 0, 0, 80, 40);
    Simulator.PostToDesign = true;
    Simulator.Calls.clear();
    Writer.NewProgramClick();
    EXPECT_EQ(Main(), (ProgramLines{"%", "O7", "(BILLET 80. 40.)"}));
    // The post-processor's run leaves the simulator's tool library alone;
    // the billet is the picture's.
    EXPECT_EQ(Simulator.Calls, (Calls{"material reloaded", "new billet"}));
}

TEST_F(ProgramFrame, EndProgramPutsTheSubroutinesAfterTheEndBlock) {
    Model.Writer.MainProgramLines = {"G00X0.Y0."};
    Model.Writer.SubroutineLines = {"O1", "M99"};
    Writer.EndProgramClick();
    EXPECT_EQ(Simulator.Editor, (ProgramLines{"G00X0.Y0.", "M30", "O1", "M99"}));
    EXPECT_EQ(Simulator.Calls, (Calls{"line 0", "editor", "program list"}));
    // The lists are kept: a second End Program hands over the longer one.
    Writer.EndProgramClick();
    EXPECT_EQ(Simulator.Editor, (ProgramLines{"G00X0.Y0.", "M30", "M30", "O1", "M99"}));
}

TEST_F(ProgramFrame, AProgramWithNoLinesLeavesTheEditorsProgram) {
    ASSERT_TRUE(std::filesystem::remove(Dir.File("writer_mill/End Program.cnc")));
    Simulator.Editor = {"the user's program"};
    Writer.EndProgramClick();
    EXPECT_EQ(Simulator.Editor, (ProgramLines{"the user's program"}));
    EXPECT_EQ(Simulator.Calls, (Calls{"line 0"}));
}

TEST_F(ProgramFrame, EndProgramDuringAPostProcessRunFillsOnlyThePostProcessorsPane) {
    Simulator.PostToDesign = true;
    Simulator.Editor = {"untouched"};
    Writer.EndProgramClick();
    EXPECT_EQ(Simulator.PostPane, (ProgramLines{"M30"}));
    EXPECT_EQ(Simulator.Editor, (ProgramLines{"untouched"}));
    EXPECT_EQ(Simulator.Calls, (Calls{"line 0", "post pane"}));
}

TEST_F(ProgramFrame, CreateFullProgramWithoutToolPathsWritesTheHeaderAndTheEndOnly) {
    Writer.WriteAllClick();
    EXPECT_EQ(Simulator.Editor, (ProgramLines{"%", "O1000", "M30"}));
    EXPECT_EQ(Simulator.Calls,
              (Calls{"timer stopped", "library emptied", "line 0", "editor", "program list", "timer started"}));
}

TEST_F(ProgramFrame, CreateFullProgramWritesTheToolPathsInTheListsOrder) {
    Setup.Templates().ResetTemplateList();
    const int first = Tool("1", 0, -2, -2);
    const std::vector<int> a = Square(0);
    const int second = Tool("2", 0, -2, -2);
    const std::vector<int> b = Square(20);
    const auto create = [this](const std::string& name, int tool, const std::vector<int>& square) {
        Pick(tool);
        for (int n : square) Pick(n);
        Model.Paths.ToolPathedit = name;
        Setup.Toolpaths().CreateToolpathClick();
    };
    create("Left", first, a);
    create("Right", second, b);
    // "Right" dragged to the top is written first.
    Setup.Toolpaths().ToolPathListBoxMouseDown(1);
    Setup.Toolpaths().ToolPathListBoxMouseUp(0);
    Writer.WriteAllClick();
    EXPECT_EQ(Simulator.Editor,
              (ProgramLines{"%", "O1000", "(TOOL CHANGE)", "G00X20.Y0.", "G01Z-2.", "X30.Y0.", "X30.Y10.", "X20.Y10.",
                            "X20.Y0.", "(TOOL CHANGE)", "G00X0.Y0.", "G01Z-2.", "X10.Y0.", "X10.Y10.", "X0.Y10.",
                            "X0.Y0.", "M30"}));
    EXPECT_TRUE(SelectedEntities().empty());
}

TEST_F(ProgramFrame, GetCodeWritesEachListedEntityWithItsMotionWordAndAddsItToTheEditor) {
    Simulator.Editor = {"N1"};
    Model.Writer.MainProgramLines = {"earlier"};
    const std::vector<int> square = Square(0);
    const int point = Item(geom_type::Point, type_name::Point, 5, 5, 5, 5);
    ListItems({square[0], square[1], point});
    Writer.GetCode1Click();
    // Every block writes its G word: each is a program of its own.
    const ProgramLines blocks{"G01X10.Y0.", "G01X10.Y10.", "G81X5.Y5."};
    EXPECT_EQ(Main(), blocks);
    EXPECT_EQ(Simulator.Editor, Join({{"N1"}, blocks}));
    EXPECT_EQ(Simulator.Calls, Calls{"editor appended"});
}

TEST_F(ProgramFrame, TheTrunovoButtonWritesTheWholeProgramHandsItOverAndClosesTheWindow) {
    int carved = 0;
    Writer.AutoToolpathGroupsA = [&carved] { ++carved; };
    Simulator.PostToDesign = true;
    Writer.TrunovoButtonClick(true);
    EXPECT_TRUE(Writer.StartedByTrunovoButton());
    // Written while the post-process run was on, into its pane; then the
    // run is over and the program's billet and tools go to the simulator.
    EXPECT_EQ(Simulator.PostPane, (ProgramLines{"%", "O1000", "M30"}));
    EXPECT_EQ(Simulator.Calls,
              (Calls{"zoom 1.000000", "timer stopped", "line 0", "post pane", "timer started", "post-process over",
                     "line 1", "first line", "line 1", "cutting data closed", "library emptied", "edit mode",
                     "line 1", "first line", "design window closed"}));
    EXPECT_EQ(carved, 1);

    // On a lathe nothing is carved.
    Turning();
    Writer.TrunovoButtonClick(true);
    EXPECT_EQ(carved, 1);
}

TEST_F(ProgramFrame, PressedByAPostProcessRunTheTrunovoButtonOnlyShowsThePostProcessorsPane) {
    int carved = 0;
    Writer.AutoToolpathGroupsA = [&carved] { ++carved; };
    Simulator.PostToDesign = true;
    Writer.TrunovoButtonClick(false);
    EXPECT_FALSE(Writer.StartedByTrunovoButton());
    EXPECT_TRUE(Simulator.PostPane.empty());
    EXPECT_TRUE(Main().empty());
    EXPECT_EQ(Simulator.Calls, (Calls{"zoom 1.000000", "line 1", "first line", "line 1", "cutting data closed",
                                      "post pane start"}));
    // Without the run, the hand-over follows, but nothing is carved.
    Simulator.PostToDesign = false;
    Simulator.Calls.clear();
    Writer.TrunovoButtonClick(false);
    EXPECT_EQ(Simulator.Calls.back(), "design window closed");
    EXPECT_EQ(carved, 0);
}

}  // namespace
}  // namespace trunovo::design

namespace trunovo::design {
namespace {

// Create Full Program with no tool path listed writes no program of a
// header and an end alone: it says there is nothing, and the editor keeps
// what it held.
TEST_F(ProgramFrame, CreateFullProgramWithoutToolPathsSaysNothingIsListed) {
    Simulator.Editor = {"untouched"};
    Writer.CreateFullProgramClick();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Nothing selected to make a toolpath from"});
    EXPECT_EQ(Simulator.Editor, (ProgramLines{"untouched"}));
    EXPECT_TRUE(Simulator.Calls.empty()) << ::testing::PrintToString(Simulator.Calls);
}

}  // namespace
}  // namespace trunovo::design
