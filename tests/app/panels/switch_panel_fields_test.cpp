// The read-out strip's fields and keys: the key filters, the T, F, S and M
// keys with their bad inputs, the tool change over the machine link, and
// the jog increment lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/panels/switch_panel_fields.h"
#include "app/run/run_control_fixture.h"

namespace trunovo::app {
namespace {

using testing::RunControlFixture;

// AcceptFieldKey judges one key against the text already in the field, so each row's text is the
// field before the key goes in. The feed takes a point while it has none: '.' is accepted on "250"
// and refused on "2.5". The speed field refuses a point even on "100".
TEST(SwitchPanelFields, TheFieldsTakeDigitsAndBackspaceAndTheFeedOnePoint) {
    struct Case {
        EntryField field;
        char key;
        const char* text;
        bool taken;
    };
    const Case cases[] = {
        {EntryField::ToolLabel, '7', "1", true},       {EntryField::ToolLabel, kBackspaceKey, "12", true},
        {EntryField::ToolLabel, '.', "1", false},      {EntryField::ToolLabel, 'T', "", false},
        {EntryField::McodeLabel, '-', "0", false},     {EntryField::Speedlabel, ' ', "100", false},
        {EntryField::FeedLabel, '.', "250", true},     {EntryField::FeedLabel, '.', "2.5", false},
        {EntryField::FeedLabel, 'e', "25", false},     {EntryField::Speedlabel, '.', "100", false},
        {EntryField::McodeLabel, '\xe9', "", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(AcceptFieldKey(k.field, k.key, k.text), k.taken)
            << static_cast<int>(k.field) << " '" << k.key << "' on '" << k.text << "'";
}

TEST(SwitchPanelFields, TheToolKeyMakesTheToolCurrentAndDrawsItWhereItStands) {
    RunControlFixture f;
    f.host.Tools().SetCell(12, 1, "SLOTDRILL");
    f.state.ToolPosition = {10, 20, 30};
    f.machine.Settings.AutoToolOffsets = false;
    TbuttonClick(f.context, " 12");
    EXPECT_EQ(f.state.CurrentToolRow, 12);
    EXPECT_EQ(f.state.OffsetRow, 12);
    EXPECT_EQ(f.state.ToolOffsetActive, 1);
    // Calls is compared whole, so the order and the absence of extra calls count too: the row is
    // selected before the pictures, profile and move are shown.
    const std::vector<std::string> calls = {"SelectSettingsToolRow 12", "ShowSelectedToolImages", "SetupToolProfile",
                                            "ShowNewMove", "LibraryIndex", "ToolLibraryListClick"};
    EXPECT_EQ(f.out.Calls, calls);

    // A lathe shows the turning pictures and draws the turning tool; a
    // row that names no tool leaves the library alone.
    RunControlFixture lathe;
    lathe.config.TurningMode = 1;
    TbuttonClick(lathe.context, "3");
    const std::vector<std::string> latheCalls = {"SelectSettingsToolRow 3", "ShowToolPictures", "SetupToolProfile",
                                                 "ShowNewMoveTurn"};
    EXPECT_EQ(lathe.out.Calls, latheCalls);
}

// Refused text leaves no trace: both rows stay at the 4 set beforehand, and neither a call nor a
// message follows. 0 and 100 mark the ends of the range, and "99.6" is refused outright, not cut
// to 99 or rounded to 100.
TEST(SwitchPanelFields, TextsThatAreNoToolAreIgnored) {
    for (const char* text : {"", "abc", "1x", "0", "100", "-3", "99.6"}) {
        RunControlFixture f;
        f.state.CurrentToolRow = 4;
        f.state.OffsetRow = 4;
        TbuttonClick(f.context, text);
        EXPECT_EQ(f.state.CurrentToolRow, 4) << text;
        EXPECT_EQ(f.state.OffsetRow, 4) << text;
        EXPECT_TRUE(f.out.Calls.empty()) << text;
        EXPECT_TRUE(f.runControl.Shown.empty()) << text;
    }
}

TEST(SwitchPanelFields, OverTheLinkTheAutomaticChangerTakesTheToolThroughTheQueue) {
    struct Case {
        int toolChangeOption;
        bool homed, parameterMode;
        std::vector<std::string> tail;  // the calls after the tool's pictures and profile
    };
    // The homing check and the queue are reached only with option 0 and parameter mode off. Homed,
    // tool 7 is queued as two entries, "TOOL CHANGE" and the two-digit "07", before the timers
    // start. Not homed, the click ends at the check and the library is left alone too. Option 1 or
    // parameter mode goes straight to the library.
    const Case cases[] = {
        {0, true, false,
         {"AllAxesHomed", "AddMoveCommand TOOL CHANGE", "AddMoveCommand 07", "StartRunTimers", "LibraryIndex",
          "ToolLibraryListClick"}},
        {0, false, false, {"AllAxesHomed"}},
        {1, true, false, {"LibraryIndex", "ToolLibraryListClick"}},
        {0, true, true, {"LibraryIndex", "ToolLibraryListClick"}},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        f.host.Switches().MachineLink = true;
        f.host.Switches().ParameterMode = k.parameterMode;
        f.machine.Settings.ToolChangeOptions1 = k.toolChangeOption;
        f.host.Tools().SetCell(7, 1, "FACEMILL");
        f.out.Homed = k.homed;
        TbuttonClick(f.context, "7");
        // These three calls open every row. ShowNewMove, which follows them without the link, is
        // absent here even in the rows where nothing is queued.
        std::vector<std::string> expected = {"SelectSettingsToolRow 7", "ShowSelectedToolImages", "SetupToolProfile"};
        expected.insert(expected.end(), k.tail.begin(), k.tail.end());
        EXPECT_EQ(f.out.Calls, expected) << k.toolChangeOption << k.homed << k.parameterMode;
    }
}

TEST(SwitchPanelFields, FeedAndSpeedKeysTakeNumbersAndIgnoreTheRest) {
    RunControlFixture f;
    f.state.FeedRate = 100;
    FbuttonClick(f.context, " 250.5");
    EXPECT_FLOAT_EQ(f.state.FeedRate, 250.5f);
    EXPECT_FLOAT_EQ(f.sim.MdiFeed, 250.5f);
    FbuttonClick(f.context, "");
    FbuttonClick(f.context, "F2");
    EXPECT_FLOAT_EQ(f.state.FeedRate, 250.5f);
    EXPECT_TRUE(f.out.Calls.empty());

    SbuttonClick(f.context, "1200.5");
    EXPECT_EQ(f.state.SpindleSpeed, 1200);
    SbuttonClick(f.context, "12a");
    EXPECT_EQ(f.state.SpindleSpeed, 1200);
    // One call after two clicks: 1200.5 is shown as the whole number 1200, and "12a" is refused
    // whole, not read as 12.
    EXPECT_EQ(f.out.Calls, std::vector<std::string>{"ShowSpindleSpeed 1200"});

    f.out.Calls.clear();
    f.host.Switches().MachineLink = true;
    FbuttonClick(f.context, "80");
    SbuttonClick(f.context, "900");
    EXPECT_EQ(f.out.Calls,
              (std::vector<std::string>{"SendFeedRate", "ShowSpindleSpeed 900", "SendSpindleSpeed"}));
}

TEST(SwitchPanelFields, TheMKeyRunsSpindleAndCoolantCodesAndSendsEveryCodeOverTheLink) {
    struct Case {
        const char* typed;
        bool link, running;
        const char* shown;
        std::vector<std::string> calls;
    };
    // The typed code comes back padded to two digits, "3" as "03", and the link sends that padded
    // form after the simulator's own action. 04 has no such action, so without the link it makes
    // no call. While a program runs, "3" comes back as typed and nothing is called; empty text
    // also does nothing.
    const Case cases[] = {
        {"3", false, false, "03", {"ApplySpindleOn"}},
        {"05", false, false, "05", {"ApplySpindleStop"}},
        {"8", false, false, "08", {"ApplyCoolantOn"}},
        {"09", false, false, "09", {"ApplyCoolantOff"}},
        {"04", false, false, "04", {}},
        {"04", true, false, "04", {"SendMCode 04"}},
        {"3", true, false, "03", {"ApplySpindleOn", "SendMCode 03"}},
        {"3", false, true, "3", {}},
        {"", false, false, "", {}},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        f.host.Switches().MachineLink = k.link;
        f.runControl.Running = k.running;
        EXPECT_EQ(MbuttonClick(f.context, k.typed), k.shown) << k.typed;
        EXPECT_EQ(f.out.Calls, k.calls) << k.typed << k.link << k.running;
    }
}

TEST(SwitchPanelFields, TheJogListsSetTheIncrementFromTheirItems) {
    struct Case {
        const char* item;
        float increment;
    };
    const Case cases[] = {
        {kJogItemsMetric[0], 10.0f},   {kJogItemsMetric[3], 0.1f},  {kJogItemsMetric[4], 0.01f},
        {kJogItemsInch[0], 0.5f},      {kJogItemsInch[4], 0.001f},  {"", 2.0f},
        {"mm", 2.0f},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        // 2.0 differs from the increments the list items give here, so the last two rows, which
        // hold no number, show that the old value is kept; it is still written out and the help
        // context is still set.
        f.jog.JogIncrement = 2.0f;
        JogIncrementChange(f.context, k.item);
        EXPECT_FLOAT_EQ(f.jog.JogIncrement, k.increment) << k.item;
        EXPECT_EQ(f.buttons.HelpContext, kJogIncrementHelpContext);
        EXPECT_EQ(f.out.Calls, std::vector<std::string>{"JogIncValue " + f.numbers.Aligned(k.increment)}) << k.item;
    }
    // The loop builds its expected text with the same Aligned, so the format itself is pinned
    // here: three decimals, right-aligned in eight characters.
    EXPECT_EQ(RunControlFixture().numbers.Aligned(0.1f), "   0.100");

    // Parameter mode refuses the change: the increment stays at the 1.0 the fixture starts with,
    // message 128 is shown and no read-out is updated.
    RunControlFixture refused;
    refused.host.Switches().ParameterMode = true;
    JogIncrementChange(refused.context, "5.00mm");
    EXPECT_FLOAT_EQ(refused.jog.JogIncrement, 1.0f);
    EXPECT_EQ(refused.runControl.Shown, std::vector<std::string>{refused.Message(128)});
    EXPECT_TRUE(refused.out.Calls.empty());
}

}  // namespace
}  // namespace trunovo::app
