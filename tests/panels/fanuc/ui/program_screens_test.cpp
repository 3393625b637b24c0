// The 21i PROG screen in the panel windows offscreen, driven by the
// program's key handlers: the MDI program with its modal line in front of
// the program area, and a block wider than the screen scrolled to the
// cursor's word, each with its texts and its control image.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace trunovo::fanuc::testing
