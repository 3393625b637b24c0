// The CNC formats' templates through the set-up: choosing a format loads
// its "A New Program", and NEW copies the chosen format into a format named
// by the CNCtype edit, overwriting same names and keeping others.
#include <gtest/gtest.h>

#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {
namespace {

using Lines = std::vector<std::string>;

// Sets up two metric milling formats that overlap in one template: both have Linear Traverse, Mill
// A alone has A New Program and Mill B alone has Tapping. That lets a copy from A to B show an
// overwritten, an added and an untouched file.
struct NewCncType : DesignSetupFixture {
    NewCncType() {
        Table.RaduvaVoridova[741] = "Not a usable name:";
        Dir.WriteBytes("CncFormat/Metric/Milling/Mill A/A New Program.cnc", "%\r\nO[PROGRAMNAME]\r\n");
        Dir.WriteBytes("CncFormat/Metric/Milling/Mill A/Linear Traverse.cnc", "G01[AXIS1END]\r\n");
        Dir.WriteBytes("CncFormat/Metric/Milling/Mill B/Linear Traverse.cnc", "old\r\n");
        Dir.WriteBytes("CncFormat/Metric/Milling/Mill B/Tapping.cnc", "G84\r\n");
        Milling();
        Setup.InitDesignFolders();
        // Repeating the set-up for the same kind goes to the first format, so the tests begin with
        // Mill A chosen whatever index was remembered.
        Setup.SetupDesignFolders();
    }
    // Returns a reference that can be written to, through which tests choose a list item or type a
    // name as the controls would.
    CncFormatChoice& Formats() { return Setup.State().Formats; }
    std::string Text(const std::string& relative) const { return Dir.ReadBytes("CncFormat/Metric/Milling/" + relative); }
};

TEST_F(NewCncType, ChoosingAFormatLoadsItsNewProgramTemplateAndAFormatWithoutOneSaysSo) {
    ASSERT_EQ(Formats().ListOfCnctypes.Items, (Lines{"Mill A", "Mill B"}));
    // Held by reference, so the checks after the click below see the new state without fetching it
    // again.
    const CncScreenState& screen = Setup.Templates().State();
    // The template's line ends are removed: two lines in the file become two memo entries.
    EXPECT_EQ(screen.CncMemo, (Lines{"%", "O[PROGRAMNAME]"}));
    EXPECT_EQ(screen.ListOfCycles.Items, (Lines{"A New Program", "Linear Traverse"}));
    EXPECT_EQ(screen.ListOfCycles.Text, "A New Program");
    EXPECT_TRUE(Messages.Texts.empty());

    Formats().ListOfCnctypes.ItemIndex = 1;
    Setup.ListOfCnctypesClick();
    // Mill B has no A New Program, so the memo is emptied and does not keep the text of Mill A,
    // while the list of cycles still shows what the folder holds.
    EXPECT_TRUE(screen.CncMemo.empty());
    EXPECT_EQ(screen.ListOfCycles.Items, (Lines{"Linear Traverse", "Tapping"}));
    EXPECT_EQ(Messages.Texts,
              Lines{"File not found: " + Install + "\\CncFormat\\Metric\\Milling\\Mill B\\A New Program.cnc"});
}

TEST_F(NewCncType, NewCopiesTheChosenFormatUnderTheTypedNameAndKeepsTheChoice) {
    // The typed name is the target and the chosen list item the source; here Mill A is copied to
    // My Mill.
    Formats().CNCtype = "My Mill";
    Setup.NewPostButtonClick();
    EXPECT_EQ(Text("My Mill/A New Program.cnc"), "%\r\nO[PROGRAMNAME]\r\n");
    EXPECT_EQ(Text("My Mill/Linear Traverse.cnc"), "G01[AXIS1END]\r\n");
    EXPECT_EQ(Formats().ListOfCnctypes.Items, (Lines{"Mill A", "Mill B", "My Mill"}));
    // The new format joins the list, but the choice and its folder stay on Mill A, which the
    // second copy below relies on for its source.
    EXPECT_EQ(Formats().ListOfCnctypes.Chosen(), "Mill A");
    EXPECT_EQ(Formats().CncFormatFolder, Install + "\\CncFormat\\Metric\\Milling\\Mill A\\");
    EXPECT_EQ(PostList.Items, Formats().ListOfCnctypes.Items);

    // Over an existing format: same names overwritten, the others kept.
    Formats().CNCtype = "mill b";
    Setup.NewPostButtonClick();
    EXPECT_EQ(Text("Mill B/Linear Traverse.cnc"), "G01[AXIS1END]\r\n");
    EXPECT_EQ(Text("Mill B/A New Program.cnc"), "%\r\nO[PROGRAMNAME]\r\n");
    EXPECT_EQ(Text("Mill B/Tapping.cnc"), "G84\r\n");
    EXPECT_EQ(Formats().ListOfCnctypes.Items.size(), 3u);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(NewCncType, AnUnusableNameOrNoChosenFormatMakesNothing) {
    // Tries an empty name, the parent folder and names containing either kind of slash. Each is
    // quoted in the message exactly as typed.
    for (const std::string name : {"", "..", "..\\..\\Escaped", "a/b"}) {
        Messages.Texts.clear();
        Formats().CNCtype = name;
        Setup.NewPostButtonClick();
        EXPECT_EQ(Messages.Texts, Lines{"Not a usable name: \"" + name + "\""}) << name;
    }
    EXPECT_FALSE(FolderThere(Install + "\\Escaped"));
    // Lists the parent folder itself, so a folder made under an unexpected name would show up too.
    EXPECT_EQ(platform::ListFolder(Dir.File("CncFormat/Metric/Milling"), "*", platform::ListWhat::Folders),
              (Lines{"Mill A", "Mill B"}));

    Messages.Texts.clear();
    // With nothing chosen there is no source to copy. The name Other is usable, so unlike the
    // cases above this ends without a message.
    Formats().ListOfCnctypes.ItemIndex = -1;
    Formats().CNCtype = "Other";
    Setup.NewPostButtonClick();
    EXPECT_FALSE(FolderThere(Install + "\\CncFormat\\Metric\\Milling\\Other"));
    EXPECT_TRUE(Messages.Texts.empty());
}

}  // namespace
}  // namespace trunovo::design
