// The installation folder that run.sh starts the program in: filled from the
// shipped data/ before each start, it keeps what the program saved at its
// last exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// run.sh's copy step, on the shipped data/ of this checkout or another
// folder.
int FillRunFolder(const std::string& target, const std::string& data = TRUNOVO_DATA) {
    const std::string script = std::string(TRUNOVO_DATA) + "/../scripts/fill_run_folder.sh";
    const std::string command = "'" + script + "' '" + data + "' '" + target + "' >/dev/null";
    return std::system(command.c_str());
}

// Whether the configuration file holds the line (the layout keys stand
// alone on theirs).
bool ConfigHas(const std::string& folder, const std::string& line) {
    const auto lines = platform::ReadTextLines(platform::JoinPath(folder, "Pellith.Cfg"));
    return lines && std::find(lines->begin(), lines->end(), line) != lines->end();
}

TEST(RunFolder, TwoStartsThroughTheCopyStepKeepWhatTheProgramSaved) {
    testing::TempFolder dir;
    const std::string run = dir.File("run");
    ASSERT_EQ(FillRunFolder(run), 0);
    ASSERT_TRUE(platform::FileExists(platform::JoinPath(run, "Pellith.Cfg")));
    ASSERT_FALSE(ConfigHas(run, "EDITDOWNBELOW"));

    // The first start: the editor goes below the graphics, and the exit
    // saves that.
    platform::ScriptedResponder boxes;
    {
        TrunovoProgram program(run, boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(program.Start());
        ASSERT_FALSE(program.App().Layout.EditorBelow);
        program.Window().SwitcheditClick();
        ASSERT_TRUE(program.App().Layout.EditorBelow);
        program.Window().close();
        ASSERT_FALSE(program.Window().isVisible());
    }
    ASSERT_TRUE(ConfigHas(run, "EDITDOWNBELOW"));

    // A file the user lost comes back; the saved configuration stays.
    ASSERT_TRUE(platform::DeleteFile(platform::JoinPath(run, "messages/Trunovo.msg")));
    ASSERT_EQ(FillRunFolder(run), 0);
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(run, "messages/Trunovo.msg")));
    EXPECT_TRUE(ConfigHas(run, "EDITDOWNBELOW"));

    TrunovoProgram again(run, boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(again.Start());
    EXPECT_TRUE(again.App().Layout.EditorBelow);
}

// The copy keeps every file the folder has, also under another letter case
// (the program matches names without regard to case), and brings the
// missing ones with their folders, blanks in names and all.
TEST(RunFolder, TheCopyStepAddsOnlyWhatIsMissingWhateverTheCase) {
    testing::TempFolder dir;
    dir.WriteBytes("data/Pellith.Cfg", "shipped");
    dir.WriteBytes("data/Machine Tools/Milling/Vertical Mill.Mch", "shipped mill");
    dir.WriteBytes("data/Machine Tools/Milling/Other Mill.Mch", "shipped other");
    dir.WriteBytes("data/CncHelp/Trunovo Overview.html", "page");
    dir.WriteBytes("run/pellith.cfg", "saved");
    dir.WriteBytes("run/machine tools/milling/vertical mill.mch", "saved mill");
    ASSERT_EQ(FillRunFolder(dir.File("run"), dir.File("data")), 0);
    // No second file beside the saved one (looked for by its exact name:
    // the program's own look-up ignores case).
    EXPECT_FALSE(std::filesystem::exists(dir.File("run/Pellith.Cfg")));
    EXPECT_EQ(platform::ReadTextBytes(dir.File("run/pellith.cfg")), "saved");
    EXPECT_EQ(platform::ReadTextBytes(dir.File("run/machine tools/milling/vertical mill.mch")), "saved mill");
    EXPECT_EQ(platform::ReadTextBytes(platform::RealPath(dir.File("run/Machine Tools/Milling/Other Mill.Mch"))),
              "shipped other");
    EXPECT_EQ(platform::ReadTextBytes(dir.File("run/CncHelp/Trunovo Overview.html")), "page");
    // Nothing missing: nothing copied, nothing changed.
    ASSERT_EQ(FillRunFolder(dir.File("run"), dir.File("data")), 0);
    EXPECT_EQ(platform::ReadTextBytes(dir.File("run/pellith.cfg")), "saved");
}

}  // namespace
}  // namespace trunovo::app
