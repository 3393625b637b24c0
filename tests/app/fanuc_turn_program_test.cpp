// Fanuc 0T and 21i-T programs in the whole program: chosen from the Control
// Type menu, typed into the editor (or taken from the shipped examples) and
// run from Cycle Start in AUTO, they run to their end on the lathe.
#include <gtest/gtest.h>

#include "app/program_widgets.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// The program started on a copy of the installation with a turning control
// chosen.
struct StartedLathe {
    explicit StartedLathe(const char* controlItem) {
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QString::fromLatin1(controlItem))->trigger();
        boxes.Clear();
    }

    // AUTO and Cycle Start, then the machine timer ticked until the run
    // ends; false when it did not start or did not end.
    bool RunToEnd(const std::vector<std::string>& lines) {
        program.Window().Editor()->SetLines(lines);
        Click(program, "AutoButton");
        Click(program, "go");
        if (!program.App().ProgramRunning) return false;
        platform::Timer& timer = program.Simulation().MachineTimer();
        for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) timer.Tick();
        return !program.App().ProgramRunning;
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

TEST(FanucTurnProgram, ATurningProgramRunsToItsProgrammedEnd) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    ASSERT_TRUE(lathe.program.Control().Is(shared::ControlType::FanucTurn1));
    ASSERT_TRUE(lathe.RunToEnd({"G00 X52. Z2.", "G90 X46. Z-20. F0.25", "X42.", "G01 X30. Z-5. R1. F0.2", "Z-10.",
                                "G00 X60. Z5.", "M30"}));
    const interpreter::InterpreterState& s = lathe.program.Interpreter();
    EXPECT_EQ(s.RunStatusText, lathe.program.Messages().Text(58));
    EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + 30);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, s.WorkDatum.Z + 5);
    EXPECT_TRUE(lathe.boxes.Texts().empty());
}

TEST(FanucTurnProgram, TheShippedExamplesRunToTheirEnd) {
    struct Case {
        const char* controlItem;
        const char* file;
    };
    for (const Case c : {Case{"FanucTurn1", "CncFiles/Fanuc0T/Shaft.fnl"},
                         Case{"Fanuc21iT", "CncFiles/Fanuc21iT/Flange.fnl"}}) {
        SCOPED_TRACE(c.file);
        StartedLathe lathe(c.controlItem);
        ASSERT_TRUE(lathe.started);
        const auto lines = platform::ReadTextLines(platform::RealPath(std::string(TRUNOVO_DATA) + "/" + c.file));
        ASSERT_TRUE(lines.has_value());
        ASSERT_TRUE(lathe.RunToEnd(*lines));
        EXPECT_EQ(lathe.program.Interpreter().RunStatusText, lathe.program.Messages().Text(58));
        EXPECT_TRUE(lathe.boxes.Texts().empty());
    }
}

}  // namespace
}  // namespace trunovo::app
