// A Siemens 802D Mill program in the whole program: chosen from the Control
// Type menu, run from AUTO and Cycle Start, it calls the program file L10
// that the installation ships in the control's program folder, comes back
// from it and ends with the main program in the editor again.
#include <gtest/gtest.h>

#include <QAction>

#include <string>
#include <vector>

#include "app/program_widgets.h"
#include "app/scripted_file_dialogs.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/program_post_processor.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// The program started on a copy of the installation with Siemens 802D
// Mill chosen.
struct SiemensMillProgram {
    SiemensMillProgram() {
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QStringLiteral("Siemens802DMill"))->trigger();
        boxes.Clear();
    }

    testing::TempFolder dir;
    // The installation with its program folders, where the example's
    // program file L10.cnc lies.
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path()) &&
                  testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

TEST(SiemensMillProgram, ARunCallsTheShippedProgramFileAndEndsWithTheMainProgramInTheEditor) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    const std::vector<std::string> main{"G00 X10 Y10 Z5", "L10", "G00 X50 Y60", "M30"};
    program.Window().Editor()->SetLines(main);

    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    platform::Timer& timer = program.Simulation().MachineTimer();
    bool called = false;
    for (int tick = 0; tick < 100000 && timer.Enabled(); ++tick) {
        timer.Tick();
        called = called || program.Interpreter().CalledProgramRunning;
    }

    EXPECT_TRUE(called);
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_EQ(program.Window().Editor()->Lines(), main);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    const interpreter::InterpreterState& s = program.Interpreter();
    EXPECT_EQ(s.CalledProgramRunning, 0);
    EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + 50);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, s.WorkDatum.Y + 60);
}

// A newcomer's way: the shipped example loaded through the File menu (its
// billet settings lie beside it, so no message), run to its end through
// its label section and the program file L10 it calls.
TEST(SiemensMillProgram, TheShippedExampleLoadsAndRunsToItsEnd) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(FileDialogChoice{started.dir.File("CncFiles/Siemens 802D Mill/Example.cnc"), 1});
    program.Files().UseDialogs(&dialogs, nullptr);
    program.Window().MenuItem(QStringLiteral("LoadCncProgram1"))->trigger();
    program.Files().UseDialogs(nullptr, nullptr);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    const std::vector<std::string> lines = program.Window().Editor()->Lines();
    ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(started.boxes.Texts());
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();

    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 200000 && timer.Tick();) ++tick;
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    EXPECT_EQ(program.Window().Editor()->Lines(), lines);
    // L10 ends its half circle at (40, 40) and rises to Z5; back in the
    // main program N160 takes the tool up to Z10.
    const interpreter::InterpreterState& s = program.Interpreter();
    EXPECT_NEAR(s.ToolPosition.X, s.WorkDatum.X + 40, 1e-3);
    EXPECT_NEAR(s.ToolPosition.Y, s.WorkDatum.Y + 40, 1e-3);
    EXPECT_NEAR(s.ToolPosition.Z, s.WorkDatum.Z + 10, 1e-3);
}

TEST(SiemensMillProgram, PostProcessingWritesTheCalledFileBetweenTheBlocksThatCallIt) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    const std::string folder = program.Host().Switches().OpenDialogFolder;
    ASSERT_TRUE(platform::WriteTextLines(platform::RealPath(platform::JoinPath(folder, "L20.cnc")),
                                         {"G01 X30 Y10 F300", "M17"}));
    const std::vector<std::string> main{"G00 X10 Y10 Z2", "L20", "G00 X50 Y60", "M30"};
    const std::string path = platform::JoinPath(started.dir.Path(), "Frame.cnc");
    ASSERT_TRUE(platform::WriteTextLines(path, main));
    program.Host().Switches().OpenProgramFile = path;
    program.Window().Editor()->SetLines(main);
    // Program coordinates are machine coordinates here.
    program.Interpreter().WorkDatum = {};
    program.Interpreter().DatumShift = {};
    program.Interpreter().ToolOffsetActive = 0;

    program.Window().MenuItem(QStringLiteral("IselConvertor"))->trigger();
    platform::Timer& timer = program.PostProcessing().Timer();
    ASSERT_TRUE(timer.Enabled());
    for (int tick = 0; tick < 1000 && timer.Enabled(); ++tick) timer.Tick();

    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    EXPECT_EQ(program.Window().Editor()->Lines(), main);
    const auto written = platform::ReadTextLines(platform::JoinPath(started.dir.Path(), "Frame.ncp"));
    ASSERT_TRUE(written.has_value());
    // Isel writes micrometres: the main program's rapid, the called file's
    // feed move, then the main program's rapid after the call.
    std::vector<std::string> moves;
    for (const std::string& line : *written)
        if (line.rfind("FASTABS", 0) == 0 || line.rfind("ABSMOVE", 0) == 0) moves.push_back(line);
    EXPECT_EQ(moves, (std::vector<std::string>{"FASTABS X10000 Y10000 Z2000", "ABSMOVE X30000 Y10000 Z2000",
                                               "FASTABS X50000 Y60000 Z2000"}));
}

}  // namespace
}  // namespace trunovo::app
