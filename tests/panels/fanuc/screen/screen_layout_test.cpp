// The character screens laid out on fixed cells (w 8, h 13, 10 points,
// large digits 22 x 37): every placement worked out by hand from the cell
// rules, for each variant.
#include "panels/fanuc/screen/screen_layout.h"

#include <gtest/gtest.h>

namespace trunovo::fanuc {

// googletest finds this printer by argument-dependent lookup, so it stands in the named namespace;
// inside the unnamed one below, the lookup would pass it by and failures would show raw bytes. The
// order is that of the braces in the expected tables, so a printed rectangle can be compared with
// its row directly.
void PrintTo(const ScreenRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Width << ", " << r.Height << ")";
}

namespace {

using SP = ScreenPart;

// The same cell serves all tests but the taller-font one. A change here moves nearly all the
// expected numbers: 8 pixels of width give 40 x 8 = 320 and 43 x 8 = 344, 13 of height give 18 x
// 13 = 234.
constexpr CellMetrics kCell{8, 13, 10, 22, 37};

// One row of an expected table. The rectangle is left, top, width, height in screen pixels, so a
// right edge is the first plus the third number.
struct Placement {
    SP Part;
    ScreenRect Rect;
};

// Checks only the parts listed; a part left out of a table is neither required nor forbidden.
// EXPECT rather than ASSERT lets one run report all the wrong placements of a variant.
void ExpectPlacements(const ScreenLayout& layout, std::initializer_list<Placement> placements) {
    for (const Placement& p : placements) {
        EXPECT_TRUE(layout.Has(p.Part)) << ScreenPartName(p.Part);
        EXPECT_EQ(layout[p.Part], p.Rect) << ScreenPartName(p.Part);
    }
}

// Asks only whether the part is there and does not read its rectangle, which has no expected value
// for an absent part.
void ExpectAbsent(const ScreenLayout& layout, std::initializer_list<SP> parts) {
    for (const SP part : parts) EXPECT_FALSE(layout.Has(part)) << ScreenPartName(part);
}

// The names are compared as text, since EXPECT_EQ on C strings would compare addresses. A name
// need not be spelled like its enumerator: XLetter gives "X".
TEST(ScreenLayouts, EveryElementHasItsControlName) {
    EXPECT_STREQ(ScreenPartName(SP::TopLinePanel), "TopLinePanel");
    EXPECT_STREQ(ScreenPartName(SP::XLetter), "X");
    EXPECT_STREQ(ScreenPartName(SP::b10), "b10");
    EXPECT_STREQ(ScreenPartName(SP::OffsetCursor), "OffsetCursor");
}

TEST(ScreenLayouts, The21iScreenSizeComesFromItsKeyPadAndThe0ScreensFrom18Rows) {
    // Key pad width and height, height of the machine keys, height of the soft-key row. The screen
    // takes what the pad leaves above the soft keys: 292 - 25 - 2 = 265.
    const PanelFrameSizes frame{275, 292, 129, 25};
    EXPECT_EQ(ScreenWidth(VariantOf(Panel::Fanuc21iM), kCell), 320);
    EXPECT_EQ(ScreenHeight(VariantOf(Panel::Fanuc21iM), kCell, frame), 265);
    // The pad stands beside the screen and the machine keys run below both: 320 + 275 = 595 wide,
    // 292 + 129 = 421 high. The pad's 292 counts here, not the screen's 265.
    EXPECT_EQ(FullClientSize(VariantOf(Panel::Fanuc21iT), kCell, frame), (ClientSize{595, 421}));
    const PanelFrameSizes frame0{201, 234, 129, 25};
    EXPECT_EQ(ScreenWidth(VariantOf(Panel::Fanuc0M), kCell), 344);
    // The 25 of the soft-key row is not taken off here: 18 x 13 = 234 is the whole height, and the
    // client area is 344 + 201 = 545 by 234 + 129 = 363.
    EXPECT_EQ(ScreenHeight(VariantOf(Panel::Fanuc0T), kCell, frame0), 234);
    EXPECT_EQ(FullClientSize(VariantOf(Panel::Fanuc0M), kCell, frame0), (ClientSize{545, 363}));
}

// 16 rows of 13 pixels and the bevel twice, 218 pixels, fit the designed
// 292 - 25 - 2 = 265; rows of 18 pixels need 16 x 18 + 10 = 298, so the key
// pad grows to 298 + 25 + 2 = 325 and the soft-key row ends at the bevel.
TEST(ScreenLayouts, ATallerFontGrowsThe21iKeyPadUntilTheScreenHoldsItsRows) {
    const PanelVariant& v = VariantOf(Panel::Fanuc21iM);
    EXPECT_EQ(KeyPadHeight21i(v, kCell, 292, 25), 292);
    // Only the heights differ from the fixed cell. The width stays 8, so the screen below is still
    // laid out 320 wide.
    const CellMetrics tall{8, 18, 10, 22, 44};
    const int pad = KeyPadHeight21i(v, tall, 292, 25);
    EXPECT_EQ(pad, 325);
    // The grown pad goes back in as the frame's second size, which closes the circle: 325 - 25 - 2
    // = 298, exactly the height the rows asked for.
    const int height = ScreenHeight(v, tall, PanelFrameSizes{275, pad, 129, 25});
    EXPECT_EQ(height, 298);
    const ScreenLayout l = LayOutScreen(v, tall, 320, height);
    // Touching is allowed, overlapping is not. With 18-pixel rows the program would end at 5 + 18
    // + 12 x 18 = 239, and the status lines start three rows above the bevel, at 293 - 54 = 239,
    // so there is no pixel to spare.
    EXPECT_LE(l[SP::CncEdit].Bottom(), l[SP::ToolFeedSpeedPanel].Top);
    EXPECT_LE(l[SP::ToolFeedSpeedPanel].Bottom(), l[SP::OptionPanel].Top);
    EXPECT_EQ(l[SP::OptionPanel].Bottom(), height - 5);
}

// 21i-M: W 320, H 265, bevel 5. Title line, 12 program rows from row 1,
// status lines two rows above the soft-key row, which is the last.
TEST(ScreenLayouts, The21iMillScreen) {
    // The soft-key row fills the width inside the bevels exactly: ten 8-pixel buttons and five
    // 46-pixel labels make 310. A label with its two buttons takes 62, so Option5 starts at 13 + 4
    // x 62 = 261. The status labels are set from the right edge, 315, with one cell between them.
    // The axis letters are a third of 310 apart, 103 pixels: 25, 128, 231.
    const ScreenLayout l = LayOutScreen(VariantOf(Panel::Fanuc21iM), kCell, 320, 265);
    ExpectPlacements(l, {
                            {SP::TopLinePanel, {5, 5, 310, 13}},
                            {SP::ActualPosLabel, {5, 5, 300, 13}},
                            {SP::Name, {219, 5, 48, 13}},
                            {SP::Nblock, {267, 5, 48, 13}},
                            {SP::CncEdit, {13, 18, 294, 156}},
                            {SP::CncList, {13, 18, 294, 156}},
                            {SP::ModalPanel, {13, 109, 294, 13}},
                            {SP::ToolFeedSpeedPanel, {5, 221, 310, 26}},
                            {SP::AdrsEdit, {5, 221, 8, 13}},
                            {SP::Adrs, {13, 221, 128, 13}},
                            {SP::AdrsCursor, {13, 232, 8, 2}},
                            {SP::FeedLabel, {147, 221, 72, 13}},
                            {SP::Speedlabel, {227, 221, 48, 13}},
                            {SP::ToolLabel, {283, 221, 32, 13}},
                            {SP::Modelabel, {5, 234, 48, 13}},
                            {SP::TimeLabel, {251, 234, 64, 13}},
                            {SP::OptionPanel, {5, 247, 310, 13}},
                            {SP::b1, {5, 247, 8, 13}},
                            {SP::Option1, {13, 247, 46, 13}},
                            {SP::b2, {59, 247, 8, 13}},
                            {SP::b3, {67, 247, 8, 13}},
                            {SP::Option5, {261, 247, 46, 13}},
                            {SP::b10, {307, 247, 8, 13}},
                            {SP::ActualPosPanel, {5, 195, 310, 26}},
                            {SP::ActualPositionLabel, {13, 196, 136, 13}},
                            {SP::XLetter, {25, 208, 8, 13}},
                            {SP::XLabel, {33, 208, 80, 13}},
                            {SP::YLetter, {128, 208, 8, 13}},
                            {SP::ZLetter, {231, 208, 8, 13}},
                            {SP::GcodePanel, {13, 171, 294, 52}},
                            {SP::GcodeListonLeft, {13, 171, 147, 52}},
                            {SP::GcodeListOnRight, {160, 171, 147, 52}},
                            {SP::XYZPanel, {13, 18, 294, 117}},
                            {SP::PosxLabel, {43, 19, 22, 37}},
                            {SP::X_Axes, {87, 19, 198, 37}},
                            {SP::PosYlabel, {43, 44, 22, 37}},
                            {SP::PosZlabel, {43, 70, 22, 37}},
                            {SP::OffsetPageCol1, {13, 18, 147, 156}},
                            {SP::OffsetPageCol2, {160, 18, 147, 156}},
                            {SP::EditCursor, {13, 31, 8, 2}},
                        });
    // NameLabel and MdiPanel are placed on the 0M, and OffsetPageN belongs to the lathes' offset
    // table.
    ExpectAbsent(l, {SP::MdiPanel, SP::NameLabel, SP::OffsetPageN});
}

TEST(ScreenLayouts, The21iLatheScreenHasTheLatheTableAndNoY) {
    // With two axes the letters are half the width apart, 25 + 155 = 180, and the large Z moves up
    // to the top of 44 that Y has on the mill. The table's columns join without gaps: 13 + 24 =
    // 37, 37 + 96 = 133, and so on.
    const ScreenLayout l = LayOutScreen(VariantOf(Panel::Fanuc21iT), kCell, 320, 265);
    ExpectPlacements(l, {
                            {SP::OffsetPageN, {13, 18, 24, 156}},
                            {SP::OffsetPageX, {37, 18, 96, 156}},
                            {SP::OffsetPageZ, {133, 18, 96, 156}},
                            {SP::OffsetPageR, {229, 18, 64, 156}},
                            {SP::OffsetPageT, {293, 18, 16, 156}},
                            {SP::ZLetter, {180, 208, 8, 13}},
                            {SP::Zlabel, {188, 208, 80, 13}},
                            {SP::PosZlabel, {43, 44, 22, 37}},
                        });
    ExpectAbsent(l, {SP::OffsetPageCol1, SP::YLetter, SP::Ylabel, SP::PosYlabel, SP::Y_AXes});
}

// 0M: W 344, H 234, edge 1. The title label and the numbers on row 0, the
// program from row 1, the status lines at the foot.
TEST(ScreenLayouts, The0MillScreen) {
    // Here the program starts at 13, one row from the screen's top and not from the edge. The axis
    // letters are 342 / 3 = 114 apart, and the large digits three rows, 39 pixels: 39, 78, 117.
    // Their values start two digits right of the letters, 30 + 2 x 22 = 74.
    const ScreenLayout l = LayOutScreen(VariantOf(Panel::Fanuc0M), kCell, 344, 234);
    ExpectPlacements(l, {
                            {SP::ActualPosLabel, {10, 1, 324, 13}},
                            {SP::Name, {224, 1, 48, 13}},
                            {SP::Nblock, {288, 1, 48, 13}},
                            {SP::NameLabel, {224, 1, 56, 21}},
                            {SP::CncEdit, {10, 13, 324, 156}},
                            {SP::ToolFeedSpeedPanel, {1, 207, 342, 26}},
                            {SP::AdrsEdit, {1, 207, 40, 13}},
                            {SP::Adrs, {41, 207, 128, 13}},
                            {SP::FeedLabel, {175, 207, 72, 13}},
                            {SP::Speedlabel, {255, 207, 48, 13}},
                            {SP::ToolLabel, {311, 207, 32, 13}},
                            {SP::Modelabel, {1, 220, 48, 13}},
                            {SP::ActualPosPanel, {1, 181, 342, 26}},
                            {SP::XLetter, {21, 194, 8, 13}},
                            {SP::YLetter, {135, 194, 8, 13}},
                            {SP::ZLetter, {249, 194, 8, 13}},
                            {SP::Zlabel, {257, 194, 80, 13}},
                            {SP::MdiPanel, {1, 13, 342, 234}},
                            {SP::MdiGandMList, {33, 39, 96, 130}},
                            {SP::MdiModalList, {204, 39, 96, 130}},
                            {SP::PosxLabel, {30, 39, 22, 37}},
                            {SP::PosYlabel, {30, 78, 22, 37}},
                            {SP::PosZlabel, {30, 117, 22, 37}},
                            {SP::X_Axes, {74, 39, 198, 37}},
                            {SP::OffsetPageCol1, {10, 13, 162, 156}},
                            {SP::OffsetPageCol2, {172, 13, 162, 156}},
                            {SP::G54PageCol2, {172, 13, 162, 156}},
                            {SP::GcodePanel, {10, 157, 324, 52}},
                        });
    // XYZPanel is absent although the large digits are placed above, so code must not take the one
    // as a sign of the other.
    ExpectAbsent(l, {SP::TopLinePanel, SP::OptionPanel, SP::Option1, SP::ModalPanel, SP::AdrsCursor,
                     SP::TimeLabel, SP::XYZPanel, SP::OffsetPageN});
}

TEST(ScreenLayouts, The0LatheScreen) {
    // The number column is six cells wide against three on the 21i, and the table ends at 330,
    // inside the program area's 334. Large Z keeps the mill's top of 117 while X drops to 65, four
    // rows above it. The axis letters are 342 / 2 = 171 apart: 21 + 171 = 192.
    const ScreenLayout l = LayOutScreen(VariantOf(Panel::Fanuc0T), kCell, 344, 234);
    ExpectPlacements(l, {
                            {SP::NBlockLabel, {288, 1, 56, 29}},
                            {SP::MdiGandMList, {33, 26, 96, 130}},
                            {SP::OffsetPageN, {10, 13, 48, 156}},
                            {SP::OffsetPageX, {58, 13, 96, 156}},
                            {SP::OffsetPageZ, {154, 13, 96, 156}},
                            {SP::OffsetPageR, {250, 13, 64, 156}},
                            {SP::OffsetPageT, {314, 13, 16, 156}},
                            {SP::PosxLabel, {30, 65, 22, 37}},
                            {SP::PosZlabel, {30, 117, 22, 37}},
                            {SP::ZLetter, {192, 194, 8, 13}},
                            {SP::Zlabel, {200, 194, 80, 13}},
                        });
    ExpectAbsent(l, {SP::PosYlabel, SP::YLetter, SP::OffsetPageCol1});
}

}  // namespace
}  // namespace trunovo::fanuc
