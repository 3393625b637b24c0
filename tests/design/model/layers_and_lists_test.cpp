// Layers, named tool paths and the work lists of entity numbers.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/model/model_operations.h"

namespace trunovo::design {
namespace {

using Strings = std::vector<std::string>;

using LayerList = DesignModelFixture;

// EnsureLayer adds a name only if it is missing, and in either case sets the choice to item 0, not
// to the layer it was asked for. A caller that wants the new layer chosen has to set ItemIndex
// afterwards.
TEST_F(LayerList, EnsureLayerComparesExactlyAndAlwaysChoosesTheFirstItem) {
    EXPECT_EQ(Model.ListOfLayers.Items, Strings{"BILLET"});
    EnsureLayer(Model, "Tool 1");
    Model.ListOfLayers.ItemIndex = 1;
    // A name that differs only in letter case is another layer.
    EnsureLayer(Model, "billet");
    EXPECT_EQ(Model.ListOfLayers.Items, (Strings{"BILLET", "Tool 1", "billet"}));
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 0);
    // Moves the choice away again, to show that the reset also happens when the layer already
    // exists.
    Model.ListOfLayers.ItemIndex = 2;
    EnsureLayer(Model, "Tool 1");
    EXPECT_EQ(Model.ListOfLayers.Items.size(), 3u);
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 0);
    EXPECT_EQ(Model.ListOfLayers.Chosen(), "BILLET");
    // With nothing chosen, Chosen gives an empty text and does not index the list.
    Model.ListOfLayers.ItemIndex = -1;
    EXPECT_EQ(Model.ListOfLayers.Chosen(), "");
}

using ToolpathNames = DesignModelFixture;

// The name is taken from ToolPathedit, so it must be set before each call. The list box and the
// Toolpaths store share their indexes, and CurrentToolpath and the list choice both move to the
// path found or added.
TEST_F(ToolpathNames, FindOrAddToolpathAddsANewNameAndFindsAnExistingOne) {
    ToolpathStore& paths = Model.Paths;
    // LastToolpath is an index counted from 0, not a count, so an empty store gives -1.
    EXPECT_EQ(paths.LastToolpath(), -1);

    paths.ToolPathedit = "Contour";
    FindOrAddToolpath(paths);
    paths.ToolPathedit = "Pocket";
    FindOrAddToolpath(paths);
    EXPECT_EQ(paths.LastToolpath(), 1);
    EXPECT_EQ(paths.CurrentToolpath, 1);
    EXPECT_EQ(paths.ToolPathListBox.Items, (Strings{"Contour", "Pocket"}));
    EXPECT_EQ(paths.Toolpaths[1].Name, "Pocket");
    EXPECT_TRUE(paths.Toolpaths[1].Items.Empty());
    EXPECT_EQ(paths.Toolpaths[1].UseSubroutine, 0);

    // The entity number put in here would be lost if finding an existing path started it afresh.
    paths.Toolpaths[0].Items.Add(4);
    paths.ToolPathedit = "Contour";
    FindOrAddToolpath(paths);
    EXPECT_EQ(paths.LastToolpath(), 1);
    EXPECT_EQ(paths.ToolPathListBox.Items.size(), 2u);
    EXPECT_EQ(paths.CurrentToolpath, 0);
    EXPECT_EQ(paths.ToolPathListBox.ItemIndex, 0);
    EXPECT_EQ(paths.Toolpaths[0].Items.Count(), 1);

    paths.ToolPathedit = "contour";
    FindOrAddToolpath(paths);
    EXPECT_EQ(paths.LastToolpath(), 2);
    EXPECT_EQ(paths.CurrentToolpath, 2);

    paths.Clear();
    EXPECT_EQ(paths.LastToolpath(), -1);
    EXPECT_TRUE(paths.ToolPathListBox.Items.empty());
}

// Lines are kept as text and turned into numbers on reading. Text that is no number and an index
// outside the list both read as 0, which is no entity's number.
TEST(WorkListLines, HoldNumbersOneALineAndReadThemBack) {
    WorkList list;
    EXPECT_EQ(list.Last(), 0);
    list.Add(12);
    list.Add(3);
    list.Add(12);
    list.Lines.push_back(" 7");  // a candidate line of profile ordering
    list.Lines.push_back("x1");
    EXPECT_EQ(list.Lines[0], "12");
    EXPECT_EQ(list.NumberAt(3), 7);
    EXPECT_EQ(list.NumberAt(4), 0);
    EXPECT_EQ(list.NumberAt(-1), 0);
    EXPECT_EQ(list.NumberAt(5), 0);
    // The match is by value, since the stored line is " 7" with a leading space.
    EXPECT_TRUE(list.Contains(7));
    // Only the first matching line goes.
    EXPECT_TRUE(list.RemoveFirst(12));
    EXPECT_EQ(list.Lines, (Strings{"3", "12", " 7", "x1"}));
    EXPECT_FALSE(list.RemoveFirst(99));
    list.Lines.pop_back();
    EXPECT_EQ(list.Last(), 7);
}

}  // namespace
}  // namespace trunovo::design
