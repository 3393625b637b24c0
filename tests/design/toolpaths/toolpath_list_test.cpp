// The Build CNC panel's named tool paths: creating and refilling them,
// listing a chosen one again, deleting, dragging an entry upwards, the
// subroutine flag (which follows the tool path by its name) and the billet
// extents the program writer uses.
#include <gtest/gtest.h>

#include "design/toolpaths/toolpath_list.h"
#include "design/toolpaths/toolpaths_fixture.h"

namespace trunovo::design {
namespace {

using Ints = std::vector<int>;
using Names = std::vector<std::string>;

// Drives the tool path panel over a drawing of six unit lines laid end to end, entities 1 to 6.
// Creating picks entities into the model's work list, sets the name and clicks; choosing and
// dragging replay the mouse events on the list box. Results are read from two places that may
// differ in order: the box holds the names in writing order, and the records hold the entities and
// flags in creation order. The name ties the two together, so the tests often drag an entry first
// to make positions and records disagree.
struct ToolpathList : ToolpathsFixture {
    ToolpathList() {
        for (int k = 0; k < 6; ++k) Line(static_cast<float>(k), 0, static_cast<float>(k + 1), 0);
    }
    // The entities listed and created under the name.
    void Create(const std::string& name, const Ints& entities) {
        // The order of the picks becomes the order of the stored entities.
        for (int n : entities) Pick(n);
        Model.Paths.ToolPathedit = name;
        List.CreateToolpathClick();
    }
    // A click on an entry: press, the box's click, release.
    void Choose(int entry) {
        // Press and release on the same entry move nothing, so this sequence chooses without
        // dragging.
        List.ToolPathListBoxMouseDown(entry);
        List.ToolPathListBoxClick();
        List.ToolPathListBoxMouseUp(entry);
    }
    void Drag(int from, int to) {
        // Leaves out the box's click, so a drag by itself does not ask for the entities to be
        // listed.
        List.ToolPathListBoxMouseDown(from);
        List.ToolPathListBoxMouseUp(to);
    }
    const Names& Entries() const { return Model.Paths.ToolPathListBox.Items; }
    const Ttoolpath& Path(const std::string& name) const {
        for (const Ttoolpath& p : Model.Paths.Toolpaths)
            if (p.Name == name) return p;
        // Static, so the returned reference stays valid; a missing name then fails the caller's
        // expectation on an empty record instead of ending the run.
        static const Ttoolpath none;
        return none;
    }

    ToolpathListCommands& List = Setup.Toolpaths();
};

TEST_F(ToolpathList, CreatingTwiceUnderOneNameReplacesTheEntitiesAndKeepsTheEntry) {
    Create("Contour", {1, 2, 3});
    Create("Drill", {4});
    EXPECT_EQ(Numbers(Path("Contour").Items), (Ints{1, 2, 3}));
    // Creation clears the selection.
    EXPECT_TRUE(SelectedEntities().empty());
    EXPECT_TRUE(Model.ToolpathList.Empty());

    // Reuses entity 2 and gives a lower number after a higher one, which shows that the old items
    // are replaced, not extended, and that the new ones are not sorted.
    Create("Contour", {5, 2});
    EXPECT_EQ(Entries(), (Names{"Contour", "Drill"}));
    ASSERT_EQ(Model.Paths.Toolpaths.size(), 2u);
    EXPECT_EQ(Numbers(Path("Contour").Items), (Ints{5, 2}));
    // The reused entry becomes the chosen one, although "Drill" was created after it.
    EXPECT_EQ(Model.Paths.ToolPathListBox.ItemIndex, 0);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ToolpathList, CreatingFromNothingListedShowsMessage415AndClearsTheSelection) {
    // Selected but not listed: the click judges by the list, so it refuses, and still drops this
    // selection.
    Model.Geom(2).Selected = 1;
    Model.Paths.ToolPathedit = "Contour";
    List.CreateToolpathClick();
    EXPECT_EQ(Messages.Texts, (Names{"Nothing selected to make a toolpath from"}));
    EXPECT_TRUE(Model.Paths.Toolpaths.empty());
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(SelectedEntities().empty());
}

TEST_F(ToolpathList, DraggingMovesAnEntryUpwardsOnly) {
    Create("A", {1});
    Create("B", {2});
    Create("C", {3});
    Drag(2, 0);
    EXPECT_EQ(Entries(), (Names{"C", "A", "B"}));
    EXPECT_EQ(Model.Paths.ToolPathListBox.ItemIndex, 0);
    // A release below the pressed entry leaves the order alone.
    Drag(0, 2);
    EXPECT_EQ(Entries(), (Names{"C", "A", "B"}));
    Drag(1, 1);
    EXPECT_EQ(Entries(), (Names{"C", "A", "B"}));
    // The records keep creation order; the list box is the writing order.
    EXPECT_EQ(Model.Paths.Toolpaths[0].Name, "A");
}

TEST_F(ToolpathList, ChoosingAnEntryListsAndSelectsItsEntitiesByName) {
    Create("A", {1, 2});
    Create("B", {4, 3});
    // B now stands at entry 0 while record 0 is still A, so a lookup by position would list 1 and
    // 2.
    Drag(1, 0);
    Choose(0);
    EXPECT_EQ(Listed(), (Ints{4, 3}));
    // Ascending because the helper walks the drawing; the picked order 4, 3 survives in the work
    // list.
    EXPECT_EQ(SelectedEntities(), (Ints{3, 4}));
    EXPECT_EQ(Model.Paths.ToolPathedit, "B");
    EXPECT_TRUE(Model.Modes.IsDown(ModeButton::SelectGeom));
}

TEST_F(ToolpathList, NumbersTheDrawingNoLongerHasAreSkippedWhenListing) {
    Create("A", {1, 2, 3});
    Ttoolpath& path = Model.Paths.Toolpaths[0];
    // Written straight into the record to stand for numbers gone stale: the drawing ends at 6, so
    // 7 and 9 name nothing, and "junk" is no number. The remaining 6 and 2 keep their order.
    path.Items.Lines = {"6", "9", "2", "junk", "7"};
    Choose(0);
    EXPECT_EQ(Listed(), (Ints{6, 2}));
    EXPECT_EQ(SelectedEntities(), (Ints{2, 6}));
}

TEST_F(ToolpathList, ChoosingOrDeletingWithoutASelectedEntryIsRefused) {
    Create("A", {1});
    Model.Geom(2).Selected = 1;
    // -1 is the list box's value for no chosen entry.
    Model.Paths.ToolPathListBox.ItemIndex = -1;
    List.ToolPathListBoxClick();
    List.DeleteToolPathClick();
    EXPECT_EQ(Messages.Texts, (Names{"Select a toolpath first", "Select a toolpath to delete"}));
    EXPECT_TRUE(SelectedEntities().empty());
    EXPECT_EQ(Entries(), (Names{"A"}));
}

TEST_F(ToolpathList, DeletingTheFirstEntrySelectsTheNewFirstAndRemovesItsToolpathByName) {
    Create("A", {1});
    Create("B", {2});
    Create("C", {3});
    Drag(2, 0);  // C, A, B
    // Entry 0 is C, whose record is the third; removing the record by position would lose A.
    Model.Paths.ToolPathListBox.ItemIndex = 0;
    List.DeleteToolPathClick();
    EXPECT_EQ(Entries(), (Names{"A", "B"}));
    EXPECT_EQ(Model.Paths.ToolPathListBox.ItemIndex, 0);
    ASSERT_EQ(Model.Paths.Toolpaths.size(), 2u);
    EXPECT_EQ(Model.Paths.Toolpaths[0].Name, "A");
    EXPECT_EQ(Model.Paths.Toolpaths[1].Name, "B");

    // Deleting the last of two entries has to pull the index back from 1 to 0, or it would point
    // past the end.
    Model.Paths.ToolPathListBox.ItemIndex = 1;
    List.DeleteToolPathClick();
    EXPECT_EQ(Entries(), (Names{"A"}));
    EXPECT_EQ(Model.Paths.ToolPathListBox.ItemIndex, 0);
    List.DeleteToolPathClick();
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(Model.Paths.Toolpaths.empty());
    // With nothing left, the index goes back to no choice.
    EXPECT_EQ(Model.Paths.ToolPathListBox.ItemIndex, -1);
}

TEST_F(ToolpathList, TheSubroutineFlagFollowsTheNamedToolpathAfterADrag) {
    Create("A", {1});
    Create("B", {2});
    Create("C", {3});
    Drag(2, 0);  // C, A, B: C stands where A's record is.
    List.UseSubRoutineClick(true);
    EXPECT_EQ(Path("C").UseSubroutine, 1);
    EXPECT_EQ(Path("A").UseSubroutine, 0);

    // Listing a tool path shows its flag; creation takes the box's.
    Choose(1);
    EXPECT_FALSE(List.State().UseSubRoutine);
    // Choosing C puts its set flag in the box, and the creation below passes it on to B, whose
    // record had not been flagged.
    Choose(0);
    EXPECT_TRUE(List.State().UseSubRoutine);
    // Needed after choosing, which has put "C" in the name box.
    Model.Paths.ToolPathedit = "B";
    Pick(5);
    List.CreateToolpathClick();
    EXPECT_EQ(Path("B").UseSubroutine, 1);
    EXPECT_EQ(Model.Paths.ToolPathListBox.Chosen(), "B");
}

TEST_F(ToolpathList, ListingAToolItemShowsItsCuttingData) {
    AddToolBitmapItem(Model, 0, 0, 5, 5);
    const int tool = Model.EntityCount();
    Model.Geom(tool).GeomType = geom_type::MillingTool;
    Model.Geom(tool).ToolNumber = "7";
    Create("Tool", {tool, 1});
    // Differs from the tool's own number, so a "7" afterwards must come from listing the tool.
    Cutting.ToolNumberEdit = "1";
    Choose(0);
    EXPECT_EQ(Cutting.ToolNumberEdit, "7");
}

TEST_F(ToolpathList, BilletExtentsComeFromTheFirstBilletOfTheKindAsked) {
    struct Case {
        const char* Name;
        bool Square;
        DesignBilletExtents Expected;
    };
    // A billet picture 100 × 60, depths 0 to -25; a billet square 80 × 40,
    // depths 5 to -15; a second square that is not looked at.
    const Case cases[] = {{"square", true, {80, 40, 20}}, {"picture", false, {100, 60, 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        // Recognisable values that show whether the search wrote anything while the drawing was
        // still empty.
        Model.Writer.Billet = {1, 2, 3};
        FindBilletExtents(Model, c.Square);
        EXPECT_EQ(Model.Writer.Billet.Length, 1) << "no billet: the values stay";

        const int picture = Model.Entities.AddGeom();
        Model.Geom(picture).GeomType = geom_type::BilletItem;
        // The sizes are positive whichever way a billet is drawn: here X runs from 100 to 0, in
        // the squares from 10 to 90, giving lengths of 100 and 80.
        Model.Geom(picture).StartX = 100;
        Model.Geom(picture).EndY = 60;
        Model.Geom(picture).EndDepth = -25;
        // The second square would give a width of 10, so an expected width of 40 proves that the
        // search stops at the first. Its depth is 5 - (-15) = 20.
        for (float width : {40.0f, 10.0f}) {
            const int square = Model.Entities.AddGeom();
            TGeom& g = Model.Geom(square);
            g.GeomType = geom_type::BilletSquare;
            g.StartX = 10;
            g.EndX = 90;
            g.StartY = width;
            g.StartDepth = 5;
            g.EndDepth = -15;
        }
        FindBilletExtents(Model, c.Square);
        EXPECT_FLOAT_EQ(Model.Writer.Billet.Length, c.Expected.Length);
        EXPECT_FLOAT_EQ(Model.Writer.Billet.Width, c.Expected.Width);
        EXPECT_FLOAT_EQ(Model.Writer.Billet.Depth, c.Expected.Depth);
    }
}

}  // namespace
}  // namespace trunovo::design
