// The small commands of the design window's panels: the key filters of its
// numeric edits, the Accuracy edit, Erase Datum, the mode buttons, the drag
// of the read-out panel and the places of the two button bars.
#include <gtest/gtest.h>

#include "design/panels/button_bars.h"
#include "design/panels/entry_key_filters.h"
#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {
namespace {

TEST(EntryKeyFilters, EachEditRefusesTheKeysThatCannotBelongToItsValue) {
    struct Case {
        const char* Edit;
        const char* Text;
        char Key;
        bool Accepted;
    } const cases[] = {
        // Coordinates: one sign and one point, wherever they stand.
        {"StartPointX", "12", '-', true},
        {"EndPointY", "-12", '-', false},
        {"StartPointY", "1.5", '.', false},
        {"EndPointX", "15", '.', true},
        {"StartPointX", "", 'a', false},
        {"StartPointX", "", ' ', false},
        {"StartPointX", "-1.5", '7', true},
        {"StartPointX", "-1.5", kEntryBackspace, true},
        {"CentreXedit", "1", '-', true},
        {"CentreYEdit", "-1", '-', false},
        {"CentreXedit", "1.5", '.', false},
        {"CentreYEdit", "1", 'x', false},
        // The radius takes signs and points any number of times.
        {"Radius", "-1.5", '-', true},
        {"Radius", "-1.5", '.', true},
        {"Radius", "1", 'e', false},
        // Copies: no sign, points any number of times.
        {"NumberOfCopiesEdit", "2", '-', false},
        {"NumberOfCopiesEdit", "2.", '.', true},
        // Grid and the like: one point, no sign.
        {"GridValue", "10", '.', true},
        {"Accuracy", "0.1", '.', false},
        {"SnapValue", "5", '-', false},
        {"GapCheck", "1", '9', true},
        {"TextSpacing", "5.0", '.', false},
        // The offset: a sign only into the empty edit.
        {"OffsetEdit", "", '-', true},
        {"OffsetEdit", "5", '-', false},
        {"OffsetEdit", "5", '.', true},
        {"OffsetEdit", "5.0", '.', false},
        // The read-outs take nothing at all.
        {"Axis1Pos", "", '1', false},
        {"Axis2Pos", "12", kEntryBackspace, false},
        // An edit without a filter takes anything.
        {"ProgramName", "O1", 'x', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryKeyAccepted(EntryKeyRuleOf(c.Edit), c.Key, c.Text), c.Accepted)
            << c.Edit << " holding \"" << c.Text << "\" given '" << c.Key << "'";
}

struct PanelCommandsTest : DesignSetupFixture {
    int AddDatum(int plane, shared::Point2 at, int type = geom_type::ActiveDatum) {
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = static_cast<std::uint16_t>(type);
        g.Plane = static_cast<std::uint16_t>(plane);
        g.StartX = at.X;
        g.StartY = at.Y;
        return n;
    }
};

TEST_F(PanelCommandsTest, TheToleranceFollowsTheAccuracyEditOnlyWhileItIsANumber) {
    AccuracyChange(Model, "0.01");
    EXPECT_FLOAT_EQ(Model.DrawingTolerance, 0.01f);
    for (const char* text : {"0.0x", "", "."}) {
        AccuracyChange(Model, text);
        EXPECT_FLOAT_EQ(Model.DrawingTolerance, 0.01f) << text;
        EXPECT_EQ(Model.Settings.Accuracy, text);
    }
    // Half-typed values are no mistake worth a message.
    EXPECT_TRUE(Messages.Texts.empty());
    AccuracyChange(Model, "0,5");
    EXPECT_FLOAT_EQ(Model.DrawingTolerance, 0.5f);
}

TEST_F(PanelCommandsTest, EraseDatumErasesOnlyTheFirstActiveDatumOfThePlane) {
    Model.CurrentPlane = drawing_plane::XY;
    const int other = AddDatum(drawing_plane::XZ, {1, 1});
    const int first = AddDatum(drawing_plane::XY, {2, 2});
    const int second = AddDatum(drawing_plane::XY, {30, 40});
    EXPECT_TRUE(ErasedatumClick(Model));
    EXPECT_EQ(Model.Geom(first).Erased, 1);
    EXPECT_EQ(Model.Geom(second).Erased, 0);
    EXPECT_EQ(Model.Geom(other).Erased, 0);
    // The next datum of the plane is the active one now.
    EXPECT_EQ(Model.Geom(second).GeomType, geom_type::ActiveDatum);
    EXPECT_FLOAT_EQ(Model.ActiveDatumPoint.X, 30);
    EXPECT_FLOAT_EQ(Model.ActiveDatumPoint.Y, 40);

    EXPECT_TRUE(ErasedatumClick(Model));
    EXPECT_EQ(Model.Geom(second).Erased, 1);
    EXPECT_FALSE(ErasedatumClick(Model)) << "no active datum left in the plane";
    EXPECT_EQ(Model.Geom(other).Erased, 0);
}

TEST_F(PanelCommandsTest, TheModeButtonsAreOneGroupAndLayThePanelOutForTheirMode) {
    ModeButtons& modes = Setup.Modes();
    Model.Modes.DrawTool = 2;
    Model.Modes.ClickStage = 2;
    Model.Modes.FirstPointTaken = true;
    modes.Click(ModeButton::MoveGeom);
    EXPECT_TRUE(Model.Modes.IsDown(ModeButton::MoveGeom));
    EXPECT_FALSE(Model.Modes.IsDown(ModeButton::DrawGeom));
    // Leaving Draw mode ends the drawing; Move shows its fields.
    EXPECT_EQ(Model.Modes.ClickStage, 0);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);
    EXPECT_TRUE(Model.Entry.NumberOfCopiesEdit.Visible);
    EXPECT_TRUE(Model.Entry.Go1.Visible);

    // Draw shows both points whatever the tool, and nothing else.
    Model.Modes.DrawTool = 0;
    modes.Click(ModeButton::DrawGeom);
    EXPECT_TRUE(Model.Entry.EndPointX.Visible);
    EXPECT_FALSE(Model.Entry.Go1.Visible);
    EXPECT_FALSE(Model.Entry.NumberOfCopiesEdit.Visible);

    // Edit clears the selection first.
    const int n = Model.Entities.AddGeom();
    Model.Geom(n).Selected = 1;
    Model.ToolpathList.Add(n);
    modes.Click(ModeButton::EditGeom);
    EXPECT_EQ(Model.Geom(n).Selected, 0);
    EXPECT_TRUE(Model.ToolpathList.Empty());
    EXPECT_EQ(Model.Entry.StartPointLabel.Message, 488);

    Setup.State().Tools.ZoomPending = false;
    modes.Click(ModeButton::Zoom);
    EXPECT_TRUE(Setup.State().Tools.ZoomPending);
    modes.Click(ModeButton::OffsetGeom);
    EXPECT_TRUE(Model.Entry.OffsetPanelVisible);
    Model.Modes.ClickStage = 1;
    modes.Click(ModeButton::RotateGeom);
    EXPECT_EQ(Model.Modes.ClickStage, 0);
    EXPECT_FALSE(Model.Entry.OffsetPanelVisible);
    EXPECT_TRUE(Model.Entry.RotateEdit.Visible);
}

TEST(PullDownDrag, ThePanelStaysBetweenTheLeftEdgeAndFlushWithTheDrawingsRight) {
    // The drawing runs from 40 to 640; a panel 200 wide is flush at 440.
    const PullDownRoom room{40, 300, 600};
    PullDownDrag drag;
    const PullDownPlace at{400, 50, 200, 25};
    EXPECT_EQ(Shape1MouseMove(drag, at, 30, 8, room).Left, 400) << "not held: no move";
    Shape1MouseDown(drag, 5, 8);
    struct Case {
        int X, Y;
        int Left, Top;
    } const cases[] = {
        {5 + 36, 8, 436, 50},    // 4 short of flush: stays where dragged
        {5 + 37, 8, 440, 50},    // closer: flush
        {5 + 500, 8, 440, 50},   // past the edge: flush
        {5 - 500, 8, 0, 50},     // past the left: 0
        {5, 8 - 100, 400, 0},    // above the top: 0
        {5, 8 + 400, 400, 275},  // below: the scroll box's height less its own
    };
    for (const Case& c : cases) {
        const PullDownPlace moved = Shape1MouseMove(drag, at, c.X, c.Y, room);
        EXPECT_EQ(moved.Left, c.Left) << c.X;
        EXPECT_EQ(moved.Top, c.Top) << c.Y;
    }
    Shape1MouseUp(drag);
    EXPECT_FALSE(drag.Dragging);
}

TEST(ButtonBars, TheLowerRowSharesThePanelsWidthAndTheToolBarStacksItsButtons) {
    ButtonBarSizes sizes;
    sizes.PanelCWidth = 840;
    sizes.RowButtonHeight = 24;
    sizes.ToolButtonWidth = 34;
    sizes.ToolButtonHeight = 21;
    sizes.ScrollBoxTop = 22;
    const DesignButtonBars bars = LayoutDesignButtons(sizes);
    // (840 − 120) div 12 = 60, buttons 6 apart from left 6.
    EXPECT_EQ(bars.RowButtonWidth, 60);
    EXPECT_EQ(bars.PlaceOf("DrawGeom"), (BarRect{6, 3, 60, 24}));
    EXPECT_EQ(bars.PlaceOf("EditGeom").Left, 72);
    EXPECT_EQ(bars.PlaceOf("OffsetGeom").Left, 6 + 10 * 66);
    EXPECT_EQ(bars.PlaceOf("Panel1"), (BarRect{732, 3, 60, 24}));
    EXPECT_EQ(bars.PlaceOf("FastPanel").Left, 798);
    EXPECT_EQ(bars.PlaceOf("FastFeedButton").Left, 798 + sizes.FastPanelWidth + 6);
    // The second line under the first.
    EXPECT_EQ(bars.PlaceOf("Zoom"), (BarRect{6, 30, 60, 24}));
    EXPECT_EQ(bars.PlaceOf("Mirror").Left, 6 + 6 * 66);
    EXPECT_EQ(bars.PlaceOf("ChangeButton").Left, 6 + 11 * 66);
    EXPECT_EQ(bars.RowHeight, 57);

    // One column 2 pixels apart; the bar 2 below the scroll box's top.
    EXPECT_EQ(bars.ToolBar, (BarRect{2, 24, 38, 2 + 15 * 23 + 21 + 2}));
    EXPECT_EQ(bars.PlaceOf("NewDrawingButton"), (BarRect{2, 2, 34, 21}));
    EXPECT_EQ(bars.PlaceOf("ToolDesign").Top, 25);
    EXPECT_EQ(bars.PlaceOf("SlotButton").Top, 48);
    EXPECT_EQ(bars.PlaceOf("SimButton").Top, 2 + 15 * 23);
    EXPECT_EQ(bars.ToolButtons.size(), 16u);

    // A narrow window gives narrower buttons, never negative ones.
    sizes.PanelCWidth = 300;
    EXPECT_EQ(LayoutDesignButtons(sizes).RowButtonWidth, 15);
    sizes.PanelCWidth = 100;
    EXPECT_EQ(LayoutDesignButtons(sizes).RowButtonWidth, 0);
}

}  // namespace
}  // namespace trunovo::design
