// The panels' mode keys, increment keys, RESET and the 21i soft keys: the
// machine mode, the lamps and labels, the link's control mode, the
// refusals while a program runs and what each key does to the panel's
// page.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/run/run_control_fixture.h"
#include "panels/fanuc/keys/panel_keys.h"
#include "panels/fanuc/panel_keys_fixture.h"
#include "panels/fanuc/panel_window_fixture.h"
#include "services/run/machine_mode.h"

namespace trunovo::fanuc {
namespace {

using testing::PanelKeysFixture;

// The running-program test presses these six in turn on each panel. The mode test keeps its own
// table, since it also needs the expected mode, label and help topic for each key.
constexpr std::array<ModeKey, 6> kModeKeys = {ModeKey::Auto, ModeKey::Edit,   ModeKey::Mdi,
                                              ModeKey::Home, ModeKey::Jog, ModeKey::IncJog};

// Builds the link log a test expects, one entry per control mode: Modes({1, 1}) gives
// "SendControlMode 1" twice. The whole vector is compared, so order and repeats count as well as
// the values.
std::vector<std::string> Modes(std::initializer_list<int> modes) {
    std::vector<std::string> calls;
    for (const int mode : modes) calls.push_back("SendControlMode " + std::to_string(mode));
    return calls;
}

// A new fixture for each panel and key keeps one key's mode, label or link traffic from hiding a
// fault in the next.
TEST(FanucModeKeys, EachKeySetsTheModeLabelLampPageAndTheLinksControlMode) {
    struct Row {
        ModeKey key;
        int mode;
        const char* label;
        int help;
    };
    // AUTO and MDI share machine mode 2, so only the label, the selected key and the help topic
    // tell these two rows apart.
    const Row rows[] = {{ModeKey::Auto, 2, "AUTO", 3000}, {ModeKey::Edit, 0, "EDIT", 1000},
                        {ModeKey::Mdi, 2, "MDI", 2000},   {ModeKey::Home, 5, "HOME", 4000},
                        {ModeKey::Jog, 1, "JOG", 5000},   {ModeKey::IncJog, 4, "INCJOG", 6000}};
    for (const Panel panel : kAllPanels) {
        const bool is21i = VariantOf(panel).Series21i;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(VariantOf(panel).Caption) + " " + row.label);
            PanelKeysFixture f;
            // Taken before the press because a mode key must leave the help topic of a 21i panel
            // alone, whatever it was; the 0 panels switch to the row's topic.
            const int helpBefore = f.Record(panel).HelpContext;
            f.keys.ModeKeyClick(panel, row.key);
            EXPECT_EQ(f.run.app.MachineMode, row.mode);
            EXPECT_EQ(f.Record(panel).ModeLabel, row.label);
            EXPECT_EQ(f.Record(panel).SelectedModeKey, row.key);
            // The MDI key is disabled by its own press only; each of the other five leaves it
            // enabled.
            EXPECT_EQ(f.Record(panel).MdiKeyEnabled, row.key != ModeKey::Mdi);
            // 11 rows after AUTO everywhere and after EDIT on the 21i; the 0
            // panels' EDIT page has 9, as they start.
            EXPECT_EQ(f.Screen(panel).LinesPerPage, row.key == ModeKey::Auto || is21i ? 11 : 9);
            EXPECT_EQ(f.Record(panel).HelpContext, is21i ? helpBefore : row.help);
            // The number sent is not the machine mode: HOME sets mode 5 but sends 0, and INCJOG
            // sets 4 but sends 1. A vector left empty means that nothing may be sent, which is the
            // case for EDIT on each panel.
            std::vector<std::string> link;
            switch (row.key) {
                case ModeKey::Auto:
                case ModeKey::Mdi: link = Modes({2}); break;
                case ModeKey::Edit: break;
                case ModeKey::Home: link = Modes({0}); break;
                case ModeKey::Jog:
                    // The 21i-T differs from the other panels twice: its JOG key sends nothing,
                    // while its INCJOG key sends control mode 1 two times.
                    if (panel != Panel::Fanuc21iT) link = Modes({1});
                    break;
                case ModeKey::IncJog: link = panel == Panel::Fanuc21iT ? Modes({1, 1}) : Modes({1}); break;
            }
            EXPECT_EQ(f.ControlModes(), link);
            EXPECT_TRUE(f.run.runControl.Shown.empty());
            // Without the link nothing is sent.
            f.run.link.Calls.clear();
            // The log was emptied just before, so an entry found after this second press of the
            // same key could only come from a send with the link off.
            f.run.host.Switches().MachineLink = false;
            f.keys.ModeKeyClick(panel, row.key);
            EXPECT_TRUE(f.ControlModes().empty());
        }
    }
}

TEST(FanucModeKeys, WhileAProgramRunsThe0TRefusesAllSixThe0MAllButAutoAndThe21iNone) {
    for (const Panel panel : kAllPanels) {
        for (const ModeKey key : kModeKeys) {
            SCOPED_TRACE(std::string(VariantOf(panel).Caption) + " " + ModeKeyLabel(key));
            PanelKeysFixture f;
            // JOG is pressed while nothing runs, to give a refused key a known selection and label
            // to leave alone. JOG may send a control mode itself, so the link log is emptied
            // before the key under test.
            f.keys.ModeKeyClick(panel, ModeKey::Jog);
            f.run.link.Calls.clear();
            // The mode keys set 9 or 11 lines, so 5 survives only if the refused key never touched
            // the page.
            f.Screen(panel).LinesPerPage = 5;
            f.SetRunning(true);
            // Replaces the mode that JOG set, so a refused key has to leave exactly this value in
            // place.
            f.run.app.MachineMode = services::kModeDatum;
            f.keys.ModeKeyClick(panel, key);
            // The rule is written out here and not taken from ModeKeyRefusedWhileRunning, so that
            // function and the key's real behaviour are both checked against it. For example, AUTO
            // is taken on the 0M but refused on the 0T.
            const bool refused = panel == Panel::Fanuc0T || (panel == Panel::Fanuc0M && key != ModeKey::Auto);
            EXPECT_EQ(ModeKeyRefusedWhileRunning(panel, key), refused);
            if (refused) {
                // Comparing the whole list demands that message 160 is shown exactly once, with no
                // other message beside it.
                EXPECT_EQ(f.run.runControl.Shown, std::vector<std::string>{f.run.Message(160)});
                EXPECT_EQ(f.run.app.MachineMode, services::kModeDatum);
                EXPECT_EQ(f.Record(panel).SelectedModeKey, ModeKey::Jog);
                EXPECT_EQ(f.Record(panel).ModeLabel, "JOG");
                EXPECT_EQ(f.Screen(panel).LinesPerPage, 5);
                EXPECT_TRUE(f.ControlModes().empty());
            } else {
                EXPECT_TRUE(f.run.runControl.Shown.empty());
                EXPECT_EQ(f.run.app.MachineMode, ModeKeyMachineMode(key));
                EXPECT_EQ(f.Record(panel).SelectedModeKey, key);
            }
        }
    }
}

TEST(FanucModeKeys, MdiOnTheZeroPanelsShowsTheEntryPageAndSetsMdiModeUntilAuto) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        // Shown beforehand so that the check below proves the MDI key hides it.
        f.Screen(panel).GmPanelShown = true;
        f.keys.ModeKeyClick(panel, ModeKey::Mdi);
        EXPECT_EQ(f.run.run.MdiMode, 1);
        EXPECT_TRUE(f.Screen(panel).MdiPageShown);
        EXPECT_FALSE(f.Screen(panel).EditCursorShown);
        EXPECT_FALSE(f.Screen(panel).GmPanelShown);
        EXPECT_EQ(f.ModalShows, 1);
        // HOME keeps MDI mode but the entry panel goes with the lamps.
        f.keys.ModeKeyClick(panel, ModeKey::Home);
        EXPECT_EQ(f.run.run.MdiMode, 1);
        EXPECT_FALSE(f.Screen(panel).MdiPageShown);
        f.keys.ModeKeyClick(panel, ModeKey::Auto);
        EXPECT_EQ(f.run.run.MdiMode, 0);
        EXPECT_TRUE(f.Screen(panel).EditCursorShown);
    }
    // The 21i panels keep no MDI mode of their own.
    PanelKeysFixture f;
    f.keys.ModeKeyClick(Panel::Fanuc21iM, ModeKey::Mdi);
    EXPECT_EQ(f.run.run.MdiMode, 0);
    EXPECT_FALSE(f.Screen(Panel::Fanuc21iM).MdiPageShown);
}

TEST(FanucModeKeys, PrgrmInMdiOnTheZeroPanelsShowsTheDataPageAndNeverTheDirectoryOverIt) {
    // EDIT, PRGRM until the directory is listed, MDI, PRGRM, X5. INPUT: the
    // word goes into the MDI data, so the data page must be the one in
    // front, with no directory list over it.
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        PanelWindowState& s = f.Screen(panel);
        f.keys.ModeKeyClick(panel, ModeKey::Edit);
        // Stops as soon as the directory is listed, after two presses at most, because a further
        // PRGRM could switch the list off again.
        for (int press = 0; press < 2 && !s.DirectoryListed; ++press) f.keys.KeyClick(panel, "PRGRButton");
        // Without the directory in front, the later checks that it has gone would pass without
        // proving anything, so the test ends here if it is missing.
        ASSERT_TRUE(s.DirectoryListed);
        f.keys.ModeKeyClick(panel, ModeKey::Mdi);
        f.keys.KeyClick(panel, "PRGRButton");
        EXPECT_EQ(s.Page, ScreenPage::Prog);
        EXPECT_TRUE(s.MdiPageShown);
        EXPECT_FALSE(s.DirectoryListed);
        // The word is put straight into the address line, so only INPUT's handling of it is
        // tested, not the typing.
        s.Address = "X5.";
        f.Model(panel).ProgramKeyClick("InputButton");
        EXPECT_EQ(s.Address, "");
        // The X word is expected in entry 2 of the MDI data, and the emptied address line shows
        // that INPUT consumed it.
        EXPECT_EQ(f.Record(panel).MdiData.at(2), "X5.");
        EXPECT_TRUE(s.MdiPageShown);
        EXPECT_FALSE(s.DirectoryListed);
    }
}

TEST(FanucModeKeys, The21iMdiKeySavesTheCursorAndEditPutsItBackOnLeavingTheMdiProgram) {
    PanelKeysFixture f;
    const Panel panel = Panel::Fanuc21iT;
    PanelWindowModel& model = f.Model(panel);
    std::vector<std::string> program{"O0012 ;"};
    // Twenty lines in all, so the page can start well below the top. The O line has index 0, and
    // index k holds "G01 Xk ;".
    for (int k = 1; k < 20; ++k) program.push_back("G01 X" + std::to_string(k) + " ;");
    model.LoadProgramList(program);
    PanelWindowState& s = f.Screen(panel);
    s.ScreenRow = 4;
    s.WordColumn = 2;
    s.PageTop = 11;
    f.Parts(panel).Around.Line = 14;
    f.keys.ModeKeyClick(panel, ModeKey::Mdi);
    // The MDI program on the page, its cursor elsewhere.
    f.Record(panel).MdiProgramShown = true;
    s.ScreenRow = 1;
    s.WordColumn = 1;
    s.PageTop = 0;
    f.Parts(panel).Around.Line = 0;
    // MdiProgramShown is true here, so EDIT must bring back the saved position and not keep the
    // top-of-page values set since.
    f.keys.ModeKeyClick(panel, ModeKey::Edit);
    EXPECT_EQ(s.ScreenRow, 4);
    EXPECT_EQ(s.WordColumn, 2);
    EXPECT_EQ(s.PageTop, 11);
    EXPECT_EQ(f.Parts(panel).Around.Line, 14);
    EXPECT_TRUE(s.EditCursorShown);
    // Leaving MDI with the main program shown moves nothing.
    f.keys.ModeKeyClick(panel, ModeKey::Mdi);
    f.Record(panel).MdiProgramShown = false;
    // The page top was 11 when MDI was pressed, so 0 after EDIT shows that the saved position was
    // not restored.
    s.PageTop = 0;
    f.keys.ModeKeyClick(panel, ModeKey::Edit);
    EXPECT_EQ(s.PageTop, 0);
}

TEST(FanucModeKeys, The21iBlockLabelFollowsTheCursorInEditAndComesBackWithTheMainProgram) {
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        PanelWindowModel& model = f.Model(panel);
        // Only the third line has an N word, so the walk down meets both kinds of label: index 1
        // gives "N0001", the line's own word gives "N30", and index 3 gives "N0003" again.
        model.LoadProgramList({"O2000 ;", "G00 X0 ;", "N30 G01 X5. ;", "G01 X10. ;", "%"});
        f.keys.ModeKeyClick(panel, ModeKey::Edit);
        PanelWindowState& s = f.Screen(panel);
        EXPECT_EQ(s.BlockNumber, "N0000");
        // Line by line: the index in four digits, or the line's own N word.
        const char* labels[] = {"N0001", "N30", "N0003"};
        for (const char* label : labels) {
            f.keys.KeyClick(panel, "ArrowDown");
            EXPECT_EQ(s.BlockNumber, label);
        }
        // In the MDI program the label follows its cursor; EDIT brings the
        // main program back with its cursor, and the label with it.
        f.keys.ModeKeyClick(panel, ModeKey::Mdi);
        f.keys.KeyClick(panel, "FastKey2");
        ASSERT_TRUE(f.Record(panel).MdiProgramShown);
        f.keys.KeyClick(panel, "ArrowDown");
        EXPECT_EQ(s.BlockNumber, "N0001");
        f.keys.ModeKeyClick(panel, ModeKey::Edit);
        ASSERT_EQ(f.Parts(panel).Around.Line, 3);
        EXPECT_EQ(s.BlockNumber, "N0003");
    }
}

TEST(FanucIncrementKeys, LowMedlAndMedAndTheirCompactTwinsChooseTheJogGroup) {
    // Two names stand for LOW, three for MEDL and two for MED. The index falls as the step grows:
    // 4 is the smallest step and 2 the largest.
    const struct {
        const char* name;
        int index;
    } keys[] = {{"Low1", 4},      {"Medl10", 3},      {"Med100", 2},     {"LowButton_", 4},
                {"MedLButton_", 3}, {"MedlButton_", 3}, {"MedButton_", 2}};
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc21iM}) {
        for (const auto& key : keys) {
            SCOPED_TRACE(key.name);
            PanelKeysFixture f;
            // None of the keys selects index 0, so a name that KeyClick did not know would leave
            // it and fail the check.
            f.Record(panel).JogGroupIndex = 0;
            f.keys.KeyClick(panel, key.name);
            EXPECT_EQ(f.Record(panel).JogGroupIndex, key.index);
            EXPECT_EQ(SelectedRateKey(f.Record(panel)), key.index);
            // 1 mm, 0.1 mm, 0.01 mm for MED, MEDL, LOW.
            EXPECT_FLOAT_EQ(f.run.jog.JogIncrement, key.index == 2 ? 1.0f : (key.index == 3 ? 0.1f : 0.01f));
            if (panel == Panel::Fanuc0M) EXPECT_EQ(f.Record(panel).HelpContext, 6000);
        }
    }
}

TEST(FanucResetKey, EditPutsTheCursorBackThe0MStopsThereAndARunIsResetFromTheMainWindow) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        PanelWindowState& s = f.Screen(panel);
        f.Model(panel).LoadProgramList({"O0001 ;", "G00 X1. ;", "G01 Z-2. ;", "M30 ;"});
        f.keys.ModeKeyClick(panel, ModeKey::Edit);
        s.Address = "X12";
        s.ScreenRow = 3;
        s.WordColumn = 2;
        f.Parts(panel).Around.Line = 2;
        // A run is on for each panel, so the 0M's missing main RESET comes from its EDIT handling
        // and not from there being nothing to stop.
        f.SetRunning(true);
        f.keys.ResetButtonClick(panel);
        EXPECT_EQ(s.Address, "");
        EXPECT_EQ(f.Parts(panel).Around.Line, 0);
        EXPECT_EQ(s.ScreenRow, 1);
        EXPECT_EQ(s.WordColumn, 1);
        EXPECT_EQ(s.PageTop, 0);
        // The 0M's RESET in EDIT never reaches the main RESET, even in a run.
        EXPECT_EQ(f.run.out.Has("Reset button"), panel != Panel::Fanuc0M);
        if (!VariantOf(panel).Series21i) EXPECT_EQ(f.Record(panel).HelpContext, 7300);
    }
    // Outside EDIT the page stays; a run is reset from the main window's
    // RESET button.
    PanelKeysFixture f;
    f.Model(Panel::Fanuc0M).LoadProgramList({"O0001 ;", "M30 ;"});
    f.keys.ModeKeyClick(Panel::Fanuc0M, ModeKey::Auto);
    f.Screen(Panel::Fanuc0M).Address = "X1";
    // First without a run: in AUTO this press must not reach the main RESET. The same key by name,
    // once a run is on, must.
    f.keys.ResetButtonClick(Panel::Fanuc0M);
    EXPECT_FALSE(f.run.out.Has("Reset button"));
    f.SetRunning(true);
    f.keys.KeyClick(Panel::Fanuc0M, "ResetButton");
    EXPECT_TRUE(f.run.out.Has("Reset button"));
    // Two presses outside EDIT have left the typed word alone, whereas one press in EDIT empties
    // the address line.
    EXPECT_EQ(f.Screen(Panel::Fanuc0M).Address, "X1");
}

TEST(FanucResetKey, The21iInMdiEmptiesTheMdiProgramOnlyWhileItIsShownAndNothingRuns) {
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelKeysFixture f;
        const std::vector<std::string> mdi{"O0000 ;", "G00 X5. ;", "G01 Z-1. ;", "%"};
        f.keys.ModeKeyClick(panel, ModeKey::Mdi);
        // The MDI program is loaded while MdiProgramShown is still false, so the first RESET shows
        // that the flag decides, not the contents of the list.
        f.Model(panel).LoadProgramList(mdi);
        f.Parts(panel).Around.Line = 2;
        f.Screen(panel).ScreenRow = 3;
        // The main program on the page: nothing changes.
        f.keys.ResetButtonClick(panel);
        EXPECT_EQ(f.Model(panel).ProgramList(), mdi);
        // The MDI program during a run: only the main RESET.
        f.Record(panel).MdiProgramShown = true;
        f.SetRunning(true);
        f.keys.ResetButtonClick(panel);
        EXPECT_EQ(f.Model(panel).ProgramList(), mdi);
        EXPECT_TRUE(f.run.out.Has("Reset button"));
        f.SetRunning(false);
        f.keys.ResetButtonClick(panel);
        // The O line and the closing "%" stay and the two blocks between them go, so four lines
        // become two and the cursor has to return to the first.
        EXPECT_EQ(f.Model(panel).ProgramList(), (std::vector<std::string>{"O0000 ;", "%"}));
        EXPECT_EQ(f.Parts(panel).Around.Line, 0);
        EXPECT_EQ(f.Screen(panel).ScreenRow, 1);
        EXPECT_EQ(f.Record(panel).HelpContext, VariantOf(panel).HelpContextAtCreation);
    }
}

TEST(Fanuc21iSoftKeys, InEditKey1EndsOnTheProgramPageAndKey2OnTheDirectory) {
    // This fixture's PRGR action is a hook that the test fills in, so the soft keys can be judged
    // by how often they call it and by the flag they leave, apart from the real PRGR key.
    testing::PanelWindowFixture f(Panel::Fanuc21iM);
    PanelWindowState& s = f.Model.State();
    f.Keys.SelectedModeKey = ModeKey::Edit;
    // Without a PRGR action the page stays as it is.
    f.Model.FastKeyClick(2);
    EXPECT_FALSE(s.DirectoryListed);
    // A PRGR that turns the flag over, as the directory's does in EDIT.
    f.Steps.Prgr = [&s] { s.DirectoryListed = !s.DirectoryListed; };
    // The second press of key 2 starts with the list shown and must end the same way after a
    // single PRGR. One flip alone would hide it, so the soft key has to set the flag itself and
    // cannot just pass the press on.
    const struct {
        int key;
        bool listed;
    } presses[] = {{2, true}, {2, true}, {1, false}, {1, false}, {2, true}};
    for (const auto& press : presses) {
        f.Steps.Calls.clear();
        f.Model.FastKeyClick(press.key);
        EXPECT_EQ(s.DirectoryListed, press.listed) << press.key;
        EXPECT_EQ(f.Steps.Calls, std::vector<std::string>{"PRGR"});
    }
    // Outside EDIT and MDI, and on the 0 panels, the keys do nothing there.
    f.Keys.SelectedModeKey = ModeKey::Jog;
    f.Steps.Calls.clear();
    f.Model.FastKeyClick(1);
    // The list is still shown from the last press of the table, so key 1 would have hidden it had
    // it acted in JOG.
    EXPECT_TRUE(s.DirectoryListed);
    EXPECT_TRUE(f.Steps.Calls.empty());
    testing::PanelWindowFixture zero(Panel::Fanuc0M);
    zero.Keys.SelectedModeKey = ModeKey::Edit;
    zero.Steps.Calls.clear();
    zero.Model.FastKeyClick(2);
    EXPECT_TRUE(zero.Steps.Calls.empty());
}

TEST(Fanuc21iSoftKeys, InMdiKey2ShowsTheMdiProgramAndKey1LeavesItOnlyWhileShown) {
    testing::PanelWindowFixture f(Panel::Fanuc21iT);
    PanelRecord& keys = f.Keys;
    keys.SelectedModeKey = ModeKey::Mdi;
    // PRGR in MDI switches between the MDI program and the main one.
    f.Steps.Prgr = [&keys] { keys.MdiProgramShown = !keys.MdiProgramShown; };
    // The main program is shown at this point, so key 1 has nothing to leave. A PRGR here would
    // wrongly flip to the MDI program.
    f.Steps.Calls.clear();
    f.Model.FastKeyClick(1);
    EXPECT_TRUE(f.Steps.Calls.empty());
    f.Model.FastKeyClick(2);
    EXPECT_TRUE(keys.MdiProgramShown);
    // Pressed again, the MDI program is loaded anew.
    f.Model.FastKeyClick(2);
    EXPECT_TRUE(keys.MdiProgramShown);
    EXPECT_EQ(f.Steps.Calls, (std::vector<std::string>{"PRGR", "PRGR"}));
    f.Steps.Calls.clear();
    // The first press leaves the MDI program with one PRGR. The second finds the main program
    // already shown and must add no call, so the log holds a single entry.
    f.Model.FastKeyClick(1);
    EXPECT_FALSE(keys.MdiProgramShown);
    f.Model.FastKeyClick(1);
    EXPECT_EQ(f.Steps.Calls, std::vector<std::string>{"PRGR"});
}

TEST(Fanuc21iSoftKeys, OnThePositionPageKey1ShowsAbsoluteAndKey2RelativePositions) {
    testing::PanelWindowFixture f(Panel::Fanuc21iM);
    f.Model.State().Page = ScreenPage::Pos;
    // EDIT is selected on purpose: these keys would choose program or directory in that mode, so
    // the test shows that the position page takes precedence.
    f.Keys.SelectedModeKey = ModeKey::Edit;
    f.Steps.Calls.clear();
    f.Model.FastKeyClick(1);
    f.Model.FastKeyClick(2);
    EXPECT_EQ(f.Steps.Calls, (std::vector<std::string>{"POS", "POS"}));
    std::vector<std::string> written;
    // Other calls may be logged as well, so only the two position styles are picked out, in the
    // order in which they were written.
    for (const std::string& call : f.Around.Calls)
        if (call == "absolute" || call == "relative") written.push_back(call);
    EXPECT_EQ(written, (std::vector<std::string>{"absolute", "relative"}));
}

}  // namespace
}  // namespace trunovo::fanuc
