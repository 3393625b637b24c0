// The Heidenhain panel's mode keys in the whole program: choosing the 155
// with the panel shown starts it in AUTO through its own AUTO key; EDIT,
// MDI and HAND WHEEL clicked on its keypad set the machine mode, the
// screen's layout, the lit lamp pair and the first prompt line, as the
// window draws them, and never press the main window's mode buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QLabel>

#include "app/editor/program_widgets.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "support/text_ink.h"

namespace trunovo::app {

using services::HeidenhainPart;
using services::ModeButton;
namespace {

using heidenhain::Lamp;
using trunovo::testing::CountInk;

class HeidenhainModeKeysProgram : public StartedProgramTest {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, "Heid155", Dir.Path()));
    }
    heidenhain::CrtForm& Form() { return Program->HeidenhainParts().Window(); }
    std::string Message(int number) { return Program->Messages().Text(number); }
    std::string Prompt1() { return Form().Line("PromptLine1")->text().toStdString(); }
    void Press(const char* key) {
        QAbstractButton* button = Form().Key(key);
        ASSERT_NE(button, nullptr) << key;
        button->click();
    }
    bool Shown(const QWidget* widget) { return widget->isVisibleTo(Form().Client()); }
    // The screen as drawn: of the 155 keypad's six mode lamps only the
    // expected one lit red, and the first prompt line inked.
    void ExpectDrawn(Lamp lit) {
        const QImage image = Form().Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const Lamp lamp : {Lamp::LedEdit155, Lamp::Ledmanual155, Lamp::LedMdi155, Lamp::LedSingleBlock155,
                                Lamp::LedRun155, Lamp::LedIncJog155}) {
            const QFrame* led = Form().LampControl(lamp);
            const QRgb pixel = image.pixel(led->mapTo(Form().Client(), led->rect().center())) & 0xFFFFFFu;
            EXPECT_EQ(pixel, lamp == lit ? 0xFF3020u : 0x3A2420u) << heidenhain::LampName(lamp);
        }
        const QRgb highlight = Form().Screen().CrtHighlightColour;
        EXPECT_GT(CountInk(image, Form().Line("PromptLine1")->geometry(), highlight), 0);
    }
};

TEST_F(HeidenhainModeKeysProgram, TheSwitchStartsInAutoAndTheKeypadSetsTheModeAndLayout) {
    if (!Program->Host().Switches().ShowMdiPanel1) Trigger("ShowMdiPanel1");
    const ModeButton modeDown = Program->ControlStrips().Buttons().ModeDown;
    ASSERT_NE(modeDown, ModeButton::AutoButton);
    Choose("HeidenHain155");
    ASSERT_TRUE(Form().isVisible());

    // Started in AUTO by the panel's own key.
    heidenhain::PanelLamps& lamps = Form().Lamps();
    EXPECT_TRUE(lamps.Lit(Lamp::LedRun) && lamps.Lit(Lamp::LedRun155));
    EXPECT_EQ(Program->App().MachineMode, 2);
    EXPECT_EQ(Prompt1(), Message(6));

    // EDIT: the program layout, the line panels in place of the position
    // display.
    Press("ButtonEdit155");
    EXPECT_EQ(Program->App().MachineMode, 0);
    EXPECT_EQ(Prompt1(), Message(7));
    EXPECT_TRUE(Shown(Form().Line("Line2a")));
    EXPECT_FALSE(Shown(Form().Part(HeidenhainPart::Heid155PosForm)));
    ExpectDrawn(Lamp::LedEdit155);

    // MDI: AUTO mode, the entry layout with the position display and the
    // edit lines for the block.
    Press("ButtonMdi155");
    EXPECT_EQ(Program->App().MachineMode, 2);
    EXPECT_EQ(Prompt1(), Message(4));
    EXPECT_TRUE(Shown(Form().Part(HeidenhainPart::Heid155PosForm)));
    EXPECT_TRUE(Shown(Form().Line("EditLinea")));
    ExpectDrawn(Lamp::LedMdi155);

    // HAND WHEEL: JOG, and the jog increment asked for on the second line.
    Press("ButtonHandWheel155");
    EXPECT_EQ(Program->App().MachineMode, 4);
    EXPECT_EQ(Program->HeidenhainPanel().DialogueKind, 14);
    EXPECT_EQ(Form().Line("PromptLine")->text().toStdString(), Message(3));
    ExpectDrawn(Lamp::LedIncJog155);

    // The main window's mode buttons stayed as they were.
    EXPECT_EQ(Program->ControlStrips().Buttons().ModeDown, modeDown);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
