// A program typed key by key on the Heidenhain 155 panel and run in AUTO
// straight after, without GOTO 0: the run starts at the row the cursor
// stands on, the last typed (a CP), below the CC that sets its pole. The
// CP has no pole of this run to turn about: the run stops at it with the
// message that says so, and the tool does not move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "interpreter/heidenhain/heidenhain_pole_check.h"

namespace trunovo::app {
namespace {

class HeidenhainPoleRunProgram : public testing::Heidenhain155PanelFixture {};

TEST_F(HeidenhainPoleRunProgram, ARunFromTheTypedCpRowBelowItsCcStopsWithTheMessage) {
    // PGM NR 6 1 ENT ENT: program 61; then L X+50 Y+40 Z+5, CC X+50 Y+40
    // and CP PA+90 DR- about it.
    Press("ButtonEdit155 PgmNrButton button6_155 button1_155 ButtonEnt155 ButtonEnt155");
    Press("ButtonL155 ButtonX155 button5_155 button0_155 ButtonY155 button4_155 button0_155 ButtonZ155 button5_155 "
          "ButtonEnt155 ButtonEnt155 button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155");
    Press("ButtonCC155 ButtonX155 button5_155 button0_155 ButtonY155 button4_155 button0_155 ButtonEnt155");
    Press("ButtonPolar155 ButtonC155 button9_155 button0_155 ButtonEnt155 ButtonPlus_Minus155 ButtonEnt155 "
          "ButtonEnt155 button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155 ButtonPolar155");
    ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    const std::vector<std::string> lines = Grid().ProgramLines();
    ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
    const std::string cp = lines[3];
    ASSERT_EQ(cp.rfind("3 CP PA+90.000 DR-", 0), 0u) << cp;
    ASSERT_EQ(Program->Interpreter().CurrentLine, 3);

    const shared::Point3 parked = Program->Display().Display.ShownPosition;
    Boxes.Clear();
    Press("ButtonRun155");
    Click(*Program, "go");
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 100000 && Program->App().ProgramRunning && timer.Tick();) ++tick;
    EXPECT_FALSE(Program->App().ProgramRunning);
    const std::vector<std::string> shown = Boxes.Texts();
    const std::string message = Program->Messages().Text(interpreter::kMsgNoPoleInRun);
    ASSERT_FALSE(message.empty());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const std::string& text) { return text.find(message) != std::string::npos; }))
        << ::testing::PrintToString(shown);
    const shared::Point3& at = Program->Display().Display.ShownPosition;
    EXPECT_FLOAT_EQ(at.X, parked.X);
    EXPECT_FLOAT_EQ(at.Y, parked.Y);
    EXPECT_FLOAT_EQ(at.Z, parked.Z);
}

}  // namespace
}  // namespace trunovo::app
