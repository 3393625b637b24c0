// The 21i PROG screen in the panel windows offscreen, driven by the
// program's key handlers: the MDI program with its modal line in front of
// the program area, with its texts and its control image.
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

}  // namespace
}  // namespace trunovo::fanuc::testing
