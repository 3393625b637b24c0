// A program typed on the Heidenhain 155 panel, run in AUTO, then a row
// typed after the run in EDIT: EXT and NO ENT copy the panel's program into
// the main editor with that row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainExtAfterRunProgram : public testing::Heidenhain155PanelFixture {};

TEST_F(HeidenhainExtAfterRunProgram, ExtNoEntAfterARunCopiesTheRowTypedSince) {
    // PGM NR 6 2 ENT ENT: program 62; then L X+50 Y+40 Z+5 R0 F500.
    Press("ButtonEdit155 PgmNrButton button6_155 button2_155 ButtonEnt155 ButtonEnt155");
    Press("ButtonL155 ButtonX155 button5_155 button0_155 ButtonY155 button4_155 button0_155 ButtonZ155 button5_155 "
          "ButtonEnt155 ButtonEnt155 button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155");
    ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);

    Press("ButtonRun155");
    Click(*Program, "go");
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 100000 && Program->App().ProgramRunning && timer.Tick();) ++tick;
    ASSERT_FALSE(Program->App().ProgramRunning);

    // Back in EDIT: L X+20 Y+20 R0 F500 typed after the run.
    Press("ButtonEdit155");
    Press("ButtonL155 ButtonX155 button2_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155 "
          "ButtonEnt155 button5_155 button0_155 button0_155 ButtonEnt155 ButtonNoEnt155");
    ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    const Lines rows = Grid().ProgramLines();
    ASSERT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [](const std::string& row) { return row.find("L X+20") != std::string::npos; }))
        << ::testing::PrintToString(rows);

    Press("ButtonExt155 ButtonNoEnt155");
    EditorWidget& editor = *Program->Window().Panels()->MainEditor();
    EXPECT_EQ(editor.Lines(), rows);
}

}  // namespace
}  // namespace trunovo::app
