// The CYCL DEF dialogue key by key on the 155 keypad: whole definitions of
// the cycles whose rows differ in kind (cycle 0's two-field last row,
// cycle 1's keywords and F row, cycle 8's axis keys between two blocks,
// cycle 6's nothing), the cycle choice by the arrows and by GOTO, the
// keyword and prompt of cycle 5's radius row, and stored rows reopened by
// RIGHT. Expected cells are worked out by hand from the entry rules: a
// committed signed value is mark, letter, sign and the number
// right-aligned in 8 with 3 decimals; an unsigned one letter and number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"

namespace trunovo::heidenhain {
namespace {

using shared::ControlType;
using testing::DialogueRig;
using Words = std::vector<std::string>;

// The message file's texts of the cycle names, keywords and prompts used.
void CycleTexts(DialogueRig& t) {
    t.Around.Texts[16] = "SET UP CLEARANCE ?";
    t.Around.Texts[20] = "TOTAL HOLE DEPTH ?";
    t.Around.Texts[18] = "MIRROR IMAGE AXIS ?";
    t.Around.Texts[24] = "MIRROR IMAGE: SECOND AXIS ?";
    t.Around.Texts[28] = "MIRROR IMAGE: THIRD AXIS ?";
    t.Around.Texts[43] = "SPATIAL LINE";
    t.Around.Texts[45] = "TAPPING";
    t.Around.Texts[48] = "CIRCULAR POCKET";
    t.Around.Texts[49] = "NOT AVAILABLE";
    t.Around.Texts[50] = "DATUM SHIFT";
    t.Around.Texts[82] = "SPATIAL LINE";
    t.Around.Texts[88] = "DATUM SHIFT";
    t.Around.Texts[89] = "MIRROR IMAGE";
    t.Around.Texts[105] = "PECKG";
    t.Around.Texts[121] = "CIRCLE RADIUS R ?";
}

Words CycleRow(std::initializer_list<const char*> cells) {
    Words words(cells.begin(), cells.end());
    words.resize(9);
    return words;
}

TEST(CycleDefinition, EntOnTheFirstCycleShownWritesItsNameRowAndPreparesItsFirstRow) {
    DialogueRig t;
    CycleTexts(t);
    t.Keyin("ButtonCycleDef155");
    EXPECT_EQ(t.Screen.Prompt(), "PECKING");
    EXPECT_TRUE(t.Panel.ChoosingCycle);
    ASSERT_EQ(t.CurrentLine, 1);
    t.Keyin("ButtonEnt155");
    EXPECT_EQ(t.Words(1), CycleRow({"CYCL DEF 1.0", "PECKING"}));
    EXPECT_FALSE(t.Panel.ChoosingCycle);
    EXPECT_EQ(t.Cell(0), " 2");
    EXPECT_EQ(t.Cell(1), "CYCL DEF 1.1");
    EXPECT_EQ(t.Cell(2), "SET UP");
    EXPECT_EQ(t.Screen.Prompt(), "SET UP CLEARANCE ?");
    EXPECT_EQ(t.Panel.DialogueStep, 2);

    // A value and ENT store row 1.1 below the name row and prepare 1.2.
    t.Keyin("5 ButtonEnt155");
    EXPECT_EQ(t.Words(2), CycleRow({"CYCL DEF 1.1", "SET UP", " +   5.000"}));
    EXPECT_EQ(t.CurrentLine, 2);
    EXPECT_EQ(t.Cell(0), " 3");
    EXPECT_EQ(t.Cell(1), "CYCL DEF 1.2");
    EXPECT_EQ(t.Cell(2), "DEPTH");
    EXPECT_EQ(t.Screen.Prompt(), "TOTAL HOLE DEPTH ?");
    // The block that followed the current one stays after the rows.
    EXPECT_EQ(t.Words(3), CycleRow({"L", "X+1"}));
    EXPECT_FALSE(t.Refused());
}

TEST(CycleDefinition, WholeDefinitionsEndWithTheirRowsBeforeTheBlockThatFollowed) {
    struct Case {
        const char* Name;
        const char* Keys;  // after CYCL DEF on row 0
        std::vector<Words> Rows;  // from row 1 on; the old row 1 follows them
    };
    const Case cases[] = {
        {"cycle 0: the F and M words share the last row",
         "ButtonUpArrow155 ButtonEnt155 1 0 ButtonEnt155 2 0 ButtonEnt155 3 0 ButtonEnt155 1 0 0 ButtonEnt155 3 "
         "ButtonEnt155",
         {CycleRow({"CYCL DEF 0.0", "SPATIAL LINE"}), CycleRow({"CYCL DEF 0.1", "", " X+  10.000"}),
          CycleRow({"CYCL DEF 0.2", "", " Y+  20.000"}), CycleRow({"CYCL DEF 0.3", "", " Z+  30.000"}),
          CycleRow({"CYCL DEF 0.4", "", "", "", "", "", "", "F100", "M3"})}},
        {"cycle 1: keywords, an unsigned dwell and the F row",
         "ButtonEnt155 5 ButtonEnt155 2 0 ButtonEnt155 4 ButtonEnt155 1 ButtonEnt155 8 0 ButtonEnt155",
         {CycleRow({"CYCL DEF 1.0", "PECKING"}), CycleRow({"CYCL DEF 1.1", "SET UP", " +   5.000"}),
          CycleRow({"CYCL DEF 1.2", "DEPTH", " +  20.000"}), CycleRow({"CYCL DEF 1.3", "PECKG", " +   4.000"}),
          CycleRow({"CYCL DEF 1.4", "DWELL", "    1.000"}), CycleRow({"CYCL DEF 1.5", "", "F80"})}},
        {"cycle 8: two axis keys and the 155 ENT as the third key",
         "ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 "
         "ButtonDownArrow155 ButtonDownArrow155 ButtonEnt155 ButtonX155 ButtonZ155 ButtonEnt155",
         {CycleRow({"CYCL DEF 8.0", "MIRROR IMAGE"}), CycleRow({"CYCL DEF 8.1", " X Z"})}},
        {"cycle 8: the standard ENT takes the last axis again",
         "ButtonGoto155 8 ButtonEnt155 ButtonEnt155 ButtonY155 ButtonEnt ButtonNoEnt155",
         {CycleRow({"CYCL DEF 8.0", "MIRROR IMAGE"}), CycleRow({"CYCL DEF 8.1", " Y Y"})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DialogueRig t;
        CycleTexts(t);
        t.Keyin("ButtonCycleDef155");
        t.Keyin(c.Keys);
        const int rows = static_cast<int>(c.Rows.size());
        for (int r = 0; r < rows; ++r) EXPECT_EQ(t.Words(r + 1), c.Rows[static_cast<std::size_t>(r)]) << "row " << r + 1;
        EXPECT_EQ(t.Words(0), CycleRow({"L", "X+0"}));
        EXPECT_EQ(t.Words(rows + 1), CycleRow({"L", "X+1"}));
        EXPECT_TRUE(t.Grid.IsEmptyCrtRow(rows + 2));
        EXPECT_EQ(t.CurrentLine, rows);
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_FALSE(t.Refused());
    }
}

TEST(CycleDefinition, TheCycleChoiceByArrowsAndByGoto) {
    struct Case {
        ControlType Dialect;
        const char* Keys;
        int Cycle;
        const char* Prompt;
    };
    const Case cases[] = {
        {ControlType::HeidenHain155, "ButtonUpArrow155", 0, "SPATIAL LINE"},
        // UP stops at cycle 0; DOWN after 11 comes back to 1.
        {ControlType::HeidenHain155, "ButtonUpArrow155 ButtonUpArrow155", 0, "SPATIAL LINE"},
        {ControlType::HeidenHain155, "ButtonGoto155 9 ButtonEnt155 ButtonDownArrow155 ButtonDownArrow155", 11,
         "Message 250"},
        {ControlType::HeidenHain155,
         "ButtonGoto155 9 ButtonEnt155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155", 1, "PECKING"},
        // GOTO 7 ENT shows the cycle 7 prompt; GOTO 11 ENT keeps the cycle.
        {ControlType::HeidenHain155, "ButtonGoto155 7 ButtonEnt155", 7, "DATUM SHIFT"},
        {ControlType::HeidenHain155, "ButtonDownArrow155 ButtonGoto155 1 1 ButtonEnt155", 2, "GOTO NUMBER ?"},
        // The 145 starts at cycle 0 and wraps to it.
        {ControlType::Heidenhain145, "", 0, "SPATIAL LINE"},
        {ControlType::Heidenhain145, "ButtonGoto155 9 ButtonEnt155 ButtonDownArrow ButtonDownArrow ButtonDownArrow", 0,
         "SPATIAL LINE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        DialogueRig t(Lamp::LedEdit, c.Dialect);
        CycleTexts(t);
        t.Keyin("ButtonCycleDef155");
        t.Keyin(c.Keys);
        EXPECT_EQ(t.State.CycleNumber, c.Cycle);
        EXPECT_EQ(t.Screen.Prompt(), c.Prompt);
        // Back in the choice: the next ENT writes the cycle.
        EXPECT_TRUE(t.Panel.ChoosingCycle);
        EXPECT_EQ(t.Panel.DialogueKind, 2);
        EXPECT_EQ(t.Panel.DialogueStep, 1);
        EXPECT_TRUE(t.Grid.IsEmptyCrtRow(1));
    }
    DialogueRig g;
    CycleTexts(g);
    g.Keyin("ButtonCycleDef155 ButtonGoto155 7 ButtonEnt155 ButtonEnt155");
    EXPECT_EQ(g.Words(1), CycleRow({"CYCL DEF 7.0", "DATUM SHIFT"}));
}

TEST(CycleDefinition, CycleSixWritesNothingAndWaits) {
    DialogueRig t;
    CycleTexts(t);
    t.Keyin("ButtonCycleDef155 ButtonGoto155 6 ButtonEnt155 ButtonEnt155");
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(1));
    EXPECT_EQ(t.Words(2), CycleRow({"L", "X+1"}));
    EXPECT_TRUE(t.Panel.DialogueOpen);
    EXPECT_FALSE(t.Panel.ChoosingCycle);
    EXPECT_EQ(t.Panel.DialogueStep, 1);
}

TEST(CycleDefinition, PocketRowsTakeTwoFieldsInTheirThirdRowAndCycleFivesRadiusRow) {
    DialogueRig t;
    CycleTexts(t);
    t.Keyin("ButtonCycleDef155 ButtonGoto155 5 ButtonEnt155 ButtonEnt155 2 ButtonEnt155 1 0 ButtonEnt155 3");
    // The third row's depth, then its F word in cell 8 of the same row.
    EXPECT_EQ(t.Cell(1), "CYCL DEF 5.3");
    t.Keyin("ButtonEnt155");
    EXPECT_EQ(t.Cell(8), "F");
    EXPECT_EQ(t.Panel.DialogueStep, 5);
    t.Keyin("1 0 0 ButtonEnt155");
    EXPECT_EQ(t.Words(4), CycleRow({"CYCL DEF 5.3", "PECKG", "  +   3.000", "", "", "", "", "F100"}));
    // Row 5.4: the radius, its keyword message 129 and its prompt 121.
    EXPECT_EQ(t.Cell(1), "CYCL DEF 5.4");
    EXPECT_EQ(t.Cell(2), "RADIUS");
    EXPECT_EQ(t.Screen.Prompt(), "CIRCLE RADIUS R ?");
    EXPECT_EQ(t.Panel.DialogueStep, 6);
    t.Keyin("2 5 ButtonEnt155");
    EXPECT_EQ(t.Words(5), CycleRow({"CYCL DEF 5.4", "RADIUS", " +  25.000"}));
    // The feed row starts with its F; the direction follows it.
    EXPECT_EQ(t.Cell(3), "F");
    t.Keyin("5 0 ButtonEnt155 +/- ButtonEnt155");
    EXPECT_EQ(t.Words(6), CycleRow({"CYCL DEF 5.5", "", "F50", " DR-"}));
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_FALSE(t.Refused());
}

// A cycle 3 definition as a stored program, after the program's first row.
const std::vector<std::string> kSlotMilling = {
    "BEGIN PGM|1|MM",           "CYCL DEF 3.0|SLOT MILLING",      "CYCL DEF 3.1|SET UP| +   2.000",
    "CYCL DEF 3.2|DEPTH| -  10.000", "CYCL DEF 3.3|PECKG| +   5.000||||| F80", "CYCL DEF 3.4|| +  60.000",
    "CYCL DEF 3.5|| +  20.000", "CYCL DEF 3.6||F250",             "END PGM|1|MM"};

TEST(CycleDefinition, RightOpensAStoredParameterRowAtItsStepAndNotTheNameRow) {
    struct Case {
        int Row;
        bool Opens;
        int Step;
        const char* Prompt;
    };
    // Rows 3.4 on are entered two steps after their number.
    const Case cases[] = {{1, false, -1, ""}, {2, true, 2, "SET UP CLEARANCE ?"}, {4, true, 4, "Message 25"},
                          {5, true, 6, "Message 31"}, {7, true, 8, "FEED RATE F ? "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        DialogueRig t;
        CycleTexts(t);
        t.Program(kSlotMilling);
        t.CurrentLine = c.Row;
        t.Keyin("ButtonRightArrow155");
        EXPECT_EQ(t.Panel.DialogueOpen, c.Opens);
        EXPECT_EQ(t.Panel.DialogueStep, c.Step);
        EXPECT_EQ(t.Panel.EditingStoredBlock, c.Opens);
        EXPECT_EQ(t.Screen.Prompt(), c.Prompt);
        if (c.Opens) {
            EXPECT_EQ(t.State.CycleNumber, 3);
            EXPECT_EQ(t.Words(c.Row), std::vector<std::string>(t.Grid.State().Buffer.begin() + 1, t.Grid.State().Buffer.end()));
        }
        EXPECT_FALSE(t.Refused());
    }
}

TEST(CycleDefinition, AChangedStoredRowIsWrittenBackByEndOrAnArrowAndNothingElseMoves) {
    for (const char* store : {"EndButton", "ButtonRightArrow155", "ButtonLeftArrow155"}) {
        SCOPED_TRACE(store);
        DialogueRig t;
        CycleTexts(t);
        t.Program(kSlotMilling);
        t.CurrentLine = 5;
        std::vector<Words> before;
        for (int r = 0; r < 10; ++r) before.push_back(t.Words(r));
        t.Keyin("ButtonRightArrow155 4 5 ButtonEnt155");
        // ENT changes the field in place; the row waits to be stored.
        EXPECT_EQ(t.Panel.DialogueStep, 6);
        EXPECT_EQ(t.Words(5), before[5]);
        t.Keyin(store);
        // The row keeps its blank letter behind the mark's place.
        before[5][2] = "  +  45.000";
        for (int r = 0; r < 10; ++r) EXPECT_EQ(t.Words(r), before[static_cast<std::size_t>(r)]) << "row " << r;
        EXPECT_EQ(t.CurrentLine, 5);
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_FALSE(t.Panel.EditingStoredBlock);
    }
}

}  // namespace
}  // namespace trunovo::heidenhain
