/*
 * Tests the set-up window's logic without widgets, by calling its handlers directly and reading
 * State(), Config and the recorded calls. Host records what the window asks of the main program,
 * while Around and Neighbours come from the settings dialog's fixture and record that side. Tests
 * that compare a whole list clear it just before the step they examine, since loading machines or
 * showing the window may already have recorded something. Comparing whole lists fixes the order of
 * the steps as well as their presence, whereas Holds asks only whether a step ran.
 */
#include "shared/settings/setup_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shared/settings/setup_window_test_fixture.h"

namespace trunovo::shared {
namespace {

using Texts = std::vector<std::string>;

// The whole text must match, so "select 3" is not found in "select 3 by menu".
bool Holds(const Texts& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Builds the text the recorder writes for a control chosen without the menu. A choice by menu has
// a suffix, so equality also proves that fromMenu was false.
std::string Select(ControlType type) { return "select " + std::to_string(static_cast<int>(type)); }

// Adds nothing of its own. The test framework makes a new object for each test, so configuration,
// students' folder and call lists start fresh.
class SetupWindowTest : public ::testing::Test, protected SetupWindowFixture {};

TEST_F(SetupWindowTest, ThePasswordOpensTheSupervisorFieldsAndOkSwitchesSupervisorModeOn) {
    LoadTwoMachines();
    struct Case {
        const char* stored;  // as typed by whoever set it; kept hashed unless empty
        const char* typed;
        bool matches;
    };
    // Case is ignored, so "teach" and "TEACH" match either way round, but a shortened password
    // does not. With no password stored nothing matches, not even an empty entry, so the
    // supervisor fields stay closed.
    const Case cases[] = {
        {"", "", false},          {"", "teach", false},       {"teach", "TEACH", true},
        {"TEACH", "teach", true}, {"teach", "teac", false},  {"teach", "", false},
    };
    // OK on the installation folder itself: no tree, no configuration.
    Config.CncDir = InstallFolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
        // An empty password is stored as empty text and not as the hash of an empty text.
        Config.SupervisorPassword = *c.stored ? HashPassword(c.stored) : "";
        // OK switches the mode on in a matching case, so it is reset here to keep one case from
        // deciding the next.
        Config.SupervisorMode = false;
        Host.Calls.clear();
        Window.PasswordEditChange(c.typed);
        EXPECT_EQ(Window.State().Password, c.typed);
        EXPECT_EQ(Window.State().SupervisorFieldsEnabled, c.matches);
        Window.OKBtnClick();
        EXPECT_EQ(Config.SupervisorMode, c.matches);
        EXPECT_EQ(Holds(Host.Calls, "tool options on"), c.matches);
    }
}

// The two flags follow different rules: SupervisorFieldsEnabled is decided anew at each change of
// the text, while UnitsEnabled is set by a match and not taken back by a later mismatch.
TEST_F(SetupWindowTest, TheUnitsStayOpenOnceAMatchingPasswordOpenedThem) {
    Config.SupervisorPassword = HashPassword("teach");
    EXPECT_FALSE(Window.State().UnitsEnabled);
    Window.PasswordEditChange("t");
    EXPECT_FALSE(Window.State().UnitsEnabled);
    Window.PasswordEditChange("teach");
    EXPECT_TRUE(Window.State().UnitsEnabled);
    EXPECT_TRUE(Window.State().SupervisorFieldsEnabled);
    Window.PasswordEditChange("teachx");
    EXPECT_TRUE(Window.State().UnitsEnabled);
    EXPECT_FALSE(Window.State().SupervisorFieldsEnabled);
}

TEST_F(SetupWindowTest, TheMachineListSelectsTheActiveNameInAnyCaseElseTakesTheFirst) {
    LoadTwoMachines();
    // The name matches "Milling" apart from case, so row 0 is selected and the configured spelling
    // stays, in Config as well as in the label.
    Config.MachineFileName = "MILLING";
    Window.FillMachineFileList();
    EXPECT_EQ(Window.State().MachineNames, (Texts{"Milling", "Other"}));
    EXPECT_EQ(Window.State().SelectedMachine, 0);
    EXPECT_EQ(Config.MachineFileName, "MILLING");
    EXPECT_EQ(Neighbours.Calls.back(), "label Machine:  MILLING");

    Config.MachineFileName = "other";
    Window.FillMachineFileList();
    EXPECT_EQ(Window.State().SelectedMachine, 1);

    // A name that is not in the list is replaced: the first machine is selected and its name is
    // written back to Config.
    Config.MachineFileName = "Gone";
    Window.FillMachineFileList();
    EXPECT_EQ(Window.State().SelectedMachine, 0);
    EXPECT_EQ(Config.MachineFileName, "Milling");
    EXPECT_EQ(Neighbours.Calls.back(), "label Machine:  Milling");
}

TEST_F(SetupWindowTest, AnEmptyMachineFolderLeavesTheNameAndTheLabelAsTheyAre) {
    LoadTwoMachines();
    Config.MetricUnits = 0;  // no inch machine types in the installation
    // The folder is worked out from the units, so it has to be set again after MetricUnits
    // changes. Otherwise the metric machines would still be listed.
    SetMachineDataFolder(Machine.Folder, Config, Control, InstallFolder);
    Config.MachineFileName = "Gone";
    Window.FillMachineFileList();
    EXPECT_TRUE(Window.State().MachineNames.empty());
    // With no entries there is no first machine to fall back on, so the selection is -1 and the
    // unknown name is kept.
    EXPECT_EQ(Window.State().SelectedMachine, -1);
    EXPECT_EQ(Config.MachineFileName, "Gone");
    EXPECT_TRUE(Neighbours.Calls.empty());
}

TEST_F(SetupWindowTest, ShowingTheWindowPutsAMissingStudentsFolderBackToTheInstallation) {
    LoadTwoMachines();
    Window.FormShow();
    EXPECT_TRUE(Window.State().Visible);
    // The students' folder exists, so showing the window leaves it as the working folder.
    EXPECT_EQ(Config.CncDir, Students.Path());
    EXPECT_EQ(Window.State().StudentsDirCaption, Messages.Text(224));
    EXPECT_EQ(Window.State().MachineNames, (Texts{"Milling", "Other"}));

    // A path that does not exist and an empty one are treated alike. Both are strings so that the
    // list has one element type.
    for (const std::string& missing : {Students.File("not/there"), std::string()}) {
        Config.CncDir = missing;
        Window.FormShow();
        EXPECT_EQ(Config.CncDir, InstallFolder) << missing;
    }
}

TEST_F(SetupWindowTest, OkCreatesTheStudentsTreeAndRunsItsStepsInOrder) {
    LoadTwoMachines();
    Config.LastControl = "FANUC0M";
    // A password is stored but none is typed, so OK runs without supervisor mode and the expected
    // list has no "tool options on".
    Config.SupervisorPassword = HashPassword("teach");
    Window.FormShow();
    // Showing the window comes before the part under test, so whatever it recorded is dropped.
    Host.Calls.clear();
    Around.Calls.clear();

    Window.OKBtnClick();
    EXPECT_FALSE(Config.SupervisorMode);
    EXPECT_EQ(Window.State().SavedMainCaption, "Trunovo - main");
    EXPECT_FALSE(Window.State().Visible);
    // LastControl picks the control selected first. The next three calls are those of FormClose,
    // so the window is closed before the language texts load; were it still open, the recorder
    // would write "language texts (window open)".
    EXPECT_EQ(Host.Calls, (Texts{Select(ControlType::FanucMill1), "units choice off", "show line 0",
                                  "startup finished", "clear second editor", "language texts", "about TRUNOVO"}));
    // The tree, with the machine data copied from the installation.
    for (const char* folder : {"CncFiles/HeidIs0", "CncFiles/Inches/gravik", "Heid355/Inches", "Fanuc21iT/INCHES",
                               "Dxf/Metric/Punch and Nibble", "Template/Inches/Turning", "Clipart"})
        EXPECT_TRUE(StudentFolder(folder)) << folder;
    // Nothing but OK puts this file into the students' folder, so finding it proves the copy.
    EXPECT_TRUE(platform::FileExists(Students.File("Metric/Machine Tools/Milling/Other.Mch")));
    EXPECT_FALSE(Window.State().CopyPanelVisible);
    // The machine type is then loaded from the students' tree.
    EXPECT_EQ(Around.Calls.back(), "error list Milling");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Shown.Texts.empty()) << Shown.Texts.front();
}

TEST_F(SetupWindowTest, OkOnTheInstallationFolderCreatesNothingAndKeepsTheConfiguration) {
    LoadTwoMachines();
    // This file would switch to inches and turning if it were read. MetricUnits staying 1 and
    // TurningMode 0 show that it was not.
    Dir.WriteBytes("Pellith.Cfg", platform::JoinTextLines({"UNITS", "INCHES", "TURNORMILL", "TURNING"}));
    Config.CncDir = InstallFolder;
    Window.OKBtnClick();
    EXPECT_EQ(Config.MetricUnits, 1);
    EXPECT_EQ(Config.TurningMode, 0);
    EXPECT_FALSE(Holds(Host.Calls, "configuration reloaded"));
    EXPECT_FALSE(Holds(Host.Calls, "kind turning"));
    for (const char* folder : {"CncFiles", "Clipart", "Drawings", "Fanuc0M"})
        EXPECT_FALSE(platform::FolderExists(Dir.File(folder))) << folder;
    // The tree must not appear in the students' folder either, although that folder exists.
    EXPECT_TRUE(platform::ListFolder(Students.Path(), "*", platform::ListWhat::Folders).empty());
}

TEST_F(SetupWindowTest, TheStudentsConfigurationSetsTheUnitsTheKindAndTheFeed) {
    LoadTwoMachines();
    // No configuration file is there yet: the result is false and nothing is announced.
    EXPECT_FALSE(Window.ReloadConfigurationFromCncDir());
    EXPECT_TRUE(Host.Calls.empty());

    // The lines come in pairs, a key and then its value. INCHES gives units 0, TURNING gives mode
    // 1 and PELLITH asks for the control panel.
    WriteStudentsConfiguration({"UNITS", "INCHES", "TURNORMILL", "TURNING", "PELLITHOREDITOR", "PELLITH"});
    EXPECT_TRUE(Window.ReloadConfigurationFromCncDir());
    EXPECT_EQ(Config.MetricUnits, 0);
    EXPECT_EQ(Config.TurningMode, 1);
    EXPECT_TRUE(Config.SelectFanucPanel);
    EXPECT_EQ(Machine.Settings.UnitsOfMeasure1, 0);
    EXPECT_EQ(Window.State().UnitsOfMeasure1, 0);
    // The feed goes with the units: 5 for inches here, 500 for metric below.
    EXPECT_EQ(Host.Calls, (Texts{"configuration reloaded", "kind turning", "feed 5"}));

    // This file has no TURNORMILL pair, yet milling is announced after the turning set above: the
    // earlier kind is not carried over.
    WriteStudentsConfiguration({"UNITS", "METRIC"});
    Host.Calls.clear();
    EXPECT_TRUE(Window.ReloadConfigurationFromCncDir());
    EXPECT_EQ(Window.State().UnitsOfMeasure1, 1);
    EXPECT_EQ(Host.Calls, (Texts{"configuration reloaded", "kind milling", "feed 500"}));
}

TEST_F(SetupWindowTest, OkReadsTheStudentsConfigurationOnlyOutsideSupervisorMode) {
    LoadTwoMachines();
    Config.SupervisorPassword = HashPassword("teach");
    WriteStudentsConfiguration({"PELLITHOREDITOR", "PELLITH"});
    Window.OKBtnClick();
    EXPECT_TRUE(Holds(Host.Calls, "configuration reloaded"));
    // The students' file asked for the control panel.
    EXPECT_TRUE(Holds(Host.Calls, "mdi panel"));

    // The first OK took this setting from the students' file. Left on, it would open the panel
    // again and hide whether the file was read.
    Config.SelectFanucPanel = false;
    Config.SupervisorMode = true;
    Host.Calls.clear();
    // The file is removed so that a second copy would show. It must really be gone, or the last
    // check would mean nothing.
    ASSERT_TRUE(platform::DeleteFile(Students.File("Metric/Machine Tools/Milling/Other.Mch")));
    Window.OKBtnClick();
    EXPECT_FALSE(Holds(Host.Calls, "configuration reloaded"));
    EXPECT_FALSE(Holds(Host.Calls, "mdi panel"));
    // The tree stood already: nothing was copied again.
    EXPECT_FALSE(platform::FileExists(Students.File("Metric/Machine Tools/Milling/Other.Mch")));
}

TEST_F(SetupWindowTest, ASupervisorGetsThePagesAndMenusTheMachineLinkMenuAllows) {
    // These calls come first whatever the link menu setting; those in "always" come last. Only the
    // part between them depends on it.
    const Texts common = {"tool options on", "topic boxes editable",
                          "lesson buttons Create Lessons / Create Examples", "show ShowVuzu328"};
    const Texts always = {"show SetMachineComms1", "show Setparameters1", "show Tooling1", "show NextMoveSt1",
                          "show NextMoveESB",      "show RS232Options1",  "show NextStep", "show NextMoveESBUSB",
                          "show DrawingMode"};
    // Writes the same text as the recorder's ShowSettingsPage, with the page as its enum number.
    const auto page = [](SettingsPage p, bool shown) {
        return (shown ? "show page " : "hide page ") + std::to_string(static_cast<int>(p));
    };
    struct Case {
        bool linkMenu;
        Texts middle;
    };
    // With the link menu all six pages are shown and the billet page is made active. Without it
    // the machine control and tooling pages are hidden with their menu items, and no page is
    // activated. "show RS232Options1" is then expected twice, once here and once in "always".
    const Case cases[] = {
        {true,
         {page(SettingsPage::MachineControl, true), page(SettingsPage::RS232Options, true),
          page(SettingsPage::MachineSettings, true), page(SettingsPage::SelectTooling, true),
          page(SettingsPage::BilletSettings, true), page(SettingsPage::ToolOffsets, true), "show MachineSettings1",
          "show BilletSettings1", "show MachineControl1",
          "active page " + std::to_string(static_cast<int>(SettingsPage::BilletSettings))}},
        {false,
         {page(SettingsPage::MachineControl, false), page(SettingsPage::SelectTooling, false),
          page(SettingsPage::RS232Options, true), page(SettingsPage::MachineSettings, true),
          page(SettingsPage::BilletSettings, true), page(SettingsPage::ToolOffsets, true), "show MachineSettings1",
          "show BilletSettings1", "show ToolOffsets1", "show RS232Options1", "hide SelectTooling1",
          "hide MachineControl1"}},
    };
    for (const Case& c : cases) {
        Config.MachineLinkMenuVisible = c.linkMenu;
        Host.Calls.clear();
        Window.ApplySupervisorSettings();
        Texts expected = common;
        expected.insert(expected.end(), c.middle.begin(), c.middle.end());
        expected.insert(expected.end(), always.begin(), always.end());
        EXPECT_EQ(Host.Calls, expected) << "link menu " << c.linkMenu;
    }
}

TEST_F(SetupWindowTest, AFolderTheTreeCannotMakeIsReportedWithItsPath) {
    LoadTwoMachines();
    // A plain file takes the name "blocked", so no folder can be made beneath it.
    Students.WriteBytes("blocked", "a file\r\n");
    Config.CncDir = Students.File("blocked/class");
    Window.OKBtnClick();
    ASSERT_FALSE(Shown.Texts.empty());
    // Only the first message is compared: text 286, two blanks and the path.
    EXPECT_EQ(Shown.Texts.front(), Messages.Text(286) + "  " + Students.File("blocked/class"));
}

TEST_F(SetupWindowTest, ClickingAMachineLoadsItAndAppliesTheSettingsDialog) {
    LoadTwoMachines();
    Config.CncDir = InstallFolder;
    Window.FillMachineFileList();
    Around.Calls.clear();
    Window.ListBox1Click(1);
    EXPECT_EQ(Config.MachineFileName, "Other");
    EXPECT_EQ(Window.State().SelectedMachine, 1);
    EXPECT_EQ(Machine.Settings.EditMaxX, "321");
    // The program error list, then the settings dialog's OK.
    EXPECT_EQ(Around.Calls, (Texts{"error list Other", "tool number", "tooling", "new billet"}));
    // The chosen name is also noted in the list of machine files by control, here in entry 0.
    EXPECT_EQ(Config.ControlMachineFiles[0], "Other");

    Around.Calls.clear();
    // With two machines the valid rows are 0 and 1, so these lie just outside each end. Such a
    // click must change nothing and load nothing.
    for (int outside : {-1, 2}) Window.ListBox1Click(outside);
    EXPECT_EQ(Config.MachineFileName, "Other");
    EXPECT_TRUE(Around.Calls.empty());
}

TEST_F(SetupWindowTest, TheUnitsClickSwitchesTheSettingsDialogAndShowsTheWindowAgain) {
    LoadTwoMachines();
    Config.CncDir = InstallFolder;
    // The units are inches only while InchMill is written, which puts it among the inch machines
    // and keeps it out of the metric list.
    Config.MetricUnits = 0;
    WriteMachine("InchMill", "20");
    Config.MetricUnits = 1;
    Around.SetupVisible = true;
    Window.FormShow();
    EXPECT_EQ(Window.State().MachineNames, (Texts{"Milling", "Other"}));

    Window.SetUnitsOfMeasure(0);
    EXPECT_EQ(Machine.Settings.UnitsOfMeasure1, 0);
    EXPECT_EQ(Config.MetricUnits, 0);
    EXPECT_TRUE(Holds(Around.Calls, "fill machine list"));
    EXPECT_EQ(Window.State().MachineNames, Texts{"InchMill"});
    // The metric machine's name is not in the inch list, so the first inch machine takes its
    // place.
    EXPECT_EQ(Config.MachineFileName, "InchMill");

    // Setting the item it already has runs nothing.
    Around.Calls.clear();
    Window.SetUnitsOfMeasure(0);
    EXPECT_TRUE(Around.Calls.empty());
}

TEST_F(SetupWindowTest, HelpCloseAndTheInstallationButton) {
    for (auto [turning, file] : {std::pair{0, "help Trunovo"}, {1, "help Lathrix"}}) {
        // The loop leaves the mode at turning, which is why the help key further down still
        // selects the turning help file.
        Config.TurningMode = static_cast<std::uint8_t>(turning);
        Host.Calls.clear();
        Window.FormHelp();
        EXPECT_EQ(Host.Calls, Texts{file});
    }
    Window.CncDirMouseMove();
    EXPECT_EQ(Window.State().HelpContext, 10005);
    Window.LanguageMouseMove();
    EXPECT_EQ(Window.State().HelpContext, 10006);
    // The list is passed over last, so its context is the one the help key uses.
    Window.ListBox1MouseMove();
    EXPECT_EQ(Window.State().HelpContext, 10003);
    // The help key opens the kind's help file at the part passed over last.
    Host.Calls.clear();
    Window.HelpKeyPress();
    EXPECT_EQ(Host.Calls, (Texts{"help Lathrix", "help context 10003"}));

    Window.SpeedButton1Click();
    EXPECT_EQ(Config.CncDir, InstallFolder);

    Host.Calls.clear();
    Window.FormClose();
    // The same three calls, in the same order, appear within OK's list, because OK closes the
    // window too.
    EXPECT_EQ(Host.Calls, (Texts{"units choice off", "show line 0", "startup finished"}));
}

}  // namespace
}  // namespace trunovo::shared
