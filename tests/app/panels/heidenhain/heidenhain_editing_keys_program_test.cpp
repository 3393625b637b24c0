// The editing keys and the cycle definition on the Heidenhain 155 panel in
// the whole program, keys clicked by name as a student clicks them, with
// the control's memory program laid into the grid: DOWN to the TOOL CALL
// row, RIGHT opens it on the edit lines (grabbed and probed), its speed is
// changed and END stores it; CYCL DEF shows the cycle choice (grabbed and
// probed) and ENT defines a pecking cycle after the current row; Save
// writes the changed rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainEditingKeysProgram : public testing::Heidenhain155PanelFixture {
protected:
    // The share of the widget's pixels in the screen's highlight colour,
    // as the panel's client area draws it: inverse video fills the widget.
    double HighlightShare(const QWidget* widget) {
        const QImage image = Form().Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb highlight = Form().Screen().CrtHighlightColour & 0xFFFFFFu;
        // A line may reach past the client's right edge: only what shows counts.
        const QRect area = QRect(widget->mapTo(Form().Client(), QPoint(0, 0)), widget->size()) & image.rect();
        int lit = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) lit += (image.pixel(x, y) & 0xFFFFFFu) == highlight;
        return static_cast<double>(lit) / (area.width() * area.height());
    }
};

TEST_F(HeidenhainEditingKeysProgram, AStoredBlockChangedAndACycleDefinedAreSaved) {
    Press("ButtonEdit155");
    int& current = Program->Interpreter().CurrentLine;
    ASSERT_EQ(current, 0);
    Press("ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155 ButtonDownArrow155");
    ASSERT_EQ(current, 4);
    const heidenhain::HeidenhainGridRow before = *Grid().Row(4);
    // Laid out from the memory program's text, the block word keeps its
    // blank.
    ASSERT_EQ(before[1], "TOOL CALL ");

    // RIGHT opens the row on the edit lines at its tool number.
    Press("ButtonRightArrow155");
    EXPECT_TRUE(Program->HeidenhainPanel().EditingStoredBlock);
    EXPECT_EQ(Form().Field("EditLinea_1")->text(), QStringLiteral("TOOL CALL"));
    EXPECT_EQ(Form().Field("EditLinea_3")->text(), QStringLiteral("Z"));
    EXPECT_EQ(Form().Field("EditLineb_3")->text().remove(QLatin1Char(' ')), QStringLiteral("S1200"));
    EXPECT_EQ(Form().Line("PromptLine")->text(), QStringLiteral("TOOL NUMBER ?"));
    for (int field = 0; field < 5; ++field) {
        const QLineEdit* box = Form().Field("EditLinea_" + std::to_string(field));
        ASSERT_TRUE(box->isVisibleTo(Form().Client()));
        if (field == 2)
            EXPECT_GT(HighlightShare(box), 0.75);
        else
            EXPECT_LT(HighlightShare(box), 0.25) << field;
    }

    Press("ButtonRightArrow155 ButtonRightArrow155 button1_155 button5_155 button0_155 button0_155 ButtonEnt155 "
          "EndButton");
    const heidenhain::HeidenhainGridRow& row = *Grid().Row(4);
    EXPECT_EQ(row[1], "TOOL CALL");
    for (std::size_t cell = 2; cell < row.size(); ++cell)
        if (cell != 8) {
            EXPECT_EQ(row[cell], before[cell]) << cell;
        }
    EXPECT_EQ(row[8], "S1500.000");
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);

    // CYCL DEF: the cycle choice shows the first cycle's prompt in inverse
    // video.
    const heidenhain::HeidenhainGridRow after = *Grid().Row(5);
    Press("ButtonCycleDef155");
    const QLabel* prompt = Form().Line("PromptLine");
    EXPECT_EQ(prompt->text(), QStringLiteral("PECKING"));
    EXPECT_GT(HighlightShare(prompt), 0.5);
    Press("ButtonEnt155 button2_155 ButtonEnt155 button1_155 button0_155 ButtonEnt155 button5_155 ButtonEnt155 "
          "button1_155 ButtonEnt155 button1_155 button0_155 button0_155 ButtonEnt155");
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    EXPECT_EQ((*Grid().Row(11))[1], after[1]);

    Program->Files().State().SaveFileName = Dir.File("edited.HEI");
    Item("SaveCncProgram1")->trigger();
    const std::optional<Lines> saved = platform::ReadTextLines(platform::RealPath(Dir.File("edited.HEI")));
    ASSERT_TRUE(saved.has_value());
    ASSERT_GT(saved->size(), 11u);
    EXPECT_EQ((*saved)[3].rfind("3 TOOL DEF", 0), 0u) << (*saved)[3];
    EXPECT_EQ((*saved)[4], "4 TOOL CALL 1 Z S1500.000");
    const Lines cycle(saved->begin() + 5, saved->begin() + 11);
    EXPECT_EQ(cycle, (Lines{"5 CYCL DEF 1.0 PECKING", "6 CYCL DEF 1.1 SETUP+2.000", "7 CYCL DEF 1.2 DEPTH+10.000",
                            "8 CYCL DEF 1.3 PECKG+5.000", "9 CYCL DEF 1.4 DWELL 1.000", "10 CYCL DEF 1.5 F100"}));
    EXPECT_EQ((*saved)[11].rfind("11 L Z+5", 0), 0u) << (*saved)[11];
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
