// One command's template written: the line pair after a written motion
// word, lines sent to the subroutines by [EDIT2], commands that write
// nothing; and Write Code on a chosen tool path, drawn or traced.
#include <gtest/gtest.h>

#include "design/writer/writer_fixture.h"

namespace trunovo::design {
namespace {

struct PostBlock : WriterFixture {
    PostBlock() { Model.Writer.ToMainProgram = true; }
};

TEST_F(PostBlock, AfterAWrittenMotionWordTheTemplateIsTakenTwoLinesAtATime) {
    const int e = Line(0, 0, 10, 0);
    // Entity 0 has no type name: the kind of move changes, [G] writes "A"
    // and the line after it is skipped, and so on in pairs.
    Writer.WritePostBlock("Pair Test", e, -1);
    EXPECT_EQ(Main(), (ProgramLines{"A", "C"}));
    // The same entity again: the motion word (with its prefix) is dropped,
    // so every line is taken.
    Model.Writer.MainProgramLines.clear();
    Writer.WritePostBlock("Pair Test", e, -1);
    EXPECT_EQ(Main(), (ProgramLines{"B", "C", "D"}));
    EXPECT_EQ(Model.Writer.PreviousEntity, e);
}

TEST_F(PostBlock, LinesAfterEdit2GoToTheSubroutinesUntilEdit1) {
    const int e = Line(0, 0, 10, 0);
    Writer.WritePostBlock("Subroutine Lines", e, -1);
    EXPECT_EQ(Main(), (ProgramLines{"MAIN", "M2"}));
    EXPECT_EQ(Subroutines(), (ProgramLines{"S1", "S2"}));
}

TEST_F(PostBlock, CommandsThatCannotBeWrittenWriteNothing) {
    const int e = Line(0, 0, 10, 0);
    Model.Writer.PreviousEntity = 0;
    // Beyond the drawing: not even the template is looked for.
    Writer.WritePostBlock("Linear Traverse", e + 1, -1);
    EXPECT_TRUE(Messages.Texts.empty());
    Writer.WritePostBlock("Empty Command", e, -1);
    EXPECT_TRUE(Messages.Texts.empty());
    Writer.WritePostBlock("No Such Command", e, -1);
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_TRUE(Messages.Texts[0].ends_with("No Such Command.cnc"));
    EXPECT_TRUE(Main().empty());
    EXPECT_TRUE(Subroutines().empty());
    EXPECT_EQ(Model.Writer.PreviousEntity, 0);
}

TEST_F(PostBlock, WriteCodeWritesTheChosenDrawnPathAndListsItAgain) {
    // Listing a tool item loads its cycle's template from the format's list.
    Setup.Templates().ResetTemplateList();
    const int tool = Tool("1", 0, -2, -2);
    const std::vector<int> square = Square(0);
    for (int n : {tool, square[0], square[1], square[2], square[3]}) Pick(n);
    Model.Paths.ToolPathedit = "Contour";
    Setup.Toolpaths().CreateToolpathClick();
    Setup.Toolpaths().ToolPathListBoxMouseDown(0);
    Setup.Toolpaths().ToolPathListBoxClick();
    Model.Writer.MainProgramLines.clear();
    Writer.WriteCodeClick();
    EXPECT_EQ(Main(), (ProgramLines{"(TOOL CHANGE)", "G00X0.Y0.", "G01Z-2.", "X10.Y0.", "X10.Y10.", "X0.Y10.",
                                    "X0.Y0."}));
    EXPECT_EQ(Listed(), (std::vector<int>{tool, square[0], square[1], square[2], square[3]}));
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(PostBlock, ATracedPathIsWrittenMoveByMoveWithItsItemPositions) {
    const int a = Line(0, 0, 10, 0);
    const int fast = Item(geom_type::FastTraverse, type_name::FastTraverse, 10, 0, 10, 10);
    const int p = Item(geom_type::Point, type_name::Point, 10, 10, 10, 10);
    const int b = Line(10, 10, 0, 10);
    for (int n : {a, fast, p, b}) Model.Geom(n).Drawn = 0;
    ListItems({a, fast, p, b});
    Writer.PrepareToolpathList();
    Writer.WriteToolpathMoves();
    // The first item always writes its motion word. "Fast Traverse" has no
    // template in the fixture format (said once), so the last move follows
    // a line and needs none; the point is no move.
    EXPECT_EQ(Main(), (ProgramLines{"G01X10.Y0.", "X0.Y10."}));
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

}  // namespace
}  // namespace trunovo::design
