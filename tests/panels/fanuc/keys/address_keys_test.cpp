// The address line's keys pressed by name through the program's key
// handlers: the 21i characters with SHIFT for one character, CAN, the 0
// panels' letter-then-digit keys, the cycling letter keys, the OFFSET
// page's measure entry, the G/M lists that the G key brings up, the help
// contexts and the keys refused while a program runs.
#include <gtest/gtest.h>

#include <ostream>

#include "panels/fanuc/panel_keys_fixture.h"

namespace trunovo::fanuc::testing {
namespace {

struct AddressKeysFixture : PanelKeysFixture {
    AddressKeysFixture() {
        for (const Panel panel : kAllPanels) {
            Screen(panel).DirectoryListed = false;
            Record(panel).HelpContext = 0;
        }
    }
    // Presses the keys in turn and returns the address line after each.
    std::vector<std::string> Press(Panel panel, const std::vector<const char*>& names) {
        std::vector<std::string> seen;
        for (const char* name : names) {
            keys.KeyClick(panel, name);
            seen.push_back(Screen(panel).Address);
        }
        return seen;
    }
};

struct TypingCase {
    const char* Name;
    Panel On;
    std::vector<const char*> Keys;
    // The address line after each key.
    std::vector<std::string> Seen;
    // The help context after the last key; 0 when none was set.
    int Help;
};

std::ostream& operator<<(std::ostream& out, const TypingCase& c) { return out << c.Name; }

const TypingCase kTypingCases[] = {
    // SHIFT holds for the next character only; the T and the M differ in
    // the second characters of their keys.
    {"21i-T SHIFT X gives C, then X", Panel::Fanuc21iT, {"ButtonShift", "ButtonXu", "ButtonXu"}, {"", "C", "CX"}, 10028},
    {"21i-M SHIFT X gives U, then X", Panel::Fanuc21iM, {"ButtonShift", "ButtonXu", "ButtonXu"}, {"", "U", "UX"}, 0},
    {"21i-T 9/D Z/Y F/L", Panel::Fanuc21iT,
     {"ButtonShift", "Button9c", "ButtonShift", "ButtonZw", "ButtonShift", "ButtonF"}, {"", "D", "D", "DY", "DY", "DYL"},
     10028},
    {"21i-M 9/C Z/W F/F", Panel::Fanuc21iM,
     {"ButtonShift", "Button9c", "ButtonShift", "ButtonZw", "ButtonShift", "ButtonF"}, {"", "C", "C", "CW", "CW", "CWF"},
     0},
    {"21i-T U/H and W/V", Panel::Fanuc21iT, {"SpeedButton21", "ButtonShift", "SpeedButton21", "Buttonh", "ButtonShift", "Buttonh"},
     {"U", "U", "UH", "UHW", "UHW", "UHWV"}, 10028},
    {"21i-M H/D and Y/V", Panel::Fanuc21iM, {"ButtonH", "ButtonShift", "ButtonH", "ButtonYv", "ButtonShift", "ButtonYv"},
     {"H", "H", "HD", "HDY", "HDY", "HDYV"}, 0},
    // Button6 has no second character: SHIFT stays for the key after it.
    {"21i SHIFT 6 adds nothing", Panel::Fanuc21iM, {"ButtonShift", "Button6", "Button7a", "Button7a"}, {"", "", "A", "A7"}, 0},
    {"21i EOB types ; and E", Panel::Fanuc21iT, {"EobButton", "ButtonShift", "EobButton"}, {";", ";", ";E"}, 10028},
    {"21i-M M names its help", Panel::Fanuc21iM, {"ButtonNq", "ButtonM_"}, {"N", "NM"}, 10029},
    {"21i-T G01X10. then CAN", Panel::Fanuc21iT,
     {"ButtonGr", "Button0", "Button1", "ButtonXu", "Button1", "Button0", "ButtonPoint", "CanButton"},
     {"G", "G0", "G01", "G01X", "G01X1", "G01X10", "G01X10.", "G01X10"}, 7000},
    {"21i-M CAN names no help", Panel::Fanuc21iM, {"Button1", "CanButton", "CanButton"}, {"1", "", ""}, 0},
    // A 0-panel key gives its letter on an empty line, its digit or sign
    // after it; a cycling key replaces the whole word.
    {"0T X4. then K", Panel::Fanuc0T, {"Button4X", "Button4X", "ButtonT", "ButtonKIHY"}, {"X", "X4", "X4.", "K"}, 6710},
    {"0T letters", Panel::Fanuc0T, {"Button5Z", "CanButton", "Button6F", "CanButton", "Button1U", "CanButton", "Button2W"},
     {"Z", "", "F", "", "U", "", "W"}, 6710},
    {"0M letters", Panel::Fanuc0M, {"Button5Y", "CanButton", "Button6Z", "CanButton", "Button1H", "CanButton", "Button2F"},
     {"Y", "", "Z", "", "H", "", "F"}, 6710},
    {"0M a word", Panel::Fanuc0M,
     {"ButtonM_", "Button7O", "Button8N", "Button9G", "Button3R", "ButtonM_", "Button0S", "Button5Y", "ButtonT"},
     {"M", "M7", "M78", "M789", "M7893", "M7893-", "M7893-0", "M7893-05", "M7893-05."}, 6710},
    {"0M CAN clears", Panel::Fanuc0M, {"Button0S", "Button0S", "CanButton"}, {"S", "S0", ""}, 7000},
    {"0T JQPV five times", Panel::Fanuc0T, {"ButtonJQPV", "ButtonJQPV", "ButtonJQPV", "ButtonJQPV", "ButtonJQPV"},
     {"J", "Q", "P", "V", "J"}, 6710},
    {"0T KIHY", Panel::Fanuc0T, {"ButtonKIHY", "ButtonKIHY", "ButtonKIHY", "ButtonKIHY", "ButtonKIHY"},
     {"K", "I", "H", "Y", "K"}, 6710},
    {"0T BAC", Panel::Fanuc0T, {"ButtonBAC", "ButtonBAC", "ButtonBAC", "ButtonBAC"}, {"B", "A", "C", "B"}, 6710},
    // After digits "begins with" still matches, "is exactly" does not.
    {"0T K12 becomes I, Q12 becomes J", Panel::Fanuc0T,
     {"ButtonKIHY", "Button1U", "Button2W", "ButtonKIHY", "ButtonJQPV", "ButtonJQPV", "Button1U", "ButtonJQPV"},
     {"K", "K1", "K12", "I", "J", "Q", "Q1", "J"}, 6710},
    {"0M KJI", Panel::Fanuc0M, {"SpeedButton21", "SpeedButton21", "SpeedButton21", "SpeedButton21"}, {"K", "J", "I", "K"},
     6710},
    {"0M QP and DB", Panel::Fanuc0M, {"QBbutton", "QBbutton", "QBbutton", "SpeedButton26", "SpeedButton26", "SpeedButton26"},
     {"Q", "P", "Q", "D", "B", "D"}, 6710},
};

class AddressTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(AddressTyping, EachKeyGivesTheCharactersOfItsTable) {
    const TypingCase& c = GetParam();
    AddressKeysFixture f;
    EXPECT_EQ(f.Press(c.On, c.Keys), c.Seen);
    EXPECT_EQ(f.Record(c.On).HelpContext, c.Help);
}

INSTANTIATE_TEST_SUITE_P(AddressKeys, AddressTyping, ::testing::ValuesIn(kTypingCases));

TEST(AddressKeys, TheShiftStateLastsOneCharacterAndAnyChangeOfTheLineEndsIt) {
    AddressKeysFixture f;
    const Panel panel = Panel::Fanuc21iT;
    f.Press(panel, {"ButtonShift"});
    EXPECT_TRUE(f.Screen(panel).ShiftOn);
    f.Press(panel, {"ButtonShift"});
    EXPECT_FALSE(f.Screen(panel).ShiftOn);
    // CAN changes the line: the SHIFT pressed before it is gone.
    f.Press(panel, {"Button1", "ButtonShift", "CanButton", "ButtonXu"});
    EXPECT_EQ(f.Screen(panel).Address, "X");
    EXPECT_FALSE(f.Screen(panel).ShiftOn);
}

TEST(AddressKeys, The21iTypeInEveryModeAndDuringARunThe0PanelsDoNot) {
    AddressKeysFixture f;
    f.SetRunning(true);
    for (const Panel panel : kAllPanels) f.Record(panel).SelectedModeKey = ModeKey::Auto;
    EXPECT_EQ(f.Press(Panel::Fanuc21iM, {"ButtonXu", "Button1"}), (std::vector<std::string>{"X", "X1"}));
    EXPECT_EQ(f.Press(Panel::Fanuc21iT, {"ButtonXu", "CanButton"}), (std::vector<std::string>{"X", ""}));
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        f.Screen(panel).Address = "X1";
        // The help context still follows the key.
        EXPECT_EQ(f.Press(panel, {"Button4X", "ButtonM_", "EobButton"}), (std::vector<std::string>{"X1", "X1", "X1"}));
        EXPECT_EQ(f.Record(panel).HelpContext, 7200);
        EXPECT_EQ(f.Press(panel, {"CanButton"}), std::vector<std::string>{"X1"});
        EXPECT_EQ(f.Record(panel).HelpContext, 7000);
    }
    EXPECT_EQ(f.Press(Panel::Fanuc0T, {"ButtonBAC"}), std::vector<std::string>{"X1"});
    EXPECT_EQ(f.Record(Panel::Fanuc0T).HelpContext, 6710);
}

TEST(AddressKeys, OnTheOffsetPageMAndAnAxisKeyMakeTheMeasureEntry) {
    struct Entry {
        Panel On;
        const char* Key;
        const char* Made;
    };
    const Entry entries[] = {{Panel::Fanuc0M, "Button4X", "MX"}, {Panel::Fanuc0M, "Button5Y", "MY"},
                             {Panel::Fanuc0M, "Button6Z", "MZ"}, {Panel::Fanuc0T, "Button4X", "MX"},
                             {Panel::Fanuc0T, "Button5Z", "MZ"},
                             // Not an axis: the digit as anywhere.
                             {Panel::Fanuc0T, "Button6F", "M6"}, {Panel::Fanuc0M, "Button2F", "M2"}};
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.Key);
        AddressKeysFixture f;
        f.Screen(e.On).Page = ScreenPage::Offset;
        EXPECT_EQ(f.Press(e.On, {"ButtonM_", e.Key}).back(), e.Made);
        // On the program page the axis key adds its digit.
        f.Screen(e.On).Page = ScreenPage::Prog;
        EXPECT_EQ(f.Press(e.On, {"CanButton", "ButtonM_", "Button4X"}).back(), "M4");
    }
}

TEST(AddressKeys, TheGKeyShowsTheGmListsInEditOnTheProgramPageUntilTheLineIsEmpty) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        AddressKeysFixture f;
        PanelWindowState& s = f.Screen(panel);
        f.Press(panel, {"Button9G"});
        EXPECT_TRUE(s.GmPanelShown);
        // The lists stay while the G word is typed, and go with it.
        f.Press(panel, {"Button0S", "Button0S"});
        EXPECT_EQ(s.Address, "G00");
        EXPECT_TRUE(s.GmPanelShown);
        f.Press(panel, {"CanButton"});
        EXPECT_FALSE(s.GmPanelShown);
        // A G after other text, or in AUTO, on the directory or the OFFSET
        // page, brings up nothing.
        f.Press(panel, {"Button4X", "Button9G"});
        EXPECT_FALSE(s.GmPanelShown);
        const auto shownAfterG = [&](auto&& arrange) {
            f.Press(panel, {"CanButton"});
            arrange();
            f.Press(panel, {"Button9G"});
            const bool shown = s.GmPanelShown;
            f.Record(panel).SelectedModeKey = ModeKey::Edit;
            s.DirectoryListed = false;
            s.Page = ScreenPage::Prog;
            s.GmPanelShown = false;
            return shown;
        };
        EXPECT_FALSE(shownAfterG([&] { f.Record(panel).SelectedModeKey = ModeKey::Auto; }));
        EXPECT_FALSE(shownAfterG([&] { s.DirectoryListed = true; }));
        EXPECT_FALSE(shownAfterG([&] { s.Page = ScreenPage::Offset; }));
        EXPECT_TRUE(shownAfterG([] {}));
    }
}

}  // namespace
}  // namespace trunovo::fanuc::testing
