// Choosing the help file and showing it through its HTML companion.
#include "platform/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace trunovo::platform {
namespace {

// Both calls go into one list, so a test also checks the order of opening and closing. An entry
// for Open is path, "#" and anchor; with no anchor it ends in a bare "#".
class RecordingViewer final : public HelpViewer {
public:
    void Open(const std::string& path, const std::string& anchor) override { Calls.push_back(path + "#" + anchor); }
    void Close() override { Calls.push_back("close"); }
    std::vector<std::string> Calls;
};

struct HelpFixture : ::testing::Test {
    // TRUNOVO and Trunovo Overview have both a help file and a page, one page ending in .html and
    // the other in .HTM; Lathrix has only the help file, Fanuc0M only the page.
    HelpFixture() {
        Dir.WriteBytes("CncHelp/TRUNOVO.HLP", "old");
        Dir.WriteBytes("CncHelp/trunovo.html", "<html></html>");
        Dir.WriteBytes("CncHelp/Lathrix.hlp", "old");
        Dir.WriteBytes("CncHelp/Trunovo Overview.HLP", "old");
        Dir.WriteBytes("CncHelp/Trunovo Overview.HTM", "<html></html>");
        Dir.WriteBytes("CncHelp/Fanuc0M.html", "<html></html>");
        Install = Dir.Path();
    }
    testing::TempFolder Dir;
    std::string Install;
    RecordingViewer Viewer;
    // Members are initialised in order before the constructor body runs, so Help is built while
    // Install is still empty. The tests count on it seeing the path assigned afterwards; Install
    // and Viewer must stay declared above it.
    Help HelpFile{Install, Viewer};
};

TEST_F(HelpFixture, TakesAnExistingFileWhateverItsCaseAndKeepsItForAMissingOne) {
    EXPECT_TRUE(HelpFile.File().empty());
    HelpFile.SelectFile("trunovo");
    EXPECT_EQ(HelpFile.File(), Dir.File("CncHelp/TRUNOVO.HLP"));
    // Two of these would lead to the existing Lathrix.hlp if their folder part were followed. The
    // bare name is accepted further down, so it is the folder part that makes them fail.
    for (const char* name : {"missing", "../CncHelp/lathrix", "", "CncHelp/lathrix"}) {
        SCOPED_TRACE(name);
        HelpFile.SelectFile(name);
        EXPECT_EQ(HelpFile.File(), Dir.File("CncHelp/TRUNOVO.HLP"));
    }
    HelpFile.SelectFile("LATHRIX");
    EXPECT_EQ(HelpFile.File(), Dir.File("CncHelp/Lathrix.hlp"));
}

TEST_F(HelpFixture, ShowsTheCompanionAndClosesItOnQuit) {
    HelpFile.SelectFile("Trunovo");
    HelpFile.ShowContents();
    HelpFile.ShowContext(10002);
    HelpFile.Quit();
    // The second Quit must add no further "close", and a file selected afterwards can still be
    // shown.
    HelpFile.Quit();
    HelpFile.SelectFile("Trunovo Overview");
    HelpFile.ShowContents();
    const std::string milling = Dir.File("CncHelp/trunovo.html");
    EXPECT_EQ(Viewer.Calls, (std::vector<std::string>{milling + "#", milling + "#context-10002", "close",
                                                       Dir.File("CncHelp/Trunovo Overview.HTM") + "#"}));
}

TEST_F(HelpFixture, AnHtmlPageWithoutItsOldHelpFileIsTakenToo) {
    HelpFile.SelectFile("fanuc0m");
    EXPECT_EQ(HelpFile.Companion(), Dir.File("CncHelp/Fanuc0M.html"));
    HelpFile.ShowContext(3000);
    EXPECT_EQ(Viewer.Calls, std::vector<std::string>{Dir.File("CncHelp/Fanuc0M.html") + "#context-3000"});
    // Neither file nor page: the page in force stays.
    HelpFile.SelectFile("Fanuc0T");
    EXPECT_EQ(HelpFile.Companion(), Dir.File("CncHelp/Fanuc0M.html"));
}

TEST_F(HelpFixture, WithoutACompanionOrAFileTheCommandsDoNothing) {
    HelpFile.ShowContents();
    HelpFile.SelectFile("lathrix");
    HelpFile.ShowContents();
    HelpFile.ShowContext(3);
    // Nothing was opened, so Quit must not reach the viewer either.
    HelpFile.Quit();
    EXPECT_FALSE(HelpFile.Companion().has_value());
    EXPECT_TRUE(Viewer.Calls.empty());
}

TEST_F(HelpFixture, HelpAskedForWithNoPageNamesThePageItLookedFor) {
    std::vector<std::string> missing;
    HelpFile.OnMissingPage = [&missing](const std::string& page) { missing.push_back(page); };
    // No help file found yet: the page of the one asked for.
    HelpFile.SelectFile("Vuzu328");
    HelpFile.ShowContext(10002);
    // An old help file whose page is gone.
    HelpFile.SelectFile("lathrix");
    HelpFile.ShowContents();
    // A page in force stays in force when another name is missing.
    HelpFile.SelectFile("trunovo");
    HelpFile.SelectFile("Vuzu328");
    HelpFile.ShowContents();
    // The first entry is built from the name asked for, the second from the file found: "lathrix"
    // is reported as Lathrix.html, with the last four characters ".hlp" replaced. The third
    // request adds nothing here and shows trunovo.html instead.
    EXPECT_EQ(missing, (std::vector<std::string>{Dir.File("CncHelp") + "/Vuzu328.html",
                                                 Dir.File("CncHelp/Lathrix.hlp").substr(0, Dir.File("CncHelp/Lathrix.hlp").size() - 4) + ".html"}));
    EXPECT_EQ(Viewer.Calls, std::vector<std::string>{Dir.File("CncHelp/trunovo.html") + "#"});
}

}  // namespace
}  // namespace trunovo::platform
