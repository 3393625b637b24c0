// The post templates of one CNC format on a scratch installation: the cycle
// list named by the file names up to their first ".", loading by command
// name without regard to case, the CNC screen's show, Update and Delete,
// and the names that are refused before anything is written or deleted.
#include "design/templates/post_templates.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::design {
namespace {

using Lines = std::vector<std::string>;

struct PostTemplatesTest : ::testing::Test {
    PostTemplatesTest() {
        Table.RaduvaVoridova.assign(800, "");
        Table.RaduvaVoridova[154] = "File not found:";
        Table.RaduvaVoridova[664] = "Delete the command template ";
        Table.RaduvaVoridova[732] = "The file cannot be read or written:";
        Table.RaduvaVoridova[741] = "Not a usable name:";
        Install = Dir.Path();
        // The tree spelt in other cases than the folder names the program
        // builds: the lookup does not care.
        Dir.WriteBytes("cncformat/METRIC/milling/Mill A/A New Program.cnc", "%\r\n[PROGRAMNAME]\r\n");
        Dir.WriteBytes("cncformat/METRIC/milling/Mill A/Clockwise Arc.cnc", "?FEED\r\nG02[AXIS1END]\r\n");
        Dir.WriteBytes("cncformat/METRIC/milling/Mill A/Peck.Drill.cnc", "G83\r\n");
        Dir.WriteBytes("cncformat/METRIC/milling/Mill A/Odd cnc", "not a template\r\n");
        Dir.WriteBytes("cncformat/METRIC/milling/Mill A/read me.txt", "notes\r\n");
        Folder = Install + "\\CncFormat\\Metric\\Milling\\Mill A\\";
    }
    const CycleList& Cycles() const { return Templates.State().ListOfCycles; }
    Lines FileLines(const std::string& name) const {
        return platform::ReadTextLines(platform::RealPath(Folder + name)).value_or(Lines{});
    }
    bool FileThere(const std::string& name) const { return platform::FileExists(platform::RealPath(Folder + name)); }

    testing::TempFolder Dir;
    std::string Install;
    std::string Folder;
    shared::MessageTable Table;
    shared::RecordingMessenger Messages;
    platform::ScriptedResponder Boxes;
    PostTemplates Templates{{Folder, Install, Table, Messages, Boxes}};
};

TEST_F(PostTemplatesTest, TheCycleListNamesEachTemplateByItsNameUpToTheFirstDot) {
    Templates.PointCommandList(Folder);
    Templates.ListCycleTemplates();
    EXPECT_EQ(Cycles().Items, (Lines{"A New Program", "Clockwise Arc", "Peck"}));

    // "Peck" is listed, but its file is "Peck.Drill.cnc": asking for it
    // finds nothing, says so with the path, and leaves the memo alone.
    Templates.State().CncMemo = {"kept"};
    EXPECT_FALSE(Templates.LoadCycleTemplate("Peck"));
    EXPECT_EQ(Templates.State().CncMemo, Lines{"kept"});
    EXPECT_EQ(Templates.State().CommandName, "Peck");
    EXPECT_EQ(Messages.Texts, Lines{"File not found: " + Folder + "Peck.cnc"});

    // The entity's type name finds its template whatever its letter case.
    EXPECT_TRUE(Templates.LoadCycleTemplate("ClockWise Arc"));
    EXPECT_EQ(Templates.State().CncMemo, (Lines{"?FEED", "G02[AXIS1END]"}));
    EXPECT_EQ(Templates.State().CommandName, "ClockWise Arc");
}

TEST_F(PostTemplatesTest, AChosenFormatLoadsItsNewProgramTemplateAndTheScreenListsWithItsOwnMask) {
    Templates.State().CncMemo = {"old"};
    Templates.ShowFormatTemplates(true);
    EXPECT_EQ(Cycles().Text, "A New Program");
    EXPECT_EQ(Cycles().ItemIndex, 0);
    EXPECT_EQ(Templates.State().CncMemo, (Lines{"%", "[PROGRAMNAME]"}));
    EXPECT_TRUE(Messages.Texts.empty());

    // The program writer's reset: the list afresh, on its first item.
    Templates.State().ListOfCycles.ItemIndex = 2;
    Templates.ResetTemplateList();
    EXPECT_EQ(Templates.State().CommandListBox.Mask, "*.cnc");
    EXPECT_EQ(Cycles().ItemIndex, 0);
    EXPECT_EQ(Cycles().Text, "A New Program");

    // The screen's own mask has no dot: a file merely ending in "cnc" is
    // listed as well.
    Templates.State().ListOfCycles.Text = "Clockwise Arc";
    Templates.FormShow();
    EXPECT_EQ(Templates.State().CommandListBox.Items,
              (Lines{"A New Program.cnc", "Clockwise Arc.cnc", "Odd cnc", "Peck.Drill.cnc"}));
    EXPECT_EQ(Templates.State().CncMemo, (Lines{"?FEED", "G02[AXIS1END]"}));
}

TEST_F(PostTemplatesTest, TheScreenOnAMissingFolderChoosesTheFormatAgain) {
    const std::string chosen = Folder;
    Folder = Install + "\\CncFormat\\Metric\\Milling\\Gone\\";
    int clicks = 0;
    Templates.ListOfCnctypesClick = [&] {
        ++clicks;
        Folder = chosen;
        Templates.ShowFormatTemplates(true);
    };
    Templates.FormShow();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Cycles().Text, "A New Program");
    EXPECT_EQ(Templates.State().CncMemo, (Lines{"%", "[PROGRAMNAME]"}));
}

TEST_F(PostTemplatesTest, UpdateSavesTheMemoUnderTheCommandNameAndTheNextLoadReadsIt) {
    Templates.ShowFormatTemplates(true);
    Templates.State().CommandName = "Tapping";
    Templates.State().CncMemo = {"?PITCH", "G84[AXIS1END]"};
    Templates.UpdateButtonClick();
    EXPECT_EQ(FileLines("Tapping.cnc"), (Lines{"?PITCH", "G84[AXIS1END]"}));
    EXPECT_EQ(Cycles().Items, (Lines{"A New Program", "Clockwise Arc", "Peck", "Tapping"}));
    EXPECT_EQ(Cycles().Text, "Tapping");
    EXPECT_EQ(Cycles().ItemIndex, 3);

    // An existing template is overwritten, and read back as saved.
    Templates.LoadCycleTemplate("Clockwise Arc");
    Templates.State().CncMemo.push_back("M01");
    Templates.UpdateButtonClick();
    Templates.State().CncMemo.clear();
    EXPECT_TRUE(Templates.LoadCycleTemplate("Clockwise Arc"));
    EXPECT_EQ(Templates.State().CncMemo, (Lines{"?FEED", "G02[AXIS1END]", "M01"}));
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(PostTemplatesTest, DeleteAsksFirstAndTheLastEntryGoneSelectsTheFirst) {
    Templates.ShowFormatTemplates(true);
    Templates.State().ListOfCycles.ItemIndex = 2;
    Templates.LoadCycleTemplate("Peck.Drill");

    Boxes.QueueYesNo(false);
    Templates.DeleteButtonClick();
    EXPECT_TRUE(FileThere("Peck.Drill.cnc"));
    EXPECT_EQ(Boxes.Texts(), Lines{"Delete the command template Peck.Drill"});

    Boxes.QueueYesNo(true);
    int dataFolders = 0;
    Templates.SetMachineDataFolder = [&] { ++dataFolders; };
    Templates.DeleteButtonClick();
    EXPECT_FALSE(FileThere("Peck.Drill.cnc"));
    EXPECT_EQ(dataFolders, 1);
    EXPECT_EQ(Cycles().Items, (Lines{"A New Program", "Clockwise Arc"}));
    EXPECT_EQ(Cycles().ItemIndex, 0);
    EXPECT_EQ(Templates.State().CommandName, "A New Program");
    EXPECT_EQ(Templates.State().CncMemo, (Lines{"%", "[PROGRAMNAME]"}));

    // A middle entry gone: the same place is chosen again.
    Templates.State().ListOfCycles.ItemIndex = 0;
    Templates.State().CommandName = "A New Program";
    Boxes.QueueYesNo(true);
    Templates.DeleteButtonClick();
    EXPECT_EQ(Cycles().Items, Lines{"Clockwise Arc"});
    EXPECT_EQ(Templates.State().CommandName, "Clockwise Arc");
}

TEST_F(PostTemplatesTest, NamesThatWouldLeaveTheFormatFolderAreRefusedBeforeAnythingIsWrittenOrDeleted) {
    Dir.WriteBytes("cncformat/METRIC/milling/victim.cnc", "keep\r\n");
    for (const std::string name : {"", "..\\victim", "../victim", "sub/name", "sub\\name", "tab\tname", ".."}) {
        Messages.Texts.clear();
        Templates.State().CommandName = name;
        Templates.State().CncMemo = {"x"};
        Templates.UpdateButtonClick();
        EXPECT_EQ(Messages.Texts, Lines{"Not a usable name: \"" + name + "\""}) << name;
        Boxes.QueueYesNo(true);
        Templates.DeleteButtonClick();
        EXPECT_EQ(Messages.Texts.size(), 2u) << name;
    }
    EXPECT_EQ(Dir.ReadBytes("cncformat/METRIC/milling/victim.cnc"), "keep\r\n");
    EXPECT_EQ(platform::ListFolder(platform::RealPath(Folder), "*").size(), 5u);
}

TEST_F(PostTemplatesTest, ATemplateThatCannotBeWrittenIsReportedAndTheListsStay) {
    Templates.ShowFormatTemplates(true);
    const CycleList before = Cycles();
    Folder = Install + "\\CncFormat\\Metric\\Milling\\Not There\\";
    Templates.State().CommandName = "Tapping";
    Templates.UpdateButtonClick();
    EXPECT_EQ(Messages.Texts, Lines{"The file cannot be read or written: " + Folder + "Tapping.cnc"});
    EXPECT_EQ(Cycles().Items, before.Items);
    EXPECT_EQ(Cycles().Text, before.Text);
}

}  // namespace
}  // namespace trunovo::design
