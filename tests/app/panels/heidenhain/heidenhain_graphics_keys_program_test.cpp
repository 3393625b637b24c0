// The Heidenhain 155 panel's axis, datum and graphics-screen keys in the
// whole program, over the Heid155 memory's pocket program: the MANUAL datum
// entry moves the X read-out; in AUTO, MOD opens the graphics screen in
// parameter mode, START test-runs the program into it, the arrows and
// STOP move and stop a cut plane and end the run, the fresh-billet key
// restores the billet, MOD shows the menu (grabbed and probed), the arrows
// and the 155 ENT choose PLAN VIEW 2, and the 155 NO ENT ends the run,
// closes the screen and builds a new billet. A key refused while the
// graphics screen is up is said on the panel's error line, which the screen
// leaves in sight.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <algorithm>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/panels/heidenhain_graphics_parts.h"
#include "motion/display/readout_sinks.h"

namespace trunovo::app::testing {
namespace {

class HeidenhainGraphicsKeysProgram : public Heidenhain155PanelFixture {
protected:
    HeidenhainGraphicsParts& Graphics() { return Program->HeidenhainGraphics(); }
    motion::HeidenhainGraphicsScreen& Screen() { return Graphics().Screen(); }
    bool ParameterMode() { return Program->Host().Switches().ParameterMode; }
    bool StampsParameterMode() { return Program->Display().Heidenhain.ParameterMode; }
    // The lowest cell of the billet: the full side height until cut.
    std::int32_t LowestCell() {
        const motion::HeightGrid& grid = Program->Grid();
        std::int32_t lowest = grid.At(0, 0);
        for (int y = 0; y < grid.Height(); ++y)
            for (int x = 0; x < grid.Width(); ++x) lowest = std::min(lowest, grid.At(x, y));
        return lowest;
    }
    std::string Trimmed(std::string text) {
        text.erase(0, text.find_first_not_of(' '));
        return text;
    }
};

TEST_F(HeidenhainGraphicsKeysProgram, DatumEntryThenAGraphicsTestRunOnTheScreen) {
    // MANUAL, X 2 5 ENT: the X read-out shows 25.
    Press("ButtonManual155 ButtonX155");
    EXPECT_EQ(Program->HeidenhainPanel().DialogueKind, 33);
    Press("button2_155 button5_155 ButtonEnt155");
    const interpreter::InterpreterState& s = Program->Interpreter();
    EXPECT_FLOAT_EQ(s.ToolPosition.X - s.WorkDatum.X, 25.0f);
    // The screen writes a decimal comma.
    EXPECT_EQ(Trimmed(Form().Text(motion::ReadoutField::X_axes155)), "25,000");

    // MOD outside AUTO and SINGLE BLOCK does nothing.
    Press("ModButton");
    EXPECT_FALSE(Graphics().Form().isVisible());

    // AUTO, MOD: the screen with VIEW IN THREE PLANES, both flags set.
    Press("ButtonRun155 ModButton");
    ASSERT_TRUE(Graphics().Form().isVisible());
    EXPECT_EQ(Screen().Choice(), motion::kChoiceThreePlanes);
    EXPECT_TRUE(Screen().ThreePlanesShown);
    EXPECT_FALSE(Screen().MenuOn);
    EXPECT_TRUE(ParameterMode());
    EXPECT_TRUE(StampsParameterMode());
    // The main window's plan view is refused while the screen is open.
    Boxes.Clear();
    Click(*Program, "ButtonPlanView");
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Program->Messages().Text(127)});

    // START runs the program into the screen's billet.
    const std::int32_t full = Program->Graphics().SideBilletHeight;
    Press("StartButton");
    ASSERT_TRUE(Program->App().ProgramRunning);
    platform::Timer& machine = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 20000 && LowestCell() == full && machine.Tick();) ++tick;
    EXPECT_LT(LowestCell(), full);
    ASSERT_TRUE(Program->App().ProgramRunning);

    // LEFT moves the vertical cut plane; the section key; STOP resets the
    // run, stops the plane and ends section mode.
    Press("ButtonLeftArrow155 SpeedButton17");
    ASSERT_TRUE(Graphics().Timerx().Enabled());
    for (int tick = 0; tick < 5; ++tick) Graphics().Timerx().Tick();
    EXPECT_EQ(Screen().CutPlaneX, 5);
    EXPECT_TRUE(Screen().SectionMode);
    Press("ButtonStop155");
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_FALSE(machine.Enabled());
    EXPECT_FALSE(Graphics().Timerx().Enabled());
    EXPECT_FALSE(Screen().CutLinesFull);
    EXPECT_FALSE(Screen().SectionMode);
    EXPECT_TRUE(Graphics().Form().isVisible());

    // The fresh-billet key: plan width x height cells at full height.
    Press("SpeedButton16");
    EXPECT_EQ(Program->Grid().Width(), Program->Graphics().PlanBilletWidth);
    EXPECT_EQ(Program->Grid().Height(), Program->Graphics().PlanBilletHeight);
    EXPECT_EQ(LowestCell(), full);
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);

    // A second run, then MOD: the menu with line 5 highlighted.
    Press("StartButton");
    ASSERT_TRUE(Program->App().ProgramRunning);
    Press("ModButton");
    ASSERT_TRUE(Screen().MenuOn);
    const QImage menu = Graphics().Form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb edge = Screen().Ink().Edge() | 0xFF000000u;
    for (int line = 3; line <= 7; ++line) {
        // The right-hand end of each line, past its text.
        const QRect box = Graphics().Form().MenuLineRect(line);
        const QPoint probe(box.right() - 4, box.center().y());
        EXPECT_EQ(menu.pixel(probe), line == 5 ? edge : 0xFF000000u) << line;
    }
    // DOWN, DOWN and the 155 ENT carry out PLAN VIEW 2.
    Press("ButtonDownArrow155 ButtonDownArrow155");
    EXPECT_EQ(Screen().Choice(), motion::kChoicePlanView2);
    EXPECT_TRUE(Screen().MenuOn);
    Press("ButtonEnt155");
    EXPECT_FALSE(Screen().MenuOn);
    EXPECT_TRUE(Screen().ShowImageShown);
    EXPECT_TRUE(Program->App().ProgramRunning);

    // The 155 NO ENT stops the run, closes the screen, builds a new billet.
    const std::uint64_t billet = Program->Grid().Generation();
    Press("ButtonNoEnt155");
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_FALSE(Graphics().Form().isVisible());
    EXPECT_FALSE(ParameterMode());
    EXPECT_FALSE(StampsParameterMode());
    EXPECT_NE(Program->Grid().Generation(), billet);
    EXPECT_EQ(Program->HeidenhainPanel().DialogueKind, -1);
    // A digit or ENT afterwards opens no dialogue.
    Press("button5_155 ButtonEnt155 ButtonEnt");
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    EXPECT_EQ(Program->HeidenhainPanel().DialogueKind, -1);
    // START without the screen does nothing.
    Press("StartButton");
    EXPECT_FALSE(Program->App().ProgramRunning);
}

TEST_F(HeidenhainGraphicsKeysProgram, AKeyRefusedOnTheGraphicsScreenIsSaidOnTheErrorLineInSight) {
    Press("ButtonRun155 ModButton");
    ASSERT_TRUE(Graphics().Form().isVisible());
    // GOTO answers no line number there: refused with "key non-functional".
    Press("ButtonGoto155");
    ASSERT_TRUE(Program->HeidenhainPanel().CrtErrorShown);
    const QLabel* error = Form().Line("ErrorPanel");
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text().toStdString(), Program->Messages().Text(131));
    // The graphics window (its frame too) starts right below the error
    // line and still lies over the program's lines.
    const QRect errorLine(error->mapToGlobal(QPoint(0, 0)), error->size());
    const QRect graphics = Graphics().Form().frameGeometry();
    EXPECT_FALSE(graphics.intersects(errorLine));
    EXPECT_EQ(graphics.top(), errorLine.bottom() + 1);
    const QLabel* firstLine = Form().Line("Line1a");
    EXPECT_TRUE(graphics.contains(QRect(firstLine->mapToGlobal(QPoint(0, 0)), firstLine->size())));
    // The next key puts the prompt back and the error away.
    Press("ButtonDownArrow155");
    EXPECT_FALSE(Program->HeidenhainPanel().CrtErrorShown);
}

}  // namespace
}  // namespace trunovo::app::testing
