// The POS and OFFSET screens in the panel windows offscreen, driven by the
// program's key handlers: the 0T's offset table, the 0M's work-shift page,
// the 21i-M's position page and the 21i-T's offset table with its position
// box, each with its texts and its control image.
#include <gtest/gtest.h>

#include "panels/fanuc/ui/panel_on_screen.h"

namespace trunovo::fanuc::testing {
namespace {

using RF = motion::ReadoutField;

// Builds the table from raw cell strings and checks what the key press makes of them: each value
// is right-aligned in eight characters with three decimals, so "-12.5" in row 8 becomes " -12.500"
// and "40" becomes "  40.000".
TEST(FanucOffsetScreens, The0TOffsetTableAtOffset8) {
    // Checked before the window is built, because the control image can only match a screen drawn
    // in the fixed font.
    if (!FixedFontInstalled()) GTEST_SKIP() << "the fixed font is not installed";
    PanelOnScreen f(Panel::Fanuc0T);
    shared::ToolTable& tools = f.run.machine.Tools;
    tools.SetCell(8, 2, "40");
    tools.SetCell(8, 3, "-12.5");
    tools.SetCell(8, 4, "0.4");
    // Text that is not a number: row 9 of the Z column is expected to read 0.000, just as the X
    // cell of that row does, which is not set here.
    tools.SetCell(9, 3, "none");
    // The selected offset heads the table, so the number column below runs from 08 to 16.
    f.Parts(Panel::Fanuc0T).Around.Offset = 8;
    // No text check reads these two positions back; only the control image covers them.
    f.Model(Panel::Fanuc0T).SetText(RF::XLabel, "  35.000");
    f.Model(Panel::Fanuc0T).SetText(RF::Zlabel, "  80.000");
    f.keys.KeyClick(Panel::Fanuc0T, "OfsetButton");
    EXPECT_TRUE(f.Shown("OffsetPageN"));
    EXPECT_TRUE(f.Shown("ActualPosPanel"));
    EXPECT_FALSE(f.Shown("CncEdit"));
    EXPECT_FALSE(f.Shown("G54PageCol1"));
    EXPECT_EQ(f.Part("OffsetPageN").Lines(),
              (QStringList{"OFFSET", "NO", "08", "09", "10", "11", "12", "13", "14", "15", "16"}));
    // The first four lines are a blank, the heading and the rows for 08 and 09; the rest of the
    // column is left to the control image.
    EXPECT_EQ(f.Part("OffsetPageX").Lines().mid(0, 4), (QStringList{" ", "X", "  40.000", "   0.000"}));
    EXPECT_EQ(f.Part("OffsetPageZ").Lines().mid(0, 4), (QStringList{"", "Z", " -12.500", "   0.000"}));
    EXPECT_EQ(f.Part("OffsetPageR").Lines().mid(0, 3), (QStringList{" ", "R", "   0.400"}));
    // The bar under "08", on the first data row.
    const ScreenText& bar = f.Part("OffsetCursor");
    const int h = f.Screen(Panel::Fanuc0T).Cell.Height;
    EXPECT_TRUE(f.Shown("OffsetCursor"));
    // The bar's top is one pixel above the fourth cell boundary of the screen: with a cell 16
    // pixels high, y would be 63.
    EXPECT_EQ(bar.geometry().topLeft(), QPoint(f.Part("OffsetPageN").x(), h * 4 - 1));
    CompareWithControlImage(f.Render(), "TFanucTurnForm-offsets");
}

TEST(FanucOffsetScreens, The0MWorkShiftPageAfterATypedShift) {
    if (!FixedFontInstalled()) GTEST_SKIP() << "the fixed font is not installed";
    PanelOnScreen f(Panel::Fanuc0M);
    f.run.machine.Settings.EditHomeOnX = "450";
    f.run.machine.Settings.EditHomeOnY = "450";
    f.run.machine.Settings.EditHomeOnZ = "180";
    // The key is pressed twice, after which the work-shift page must be up and the offset table
    // hidden.
    f.keys.KeyClick(Panel::Fanuc0M, "OfsetButton");
    f.keys.KeyClick(Panel::Fanuc0M, "OfsetButton");
    // The typed value replaces the stored Z shift and is not added to it: 180 becomes -10.000, not
    // 170.000, while X and Y keep 450.000 and the address line is emptied.
    f.Model(Panel::Fanuc0M).SetAddress("Z-10");
    f.Model(Panel::Fanuc0M).InputButtonClick();
    EXPECT_TRUE(f.Shown("G54PageCol1"));
    EXPECT_TRUE(f.Shown("G54PageCol2"));
    EXPECT_FALSE(f.Shown("OffsetPageCol1"));
    EXPECT_FALSE(f.Shown("OffsetCursor"));
    EXPECT_EQ(f.Part("G54PageCol1").Lines(), (QStringList{" ", "WORK SHIFT", "(SHIFT VALUE)", " ", "X 450.000",
                                                          "Y 450.000", "Z -10.000"}));
    EXPECT_EQ(f.Part("G54PageCol2").Lines(), (QStringList{" ", "WORK SHIFT", "(MEASUREMENT)", " ", "X   0.000",
                                                          "Y   0.000", "Z   0.000"}));
    EXPECT_EQ(f.Part("Adrs").Text(), QString());
    CompareWithControlImage(f.Render(), "TPOsForm-work-shift");
}

TEST(FanucOffsetScreens, The21iMPositionPageInAbsolute) {
    if (!FixedFontInstalled()) GTEST_SKIP() << "the fixed font is not installed";
    PanelOnScreen f(Panel::Fanuc21iM);
    f.Parts(Panel::Fanuc21iM).Absolute = true;
    PanelWindowModel& m = f.Model(Panel::Fanuc21iM);
    m.SetText(RF::X_Axes, "  25.000");
    m.SetText(RF::Y_AXes, "  10.500");
    m.SetText(RF::Z_AXes, "  -2.500");
    // Leaves text in the address line, so the checks that it and its cursor are hidden do not rest
    // on an empty line.
    m.SetAddress("X1");
    f.keys.KeyClick(Panel::Fanuc21iM, "PosButton");
    EXPECT_TRUE(f.Shown("XYZPanel"));
    EXPECT_FALSE(f.Shown("CncEdit"));
    EXPECT_FALSE(f.Shown("Adrs"));
    EXPECT_FALSE(f.Shown("AdrsCursor"));
    EXPECT_EQ(f.Part("ActualPosLabel").Text(), QStringLiteral("ACTUAL POSITION (ABSOLUTE)"));
    EXPECT_EQ(f.Part("AdrsEdit").Text(), QStringLiteral("ACT."));
    // Four cells, exactly the length of "ACT.".
    EXPECT_EQ(f.Part("AdrsEdit").width(), 4 * f.Screen(Panel::Fanuc21iM).Cell.Width);
    EXPECT_EQ(f.Part("Option1").Text(), QStringLiteral("ABS"));
    CompareWithControlImage(f.Render(), "TFanuc21iForm-position");
}

TEST(FanucOffsetScreens, The21iTOffsetTableShowsThePositionBoxInFrontOfItsLastRows) {
    PanelOnScreen f(Panel::Fanuc21iT);
    f.Model(Panel::Fanuc21iT).SetText(RF::XLabel, "  35.000");
    f.Model(Panel::Fanuc21iT).SetText(RF::Zlabel, "  80.000");
    f.keys.KeyClick(Panel::Fanuc21iT, "OfsetButton");
    EXPECT_TRUE(f.Shown("OffsetPageN"));
    EXPECT_TRUE(f.Shown("ActualPosPanel"));
    EXPECT_EQ(f.Part("ActualPositionLabel").Text(), QStringLiteral(" ACTUAL POSITION"));
    // The box lies over the columns' last rows, above the status lines.
    const QRect box = f.Part("ActualPosPanel").geometry();
    for (const char* column : {"OffsetPageN", "OffsetPageX", "OffsetPageZ", "OffsetPageR", "OffsetPageT"}) {
        SCOPED_TRACE(column);
        // Stacking only matters where the two overlap, so the overlap is checked along with the
        // order.
        EXPECT_TRUE(f.Part(column).geometry().intersects(box));
        EXPECT_TRUE(f.InFrontOf("ActualPosPanel", column));
    }
    // The skip comes last here: the text, overlap and stacking checks above hold in any font, and
    // only the image needs the fixed one.
    if (!FixedFontInstalled()) GTEST_SKIP() << "the fixed font is not installed";
    CompareWithControlImage(f.Render(), "TFanuc21iTForm-offsets");
}

}  // namespace
}  // namespace trunovo::fanuc::testing
