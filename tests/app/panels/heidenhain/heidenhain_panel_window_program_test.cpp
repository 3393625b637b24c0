// The Heidenhain panel's window in the whole program: Show MdiPanel with
// each Heidenhain dialect stands TCrtForm beside the main window with the
// dialect's caption, keypad and colours; a run writes its read-outs; the
// current-line display fills its line pairs; closing its frame returns to
// the plain editor.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/program_file_parts.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "support/text_ink.h"

namespace trunovo::app {

using services::HeidenhainPart;
using services::Layout;
using services::PanelWindow;
namespace {

class HeidenhainPanelWindowProgram : public testing::HeidenhainProgramFixture {
protected:
    HeidenhainPanelWindowProgram() : HeidenhainProgramFixture("HeidenHain155") {}

    QAction* Item(const char* name) { return Program->Window().MenuItem(QString::fromLatin1(name)); }
    heidenhain::CrtForm& Form() { return Program->HeidenhainParts().Window(); }
    bool Shows(services::HeidenhainPart part) { return Form().Part(part)->isVisibleTo(&Form()); }
    // A read-out as text with a decimal point.
    std::string Readout(const char* name) {
        const QLabel* label = Form().Line(name);
        std::string text = label != nullptr ? label->text().toStdString() : std::string();
        std::replace(text.begin(), text.end(), ',', '.');
        return text;
    }
};

TEST_F(HeidenhainPanelWindowProgram, EachDialectShowsThePanelRightOfTheMainWindow) {
    // The ISO control's folder as shipped: without it the screen's
    // arrangement says the folder is missing.
    ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, "HeidIs0", Dir.Path()));
    Item("ShowMdiPanel1")->trigger();
    ASSERT_TRUE(Item("ShowMdiPanel1")->isChecked());
    struct Case {
        const char* Item;
        const char* Caption;
        bool Is145, Iso, CircleKey;
    };
    const std::vector<Case> cases = {{"Heidenhain145", "HEIDENHAIN 145 CNC CONTROL", true, false, false},
                                     {"HeidenHain155", "HEIDENHAIN 155 CNC CONTROL", false, false, false},
                                     {"HeidenHain355", "HEIDENHAIN 355 CNC CONTROL", false, false, true},
                                     {"HeidenHainISO1", "HEIDENHAIN ISO CNC CONTROL", false, true, false}};
    for (const Case& c : cases) {
        Item(c.Item)->trigger();
        heidenhain::CrtForm& form = Form();
        EXPECT_TRUE(form.isVisible()) << c.Item;
        EXPECT_EQ(Program->ControlMenus().Panels().Window(PanelWindow::Heidenhain), &form);
        EXPECT_TRUE(Program->Files().PanelRecords().Heidenhain.Visible) << c.Item;
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(c.Caption));
        // Right of the main window, which keeps the rest of the screen.
        EXPECT_EQ(Program->Window().x(), 0) << c.Item;
        EXPECT_GE(form.x(), Program->Window().frameGeometry().width()) << c.Item;
        EXPECT_EQ(Shows(HeidenhainPart::HeidenPanel), c.Is145) << c.Item;
        EXPECT_EQ(Shows(HeidenhainPart::Heiden155), !c.Is145) << c.Item;
        EXPECT_EQ(Shows(HeidenhainPart::ISOPanel), c.Iso) << c.Item;
        EXPECT_EQ(Shows(HeidenhainPart::StkeyPanel), !c.Is145 && !c.Iso) << c.Item;
        EXPECT_EQ(form.Key("Cr")->isVisibleTo(&form), c.CircleKey) << c.Item;
        // The keypad starts in AUTO.
        EXPECT_TRUE(form.Lamps().Lit(heidenhain::Lamp::LedRun)) << c.Item;
        EXPECT_EQ(Program->App().MachineMode, 2) << c.Item;
        const QColor prompt = form.Line("PromptLine1")->palette().color(QPalette::WindowText);
        if (c.Is145)
            EXPECT_EQ(prompt, QColor(Qt::green));
        else
            EXPECT_EQ(prompt, QColor(Qt::yellow)) << c.Item;
        // The 155 keypad's lamps are hidden in the 355 only.
        EXPECT_EQ(form.Lamps().Leds155Shown(), std::string(c.Item) != "HeidenHain355") << c.Item;
    }
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(HeidenhainPanelWindowProgram, ARunWritesThePanelsReadOuts) {
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHain155")->trigger();
    ASSERT_TRUE(Form().isVisible());
    // AUTO is a program mode: the small read-outs below the program lines
    // show the position, the large display is hidden.
    ASSERT_FALSE(Form().FieldShown(motion::ReadoutField::X_axes155));
    const std::vector<std::string> program = {"0 BEGIN PGM 5 MM",       "1 L Z+5 R0 F MAX",
                                              "2 L X+10 Y-20 R0 F MAX", "3 L X+12 Y-30 R0 F200",
                                              "4 STOP M30",             "5 END PGM 5 MM"};
    Program->Display().Values.AbsolutePositionDisplay = true;
    // The panel holds the program: the editor's text is read into its grid
    // (as EXT does), and Cycle Start writes the grid back for the run.
    heidenhain::ProgramGrid& grid = Program->HeidenhainParts().Grid();
    Program->Window().Editor()->SetLines(program);
    grid.RebuildProgramGrid();
    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    // The 155's sign labels, and the sign with the number on the CRT line.
    EXPECT_EQ(Readout("LabelXSign"), "+");
    EXPECT_EQ(Readout("LabelYSign"), "-");
    EXPECT_EQ(Form().Field("DatumZedit")->text(), QStringLiteral("+  12,000"));
    EXPECT_EQ(Form().Field("YposEDit")->text(), QStringLiteral("-  30,000"));
    EXPECT_EQ(Form().Field("FeedEdit")->text().left(1), QStringLiteral("F"));

    Item("Heidenhain145")->trigger();
    Program->Display().Values.AbsolutePositionDisplay = true;
    // The 145 has no program frame lines.
    Program->Window().Editor()->SetLines(std::vector<std::string>(program.begin() + 1, program.end() - 1));
    grid.RebuildProgramGrid();
    RunToEnd();
    EXPECT_EQ(Readout("x_axes"), "  12.000");
    EXPECT_EQ(Readout("y_axes"), " -30.000");
}

TEST_F(HeidenhainPanelWindowProgram, TheLinePairsShowTheRowsAroundTheCurrentLine) {
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHain155")->trigger();
    heidenhain::ProgramGrid& grid = Program->HeidenhainParts().Grid();
    for (int row = 0; row < 6; ++row) {
        heidenhain::HeidenhainGridRow& cells = *grid.Row(row);
        cells = {" " + std::to_string(row), "L", "X+" + std::to_string(row) + ".000", "", "", "R0", "F200", "", "", ""};
    }
    Program->Simulation().ShowCurrentLine(2);
    heidenhain::CrtForm& form = Form();
    // Pairs 1 to 4: rows 1, 2, 3 and 4; the "a" halves cells 0-4, the "b"
    // halves cells 5-9.
    EXPECT_EQ(form.Field("Line1a_0")->text(), QStringLiteral(" 1"));
    EXPECT_EQ(form.Field("Line2a_0")->text(), QStringLiteral(" 2"));
    EXPECT_EQ(form.Field("Line2a_2")->text(), QStringLiteral("X+2,000"));
    EXPECT_EQ(form.Field("Line2b_0")->text(), QStringLiteral("R0"));
    EXPECT_EQ(form.Field("Line2b_1")->text(), QStringLiteral("F200"));
    EXPECT_EQ(form.Field("Line3a_0")->text(), QStringLiteral(" 3"));
    EXPECT_EQ(form.Field("Line4a_2")->text(), QStringLiteral("X+4,000"));
    // The block buffer is emptied on its edit lines.
    EXPECT_TRUE(form.Field("EditLinea_0")->text().isEmpty());

    // The screen grabbed after the switch to the 155 (in AUTO) and on the
    // 145, which shows its program lines in EDIT only: black beside the
    // lines, the current pair in the highlight colour (yellow, lime) on rows
    // 4 and 5, the mode's lamp of the keypad shown lit.
    const int h = Program->HeidenhainParts().Window().Screen().CrtCharHeight;
    const auto grab = [&form] { return form.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    for (const char* item : {"HeidenHain155", "Heidenhain145"}) {
        const bool is145 = std::string(item) == "Heidenhain145";
        if (is145) {
            Item(item)->trigger();
            Program->Simulation().ShowCurrentLine(2);
            // AUTO on the 145: no program lines.
            EXPECT_EQ(trunovo::testing::CountInk(grab(), QRect(12, 4 * h, 360, h), 0x00FF00), 0);
            form.Key("ButtonEdit")->click();
            Program->Simulation().ShowCurrentLine(2);
        }
        const QImage image = grab();
        for (int row = 0; row < 17; ++row) EXPECT_EQ(image.pixel(4, row * h + h / 2) & 0xFFFFFFu, 0u) << item << row;
        EXPECT_GT(trunovo::testing::CountInk(image, QRect(12, 4 * h, 360, h), is145 ? 0x00FF00 : 0xFFFF00), 0)
            << item;
        const QWidget* lamp = form.LampControl(is145 ? heidenhain::Lamp::LedEdit : heidenhain::Lamp::LedRun155);
        EXPECT_EQ(image.pixel(lamp->mapTo(form.Client(), lamp->rect().center())) & 0xFFFFFFu, 0xFF3020u) << item;
    }
}

// The 145 has no program frame: its shipped memory goes into the grid
// from row 1 without a message.
TEST_F(HeidenhainPanelWindowProgram, The145sShippedMemoryFillsTheGridWithoutAMessage) {
    ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, "Heid145", Dir.Path()));
    Item("ShowMdiPanel1")->trigger();
    Item("Heidenhain145")->trigger();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    const heidenhain::ProgramGrid& grid = Program->HeidenhainParts().Grid();
    EXPECT_EQ((*grid.Row(1))[1], "BLK FORM 0.1");
    EXPECT_EQ((*grid.Row(0))[1], "");
}

TEST_F(HeidenhainPanelWindowProgram, ClosingTheFrameReturnsToThePlainEditor) {
    Item("ShowMdiPanel1")->trigger();
    Item("HeidenHain355")->trigger();
    ASSERT_TRUE(Form().isVisible());
    Form().close();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    EXPECT_FALSE(Program->Files().PanelRecords().Heidenhain.Visible);
    EXPECT_EQ(Program->App().Layout.Current, Layout::Single);
}

}  // namespace
}  // namespace trunovo::app
