// Renumbering the program's blocks, as a function of the lines and through
// the check panel's N button.
#include "services/programs/n_block_renumber.h"

#include <gtest/gtest.h>

#include "app/editor/edit_key.h"
#include "app/editor/editor_navigation.h"
#include "app/panels/check_panel_commands.h"
#include "shared/text/editor_lines.h"

namespace trunovo::services {

using app::CheckPanelCommands;
using app::CheckPanelState;
using app::EditKey;
using app::PlainEditorCaret;
namespace {

using Lines = std::vector<std::string>;

TEST(RenumberNBlocks, NumbersTheBlocksAndTouchesNothingOutsideTheNWord) {
    struct Case {
        const char* name;
        Lines in;
        Lines out;
        // The last number given; -1 is the value set before the call and is expected back when no
        // line was numbered.
        std::int64_t last;
    };
    const Case cases[] = {
        {"lines without a number, empty lines and the end mark",
         {"G01 X10", "N5 G00", "", "%"},
         {"N10 G01 X10", "N15 G00", "", "%"},
         15},
        {"a longer number is replaced whole", {"N100 G01"}, {"N10 G01"}, 10},
        {"the number stays where it stands", {" N5 G00"}, {" N10 G00"}, 10},
        {"also inside the block", {"G01 N5 X10"}, {"G01 N10 X10"}, 10},
        {"a lower-case word and blanks inside it", {"g01 n 7 x1"}, {"g01 N10 x1"}, 10},
        {"lines with START or % are passed over and not counted",
         {"%O0001 START", "G00", "X1 %", "G01"},
         {"%O0001 START", "N10 G00", "X1 %", "N15 G01"},
         15},
        {"an N in a comment is no N word", {"G00 (NOTE)"}, {"N10 G00 (NOTE)"}, 10},
        {"an N without a value is no N word", {"N G00"}, {"N10 N G00"}, 10},
        {"a line of blanks is not empty", {"  "}, {"N10   "}, 10},
        {"nothing to number", {"", "%"}, {"", "%"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases rest on the defaults, start 10 and step 5: the first numbered block gets N10
        // and the second N15, whatever number stood there before.
        NBlockNumbers numbers;
        numbers.LastNBlockNumber = -1;
        EXPECT_EQ(RenumberNBlocks(c.in, numbers), c.out);
        EXPECT_EQ(numbers.LastNBlockNumber, c.last);
    }
}

TEST(RenumberNBlocks, StartAndStepFromTheEdits) {
    // The edits' texts give start 100 and step 20, so three blocks get 100, 120 and 140, and the
    // last of these is reported back.
    NBlockNumbers numbers{NBlockEditNumber("100"), NBlockEditNumber("20"), 0};
    EXPECT_EQ(RenumberNBlocks({"G00", "G01", "G02"}, numbers), (Lines{"N100 G00", "N120 G01", "N140 G02"}));
    EXPECT_EQ(numbers.LastNBlockNumber, 140);
    // An empty edit counts as 0, and a value too large for a 32-bit int stops at 2147483647
    // instead of wrapping.
    EXPECT_EQ(NBlockEditNumber(""), 0);
    EXPECT_EQ(NBlockEditNumber("99999999999"), 2147483647);
    // Large numbers are written whole.
    NBlockNumbers large{2147483647, 2147483647, 0};
    // 2147483647 + 2147483647 = 4294967294 does not fit a signed 32-bit int, so the counting needs
    // a wider type.
    EXPECT_EQ(RenumberNBlocks({"A", "B"}, large), (Lines{"N2147483647 A", "N4294967294 B"}));

    // Besides the digits the edit takes backspace, so a typed number can be corrected; signs,
    // points and blanks are refused.
    for (char key : std::string("0123456789\b")) EXPECT_TRUE(NblockEditAcceptsKey(key)) << key;
    for (char key : std::string("-+. aZ\r")) EXPECT_FALSE(NblockEditAcceptsKey(key)) << key;
}

// Stands for the panel's latching EDIT key: pressing it sets down, so a second click finds
// EditDown true and presses stays at 1.
struct RecordingEditKey final : EditKey {
    bool EditDown() const override { return down; }
    void PressEdit() override {
        ++presses;
        down = true;
    }
    bool down = false;
    int presses = 0;
};

class RenumberButton : public ::testing::Test {
protected:
    // Builds the commands on the fixture's own members, so a test sets up a click and reads its
    // effects through those same members.
    CheckPanelCommands Commands() {
        return CheckPanelCommands({state, app, currentLine, numbers, machine, install, config, control, editor, caret,
                                   edit, messenger, messages, '.'});
    }

    CheckPanelState state;
    AppState app;
    int currentLine = 3;
    NBlockNumbers numbers;
    shared::MachineTypeState machine;
    std::string install;
    shared::ConfigurationState config;
    shared::ControlSelection control;
    shared::PlainEditorLines editor;
    PlainEditorCaret caret;
    RecordingEditKey edit;
    shared::RecordingMessenger messenger;
    shared::MessageTable messages;
};

TEST_F(RenumberButton, PressesEditTakesTheEditsAndMarksTheProgramChanged) {
    editor.SetLines({"G00 X1", "%"});
    machine.Settings.NblockStartEdit = "50";
    // With a single block to number, the step of 2 is stored but does not show in the text.
    machine.Settings.NblockIncrementEdit = "2";
    Commands().RenumberNblockClick();
    EXPECT_EQ(editor.Lines(), (Lines{"N50 G00 X1", "%"}));
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(edit.presses, 1);
    EXPECT_EQ(numbers.NBlockStartNumber, 50);
    EXPECT_EQ(numbers.NBlockIncrement, 2);
    EXPECT_EQ(numbers.LastNBlockNumber, 50);

    // EDIT already down is not pressed again.
    Commands().RenumberNblockClick();
    EXPECT_EQ(edit.presses, 1);
    // A second run replaces N50 by N50 rather than adding another number in front, so the text
    // stays the same.
    EXPECT_EQ(editor.Lines(), (Lines{"N50 G00 X1", "%"}));
}

TEST_F(RenumberButton, DoesNothingAtAllWhileAProgramRuns) {
    app.ProgramRunning = true;
    editor.SetLines({"G00 X1"});
    Commands().RenumberNblockClick();
    EXPECT_EQ(editor.Lines(), (Lines{"G00 X1"}));
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(edit.presses, 0);
    // The refusal is silent: no message is shown, and the last number keeps its initial 0.
    EXPECT_TRUE(messenger.Texts.empty());
    EXPECT_EQ(numbers.LastNBlockNumber, 0);
}

TEST_F(RenumberButton, WorksOnlyWhileUseNBlocksIsChecked) {
    // One commands object serves the whole test, so RenumberEnabled has to read the setting afresh
    // after each click.
    CheckPanelCommands commands = Commands();
    EXPECT_FALSE(commands.RenumberEnabled());
    commands.UseNblocksClick(true);
    EXPECT_TRUE(machine.Settings.UseNblocks);
    EXPECT_TRUE(commands.RenumberEnabled());
    commands.UseNblocksClick(false);
    EXPECT_FALSE(commands.RenumberEnabled());
}

}  // namespace
}  // namespace trunovo::services
