// The Heidenhain 145 and 355 panels in the whole program, their keys
// clicked by name: on the 145 (lime screen, standard keypad) an L block
// keyed in EDIT waits at the block-complete prompt with its row still
// empty (grabbed and probed), a mode key is refused there, and the next key
// stores it; on the 355 the CR key is shown (grabbed and probed), the RR
// key at the compensation step puts "RR" into the stored row, and NO ENT
// on the graphics menu leaves the screen with the billet as cut and the
// tool drawn where it stands; the shipped examples of both run to their
// end.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <string>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/heidenhain_graphics_parts.h"
#include "motion/display/readout_sinks.h"
#include "support/text_ink.h"

namespace trunovo::app::testing {
namespace {

class Heidenhain145PanelProgram : public HeidenhainPanelFixture {
protected:
    Heidenhain145PanelProgram() : HeidenhainPanelFixture("Heidenhain145", "Heid145") {}
};

class Heidenhain355PanelProgram : public HeidenhainPanelFixture {
protected:
    Heidenhain355PanelProgram() : HeidenhainPanelFixture("HeidenHain355", "Heid355") {}
};

QImage Grab(const heidenhain::CrtForm& form) {
    return form.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect PlaceOf(const heidenhain::CrtForm& form, const QWidget* widget) {
    return {widget->mapTo(form.Client(), QPoint(0, 0)), widget->size()};
}

TEST_F(Heidenhain145PanelProgram, AnLBlockWaitsAtTheBlockCompletePromptUntilTheNextKey) {
    Press("ButtonEdit");
    int& current = Program->Interpreter().CurrentLine;
    current = 3;
    const heidenhain::HeidenhainGridRow after = *Grid().Row(4);
    Press("LinearButton xbutton button1 button0 ButtonEnt ybutton button2 button0 ButtonEnt ButtonEnt");
    Press("button1 button0 button0 ButtonEnt button3 ButtonEnt");
    ASSERT_EQ(current, 4);
    const std::string complete = Program->Messages().Text(11);
    EXPECT_EQ(Form().Line("PromptLine")->text().toStdString(), complete);
    EXPECT_TRUE(Grid().IsEmptyCrtRow(4));
    EXPECT_EQ((*Grid().Row(5))[1], after[1]);
    EXPECT_TRUE(Program->HeidenhainPanel().DialogueOpen);

    // The screen: the prompt in the 145's lime, the block on the edit lines
    // with its two coordinates, the EDIT lamp lit on the standard keypad.
    const QImage image = Grab(Form());
    const QLabel* prompt = Form().Line("PromptLine");
    EXPECT_GT(trunovo::testing::CountInk(image, PlaceOf(Form(), prompt), 0x00FF00), 0);
    EXPECT_EQ(Form().Field("EditLinea_2")->text(), QStringLiteral(" X+  10,000"));
    EXPECT_EQ(Form().Field("EditLinea_3")->text(), QStringLiteral(" Y+  20,000"));
    const QWidget* lamp = Form().LampControl(heidenhain::Lamp::LedEdit);
    EXPECT_EQ(image.pixel(lamp->mapTo(Form().Client(), lamp->rect().center())) & 0xFFFFFFu, 0xFF3020u);
    EXPECT_TRUE(Form().Key("LinearButton")->isVisibleTo(Form().Client()));

    // A mode key is refused while the block waits; the next key stores it.
    Press("ButtonManual");
    EXPECT_TRUE(Program->HeidenhainPanel().CrtErrorShown);
    EXPECT_TRUE(Grid().IsEmptyCrtRow(4));
    Press("ButtonEnt");
    EXPECT_EQ(heidenhain::ProgramLineOfRow(4, *Grid().Row(4)), "4 L X+10.000 Y+20.000 R0 F100 M3");
    EXPECT_EQ((*Grid().Row(5))[1], after[1]);
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(Heidenhain355PanelProgram, TheCrKeyIsShownAndRrAtTheCompensationIsStored) {
    Press("ButtonEdit155");
    // The CR key, the 355's own, opens its block: shown and lit by the
    // prompt in the screen's highlight colour; the 155 lamps are hidden.
    Press("Cr");
    ASSERT_EQ(Program->HeidenhainPanel().DialogueKind, 29);
    const QImage image = Grab(Form());
    const QAbstractButton* cr = Form().Key("Cr");
    ASSERT_TRUE(cr->isVisibleTo(Form().Client()));
    const QRect key = PlaceOf(Form(), cr);
    const QRgb face = image.pixel(key.center()) & 0xFFFFFFu;
    int ink = 0;
    for (int y = key.top() + 2; y < key.bottom() - 1; ++y)
        for (int x = key.left() + 2; x < key.right() - 1; ++x) ink += (image.pixel(x, y) & 0xFFFFFFu) != face;
    EXPECT_GT(ink, 0);
    const QRgb highlight = Form().Screen().CrtHighlightColour & 0xFFFFFFu;
    EXPECT_GT(trunovo::testing::CountInk(image, PlaceOf(Form(), Form().Line("PromptLine")), highlight), 0);
    EXPECT_FALSE(Form().LampControl(heidenhain::Lamp::LedEdit155)->isVisibleTo(Form().Client()));
    Press("ButtonDel155");
    ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);

    int& current = Program->Interpreter().CurrentLine;
    current = 3;
    Press("ButtonL155 ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155");
    Press("ButtonRRight155 button1_155 button0_155 button0_155 ButtonEnt155 button3_155 ButtonEnt155");
    EXPECT_EQ(heidenhain::ProgramLineOfRow(4, *Grid().Row(4)), "4 L X+10.000 Y+20.000 RR F100 M3");
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(Heidenhain355PanelProgram, NoEntOnTheGraphicsMenuKeepsTheCutBilletAndRedrawsTheTool) {
    HeidenhainGraphicsParts& graphics = Program->HeidenhainGraphics();
    const motion::HeightGrid& grid = Program->Grid();
    const auto lowest = [&grid] {
        std::int32_t low = grid.At(0, 0);
        for (int y = 0; y < grid.Height(); ++y)
            for (int x = 0; x < grid.Width(); ++x) low = std::min(low, grid.At(x, y));
        return low;
    };
    // A zoom chosen that is not the slice view's first.
    Program->SliceView().Slices().RadioGroup1Click(1);
    Press("ButtonRun155 ModButton StartButton");
    ASSERT_TRUE(Program->App().ProgramRunning);
    const std::int32_t full = Program->Graphics().SideBilletHeight;
    platform::Timer& machine = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 20000 && lowest() == full && machine.Tick();) ++tick;
    ASSERT_LT(lowest(), full);
    Press("ModButton");
    ASSERT_TRUE(graphics.Screen().MenuOn);

    const std::int32_t cut = lowest();
    // The first block's corner, X+10 Y+10, is where the tool stands now:
    // the read-out is blanked to see it written again.
    ASSERT_FLOAT_EQ(Program->Interpreter().ToolPosition.X - Program->Interpreter().WorkDatum.X, 10.0f);
    Form().SetText(motion::ReadoutField::X_axes155, "");
    Form().Field("DatumZedit")->clear();
    Press("ButtonNoEnt155");
    EXPECT_FALSE(graphics.Form().isVisible());
    EXPECT_FALSE(Program->Host().Switches().ParameterMode);
    EXPECT_FALSE(Program->Display().Heidenhain.ParameterMode);
    EXPECT_EQ(Program->HeidenhainPanel().DialogueKind, -1);
    // No new billet: the cut stays; the zoom as it was chosen.
    EXPECT_EQ(lowest(), cut);
    EXPECT_EQ(Program->SliceView().Slices().ZoomItemIndex, 1);
    // The 355 shows X on its position line, the sign with the number.
    EXPECT_EQ(Form().Field("DatumZedit")->text(), QStringLiteral("+  10,000"));
}

// The shipped example of each dialect runs to its end without a message.
class Heidenhain145Program : public HeidenhainProgramFixture {
protected:
    Heidenhain145Program() : HeidenhainProgramFixture("Heidenhain145") {}
};

class Heidenhain355Program : public HeidenhainProgramFixture {
protected:
    Heidenhain355Program() : HeidenhainProgramFixture("HeidenHain355") {}
};

TEST_F(Heidenhain145Program, TheShippedExampleRunsToItsEnd) {
    ASSERT_EQ(LoadThroughFileMenu("CncFiles/Heid145/Example.hei"), 1u);
    ASSERT_FALSE(Program->Window().Editor()->Lines().empty()) << ::testing::PrintToString(Boxes.Texts());
    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    // The last arc about the pole (50, 40) ends at X 65, then up to Z 50.
    ExpectToolAt(65, 40, 50);
}

TEST_F(Heidenhain355Program, TheShippedExampleRunsToItsEnd) {
    ASSERT_EQ(LoadThroughFileMenu("CncFiles/Heid355/Example.hei"), 1u);
    ASSERT_FALSE(Program->Window().Editor()->Lines().empty()) << ::testing::PrintToString(Boxes.Texts());
    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    // The polar arc about (50, 40) from 135 degrees on by 90 at radius 25
    // ends at 225 degrees, (50 - 17.678, 40 - 17.678); then Z 50.
    ExpectToolAt(32.322f, 22.322f, 50);
}

}  // namespace
}  // namespace trunovo::app::testing
