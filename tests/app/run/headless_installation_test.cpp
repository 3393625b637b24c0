// A headless run on an installation holds what the program holds once its
// start-up is done: both are started on the same copy of the shipped
// installation and their records compared, for a mill and for a lathe as
// the control last chosen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ui/trunovo_program.h"
#include "interpreter/driver/headless_run.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

void ExpectSamePoint(const shared::Point3& headless, const shared::Point3& program, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FLOAT_EQ(headless.X, program.X);
    EXPECT_FLOAT_EQ(headless.Y, program.Y);
    EXPECT_FLOAT_EQ(headless.Z, program.Z);
}

TEST(HeadlessInstallation, HoldsWhatTheProgramHoldsAfterItsStartUp) {
    const struct {
        const char* keyword;
        shared::ControlType control;
        const char* machine;
        float toolRadius;  // column 2 of the machine's tool 1
    } cases[] = {
        {"FANUC0M", shared::ControlType::FanucMill1, "Milling", 5},
        {"FANUC0T", shared::ControlType::FanucTurn1, "Turning", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        testing::TempFolder dir;
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
        // The control the program was last left on.
        auto config = platform::ReadTextLines(dir.File("Pellith.Cfg"));
        ASSERT_TRUE(config.has_value());
        for (std::size_t k = 0; k + 1 < config->size(); ++k)
            if ((*config)[k] == "LASTCONTROL") (*config)[k + 1] = c.keyword;
        ASSERT_TRUE(platform::WriteTextLines(dir.File("Pellith.Cfg"), *config));

        platform::ScriptedResponder boxes;
        TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(program.Start());

        interpreter::HeadlessRunOptions options;
        options.Control = c.control;
        interpreter::HeadlessRun run(options);
        ASSERT_EQ(run.LoadInstallation({dir.Path(), "", false}), "");
        EXPECT_EQ(run.Shown, boxes.Texts());

        EXPECT_EQ(run.Control.Checked, program.Control().Checked);
        EXPECT_EQ(run.Config.MachineFileName, c.machine);
        EXPECT_EQ(run.Config.MachineFileName, program.Config().MachineFileName);
        EXPECT_EQ(run.Config.TurningMode, program.Config().TurningMode);
        EXPECT_EQ(run.Config.MetricUnits, program.Config().MetricUnits);

        // The machine type: its settings, M codes, billet and tooling.
        shared::MachineTypeState& ours = run.Machine;
        shared::MachineTypeState& theirs = program.MachineType();
        EXPECT_EQ(shared::BuildMachineFileLines(ours.Settings), shared::BuildMachineFileLines(theirs.Settings));
        EXPECT_EQ(shared::BuildBilletSettingsLines(ours.Settings, c.machine),
                  shared::BuildBilletSettingsLines(theirs.Settings, c.machine));
        EXPECT_EQ(ours.McodeList, theirs.McodeList);
        EXPECT_FALSE(ours.McodeList.empty());
        for (int row = 1; row <= 20; ++row)
            for (int column = 0; column <= 8; ++column)
                EXPECT_EQ(ours.Tools.Cell(row, column), theirs.Tools.Cell(row, column)) << row << "," << column;
        ExpectSamePoint(ours.Values.TravelRanges, theirs.Values.TravelRanges, "travel");

        // What start-up left the interpreter: the feed, tool 1 with its
        // radius and offsets, the parked tool, the billet and the folders.
        const interpreter::InterpreterState& s = run.State;
        const interpreter::InterpreterState& p = program.Interpreter();
        EXPECT_FLOAT_EQ(s.FeedRate, p.FeedRate);
        EXPECT_EQ(s.CurrentToolRow, p.CurrentToolRow);
        EXPECT_EQ(s.OffsetRow, p.OffsetRow);
        EXPECT_EQ(s.ToolOffsetActive, p.ToolOffsetActive);
        EXPECT_FLOAT_EQ(s.ToolRadius, p.ToolRadius);
        EXPECT_FLOAT_EQ(s.ToolRadius, c.toolRadius);
        ExpectSamePoint(s.ToolPosition, p.ToolPosition, "tool position");
        ExpectSamePoint(s.WorkDatum, p.WorkDatum, "work datum");
        const interpreter::HostSwitches& ss = run.Host.Switches();
        const interpreter::HostSwitches& ps = program.Host().Switches();
        EXPECT_FLOAT_EQ(ss.BilletZSize, ps.BilletZSize);
        ExpectSamePoint(ss.BilletShift, ps.BilletShift, "billet shift");
        EXPECT_EQ(ss.OpenDialogFolder, ps.OpenDialogFolder);
        EXPECT_EQ(ss.ControlMemoryFolder, ps.ControlMemoryFolder);
    }
}

}  // namespace
}  // namespace trunovo::app
