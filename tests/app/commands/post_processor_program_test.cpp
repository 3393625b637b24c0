// The post-processor in the whole program: a Fanuc 0M program run through
// "Isel Convertor" by the interpreter, the motion steps' keyword blocks and
// the PostProcessTimer, written beside the program.
#include <gtest/gtest.h>

#include <QAction>

#include <memory>

#include "app/run/program_at_machine_zero.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/program_post_processor.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::ResetSender;
namespace {

// The whole program on a copy of the installation, with Fanuc 0M chosen.
class PostProcessorProgram : public ::testing::Test {
protected:
    // The choice of FanucMill1 needs a started program, so it comes after Start. Clearing the
    // boxes last drops whatever starting and choosing the control have shown, so a test that
    // expects no box texts sees just those of its own run.
    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
        whole = std::make_unique<TrunovoProgram>(dir.Path(), boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(whole->Start());
        whole->Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
        boxes.Clear();
    }

    // Members are destroyed in reverse order, so the program goes first, while the responder and
    // the folder it was built with still exist. Keep whole last.
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    std::unique_ptr<TrunovoProgram> whole;
};

TEST_F(PostProcessorProgram, AFanuc0MProgramThroughIselConvertorEndsInEditModeWithItsFile) {
    TrunovoProgram& program = *whole;

    // A rapid, two feed moves at one feed and a clockwise quarter circle
    // about (60, 0) from (60, 20) to (80, 0); M30 stops the spindle.
    const std::vector<std::string> lines = {"G00 X20. Y20. Z2.", "G01 Z-3. F300.", "G01 X60.", "G02 X80. Y0. R20.",
                                            "M30"};
    ASSERT_TRUE(LoadProgramAtMachineZero(program, platform::JoinPath(dir.Path(), "Slot7.fnm"), lines));
    // The rate reaches the file's header times 60: 4000 becomes FASTVEL 240000. The programmed
    // F300 is scaled the same way, to VEL 18000.
    program.MachineType().Values.RapidRate = 4000;

    program.Window().MenuItem(QStringLiteral("IselConvertor"))->trigger();
    platform::Timer& timer = program.PostProcessing().Timer();
    ASSERT_TRUE(timer.Enabled());
    EXPECT_TRUE(program.Host().Switches().PostProcess);
    // The timer was built in manual mode, so the run advances just by these ticks. The bound keeps
    // a run that does not end from hanging the test; the checks below then fail instead.
    for (int tick = 0; tick < 100 && timer.Enabled(); ++tick) timer.Tick();

    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_FALSE(program.Host().Switches().PostProcess);
    EXPECT_EQ(program.App().MachineMode, 0);
    EXPECT_TRUE(boxes.Texts().empty());

    const auto written = platform::ReadTextLines(platform::JoinPath(dir.Path(), "Slot7.ncp"));
    ASSERT_TRUE(written.has_value());
    // Seven lines must be there before at(6) and begin() + 7 are used. The seven are the header,
    // and the moves start right after its FASTVEL line.
    ASSERT_GE(written->size(), 7u);
    EXPECT_EQ(written->front(), "IMF_PBL_V1.0");
    EXPECT_EQ(written->at(6), "FASTVEL 240000");
    const std::vector<std::string> moves(written->begin() + 7, written->end());
    // Coordinates are in thousandths, so X20. gives X20000. G01 X60. repeats the feed of the move
    // before it and gets no second VEL. The arc names its centre (60, 0) and its end (80, 0), and
    // the last three lines come from M30.
    EXPECT_EQ(moves, (std::vector<std::string>{"FASTABS X20000 Y20000 Z2000", "VEL 18000",
                                               "ABSMOVE X20000 Y20000 Z-3000", "ABSMOVE X60000 Y20000 Z-3000",
                                               "CWABS I60000 J0 X80000 Y0", "SPINDLE CW RPM0", "WPCLEAR",
                                               "PROGEND"}));
    // The second editor holds what was written.
    EXPECT_EQ(program.Window().Panels()->SecondEditor()->Lines(), *written);
}

TEST_F(PostProcessorProgram, CycleStartTellsTheTraceWhereTheRunStarts) {
    TrunovoProgram& program = *whole;
    program.Window().Editor()->SetLines({"G00 X20. Y20. Z2.", "M30"});
    // The position is set before the start and no tick follows, so the point read below can come
    // just from the start itself, not from a traced move.
    program.Interpreter().ToolPosition = {11, 22, 33};

    program.Window().MenuItem(QStringLiteral("PostProcessbutton"))->trigger();
    ASSERT_TRUE(program.PostProcessing().Timer().Enabled());
    const shared::Point3 start = program.PostProcessing().Post().TraceLastPoint();
    EXPECT_FLOAT_EQ(start.X, 11);
    EXPECT_FLOAT_EQ(start.Y, 22);
    EXPECT_FLOAT_EQ(start.Z, 33);
}

TEST_F(PostProcessorProgram, ARunEndedByResetLeavesThePostProcessor) {
    TrunovoProgram& program = *whole;
    program.Window().Editor()->SetLines({"G00 X20. Y20. Z2.", "G01 Z-3. F300.", "M30"});

    program.Window().MenuItem(QStringLiteral("PostProcessbutton"))->trigger();
    platform::Timer& timer = program.PostProcessing().Timer();
    ASSERT_TRUE(timer.Enabled());
    timer.Tick();
    // One tick has passed and M30 has not ended the run, so the reset has to stop the timer and
    // clear the PostProcess switch by itself.
    program.Simulation().ResetButtonClick(ResetSender::ResetButton);
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_FALSE(timer.Enabled());
    // The next run is drawn again.
    EXPECT_FALSE(program.Host().Switches().PostProcess);
}

TEST_F(PostProcessorProgram, TheLathesRunnerIsTheOneTheControlSwitchChose) {
    ProgramPostProcessor& post = whole->PostProcessing();
    // The member is a callable, so it is checked for being set before it is called. Calling it
    // again after each menu choice shows that it follows the control now chosen rather than one
    // remembered from the start.
    ASSERT_TRUE(post.CodedTurningDialect);
    EXPECT_FALSE(post.CodedTurningDialect());
    whole->Window().MenuItem(QStringLiteral("EmcoTurn242"))->trigger();
    EXPECT_TRUE(post.CodedTurningDialect());
    whole->Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    EXPECT_FALSE(post.CodedTurningDialect());
}

}  // namespace
}  // namespace trunovo::app
