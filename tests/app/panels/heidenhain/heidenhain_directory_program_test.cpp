// The program directory and EXT of the Heidenhain 155 panel in the whole
// program, keys clicked by name as a student clicks them: PGM NR, 1, 2 and
// ENT twice create program 12 in the control folder of the students'
// folder, PGM NR lists it again (the page grabbed with the bar in the right
// column and probed); EXT reads the main editor's program in and saves it,
// the questions answered through the scripted boxes.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainDirectoryProgram : public testing::Heidenhain155PanelFixture {
protected:
    // The share of the rectangle's pixels (in the panel's client) drawn in
    // the colour.
    double Share(const QImage& image, QRect area, QRgb colour) {
        area &= image.rect();
        if (area.isEmpty()) return 0.0;
        int hits = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) hits += (image.pixel(x, y) & 0xFFFFFFu) == colour;
        return static_cast<double>(hits) / (area.width() * area.height());
    }
};

TEST_F(HeidenhainDirectoryProgram, ANewProgramIsCreatedListedAndShownInTheRightColumn) {
    Press("ButtonEdit155 PgmNrButton button1_155 button2_155 ButtonEnt155");
    EXPECT_EQ(Program->HeidenhainPanel().DialogueKind, shared::kLineBeginPgm);
    EXPECT_EQ(Form().Line("PromptLine")->text().toStdString(), Program->Messages().Text(118));
    Press("ButtonEnt155");
    EXPECT_EQ(platform::ReadTextLines(ControlFile("12.HEI")), (Lines{"0 BEGIN PGM  12 MM", "1 END PGM 12 MM"}));
    EXPECT_TRUE(platform::FileExists(ControlFile("12.set")));
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);

    // A second program sorts before it: 10 on the left, 12 on the right.
    ASSERT_TRUE(platform::WriteTextLines(ControlFile("10.HEI"), {"0 BEGIN PGM 10 MM", "1 END PGM 10 MM"}));
    Press("PgmNrButton ButtonRightArrow155");
    const auto* list = Form().findChild<QListWidget*>(QStringLiteral("Heid155ListBox"));
    const auto* bar = Form().findChild<QLabel*>(QStringLiteral("HighLightBar"));
    ASSERT_TRUE(list && bar);
    ASSERT_TRUE(list->isVisible());
    // Eight rows, each the left column's entry and the right one's.
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->item(0)->text().simplified(), QStringLiteral("10 12"));
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("10 ")));
    EXPECT_EQ(list->item(1)->text().trimmed(), QString());
    EXPECT_EQ(bar->text(), QStringLiteral("12"));
    EXPECT_EQ(Form().Line("PromptLine1")->text().toStdString(), Program->Messages().Text(79));

    // The bar stands on the first row of the right half, drawn in the
    // screen's highlight colour; the left half of that row is not.
    const QImage image = Form().Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb barColour = Form().Screen().RampStartColour & 0xFFFFFFu;
    const QLabel* prompt = Form().Line("PromptLine1");
    const int half = prompt->width() / 2;
    const QRect right(prompt->x() + half, list->y(), half, bar->height());
    const QRect left(prompt->x(), list->y(), half, bar->height());
    EXPECT_EQ(bar->geometry().topLeft(), right.topLeft());
    EXPECT_GT(Share(image, right.adjusted(2, 2, -2, -2), barColour), 0.5);
    EXPECT_LT(Share(image, left.adjusted(2, 2, -2, -2), barColour), 0.1);
    // Program 10 is written there, and the second row, with no programs,
    // is black.
    const QRgb black = 0;
    EXPECT_LT(Share(image, left, black), 1.0);
    EXPECT_EQ(Share(image, left.united(right).translated(0, bar->height()), black), 1.0);

    // ENT on it loads program 12 into the grid.
    Press("ButtonEnt155");
    EXPECT_EQ((*Grid().Row(0))[2], "12");
    EXPECT_EQ((*Grid().Row(1))[1], "END PGM");
    EXPECT_FALSE(list->isVisible());
}

TEST_F(HeidenhainDirectoryProgram, ExtReadsTheEditorsProgramInAndSavesItWithItsSettings) {
    Press("ButtonEdit155");
    EditorWidget& editor = *Program->Window().Panels()->MainEditor();
    editor.SetLines({"L X+10 Y+20 R0 F100 M3", "L Z+5 R0 F MAX"});
    Boxes.Clear();
    Press("ButtonExt155 ButtonEnt155");
    const Lines said = Boxes.Texts();
    // Read in? yes; read in; no BEGIN PGM.
    for (const int message : {207, 213, 60})
        EXPECT_NE(std::find(said.begin(), said.end(), Program->Messages().Text(message)), said.end()) << message;
    EXPECT_EQ((*Grid().Row(0))[2], "PGM 00001");
    EXPECT_EQ((*Grid().Row(1))[1], "L");
    const std::optional<Lines> saved = platform::ReadTextLines(ControlFile("00001.HEI"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, editor.Lines());
    EXPECT_EQ(saved->size(), 3u);
    EXPECT_TRUE(platform::FileExists(ControlFile("00001.set")));
    EXPECT_TRUE(platform::FileExists(ControlFile("00001.tlg")));
    EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);

    // NO ENT copies the panel's program back, answered yes.
    editor.SetLines({"something else"});
    Press("ButtonExt155 ButtonNoEnt155");
    EXPECT_EQ(editor.Lines(), *saved);
}

}  // namespace
}  // namespace trunovo::app
