// The INPUT key besides the store: the 0 panels' MDI data entry, the
// hand-over to the offset pages, the Pellith keypad's INPUT/OUTPUT
// question, and what a panel does when its window is closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/fanuc/keys/mdi_entry.h"
#include "panels/fanuc/panel_keys_fixture.h"
#include "panels/fanuc/panel_window_fixture.h"

namespace trunovo::fanuc {
namespace {

using Lines = std::vector<std::string>;
using testing::PanelKeysFixture;
using testing::PanelWindowFixture;

TEST(FanucInputKey, AnMdiWordReplacesTheFirstLineOfItsLetterOrChangesNothing) {
    struct Case {
        const char* Name;
        Panel Id;
        Lines Words;
        // The data list after the words, and the address line left.
        Lines Data;
        std::string Address;
    };
    const Case cases[] = {
        {"X on the 0M", Panel::Fanuc0M, {"X12.5"}, {kMdiDataTitle, "G", "X12.5", "Y", "Z", "F", "S", "T", "M"}, ""},
        // Q has no line: the list stays and the word stays to be seen.
        {"Q on the 0M", Panel::Fanuc0M, {"Q1"}, {kMdiDataTitle, "G", "X", "Y", "Z", "F", "S", "T", "M"}, "Q1"},
        {"empty address", Panel::Fanuc0M, {""}, {kMdiDataTitle, "G", "X", "Y", "Z", "F", "S", "T", "M"}, ""},
        // A second word of a letter replaces the first; the 0T has W and no Y.
        {"G twice and W on the 0T", Panel::Fanuc0T, {"G00", "W-3.", "G01"},
         {kMdiDataTitle, "G01", "X", "Z", "U", "W-3.", "F", "S", "T", "M"}, ""},
        {"Y on the 0T", Panel::Fanuc0T, {"Y5"}, {kMdiDataTitle, "G", "X", "Z", "U", "W", "F", "S", "T", "M"}, "Y5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PanelKeysFixture f;
        f.keys.ModeKeyClick(c.Id, ModeKey::Mdi);
        ASSERT_TRUE(f.Screen(c.Id).MdiPageShown);
        f.Parts(c.Id).Around.Calls.clear();
        for (const std::string& word : c.Words) {
            f.Screen(c.Id).Address = word;
            f.Model(c.Id).InputButtonClick();
        }
        EXPECT_EQ(f.Record(c.Id).MdiData, c.Data);
        EXPECT_EQ(f.Screen(c.Id).Address, c.Address);
        EXPECT_EQ(f.Record(c.Id).HelpContext, kHelpInputKey);
        EXPECT_TRUE(f.Parts(c.Id).Around.Calls.empty());
    }
}

TEST(FanucInputKey, TheEnteredWordsAreTheBlockCycleStartJoins) {
    Lines data = BareMdiData(Panel::Fanuc0M);
    for (const char* word : {"G01", "X12.5", "F100", "Q7"}) EnterMdiWord(data, word);
    EXPECT_EQ(JoinMdiData(data), "G01X12.5F100");
}

TEST(FanucInputKey, OutsideTheStoreAndTheMdiEntryTheOffsetPagesTakeTheKey) {
    struct Case {
        const char* Name;
        Panel Id;
        ModeKey Mode;
        ScreenPage Page;
        bool DirectoryListed;
    };
    const Case cases[] = {
        {"0M offset page in EDIT", Panel::Fanuc0M, ModeKey::Edit, ScreenPage::Offset, false},
        {"0T position page in MDI", Panel::Fanuc0T, ModeKey::Mdi, ScreenPage::Pos, false},
        {"0M directory in EDIT", Panel::Fanuc0M, ModeKey::Edit, ScreenPage::Prog, true},
        {"21i-M program page in MDI", Panel::Fanuc21iM, ModeKey::Mdi, ScreenPage::Prog, false},
        {"21i-T offset page in JOG", Panel::Fanuc21iT, ModeKey::Jog, ScreenPage::Offset, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PanelWindowFixture f(c.Id);
        f.Keys.SelectedModeKey = c.Mode;
        f.Model.State().Page = c.Page;
        f.Model.State().DirectoryListed = c.DirectoryListed;
        f.Model.State().Address = "X1";
        f.Steps.Calls.clear();
        f.Model.InputButtonClick();
        EXPECT_EQ(f.Steps.Calls, Lines{"offset INPUT"});
        EXPECT_TRUE(f.Around.Calls.empty());
        EXPECT_EQ(f.Model.State().Address, "X1");
    }
}

TEST(FanucInputKey, ThePellithInputOutputKeyAsksWhichOfTheTwoKeysItIs) {
    // Yes: INPUT, here the MDI entry; no: OUTPUT/START with its own
    // question, answered no.
    PanelKeysFixture f;
    const Panel panel = Panel::Fanuc0M;
    auto& around = f.Parts(panel).Around;
    f.keys.ModeKeyClick(panel, ModeKey::Mdi);
    around.Calls.clear();
    f.Screen(panel).Address = "Z-1.";
    f.Model(panel).ConfirmInputOrOutput();
    EXPECT_EQ(f.Record(panel).MdiData[4], "Z-1.");
    EXPECT_EQ(around.Calls, Lines{"confirm 663"});

    around.Calls.clear();
    around.Answers = {false, false};
    f.Model(panel).ConfirmInputOrOutput();
    EXPECT_EQ(around.Calls, (Lines{"confirm 663", "confirm 208"}));
    EXPECT_EQ(f.Record(panel).HelpContext, kHelpOutputStart);

    // The 21i panels have no such key.
    f.Parts(Panel::Fanuc21iT).Around.Calls.clear();
    f.Model(Panel::Fanuc21iT).ConfirmInputOrOutput();
    EXPECT_TRUE(f.Parts(Panel::Fanuc21iT).Around.Calls.empty());
}

TEST(FanucInputKey, ClosingAPanelStoresTheMemoryAndSwitchesOffWhatThePanelHeldOn) {
    PanelKeysFixture f;
    // 0M in MDI, driven by the keypad in the compact layout, the editor
    // holding the lone line a panel leaves.
    const Panel zero = Panel::Fanuc0M;
    f.keys.ModeKeyClick(zero, ModeKey::Mdi);
    ASSERT_EQ(f.run.run.MdiMode, 1);
    f.Model(zero).PellithLinkClick();
    ASSERT_EQ(f.Screen(zero).Layout, PanelLayout::Compact);
    f.Parts(zero).Editor.SetLines({"X12.5"});
    f.Parts(zero).Around.Calls.clear();
    f.Model(zero).FormClose();
    EXPECT_EQ(f.Parts(zero).Around.Calls, (Lines{"store memory", "keypad off", "close Pellith port"}));
    EXPECT_EQ(f.Parts(zero).Editor.LineCount(), 0);
    EXPECT_EQ(f.run.run.MdiMode, 0);
    EXPECT_FALSE(f.Screen(zero).PellithLinkChecked);
    EXPECT_EQ(f.Screen(zero).Layout, PanelLayout::Full);
    EXPECT_EQ(f.Screen(zero).Client.Width, f.Screen(zero).FullLayoutSize.Width);

    // 21i-T in the compact layout: the full layout back; a program of two
    // lines stays in the editor, and the 0 panels' MDI flag is not its.
    const Panel series21i = Panel::Fanuc21iT;
    f.keys.ModeKeyClick(zero, ModeKey::Mdi);
    f.Model(series21i).ShowPellithLayout();
    f.Parts(series21i).Editor.SetLines({"O1 ;", "M30 ;"});
    f.Parts(series21i).Around.Calls.clear();
    f.Model(series21i).FormClose();
    EXPECT_EQ(f.Parts(series21i).Around.Calls, Lines{"store memory"});
    EXPECT_EQ(f.Parts(series21i).Editor.LineCount(), 2);
    EXPECT_EQ(f.run.run.MdiMode, 1);
    EXPECT_EQ(f.Screen(series21i).Layout, PanelLayout::Full);
    EXPECT_TRUE(f.Screen(series21i).KeyPadShown);
}

}  // namespace
}  // namespace trunovo::fanuc
