// The ISO screen in the panel's window offscreen: a page whose current
// block takes three screen pieces, opened with the cursor on a word of its
// second piece, grabbed and probed: the line before it in the text colour,
// the block on the edit panel in the highlight colour, the entry field
// filled with the highlight colour exactly over the word, and the line
// after the block below the edit panel.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <memory>

#include "panels/heidenhain/grid_fixture.h"
#include "panels/heidenhain/iso/iso_editor.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "support/text_ink.h"

namespace trunovo::heidenhain::testing {
namespace {

constexpr services::PanelColour kText = 0x2060C0;
constexpr services::PanelColour kHighlight = 0xC04020;

struct IsoScreenWindow : GridFixture {
    IsoScreenWindow() {
        CrtFonts fonts = DefaultCrtFonts();
        fonts.Fixedsys = QFont(QStringLiteral("DejaVu Sans Mono"));
        fonts.Fixedsys.setPixelSize(13);
        Form = std::make_unique<CrtForm>(CrtFormParts{Panel, Grid, Lamps, Keys, Screen, Around}, nullptr, fonts);
        Around.Control = shared::ControlType::HeidenHainISO1;
        Screen.RampEndColour = kText;
        Screen.RampStartColour = kHighlight;
        Lamps.Set(Lamp::LedEdit, true);
        Form->SetCrtForm();
        Form->LayOutIsoScreen();
    }

    PanelLampState Own;
    PanelLamps Lamps{Own, Panel};
    KeyDispatcher Keys{Panel};
    CrtScreenState Screen;
    std::unique_ptr<CrtForm> Form;
    IsoEditor Iso{{Panel, Grid, Lamps, Around}};
};

TEST_F(IsoScreenWindow, AWrappedCurrentBlockWithTheEntryFieldOverItsWord) {
    Grid.State().IsoList = {"%12 G71 *", "N10 G00 X+0 *",
                            "N20 G01 X+100.000 Y+200.000 Z-50.000 I+100.000 J+200.000 K-50.000 F500 *",
                            "N30 X+1 *", "N40 X+2 *", "N9999 %12 G71 *"};
    CurrentLine = 2;
    Panel.DialogueStep = -1;
    // A block opened by a cursor key: the panel over it, the cursor on
    // word 5 (Z-50.000), the first word of edit line B.
    Grid.State().IsoScreen.EditPanelVisible = true;
    Iso.ShowIsoPage(2);
    Panel.IsoBlock = Grid.State().IsoList[2];
    Panel.IsoLcdPanelVisible = true;
    Panel.DialogueOpen = true;
    Grid.State().Iso.IsoWordIndex = 5;
    Iso.PlaceIsoEntryCursor();
    Form->Refresh();

    const int h = Screen.CrtCharHeight;
    const int w = Screen.CrtCharWidth;
    // The screen begins at x 12; display line n at row n + 1, edit line A
    // level with display line 2 (row 3), B on row 4.
    EXPECT_EQ(Form->Line("ISOLine_1")->text(), QStringLiteral("N10 G00 X+0 *"));
    EXPECT_EQ(Form->Line("ISOLine_8")->text(), QStringLiteral("N30 X+1 *"));
    EXPECT_EQ(Form->Line("ISOEditLine_B")->text(), QStringLiteral(" Z-50.000 I+100.000 J+200.000 "));
    QLabel* entry = Form->Line("ISOLcdPanel");
    EXPECT_EQ(entry->text(), QStringLiteral("Z-50.000"));
    EXPECT_EQ(entry->geometry(), QRect(12 + w, 4 * h, 8 * w, h));
    EXPECT_TRUE(entry->isVisibleTo(Form->Client()));

    const QImage image = Form->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto ink = [&](int row, QRgb colour) {
        return ::trunovo::testing::CountInk(image, QRect(12, row * h, 356, h), colour);
    };
    EXPECT_GT(ink(2, kText), 0);        // line 1 before the block
    EXPECT_EQ(ink(2, kHighlight), 0);
    EXPECT_GT(ink(3, kHighlight), 0);   // the block's first piece on edit line A
    EXPECT_EQ(ink(3, kText), 0);
    EXPECT_GT(ink(5, kHighlight), 0);   // its third piece on edit line C
    EXPECT_GT(ink(9, kText), 0);        // line 3 below the edit panel
    // The entry field: filled with the highlight colour from column 2 for
    // eight columns; column 1 (the indent) stays black.
    int filled = 0;
    for (int x = 12 + w + 1; x < 12 + 9 * w - 1; ++x) filled += image.pixel(x, 4 * h + 1) == (kHighlight | 0xFF000000u);
    EXPECT_EQ(filled, 8 * w - 2);
    EXPECT_EQ(image.pixel(12 + w / 2, 4 * h + 1) & 0xFFFFFFu, 0u);
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
