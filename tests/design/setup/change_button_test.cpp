// The Change button: the undo snapshot comes first, even with nothing
// selected; the cutting-data window is opened only when something is
// listed; then every value lands in the selection.
#include <gtest/gtest.h>

#include "design/setup/design_setup_fixture.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

struct ChangeButtonTest : DesignSetupFixture {
    ChangeButtonTest() {
        Setup.InitDesignForm();
        Setup.InitDesignFolders();
        Messages.Texts.clear();
    }
    int Line(float feed) {
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = geom_type::LinearTraverse;
        g.EndX = 10;
        g.FeedXY = feed;
        return n;
    }
    std::string Snapshot() const { return platform::RealPath(Files.SnapshotPath(kUndoSnapshot)); }
};

TEST_F(ChangeButtonTest, WithNothingSelectedOnlyTheSnapshotIsWritten) {
    const int n = Line(100);
    platform::DeleteFile(Snapshot());
    ASSERT_FALSE(platform::FileExists(Snapshot()));
    Cutting.FeedRateEdit = "315";
    Cutting.PitchEdit = "2.5";
    Setup.ChangeButtonClick();
    EXPECT_TRUE(platform::FileExists(Snapshot()));
    EXPECT_FLOAT_EQ(Model.Geom(n).FeedXY, 100);
    EXPECT_FLOAT_EQ(Model.Geom(n).Pitch, 0);
    EXPECT_EQ(Neighbours.CuttingDataOpened, 0);
}

TEST_F(ChangeButtonTest, AListedSelectionOpensTheWindowAndTheSnapshotHoldsTheOldValues) {
    const int a = Line(100);
    const int b = Line(100);
    for (int n : {a, b}) {
        Model.Geom(n).Selected = 1;
        Model.ToolpathList.Add(n);
    }
    Cutting.FeedRateEdit = "315";
    // The window opens before the values are written.
    float feedWhenOpened = -1;
    Neighbours.WhenCuttingDataOpens = [&] { feedWhenOpened = Model.Geom(a).FeedXY; };
    Setup.ChangeButtonClick();
    EXPECT_EQ(Neighbours.CuttingDataOpened, 1);
    EXPECT_FLOAT_EQ(feedWhenOpened, 100);
    for (int n : {a, b}) EXPECT_FLOAT_EQ(Model.Geom(n).FeedXY, 315) << n;

    // Undo's snapshot was taken before the change.
    ASSERT_TRUE(Files.ReadDrawingFile(Files.SnapshotPath(kUndoSnapshot), 0, false));
    for (int n : {a, b}) EXPECT_FLOAT_EQ(Model.Geom(n).FeedXY, 100) << n;
}

TEST_F(ChangeButtonTest, SelectedButNotListedChangesWithoutOpeningTheWindow) {
    const int n = Line(100);
    Model.Geom(n).Selected = 1;
    Cutting.FeedRateEdit = "42";
    Setup.ChangeButtonClick();
    EXPECT_EQ(Neighbours.CuttingDataOpened, 0);
    EXPECT_FLOAT_EQ(Model.Geom(n).FeedXY, 42);
}

}  // namespace
}  // namespace trunovo::design
