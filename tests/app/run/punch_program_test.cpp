// Punch and Nibble in the whole program: chosen from the Control Type menu
// with the shipped "Punch" machine type, a G-code program with a pattern
// repeat runs from AUTO and Cycle Start to its end, and the shipped bracket
// ends with its holes punched through the sheet; with the Euromac machine
// type the machine label selects the Euromac decoder, and a COLPO program
// runs through it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/setup/tooling_parts.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "shared/text/number_text.h"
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
        // The window's pending events (its new layout, which renews the
        // sheet) are handled, as the event loop does long before a student
        // starts a run.
        QCoreApplication::processEvents();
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

TEST(PunchProgram, AnOblongPunchStampsItsWholeRectangleAboutTheHit) {
    PunchProgram started("Punch");
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    // The tool is changed without stopping for the tool library.
    program.MachineType().Settings.ToolChangeOptions1 = 0;

    // The 3D view cuts the billet (the tool-path view only draws the hits).
    Click(program, "Button3dView");
    // Tool 3 of the shipped tooling: "RECTANGLE[", 20 across Y, 5 across X.
    program.Window().Editor()->SetLines({"N10 G90 T3", "N20 G02 X100. Y100.", "N30 G03"});
    Click(program, "AutoButton");
    Click(program, "go");

    // The cells the strike lowers (Cycle Start built the sheet afresh at
    // its side height), looked at after each tick until there are some:
    // one block about the hit, round(2.5 s) - round(-2.5 s) columns wide
    // and about 20 s rows high (one row of the scan is not drawn), s being
    // the graphics' pixels a millimetre.
    const motion::HeightGrid& grid = program.Grid();
    const motion::GraphicsState& g = program.Graphics();
    int left = 0, right = -1, top = 0, bottom = -1, lowered = 0;
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 200000 && timer.Enabled() && lowered == 0; ++tick) {
        timer.Tick();
        left = g.PlanBilletWidth, top = g.PlanBilletHeight;
        for (int y = 0; y < g.PlanBilletHeight; ++y)
            for (int x = 0; x <= g.PlanBilletWidth; ++x) {
                if (grid.At(x, y) == g.SideBilletHeight) continue;
                ++lowered;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    const double s = program.Graphics().GraphicsScale;
    const int columns = shared::RoundHalfEven(2.5 * s) - shared::RoundHalfEven(-2.5 * s);
    ASSERT_GT(lowered, 0);
    EXPECT_EQ(right - left + 1, columns);
    EXPECT_NEAR(bottom - top + 1, 20 * s, 1.5);
    EXPECT_EQ(lowered, (right - left + 1) * (bottom - top + 1));
    const int hitColumn = shared::RoundHalfEven(100 * s);
    const int hitRow = g.PlanBilletHeight - shared::RoundHalfEven(100 * s);
    EXPECT_NEAR((left + right) / 2.0, hitColumn, 1.0);
    EXPECT_NEAR((top + bottom) / 2.0, hitRow, 1.0);
}

TEST(PunchProgram, TheShippedBracketEndsWithItsHolesPunched) {
    PunchProgram started("Punch");
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    // The tools are changed without stopping for the tool library; the
    // shipped machine's strike goes through the sheet.
    program.MachineType().Settings.ToolChangeOptions1 = 0;
    Click(program, "Button3dView");
    const auto lines = platform::ReadTextLines(
        platform::RealPath(std::string(TRUNOVO_DATA) + "/CncFiles/Gravik/Bracket.cnc"));
    ASSERT_TRUE(lines.has_value());
    started.RunToEnd(*lines);
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();

    // From the program's own comments: 10 mm holes in the corners and in a
    // row 40 apart from X 80 along Y 30; 20 mm holes on a 50 mm circle
    // about (150, 160) from 0 degrees every 45; 10 mm squares 20 apart
    // from (300, 120), 5 across and 3 up; a slot nibbled from (260, 230)
    // 150 long. Between them the sheet is whole.
    const int sheet = program.Graphics().SideBilletHeight;
    const struct {
        float x, y;
        bool punched;
    } cells[] = {
        {30, 30, true},    {470, 30, true},   {470, 270, true}, {30, 270, true}, {80, 30, true},
        {120, 30, true},   {100, 30, false},  {200, 160, true}, {150, 210, true}, {150, 160, false},
        {300, 120, true},  {380, 160, true},  {310, 120, false}, {300, 230, true}, {250, 80, false},
    };
    for (const auto& c : cells)
        EXPECT_EQ(CellAt(program, c.x, c.y) < sheet, c.punched) << c.x << " " << c.y;
}

// With tools changed by hand the run stops at the tool call with the tool
// library open; the window itself says which tool to load (its title alone
// is not seen where no window manager draws one), and its OK goes on.
TEST(PunchProgram, AManualToolChangeSaysInTheToolWindowWhichToolToLoad) {
    PunchProgram started("Punch");
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    program.MachineType().Settings.ToolChangeOptions1 = 1;  // Manual Tooling
    started.RunToEnd({"N10 G90 T3", "N20 G02 X100. Y100.", "N30 G03"});
    ASSERT_TRUE(program.App().ProgramRunning);
    motion::TCncDisplay& library = program.Tooling().LibraryWindow();
    ASSERT_TRUE(library.isVisible());
    QLabel* note = library.ToolStopNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(&library));
    EXPECT_EQ(note->text(), QStringLiteral("Load tool 3, then OK"));
    EXPECT_EQ(library.windowTitle(), QStringLiteral("Load tool 3, then OK"));

    library.Button("Button1")->click();
    EXPECT_FALSE(note->isVisibleTo(&library));
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) timer.Tick();
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();

    // Opened by hand afterwards, the window holds no tool stop.
    Click(program, "SelectTools");
    EXPECT_FALSE(note->isVisibleTo(&library));
}

// RESET in the middle of a punch run ends it with the head lifted to the
// upper punch height of the settings, wherever the stroke had it.
TEST(PunchProgram, ResetDuringARunLiftsTheHead) {
    PunchProgram started("Punch");
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    program.Window().Editor()->SetLines({"N10 G90", "N20 G01 X40. Y40.", "N30 G01 X80. Y40.", "N40 G01 X120. Y40."});
    Click(program, "AutoButton");
    Click(program, "go");
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 20 && program.App().ProgramRunning; ++tick) timer.Tick();
    ASSERT_TRUE(program.App().ProgramRunning);
    interpreter::InterpreterState& s = program.Interpreter();
    // The head at the bottom of a stroke.
    s.ToolPosition.Z = s.PunchZ.Lower;
    Click(program, "ResetButton");
    started.boxes.Clear();
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, program.MachineType().Settings.EditMaxZ.Number());
    EXPECT_FLOAT_EQ(s.PreviousPosition.Z, s.ToolPosition.Z);
}

}  // namespace
}  // namespace trunovo::app
