/*
 * Exercises the settings dialog's logic without a window: a test writes the record as the edits
 * would, calls the handler a control would run, and checks the machine values, configuration,
 * files, link buffer and editor. FormShow opens a session and notes what Cancel has to restore; OK
 * or Cancel ends it. Around, Neighbours, Shown and Boxes record calls and messages in order, so
 * comparing their lists also checks the sequence of effects. A derived fixture adds metric and
 * inch folders for the change of units.
 */
#include "shared/settings/settings_dialog.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/settings/settings_dialog_test_fixture.h"

namespace trunovo::shared {
namespace {

using Texts = std::vector<std::string>;

class SettingsDialogTest : public ::testing::Test, protected SettingsDialogFixture {};

TEST_F(SettingsDialogTest, OkAppliesTheLimitsSavesTheMachineAndRebuildsTheBillet) {
    LoadTwoMachines();
    // Comes after the machines are loaded and before the first edit, because the state at this
    // moment is what the session starts from.
    Dialog.FormShow();
    EXPECT_TRUE(Machine.Folder.SettingsDialogShown);
    MachineSettings& s = Machine.Settings;
    s.EditMinX = "500";
    s.EditMaxX = "-50";
    s.EditMinZ = "-10";
    s.EditHomeOnX = "12.5";
    s.EditHomeOnZ = "99";

    Dialog.OKBtnClick();
    EXPECT_FLOAT_EQ(Machine.Values.TravelLimits.MinX, 500);
    EXPECT_FLOAT_EQ(Machine.Values.TravelLimits.MaxX, -50);
    // The limits are entered the wrong way round, 500 to -50, and the range is still the positive
    // distance of 550.
    EXPECT_FLOAT_EQ(Machine.Values.TravelRanges.X, 550);
    // The upper Z limit stays at 190, so 190 - (-10) gives 200.
    EXPECT_FLOAT_EQ(Machine.Values.TravelRanges.Z, 200);
    EXPECT_FLOAT_EQ(Machine.Values.HomePosition.X, 12.5f);
    EXPECT_FLOAT_EQ(Machine.Values.HomePosition.Z, 99);
    EXPECT_EQ(MaxXInFile("Milling.Mch"), "-50");
    EXPECT_TRUE(platform::FileExists(DataFile("Milling.set")));
    // The order counts: the billet is rebuilt after the tool number and the tooling have been
    // dealt with.
    EXPECT_EQ(Around.Calls, (Texts{"tool number", "tooling", "new billet"}));
    EXPECT_EQ(Neighbours.Calls.back(), "label Machine:  Milling");
    EXPECT_EQ(Config.ControlMachineFiles[0], "Milling");  // remembered for the Fanuc 0M
    EXPECT_FALSE(Machine.Folder.SettingsDialogShown);
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(SettingsDialogTest, OkWhileAProgramRunsChangesOnlyTheMachineLabel) {
    LoadTwoMachines();
    // A copy, so that the comparison below is with the values from before OK.
    const MachineValues before = Machine.Values;
    Around.Running = true;
    Dialog.FormShow();
    Machine.Settings.EditMinX = "500";
    Machine.Settings.EditMaxX = "-50";
    Dialog.OKBtnClick();
    EXPECT_FLOAT_EQ(Machine.Values.TravelRanges.X, before.TravelRanges.X);
    EXPECT_FLOAT_EQ(Machine.Values.TravelLimits.MinX, before.TravelLimits.MinX);
    // The file still holds the 500 it was loaded with, so the typed -50 was not saved.
    EXPECT_EQ(MaxXInFile("Milling.Mch"), "500");
    EXPECT_FALSE(platform::FileExists(DataFile("Milling.set")));
    EXPECT_TRUE(Around.Calls.empty());
    // The whole list is compared, so one call more than the label would fail the test.
    EXPECT_EQ(Neighbours.Calls, Texts{"label Machine:  Milling"});
    EXPECT_FALSE(Machine.Folder.SettingsDialogShown);
}

TEST_F(SettingsDialogTest, CancelPutsBackWhatTheDialogOpenedWith) {
    LoadTwoMachines();
    // With the link on, changes of the buffer size are sent to the controller; without it the list
    // of calls checked at the end would stay empty.
    Neighbours.LinkOn = true;
    // Copies taken before the session, since the edits and handlers below change the originals in
    // place.
    const MachineSettings opened = Machine.Settings;
    const float rapid = Machine.Values.RapidRate;
    const AxisLimits limits = Machine.Values.TravelLimits;
    Dialog.FormShow();

    MachineSettings& s = Machine.Settings;
    s.EditMinX = "7";
    s.RoundBillet = true;
    s.DecimalPointGroup = 2;
    // MachineName() gives a reference to the name itself, so assigning to it changes
    // Config.MachineFileName directly. The name's change handler is not run here.
    Dialog.MachineName() = "Other";
    s.EditMaxFastTraverse = "1200";
    // Writing the record derives nothing by itself. The handler has to follow the write, as it
    // does when the operator types.
    Dialog.EditMaxFastTraverseChange();
    s.MotionOnY = "-1";
    Dialog.MotionOnYChange();
    s.BufferSize = "6";
    Dialog.BufferSizeChange();
    // Makes sure the changes really took effect; otherwise finding the old values after Cancel
    // would prove nothing.
    ASSERT_FLOAT_EQ(Machine.Values.RapidRate, 1200);
    ASSERT_EQ(Machine.Values.MotionDirection.Y, -1);
    ASSERT_EQ(Link.Size, 6);

    Dialog.CancelBtnClick();
    EXPECT_EQ(Machine.Settings, opened);
    EXPECT_EQ(Config.MachineFileName, "Milling");
    EXPECT_FLOAT_EQ(Machine.Values.RapidRate, rapid);
    EXPECT_EQ(Machine.Values.MotionDirection.Y, 1);
    EXPECT_EQ(Link.Size, 2);
    // The half belongs to the size and must come back with it: 2 / 2 is 1, where the typed 6 had
    // made it 3.
    EXPECT_EQ(Link.HalfText, "1");
    EXPECT_FLOAT_EQ(Machine.Values.TravelLimits.MinX, limits.MinX);
    // The controller was sent the typed size and gets the old one back.
    EXPECT_EQ(Around.Calls, (Texts{"send buffer size", "send buffer size"}));
    EXPECT_FALSE(Machine.Folder.SettingsDialogShown);
    // Leaving by Cancel must not write billet settings under the name that was typed.
    EXPECT_FALSE(platform::FileExists(DataFile("Other.set")));
}

TEST_F(SettingsDialogTest, ChangeHandlersDeriveTheirValuesAndKeepThemOnText) {
    MachineSettings& s = Machine.Settings;
    Machine.Values.RapidRate = 5000;
    // An emptied edit is a normal moment while typing, so it leaves the rate at 5000 instead of
    // setting it to 0.
    s.EditMaxFastTraverse = "";
    Dialog.EditMaxFastTraverseChange();
    EXPECT_FLOAT_EQ(Machine.Values.RapidRate, 5000);
    s.EditMaxFastTraverse = " 750.5";
    Dialog.EditMaxFastTraverseChange();
    EXPECT_FLOAT_EQ(Machine.Values.RapidRate, 750.5f);

    struct Case {
        const char* text;
        int direction;  // after the change, from 1
        bool reported;
    };
    // An empty text is passed over silently, whereas "-" and "1.5" are reported because they are
    // not whole numbers; all three leave the direction at 1. Blanks around a number do no harm, so
    // " 3 " is read as 3.
    const Case motions[] = {{"-1", -1, false}, {"", 1, false}, {"-", 1, true}, {"1.5", 1, true}, {" 3 ", 3, false}};
    for (const Case& c : motions) {
        // Set afresh for each case, or the -1 from the first would carry over into the next.
        Machine.Values.MotionDirection.Z = 1;
        Shown.Texts.clear();
        s.MotionOnZ = c.text;
        Dialog.MotionOnZChange();
        EXPECT_EQ(Machine.Values.MotionDirection.Z, c.direction) << c.text;
        EXPECT_EQ(Shown.Texts, c.reported ? Texts{"'" + std::string(c.text) + "' is not a valid integer value"} : Texts{})
            << c.text;
    }

    s.BufferSize = "7";
    Dialog.BufferSizeChange();
    EXPECT_EQ(Link.Size, 7);
    EXPECT_EQ(Link.SizeText, "7");
    // Halving drops the remainder: 7 gives 3.
    EXPECT_EQ(Link.HalfText, "3");
    s.BufferSize = "-5";
    Dialog.BufferSizeChange();
    EXPECT_EQ(Link.HalfText, "-2");  // halved toward zero
    Shown.Texts.clear();
    s.BufferSize = "x";
    Dialog.BufferSizeChange();
    // The text that could not be read leaves the size from the previous change in force.
    EXPECT_EQ(Link.Size, -5);
    EXPECT_EQ(Shown.Texts, Texts{"'x' is not a valid integer value"});
    // Sent only to a linked controller that is not running a program.
    EXPECT_TRUE(Around.Calls.empty());
    Neighbours.LinkOn = true;
    Around.Running = true;
    s.BufferSize = "4";
    Dialog.BufferSizeChange();
    EXPECT_TRUE(Around.Calls.empty());
    Around.Running = false;
    // The text is the same 4 as before, yet now it is sent: what decides is whether the link is on
    // and a program is running at the time of the call, not whether the text changed.
    Dialog.BufferSizeChange();
    EXPECT_EQ(Around.Calls, Texts{"send buffer size"});

    // The name ends at its first point, so ".mch", which starts with one, leaves an empty name.
    for (auto [typed, kept] : {std::pair{"Mill.v2.mch", "Mill"}, {"Milling", "Milling"}, {".mch", ""}}) {
        Dialog.MachineName() = typed;
        Dialog.EditMachineFileNameChange();
        EXPECT_EQ(Config.MachineFileName, kept) << typed;
    }
}

TEST_F(SettingsDialogTest, ClickingAMachineFileSavesTheOneItLeavesAndLoadsTheClickedOne) {
    LoadTwoMachines();
    MachineSettings billet;
    billet.EditBilletLength = "75";
    // Gives Other a billet length of 75, different from the default 200, so the test can tell that
    // its billet settings were loaded too.
    WriteDataLines("Other.set", BuildBilletSettingsLines(billet, "Other"));
    Dialog.FormShow();
    Machine.Settings.EditMaxX = "444";

    Dialog.FileListBox1Click("Other.Mch");
    EXPECT_EQ(Config.MachineFileName, "Other");
    EXPECT_EQ(Machine.Settings.EditMaxX, "321");
    EXPECT_EQ(Machine.Settings.EditBilletLength, "75");
    // The 444 was never confirmed with OK and still reached Milling's file. The switch has to save
    // under the old name before it takes the new one, or the edit would land in the wrong file.
    EXPECT_EQ(MaxXInFile("Milling.Mch"), "444");
    EXPECT_EQ(Around.Calls, (Texts{"error list Other", "tooling"}));
    EXPECT_EQ(std::count(Neighbours.Calls.begin(), Neighbours.Calls.end(), "label Machine:  Other"), 2);

    // What Cancel goes back to is now the chosen machine.
    Machine.Settings.EditMaxX = "1";
    Dialog.CancelBtnClick();
    EXPECT_EQ(Machine.Settings.EditMaxX, "321");
    EXPECT_EQ(Config.MachineFileName, "Other");
}

TEST_F(SettingsDialogTest, NoMachineSwitchWhileTheMachineLinkIsOn) {
    LoadTwoMachines();
    Neighbours.LinkOn = true;
    Dialog.FileListBox1Click("Other.Mch");
    EXPECT_EQ(Config.MachineFileName, "Milling");
    // The expected text is looked up by its number, so rewording the message does not break the
    // test.
    EXPECT_EQ(Shown.Texts, Texts{Messages.Text(209)});
    EXPECT_TRUE(Around.Calls.empty());
}

TEST_F(SettingsDialogTest, TheDeleteKeyRemovesAMachineTypeOnlyWhenConfirmedAndAnotherRemains) {
    WriteMachine("Milling", "500");
    SetMachineDataFolder(Machine.Folder, Config, Control, InstallFolder);
    Dialog.FormShow();
    // With a single machine in the list the key is ignored before a question is asked, which is
    // why the box history stays empty.
    Dialog.FileListBox1KeyUp(kDeleteKey, 0);
    EXPECT_TRUE(Boxes.History().empty());
    EXPECT_TRUE(platform::FileExists(DataFile("Milling.Mch")));
    // Closes the first session, so that the FormShow below opens a new one on the two machines.
    Dialog.CancelBtnClick();

    LoadTwoMachines();
    // The content does not matter here, only whether each file is still there after the deletion.
    for (const char* extension : {".dnc", ".dnf", ".tlg", ".set"}) WriteDataLines(std::string("Other") + extension, {"x"});
    Dialog.FormShow();
    Dialog.FileListBox1KeyUp(13, 1);  // any other key
    EXPECT_TRUE(Boxes.History().empty());

    // The answer has to be queued before the key, because the question is asked and answered
    // inside the call.
    Boxes.QueueYesNo(false);
    Dialog.FileListBox1KeyUp(kDeleteKey, 1);
    EXPECT_EQ(Boxes.Texts(), Texts{"Delete the machine type Other ?"});
    EXPECT_TRUE(platform::FileExists(DataFile("Other.Mch")));
    EXPECT_TRUE(Around.Calls.empty());

    Boxes.QueueYesNo(true);
    Dialog.FileListBox1KeyUp(kDeleteKey, 1);
    for (const char* extension : {".Mch", ".dnc", ".dnf", ".tlg"})
        EXPECT_FALSE(platform::FileExists(DataFile(std::string("Other") + extension))) << extension;
    EXPECT_TRUE(platform::FileExists(DataFile("Other.set")));  // billet settings stay
    EXPECT_EQ(Machine.Folder.MachineFileList, Texts{"Milling.Mch"});
    EXPECT_EQ(Config.MachineFileName, "Milling");  // still listed, still active
    // The same pair of calls follows a click on a machine in the list: Milling is loaded again
    // although it was the other machine that went.
    EXPECT_EQ(Around.Calls, (Texts{"error list Milling", "tooling"}));

    // With one machine left, Delete does nothing.
    Boxes.Clear();
    Dialog.FileListBox1KeyUp(kDeleteKey, 0);
    EXPECT_TRUE(Boxes.History().empty());
    EXPECT_TRUE(platform::FileExists(DataFile("Milling.Mch")));
}

TEST_F(SettingsDialogTest, DeletingTheActiveMachineTypeMakesTheFirstRemainingOneActive) {
    LoadTwoMachines();
    Dialog.FormShow();
    // No answer is queued here; the scripted box then says yes by itself.
    Dialog.FileListBox1KeyUp(kDeleteKey, 0);
    EXPECT_FALSE(platform::FileExists(DataFile("Milling.Mch")));
    EXPECT_EQ(Config.MachineFileName, "Other");
    EXPECT_EQ(Machine.Settings.EditMaxX, "321");
    EXPECT_EQ(Neighbours.Calls.front(), "label Machine:  Other");
    // Selections the list does not hold are ignored.
    Dialog.FileListBox1KeyUp(kDeleteKey, 5);
    Dialog.FileListBox1KeyUp(kDeleteKey, -1);
    // The one question is that of the first deletion, so neither of the two keys above asked
    // again.
    EXPECT_EQ(Boxes.History().size(), 1u);
}

// Prepares a Milling machine in three places with different X limits: 500 in the metric
// installation, 20 in the inch installation and 19.5 in the students' inch folder. The value found
// after a switch therefore tells which file was read. The students' folder gets no billet settings
// here.
class UnitsSwitchTest : public SettingsDialogTest {
protected:
    // The installation holds metric and inch machine types; the students'
    // folder is a copy of its own.
    void SetUp() override {
        Config.CncDir = Dir.File("students");
        WriteMachine("Milling", "500");
        // The units in force decide which folder the writing helpers use, so this is 0 just while
        // the inch files are written. It must be back at 1 before the machine folder is set,
        // because the tests start out in metric.
        Config.MetricUnits = 0;
        WriteMachine("Milling", "20");
        MachineSettings billet;
        billet.EditBilletLength = "8";
        WriteDataLines("Milling.set", BuildBilletSettingsLines(billet, "Milling"));
        Config.MetricUnits = 1;
        MachineSettings settings;
        settings.EditMaxX = "19.5";
        Dir.WriteBytes("students/Inches/Machine Tools/Milling/Milling.Mch",
                       platform::JoinTextLines(BuildMachineFileLines(settings)));
        SetMachineDataFolder(Machine.Folder, Config, Control, InstallFolder);
        Editor.SetLines({"G01 X10"});
        // Marks the program as changed, so that a switch of units has something to ask about
        // before clearing the editor.
        Editor.SetModified(true);
    }
};

TEST_F(UnitsSwitchTest, ActsOnlyWhileTheSetupWindowIsShownAndNoPanelIs) {
    // Without the set-up window the choice is recorded, but the units in force stay metric.
    Dialog.SetUnitsOfMeasure(0);
    EXPECT_EQ(Machine.Settings.UnitsOfMeasure1, 0);
    EXPECT_EQ(Config.MetricUnits, 1);
    EXPECT_TRUE(Around.Calls.empty());

    // Put back directly in the record, so that choosing item 0 below counts as a change again.
    Machine.Settings.UnitsOfMeasure1 = 1;
    Around.SetupVisible = true;
    Around.PanelShown = true;
    Dialog.SetUnitsOfMeasure(0);
    EXPECT_EQ(Shown.Texts, Texts{Messages.Text(150)});
    EXPECT_EQ(Config.MetricUnits, 1);
    EXPECT_TRUE(Around.Calls.empty());
    EXPECT_EQ(Editor.LineCount(), 1);

    // The refused choice went back to the units in force; setting the item
    // it already has runs nothing.
    EXPECT_EQ(Machine.Settings.UnitsOfMeasure1, 1);
    Around.PanelShown = false;
    Shown.Texts.clear();
    Dialog.SetUnitsOfMeasure(1);
    EXPECT_TRUE(Shown.Texts.empty());
    EXPECT_TRUE(Around.Calls.empty());
}

TEST_F(UnitsSwitchTest, SwitchingToInchResetsTheUnitValuesAndLoadsTheMachineTwice) {
    Around.SetupVisible = true;
    Dialog.SetUnitsOfMeasure(0);

    EXPECT_EQ(Config.MetricUnits, 0);
    EXPECT_EQ(Machine.Folder.MachineDataPath, "\\Inches\\Machine Tools\\Milling\\");
    EXPECT_EQ(Machine.Folder.MachineFileList, Texts{"Milling.Mch"});
    // The students' copy has no billet settings yet: the installation's stand in.
    EXPECT_EQ(Machine.Settings.EditBilletLength, "8");
    // Two sources are mixed here: the limit is the students' 19.5, not the installation's 20,
    // while the billet length of 8 comes from the installation.
    EXPECT_EQ(Machine.Settings.EditMaxX, "19.5");
    // The tooling of the new units is loaded with their billet: a lathe's
    // view is sized from the billet and the tool's chuck length together.
    EXPECT_EQ(Around.Calls, (Texts{"folders inch", "arc tolerance 0.01", "tooling", "feeds 5", "thread lead 0.0625",
                                   "arc tolerance 0.01", "jog inch 2", "show feed 5", "save as", "forget file name",
                                   "error list Milling", "fill machine list", "error list Milling",
                                   // the billet of the new units, which the park clears
                                   "new billet", "tool position"}));
    EXPECT_EQ(Boxes.Texts(), Texts{Messages.Text(270)});
    EXPECT_EQ(Editor.LineCount(), 0);
    EXPECT_FALSE(Editor.Modified());
}

TEST_F(UnitsSwitchTest, TheStudentsBilletSettingsWinAndMetricGetsItsOwnValues) {
    MachineSettings billet;
    billet.EditBilletLength = "9";
    Dir.WriteBytes("students/Inches/Machine Tools/Milling/Milling.set",
                   platform::JoinTextLines(BuildBilletSettingsLines(billet, "Milling")));
    Around.SetupVisible = true;
    // Declines the offer to save, so no "save as" may appear among the calls.
    Boxes.QueueYesNo(false);
    Dialog.SetUnitsOfMeasure(0);
    EXPECT_EQ(Machine.Settings.EditBilletLength, "9");
    EXPECT_EQ(std::count(Around.Calls.begin(), Around.Calls.end(), "save as"), 0);

    // Drops the calls of the switch to inch, so that the list below begins with those of the
    // switch back.
    Around.Calls.clear();
    Dialog.SetUnitsOfMeasure(1);
    EXPECT_EQ(Config.MetricUnits, 1);
    EXPECT_EQ(Machine.Folder.MachineDataPath, "\\Metric\\Machine Tools\\Milling\\");
    const Texts expectedStart = {"folders metric", "arc tolerance 0.1", "tooling", "feeds 250", "thread lead 1",
                                 "arc tolerance 0.1", "jog metric 2", "show feed 250"};
    // Only the first eight calls, those that set the values of the units, are compared. This check
    // keeps begin() + 8 inside the list.
    ASSERT_GE(Around.Calls.size(), expectedStart.size());
    EXPECT_EQ(Texts(Around.Calls.begin(), Around.Calls.begin() + 8), expectedStart);
}

TEST_F(SettingsDialogTest, TheRs232ButtonsReshapeTheEditorsProgram) {
    Editor.SetLines({"A", "", "", "B", ""});
    Dialog.Remove_Empty_Lines_ButtonClick();
    EXPECT_EQ(Editor.Lines(), (Texts{"A", "B", ""}));
    EXPECT_TRUE(Editor.Modified());
    // Three lines remain, and the last one has index 2 counted from 0.
    EXPECT_EQ(Around.Calls, Texts{"last line 2"});

    Editor.SetLines({"G01 X10 Y5", "(G01 X10 Y5)", "   "});
    Editor.SetModified(false);
    Dialog.Add_Decimal_Points_ButtonClick();
    EXPECT_EQ(Editor.Lines(), (Texts{"G01 X10. Y5.", "(G01 X10 Y5)", "   "}));
    // Pressed twice on purpose: the second press finds the "%" already there, so the line ends
    // with one.
    Dialog.SpeedButton2Click();
    Dialog.SpeedButton2Click();
    EXPECT_EQ(Editor.Line(0), "G01 X10. Y5.%");
    Dialog.Remove_Line_End_Character_buttonClick();
    Dialog.Remove_Spaces_ButtonClick();
    // The line of blanks is now empty but still counted, and the comment keeps its blanks.
    EXPECT_EQ(Editor.Lines(), (Texts{"G01X10.Y5.", "(G01 X10 Y5)", ""}));
    Dialog.Add_Spaces_ButtonClick();
    EXPECT_EQ(Editor.Line(0), "G01 X10. Y5.");

    // A button with nothing to change leaves the program unmodified.
    Editor.SetModified(false);
    // The words are already apart after the first press, so this one produces the same lines.
    Dialog.Add_Spaces_ButtonClick();
    EXPECT_FALSE(Editor.Modified());
}

}  // namespace
}  // namespace trunovo::shared
