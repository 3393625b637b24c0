// The drawing plane switches with their refusals, the start-up and first
// show of the window, the copy toggle and Quit with the design
// configuration file.
#include <gtest/gtest.h>

#include "design/entities/entity_constructors.h"
#include "design/model/model_operations.h"
#include "design/setup/design_setup_fixture.h"
#include "platform/text_file.h"

namespace trunovo::design {
namespace {

// Starts each test after the form and folder set-up, in that order, with the plane still
// unswitched. QuitWrites builds on it as well.
struct PlaneSwitch : DesignSetupFixture {
    PlaneSwitch() {
        Setup.InitDesignForm();
        Setup.InitDesignFolders();
    }
    const DesignSetupState& S() const { return Setup.State(); }
    // The plane, its button, its menu item and the labels, in one text.
    std::string Shown() const {
        // The text lists the names of all pressed buttons and checked items, so 0 XY XY XY means
        // plane 0, one button, one menu item and the axis labels X and Y. Two buttons down at once
        // would read XYXZ and fail the comparison.
        const PlaneChoice& b = Model.PlaneButtons;
        const PlaneMenuChecks& m = S().PlaneItems;
        std::string buttons = std::string(b.XYButton ? "XY" : "") + (b.XZbutton ? "XZ" : "") +
                              (b.YZbutton ? "YZ" : "") + (b.ZXbutton ? "ZX" : "");
        std::string items = std::string(m.MillingXYPlane ? "XY" : "") + (m.MillingXZPlane ? "XZ" : "") +
                            (m.MillingYZPlane ? "YZ" : "") + (m.Turning1 ? "ZX" : "");
        return std::to_string(Model.CurrentPlane) + " " + buttons + " " + items + " " +
               std::string(b.Axis1Label) + std::string(b.Axis2Label);
    }
};

TEST_F(PlaneSwitch, TheTurningPlaneInMillingGoesBackToXYWithMessage425) {
    // Puts the model in YZ directly, without the click handler, so the labels and pan direction
    // checked below come from the refused ZX click.
    Model.CurrentPlane = drawing_plane::YZ;
    Model.PlaneButtons.Press(drawing_plane::YZ);
    Setup.ZXbuttonClick();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"The ZX plane is for turning only"});
    // A refusal in milling does not stay in the previous plane YZ; it ends in XY with buttons,
    // menu and labels all in step.
    EXPECT_EQ(Shown(), "0 XY XY XY");
    EXPECT_EQ(Model.Entry.CentreXLabel.Text, "Centre X");
    EXPECT_EQ(Model.Entry.CentreYlabel.Text, "Centre Y");
    EXPECT_EQ(Neighbours.FeedLabels.back(), "Feedrate");
    EXPECT_EQ(Model.View.PanSignX, -1);
}

TEST_F(PlaneSwitch, AMillingPlaneInTurningStaysInZXWithMessage423) {
    // The kind changes after the set-up has run, and the ZX click still accepts it, so the handler
    // goes by the current machine kind.
    Turning();
    Setup.ZXbuttonClick();
    ASSERT_TRUE(Messages.Texts.empty());
    EXPECT_EQ(Shown(), "3 ZX ZX ZX");
    EXPECT_EQ(Model.Entry.CentreXLabel.Text, "Centre Z");
    EXPECT_EQ(Model.Entry.CentreYlabel.Text, "Centre X");
    EXPECT_EQ(Neighbours.FeedLabels.back(), "Feedrate ZX");
    // Calls the three milling plane handlers through member pointers, clearing the messages each
    // time so that one refusal cannot hide a missing one.
    for (const auto click : {&DesignSetup::XZbuttonClick, &DesignSetup::XYButtonClick, &DesignSetup::YZbuttonClick}) {
        Messages.Texts.clear();
        (Setup.*click)();
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Not available in turning mode"});
        EXPECT_EQ(Shown(), "3 ZX ZX ZX");
    }
    // The single label came from the ZX click above; the three refused clicks sent none.
    EXPECT_EQ(Neighbours.FeedLabels.size(), 1u);
}

TEST_F(PlaneSwitch, XZAndYZActivateTheirPlanesDatumAndSetTheFlagAndPanDirection) {
    // The plane handlers look for a datum to activate, and the set-up alone leaves the drawing
    // without entities.
    Files.ResetDrawing();
    Setup.XZbuttonClick();
    EXPECT_EQ(Shown(), "1 XZ XZ XZ");
    EXPECT_EQ(Model.XZPlaneFlag(), 1);
    EXPECT_EQ(Model.View.PanSignX, -1);
    EXPECT_EQ(Neighbours.FeedLabels.back(), "Feedrate");
    Setup.YZbuttonClick();
    EXPECT_EQ(Shown(), "2 YZ YZ YZ");
    // The flag belongs to XZ alone, so going to YZ must take it back from 1 to 0.
    EXPECT_EQ(Model.XZPlaneFlag(), 0);
    // YZ pans in the opposite direction to XY and XZ, which both use -1.
    EXPECT_EQ(Model.View.PanSignX, 1);
    // The centre labels are the XY plane's; only XY and ZX change them.
    EXPECT_EQ(Model.Entry.CentreXLabel.Text, "Centre X");
    Setup.XYButtonClick();
    EXPECT_EQ(Shown(), "0 XY XY XY");
    EXPECT_EQ(Model.View.PanSignX, -1);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(PlaneSwitch, OnlyXZAndYZReactivateADatumAndEverySwitchClearsTheSelection) {
    Files.ResetDrawing();
    // A second datum in XZ, made the active one there.
    AddDatum(Model, 10, 20, 10, 20);
    // Entities are numbered from 1 and new ones go to the end, so the count is the number of the
    // datum just added.
    const int second = Model.EntityCount();
    Model.Geom(second).Plane = drawing_plane::XZ;
    Model.CurrentPlane = drawing_plane::XZ;
    ActivateDatum(Model, second);
    Model.Geom(1).Selected = 1;
    Model.ToolpathList.Lines = {"1"};
    // Overwrites the active point, so that 10, 20 can come back only from a switch that activates
    // the second datum again.
    Model.ActiveDatumPoint = {0, 0};

    Setup.XYButtonClick();
    // The switch to XY leaves the point as it was, though it does clear the selection and the
    // toolpath list.
    EXPECT_FLOAT_EQ(Model.ActiveDatumPoint.X, 0.0f);
    EXPECT_FALSE(Model.Geom(1).Selected);
    EXPECT_TRUE(Model.ToolpathList.Lines.empty());

    Setup.XZbuttonClick();
    // XZ brings back the second datum, at 10, 20, because that was the active one in its plane.
    EXPECT_FLOAT_EQ(Model.ActiveDatumPoint.X, 10.0f);
    EXPECT_FLOAT_EQ(Model.ActiveDatumPoint.Y, 20.0f);
    EXPECT_GT(View.Redraws, 0);
}

TEST_F(PlaneSwitch, CopyTogglesItsButtonCaption) {
    EXPECT_EQ(S().CopyOnCaption, "Copy Off");
    Setup.CopyOnClick();
    // The flag and the caption change together, and a second click restores both.
    EXPECT_TRUE(S().CopyMode);
    EXPECT_EQ(S().CopyOnCaption, "Copy On");
    Setup.CopyOnClick();
    EXPECT_FALSE(S().CopyMode);
    EXPECT_EQ(S().CopyOnCaption, "Copy Off");
}

// One way to quit: the machine kind, the plane shown at that moment and the kind word expected as
// the last line of the configuration file.
struct QuitCase {
    bool Lathe;
    std::int16_t Plane;
    const char* Kind;
};

// The inherited constructor has already run the form and folder set-up for the starting kind,
// before the case's own kind is applied.
class QuitWrites : public PlaneSwitch, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitWrites, TheMachineTypeNamePlaneXYZAndTheKindThenTheRedoSnapshotAndCloses) {
    const QuitCase& q = GetParam();
    if (q.Lathe) Turning();
    // Runs again because a lathe case changed the kind after the constructor's set-up.
    Setup.InitDesignFolders();
    Files.ResetDrawing();
    // XY needs no click, since it is the plane the window starts in.
    if (q.Plane == drawing_plane::XZ) Setup.XZbuttonClick();
    if (q.Plane == drawing_plane::YZ) Setup.YZbuttonClick();
    if (q.Plane == drawing_plane::ZX) Setup.ZXbuttonClick();
    // A refused switch would leave another plane, and the case would then test the wrong one.
    ASSERT_EQ(Model.CurrentPlane, q.Plane);
    // A full path is given, while the configuration file must hold just the name after the last
    // backslash.
    Setup.State().Dialogs.OpenMachineType.FileName = Install + "\\CncFormat\\Denford Mill.mch";

    Setup.QuitClick();
    EXPECT_EQ(platform::ReadTextLines(platform::RealPath(Install + "\\Draventa.cfg")),
              (std::vector<std::string>{"Denford Mill.mch", "PLANEXYZ", q.Kind}));
    const auto redo = platform::ReadTextLines(platform::RealPath(Files.SnapshotPath(kRedoSnapshot)));
    // The optional is dereferenced next, so the test must stop here when the snapshot could not be
    // read.
    ASSERT_TRUE(redo.has_value());
    EXPECT_EQ(redo->front(), "BILLET");
    EXPECT_EQ(View.Closes, 1);
    EXPECT_TRUE(Messages.Texts.empty());
}

// ZX is paired with the lathe and the other planes with the mill, because any other pairing is
// refused. PLANEXYZ is expected in all four cases, whichever plane is current.
INSTANTIATE_TEST_SUITE_P(EveryPlane, QuitWrites,
                         ::testing::Values(QuitCase{false, drawing_plane::XY, "Milling"},
                                           QuitCase{false, drawing_plane::XZ, "Milling"},
                                           QuitCase{false, drawing_plane::YZ, "Milling"},
                                           QuitCase{true, drawing_plane::ZX, "Turning"}));

TEST_F(DesignSetupFixture, StartUpLeavesTheDrawingEmptyUntilTheFirstShowResetsItOnce) {
    Setup.InitDesignForm();
    EXPECT_EQ(View.Collapses, 1);
    EXPECT_EQ(Model.Modes.DrawTool, 2);
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, 10.0f);
    // Puts entities in the drawing first, so the count of 0 below shows that the folder set-up
    // emptied it.
    Files.ResetDrawing();
    Setup.InitDesignFolders();
    const int redrawsBefore = View.Redraws;
    // The quiet reset must add no repaint, hence the count taken just before.
    Setup.ResetProgramStateQuiet();
    EXPECT_EQ(Model.EntityCount(), 0);
    EXPECT_EQ(View.Redraws, redrawsBefore);

    // Neither value is the one a fresh start gives, so 1 and -1 below show that the first show
    // reset the program writer.
    Model.Writer.SubroutineNumber = 4;
    Model.Writer.LastToolText = "3";
    Setup.FormShow();
    EXPECT_EQ(Setup.State().DesignReady, 1);
    EXPECT_EQ(Model.Writer.SubroutineNumber, 1);
    EXPECT_EQ(Model.Writer.LastToolText, "-1");
    int active = 0;
    // Counts by adding the comparison, which is 1 for an active datum and 0 otherwise; entity
    // numbers begin at 1.
    for (int n = 1; n <= Model.EntityCount(); ++n) active += Model.Geom(n).GeomType == geom_type::ActiveDatum;
    EXPECT_EQ(active, 3);

    // Later shows keep the drawing; they only start the program writer
    // again and repaint.
    Model.Entities.AddGeom();
    const int count = Model.EntityCount();
    Model.Writer.SubroutineNumber = 2;
    const int redraws = View.Redraws;
    Setup.FormShow();
    EXPECT_EQ(Model.EntityCount(), count);
    EXPECT_EQ(Model.Writer.SubroutineNumber, 1);
    EXPECT_GT(View.Redraws, redraws);
}

}  // namespace
}  // namespace trunovo::design
