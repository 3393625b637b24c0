// The Heidenhain panel's program grid in the whole program: choosing the
// 155 with the panel shown takes the editor's program into the grid, Store
// Memory writes what the grid holds under its program number, and a run
// that switches program files refills the grid.
#include <gtest/gtest.h>

#include <QAction>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

// The program started on a copy of the installation with "Show MdiPanel"
// and Heidenhain 155 chosen.
struct StartedHeidenhainProgram {
    StartedHeidenhainProgram() {
        started = copied && program.Start();
        if (!started) return;
        MainWindow& window = program.Window();
        window.MenuItem(QStringLiteral("HeidenHain155"))->trigger();
        if (!program.Host().Switches().ShowMdiPanel1) window.MenuItem(QStringLiteral("ShowMdiPanel1"))->trigger();
        boxes.Clear();
    }

    testing::TempFolder dir;
    // With the 155's control memory.
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path()) &&
                  testing::CopyFolderTree(TRUNOVO_DATA, "Heid155", dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

TEST(HeidenhainGridProgram, StoreMemoryWritesTheGridsProgramAndAProgramSwitchRefillsIt) {
    StartedHeidenhainProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_TRUE(program.Host().Switches().ShowMdiPanel1);
    ASSERT_TRUE(program.Control().Is(shared::ControlType::HeidenHain155));
    heidenhain::ProgramGrid& grid = program.HeidenhainParts().Grid();
    // The panel's set-up took the control's memory program into the grid.
    const Lines memory = grid.ProgramLines();
    ASSERT_EQ(memory.size(), 15u);
    EXPECT_EQ(memory.front(), "0 BEGIN PGM 1 MM");
    EXPECT_EQ(memory[4], "4 TOOL CALL  1 Z S1200");
    EXPECT_EQ(grid.ProgramNumber(), "1");

    // The lesson player's rebuild, then Store Memory: the grid's program,
    // whatever the editor holds by then.
    program.Window().Editor()->SetLines({"0 BEGIN PGM 30 INCH", "1 CC X+1 Y+2", "2 END PGM 30 INCH"});
    grid.RebuildProgramGrid();
    program.Window().Editor()->SetLines({"G00 X1"});
    ASSERT_TRUE(program.Files().Files().StoreMemory1Click());
    const std::string folder =
        platform::JoinPath(program.Config().CncDir, program.Files().State().Settings.ControlFolder);
    const Lines written = {"0 BEGIN PGM 30 INCH", "1 CC X+1.000 Y+2.000", "2 END PGM 30 INCH"};
    EXPECT_EQ(platform::ReadTextLines(platform::RealPath(platform::JoinPath(folder, "30.HEI"))), written);
    EXPECT_EQ(program.Window().Editor()->Lines(), written);

    // A run that switches program files shows the new one in the grid; the
    // run's line stays where the run put it.
    program.Interpreter().CurrentLine = 5;
    interpreter::RunControl& run = program.Simulation();
    run.LoadProgramIntoPanel("\\Heid155\\7.HEI", {"0 BEGIN PGM 7 MM", "1 STOP M30", "2 END PGM 7 MM"});
    EXPECT_EQ(grid.ProgramLines(), (Lines{"0 BEGIN PGM 7 MM", "1 STOP M30", "2 END PGM 7 MM"}));
    EXPECT_EQ(program.Interpreter().CurrentLine, 5);
    ASSERT_NE(run.HeidenhainProgramGrid(), nullptr);
    EXPECT_EQ((*run.HeidenhainProgramGrid())[1][1], "STOP");
}

}  // namespace
}  // namespace trunovo::app
