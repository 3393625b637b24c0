// The Layer and Change panels and Undo on a drawing of a few lines: the
// layer list's names (new, delete, moving up), the entities by layer, the
// change of look and kind of the selection, Undo Erase, Convert, Order By
// Layer with the tool paths following their entities, and Undo with its
// snapshots.
#include <gtest/gtest.h>

#include <QImage>

#include "design/entities/entity_constructors.h"
#include "design/setup/design_setup_fixture.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

struct LayerCommandsTest : DesignSetupFixture {
    LayerCommands& Layers() { return Setup.Layers(); }

    // A line from (x, 0) to (x + 10, 0) on the layer.
    int Line(float x, const std::string& layer) {
        AddTraverse(Model, {x, 0}, {x + 10, 0});
        Model.Geom(Model.EntityCount()).Layer = layer;
        return Model.EntityCount();
    }
    void Select(std::initializer_list<int> numbers) {
        for (const int n : numbers) {
            Model.Geom(n).Selected = 1;
            Model.ToolpathList.Add(n);
        }
    }
    void LayerList(std::vector<std::string> names, int chosen = 0) { Model.ListOfLayers = {std::move(names), chosen}; }
    std::vector<int> Listed(const WorkList& list) const {
        std::vector<int> numbers;
        for (int i = 0; i < list.Count(); ++i) numbers.push_back(list.NumberAt(i));
        return numbers;
    }
    bool SnapshotThere(std::string_view name) const {
        return platform::FileExists(platform::RealPath(Files.SnapshotPath(name)));
    }
};

TEST_F(LayerCommandsTest, NewAndDeleteLayerKeepAtLeastOneName) {
    LayerList({"BILLET"});
    Layers().Panel().NewLayerName = "Pocket";
    Layers().NewLayerClick();
    Layers().NewLayerClick();
    // No test for a name already there: two equal names, the last chosen.
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"BILLET", "Pocket", "Pocket"}));
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 2);

    // The last position deleted: item 0 is chosen.
    Layers().DeleteLayerClick();
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"BILLET", "Pocket"}));
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 0);
    // A middle position: the name after it moves up into the choice.
    LayerList({"A", "B", "C"}, 1);
    Layers().DeleteLayerClick();
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 1);

    LayerList({"Only"});
    const int at = Line(0, "Only");
    Layers().DeleteLayerClick();
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"Only"}));
    EXPECT_EQ(Model.Geom(at).Layer, "Only");
    // Naming and deleting do not repaint.
    EXPECT_EQ(View.Redraws, 0);
}

TEST_F(LayerCommandsTest, ALayerNameMovesOnlyUpwards) {
    struct Case {
        int Press, Release;
        std::vector<std::string> After;
    };
    const Case cases[] = {
        {2, 0, {"C", "A", "B"}},
        {2, 1, {"A", "C", "B"}},
        {0, 2, {"A", "B", "C"}},
        {1, 1, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        LayerList({"A", "B", "C"});
        Layers().ListOfLayersMouseDown(c.Press);
        Layers().ListOfLayersMouseUp(c.Release);
        EXPECT_EQ(Model.ListOfLayers.Items, c.After) << c.Press << " onto " << c.Release;
    }
}

TEST_F(LayerCommandsTest, AClickOnTheListTakesASnapshotAndNamesTheChosenLayer) {
    LayerList({"BILLET", "Slots"}, 1);
    Line(0, "Slots");
    ASSERT_FALSE(SnapshotThere(kUndoSnapshot));
    Layers().ListOfLayersClick();
    EXPECT_EQ(Layers().Panel().NewLayerName, "Slots");
    EXPECT_TRUE(SnapshotThere(kUndoSnapshot));
    EXPECT_EQ(View.Redraws, 0);
}

TEST_F(LayerCommandsTest, SelectLayerTakesTheVisibleEntitiesOfTheLayerByItsExactName) {
    LayerList({"Slots", "slots"}, 0);
    const int a = Line(0, "Slots");
    Line(20, "slots");
    const int hidden = Line(40, "Slots");
    Model.Geom(hidden).Hidden = 1;
    const int erased = Line(60, "Slots");
    Model.Geom(erased).Erased = 1;
    const int b = Line(80, "Slots");
    Layers().SelectLayerClick();
    EXPECT_EQ(Listed(Model.ToolpathList), (std::vector<int>{a, b}));
    EXPECT_FALSE(Model.Geom(hidden).Selected);
    EXPECT_EQ(View.Redraws, 1);

    // Hide All leaves nothing shown and the selection list empty; Show All
    // Layers shows everything again.
    Model.SelectedList.Add(a);
    Layers().HideAllClick();
    EXPECT_TRUE(Model.SelectedList.Empty());
    for (int n = 1; n <= Model.EntityCount(); ++n) EXPECT_TRUE(Model.Geom(n).Hidden) << n;
    Layers().ShowButtonClick();
    for (int n = 1; n <= Model.EntityCount(); ++n) EXPECT_FALSE(Model.Geom(n).Hidden) << n;
}

TEST_F(LayerCommandsTest, TheChangePanelChangesOnlyTheSelectedEntities) {
    LayerList({"BILLET", "Finish"}, 1);
    const int fast = Line(0, "BILLET");
    Model.Geom(fast).GeomType = geom_type::FastTraverse;
    Model.Geom(fast).TypeName = "Fast Traverse";
    const int linear = Line(20, "BILLET");
    const int other = Line(40, "BILLET");
    Select({fast, linear});
    Model.SelectedList.Add(fast);

    Model.CurrentColour = 0x0000FF;
    Layers().ChangeColorClick();
    Layers().ChangeLayerClick();
    EXPECT_TRUE(Model.SelectedList.Empty());
    for (const int n : {fast, linear}) {
        EXPECT_EQ(Model.Geom(n).Colour, 0x0000FF) << n;
        EXPECT_EQ(Model.Geom(n).Layer, "Finish") << n;
    }
    EXPECT_EQ(Model.Geom(other).Layer, "BILLET");
    EXPECT_NE(Model.Geom(other).Colour, 0x0000FF);

    // Linear swaps the kind of a fast traverse, but its type name stays.
    Layers().ChangeLinearClick();
    EXPECT_EQ(Model.Geom(fast).GeomType, geom_type::LinearTraverse);
    EXPECT_EQ(Model.Geom(fast).TypeName, "Fast Traverse");
    Layers().ChangeFastTraverseClick();
    EXPECT_EQ(Model.Geom(fast).GeomType, geom_type::FastTraverse);
    EXPECT_EQ(Model.Geom(linear).GeomType, geom_type::FastTraverse);
    EXPECT_EQ(Model.Geom(linear).TypeName, "Linear Traverse");
    EXPECT_EQ(Model.Geom(other).GeomType, geom_type::LinearTraverse);
}

TEST_F(LayerCommandsTest, FixedAndHideDeselectAndUnFixFreesEveryEntity) {
    const int a = Line(0, "BILLET"), b = Line(20, "BILLET"), c = Line(40, "BILLET");
    Model.Geom(c).Fixed = 1;
    Select({a});
    Layers().FixedClick();
    EXPECT_TRUE(Model.Geom(a).Fixed);
    EXPECT_FALSE(Model.Geom(a).Selected);
    EXPECT_TRUE(Model.ToolpathList.Empty());

    // Neither a nor c is selected: both are freed all the same.
    Select({b});
    Layers().UnfixClick();
    for (const int n : {a, b, c}) EXPECT_FALSE(Model.Geom(n).Fixed) << n;

    Layers().Hide1Click();
    EXPECT_TRUE(Model.Geom(b).Hidden);
    EXPECT_FALSE(Model.Geom(b).Selected);
    EXPECT_FALSE(Model.Geom(a).Hidden);
    EXPECT_TRUE(Model.ToolpathList.Empty());
}

TEST_F(LayerCommandsTest, UndoEraseBringsErasedEntitiesBackOnTheirOwnLayer) {
    LayerList({"BILLET"});
    const int kept = Line(0, "BILLET");
    const int gone = Line(20, "BILLET");
    Select({gone});
    Files.EraseClick();
    ASSERT_TRUE(Model.Geom(gone).Erased);
    Model.OrderedList.Add(kept);

    Layers().UnEraseClick();
    EXPECT_FALSE(Model.Geom(gone).Erased);
    EXPECT_FALSE(Model.Geom(gone).Selected);
    EXPECT_EQ(Model.Geom(gone).Layer, "Erased  Geometry");
    EXPECT_EQ(Model.Geom(kept).Layer, "BILLET");
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"BILLET", "Erased  Geometry"}));
    EXPECT_TRUE(Model.ToolpathList.Empty() && Model.OrderedList.Empty() && Model.SelectedList.Empty());

    // Undo Erase itself can be undone: its snapshot holds the erased line.
    Layers().UndoClick();
    EXPECT_TRUE(Model.Geom(gone).Erased);
}

TEST_F(LayerCommandsTest, ConvertMakesARectangleOnlyFromFourListedLines) {
    // A square of four lines, corner to corner: (0,0) (10,0) (10,10) (0,10).
    AddTraverse(Model, {0, 0}, {10, 0});
    const int first = Model.EntityCount();
    AddTraverse(Model, {10, 0}, {10, 10});
    AddTraverse(Model, {10, 10}, {0, 10});
    AddTraverse(Model, {0, 10}, {0, 0});
    const int count = Model.EntityCount();

    Select({first, first + 1, first + 2});
    Layers().ConvertButtonClick();
    EXPECT_EQ(Model.EntityCount(), count);
    for (const int n : {first, first + 1, first + 2}) EXPECT_TRUE(Model.Geom(n).Erased) << n;
    EXPECT_FALSE(Model.Geom(first + 3).Erased);

    for (int n = first; n <= count; ++n) Model.Geom(n).Erased = 0;
    Model.ToolpathList.Clear();
    Select({first, first + 1, first + 2, first + 3});
    Layers().ConvertButtonClick();
    // From the start of the second listed line (10, 0) to the end of the
    // entity after it (0, 10).
    ASSERT_EQ(Model.EntityCount(), count + 1);
    const TGeom& r = Model.Geom(count + 1);
    EXPECT_EQ(r.GeomType, geom_type::Rectangle);
    EXPECT_FALSE(r.Erased);
    EXPECT_FLOAT_EQ(std::min(r.StartX, r.EndX), 0);
    EXPECT_FLOAT_EQ(std::max(r.StartX, r.EndX), 10);
    EXPECT_FLOAT_EQ(std::min(r.StartY, r.EndY), 0);
    EXPECT_FLOAT_EQ(std::max(r.StartY, r.EndY), 10);
    for (int n = first; n <= count; ++n) EXPECT_TRUE(Model.Geom(n).Erased) << n;

    // The second listed number the last entity: no entity after it, so no
    // rectangle, only the erasing.
    Model.ToolpathList.Clear();
    Select({first, count + 1, first + 1, first + 2});
    Layers().ConvertButtonClick();
    EXPECT_EQ(Model.EntityCount(), count + 1);
    EXPECT_TRUE(Model.Geom(count + 1).Erased);
}

TEST_F(LayerCommandsTest, OrderByLayerLosesNothingAndToolPathsKeepTheirGeometry) {
    Model.Entities.Clear();
    LayerList({"A", "B", "A"});
    const int b1 = Line(0, "B");     // 1
    const int a1 = Line(10, "A");    // 2
    const int c1 = Line(20, "C");    // 3: on no listed layer
    const int a2 = Line(30, "A");    // 4
    const int b2 = Line(40, "B");    // 5
    Model.Geom(a2).Group = b2;
    Model.Paths.Toolpaths.push_back({"Outline", {}, 0});
    Model.Paths.Toolpaths.back().Items.Add(c1);
    Model.Paths.Toolpaths.back().Items.Add(a1);
    Model.OrderedList.Lines = {" " + std::to_string(b1)};
    Layers().OrderByLayerClick();

    // A first (2, 4), then B (1, 5); "A" listed again adds nothing; C after
    // the listed layers. Each line still lies where it did.
    ASSERT_EQ(Model.EntityCount(), 5);
    const float starts[] = {10, 30, 0, 40, 20};
    for (int n = 1; n <= 5; ++n) EXPECT_FLOAT_EQ(Model.Geom(n).StartX, starts[n - 1]) << n;
    EXPECT_EQ(Model.Geom(2).Group, 4);
    const WorkList& items = Model.Paths.Toolpaths.back().Items;
    EXPECT_EQ(Listed(items), (std::vector<int>{5, 1}));
    EXPECT_FLOAT_EQ(Model.Geom(items.NumberAt(0)).StartX, 20);
    EXPECT_FLOAT_EQ(Model.Geom(items.NumberAt(1)).StartX, 10);
    // A candidate keeps its leading blank under its new number.
    EXPECT_EQ(Model.OrderedList.Lines, (std::vector<std::string>{" 3"}));
    EXPECT_EQ(View.Redraws, 0);
}

TEST_F(LayerCommandsTest, UndoPutsBackTheSnapshotAndKeepsTheDrawingAsRedo) {
    // Without a snapshot nothing at all changes.
    Line(0, "BILLET");
    Select({1});
    Layers().UndoClick();
    EXPECT_TRUE(Model.Geom(1).Selected);
    EXPECT_FALSE(SnapshotThere(kRedoSnapshot));
    EXPECT_EQ(View.Redraws, 0);

    Files.EraseClick();
    ASSERT_TRUE(Model.Geom(1).Erased);
    Line(50, "BILLET");
    Model.Clicks.FirstJoin = 0;
    Setup.Pockets().JoinTimer().SetEnabled(true);
    Layers().UndoClick();
    EXPECT_EQ(Model.EntityCount(), 1);
    EXPECT_FALSE(Model.Geom(1).Erased);
    EXPECT_FALSE(Model.Geom(1).Selected);
    EXPECT_TRUE(Model.ToolpathList.Empty());
    // A ring series under way ends; the next ring starts a series of its own.
    EXPECT_FALSE(Setup.Pockets().JoinTimer().Enabled());
    EXPECT_EQ(Model.Clicks.FirstJoin, 1);
    EXPECT_GT(View.Redraws, 0);

    // The drawing before the undo is the redo snapshot.
    QImage image(200, 100, QImage::Format_RGB32);
    Setup.Mouse().RedoClick(image);
    EXPECT_EQ(Model.EntityCount(), 2);
    EXPECT_TRUE(Model.Geom(1).Erased);
}

}  // namespace
}  // namespace trunovo::design
