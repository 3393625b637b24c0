// Punch and Nibble in the whole program: chosen from the Control Type menu
// with the shipped "Punch" machine type, a G-code program with a pattern
// repeat runs from AUTO and Cycle Start to its end; with the Euromac
// machine type the machine label selects the Euromac decoder, and a COLPO
// program runs through it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include <string>
#include <vector>

#include "app/program_widgets.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// The program started on a copy of the installation whose configuration
// remembers `machine` as the punch control's machine type, then Punch and
// Nibble chosen.
struct PunchProgram {
    explicit PunchProgram(const std::string& machine) {
        if (copied) copied = RememberMachine(machine);
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QStringLiteral("CNCGravik"))->trigger();
        boxes.Clear();
    }

    bool RememberMachine(const std::string& machine) {
        const std::string path = dir.File("Pellith.Cfg");
        auto lines = platform::ReadTextLines(path);
        if (!lines) return false;
        for (std::size_t k = 0; k + 1 < lines->size(); ++k)
            if ((*lines)[k] == "CNCGRAVIKMACHINE") (*lines)[k + 1] = machine;
        return platform::WriteTextLines(path, *lines);
    }

    // AUTO, Cycle Start, and the simulation's ticks until the run ends.
    void RunToEnd(const std::vector<std::string>& lines) {
        program.Window().Editor()->SetLines(lines);
        Click(program, "AutoButton");
        Click(program, "go");
        platform::Timer& timer = program.Simulation().MachineTimer();
        for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) timer.Tick();
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

TEST(PunchProgram, APatternRepeatRunsToTheEndWithThePunchMachine) {
    PunchProgram started("Punch");
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_TRUE(program.Control().Is(shared::ControlType::CNCGravik));
    EXPECT_EQ(program.Interpreter().PunchEuromacDialect, 0);

    // Two passes of N100-N110, 50 apart, then the block after the G83.
    started.RunToEnd({"N10 G90", "N20 G83 V100 W110 H2 K1 I50 D0", "N30 G01 X5. Y6.", "N40 G03",
                      "N100 G02 X40. Y40.", "N110 G02 X20. Y0."});
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    const interpreter::InterpreterState& s = program.Interpreter();
    EXPECT_EQ(s.PunchPatternActive, 0);
    // The last pass stands at the datum shift 50; N30 moves under it.
    EXPECT_NEAR(s.ToolPosition.X, s.WorkDatum.X + 55, 1e-3);
    EXPECT_NEAR(s.ToolPosition.Y, s.WorkDatum.Y + 6, 1e-3);
}

TEST(PunchProgram, TheEuromacMachineTypeRunsCOLPOLinesThroughTheEuromacDecoder) {
    PunchProgram started("Euromac");
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_TRUE(program.Window().MachineLabel()->text().contains(QStringLiteral("Euromac")));
    EXPECT_EQ(program.Interpreter().PunchEuromacDialect, 1);

    started.RunToEnd({"OFFSET X0 Y0", "COLPO X40. Y40.", "COLPO X60. Y40.", "RIPOSIZIONA X30. Y20.", "END"});
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    const interpreter::InterpreterState& s = program.Interpreter();
    EXPECT_NEAR(s.ToolPosition.X, s.WorkDatum.X + 30, 1e-3);
    EXPECT_NEAR(s.ToolPosition.Y, s.WorkDatum.Y + 20, 1e-3);

    // Another control takes the G-code dialect back.
    program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    EXPECT_EQ(program.Interpreter().PunchEuromacDialect, 0);
}

}  // namespace
}  // namespace trunovo::app
