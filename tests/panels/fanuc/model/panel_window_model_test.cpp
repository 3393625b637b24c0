// A panel window's operations on their record: creation, the showing
// sequences of the 21i and the 0 panels, the screen colour and its keys,
// the soft-key labels, the two layouts, the clock, the menu (help, print,
// close) and the read-outs.
#include "panels/fanuc/panel_window_fixture.h"

#include <cmath>

#include "panels/fanuc/screen/panel_screen_colour.h"
#include "panels/fanuc/screen/soft_key_labels.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace trunovo::fanuc::testing {
namespace {

// A strip whose column x has red x, so the sampled column can be read back.
QImage ColumnStrip() {
    // Green holds the row and blue is 7 throughout, so a sampled colour tells both its column and
    // its row. The highest column, 249, still fits in one colour byte.
    QImage strip(250, 20, QImage::Format_RGB32);
    for (int x = 0; x < strip.width(); ++x)
        for (int y = 0; y < strip.height(); ++y) strip.setPixel(x, y, qRgb(x, y, 7));
    return strip;
}

TEST(PanelWindowCreation, EachPanelStartsOnItsProgramPageWithItsHelpContextAndSize) {
    const std::pair<Panel, int> starts[] = {
        {Panel::Fanuc0M, 3000}, {Panel::Fanuc0T, 1000}, {Panel::Fanuc21iM, 10001}, {Panel::Fanuc21iT, 10001}};
    for (const auto& [panel, help] : starts) {
        PanelWindowFixture f(panel, ColumnStrip());
        const PanelWindowState& s = f.Model.State();
        const bool is21i = VariantOf(panel).Series21i;
        SCOPED_TRACE(VariantOf(panel).Caption);
        EXPECT_EQ(f.Keys.HelpContext, help);
        EXPECT_EQ(s.Page, ScreenPage::Prog);
        EXPECT_EQ(s.LinesPerPage, is21i ? 11 : 9);
        // Computed from the same cell and frame sizes that the fixture hands to FormCreate;
        // different sizes here would make the comparison fail.
        EXPECT_EQ(s.FullLayoutSize, FullClientSize(VariantOf(panel), kFixedCell, kFixedFrame));
        EXPECT_EQ(s.Client, s.FullLayoutSize);
        // Columns times the 8 pixel cell: 40 x 8 = 320 and 43 x 8 = 344.
        EXPECT_EQ(s.ScreenWidth, is21i ? 320 : 344);
        // On the 0 panels this is 18 rows of 13 pixels, 234. The 21i variant has no row count to
        // multiply.
        EXPECT_EQ(s.ScreenHeight, is21i ? 265 : 234);
        EXPECT_EQ(s.GmLists.Left.empty(), is21i);
        // The 21i screen takes column 40 of the strip, row 3; the clock
        // runs from creation.
        EXPECT_EQ(s.ColourIndex, 40);
        // 0x280307 is red 40, green 3, blue 7, which in this strip means column 40, row 3. The 0
        // panels stay black although they are given the same strip and hold the same index.
        EXPECT_EQ(s.Background, is21i ? ScreenColour(0x280307) : kScreenBlack);
        EXPECT_EQ(f.Model.Timer1().Enabled(), is21i);
        EXPECT_EQ(f.Model.Timer1().Interval(), 1000);
        // The fixture's time of day, 9:05:07, padded to two digits. No tick has happened yet, so
        // creation itself writes the text.
        EXPECT_EQ(s.TimeText, is21i ? "09:05:07" : "");
    }
}

// The program's strip: column x has brightness v = round((250 - x) x 1.02)
// in the colour (v, v + 2, v + 11).
QImage RampStrip() {
    QImage strip(250, 20, QImage::Format_RGB32);
    for (int x = 0; x < strip.width(); ++x) {
        // Column 70 gives 180 x 1.02 = 183.6, so 184; column 80 gives 173.4, so 173. The clamps
        // below are needed at the bright end: column 0 gives 255, and 255 + 2 would wrap round in
        // a colour byte.
        const int v = static_cast<int>(std::lround((250 - x) * 1.02));
        for (int y = 0; y < strip.height(); ++y)
            strip.setPixel(x, y, qRgb(std::min(v, 255), std::min(v + 2, 255), std::min(v + 11, 255)));
    }
    return strip;
}

TEST(PanelWindowColour, TheBrightnessKeysStayBetween20AndTheLastIndexWhoseTextCanBeRead) {
    // Contrast of purple (128, 0, 128), relative luminance 0.0615, on the
    // ramp, (L1 + 0.05) / (L2 + 0.05): index 70 (184, 186, 195), L 0.493,
    // 4.87; index 80 (173, 175, 184), L 0.430, 4.31, under 4.5. Up to 180
    // the background darkens towards the text (1.05 there).
    PanelWindowFixture f(Panel::Fanuc21iM, RampStrip());
    // A reference to the live state, so the checks below see each key press without fetching it
    // again.
    PanelWindowState& s = f.Model.State();
    EXPECT_NEAR(TextContrast(0xB8BAC3), 4.87, 0.01);
    EXPECT_NEAR(TextContrast(0xADAFB8), 4.31, 0.01);
    // White has luminance 1: (1 + 0.05) / (0.0615 + 0.05) is about 9.42, the most that any
    // background can reach against this purple.
    EXPECT_NEAR(TextContrast(0xFFFFFF), 9.41, 0.01);
    std::vector<int> seen;
    // Far more presses than the range needs: the index goes from 40 to 50 at the first and has to
    // rest at 70 by the last, since 80 falls under 4.5.
    for (int k = 0; k < 30; ++k) {
        f.Model.SpeedButton13MouseDown();
        seen.push_back(s.ColourIndex);
    }
    EXPECT_EQ(seen.front(), 50);
    EXPECT_EQ(seen.back(), 70);
    EXPECT_EQ(s.Background, ScreenColour(0xB8BAC3));
    // Counted before one more press at the limit, to show that the window is repainted even when
    // the index does not change.
    const int refreshes = f.Window.Refreshes;
    f.Model.SpeedButton13MouseDown();
    EXPECT_EQ(s.ColourIndex, 70);
    EXPECT_GT(f.Window.Refreshes, refreshes) << "a key at its limit still repaints";
    for (int k = 0; k < 30; ++k) {
        f.Model.SpeedButton14MouseDown();
        // Checked after each press, because a dip below 20 that a later press made good would not
        // show in the final value.
        EXPECT_GE(s.ColourIndex, 20);
    }
    EXPECT_EQ(s.ColourIndex, 20);
    // Column 20 of the ramp: 230 x 1.02 = 234.6, so 235, 237, 246, which is 0xEBEDF6.
    EXPECT_EQ(s.Background, ScreenColour(0xEBEDF6));
    // On a strip whose every colour is hard to read a key still moves
    // towards the more readable end, never away from it.
    int index = 40;
    RaiseColourIndex(index, ColumnStrip());
    EXPECT_EQ(index, 40) << "red 50 on purple is darker still than red 40";
    // Index 250 lies past the strip: its last column, 249, is read; an
    // empty strip gives black rather than reading outside it.
    EXPECT_EQ(ColourStripColumn(ColumnStrip(), 250), 249);
    EXPECT_EQ(ScreenColourAt(QImage(), 40), kScreenBlack);
}

TEST(PanelWindowShow, A21iPanelPressesItsSelectedModeKeyAgainAndTakesRapidMoveFromItsKey) {
    PanelWindowFixture f(Panel::Fanuc21iM, ColumnStrip());
    f.Around.Control = "\\Fanuc21iM\\";
    f.Model.State().ProgramList = {"O0001 ;", "G00 X0 ;"};
    // The record is set to the opposite of what the showing should leave: the MDI program is on
    // the screen and shift is on, so a showing that skips a step is caught.
    f.Keys.SelectedModeKey = ModeKey::Mdi;
    f.Keys.MdiProgramShown = true;
    f.Keys.TrvrsOnShown = true;
    f.Model.State().ShiftOn = true;
    f.Around.Line = 1;
    f.Model.FormShow();
    EXPECT_EQ(f.Model.State().DataFolder, "/students");
    // The order is part of the check: rate key, selected mode key, the list pointed at the root
    // and then at the control's folder, and the program load last. "mode 2" is the integer value
    // of ModeKey::Mdi. The steps are only noted, so none of them changes the record.
    EXPECT_EQ(f.Steps.Calls, (std::vector<std::string>{"rate 2", "mode 2", "list \\", "list " + platform::JoinPath("/students", "\\Fanuc21iM\\"),
                                                       "load named"}));
    // The current line's block label, which the list's line 1 has none of.
    EXPECT_EQ(f.Model.State().BlockNumber, "N0001");
    // The named program comes back on the screen, PRGRM inverse.
    EXPECT_FALSE(f.Keys.MdiProgramShown);
    EXPECT_EQ(f.Model.State().SoftKeys[0], (SoftKeyLabel{"PRGRM", true}));
    EXPECT_EQ(f.Model.State().SoftKeys[1], (SoftKeyLabel{"MDI", false}));
    EXPECT_FALSE(f.Model.State().ShiftOn);
    // On a 21i panel the key is the source and the shared value follows it; it started at 0.
    EXPECT_EQ(f.RapidMove, 1);
    EXPECT_EQ(f.ModalShows, 1);
    EXPECT_EQ(f.Window.Top, 0);

    // The folder is taken anew at every showing; the key now stands off.
    f.Around.Students = "/elsewhere";
    f.Around.Line = 5;
    f.Keys.TrvrsOnShown = false;
    // Emptied so that the last entry checked below comes from the second showing and not from the
    // first.
    f.Steps.Calls.clear();
    f.Model.FormShow();
    EXPECT_EQ(f.Model.State().DataFolder, "/elsewhere");
    EXPECT_EQ(f.RapidMove, 0);
    // Line 5 is not a line of the list: no block number.
    EXPECT_EQ(f.Steps.Calls.back(), "load named");
}

TEST(PanelWindowShow, A0PanelLoadsItsGmListsFromTheDataFolderAndSetsItsKeyFromRapidMove) {
    ::trunovo::testing::TempFolder dir;
    // Written in small letters while the variant names the folder "\Fanuc0M\", so on a file system
    // that minds case the load has to find it in another spelling. The CR LF ends must not stay in
    // the lines.
    dir.WriteBytes("fanuc0m/gcodeleft.txt", "G00 QUICK\r\nG01 CUT\r\n");
    PanelWindowFixture f(Panel::Fanuc0M);
    f.Around.Students = dir.Path();
    // The direction is the reverse of the 21i's: here the shared value is set first and the
    // showing makes the key follow it.
    f.RapidMove = 1;
    f.Model.State().PellithLinkChecked = true;
    f.Model.FormShow();
    const PanelWindowState& s = f.Model.State();
    EXPECT_EQ(s.GmLists.Left, (std::vector<std::string>{"G00 QUICK", "G01 CUT"}));
    // The right-hand file is missing: the built-in lines stay.
    ASSERT_EQ(s.GmLists.Right.size(), 20u);
    EXPECT_EQ(s.GmLists.Right.front(), "G03 CNTR/CLOCK ARC");
    // An empty entry is one of the twenty built-in lines and keeps its place; dropping it would
    // move up the lines after it.
    EXPECT_EQ(s.GmLists.Right[11], "");
    EXPECT_TRUE(f.Keys.TrvrsOnShown);
    // A 0 panel's showing ends with the list pointed at its folder; unlike the 21i's it loads no
    // program.
    EXPECT_EQ(f.Steps.Calls, (std::vector<std::string>{"rate 2", "mode 1", "list \\",
                                                       "list " + platform::JoinPath(dir.Path(), "\\Fanuc0M\\")}));
    // Only the 0T's showing switches the Pellith item off.
    EXPECT_TRUE(s.PellithLinkChecked);

    PanelWindowFixture t(Panel::Fanuc0T);
    t.Model.State().PellithLinkChecked = true;
    t.Model.FormShow();
    EXPECT_FALSE(t.Model.State().PellithLinkChecked);
    // The shared rapid value is still 0 in this fixture, so the key stands off.
    EXPECT_FALSE(t.Keys.TrvrsOnShown);
    // No list files were written for this panel, so both sides are the 0T's built-in lists, 18
    // lines on the left and 15 on the right.
    ASSERT_EQ(t.Model.State().GmLists.Left.size(), 18u);
    EXPECT_EQ(t.Model.State().GmLists.Left.back(), "M98 CALL SUBROUTINE");
    EXPECT_EQ(t.Model.State().GmLists.Right.size(), 15u);
}

TEST(SoftKeyLabels, TheInverseLabelNamesTheChoiceInForce) {
    struct Case {
        SoftKeyChoice Choice;
        SoftKeyLabel First, Second;
        bool ModalLine;
    };
    // The first two rows differ only in the first flag, which moves the inverse from PRGRM to MDI.
    // The next two differ only in the second, which turns "DIR " into an inverse "DIR +". On the
    // position page the last flag picks ABS over REL. AUTO leaves the program page without labels.
    const Case cases[] = {
        {{ScreenPage::Prog, ModeKey::Mdi, true, false, false}, {"PRGRM", false}, {"MDI", true}, true},
        {{ScreenPage::Prog, ModeKey::Mdi, false, false, false}, {"PRGRM", true}, {"MDI", false}, false},
        {{ScreenPage::Prog, ModeKey::Edit, false, true, false}, {"PRGRM", false}, {"DIR +", true}, false},
        {{ScreenPage::Prog, ModeKey::Edit, false, false, false}, {"PRGRM", true}, {"DIR ", false}, false},
        {{ScreenPage::Prog, ModeKey::Auto, false, false, false}, {"", false}, {"", false}, false},
        {{ScreenPage::Pos, ModeKey::Edit, false, false, true}, {"ABS", true}, {"REL", false}, false},
        {{ScreenPage::Pos, ModeKey::Mdi, true, false, false}, {"ABS", false}, {"REL", true}, false},
        {{ScreenPage::Offset, ModeKey::Mdi, true, false, false}, {"OFFSET", true}, {"", false}, false},
    };
    for (const Case& c : cases) {
        const SoftKeyLabels labels = SoftKeyLabelsFor(c.Choice);
        SCOPED_TRACE(c.First.Text + "/" + c.Second.Text);
        EXPECT_EQ(labels[0], c.First);
        EXPECT_EQ(labels[1], c.Second);
        // Only the first two keys carry a label in these cases; the rest must equal a default
        // label, with no text left behind.
        for (std::size_t k = 2; k < labels.size(); ++k) EXPECT_EQ(labels[k], SoftKeyLabel{});
        // The modal line needs the program page, MDI and the first flag together: the position and
        // offset rows have the same mode and flag and still show none.
        EXPECT_EQ(ModalLineShown(c.Choice), c.ModalLine);
    }
}

TEST(PanelWindowLayouts, CompactThenFullRestoresTheRememberedSizeAndTheMainWindowEndsWhereThePanelBegins) {
    for (const Panel panel : kAllPanels) {
        PanelWindowFixture f(panel);
        const PanelWindowState& s = f.Model.State();
        const bool is21i = VariantOf(panel).Series21i;
        SCOPED_TRACE(VariantOf(panel).Caption);
        // A copy, because s refers to the live state and would follow a change of the remembered
        // size.
        const ClientSize remembered = s.FullLayoutSize;

        f.Model.ShowPellithLayout();
        EXPECT_EQ(s.Layout, PanelLayout::Compact);
        // The screen only; the 0 panels keep their six buttons under it.
        EXPECT_EQ(s.Client, (ClientSize{s.ScreenWidth, s.ScreenHeight + (is21i ? 0 : 25)}));
        EXPECT_FALSE(s.KeyPadShown || s.MachineKeysShown);
        EXPECT_EQ(s.CompactButtonsShown, !is21i);
        // The main window gets what the panel's frame leaves of 2000 pixels: 2000 - (344 + 4) =
        // 1652 on a 0 panel. The frame width is read from the client size in force, so the model
        // has to set the new size before it places the windows.
        EXPECT_EQ(f.Around.MainWidth, 2000 - (s.Client.Width + 4));
        EXPECT_EQ(f.Around.MainLeft, 0);
        EXPECT_EQ(f.Window.Left, f.Around.MainWidth);

        f.Model.RestorePanelLayout();
        EXPECT_EQ(s.Layout, PanelLayout::Full);
        EXPECT_EQ(s.Client, remembered);
        EXPECT_TRUE(s.KeyPadShown && s.MachineKeysShown);
        EXPECT_FALSE(s.CompactButtonsShown);
        EXPECT_EQ(f.Around.MainWidth, 2000 - (remembered.Width + 4));
        EXPECT_EQ(f.Window.Left, f.Around.MainWidth);
        // Counts the calls of both layout changes together: one on a 0 panel, none on a 21i.
        EXPECT_EQ(f.Around.Calls.size(), is21i ? 0u : 1u) << "the 0 panels close the keypad's port";
    }
}

TEST(PanelWindowLayouts, ThePellithItemSwitchesTheLayoutsAndAShowingKeepsTheCompactOneWhileItIsOn) {
    PanelWindowFixture f(Panel::Fanuc0M);
    f.Model.PellithLinkClick();
    EXPECT_TRUE(f.Model.State().PellithLinkChecked);
    EXPECT_EQ(f.Model.State().Layout, PanelLayout::Compact);
    // On the 0M the item stays on through a showing, so the showing must not bring the full layout
    // back.
    f.Model.FormShow();
    EXPECT_EQ(f.Model.State().Layout, PanelLayout::Compact);
    f.Model.PellithLinkClick();
    EXPECT_FALSE(f.Model.State().PellithLinkChecked);
    EXPECT_EQ(f.Model.State().Client, f.Model.State().FullLayoutSize);

    // The 0T's showing switches the item off, and the panel comes back
    // whole.
    PanelWindowFixture t(Panel::Fanuc0T);
    t.Model.PellithLinkClick();
    // The item is on and the layout compact at this point, so this showing has to undo both.
    t.Model.FormShow();
    EXPECT_EQ(t.Model.State().Layout, PanelLayout::Full);
    EXPECT_EQ(t.Model.State().Client, t.Model.State().FullLayoutSize);
    EXPECT_TRUE(t.Model.State().KeyPadShown);
}

TEST(PanelWindowMenu, PrintAsksAndOnlyYPrints) {
    // Either case of the single letter prints; a longer word does not. An empty answer and a
    // cancelled question are separate cases, and both print nothing.
    const std::pair<std::optional<std::string>, int> answers[] = {
        {"Y", 1}, {"y", 1}, {"yes", 0}, {"N", 0}, {"", 0}, {std::nullopt, 0}};
    for (const auto& [answer, prints] : answers) {
        PanelWindowFixture f(Panel::Fanuc21iT);
        f.Around.Answer = answer;
        f.Model.Print1Click();
        // The numbers of caption and prompt, then the answer offered at first, N, so accepting the
        // question unchanged prints nothing.
        EXPECT_EQ(f.Around.Calls, std::vector<std::string>{"ask 700 701 N"});
        EXPECT_EQ(f.Window.Prints, prints) << answer.value_or("(cancelled)");
    }
}

TEST(PanelWindowMenu, ClosingIsRefusedWhileAProgramRuns) {
    PanelWindowFixture f(Panel::Fanuc0M);
    f.Around.Running = true;
    f.Model.ClosePanel1Click();
    EXPECT_FALSE(f.Model.CloseQuery());
    // One message from the menu item and one from the close query. The recording window only
    // counts closes and asks no query of its own, so the two entries come from the two calls
    // above.
    EXPECT_EQ(f.Around.Calls, (std::vector<std::string>{"message 142", "message 142"}));
    EXPECT_EQ(f.Window.Closes, 0);
    f.Around.Running = false;
    f.Around.Calls.clear();
    EXPECT_TRUE(f.Model.CloseQuery());
    f.Model.ClosePanel1Click();
    EXPECT_EQ(f.Window.Closes, 1);
    EXPECT_TRUE(f.Around.Calls.empty());
}

TEST(PanelWindowMenu, HelpTakesThePanelsHelpFiles) {
    PanelWindowFixture f(Panel::Fanuc21iT);
    f.Model.FormActivate();
    f.Model.Help1Click();
    f.Model.ShowContextHelp();
    // Changed between two requests to show that the context is read when help is asked for and not
    // kept from creation.
    f.Keys.HelpContext = 10034;
    f.Model.ShowContextHelp();
    f.Model.HelpButtonClick();
    f.Model.StoreMemory1Click();
    // Activation selects the file with the capital I; the Help item selects the other one before
    // it opens the contents. Context help selects no file of its own.
    EXPECT_EQ(f.Around.Calls,
              (std::vector<std::string>{"help file Fanuc21IT", "help file Fanuc21iT", "help contents",
                                        "help context 10001", "help context 10034", "GM help", "store memory"}));
}

TEST(PanelWindowClock, EachTickWritesTheTimeOfDay) {
    PanelWindowFixture f(Panel::Fanuc21iM);
    f.Around.Time = {14, 30, 59, 0};
    // The fixture's timer is in manual mode and moves only when ticked. A tick that did not run
    // would leave the creation time on the screen, so the test stops here if it fails.
    ASSERT_TRUE(f.Model.Timer1().Tick());
    EXPECT_EQ(f.Model.State().TimeText, "14:30:59");
    f.Around.Time = {0, 0, 0, 0};
    f.Model.Timer1().Tick();
    // Midnight is written out in full; zero hours are not treated as no time.
    EXPECT_EQ(f.Model.State().TimeText, "00:00:00");
}

TEST(PanelWindowReadouts, ThePanelKeepsItsFieldsAndALatheHasNoY) {
    PanelWindowFixture f(Panel::Fanuc0T);
    using RF = motion::ReadoutField;
    f.Model.SetText(RF::X_Axes, "  20,000");
    f.Model.SetText(RF::Y_AXes, "   1,000");
    f.Model.SetText(RF::FeedEdit, "F 100");
    EXPECT_EQ(f.Model.Text(RF::X_Axes), "  20,000");
    EXPECT_EQ(f.Model.Text(RF::Y_AXes), "");
    EXPECT_EQ(f.Model.Text(RF::FeedEdit), "");
    // Only the field that was kept reached the window: a text the panel does not take is neither
    // stored nor shown.
    EXPECT_EQ(f.Window.Readouts, std::vector<RF>{RF::X_Axes});
    EXPECT_TRUE(f.Model.Visible());
    // Visible() asks the window port each time, so the change shows at once.
    f.Window.Shown = false;
    EXPECT_FALSE(f.Model.Visible());

    PanelWindowFixture m(Panel::Fanuc21iM);
    // The mill keeps a Y read-out, here through Ylabel and not the Y_AXes field tried on the
    // lathe.
    m.Model.SetText(RF::Ylabel, "   5.000");
    EXPECT_EQ(m.Model.Text(RF::Ylabel), "   5.000");
}

}  // namespace
}  // namespace trunovo::fanuc::testing
