// The conversational block dialogue driven key by key through the key
// dispatcher, as the panel's keys press it: the value entry of one field
// (the cell as typed and as committed, the I lamp, axis relabels, the
// point, +/-, CE, NO ENT, the refusals), the opening keys and the frame
// (prompt 55, END and its defaults, GOTO), the path block steps on both
// keypads (the 155 ENT's early end and jump to the compensation, 451, the
// compensation step, CALL LBL's repetition, TOOL CALL by hand and the MDI
// block as MdiBlockText), RL/RR, P in the 355 and the jog increment's
// digits. Expected cells are worked out by hand from the entry rules: a
// committed signed value is mark, letter, sign and the number right-aligned
// in 8 with 3 decimals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {
namespace {

using K = PanelKey;
using shared::ControlType;
using testing::DialogueRig;

// --- value entry: one field ----------------------------------------------------------

struct EntryCase {
    const char* Keys;  // after L on the standard keypad
    const char* Cell2;
    const char* Cell3;
    const char* Entry;
    int Step;
};

TEST(BlockDialogueValueEntry, TheLBlocksFirstFieldAsTypedAndAsCommitted) {
    const EntryCase cases[] = {
        // The axis key labels the empty cell; the typed value follows the sign.
        {"xbutton", "X", "", "", 1},
        {"xbutton 1 2 . 5", " X+12.5", "", "12.5", 1},
        // ENT commits the number formatted; no placeholder from the axis.
        {"xbutton 1 2 . 5 ButtonEnt", " X+  12.500", "", "", 2},
        // The I lamp marks the committed value incremental.
        {"ButtonI xbutton 1 2 . 5 ButtonEnt", "IX+  12.500", "", "", 2},
        // Another axis key commits and labels the next field.
        {"xbutton 1 0 ybutton", " X+  10.000", "Y", "", 2},
        // Point first gives "0."; a second point adds nothing.
        {". .", "  +0.", "", "0.", 1},
        {"xbutton 1 2 . 5 +/-", " X-12.5", "", "12.5", 1},
        {"xbutton 1 2 . 5 +/- +/-", " X+12.5", "", "12.5", 1},
        {"xbutton 1 2 . 5 +/- CEbutton", " X-0", "", "", 1},
        // NO ENT skips an incremental coordinate with a blank mark.
        {"ButtonNoEnt", " ", "", "", 2},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.Keys);
        DialogueRig t;
        t.Keyin("LinearButton");
        t.Keyin(c.Keys);
        EXPECT_EQ(t.Cell(2), c.Cell2);
        EXPECT_EQ(t.Cell(3), c.Cell3);
        EXPECT_EQ(t.Panel.LcdPanel, c.Entry);
        EXPECT_EQ(t.Panel.DialogueStep, c.Step);
        EXPECT_FALSE(t.Refused());
    }
}

TEST(BlockDialogueValueEntry, RefusalsChangeNothingAndIgnoredKeysAreSilent) {
    {
        SCOPED_TRACE("ENT with an empty entry at the furthest step");
        DialogueRig t;
        t.Keyin("LinearButton xbutton ButtonEnt");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Cell(2), "X");
        EXPECT_EQ(t.Panel.DialogueStep, 1);
    }
    {
        SCOPED_TRACE("NO ENT on a field that may not be skipped (TOOL DEF's number)");
        DialogueRig t;
        t.Keyin("ButtonToolDef 5 ButtonNoEnt");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Cell(2), " 5");
        EXPECT_EQ(t.Panel.LcdPanel, "5");
        EXPECT_EQ(t.Panel.DialogueStep, 1);
    }
    {
        SCOPED_TRACE("digits on a DR field, a second TOOL DEF during an L");
        DialogueRig t;
        t.Keyin("CButton xbutton 1 ButtonEnt ybutton 2 ButtonEnt");
        ASSERT_EQ(t.Panel.DialogueStep, 3);
        EXPECT_EQ(t.Cell(6), "DR");
        t.Keyin("5 ButtonToolDef");
        EXPECT_EQ(t.Cell(6), "DR");
        EXPECT_EQ(t.Panel.LcdPanel, "");
        EXPECT_EQ(t.Panel.DialogueKind, 9);
        EXPECT_FALSE(t.Refused());
        // A DR field takes ENT with an empty entry.
        t.Keyin("+/- ButtonEnt");
        EXPECT_EQ(t.Cell(6), " DR-");
        EXPECT_EQ(t.Panel.DialogueStep, 4);
    }
}

TEST(BlockDialogueValueEntry, UnsignedFieldsAndNoEnt) {
    DialogueRig t;
    // To the F field of an L on the standard keypad, skipping the rest.
    t.Keyin("LinearButton xbutton 1 ButtonEnt ButtonNoEnt ButtonNoEnt ButtonNoEnt");
    ASSERT_EQ(t.Panel.DialogueStep, 5);
    EXPECT_EQ(t.Cell(7), "R");
    EXPECT_EQ(t.Screen.Prompt(), "FEED RATE F ? ");
    t.Keyin("ButtonNoEnt");
    EXPECT_EQ(t.Cell(8), "F");
    DialogueRig f;
    f.Keyin("LinearButton xbutton 1 ButtonEnt ButtonNoEnt ButtonNoEnt ButtonNoEnt 1 0 0 ButtonEnt");
    EXPECT_EQ(f.Cell(8), "F100");
    EXPECT_EQ(f.Cell(9), "M");
    EXPECT_EQ(f.Screen.Prompt(), "MISCELLANEOUS FUNCTION M ?");
}

TEST(BlockDialogueValueEntry, ThePKeyTurnsA355LineIntoAPolarLineOnlyBeforeAValue) {
    DialogueRig t(Lamp::LedEdit, ControlType::HeidenHain355);
    t.Keyin("ButtonL155 ButtonPolar155");
    EXPECT_EQ(t.Panel.DialogueKind, 27);
    EXPECT_EQ(t.Cell(1), "LP");
    EXPECT_EQ(t.Cell(2), "PR");
    EXPECT_EQ(t.Panel.DialogueStep, 1);
    EXPECT_TRUE(t.Lamps.Lit(Lamp::LedP155));

    DialogueRig v(Lamp::LedEdit, ControlType::HeidenHain355);
    v.Keyin("ButtonL155 1 ButtonPolar155");
    EXPECT_EQ(v.Panel.DialogueKind, 6);
    EXPECT_TRUE(v.Lamps.Lit(Lamp::LedP));
}

TEST(BlockDialogueValueEntry, JogIncrementDigitsAndTheEntryMirror) {
    for (const bool table : {true, false}) {
        DialogueRig t(Lamp::LedIncJog);
        t.Panel.DialogueKind = shared::kDialogueJogIncrement;
        t.Screen.IncJogTable = table;
        t.Keyin("2 5");
        EXPECT_EQ(t.Panel.LcdPanel, table ? "5" : "25");
        // The jog increment's entry shows on the prompt line's panel too.
        EXPECT_EQ(t.Panel.LcdPanel155, t.Panel.LcdPanel);
    }
    DialogueRig m(Lamp::LedEdit);
    m.Dialogue.LcdPanelChange("1,5");
    EXPECT_EQ(m.Panel.LcdPanel, "1.5");
    EXPECT_EQ(m.Panel.LcdPanel155, "1.5");
    m.Light(Lamp::LedMdi);
    m.Dialogue.LcdPanelChange("7");
    EXPECT_EQ(m.Panel.LcdPanel155, "1.5");
}

TEST(BlockDialogueValueEntry, EntOnAStoredBlockPutsTheMarkBeforeTheLetter) {
    // A cell keyed on the panel has the mark's place; one read from
    // program text begins with its letter, which keeps it.
    const std::pair<const char*, const char*> cases[] = {{" X+  10.000", "IX+  10.000"}, {"X+  10.000", "IX+  10.000"}};
    for (const auto& [stored, marked] : cases) {
        SCOPED_TRACE(stored);
        DialogueRig t;
        t.Panel.DialogueOpen = true;
        t.Panel.EditingStoredBlock = true;
        t.Panel.DialogueKind = 6;
        t.Panel.DialogueStep = 1;
        t.Cell(1) = "L";
        t.Cell(2) = stored;
        t.Keyin("ButtonI ButtonEnt155");
        EXPECT_EQ(t.Cell(2), marked);
        // The field stays current on a stored block.
        EXPECT_EQ(t.Panel.DialogueStep, 1);
        EXPECT_FALSE(t.Refused());
    }
}

TEST(BlockDialogueFrame, TheDialectsHandOffAndThe145WaitsAfterTheLastField) {
    DialogueRig t(Lamp::LedEdit, ControlType::Heidenhain145);
    t.Keyin("ButtonLblSet 7 ButtonEnt");
    // The 145 shows the block complete and stores it with the next key.
    EXPECT_EQ(t.Screen.Prompt(), "BLOCK COMPLETE");
    EXPECT_TRUE(t.Panel.DialogueOpen);
    EXPECT_EQ(t.RowCell(1, 2), "");
    t.Keyin("ButtonEnt");
    EXPECT_EQ(t.RowCell(1, 1), "LBL");
    EXPECT_EQ(t.RowCell(1, 2), "7");
    EXPECT_FALSE(t.Panel.DialogueOpen);
    // Every key the 145 takes leaves the editor's caret at its start.
    EXPECT_GE(t.Around.Count("CaretAtStart"), 3);
}

TEST(BlockDialogueFrame, NoEntInTheExtDialogueAsksBeforeCopying) {
    for (const bool yes : {true, false}) {
        DialogueRig t;
        t.Around.Confirms = yes;
        t.Around.Editor = {"editor's own"};
        t.Panel.DialogueKind = shared::kDialogueExtTransfer;
        t.Panel.DialogueOpen = true;
        t.Keyin("ButtonNoEnt155");
        EXPECT_TRUE(t.Around.Has("Ask Message 208"));
        EXPECT_EQ(t.Around.Has("ShowMainEditor"), yes);
        EXPECT_EQ(t.Around.Has("Paused Message 214"), yes);
        EXPECT_EQ(t.Around.Has("HideMainEditor"), yes);
        // Yes copies the panel's two rows into the editor; either answer
        // closes the dialogue.
        const std::vector<std::string> editor =
            yes ? std::vector<std::string>{"0 L X+0", "1 L X+1"} : std::vector<std::string>{"editor's own"};
        EXPECT_EQ(t.Around.Editor, editor);
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
}

// --- the frame -------------------------------------------------------------------------

TEST(BlockDialogueFrame, OpeningKeysAndTheStandardEntWithNoDialogue) {
    DialogueRig t;
    t.Keyin("ButtonEnt155");
    EXPECT_TRUE(t.Screen.Prompts.empty());
    t.Keyin("ButtonEnt");
    EXPECT_EQ(t.Screen.Prompt(), "SELECT A BLOCK FUNCTION");
    EXPECT_EQ(t.Panel.DialogueStep, -1);
    EXPECT_FALSE(t.Panel.DialogueOpen);

    // The block opens in a new row after the current one.
    t.CurrentLine = 1;
    t.Keyin("ButtonL155");
    EXPECT_EQ(t.CurrentLine, 2);
    EXPECT_EQ(t.Cell(0), " 2");
    EXPECT_EQ(t.Cell(1), "L");
    EXPECT_EQ(t.Screen.Prompt(), "COORDINATES ?");
    EXPECT_TRUE(t.Panel.DialogueOpen);

    // Nothing opens outside EDIT but TOOL CALL and STOP.
    DialogueRig a(Lamp::LedRun);
    a.Keyin("ButtonL155 ButtonToolDef");
    EXPECT_FALSE(a.Panel.DialogueOpen);
}

TEST(BlockDialogueFrame, EndCompletesTheBlockWithDefaults) {
    {
        SCOPED_TRACE("L after its first coordinate");
        DialogueRig t;
        t.Keyin("LinearButton xbutton 1 0 ButtonEnt EndButton");
        EXPECT_EQ(t.RowCell(1, 1), "L");
        EXPECT_EQ(t.RowCell(1, 2), " X+  10.000");
        EXPECT_EQ(t.RowCell(1, 7), "R");
        EXPECT_EQ(t.RowCell(1, 8), "F");
        EXPECT_EQ(t.RowCell(1, 9), "M");
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.Panel.DialogueStep, -1);
    }
    {
        SCOPED_TRACE("CR keeps the direction it holds");
        DialogueRig t;
        t.Keyin("Cr");
        t.Cell(4) = " DR+";
        t.Keyin("EndButton");
        EXPECT_EQ(t.RowCell(1, 1), "CR");
        EXPECT_EQ(t.RowCell(1, 4), " DR+");
        EXPECT_EQ(t.RowCell(1, 7), "R");
        EXPECT_EQ(t.RowCell(1, 8), "F");
        EXPECT_EQ(t.RowCell(1, 9), "M");
    }
    {
        SCOPED_TRACE("TOOL DEF has no defaults");
        DialogueRig t;
        t.Keyin("ButtonToolDef EndButton");
        EXPECT_TRUE(t.Refused());
        EXPECT_TRUE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.RowCell(1, 1), "");
    }
    {
        SCOPED_TRACE("CC stored by its commit is not stored again");
        DialogueRig t;
        t.Keyin("ButtonCC155 ButtonX155 2 0 EndButton");
        EXPECT_EQ(t.RowCell(1, 1), "CC");
        EXPECT_EQ(t.RowCell(1, 2), " X+  20.000");
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
}

TEST(BlockDialogueFrame, GotoAndTheCycleChoice) {
    DialogueRig t;
    t.Keyin("ButtonGoto155");
    EXPECT_EQ(t.Panel.DialogueKind, 25);
    EXPECT_EQ(t.Screen.Prompt(), "GOTO NUMBER ?");
    EXPECT_TRUE(t.Panel.LcdPanel155Visible);
    DialogueRig o;
    o.Keyin("LinearButton ButtonGoTo");
    EXPECT_TRUE(o.Refused());
    EXPECT_EQ(o.Panel.DialogueKind, 6);

    // GOTO while a cycle is chosen: 7 picks cycle 7's prompt, 11 nothing.
    for (const auto& [typed, cycle] : {std::pair{"7", 7}, std::pair{"11", 1}}) {
        DialogueRig c;
        c.Around.Texts[50] = "DATUM SHIFT";
        c.State.CycleNumber = 1;
        c.Panel.ChoosingCycle = true;
        c.Panel.DialogueKind = 25;
        c.Panel.LcdPanel = typed;
        c.Keyin("ButtonEnt155");
        EXPECT_EQ(c.State.CycleNumber, cycle);
        EXPECT_EQ(c.Panel.DialogueKind, 2);
        if (cycle == 7) EXPECT_EQ(c.Screen.Prompts.front(), "DATUM SHIFT");
    }
}

// --- path, tool and label blocks --------------------------------------------------------

TEST(BlockDialoguePathBlocks, AWholeLBlockOnThe155Keypad) {
    DialogueRig t;
    t.Keyin("ButtonL155");
    EXPECT_EQ(t.Screen.Prompt(), "COORDINATES ?");
    t.Keyin("ButtonX155 1 0 ButtonY155");
    EXPECT_EQ(t.Cell(2), " X+  10.000");
    EXPECT_EQ(t.Cell(3), "Y");
    EXPECT_EQ(t.Screen.Prompt(), "COORDINATES ?");
    t.Keyin("2 0 ButtonEnt155");
    // The 155's ENT ends the coordinates: on to the compensation.
    EXPECT_EQ(t.Cell(3), " Y+  20.000");
    EXPECT_EQ(t.Panel.DialogueStep, 4);
    EXPECT_EQ(t.Cell(7), "R");
    EXPECT_EQ(t.Screen.Prompt(), "RADIUS COMP.: RL/RR/NO COMP. ?");
    t.Keyin("ButtonEnt155");
    EXPECT_EQ(t.Cell(7), "R0");
    EXPECT_EQ(t.Cell(8), "F");
    EXPECT_EQ(t.Screen.Prompt(), "FEED RATE F ? ");
    t.Keyin("1 0 0 ButtonEnt155");
    EXPECT_EQ(t.Cell(9), "M");
    EXPECT_EQ(t.Screen.Prompt(), "MISCELLANEOUS FUNCTION M ?");
    t.Keyin("3 ButtonEnt155");
    const std::vector<std::string> row(t.Grid.Row(1)->begin() + 1, t.Grid.Row(1)->end());
    EXPECT_EQ(row, (std::vector<std::string>{"L", " X+  10.000", " Y+  20.000", "", "", "", "R0", "F100", "M3"}));
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_EQ(t.Cell(2), "");

    // Without an axis key the value alone is the block, stored at once by
    // ENT or by END, without defaults.
    for (const char* end : {"ButtonEnt155", "EndButton"}) {
        SCOPED_TRACE(end);
        DialogueRig b;
        b.Keyin("ButtonL155 1 0");
        b.Keyin(end);
        EXPECT_EQ(b.RowCell(1, 2), "     10.000");
        EXPECT_EQ(b.RowCell(1, 7), "");
        EXPECT_TRUE(b.State.BlockEndedEarly);
        EXPECT_FALSE(b.Panel.DialogueOpen);
    }
}

TEST(BlockDialoguePathBlocks, TheStandardEntWalksThroughTheThreeCoordinates) {
    DialogueRig t;
    t.Keyin("LinearButton xbutton 1 ButtonEnt");
    EXPECT_EQ(t.Panel.DialogueStep, 2);
    EXPECT_EQ(t.Screen.Prompt(), "COORDINATES ?");
    t.Keyin("ybutton 2 ButtonEnt");
    EXPECT_EQ(t.Cell(3), " Y+   2.000");
    EXPECT_EQ(t.Panel.DialogueStep, 3);
    EXPECT_EQ(t.Screen.Prompt(), "COORDINATES ?");
    // The third coordinate is Z unless an axis key names another.
    t.Keyin("3 ButtonEnt");
    EXPECT_EQ(t.Cell(6), " Z+   3.000");
    EXPECT_EQ(t.Panel.DialogueStep, 4);
    EXPECT_EQ(t.Cell(7), "R");
    EXPECT_EQ(t.Screen.Prompt(), "RADIUS COMP.: RL/RR/NO COMP. ?");
}

TEST(BlockDialoguePathBlocks, TheCompensationStepByLampAndKey) {
    struct Case {
        const char* Open;
        const char* Rl;  // "" or the RL/RR key
        const char* Key;
        const char* Cell7;
    };
    const Case cases[] = {
        {"ButtonL155 ButtonX155 1 0 ButtonEnt155", "ButtonRleft155", "ButtonEnt155", "RL"},
        {"ButtonL155 ButtonX155 1 0 ButtonEnt155", "ButtonRright", "ButtonEnt", "RR"},
        {"ButtonL155 ButtonX155 1 0 ButtonEnt155", "", "ButtonNoEnt155", "R"},
        // Any other key goes on to F, the placeholder left as it is.
        {"ButtonL155 ButtonX155 1 0 ButtonEnt155", "ButtonRleft", "5", "R"},
        // The single-axis block's compensation is a sign.
        {"xbutton 1 0 ButtonEnt", "ButtonRright", "ButtonEnt", "R+"},
        {"xbutton 1 0 ButtonEnt", "ButtonRleft", "ButtonEnt", "R-"},
        {"xbutton 1 0 ButtonEnt", "", "ButtonEnt", "R0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Open) + " / " + c.Rl + " / " + c.Key);
        DialogueRig t;
        t.Keyin(c.Open);
        t.Keyin(c.Rl);
        t.Keyin(c.Key);
        EXPECT_EQ(t.Cell(7), c.Cell7);
        EXPECT_EQ(t.Cell(8), "F");
        EXPECT_EQ(t.Screen.Prompt(), "FEED RATE F ? ");
    }
    DialogueRig s;
    s.Keyin("xbutton");
    EXPECT_EQ(s.Panel.DialogueKind, 15);
    EXPECT_EQ(s.Cell(1), "");
    EXPECT_EQ(s.Cell(2), "X");
    // The right arrow at the compensation leaves it unchosen; the CP
    // block's feed prompt then shows the feed.
    DialogueRig p;
    p.Keyin("ButtonP ButtonC155");
    ASSERT_EQ(p.Panel.DialogueKind, 28);
    p.Panel.DialogueStep = 4;
    p.Cell(7) = "R";
    p.Dialogue.ButtonEntClick(K::ButtonRightArrow155);
    EXPECT_EQ(p.Cell(7), "R");
    EXPECT_EQ(p.Screen.Prompt(), "FEED RATE F ? 250.0");
}

TEST(BlockDialoguePathBlocks, The155EntOnCircleCentreAndCircle) {
    DialogueRig cc;
    cc.Keyin("ButtonCC155 ButtonX155 2 0 ButtonEnt155");
    EXPECT_EQ(cc.RowCell(1, 1), "CC");
    EXPECT_EQ(cc.RowCell(1, 2), " X+  20.000");
    EXPECT_FALSE(cc.Panel.DialogueOpen);

    for (const char* open : {"ButtonC155", "Cr"}) {
        SCOPED_TRACE(open);
        DialogueRig c;
        c.Keyin(open);
        c.Keyin("1 0 ButtonEnt155");
        EXPECT_TRUE(c.Around.Has("Plain AXIS FIRST"));
        EXPECT_EQ(c.Panel.DialogueStep, 1);
        EXPECT_EQ(c.Cell(3), "");
        EXPECT_TRUE(c.Panel.DialogueOpen);
    }
}

TEST(BlockDialoguePathBlocks, CallLabelRepetition) {
    DialogueRig t;
    t.Keyin("ButtonLabelCall155 5 ButtonEnt 2 ButtonEnt");
    EXPECT_EQ(t.RowCell(1, 1), "CALL LBL");
    EXPECT_EQ(t.RowCell(1, 2), "5");
    EXPECT_EQ(t.RowCell(1, 3), "REP 2  /2");
    EXPECT_FALSE(t.Panel.DialogueOpen);
    DialogueRig n;
    n.Keyin("ButtonLblCall 5 ButtonEnt ButtonNoEnt");
    EXPECT_EQ(n.RowCell(1, 3), "REP ");
    DialogueRig e;
    e.Keyin("ButtonLblCall 5 ButtonEnt ButtonEnt");
    EXPECT_TRUE(e.Refused());
    EXPECT_EQ(e.Panel.DialogueStep, 2);
    EXPECT_TRUE(e.Panel.DialogueOpen);
}

TEST(BlockDialoguePathBlocks, BlocksTypedOutsideEditBecomeMdiBlockText) {
    {
        SCOPED_TRACE("TOOL CALL in MANUAL");
        DialogueRig t(Lamp::LedManual);
        t.Keyin("ButtonToolCall155");
        EXPECT_EQ(t.Cell(0), " ");
        EXPECT_EQ(t.CurrentLine, 0);
        t.Keyin("5 ButtonEnt155 ButtonZ155 1 5 0 0 ButtonEnt155");
        EXPECT_EQ(t.Grid.State().MdiBlockText, "TOOL CALL5ZS1500.000");
        EXPECT_TRUE(t.Around.Has("ShowSpindleSpeed 1500"));
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.RowCell(1, 1), "L");
        EXPECT_EQ(t.RowCell(2, 1), "");
    }
    {
        SCOPED_TRACE("an MDI move");
        DialogueRig t(Lamp::LedMdi);
        t.Keyin("ButtonX155 1 0 ButtonEnt155 ButtonEnt155 1 0 0 ButtonEnt155 3 ButtonEnt155");
        EXPECT_EQ(t.Grid.State().MdiBlockText, " X+  10.000R0F100M3");
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
    {
        SCOPED_TRACE("END in MDI refuses defaults and takes the block");
        DialogueRig t(Lamp::LedMdi);
        t.Keyin("ButtonZ155 5 ButtonEnt155 EndButton");
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(t.Grid.State().MdiBlockText, " Z+   5.000R");
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
}

// An M field takes what an M code can be, M0 to M99: a third digit is
// refused (M8040 used to be taken, stored and cut at the screen's edge),
// and the field keeps its two digits for ENT.
TEST(BlockDialoguePathBlocks, AnMFieldRefusesAThirdDigit) {
    struct Case {
        const char* Name;
        ControlType Dialect;
        Lamp Mode;
        const char* Keys;
        const char* Stored;  // the STOP row's M cell, or the MDI block
    };
    const Case cases[] = {
        {"STOP on the 155", ControlType::HeidenHain155, Lamp::LedEdit, "ButtonStop155 8 0 4 0 ButtonEnt155", "M80"},
        {"STOP on the 355", ControlType::HeidenHain355, Lamp::LedEdit, "ButtonStop155 8 0 4 0 ButtonEnt155", "M80"},
        {"an MDI move", ControlType::HeidenHain155, Lamp::LedMdi,
         "ButtonX155 1 0 ButtonEnt155 ButtonEnt155 1 0 0 ButtonEnt155 3 0 4 ButtonEnt155", " X+  10.000R0F100M30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DialogueRig t(c.Mode, c.Dialect);
        t.Keyin(c.Keys);
        EXPECT_TRUE(t.Refused());
        EXPECT_EQ(c.Mode == Lamp::LedMdi ? t.Grid.State().MdiBlockText : t.RowCell(1, 9), c.Stored);
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
}

}  // namespace
}  // namespace trunovo::heidenhain
