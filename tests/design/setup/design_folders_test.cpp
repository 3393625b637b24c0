// The dialogs' folders and default file names, the students' folders made
// for them, and the unit defaults, for metric and inch work on each kind of
// machine.
#include <gtest/gtest.h>

#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {
namespace {

// Selects which of the fixture's kind methods a case calls. Punch needs its own value because it
// shares TurningMode 0 with milling and differs in the control type.
enum class Kind { Turning, Milling, Punch };

// One combination of units and machine kind with the words expected in its paths. The paths are
// compared as exact strings, so the letter case of each word matters: KindWord is capitalised
// where MaterialKind is not.
struct FolderCase {
    bool Metric;
    Kind Machine;
    // The unit and kind words as the folders spell them.
    const char* Units;
    const char* KindWord;
    // The material pictures' folder word and default picture.
    const char* MaterialKind;
    const char* MiscPicture;
};

// Joins the set-up fixture with a test parameter, so each case runs on a fresh scratch
// installation and a fresh DesignSetup.
class DialogFolders : public DesignSetupFixture, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(DialogFolders, PointEveryDialogAtTheFoldersOfTheUnitsAndKind) {
    const FolderCase& k = GetParam();
    // Units and kind have to be in the configuration before InitDesignFolders runs, because the
    // paths are built from them during that call.
    Config.MetricUnits = k.Metric ? 1 : 0;
    if (k.Machine == Kind::Turning) Turning();
    if (k.Machine == Kind::Milling) Milling();
    if (k.Machine == Kind::Punch) Punch();
    const std::string students = Config.CncDir;
    const std::string units = k.Units;
    const std::string kind = k.KindWord;

    Setup.InitDesignFolders();
    const DesignDialogDefaults& d = Setup.State().Dialogs;
    // Each default is a pair of starting folder and proposed file name; an empty second part means
    // that no file is proposed.
    EXPECT_EQ(d.OpenMachineType, (FileDialogDefault{Install + "\\CncFormat\\", ""}));
    // The save dialog is compared with the open dialog checked just above, so the two must be
    // changed together.
    EXPECT_EQ(d.SaveMachineType, d.OpenMachineType);
    const std::string misc = Install + "\\Material\\" + k.MaterialKind;
    EXPECT_EQ(d.OpenMiscDialog, (FileDialogDefault{misc, misc + "\\" + k.MiscPicture}));
    EXPECT_EQ(d.OpenTurnToolDesign,
              (FileDialogDefault{Install + "\\Turning Tools", Install + "\\Turning Tools\\lefthand.bmp"}));
    EXPECT_EQ(d.OpenMillToolDesign,
              (FileDialogDefault{Install + "\\Milling Tools", Install + "\\Milling Tools\\endmill1.bmp"}));
    // ROUNDPUNCH# is the same word the fixture puts at number 577 of its text table.
    EXPECT_EQ(d.OpenPunchToolDesign, (FileDialogDefault{Install + "\\Punch and Nibble",
                                                        Install + "\\Punch and Nibble\\ROUNDPUNCH#.bmp"}));
    // The students' paths follow one pattern, folder, units, kind: metric punching gives
    // Drawings\\Metric\\Punch and Nibble below the students' folder.
    const std::string drawings = students + "\\Drawings\\" + units + "\\" + kind;
    EXPECT_EQ(d.OpenDrawingDialog, (FileDialogDefault{drawings, drawings + "\\Undo Drawing.drf"}));
    EXPECT_EQ(d.StoreDrawingDialog, d.OpenDrawingDialog);
    const std::string templates = students + "\\Template\\" + units + "\\" + kind;
    EXPECT_EQ(d.OpenTemplateDialog, (FileDialogDefault{templates, templates + "\\Template1.tpf"}));
    EXPECT_EQ(d.StoreTemplateDialog, d.OpenTemplateDialog);
    const std::string dxf = students + "\\Dxf\\" + units + "\\" + kind;
    EXPECT_EQ(d.OpenDxfDialog, (FileDialogDefault{dxf, ""}));
    EXPECT_EQ(d.SaveDxfDialog, d.OpenDxfDialog);
    EXPECT_EQ(d.OpenClipArt, (FileDialogDefault{students + "\\Clipart", ""}));
    EXPECT_EQ(d.OpenFontDialog, (FileDialogDefault{Install + "\\Font", ""}));

    // The drawing commands and the picture items open where the table says;
    // the snapshots go beside the store dialog's file.
    EXPECT_EQ(Files.Dialogs.OpenDrawingFolder, drawings);
    EXPECT_EQ(Files.Dialogs.StoreDrawingFileName, drawings + "\\Undo Drawing.drf");
    // Both sides go through RealPath, so a difference in spelling that it resolves does not fail
    // the test.
    EXPECT_EQ(platform::RealPath(Files.SnapshotPath(kUndoSnapshot)),
              platform::RealPath(drawings + "\\Undo Drawing.drf"));
    // The model keeps its own copies of the picture names; they have to agree with the dialog
    // table after the set-up.
    EXPECT_EQ(Model.Dialogs.TurningToolFile, d.OpenTurnToolDesign.FileName);
    EXPECT_EQ(Model.Dialogs.MillingToolFile, d.OpenMillToolDesign.FileName);
    EXPECT_EQ(Model.Dialogs.PunchToolFile, d.OpenPunchToolDesign.FileName);
    EXPECT_EQ(Model.Dialogs.PictureFile, d.OpenMiscDialog.FileName);

    // A students' folder from before the design window had these folders
    // gets them.
    for (const std::string& folder : {drawings, templates, dxf, students + "\\Clipart"})
        EXPECT_TRUE(FolderThere(folder)) << folder;
    // This installation has no CNC formats; only inch punching says so.
    if (!k.Metric && k.Machine == Kind::Punch)
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{Install + "\\CNCformat\\Inches\\Punch and Nibble"});
    else
        EXPECT_TRUE(Messages.Texts.empty());
}

// Two unit systems times three kinds give six cases. The default picture depends on the kind
// alone: mild steel for turning, aluminium for milling and punching.
INSTANTIATE_TEST_SUITE_P(
    UnitsAndKinds, DialogFolders,
    ::testing::Values(FolderCase{true, Kind::Turning, "Metric", "Turning", "turning", "mild steel.bmp"},
                      FolderCase{true, Kind::Milling, "Metric", "Milling", "milling", "Aluminium.bmp"},
                      FolderCase{true, Kind::Punch, "Metric", "Punch and Nibble", "punch and nibble", "Aluminium.bmp"},
                      FolderCase{false, Kind::Turning, "Inches", "Turning", "turning", "mild steel.bmp"},
                      FolderCase{false, Kind::Milling, "Inches", "Milling", "milling", "Aluminium.bmp"},
                      FolderCase{false, Kind::Punch, "Inches", "Punch and Nibble", "punch and nibble",
                                 "Aluminium.bmp"}));

TEST_F(DesignSetupFixture, AControlChoicePointsThePunchDialogAtTheToolFolderItSetAndLeavesThePlotDialogs) {
    Punch();
    Setup.InitDesignFolders();
    // Replaces the tool folders between start-up and the control choice, so the dialogs below can
    // get the new value only from SetupDesignFolders.
    MachineType.Values.ToolFolders = {"\\Punch and Nibble\\", "\\Punch and Nibble", "\\Punch and Nibble Heads\\",
                                      "\\Punch and Nibble Heads"};
    // Moves the students' folder after start-up, to separate the dialogs that are set again from
    // those that keep their first folder.
    Config.CncDir = Dir.File("Other Students");
    Setup.SetupDesignFolders();
    const DesignDialogDefaults& d = Setup.State().Dialogs;
    EXPECT_EQ(d.OpenPunchToolDesign.InitialFolder, Install + "\\Punch and Nibble");
    // The milling tool dialog is pointed at the chosen tool folder as well, so with a punch
    // control both tool dialogs open in the same place.
    EXPECT_EQ(d.OpenMillToolDesign.InitialFolder, Install + "\\Punch and Nibble");
    EXPECT_EQ(d.OpenDrawingDialog.InitialFolder, Config.CncDir + "\\Drawings\\Metric\\Punch and Nibble");
    // The clip-art dialog is set at start-up and on kind switches only.
    EXPECT_EQ(d.OpenClipArt.InitialFolder, Dir.File("Students") + "\\Clipart");
}

TEST_F(DesignSetupFixture, AStudentsFolderThatCannotBeWrittenIsReportedOnceWithItsPath) {
    // A plain file has the name the students' folder should have, so no folder can be created
    // below it.
    Dir.WriteBytes("blocked", "a file where the students' folder should be");
    Config.CncDir = Dir.File("blocked");
    Setup.InitDesignFolders();
    Setup.InitDesignFolders();
    // This is the third set-up on the same blocked path; one message in total is expected, not one
    // for each call.
    Setup.SetupDesignFolders();
    // Drawings is the folder named in the message, under Metric and Milling because the test
    // leaves the fixture's starting units and kind alone.
    const std::string first = platform::RealPath(Config.CncDir + "\\Drawings\\Metric\\Milling");
    // Stops the test here when the count is wrong, since the next check reads element 0.
    ASSERT_EQ(Messages.Texts.size(), 1u) << ::testing::PrintToString(Messages.Texts);
    // Two spaces separate text 286 from the path.
    EXPECT_EQ(Messages.Texts[0], "The folder does not exist or cannot be written  " + first);
    // The drawing files still have their folder; nothing else is asked.
    EXPECT_EQ(Files.Dialogs.OpenDrawingFolder, Config.CncDir + "\\Drawings\\Metric\\Milling");
}

// The defaults expected for one unit system on a mill or a lathe. Edit values are kept as text and
// compared exactly, so 5 and 5.0 are different results; the tolerances and the zoom are numbers.
struct UnitCase {
    bool Metric;
    bool Lathe;
    const char* Grid;
    const char* Snap;
    const char* Accuracy;
    float Tolerance, Join;
    const char* Lead;
    const char* Pocket;
    const char* Feed;
    const char* FeedZ;
    const char* CutDepth;
    const char* StartDepth;
    const char* EndDepth;
    const char* Retract;
    const char* InitialDepth;
    float UnitFactor;
    float Zoom;  // 0.75 × the unit factor × min(900 / 300, 400 / 200)
};

// Runs the same checks for each pairing of units and machine, each time on a newly built fixture.
class UnitDefaults : public DesignSetupFixture, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitDefaults, FollowTheUnitsWithTheLathesOwnFeedsAndDepths) {
    const UnitCase& u = GetParam();
    Config.MetricUnits = u.Metric ? 1 : 0;
    // The machine kind changes the Z feed and the depths, so it is chosen before the set-up fills
    // the edits.
    if (u.Lathe) Turning(); else Milling();
    Setup.InitDesignFolders();
    const DrawingSettings& s = Model.Settings;
    EXPECT_EQ(s.GridValue, u.Grid);
    EXPECT_EQ(s.SnapValue, u.Snap);
    EXPECT_EQ(s.Accuracy, u.Accuracy);
    EXPECT_FLOAT_EQ(Model.DrawingTolerance, u.Tolerance);
    EXPECT_FLOAT_EQ(Model.JoinTolerance, u.Join);
    EXPECT_EQ(Model.Edits.LeadLengthEdit, u.Lead);
    // The three pocket edits share one default, hence the loop over their addresses.
    for (const std::string* pocket : {&Model.Edits.FirstOffsetEdit, &Model.Edits.StepOffsetEdit,
                                      &Model.Edits.CentreValueEdit})
        EXPECT_EQ(*pocket, u.Pocket);
    EXPECT_EQ(Cutting.FeedRateEdit, u.Feed);
    EXPECT_EQ(Cutting.FeedRateZEdit, u.FeedZ);
    EXPECT_EQ(Cutting.CutDepthEdit, u.CutDepth);
    EXPECT_EQ(Cutting.StartDepthEdit, u.StartDepth);
    EXPECT_EQ(Cutting.EndDepthEdit, u.EndDepth);
    EXPECT_EQ(Cutting.RetractEdit, u.Retract);
    EXPECT_EQ(Cutting.InitialDepthEdit, u.InitialDepth);
    // Spindle speed and tool number do not depend on units or machine, so they are literals here
    // and not fields of the case.
    EXPECT_EQ(Cutting.SpindleSpeedEdit, "2000");
    EXPECT_EQ(Cutting.ToolNumberEdit, "1");
    // Comparing with a list of one element also checks that the neighbour was told the factor
    // exactly once.
    EXPECT_EQ(Neighbours.UnitFactors, std::vector<float>{u.UnitFactor});
    // SnapDistance is the numeric form of the snap text: 5.0 in metric, 0.25 in inches.
    EXPECT_FLOAT_EQ(Setup.State().SnapDistance, u.Metric ? 5.0f : 0.25f);
    // For inches the zoom is 0.75 × 25.4 × 2 = 38.1. The 2 comes from the height of the recording
    // window, 400 / 200, which is smaller than 900 / 300.
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, u.Zoom);
    // The drawing's extents and an empty drawing: no entity, not even a
    // datum, until the next reset.
    EXPECT_EQ(Model.EntityCount(), 0);
    EXPECT_FLOAT_EQ(Model.Extents.MaxX, 250.0f);
    EXPECT_FLOAT_EQ(Model.Extents.MinY, -50.0f);
}

// Within one unit system the mill and lathe rows differ from the Z feed onwards. Mill cut depths
// are negative, such as -5.0, while those of the lathe are positive.
INSTANTIATE_TEST_SUITE_P(
    MetricAndInch, UnitDefaults,
    ::testing::Values(UnitCase{true, false, "10.0", "5.0", "0.0001", 0.0001f, 0.2f, "2.5", "5", "300.0", "200.0",
                               "-5.0", "0.0", "-10.0", "2.0", "20.0", 1.0f, 1.5f},
                      UnitCase{false, false, "0.5", "0.25", "0.0005", 0.0005f, 0.025f, "0.125", "0.25", "3.0", "2.0",
                               "-0.25", "0.0", "-0.5", "0.0625", "1.0", 25.4f, 38.1f},
                      UnitCase{true, true, "10.0", "5.0", "0.0001", 0.0001f, 0.2f, "2.5", "5", "300.0", "1.5", "5.0",
                               "1.0", "1.0", "2.0", "20.0", 1.0f, 1.5f},
                      UnitCase{false, true, "0.5", "0.25", "0.0005", 0.0005f, 0.025f, "0.125", "0.25", "3.0",
                               "0.0625", "0.0625", "0.0312", "0.0312", "0.0625", "1.0", 25.4f, 38.1f}));

TEST_F(DesignSetupFixture, AGridOrSnapTextThatIsNoNumberIsReportedAndThePreviousValueKept) {
    Setup.InitDesignFolders();
    // A valid beginning is not enough: 2,5x is refused because of the trailing letter, and neither
    // the text nor the distance changes.
    EXPECT_FALSE(Setup.SnapValueChange("2,5x"));
    EXPECT_FALSE(Setup.GridValueChange("ten"));
    EXPECT_EQ(Messages.Texts.size(), 2u);
    EXPECT_EQ(Model.Settings.SnapValue, "5.0");
    EXPECT_EQ(Model.Settings.GridValue, "10.0");
    EXPECT_FLOAT_EQ(Setup.State().SnapDistance, 5.0f);

    // A comma counts as the decimal sign. The text is kept as typed, 2,5, while the distance
    // becomes 2.5.
    EXPECT_TRUE(Setup.SnapValueChange("2,5"));
    EXPECT_EQ(Model.Settings.SnapValue, "2,5");
    EXPECT_FLOAT_EQ(Setup.State().SnapDistance, 2.5f);
    EXPECT_TRUE(Setup.GridValueChange("20"));
    EXPECT_EQ(Model.Settings.GridValue, "20");
    // Still the two messages from the refused texts, so accepted values report nothing.
    EXPECT_EQ(Messages.Texts.size(), 2u);
}

}  // namespace
}  // namespace trunovo::design
