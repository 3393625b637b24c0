// The conversational editing keys key by key: DOWN and UP over the program
// rows of each dialect (the wraps, the empty program, the ISO list), RIGHT
// on each kind of stored row, LEFT out of and back through a block, DEL on
// rows and in dialogues (the program's frame, a new and a stored block,
// GOTO, HAND WHEEL, the graphics screen), and INSERT's actual position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {
namespace {

using shared::ControlType;
using testing::DialogueRig;

// A small 155 program: header, a tool call, two lines, the end.
const std::vector<std::string> kEditProgram = {"BEGIN PGM|1|MM", "TOOL CALL|1|Z|||||S1200", "L|X+10|Y+20", "L|X+30",
                                           "END PGM|1|MM"};

// Three rules decide where the rows end. The 155 and 355 wrap at the last row of the program, so
// with 5 rows DOWN on 4 gives 0. The 145 wraps at 999 whatever the program holds, so DOWN on 4
// gives 5. ISO wraps at the length of its own list.
TEST(EditingKeys, DownAndUpOverTheRowsOfEachDialect) {
    struct Case {
        const char* Name;
        ControlType Dialect;
        int Rows;      // program rows 0 .. Rows - 1 (155 and 145) or ISO lines
        int From;
        const char* Key;
        int To;
    };
    const Case cases[] = {
        {"155 down", ControlType::HeidenHain155, 5, 2, "ButtonDownArrow155", 3},
        {"155 down on the last row", ControlType::HeidenHain155, 5, 4, "ButtonDownArrow155", 0},
        {"155 up", ControlType::HeidenHain155, 5, 3, "ButtonUpArrow", 2},
        {"155 up on row 0 to the last row", ControlType::HeidenHain155, 5, 0, "ButtonUpArrow155", 4},
        {"155 up on row 0 of an empty program", ControlType::HeidenHain155, 0, 0, "ButtonUpArrow155", 0},
        {"355 down on the last row", ControlType::HeidenHain355, 5, 4, "ButtonDownArrow155", 0},
        {"145 down on row 999", ControlType::Heidenhain145, 5, 999, "ButtonDownArrow", 0},
        {"145 down past the program", ControlType::Heidenhain145, 5, 4, "ButtonDownArrow", 5},
        {"145 up on row 0", ControlType::Heidenhain145, 5, 0, "ButtonUpArrow", 999},
        // ISO: the end is the panel's list, whatever the second editor holds.
        {"ISO down on the last line", ControlType::HeidenHainISO1, 3, 2, "ButtonDownArrow155", 0},
        {"ISO down", ControlType::HeidenHainISO1, 3, 1, "ButtonDownArrow155", 2},
        {"ISO up on line 0", ControlType::HeidenHainISO1, 3, 0, "ButtonUpArrow155", 2},
        {"ISO up on an empty list", ControlType::HeidenHainISO1, 0, 0, "ButtonUpArrow155", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DialogueRig t(Lamp::LedEdit, c.Dialect);
        // The program and the ISO list both get Rows entries, so one set-up serves every dialect.
        // With Rows at 0 both are empty, and UP has to stay on 0 rather than go to -1.
        t.Program(std::vector<std::string>(static_cast<std::size_t>(c.Rows), "L|X+1"));
        t.Grid.State().IsoList.assign(static_cast<std::size_t>(c.Rows), "N10 G01 X1 *");
        t.Around.SecondEditorLines = 50;
        t.CurrentLine = c.From;
        t.Keyin(c.Key);
        EXPECT_EQ(t.CurrentLine, c.To);
        // The row is shown again even when the cursor has nowhere to go: the empty program still
        // asks for row 0.
        EXPECT_TRUE(t.Around.Has("ShowCurrentLine " + std::to_string(c.To)));
    }
    // Only while the rows follow the program: EDIT, AUTO or SINGLE BLOCK.
    for (const Lamp mode : {Lamp::LedManual, Lamp::LedMdi, Lamp::LedIncJog}) {
        DialogueRig t(mode);
        t.Program(kEditProgram);
        t.CurrentLine = 2;
        // One DOWN and two UPs do not cancel out. If the keys acted in these modes the cursor
        // would end on row 1, while a single pair would return to 2 and hide it.
        t.Keyin("ButtonDownArrow155 ButtonUpArrow155 ButtonUpArrow155");
        EXPECT_EQ(t.CurrentLine, 2);
    }
    DialogueRig a(Lamp::LedRun);
    a.Program(kEditProgram);
    a.CurrentLine = 2;
    a.Keyin("ButtonDownArrow155");
    EXPECT_EQ(a.CurrentLine, 3);
}

TEST(EditingKeys, AnOpenBlockKeepsItsRowAndItsWordsUnderDownAndUp) {
    DialogueRig t;
    t.Program(kEditProgram);
    t.CurrentLine = 3;
    // The L key opens its block on a new row below the current one, so the cursor goes from 3 to 4
    // and END PGM moves down to 5.
    t.Keyin("ButtonL155 ButtonX155 5");
    ASSERT_EQ(t.CurrentLine, 4);
    t.Keyin("ButtonDownArrow155");
    EXPECT_EQ(t.CurrentLine, 4);
    EXPECT_EQ(t.Cell(1), "L");
    // A value not yet entered stands in the cell as typed. ENT is what right-aligns it with three
    // decimals, as in " X+   5.000".
    EXPECT_EQ(t.Cell(2), " X+5");
    // UP takes up the block of the same kind before it, from its first
    // field; the new row stays empty.
    t.Keyin("ButtonUpArrow155");
    EXPECT_EQ(t.CurrentLine, 3);
    EXPECT_EQ(t.Cell(2), "X+30");
    EXPECT_EQ(t.Panel.DialogueStep, 1);
    EXPECT_TRUE(t.Panel.DialogueOpen);
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(4));
}

// On a stored block DOWN looks for the next block of the same kind and starts it at its first
// field. The step therefore falls from 2 to 1 here instead of staying on the field that was
// current.
TEST(EditingKeys, DownAtAFilledFieldOfAStoredBlockMovesToTheNextBlockOfItsKind) {
    DialogueRig t;
    t.Program(kEditProgram);
    t.CurrentLine = 2;
    // L X+10 Y+20 opened, its Y field current.
    t.Keyin("ButtonRightArrow155 ButtonRightArrow155");
    ASSERT_EQ(t.Panel.DialogueStep, 2);
    t.Keyin("ButtonDownArrow155");
    EXPECT_EQ(t.CurrentLine, 3);
    EXPECT_EQ(t.Cell(2), "X+30");
    EXPECT_EQ(t.Panel.DialogueKind, shared::kLineStraight);
    EXPECT_EQ(t.Panel.DialogueStep, 1);
    // Past the last block of the kind nothing moves.
    DialogueRig n;
    n.Program(kEditProgram);
    n.CurrentLine = 3;
    n.Keyin("ButtonRightArrow155");
    // The row below is END PGM, which is of another kind, so there is no block to move to and the
    // kind of the open one must stay set.
    n.Keyin("ButtonDownArrow155");
    EXPECT_EQ(n.CurrentLine, 3);
    EXPECT_EQ(n.Panel.DialogueKind, shared::kLineStraight);
}

TEST(EditingKeys, RightOpensAStoredRowByItsKind) {
    struct Case {
        const char* Row;
        bool Opens;
        // The field that is current after opening, or -1 when no dialogue opens. BLK FORM 0.2
        // starts at 5 because steps 1 to 4 are the spindle axis and the three values of the first
        // corner, which stand in the row before.
        int Step;
        const char* Message;  // a plain box, or ""
    };
    const Case cases[] = {
        {"END PGM|1|MM", false, -1, ""},
        {"", false, -1, "Plain This block cannot be edited"},
        {"CYCL DEF 4.0|POCKET MILLIN|G", false, -1, ""},
        {"CYCL DEF 4.5|| +  30.000", true, 7, ""},
        {"BLK FORM 0.2||X+100|||Y+80|Z+0", true, 5, ""},
        {"BLK FORM 0.1|Z|X+0|||Y+0|Z-20", true, 1, ""},
        {"TOOL CALL|1|Z|||||S1200", true, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        DialogueRig t;
        // The rig looks texts up by number, so the message of the empty row can be matched only
        // once its text is set here.
        t.Around.Texts[64] = "This block cannot be edited";
        t.Around.Texts[74] = "BLK FORM: MAX POINT ?";
        t.Program({"BEGIN PGM|1|MM", c.Row});
        t.CurrentLine = 1;
        t.Keyin("ButtonRightArrow155");
        EXPECT_EQ(t.Panel.DialogueOpen, c.Opens);
        EXPECT_EQ(t.Panel.EditingStoredBlock, c.Opens);
        EXPECT_EQ(t.Panel.DialogueStep, c.Step);
        if (*c.Message) EXPECT_TRUE(t.Around.Has(c.Message));
        if (c.Opens) EXPECT_EQ(t.Cell(1), t.RowCell(1, 1));
    }
    DialogueRig b;
    b.Around.Texts[74] = "BLK FORM: MAX POINT ?";
    b.Program({"BEGIN PGM|1|MM", "BLK FORM 0.1|Z|X+0|||Y+0|Z-20", "BLK FORM 0.2||X+100|||Y+80|Z+0"});
    b.CurrentLine = 2;
    b.Keyin("ButtonRightArrow155");
    EXPECT_EQ(b.Screen.Prompt(), "BLK FORM: MAX POINT ?");
    // The highest step reached begins at the step of entry, not at 1, when a block is opened part
    // of the way through.
    EXPECT_EQ(b.State.HighestStep, 5);
    // Outside EDIT RIGHT opens nothing.
    DialogueRig r(Lamp::LedRun);
    r.Program(kEditProgram);
    // Row 1 is the tool call that does open in EDIT, so only the mode can be the reason for the
    // refusal.
    r.CurrentLine = 1;
    r.Keyin("ButtonRightArrow155");
    EXPECT_FALSE(r.Panel.DialogueOpen);
}

// RIGHT walks over the fields without changing them, typing replaces the current one, and END
// writes the block back to its own row.
TEST(EditingKeys, AStoredToolCallChangedFieldByField) {
    DialogueRig t;
    t.Program(kEditProgram);
    t.CurrentLine = 1;
    t.Keyin("ButtonRightArrow155");
    EXPECT_EQ(t.Cell(2), "1");
    EXPECT_EQ(t.Cell(3), "Z");
    EXPECT_EQ(t.Cell(8), "S1200");
    t.Keyin("ButtonRightArrow155 ButtonRightArrow155");
    // Steps count the fields of the dialogue, not the cells of the row: step 3 of a tool call is
    // the speed, which stands in cell 8.
    EXPECT_EQ(t.Panel.DialogueStep, 3);
    t.Keyin("1 5 0 0 ButtonEnt155 EndButton");
    // Only the speed takes the entered form with three decimals. The tool number and axis that
    // RIGHT passed over keep their stored text.
    EXPECT_EQ(t.Words(1), (std::vector<std::string>{"TOOL CALL", "1", "Z", "", "", "", "", "S1500.000", ""}));
    // The next row is still in its place, so the edit replaced row 1 and inserted nothing.
    EXPECT_EQ(t.Words(2), (std::vector<std::string>{"L", "X+10", "Y+20", "", "", "", "", "", ""}));
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

// What LEFT does depends on the step and on where the block came from. Past the first field it
// goes back one. On the first field it leaves the dialogue, removing the row of a new block but
// keeping that of a stored one.
TEST(EditingKeys, LeftStepsBackAFieldOrLeavesTheBlock) {
    {
        SCOPED_TRACE("back one field");
        DialogueRig t;
        t.Keyin("LinearButton xbutton 1 ButtonEnt ybutton 2 ButtonEnt");
        ASSERT_EQ(t.Panel.DialogueStep, 3);
        t.Keyin("ButtonLeftArrow");
        EXPECT_EQ(t.Panel.DialogueStep, 2);
        // Going back keeps the value that ENT had already put in its padded form.
        EXPECT_EQ(t.Cell(3), " Y+   2.000");
        EXPECT_TRUE(t.Panel.DialogueOpen);
    }
    {
        SCOPED_TRACE("a new block's first field: its row goes");
        DialogueRig t;
        t.Keyin("ButtonL155 ButtonLeftArrow155");
        EXPECT_EQ(t.CurrentLine, 0);
        // This is the rig's own line. It was pushed to row 2 when the new block opened and has to
        // be back on row 1.
        EXPECT_EQ(t.RowCell(1, 2), "X+1");
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.Panel.DialogueStep, -1);
    }
    {
        SCOPED_TRACE("the cycle choice: its row goes");
        DialogueRig t;
        // The row is inserted before a cycle is chosen, so leaving the choice must take the row
        // away as well as end the choosing.
        t.Keyin("ButtonCycleDef155 ButtonLeftArrow155");
        EXPECT_EQ(t.CurrentLine, 0);
        EXPECT_EQ(t.RowCell(1, 2), "X+1");
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_FALSE(t.Panel.ChoosingCycle);
    }
    {
        SCOPED_TRACE("a stored block's first field: written back");
        DialogueRig t;
        t.Program(kEditProgram);
        t.CurrentLine = 2;
        // The 5 is typed without ENT. LEFT enters it on the way out, which is why the stored word
        // is padded, while the Y word is not touched.
        t.Keyin("ButtonRightArrow155 5 ButtonLeftArrow155");
        EXPECT_EQ(t.RowCell(2, 2), " X+   5.000");
        EXPECT_EQ(t.RowCell(2, 3), "Y+20");
        EXPECT_EQ(t.CurrentLine, 2);
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
}

TEST(EditingKeys, DelDeletesRowsButNeverTheProgramsFrame) {
    struct Case {
        int Row;
        int CursorAfter;
        bool Deleted;
    };
    // Rows 0 and 4 are BEGIN PGM and END PGM. After row 1 goes, the cursor stays and the next
    // block moves up under it. After row 3 goes, END PGM would be under the cursor, so it steps
    // back to 2.
    const Case cases[] = {{0, 0, false}, {4, 4, false}, {1, 1, true}, {3, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        DialogueRig t;
        t.Program(kEditProgram);
        t.CurrentLine = c.Row;
        // The words of the row below are kept because a deletion shows as that row moving up into
        // the place of the deleted one.
        const auto before = t.Words(c.Row + 1);
        t.Keyin("ButtonDel155");
        EXPECT_EQ(t.CurrentLine, c.CursorAfter);
        EXPECT_EQ(t.Words(c.Row) == before, c.Deleted);
        // The five rows fill 0 to 4, so one deletion leaves row 4 empty.
        EXPECT_EQ(t.Grid.IsEmptyCrtRow(4), c.Deleted);
    }
}

TEST(EditingKeys, DelCancelsTheBlockBeingEntered) {
    {
        SCOPED_TRACE("a new L block: its row goes");
        DialogueRig t;
        t.Program(kEditProgram);
        t.CurrentLine = 2;
        // The new block takes row 3. Once DEL has removed it, L X+30 is on 3 and END PGM on 4
        // again.
        t.Keyin("ButtonL155 ButtonX155 5 ButtonDel155");
        EXPECT_EQ(t.CurrentLine, 2);
        EXPECT_EQ(t.RowCell(3, 2), "X+30");
        EXPECT_EQ(t.RowCell(4, 1), "END PGM");
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.Panel.LcdPanel, "");
        EXPECT_EQ(t.Screen.LinePanelsShown, 1);
    }
    {
        SCOPED_TRACE("a stored block stays as it was");
        DialogueRig t;
        t.Program(kEditProgram);
        t.CurrentLine = 2;
        // ENT has already accepted the 9, yet DEL still brings back X+10: an accepted field counts
        // only once the block is left by a key that writes it.
        t.Keyin("ButtonRightArrow155 9 ButtonEnt155 ButtonDel155");
        EXPECT_EQ(t.RowCell(2, 2), "X+10");
        EXPECT_EQ(t.CurrentLine, 2);
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_FALSE(t.Panel.EditingStoredBlock);
    }
    {
        SCOPED_TRACE("GOTO opened no row: the current one stays");
        DialogueRig t;
        t.Program(kEditProgram);
        t.CurrentLine = 2;
        // GOTO inserts no row, so removing the current row as for a new block would lose L X+10.
        // The typed 4 is dropped without a jump.
        t.Keyin("ButtonGoto155 4 ButtonDel155");
        EXPECT_EQ(t.RowCell(2, 2), "X+10");
        EXPECT_EQ(t.CurrentLine, 2);
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
}

TEST(EditingKeys, DelOutsideEditAndOnTheGraphicsScreen) {
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table ? "increment table" : "typed increment");
        DialogueRig t(Lamp::LedIncJog);
        t.Around.Texts[2] = "HANDWHEEL / INCREMENTAL JOG";
        t.Around.Texts[3] = "JOG INCREMENT";
        t.Screen.IncJogTable = table;
        t.Panel.DialogueKind = shared::kDialogueJogIncrement;
        // The rig starts with an increment of 1.0, so the 1.25 expected below shows that DEL set
        // the increment again from step 4 and did not merely leave it alone.
        t.Machine.JogState.JogStepIndex = 4;
        t.Keyin("7 ButtonDel155");
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueJogIncrement);
        EXPECT_EQ(t.Panel.Prompt1, "HANDWHEEL / INCREMENTAL JOG");
        EXPECT_EQ(t.Screen.Prompt(), "JOG INCREMENT");
        // With the table the entry field goes back to the step number in force; for a typed
        // distance it is cleared. The 7 is lost either way.
        EXPECT_EQ(t.Panel.LcdPanel, table ? "4" : "");
        // The increment of step 4 again.
        EXPECT_FLOAT_EQ(t.Machine.JogState.JogIncrement, 1.25f);
        ASSERT_FALSE(t.Machine.JogIncValues.empty());
        EXPECT_EQ(t.Machine.JogIncValues.back(), "   1.250");
    }
    DialogueRig g(Lamp::LedRun);
    // With the graphics screen open DEL closes it and must not reach the program, whose current
    // row is an ordinary block.
    g.GraphicsMenu = true;
    g.Program(kEditProgram);
    g.CurrentLine = 2;
    g.Keyin("ButtonDel155");
    EXPECT_TRUE(g.Around.Has("CloseHeidenhainGraphics"));
    EXPECT_EQ(g.RowCell(2, 2), "X+10");
}

TEST(EditingKeys, InsertTakesTheActualPositionOfTheLitAxis) {
    DialogueRig t;
    // Positions are indexed X, Y, Z from 0. The texts are padded like the read-out, and INSERT
    // takes them with their blanks.
    t.Machine.Positions[0] = "  25.000";
    t.Machine.Positions[1] = " -12.500";
    t.Keyin("ButtonL155 ButtonX155 ButtonInsert155");
    EXPECT_EQ(t.Panel.LcdPanel, "  25.000");
    EXPECT_EQ(t.Cell(2), " X+  25.000");
    t.Keyin("ButtonEnt");
    EXPECT_EQ(t.Cell(2), " X+  25.000");
    EXPECT_EQ(t.Panel.DialogueStep, 2);

    // A position below zero gives the field its sign, whatever the field
    // showed before.
    DialogueRig m;
    m.Machine.Positions[1] = " -12.500";
    // Two sign changes bring the field back to plus, so the minus that follows can only come from
    // the position.
    m.Keyin("ButtonL155 ButtonY155 +/- +/- ButtonInsert155");
    // As typed: the read-out's text less its minus.
    EXPECT_EQ(m.Cell(2), " Y- 12.500");
    m.Keyin("ButtonEnt");
    // ENT lines the number up again in eight places, which adds the blank lost with the minus: "
    // 12.500" becomes "  12.500".
    EXPECT_EQ(m.Cell(2), " Y-  12.500");
    DialogueRig p;
    p.Machine.Positions[0] = "   4.000";
    // The reverse case: the field shows minus, and a position above zero turns it back to plus.
    p.Keyin("ButtonL155 ButtonX155 +/- ButtonInsert155 ButtonEnt");
    EXPECT_EQ(p.Cell(2), " X+   4.000");

    // The last lit lamp of X, Y, Z names the axis.
    DialogueRig z;
    z.Machine.Positions[2] = "   3.000";
    z.Keyin("ButtonL155");
    z.Lamps.Set(Lamp::Xled155, true);
    z.Lamps.Set(Lamp::Zled155, true);
    // X and Z are both lit here, and Z, the later of the two, is the one taken.
    z.Keyin("ButtonInsert");
    EXPECT_EQ(z.Panel.LcdPanel, "   3.000");

    // The 145 takes its keypad's read-out into the entry field only.
    DialogueRig k(Lamp::LedEdit, ControlType::Heidenhain145);
    // This read-out has a decimal comma, which INSERT turns into the point that the entry field
    // uses.
    k.Machine.Readouts145[1] = " 7,500";
    k.Keyin("LinearButton ybutton");
    // The cell is read before INSERT so that the last check can show it unchanged by the key.
    const std::string cell = k.Cell(2);
    k.Keyin("ButtonInsert");
    EXPECT_EQ(k.Panel.LcdPanel, " 7.500");
    EXPECT_EQ(k.Cell(2), cell);
}

}  // namespace
}  // namespace trunovo::heidenhain
