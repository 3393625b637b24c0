// The axis keys X, Y and Z by the lit mode lamp: the datum entry in MANUAL
// (and 131 while a dialogue is open, the key still reaching it), a
// single-axis L block in EDIT, an MDI move in MDI, and nothing behind the
// graphics screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "panels/heidenhain/dialogue_rig.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {
namespace {

using testing::DialogueRig;

constexpr const char* kAxisKeysDatumSet = "DATUM SET";

TEST(AxisKeys, ManualOpensTheDatumEntryForTheKeysAxis) {
    struct Case {
        const char* key;
        const char* prompt;
    };
    for (const Case c : {Case{"ButtonX155", "DATUM SET  X="}, Case{"ybutton", "DATUM SET  Y="},
                         Case{"ButtonZ155", "DATUM SET  Z="}}) {
        SCOPED_TRACE(c.key);
        DialogueRig t(Lamp::LedManual);
        t.Around.Texts[54] = kAxisKeysDatumSet;
        t.Panel.EditLineaVisible = t.Panel.EditLinebVisible = true;
        t.Panel.LcdPanel = "7";
        t.Panel.LcdPanel155 = "  +7";
        t.Cell(3) = "+7";
        t.Keyin(c.key);
        EXPECT_EQ(t.Screen.Prompt(), c.prompt);
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueDatumEntry);
        EXPECT_FALSE(t.Panel.EditLineaVisible);
        EXPECT_FALSE(t.Panel.EditLinebVisible);
        EXPECT_TRUE(t.Panel.LcdPanel155Visible);
        EXPECT_EQ(t.Panel.LcdPanel, "");
        EXPECT_EQ(t.Panel.LcdPanel155, "");
        EXPECT_EQ(t.Cell(3), "");
        EXPECT_FALSE(t.Refused());
    }
}

TEST(AxisKeys, ManualXThenAValueAndEntSetsTheXDatum) {
    DialogueRig t(Lamp::LedManual);
    t.Keyin("ButtonX155 2 5 ButtonEnt155");
    EXPECT_EQ(t.Machine.DatumSets, std::vector<std::string>{"+25.000"});
    EXPECT_TRUE(t.Lamps.Lit(Lamp::Xled));
    EXPECT_FALSE(t.Lamps.Lit(Lamp::Yled));
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

TEST(AxisKeys, ManualWithADialogueOpenOrAnIsoLineRefusesAndAnOpenDialogueStillTakesTheKey) {
    // TOOL CALL typed by hand, at its tool-axis field.
    DialogueRig t(Lamp::LedManual);
    t.Keyin("ButtonToolCall155 5 ButtonEnt155");
    ASSERT_EQ(t.Panel.DialogueKind, shared::kLineToolCall);
    ASSERT_EQ(t.Panel.DialogueStep, 2);
    t.Keyin("ButtonZ155");
    EXPECT_TRUE(t.Refused());
    EXPECT_EQ(t.Panel.DialogueKind, shared::kLineToolCall);
    EXPECT_EQ(t.Cell(3), "Z");

    // An ISO line being edited: refused, nothing opens.
    DialogueRig iso(Lamp::LedManual);
    iso.Panel.IsoEditLines[0] = "N10 G01";
    iso.Keyin("ButtonX155");
    EXPECT_TRUE(iso.Refused());
    EXPECT_NE(iso.Panel.DialogueKind, shared::kDialogueDatumEntry);
    EXPECT_FALSE(iso.Panel.DialogueOpen);
}

TEST(AxisKeys, EditOpensASingleAxisBlockInANewRowOrFeedsTheOpenBlock) {
    struct Case {
        const char* key;
        int kind;
    };
    for (const Case c : {Case{"ButtonX155", shared::kLineSingleAxisX}, Case{"ybutton", shared::kLineSingleAxisY},
                         Case{"ButtonZ155", shared::kLineSingleAxisZ}}) {
        SCOPED_TRACE(c.key);
        DialogueRig t(Lamp::LedEdit);
        t.CurrentLine = 1;
        t.Keyin(c.key);
        EXPECT_EQ(t.Panel.DialogueKind, c.kind);
        EXPECT_TRUE(t.Panel.DialogueOpen);
        // The new row stands after the current block, rows 0 and 1 kept.
        EXPECT_EQ(t.CurrentLine, 2);
        EXPECT_EQ(t.RowCell(1, 1), "L");
        EXPECT_EQ(t.RowCell(1, 2), "X+1");
    }
    // During an open L the key is a field key of that block: no new row.
    DialogueRig l(Lamp::LedEdit);
    l.Keyin("ButtonL155");
    const int row = l.CurrentLine;
    l.Keyin("ButtonY155");
    EXPECT_EQ(l.Panel.DialogueKind, shared::kLineStraight);
    EXPECT_EQ(l.CurrentLine, row);
    // The program directory takes no axis key.
    DialogueRig d(Lamp::LedEdit);
    d.Panel.DialogueKind = shared::kDialogueProgramDirectory;
    d.Keyin("ButtonX155");
    EXPECT_EQ(d.Panel.DialogueKind, shared::kDialogueProgramDirectory);
    EXPECT_FALSE(d.Panel.DialogueOpen);
}

TEST(AxisKeys, MdiOpensAnAxisMoveKeepingTheEntryOnlyForY) {
    struct Case {
        const char* key;
        const char* letter;
        bool entryKept;
        int column;
    };
    for (const Case c : {Case{"ButtonX155", "X", false, 0}, Case{"ButtonY155", "Y", true, 0},
                         Case{"zbutton", "Z", false, 2}}) {
        SCOPED_TRACE(c.key);
        DialogueRig t(Lamp::LedMdi);
        t.Around.Texts[9] = "NOMINAL POSITION ?";
        t.Panel.LcdPanel = "12";
        t.Keyin(c.key);
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueMdiBlock);
        EXPECT_TRUE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.Cell(2).substr(0, 1), c.letter);
        EXPECT_EQ(t.Panel.LcdPanel, c.entryKept ? "12" : "");
        // The opening marks its column before the dialogue moves on.
        const auto first = std::find_if(t.Around.Calls.begin(), t.Around.Calls.end(),
                                        [](const std::string& call) { return call.rfind("Highlight ", 0) == 0; });
        ASSERT_NE(first, t.Around.Calls.end());
        EXPECT_EQ(*first, "Highlight " + std::to_string(c.column));
        EXPECT_NE(std::find(t.Screen.Prompts.begin(), t.Screen.Prompts.end(), "NOMINAL POSITION ?"),
                  t.Screen.Prompts.end());
    }
}

TEST(AxisKeys, BehindTheGraphicsScreenTheySelectTheAxisOnly) {
    for (const Lamp mode : {Lamp::LedRun, Lamp::LedManual}) {
        DialogueRig t(mode);
        t.GraphicsMenu = true;
        t.Panel.DialogueOpen = true;
        t.Panel.DialogueKind = shared::kLineToolCall;
        t.Keyin("ButtonY155");
        EXPECT_TRUE(t.Lamps.Lit(Lamp::Yled155));
        EXPECT_EQ(t.JogAxis, 1);
        EXPECT_EQ(t.Panel.DialogueKind, shared::kLineToolCall);
        EXPECT_EQ(t.Cell(3), "");
        EXPECT_FALSE(t.Refused());
    }
}

}  // namespace
}  // namespace trunovo::heidenhain
