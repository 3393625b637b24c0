// The headless runner runs every shipped example as the program runs it:
// each example of data/CncFiles (metric and inch) is loaded in the whole
// program (File > Load, on a copy of the installation left on the example's
// control) and run from Cycle Start to its end, then run headless on the
// same installation. Both end normally without a message box, the headless
// run cuts (feed steps), and the tool ends in the same place.
#include <gtest/gtest.h>

#include <QAction>

#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "interpreter/driver/headless_run.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "shared/text/number_text.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;
namespace {

struct Example {
    const char* keyword;  // the control, as the configuration names it
    shared::ControlType control;
    const char* file;  // under CncFiles (Inches/ for inch work)
    bool inch;
    const char* punchMachine = nullptr;  // the punch control's machine type
};

using shared::ControlType;

const Example kExamples[] = {
    {"EMCOTURN242", ControlType::EmcoTurn242, "EmcoTurn 242/Pin.cnc", false},
    {"CNCGRAVIK", ControlType::CNCGravik, "Euromac/Cover.nc", false, "Euromac"},
    {"CNCGRAVIK", ControlType::CNCGravik, "Inches/Euromac/Cover.nc", true, "Euromac"},
    {"FANUC0M", ControlType::FanucMill1, "Fanuc0M/Profile and holes.fnm", false},
    {"FANUC0T", ControlType::FanucTurn1, "Fanuc0T/Groove and thread.fnl", false},
    {"FANUC0T", ControlType::FanucTurn1, "Fanuc0T/Rough and finish.fnl", false},
    {"FANUC0T", ControlType::FanucTurn1, "Fanuc0T/Shaft.fnl", false},
    {"FANUC0T", ControlType::FanucTurn1, "Inches/Fanuc0T/Groove and thread.fnl", true},
    {"FANUC0T", ControlType::FanucTurn1, "Inches/Fanuc0T/Rough and finish.fnl", true},
    {"FANUC0T", ControlType::FanucTurn1, "Inches/Fanuc0T/Shaft.fnl", true},
    {"FANUC21iM", ControlType::Fanuc21iM, "Fanuc21iM/Chamfered frame.fnm", false},
    {"FANUC21iT", ControlType::Fanuc21iT, "Fanuc21iT/Flange.fnl", false},
    {"FANUC21iT", ControlType::Fanuc21iT, "Inches/Fanuc21iT/Flange.fnl", true},
    {"CNCGRAVIK", ControlType::CNCGravik, "Gravik/Bracket.cnc", false},
    {"CNCGRAVIK", ControlType::CNCGravik, "Gravik/Vent panel.cnc", false},
    {"CNCGRAVIK", ControlType::CNCGravik, "Inches/Gravik/Bracket.cnc", true},
    {"HEIDENHAIN145", ControlType::Heidenhain145, "Heid145/Example.hei", false},
    {"HEIDENHAIN145", ControlType::Heidenhain145, "Heid145/Pockets.hei", false},
    {"HEIDENHAIN145", ControlType::Heidenhain145, "Inches/Heid145/Example.hei", true},
    {"HEIDENHAIN145", ControlType::Heidenhain145, "Inches/Heid145/Pockets.hei", true},
    {"HEIDENHAIN155", ControlType::HeidenHain155, "Heid155/Example.hei", false},
    {"HEIDENHAIN155", ControlType::HeidenHain155, "Heid155/Pockets.hei", false},
    {"HEIDENHAIN155", ControlType::HeidenHain155, "Inches/Heid155/Example.hei", true},
    {"HEIDENHAIN155", ControlType::HeidenHain155, "Inches/Heid155/Pockets.hei", true},
    {"HEIDENHAIN355", ControlType::HeidenHain355, "Heid355/Example.hei", false},
    {"HEIDENHAIN355", ControlType::HeidenHain355, "Heid355/Pockets.hei", false},
    {"HEIDENHAIN355", ControlType::HeidenHain355, "Inches/Heid355/Example.hei", true},
    {"HEIDENHAIN355", ControlType::HeidenHain355, "Inches/Heid355/Pockets.hei", true},
    {"HEIDENHAINISO", ControlType::HeidenHainISO1, "HeidIS0/Example.iso", false},
    {"HEIDENHAINISO", ControlType::HeidenHainISO1, "Inches/HeidIS0/Example.iso", true},
    {"SIEMENS802DMILL", ControlType::Siemens802DMill, "Siemens 802D Mill/Contour.cnc", false},
    {"SIEMENS802DMILL", ControlType::Siemens802DMill, "Siemens 802D Mill/Drilling.cnc", false},
    {"SIEMENS802DMILL", ControlType::Siemens802DMill, "Siemens 802D Mill/Example.cnc", false},
    {"SIEMENS802DMILL", ControlType::Siemens802DMill, "Siemens 802D Mill/Pockets.cnc", false},
    {"SIEMENS802DMILL", ControlType::Siemens802DMill, "Siemens 802D Mill/Spigots.cnc", false},
    {"SIEMENS802DTURN", ControlType::Siemens802DTurn, "Siemens 802D Turn/Knob.cnc", false},
};

bool SetConfig(const std::string& path, const std::string& key, const std::string& value) {
    auto lines = platform::ReadTextLines(path);
    if (!lines) return false;
    for (std::size_t k = 0; k + 1 < lines->size(); ++k)
        if ((*lines)[k] == key) (*lines)[k + 1] = value;
    return platform::WriteTextLines(path, *lines);
}

// File > Load of the example, AUTO, Cycle Start, and the simulation's ticks
// until the run ends; Cycle Start again where the run waits for the
// operator (a manual tool change).
void RunInProgram(TrunovoProgram& program, const std::string& path) {
    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(FileDialogChoice{path, 1});
    program.Files().UseDialogs(&dialogs, nullptr);
    program.Window().MenuItem(QStringLiteral("LoadCncProgram1"))->trigger();
    program.Files().UseDialogs(nullptr, nullptr);
    Click(program, "AutoButton");
    Click(program, "go");
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int stop = 0; stop < 50 && program.App().ProgramRunning; ++stop) {
        if (stop > 0) Click(program, "go");
        for (int tick = 0; tick < 2'000'000 && timer.Enabled(); ++tick) timer.Tick();
    }
}

TEST(ShippedExamplesHeadless, RunToTheirEndAndStopWhereTheProgramStops) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.file);
        testing::TempFolder dir;
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
        ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", dir.Path()));
        const std::string config = dir.File("Pellith.Cfg");
        ASSERT_TRUE(SetConfig(config, "LASTCONTROL", e.keyword));
        if (e.inch) ASSERT_TRUE(SetConfig(config, "UNITS", "INCHES"));
        if (e.punchMachine) ASSERT_TRUE(SetConfig(config, "CNCGRAVIKMACHINE", e.punchMachine));
        const std::string path = dir.File(std::string("CncFiles/") + e.file);

        platform::ScriptedResponder boxes;
        TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(program.Start());
        RunInProgram(program, path);
        const auto lines = platform::ReadTextLines(path);
        ASSERT_TRUE(lines.has_value());
        // The run may add the decimal points the control wants; the lines
        // are the file's.
        ASSERT_EQ(program.Window().Editor()->Lines().size(), lines->size());
        EXPECT_FALSE(program.App().ProgramRunning);
        // A billet file that an example lacks is told on loading it; the run
        // itself shows nothing.
        for (const std::string& text : boxes.Texts())
            EXPECT_NE(text.find("Does not exist"), std::string::npos) << text;
        const shared::Point3 inProgram = program.Interpreter().ToolPosition;

        interpreter::HeadlessRunOptions options;
        options.Control = e.control;
        options.Metric = !e.inch;
        interpreter::HeadlessRun run(options);
        ASSERT_EQ(run.LoadInstallation({dir.Path(), "", e.inch}), "");
        ASSERT_TRUE(run.LoadProgramFile(path));
        EXPECT_EQ(run.RunToEnd(), interpreter::RunEnd::Normal) << run.State.RunStatusText;
        EXPECT_TRUE(run.Shown.empty()) << ::testing::PrintToString(run.Shown);
        long feedSteps = 0;
        for (const std::string& line : run.Output)
            if (line.rfind("*", 0) == 0) ++feedSteps;
        EXPECT_GT(feedSteps, 0);
        // The line trunovo-run ends with, against where the program left
        // the tool.
        const shared::NumberStyle& n = run.Numbers;
        EXPECT_EQ(run.PositionLine(), "POSITION X" + n.Fixed(inProgram.X) + " Y" + n.Fixed(inProgram.Y) + " Z" +
                                          n.Fixed(inProgram.Z));
    }
}

}  // namespace
}  // namespace trunovo::app
