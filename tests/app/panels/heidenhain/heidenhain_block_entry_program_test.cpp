// Block entry on the Heidenhain 155 panel in the whole program, its keys
// clicked by name as a student clicks them: in EDIT an L block keyed field
// by field goes into the row after the current one, the screen marking the
// field asked for (grabbed and probed half way), and Save writes it; in
// MANUAL a TOOL CALL typed on the panel is what the main window's Cycle
// Start runs, as the editor's only line.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLineEdit>

#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainBlockEntryProgram : public testing::Heidenhain155PanelFixture {};

TEST_F(HeidenhainBlockEntryProgram, AnLBlockKeyedInEditGoesAfterTheCurrentRowAndIsSaved) {
    Press("ButtonEdit155");
    int& current = Program->Interpreter().CurrentLine;
    current = 3;
    const heidenhain::HeidenhainGridRow after = *Grid().Row(4);

    Press("ButtonL155 ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155");
    ASSERT_EQ(current, 4);
    // Half way, at the compensation: the field asked for (cell 7, the
    // second field of the lower edit line) alone stands in inverse video.
    const QImage image = Form().Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = Form().Screen().CrtHighlightColour & 0xFFFFFFu;
    for (int field = 0; field < 5; ++field) {
        const QLineEdit* box = Form().Field("EditLineb_" + std::to_string(field));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisibleTo(Form().Client()));
        // Inverse video fills the box with the highlight; the others show
        // it only in their letters' ink.
        const QRect area(box->mapTo(Form().Client(), QPoint(0, 0)), box->size());
        int lit = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) lit += (image.pixel(x, y) & 0xFFFFFFu) == highlight;
        const int all = area.width() * area.height();
        if (field == 2)
            EXPECT_GT(lit, all * 3 / 4);
        else
            EXPECT_LT(lit, all / 4) << field;
    }
    EXPECT_EQ(Form().Field("EditLineb_2")->text(), QStringLiteral("R"));
    EXPECT_EQ(Form().Field("EditLinea_2")->text(), QStringLiteral(" X+  10,000"));

    Press("ButtonEnt155 button1_155 button0_155 button0_155 ButtonEnt155 button3_155 ButtonEnt155");
    const heidenhain::HeidenhainGridRow& row = *Grid().Row(4);
    EXPECT_EQ(heidenhain::ProgramLineOfRow(4, row), "4 L X+10.000 Y+20.000 R0 F100 M3");
    // The row that followed the current one moved down.
    EXPECT_EQ((*Grid().Row(5))[1], after[1]);
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);

    Program->Files().State().SaveFileName = Dir.File("entered.HEI");
    Item("SaveCncProgram1")->trigger();
    const std::optional<Lines> saved = platform::ReadTextLines(platform::RealPath(Dir.File("entered.HEI")));
    ASSERT_TRUE(saved.has_value());
    ASSERT_GT(saved->size(), 4u);
    EXPECT_EQ((*saved)[4], "4 L X+10.000 Y+20.000 R0 F100 M3");
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(HeidenhainBlockEntryProgram, AToolCallTypedInManualIsWhatCycleStartRuns) {
    Press("ButtonManual155");
    const Lines program = Grid().ProgramLines();
    Press("ButtonToolCall155 button2_155 ButtonEnt155 ButtonZ155 button1_155 button5_155 button0_155 button0_155 "
          "ButtonEnt155");
    EXPECT_EQ(Grid().State().MdiBlockText, "TOOL CALL2ZS1500.000");
    // Typed by hand: no program row changes.
    EXPECT_EQ(Grid().ProgramLines(), program);

    Click(*Program, "go");
    EXPECT_EQ(Program->Window().Editor()->Lines(), Lines{"TOOL CALL2ZS1500.000"});
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 400000 && timer.Tick();) ++tick;
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_EQ(Program->Interpreter().SpindleSpeed, 1500);
}

}  // namespace
}  // namespace trunovo::app
