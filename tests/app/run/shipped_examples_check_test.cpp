// Every shipped example passes the program check ("?") of its own control,
// as the program checks it: the installation loaded for that control (its
// machine type's check file, "Use N Blocks" and units), every program file
// of each CncFiles folder (metric and inch) checked as the editor holds it.
// The Siemens 802D Mill's examples used to fail: the N of "RND=8" was read as
// a second block number, and the unnumbered lines of a label section were
// asked for an N word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/editor/syntax_check.h"
#include "interpreter/driver/headless_run.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using shared::ControlType;

struct ExampleFolder {
    const char* folder;  // under CncFiles
    ControlType control;
    const char* extension;  // of the control's programs
    bool inch = false;
    const char* machine = "";  // a machine type other than the control's own
};

const ExampleFolder kFolders[] = {
    {"EmcoTurn 242", ControlType::EmcoTurn242, ".cnc"},
    {"Euromac", ControlType::CNCGravik, ".nc", false, "Euromac"},
    {"Fanuc0M", ControlType::FanucMill1, ".fnm"},
    {"Fanuc0T", ControlType::FanucTurn1, ".fnl"},
    {"Fanuc21iM", ControlType::Fanuc21iM, ".fnm"},
    {"Fanuc21iT", ControlType::Fanuc21iT, ".fnl"},
    {"Gravik", ControlType::CNCGravik, ".cnc"},
    {"Heid145", ControlType::Heidenhain145, ".hei"},
    {"Heid155", ControlType::HeidenHain155, ".hei"},
    {"Heid355", ControlType::HeidenHain355, ".hei"},
    {"HeidIS0", ControlType::HeidenHainISO1, ".iso"},
    {"Siemens 802D Mill", ControlType::Siemens802DMill, ".cnc"},
    {"Siemens 802D Turn", ControlType::Siemens802DTurn, ".cnc"},
    {"Inches/Euromac", ControlType::CNCGravik, ".nc", true, "Euromac"},
    {"Inches/Fanuc0T", ControlType::FanucTurn1, ".fnl", true},
    {"Inches/Fanuc21iT", ControlType::Fanuc21iT, ".fnl", true},
    {"Inches/Gravik", ControlType::CNCGravik, ".cnc", true},
    {"Inches/Heid145", ControlType::Heidenhain145, ".hei", true},
    {"Inches/Heid155", ControlType::HeidenHain155, ".hei", true},
    {"Inches/Heid355", ControlType::HeidenHain355, ".hei", true},
    {"Inches/HeidIS0", ControlType::HeidenHainISO1, ".iso", true},
};

// The program files of the folder (not of its sub-folders: those hold the
// lessons' worked examples, which are no programs of the control).
std::vector<std::string> ExampleProgramFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ShippedExamplesCheck, EveryExamplePassesItsOwnControlsCheck) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    const std::string examples = std::string(TRUNOVO_DATA) + "/CncFiles/";

    // Every folder of examples is in the table: a new one is checked too.
    std::set<std::string> listed;
    for (const ExampleFolder& f : kFolders) listed.insert(f.folder);
    for (const char* top : {"", "Inches/"})
        for (const auto& entry : std::filesystem::directory_iterator(examples + top))
            if (entry.is_directory() && entry.path().filename() != "Inches") {
                EXPECT_TRUE(listed.count(top + entry.path().filename().string())) << entry.path();
            }

    int checked = 0;
    for (const ExampleFolder& f : kFolders) {
        SCOPED_TRACE(f.folder);
        interpreter::HeadlessRunOptions options;
        options.Control = f.control;
        options.Metric = !f.inch;
        interpreter::HeadlessRun run(options);
        ASSERT_EQ(run.LoadInstallation({dir.Path(), f.machine, f.inch}), "");
        ASSERT_GT(run.Machine.Syntax.GcodeCfgCount(), 0);
        const shared::MachineSettings& settings = run.Machine.Settings;
        shared::RecordingMessenger conversions;
        const std::vector<std::string> files = ExampleProgramFiles(examples + f.folder, f.extension);
        EXPECT_FALSE(files.empty());
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            const auto lines = platform::ReadTextLines(file);
            ASSERT_TRUE(lines.has_value());
            SyntaxChecker checker(run.Machine.Syntax, run.Machine.Tools, run.Control, run.Messages, conversions,
                                  {settings.UseNblocks, settings.Remove_Line_End_Character, '.', !f.inch});
            const std::optional<int> faulty = checker.CheckLines(*lines);
            EXPECT_EQ(faulty, std::nullopt)
                << (*lines)[static_cast<std::size_t>(faulty.value_or(0))] << ": " << checker.SyntaxErrorText;
            // Nothing in them that the run passes over.
            EXPECT_EQ(checker.NoteText, "");
            ++checked;
        }
        EXPECT_TRUE(conversions.Texts.empty()) << ::testing::PrintToString(conversions.Texts);
    }
    EXPECT_GE(checked, 37);
}

}  // namespace
}  // namespace trunovo::app
