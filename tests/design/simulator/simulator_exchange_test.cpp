// The exchange with the simulator: what the post-process entry and the
// import leave for the main window's post-process, the import's own run,
// the export, and the "3D" button's carving, on a recording simulator.
#include <gtest/gtest.h>

#include "design/entities/entity_constructors.h"
#include "design/files/drawing_files.h"
#include "design/model/model_operations.h"
#include "design/shapes/shape_tags.h"
#include "design/simulator/exchange_fixture.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::design {
namespace {

using Calls = std::vector<std::string>;
using Layers = std::vector<std::string>;

// A drawing the user had: a line on a layer of its own, listed in a tool
// path.
void UserDrawing(ExchangeFixture& f) {
    EnsureLayer(f.Model, "Outline");
    AddTraverse(f.Model, {0, 0}, {30, 0});
    f.Model.ToolpathList.Add(f.Model.EntityCount());
    f.Model.Paths.ToolPathedit = "Outline";
    f.Setup.Toolpaths().CreateToolpathClick();
}

// A rectangle from corner a to corner b, anticlockwise, tagged as a 3D
// shape: its first side heads the group and carries the depth.
void TaggedRectangle(ExchangeFixture& f, shared::Point2 a, shared::Point2 b, int head, int member, float depth,
                     int plane = drawing_plane::XY) {
    const shared::Point2 corners[] = {a, {b.X, a.Y}, b, {a.X, b.Y}, a};
    const int first = f.Model.EntityCount() + 1;
    for (int k = 0; k < 4; ++k) {
        AddTraverse(f.Model, corners[k], corners[k + 1]);
        TGeom& g = f.Model.Geom(first + k);
        g.Plane = static_cast<std::uint16_t>(plane);
        g.Group = first;
        g.RoleTag = k == 0 ? head : member;
    }
    f.Model.Geom(first).EndDepth = depth;
}

std::string UndoSnapshot(ExchangeFixture& f) {
    const auto lines = platform::ReadTextLines(platform::RealPath(f.Files.SnapshotPath(kUndoSnapshot)));
    std::string all;
    if (lines)
        for (const std::string& line : *lines) all += line + "\n";
    return all;
}

TEST_F(ExchangeFixture, ThePostProcessEntryLeavesAnEmptyDrawingOnTheBilletAndProgramLayers) {
    UserDrawing(*this);
    Model.VeskarActive = true;
    Exchange.ImportStartsRun = true;
    Exchange.PostProcess2Click();

    // The post-process found the drawing empty on its two layers.
    EXPECT_EQ(Simulated.Calls, (Calls{"tool row 0", "tool position 0", "post-process"}));
    EXPECT_EQ(Simulated.EntitiesAtPostProcess, 0);
    EXPECT_EQ(Simulated.LayersAtPostProcess, (Layers{"BILLET", "CNC PATH"}));
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 0);
    EXPECT_TRUE(Model.Paths.ToolPathListBox.Items.empty());
    EXPECT_FALSE(Model.VeskarActive);
    // Cleared: the post-process starts its run itself.
    EXPECT_FALSE(Exchange.ImportStartsRun);
    // The user's drawing is the undo snapshot.
    EXPECT_NE(UndoSnapshot(*this).find("Outline"), std::string::npos);

    // On a lathe the tool stays where it is.
    Turning();
    Simulated.Calls.clear();
    Exchange.PostProcess2Click();
    EXPECT_EQ(Simulated.Calls, (Calls{"tool row 0", "post-process"}));
    EXPECT_EQ(Simulated.EntitiesAtPostProcess, 0);
}

TEST_F(ExchangeFixture, AnImportOnAMillTracesTheEditorsProgramAndStartsItsRun) {
    UserDrawing(*this);
    Model.Modes.Down = ModeButton::SelectGeom;
    Exchange.ImportTrunovoClick();

    EXPECT_EQ(Simulated.Calls, (Calls{"tool position 0", "post-process", "cycle start"}));
    // The reset's layer and the program's, no datum of the reset left.
    EXPECT_EQ(Simulated.LayersAtPostProcess, (Layers{"BILLET", "CNC PATH"}));
    EXPECT_EQ(Simulated.EntitiesAtPostProcess, 0);
    EXPECT_TRUE(Exchange.ImportStartsRun);
    EXPECT_TRUE(Model.VeskarActive);
    // Ready to draw the billet with every point snapped.
    EXPECT_EQ(Model.Settings.SnapGroup, snap_group::AllPoints);
    EXPECT_EQ(Model.Modes.DrawTool, draw_tool::BilletSection);
    EXPECT_TRUE(Model.Modes.IsDown(ModeButton::DrawGeom));
    EXPECT_NE(UndoSnapshot(*this).find("Outline"), std::string::npos);
}

TEST_F(ExchangeFixture, AnImportOnALatheLeavesTheToolAndStartsNoCycle) {
    Turning();
    Exchange.ImportTrunovoClick();
    EXPECT_EQ(Simulated.Calls, (Calls{"post-process"}));
    EXPECT_TRUE(Model.VeskarActive);
}

TEST_F(ExchangeFixture, AnImportThatCannotRunLeavesWhatItFound) {
    // While a program runs: said, and the drawing kept.
    UserDrawing(*this);
    Simulated.Running = true;
    Exchange.ImportTrunovoClick();
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"Not while a program runs"}));
    EXPECT_TRUE(Simulated.Calls.empty());
    EXPECT_EQ(Model.EntityCount(), 1);
    EXPECT_FALSE(Model.VeskarActive);

    // A post-process the main window refuses (the machine link is on): the
    // drawing is reset and empty, and no cycle starts the linked machine.
    Simulated.Running = false;
    Simulated.PostStarts = false;
    Exchange.ImportTrunovoClick();
    EXPECT_EQ(Simulated.Calls, (Calls{"tool position 0", "post-process"}));
    EXPECT_EQ(Model.EntityCount(), 0);
}

TEST_F(ExchangeFixture, TheExportHandsTheProgramOverAndClosesTheWindow) {
    Exchange.ExportTrunovoClick();
    EXPECT_TRUE(Exchange.ImportStartsRun);
    EXPECT_TRUE(Setup.State().Tools.ZoomPending);
    // The hand-over: EDIT mode on the program's first line.
    EXPECT_EQ(Simulator.Calls, (Calls{"library emptied", "edit mode", "line 1", "first line"}));
    EXPECT_EQ(View.Closes, 1);
}

TEST_F(ExchangeFixture, TheInspectSwitchToggles) {
    Exchange.VeskarActiveClick();
    EXPECT_TRUE(Model.VeskarActive);
    Exchange.VeskarActiveClick();
    EXPECT_FALSE(Model.VeskarActive);
}

TEST_F(ExchangeFixture, The3dButtonCarvesTheDesignIntoTheBilletAndClosesTheWindow) {
    // A 30 x 20 billet with a 20 x 10 pocket 5 deep tagged as an inside
    // shape: at 2 pixels per millimetre its cells drop from 50 to 40.
    AddBilletSquare(Model, 0, 0, 30, 20);
    TaggedRectangle(*this, {5, 5}, {25, 15}, role_tag::InsideHead, role_tag::InsideMember, -5);

    Exchange.SimButtonClick();
    EXPECT_EQ(Simulated.Calls, (Calls{"3D view", "layout", "graphics step"}));
    // The probes' messages are quiet while it carves, and only then.
    EXPECT_TRUE(Simulated.QuietAtLayout);
    EXPECT_FALSE(Model.Intersection.SuppressMessages);
    // The pocket's middle is cut, the billet's corner is not.
    EXPECT_EQ(Grid.At(30, Grid.Height() - 20 - 1), 40);
    EXPECT_EQ(Grid.At(2, Grid.Height() - 2 - 1), kUncut);
    EXPECT_TRUE(GraphicsChanged);
    EXPECT_EQ(View.Closes, 1);

    // The 3D view already shown is not pressed again.
    Simulated.Calls.clear();
    Simulated.View3d = true;
    Exchange.SimButtonClick();
    EXPECT_EQ(Simulated.Calls, (Calls{"layout", "graphics step"}));
}

TEST_F(ExchangeFixture, OnALatheThe3dButtonTurnsTheProfileAndLeavesThe3dView) {
    Turning();
    // An outside shape of radius 4 from Z 5 to Z 15 (columns 10 to 30).
    TaggedRectangle(*this, {5, 0}, {15, 4}, role_tag::OutsideHead, role_tag::OutsideMember, -1, drawing_plane::ZX);
    Exchange.SimButtonClick();
    EXPECT_EQ(Simulated.Calls, (Calls{"layout", "graphics step"}));
    EXPECT_TRUE(Lathe.Records[20].Changed);
    EXPECT_EQ(View.Closes, 1);
}

}  // namespace
}  // namespace trunovo::design
