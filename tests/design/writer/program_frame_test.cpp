// The frame of a program: New Program's resets and header, End Program's
// hand-over to the program editor or the post-processor's pane, and Create
// Full Program over the tool-path list.
#include <gtest/gtest.h>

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
    EXPECT_EQ(Simulator.Calls, Calls{"library emptied"});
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
    // The post-processor's run leaves the simulator's tool library alone.
    EXPECT_TRUE(Simulator.Calls.empty());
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

}  // namespace
}  // namespace trunovo::design
