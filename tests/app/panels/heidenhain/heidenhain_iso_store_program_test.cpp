// The ISO control's program store in the whole program, as a student goes
// through it with the panel shown: an ISO program typed into the main
// editor is read into the control by EXT and ENT (the question answered
// yes) and written as <n>.ISO in the students' HeidIs0 folder; PGM NR lists
// it; GOTO 30 ENT moves the highlight to block N30; a new number typed in
// the directory makes a program whose start block waits for its G word,
// grabbed offscreen and probed, under a prompt that says END stores it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainIsoStoreProgram : public testing::HeidenhainIsoPanelProgram {
protected:
    std::string ControlFile(const std::string& name) {
        return platform::RealPath(platform::JoinPath(Program->Config().CncDir, "\\HeidIs0\\" + name));
    }
    bool Said(int message) {
        const Lines said = Boxes.Texts();
        return std::find(said.begin(), said.end(), Program->Messages().Text(message)) != said.end();
    }
};

TEST_F(HeidenhainIsoStoreProgram, ExtStoresTheEditorsProgramWhichIsListedAndGotoFindsItsBlockThenANewProgram) {
    Press("ButtonEdit155");
    Program->Window().Editor()->SetLines(
        {"%8 G71", "N10 G00 X0 Y0 Z5", "N20 G01 X10 F200", "N30 G01 Y10", "N40 M30", "N9999 %8 G71"});
    Press("ISOExt ISOEnt");
    EXPECT_TRUE(Said(207));
    EXPECT_TRUE(Said(213));
    const Lines stored = {"%8 G71 *",       "N10 G00 X+0 Y+0 Z+5 *", "N20 G01 X+10 F200 *",
                          "N30 G01 Y+10 *", "N40 M30 *",             "N9999 %8 G71 *"};
    EXPECT_EQ(platform::ReadTextLines(ControlFile("8.ISO")), stored);
    EXPECT_TRUE(platform::FileExists(ControlFile("8.set")));
    EXPECT_EQ(Grid().State().IsoList, stored);
    EXPECT_EQ(Grid().CurrentLine(), 0);
    EXPECT_EQ(Highlighted(), "%8 G71 *");
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);

    // PGM NR lists it (the memory file is no numbered program).
    Press("ISOPrgmNr");
    const auto* list = Form().findChild<QListWidget*>(QStringLiteral("Heid155ListBox"));
    const auto* bar = Form().findChild<QLabel*>(QStringLiteral("HighLightBar"));
    ASSERT_TRUE(list && bar);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->item(0)->text().simplified(), QStringLiteral("8"));
    EXPECT_EQ(bar->text(), QStringLiteral("8"));
    Press("EndButton155");
    EXPECT_FALSE(list->isVisible());
    EXPECT_NE(Program->HeidenhainPanel().DialogueKind, shared::kDialogueProgramDirectory);

    // GOTO 30 ENT: block N30 is line 3.
    Press("ISOGoto");
    EXPECT_EQ(Form().Line("PromptLine")->text().toStdString(), Program->Messages().Text(76));
    Press("SpeedButton27 SpeedButton28 ISOEnt");
    EXPECT_EQ(Grid().CurrentLine(), 3);
    EXPECT_EQ(Highlighted(), "N30 G01 Y+10 *");

    // A new number in the directory makes a program of its own start
    // block, whatever the editor holds, and opens that block on its G word.
    Boxes.Clear();
    Press("ISOPrgmNr SpeedButton25 SpeedButton26 ISOEnt");
    EXPECT_EQ(platform::ReadTextLines(ControlFile("12.ISO")), Lines{"%12 G"});
    EXPECT_EQ(platform::ReadTextLines(ControlFile("8.ISO")), stored);
    // The prompt asks for the unit and says that END stores the block (ENT
    // ends no ordinary word), on its line.
    const QLabel* prompt = Form().Line("PromptLine");
    EXPECT_EQ(prompt->text().toStdString(), Program->Messages().Text(777));
    EXPECT_NE(prompt->text().indexOf(QStringLiteral("G71")), -1);
    EXPECT_NE(prompt->text().indexOf(QStringLiteral("END")), -1);
    EXPECT_LE(QFontMetrics(prompt->font()).horizontalAdvance(prompt->text()), prompt->width());
    EXPECT_EQ(Form().Line("ISOEditLine_A")->text().trimmed(), QStringLiteral("%12 G"));

    // The control image: the directory gone, the entry field three columns
    // wide in the highlight colour over the G word (columns 5 to 7 of edit
    // line A), the "2" before the blank left of it drawn on black.
    EXPECT_FALSE(list->isVisible());
    QLabel* entry = Form().Line("ISOLcdPanel");
    EXPECT_TRUE(entry->isVisibleTo(Form().Client()));
    const int w = Form().Screen().CrtCharWidth;
    const QPoint lineAt = Form().Line("ISOEditLine_A")->mapTo(Form().Client(), QPoint(0, 0));
    EXPECT_EQ(entry->geometry().topLeft(), lineAt + QPoint(4 * w, 0));
    EXPECT_EQ(entry->width(), 3 * w);
    const QImage image = Form().Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb yellow = 0xFFFF00u;
    int filled = 0;
    for (int x = lineAt.x() + 4 * w + 1; x < lineAt.x() + 7 * w - 1; ++x)
        filled += (image.pixel(x, lineAt.y() + 1) & 0xFFFFFFu) == yellow;
    EXPECT_EQ(filled, 3 * w - 2);
    EXPECT_EQ(image.pixel(lineAt + QPoint(3 * w + w / 2, 1)) & 0xFFFFFFu, 0u);

    // 7 1 and ENT: the block stays open under the same prompt; END stores
    // it.
    Press("SpeedButton19 SpeedButton25 ISOEnt");
    EXPECT_TRUE(Program->HeidenhainPanel().DialogueOpen);
    EXPECT_EQ(Grid().State().IsoList.front(), "%12 G");
    EXPECT_EQ(prompt->text().toStdString(), Program->Messages().Text(777));
    Press("EndButton155");
    EXPECT_EQ(Grid().State().IsoList.front(), "%12 G71 *");
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
