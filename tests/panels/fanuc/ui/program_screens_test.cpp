// The 21i PROG screen in the panel windows offscreen, driven by the
// program's key handlers: the MDI program with its modal line in front of
// the program area, and a block wider than the screen scrolled to the
// cursor's word, each with its texts and its control image.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "panels/fanuc/keys/address_keys.h"
#include "panels/fanuc/ui/panel_on_screen.h"

namespace trunovo::fanuc::testing {
namespace {

TEST(FanucProgramScreens, The21iMMdiProgramShowsItsModalLineOverTheProgramArea) {
    PanelOnScreen f(Panel::Fanuc21iM);
    // The modal codes of a machine just switched on: rapid, absolute,
    // return to the initial level, no cycle, no compensation, feed per
    // minute.
    f.Modal.Mill21iMLabel = "G00 G90 G98 G80 G40 G94";
    f.Model(Panel::Fanuc21iM).LoadProgramList({"O0012 ;", "G00 X20. Z5. ;", "%"});
    f.keys.KeyClick(Panel::Fanuc21iM, "Mdi");
    f.keys.KeyClick(Panel::Fanuc21iM, "FastKey2");
    ASSERT_TRUE(f.Record(Panel::Fanuc21iM).MdiProgramShown);
    EXPECT_EQ(f.Part("CncEdit").Lines(), (QStringList{"O0000 ;", "%"}));
    EXPECT_TRUE(f.Shown("CncEdit"));
    EXPECT_TRUE(f.Shown("ModalPanel"));
    EXPECT_TRUE(f.InFrontOf("ModalPanel", "CncEdit"));
    auto* label = f.Window->Screen().findChild<ScreenText*>(QStringLiteral("modallabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), QStringLiteral("G00 G90 G98 G80 G40 G94"));
    if (!FixedFontInstalled()) GTEST_SKIP() << "the fixed font is not installed";
    CompareWithControlImage(f.Render(), "TFanuc21iForm-mdi");
}

TEST(FanucProgramScreens, The21iMBlockWiderThanTheScreenScrollsToTheCursorsWordOnItsRowOnly) {
    PanelOnScreen f(Panel::Fanuc21iM);
    PanelWindowModel& model = f.Model(Panel::Fanuc21iM);
    model.LoadProgramList({"O0012 ;", "%"});
    // The block goes in after the O line's end.
    f.keys.KeyClick(Panel::Fanuc21iM, "ArrowRight");
    model.SetAddress("N10G00X10.Y10.Z20.F1000.S1200M03T1;");
    f.keys.KeyClick(Panel::Fanuc21iM, "InsrtButton");
    const std::string block = "N10 G00 X10. Y10. Z20. F1000. S1200 M03 T1 ;";
    ASSERT_EQ(model.ProgramList(), (std::vector<std::string>{"O0012 ;", block, "%"}));
    // The block stays one line; the cursor on its end.
    const PanelWindowState& s = model.State();
    ASSERT_EQ(f.Parts(Panel::Fanuc21iM).Around.Line, 1);
    ASSERT_EQ(s.WordColumn, 44);
    // The program area shows 36 characters: the row starts 8 characters
    // in, ";" in its last column with the bar under it.
    const ScreenText& area = f.Part("CncEdit");
    const int w = s.Cell.Width;
    ASSERT_EQ(area.width() / w, 36);
    EXPECT_EQ(area.Lines().join('|').toStdString(), "O0012 ;|" + block.substr(8) + "|%");
    EXPECT_EQ(f.Part("EditCursor").x(), area.x() + 35 * w);
    // Nine words back the cursor is on the block's first word: the row
    // shows the block from its start again.
    for (int k = 0; k < 9; ++k) f.keys.KeyClick(Panel::Fanuc21iM, "ArrowLeft");
    ASSERT_EQ(s.WordColumn, 1);
    EXPECT_EQ(area.Lines().value(1).toStdString(), block);
    for (int k = 0; k < 9; ++k) f.keys.KeyClick(Panel::Fanuc21iM, "ArrowRight");
    ASSERT_EQ(s.WordColumn, 44);
    if (!FixedFontInstalled()) GTEST_SKIP() << "the fixed font is not installed";
    CompareWithControlImage(f.Render(), "TFanuc21iForm-long-block");
}

// The screen counts whole cells: a face whose characters are 7.83 pixels
// wide (DejaVu Sans Mono at 13 pixels, the program's face alike) is drawn a
// whole 8 per character, so a scrolled row shows its last word with its
// ";" and the bar stands under the cursor's word, not a character beyond.
TEST(FanucProgramScreens, The21iScrolledRowShowsTheCursorsWordAndItsEndWithTheBarUnderTheWord) {
    PanelOnScreen f(Panel::Fanuc21iM);
    PanelWindowModel& model = f.Model(Panel::Fanuc21iM);
    const std::string block = "N10 N15 G00 X10. Z20. F1000. S1200 M03 T0101 ;";
    model.LoadProgramList({"O0012 ;", block, "%"});
    f.keys.KeyClick(Panel::Fanuc21iM, "Edit");
    f.keys.KeyClick(Panel::Fanuc21iM, "ArrowDown");
    for (int k = 0; k < 8; ++k) f.keys.KeyClick(Panel::Fanuc21iM, "ArrowRight");
    const PanelWindowState& s = model.State();
    ASSERT_EQ(f.Parts(Panel::Fanuc21iM).Around.Line, 1);
    ASSERT_EQ(s.WordColumn, 40);  // T0101 (40 to 44), ";" at 46
    const ScreenText& area = f.Part("CncEdit");
    const int w = s.Cell.Width;
    ASSERT_EQ(area.width() / w, 36);
    // X10. (column 13) starts the row: T0101 and ";" in sight.
    const QString row = area.Lines().value(1);
    EXPECT_EQ(row.toStdString(), block.substr(12));
    const QFontMetrics metrics(area.font());
    EXPECT_EQ(metrics.horizontalAdvance(row), static_cast<int>(row.size()) * w);
    EXPECT_LE(metrics.horizontalAdvance(row), area.width());
    // The bar under the T: 27 characters of the row before it.
    EXPECT_EQ(f.Part("EditCursor").x(), area.x() + metrics.horizontalAdvance(row.left(27)));
    EXPECT_EQ(f.Part("EditCursor").x(), area.x() + 27 * w);
}

TEST(FanucProgramScreens, The21iTypedLineShowsItsEndBeforeTheFeedAndTheBufferTakes32Characters) {
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelOnScreen f(panel);
        PanelWindowModel& model = f.Model(panel);
        model.LoadProgramList({"O0012 ;", "%"});
        f.keys.KeyClick(panel, "Edit");
        // 31 characters, typed key by key: the 16-character field shows
        // the last 15, "Z-12.345F1500.", with the cursor in its last cell.
        const std::string line = "G01X123.456Z-12.345F1500.S1200.";
        ASSERT_TRUE(f.TypeOn21i(panel, line));
        ASSERT_EQ(model.State().Address, line);
        const ScreenText& address = f.Part("Adrs");
        EXPECT_EQ(address.Text().toStdString(), line.substr(31 - 15));
        // Nothing typed shares pixels with the feed read-out to its right.
        const ScreenText& feed = f.Part("FeedLabel");
        const ScreenText& cursor = f.Part("AdrsCursor");
        EXPECT_LE(address.x() + address.width(), feed.x());
        EXPECT_LE(cursor.x() + cursor.width(), feed.x());
        // The cursor stands after the fifteenth character shown, in the
        // address row's last pixel rows: nothing of it in the mode row.
        EXPECT_EQ(cursor.x(), address.x() + 15 * model.State().Cell.Width);
        EXPECT_GE(cursor.y(), address.y());
        EXPECT_LE(cursor.y() + cursor.height(), address.y() + address.height());
        EXPECT_LE(cursor.y() + cursor.height(), f.Part("Modelabel").y());
        // One more character fills the buffer; the next is refused with
        // its message and the line stays as it was.
        ASSERT_TRUE(f.TypeOn21i(panel, "M"));
        EXPECT_EQ(model.State().Address.size(), kAddressLineCharacters);
        f.Parts(panel).Around.Calls.clear();
        ASSERT_TRUE(f.TypeOn21i(panel, "3"));
        EXPECT_EQ(model.State().Address, line + "M");
        EXPECT_EQ(f.Parts(panel).Around.Calls, (std::vector<std::string>{"message 817"}));
        // CAN takes back one character at a time, as before.
        f.keys.KeyClick(panel, "CanButton");
        EXPECT_EQ(model.State().Address, line);
        if (panel == Panel::Fanuc21iM && FixedFontInstalled())
            CompareWithControlImage(f.Render(), "TFanuc21iForm-long-address-line");
    }
}

}  // namespace
}  // namespace trunovo::fanuc::testing
