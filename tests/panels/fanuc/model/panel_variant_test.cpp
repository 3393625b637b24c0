// The four panels' variant table: what differs between them, and the
// Utils menu of each in its order with its captions.
#include "panels/fanuc/model/panel_variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trunovo::fanuc {
namespace {

// What one panel is expected to hold. Values that are equal on the four panels (font 13, large
// digits 37) or that follow from Series21i alone are checked directly in the loop and have no
// field here.
struct VariantFacts {
    Panel Id;
    const char* WindowClass;
    const char* Caption;
    int Columns;
    // 0 on the 21i panels, whose variant gives no row count; the 0 panels have 18.
    int Rows;
    ScreenColour Text;
    int Bevel;
    // Kept apart from MenuHelp because the 21i-T spells the two differently, "Fanuc21IT" and
    // "Fanuc21iT", and EXPECT_STREQ compares case.
    const char* ActivationHelp;
    const char* MenuHelp;
    int HelpContext;
    bool RapidFromKey;
    bool Clock;
    // Compared as a whole string, so the order of the characters counts as well as which ones are
    // there.
    const char* Separators;
    const char* Refused;
};

TEST(PanelVariants, EachPanelHasItsCaptionScreenColoursHelpAndWordRules) {
    const VariantFacts facts[] = {
        {Panel::Fanuc21iT, "TFanuc21iTForm", "FANUC Series 21i-T", 40, 0, kScreenPurple, 5, "Fanuc21IT",
         "Fanuc21iT", 10001, true, true, "#,/;=[]", "$()"},
        {Panel::Fanuc21iM, "TFanuc21iForm", "FANUC Series 21i-M", 40, 0, kScreenPurple, 5, "Fanuc21iM",
         "Fanuc21iM", 10001, true, true, "#,/;=[]", "$(),"},
        {Panel::Fanuc0T, "TFanucTurnForm", "GE FANUC 0T", 43, 18, kScreenLime, 1, "Fanuc0T", "Fanuc0T", 1000,
         false, false, "#/:;", "$(),"},
        {Panel::Fanuc0M, "TPOsForm", "GE FANUC 0M", 43, 18, kScreenLime, 1, "Fanuc0M", "Fanuc0M", 3000, false,
         false, "#/:;", "$(),"},
    };
    for (const VariantFacts& f : facts) {
        const PanelVariant& v = VariantOf(f.Id);
        SCOPED_TRACE(f.Caption);
        EXPECT_EQ(v.Id, f.Id);
        EXPECT_STREQ(v.WindowClass, f.WindowClass);
        EXPECT_STREQ(v.Caption, f.Caption);
        EXPECT_EQ(v.ScreenColumns, f.Columns);
        EXPECT_EQ(v.ScreenRows, f.Rows);
        EXPECT_EQ(v.FontPixels, 13);
        EXPECT_EQ(v.LargeDigitPixels, 37);
        EXPECT_EQ(v.Text, f.Text);
        // The series flag serves as the expected value: the 21i panels have an adjustable
        // background and the 0 panels have none.
        EXPECT_EQ(v.AdjustableBackground, v.Series21i);
        EXPECT_EQ(v.Bevel, f.Bevel);
        EXPECT_STREQ(v.ActivationHelpFile, f.ActivationHelp);
        EXPECT_STREQ(v.MenuHelpFile, f.MenuHelp);
        EXPECT_EQ(v.HelpContextAtCreation, f.HelpContext);
        EXPECT_EQ(v.RapidMoveFromKey, f.RapidFromKey);
        EXPECT_EQ(v.Clock, f.Clock);
        EXPECT_STREQ(v.WordSeparators, f.Separators);
        EXPECT_STREQ(v.RefusedCharacters, f.Refused);
        // The unsigned literals match the type of size() and avoid a signed comparison.
        EXPECT_EQ(v.CompactButtons.size(), v.Series21i ? 0u : 6u);
    }
    // The 13 pixel font comes out as 10 points; at 96 pixels to the inch 13 x 72 / 96 is 9.75,
    // which rounds to 10.
    EXPECT_EQ(FontPoints(VariantOf(Panel::Fanuc0M)), 10);
    EXPECT_STREQ(VariantOf(Panel::Fanuc0M).GmListFolder, "\\Fanuc0M\\");
    EXPECT_STREQ(VariantOf(Panel::Fanuc0T).GmListFolder, "\\Fanuc0T\\");
    EXPECT_STREQ(VariantOf(Panel::Fanuc21iM).GmListFolder, "");
}

// Flattens a menu to "Name=Caption" strings in table order, so that one vector comparison catches
// a wrong name, caption or position and also a missing or extra item.
std::vector<std::string> MenuOf(Panel panel) {
    std::vector<std::string> items;
    for (const PanelMenuItem& item : VariantOf(panel).Menu) items.push_back(std::string(item.Name) + "=" + item.Caption);
    return items;
}

TEST(PanelVariants, TheUtilsMenuInItsOrderWithEachPanelsCaptions) {
    EXPECT_EQ(MenuOf(Panel::Fanuc0M),
              (std::vector<std::string>{"Help1=&Help", "PellithLink=Pellith Link", "CustomLink1=Custom Pellith Link",
                                        "Vuzu328Link=Machine &Link", "StoreMemory1=Store &Memory", "Print1=&Print",
                                        "ClosePanel1=&Close Panel"}));
    // The 0T has the 0M's item names in the same order; only the second caption differs, with an
    // ampersand and no space.
    EXPECT_EQ(MenuOf(Panel::Fanuc0T),
              (std::vector<std::string>{"Help1=&Help", "PellithLink=&PellithLink", "CustomLink1=Custom Pellith Link",
                                        "Vuzu328Link=Machine &Link", "StoreMemory1=Store &Memory", "Print1=&Print",
                                        "ClosePanel1=&Close Panel"}));
    // The 21i panels keep Store Memory before Machine Link.
    EXPECT_EQ(MenuOf(Panel::Fanuc21iM),
              (std::vector<std::string>{"Help1=&Help", "PellithLink=&Pellith Link", "StoreMemory1=&Store Memory",
                                        "Vuzu328Link=&Machine Link", "Print1=&Print", "ClosePanel1=&Close Panel"}));
    // Same order and captions as the 21i-M, but the third item's name has a small m,
    // "Storememory1".
    EXPECT_EQ(MenuOf(Panel::Fanuc21iT),
              (std::vector<std::string>{"Help1=&Help", "PellithLink=&Pellith Link", "Storememory1=&Store Memory",
                                        "Vuzu328Link=&Machine Link", "Print1=&Print", "ClosePanel1=&Close Panel"}));
    // The two spellings differ only in the case of one letter, so code that finds the item by name
    // has to ask for the panel's own spelling.
    EXPECT_STREQ(StoreMemoryItemName(VariantOf(Panel::Fanuc21iT)), "Storememory1");
    EXPECT_STREQ(StoreMemoryItemName(VariantOf(Panel::Fanuc0T)), "StoreMemory1");
}

TEST(PanelVariants, TheKeyPadsCarryTheirPanelsKeys) {
    // Searches the four key tables and stops at the first match. The address keys are not among
    // them, so a name found only there counts as absent. Names compare by content and case.
    const auto has = [](const PanelVariant& v, const std::string& name) {
        for (const auto* rows : {&v.KeyPad, &v.ModeKeys, &v.JogKeys, &v.AxisKeys})
            for (const PanelKeyRow& row : *rows)
                for (const PanelKey& key : row)
                    if (name == key.Name) return true;
        return false;
    };
    const PanelVariant& m21 = VariantOf(Panel::Fanuc21iM);
    const PanelVariant& t21 = VariantOf(Panel::Fanuc21iT);
    const PanelVariant& m0 = VariantOf(Panel::Fanuc0M);
    const PanelVariant& t0 = VariantOf(Panel::Fanuc0T);
    for (const PanelVariant* v : {&m21, &t21, &m0, &t0})
        for (const char* name : {"FanucAuto", "Edit", "Mdi", "FanucHome", "FanucJog", "IncJog", "Low1", "Medl10",
                                 "Med100", "CycleStart", "CancelCycle", "ResetButton", "InputButton", "PlusX",
                                 "PlusZ", "TrvrsOff", "OfsetMesur"})
            EXPECT_TRUE(has(*v, name)) << v->Caption << " " << name;
    EXPECT_TRUE(has(m21, "ButtonYv") && has(m21, "PlusY") && has(m21, "HelpButton"));
    // Neither key may be present: one of them on the lathe panel is enough to fail.
    EXPECT_FALSE(has(t21, "ButtonYv") || has(t21, "PlusY"));
    EXPECT_TRUE(has(t21, "Buttonh") && has(t21, "SpeedButton21"));
    EXPECT_TRUE(has(m0, "Button5Y") && has(m0, "QBbutton") && has(m0, "OutptStart") && has(m0, "SpeedButton1"));
    // The output key is "OutPtStart" here and "OutptStart" on the 0M, so a name cannot be carried
    // from one 0 panel to the other.
    EXPECT_TRUE(has(t0, "ButtonKIHY") && has(t0, "ButtonJQPV") && has(t0, "OutPtStart") && !has(t0, "PlusY"));
    // The 21i address keys type two characters each.
    ASSERT_EQ(m21.AddressKeys.size(), 24u);
    // The sixth key's second character differs between the two 21i panels, so typing has to go
    // through the panel's own table.
    EXPECT_EQ(t21.AddressKeys[5].Second, 'D');
    EXPECT_EQ(m21.AddressKeys[5].Second, 'C');
}

}  // namespace
}  // namespace trunovo::fanuc
