// The CNC-format list: the format folders of the units and kind found
// without regard to letter case, the format chosen at start and after a
// Control Type choice, the post list that follows it, and the remembered
// format of each kind.
#include <gtest/gtest.h>

#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {
namespace {

// Works on a scratch tree in which metric milling has three formats, metric turning three and inch
// milling one, while both punch folders and inch turning are absent. A test picks the kind, runs
// InitDesignFolders and then reads the list through Items and Chosen, so the kind and the
// remembered index must be set before that call.
struct CncFormats : DesignSetupFixture {
    CncFormats() {
        // The tree spells its folders in its own cases.
        MakeFolders("cncFORMAT/METRIC/MILLING", {"zeta", "Alpha", "beta"});
        MakeFolders("cncFORMAT/METRIC/Turning", {"Lathe A", "Lathe B", "Lathe C"});
        MakeFolders("cncFORMAT/Inches/milling", {"Inch Mill"});
    }
    // Returns a copy, so a result taken before a later set-up call does not change with it.
    std::vector<std::string> Items() const { return Setup.State().Formats.ListOfCnctypes.Items; }
    int Chosen() const { return Setup.State().Formats.ListOfCnctypes.ItemIndex; }
};

TEST_F(CncFormats, StartOnTheRememberedFormatOfTheKindWithThePostListFollowing) {
    Milling();
    // The remembered value is an index into the sorted list, not into the order of creation: zeta,
    // Alpha, beta becomes Alpha, beta, zeta, so 1 means beta.
    Config.LastMillingPost = 1;
    Setup.InitDesignFolders();
    EXPECT_EQ(Items(), (std::vector<std::string>{"Alpha", "beta", "zeta"}));
    EXPECT_EQ(Chosen(), 1);
    const CncFormatChoice& f = Setup.State().Formats;
    EXPECT_EQ(f.CNCtype, "beta");
    // The folder is composed with the program's own spelling of the parent folders, not the
    // cncFORMAT/METRIC/MILLING on disk, and ends in a backslash so that a file name can be
    // appended directly.
    EXPECT_EQ(f.CncFormatFolder, Install + "\\CncFormat\\Metric\\Milling\\beta\\");
    EXPECT_EQ(PostList.Items, Items());
    EXPECT_EQ(PostList.ItemIndex, 1);
    EXPECT_EQ(PostList.Text, "beta");
}

TEST_F(CncFormats, ARememberedIndexBeyondTheListStartsOnTheFirstFormat) {
    Turning();
    // Three formats give the valid indexes 0 to 2. The values tried are the first one past the
    // end, one far past it, and -1 for no choice.
    for (const int remembered : {3, 7, -1}) {
        Config.LastTurningPost = remembered;
        Setup.InitDesignFolders();
        EXPECT_EQ(Chosen(), 0) << remembered;
        EXPECT_EQ(Setup.State().Formats.CNCtype, "Lathe A");
        EXPECT_EQ(PostList.Text, "Lathe A");
    }
}

TEST_F(CncFormats, ChoosingAFormatRemembersItForTheKindAndNamesItsTemplateFolder) {
    Turning();
    Setup.InitDesignFolders();
    // Setting ItemIndex plays the part of the list control; the click handler then reads the
    // index, so it has to be set first.
    Setup.State().Formats.ListOfCnctypes.ItemIndex = 2;
    Setup.ListOfCnctypesClick();
    EXPECT_EQ(Config.LastTurningPost, 2);
    // The milling index still has the value the fixture starts with, which shows that each kind
    // has its own memory.
    EXPECT_EQ(Config.LastMillingPost, 1);
    EXPECT_EQ(Setup.State().Formats.CncFormatFolder, Install + "\\CncFormat\\Metric\\Turning\\Lathe C\\");
    EXPECT_EQ(PostList.ItemIndex, 2);
}

TEST_F(CncFormats, AControlChoiceOfTheSameKindStartsAgainOnTheFirstFormat) {
    Milling();
    Setup.InitDesignFolders();
    // Without a start on index 1, ending on 0 below would not show that the control choice moved
    // anything.
    ASSERT_EQ(Chosen(), 1);
    Setup.InitDesignFolders();
    // The kind is the same as at the previous set-up, so the remembered 1 is dropped, 0 is stored
    // in its place and the post list moves along with it.
    Setup.SetupDesignFolders();
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(Config.LastMillingPost, 0);
    EXPECT_EQ(PostList.ItemIndex, 0);
    EXPECT_EQ(PostList.Text, "Alpha");
}

TEST_F(CncFormats, AControlChoiceThatChangesTheKindKeepsTheFormatRememberedForIt) {
    Turning();
    Setup.InitDesignFolders();
    // Leaves 2 remembered for turning while milling still has 1, so the two kinds can be told
    // apart after each switch.
    Setup.State().Formats.ListOfCnctypes.ItemIndex = 2;
    Setup.ListOfCnctypesClick();
    // Each choice from the menu sets the kind up, then the folders.
    Milling();
    Setup.InitDesignFolders();
    Setup.SetupDesignFolders();
    EXPECT_EQ(Items(), (std::vector<std::string>{"Alpha", "beta", "zeta"}));
    EXPECT_EQ(Chosen(), 1);
    // Going back to turning is again a change of kind, so index 2 survives SetupDesignFolders,
    // where a repeated kind would have gone to 0.
    Turning();
    Setup.InitDesignFolders();
    Setup.SetupDesignFolders();
    EXPECT_EQ(Chosen(), 2);
    EXPECT_EQ(Setup.State().Formats.CNCtype, "Lathe C");
    EXPECT_EQ(Config.LastTurningPost, 2);
    EXPECT_EQ(PostList.Text, "Lathe C");
}

TEST_F(CncFormats, AMissingInchPunchFolderIsShownAndTheListsKeptWhileOtherKindsListNone) {
    Config.MetricUnits = 0;
    Milling();
    Setup.InitDesignFolders();
    ASSERT_EQ(Items(), std::vector<std::string>{"Inch Mill"});
    Punch();
    // The inch punch folder does not exist. Its path is shown, and the list and ListFolder stay
    // those of inch milling instead of being emptied.
    Setup.InitDesignFolders();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{Install + "\\CNCformat\\Inches\\Punch and Nibble"});
    EXPECT_EQ(Items(), std::vector<std::string>{"Inch Mill"});
    EXPECT_EQ(Setup.State().Formats.ListFolder, Install + "\\CNCformat\\Inches\\milling");

    Messages.Texts.clear();
    // Inch turning has no folder either, but here the absence is silent: the list and the post
    // list become empty, the index -1 and the format name blank.
    Turning();
    Setup.InitDesignFolders();
    EXPECT_TRUE(Messages.Texts.empty());
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Chosen(), -1);
    EXPECT_EQ(Setup.State().Formats.CNCtype, "");
    EXPECT_TRUE(PostList.Items.empty());
}

TEST(SelectCncFormatFolder, MatchesWithoutRegardToCaseTheLastOfEqualItemsAndNothingForAnEmptyText) {
    CncFormatChoice f;
    // Items 1 and 2 differ in case alone, which makes the choice between equal matches visible.
    f.ListOfCnctypes = {{"Fanuc", "heid", "HEID", "Siemens"}, 0};
    f.CNCtype = "siemens";
    SelectCncFormatFolder(f, "C:\\Trunovo", true, "Milling");
    EXPECT_EQ(f.ListOfCnctypes.ItemIndex, 3);
    // The path takes the text as typed, siemens, and not the spelling of the matched item,
    // Siemens.
    EXPECT_EQ(f.CncFormatFolder, "C:\\Trunovo\\CncFormat\\Metric\\Milling\\siemens\\");

    f.CNCtype = "Heid";
    SelectCncFormatFolder(f, "C:\\Trunovo", false, "Turning");
    // Heid equals both heid at 1 and HEID at 2; the later one wins.
    EXPECT_EQ(f.ListOfCnctypes.ItemIndex, 2);
    EXPECT_EQ(f.CncFormatFolder, "C:\\Trunovo\\CncFormat\\Inches\\Turning\\Heid\\");

    // With no match the index stays at 2 from the step before, yet the folder is still composed
    // from the text. For the empty text the path therefore ends in two backslashes.
    for (const char* none : {"", "Mint"}) {
        f.CNCtype = none;
        SelectCncFormatFolder(f, "C:\\Trunovo", true, "Punch and Nibble");
        EXPECT_EQ(f.ListOfCnctypes.ItemIndex, 2) << none;
        EXPECT_EQ(f.CncFormatFolder, std::string("C:\\Trunovo\\CncFormat\\Metric\\Punch and Nibble\\") + none + "\\");
    }
}

// A template's punch-and-nibble mode belongs to its format: it ends when
// another format is chosen or typed, and only then.
TEST_F(CncFormats, AnotherFormatEndsThePunchAndNibbleMode) {
    Milling();
    Setup.InitDesignFolders();
    Model.Writer.PunchAndNibbleFormat = true;
    // Passing the current name again is no change of format, so the mode must survive it.
    Setup.SetCncTypeText(Setup.State().Formats.CNCtype);
    EXPECT_TRUE(Model.Writer.PunchAndNibbleFormat);
    Setup.State().Formats.ListOfCnctypes.ItemIndex = 2;
    Setup.ListOfCnctypesClick();
    EXPECT_FALSE(Model.Writer.PunchAndNibbleFormat);
    Model.Writer.PunchAndNibbleFormat = true;
    // No format folder here is called zet; a changed text is enough to end the mode, whether or
    // not it matches an item.
    Setup.SetCncTypeText("zet");
    EXPECT_FALSE(Model.Writer.PunchAndNibbleFormat);
}

}  // namespace
}  // namespace trunovo::design
