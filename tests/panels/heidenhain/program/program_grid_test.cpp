// The grid's row operations and the end of a block dialogue.
#include <string>

#include <gtest/gtest.h>

#include "panels/heidenhain/grid_fixture.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain::testing {
namespace {

// Checks how block rows move, empty and fill while their numbers stay put in cell 0, and what the
// end of a dialogue does with the entered words. Each test prepares rows through the fixture,
// calls Grid, then reads back the rows, CurrentLine, the panel record and the calls logged in
// Around. Entered words wait in the buffer row kBufferRow; FinishBlockEntry stores them at
// CurrentLine when EDIT is lit and otherwise joins them into MdiBlockText. The call log grows
// through a test, so a check on a repeated call needs it cleared first.
class GridRows : public GridFixture {};

TEST_F(GridRows, DeletingARowMovesTheBlocksUpAndLeavesTheNumbers) {
    FillRows(11);
    Grid.DeleteGridRow(3);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(i)[0], " " + std::to_string(i));
        // Rows before the deleted one keep their block and later ones take the block below: row 2
        // still shows X2, row 3 shows X4 and row 9 shows X10.
        EXPECT_EQ(Row(i)[2], "X" + std::to_string(i < 3 ? i : i + 1));
    }
    // The vacated last row loses its words but keeps its number, which does not count against
    // emptiness.
    EXPECT_TRUE(Grid.IsEmptyCrtRow(10));
    EXPECT_EQ(Row(10)[0], " 10");

    // A full grid does not show its last block twice.
    FillRows(1000);
    Grid.DeleteGridRow(0);
    EXPECT_EQ(Row(998)[2], "X999");
    EXPECT_TRUE(Grid.IsEmptyCrtRow(999));
}

TEST_F(GridRows, InsertingMovesTheRowsDownAndAFullGridRefuses) {
    FillRows(11);
    // With false the call only shifts, X4 to X10 going one row down; blanking the opened row takes
    // the second call, with true.
    EXPECT_TRUE(Grid.InsertOrClearRow(4, false));
    EXPECT_EQ(Row(4)[2], "X4");  // until the caller clears it
    EXPECT_EQ(Row(5)[2], "X4");
    EXPECT_EQ(Row(11)[2], "X10");
    EXPECT_EQ(Row(5)[0], " 5");  // numbers do not move
    EXPECT_TRUE(Grid.InsertOrClearRow(4, true));
    EXPECT_TRUE(Grid.IsEmptyCrtRow(4));
    EXPECT_EQ(Row(4)[0], " 4");

    FillRows(1000);
    // One more row would push X999 off the end, so the call reports the error, returns false and
    // leaves the blocks where they are.
    EXPECT_FALSE(Grid.InsertOrClearRow(4, false));
    EXPECT_TRUE(Around.Has("CrtError KEY NON-FUNCTIONAL"));
    EXPECT_TRUE(Panel.CrtErrorShown);
    EXPECT_EQ(Row(5)[2], "X5");
    EXPECT_EQ(Row(999)[2], "X999");
    // Not even at row 999, whose block the caller would clear.
    EXPECT_FALSE(Grid.InsertOrClearRow(999, false));
}

TEST_F(GridRows, OpenNewBlockReusesAnEmptyRowButNeverRowZero) {
    // An empty row 5 takes the block where it is, without a redraw.
    FillRows(5);
    CurrentLine = 5;
    EXPECT_TRUE(Grid.OpenNewBlock());
    EXPECT_EQ(CurrentLine, 5);
    EXPECT_TRUE(Panel.EditLineaVisible && Panel.EditLinebVisible);
    EXPECT_FALSE(Around.Has("ShowCurrentLine 5"));

    // An empty row 0: the block goes after it.
    Grid.ClearCrtGrid();
    // CurrentLine was 5 and is not set here: landing on row 1 relies on ClearCrtGrid having put it
    // back to 0.
    EXPECT_TRUE(Grid.OpenNewBlock());
    EXPECT_EQ(CurrentLine, 1);
    EXPECT_TRUE(Around.Has("ShowCurrentLine 1"));

    // A row with only cell 3 counts as a block.
    Grid.ClearCrtGrid();
    FillRows(8);
    Row(5)[1].clear();
    Row(5)[2].clear();
    Row(5)[3] = "Y5";
    CurrentLine = 5;
    // Row 5 is occupied, so a row is opened below it: the cursor goes to 6 and the old block X6
    // moves on to row 7.
    EXPECT_TRUE(Grid.OpenNewBlock());
    EXPECT_EQ(CurrentLine, 6);
    EXPECT_TRUE(Grid.IsEmptyCrtRow(6));
    EXPECT_EQ(Row(7)[2], "X6");
    EXPECT_EQ(Row(5)[3], "Y5");
}

TEST_F(GridRows, OpenNewBlockInAFullGridRefusesAndStays) {
    FillRows(1000);
    for (const int line : {500, 999}) {
        SCOPED_TRACE(line);
        Around.Calls.clear();
        CurrentLine = line;
        EXPECT_FALSE(Grid.OpenNewBlock());
        EXPECT_EQ(CurrentLine, line);
        EXPECT_TRUE(Around.Has("CrtError KEY NON-FUNCTIONAL"));
        EXPECT_EQ(Row(999)[2], "X999");
    }
    // Row 999 empty with only its cell 3: the last row is reused.
    Row(999)[1].clear();
    Row(999)[2].clear();
    Row(999)[3] = "Y";
    CurrentLine = 999;
    // In row 5 a lone cell 3 made the cursor move on; at the last row, which has none after it,
    // the cursor stays.
    EXPECT_TRUE(Grid.OpenNewBlock());
    EXPECT_EQ(CurrentLine, 999);
}

TEST_F(GridRows, EmptinessAndKindOfARow) {
    Row(3)[0] = " 3";
    EXPECT_TRUE(Grid.IsEmptyCrtRow(3));
    Grid.ClassifyCrtRow(3);
    EXPECT_EQ(Panel.DialogueKind, shared::kLineUnknown);
    Row(3)[1] = "CC";
    Row(3)[2] = "X+  50.000";
    EXPECT_FALSE(Grid.IsEmptyCrtRow(3));
    Grid.ClassifyCrtRow(3);
    EXPECT_EQ(Panel.DialogueKind, shared::kLinePole);

    // ISO: the second editor's length against the current line.
    Around.Control = shared::ControlType::HeidenHainISO1;
    Around.SecondEditorLines = 4;
    CurrentLine = 5;
    EXPECT_TRUE(Grid.IsEmptyCrtRow(3));
    CurrentLine = 4;
    EXPECT_FALSE(Grid.IsEmptyCrtRow(3));
}

TEST_F(GridRows, CycleNameSplitsAfterTwelveCharacters) {
    CurrentLine = 2;
    Grid.PutCycleTextInGrid("ABCDEFGHIJKL");
    EXPECT_EQ(Row(2)[2], "ABCDEFGHIJKL");
    EXPECT_EQ(Row(2)[3], "");
    // Twelve characters fill cell 2 exactly; the thirteenth, M, goes over into cell 3.
    Grid.PutCycleTextInGrid("ABCDEFGHIJKLM");
    EXPECT_EQ(Row(2)[2], "ABCDEFGHIJKL");
    EXPECT_EQ(Row(2)[3], "M");
}

TEST_F(GridRows, BufferCopiesWordsButNotNumbers) {
    FillRows(3);
    Row(kBufferRow)[0] = " 1000";
    Grid.CopyRowToBuffer(2);
    EXPECT_EQ(Row(kBufferRow)[0], " 1000");
    EXPECT_EQ(Row(kBufferRow)[2], "X2");
    Row(kBufferRow)[2] = "X+   7.000";
    Grid.CopyBufferToRow(0);
    EXPECT_EQ(Row(0)[0], " 0");
    EXPECT_EQ(Row(0)[2], "X+   7.000");
    Grid.ClearEntryBuffer();
    // Unlike the two copies, the clear also takes the number in cell 0, so the loop covers the
    // whole row.
    for (const std::string& cell : Row(kBufferRow)) EXPECT_EQ(cell, "");
}

TEST_F(GridRows, FinishingAnMdiBlockJoinsTheBufferAndShowsItsSpeed) {
    HeidenhainGridRow& buffer = Row(kBufferRow);
    buffer = {" 1000", "L", " X+  10.000", "", "", "", "", "R0", "F100", "M3"};
    Panel.DialogueOpen = true;
    Panel.DialogueStep = 4;
    Grid.FinishBlockEntry();
    // Cells 1 to 9 are joined with nothing between them and the number is left out; the one space
    // after L comes from the cell " X+  10.000".
    EXPECT_EQ(Grid.State().MdiBlockText, "L X+  10.000R0F100M3");
    EXPECT_EQ(Panel.DialogueStep, -1);
    EXPECT_FALSE(Panel.DialogueOpen);
    EXPECT_EQ(buffer[1], "L");  // kept for the cycle start
    EXPECT_TRUE(Around.Has("Highlight 0"));
    // rfind with position 0 tests for a prefix, so a speed call with whatever number would be
    // caught. An L block must make none.
    for (const std::string& call : Around.Calls) EXPECT_EQ(call.rfind("ShowSpindleSpeed", 0), std::string::npos);

    // Half to even.
    const std::pair<const char*, int> speeds[] = {{"S1500.5", 1500}, {"S1501.5", 1502}, {"S 800", 800}};
    // The speed is read from cell 8 after the S, with or without a space, and is shown only for
    // the TOOL CALL block. 1500.5 goes down to 1500 and 1501.5 up to 1502.
    for (const auto& [word, shown] : speeds) {
        Around.Calls.clear();
        buffer = {" 1000", "TOOL CALL ", "1", "Z", "", "", "", "", word, ""};
        Grid.FinishBlockEntry();
        EXPECT_TRUE(Around.Has("ShowSpindleSpeed " + std::to_string(shown))) << word;
    }
}

TEST_F(GridRows, FinishingInEditStoresTheBlockAndClosesTheDialogue) {
    FillRows(5);
    Panel.LedEdit = true;
    Panel.DialogueOpen = true;
    Panel.DialogueKind = shared::kLineStraight;
    CurrentLine = 3;
    Row(kBufferRow) = {" 1000", "CC", "X+   1.000", "Y+   2.000", "", "", "", "", "", ""};
    // EDIT is lit, so the words go to row 3 under its own number " 3" rather than the buffer's "
    // 1000", and the buffer is emptied.
    Grid.FinishBlockEntry();
    EXPECT_EQ(Row(3)[1], "CC");
    EXPECT_EQ(Row(3)[0], " 3");
    EXPECT_EQ(Row(kBufferRow)[1], "");
    EXPECT_FALSE(Panel.DialogueOpen);
    EXPECT_EQ(Panel.DialogueKind, 0);
    EXPECT_EQ(Panel.DialogueStep, -1);
    EXPECT_TRUE(Around.Has("ShowCurrentLine 3"));
    EXPECT_TRUE(Around.Has("ClearPrompt"));
    EXPECT_TRUE(Grid.State().MdiBlockText.empty());

    // Storing one row of a longer dialogue keeps it open.
    Panel.DialogueOpen = true;
    Panel.CycleRowInserted = true;
    CurrentLine = 4;
    Row(kBufferRow)[1] = "CYCL DEF 1.1";
    // StoreBlockRow writes the buffer to CurrentLine and drops the inserted-row mark, but closing
    // the dialogue is left to FinishBlockEntry.
    Grid.StoreBlockRow();
    EXPECT_EQ(Row(4)[1], "CYCL DEF 1.1");
    EXPECT_TRUE(Panel.DialogueOpen);
    EXPECT_FALSE(Panel.CycleRowInserted);
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
