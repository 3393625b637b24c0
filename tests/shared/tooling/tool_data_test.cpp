// The installation's tooling: every tool and chuck the shipped tooling files
// name has its pictures and design, every design reads, and selecting each
// library line of the shipped tooling shows its tool without a complaint.
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/number_parse.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_pictures.h"
#include "shared/tooling/tooling_file.h"
#include "shared/tooling/tooling_test_fixture.h"

namespace trunovo::shared {
namespace {

// Describes one kind of machine by two flags. With both false it is milling; no row sets both.
struct ShippedKind {
    const char* control;  // the kind, for the failure messages
    bool lathe, punch;
    const char* folder;   // of the machine data
    const char* base;
};
// The folder and the base name differ for punch, so a tooling path needs both fields.
constexpr ShippedKind kKinds[] = {
    {"milling", false, false, "Milling", "Milling"},
    {"turning", true, false, "Turning", "Turning"},
    {"punch", false, true, "Punch and Nibble", "Punch"},
};

struct ToolDataTest : ToolingFixture, ::testing::Test {
    // Sets the turning mode, the checked control and the tool folders together, since leaving one
    // behind would mix two kinds. It has to run before a tooling file of that kind is read.
    void UseKind(const ShippedKind& kind) {
        Config.TurningMode = kind.lathe ? 1 : 0;
        Control.Checked = kind.lathe ? ControlType::FanucTurn1 : kind.punch ? ControlType::CNCGravik : ControlType::FanucMill1;
        Machine.Values.ToolFolders = ToolFoldersOfKind(kind.lathe, kind.punch);
    }
    static std::string Shipped(const std::string& relative) { return std::string(TRUNOVO_DATA) + "/" + relative; }
};

TEST_F(ToolDataTest, EveryShippedDesignReads) {
    for (const char* folder : {"Milling Tools", "Turning Tools", "Punch and Nibble"}) {
        const auto files = platform::ListFolder(Shipped(folder), "*.dsg");
        // Without this an empty or misspelt folder would pass, as the loop below would simply not
        // run.
        EXPECT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            const auto lines = platform::ReadTextLines(Shipped(std::string(folder) + "/" + file));
            // Stops the test here, because the lines are dereferenced right after.
            ASSERT_TRUE(lines) << file;
            const ToolDesign d = ParseToolDesign(*lines);
            // A search backwards from position 0 can only match at the very start, so a result of
            // 0 means that the line begins with this text.
            EXPECT_EQ(lines->front().rfind("DESIGN SIZE MM ", 0), 0u) << file;
            EXPECT_GT(d.Length, 0) << file;
            EXPECT_GT(d.Width, 0) << file;
            EXPECT_FALSE(d.Records.empty()) << file;
            // A round trip: parsing a design and writing it again must give exactly the lines of
            // the file, so a difference in spacing or number format fails too.
            EXPECT_EQ(BuildToolDesignLines(d, NumberStyle{3}), *lines) << file;
        }
    }
}

TEST_F(ToolDataTest, ShippedToolingNamesToolsThatExist) {
    for (const char* units : {"Metric", "Inches"}) {
        for (const ShippedKind& kind : kKinds) {
            SCOPED_TRACE(std::string(units) + " " + kind.control);
            UseKind(kind);
            // Clears the tools of the kind tested before, so that its rows cannot be counted as
            // this one's.
            Machine.Tools = {};
            // The path ends in the base name without an extension, for instance Metric/Machine
            // Tools/Punch and Nibble/Punch.
            ASSERT_TRUE(ReadToolingFile(Shipped(std::string(units) + "/Machine Tools/" + kind.folder + "/" + kind.base),
                                        Context));
            int tools = 0;
            for (int row = 1; row <= kLastToolRow; ++row) {
                // Column 1 holds the tool's name and column 7 its chuck; a row without a name is
                // an unused one.
                const std::string name = Table().Cell(row, 1);
                if (name.empty()) continue;
                ++tools;
                const std::string chuck = Table().Cell(row, 7);
                // A lathe tool has a single picture next to its design, and its chuck cell holds
                // the fixed word CHUCK instead of a file name. The two chuck pictures are
                // therefore checked once, after the loops.
                if (kind.lathe) {
                    EXPECT_TRUE(platform::FileExists(Shipped("Turning Tools/" + name + ".bmp"))) << name;
                    EXPECT_TRUE(platform::FileExists(Shipped("Turning Tools/" + name + ".dsg"))) << name;
                    EXPECT_EQ(chuck, "CHUCK");
                    continue;
                }
                const std::string folder = kind.punch ? "Punch and Nibble/" : "Milling Tools/";
                // Milling and punch tools need three numbered pictures each besides the design.
                for (const char* suffix : {"1.bmp", "2.bmp", "3.bmp", ".dsg"})
                    EXPECT_TRUE(platform::FileExists(Shipped(folder + name + suffix))) << name << suffix;
                const std::string chucks = kind.punch ? "Punch and Nibble Heads/" : "Milling Chucks/";
                EXPECT_TRUE(platform::FileExists(Shipped(chucks + chuck + ".bmp"))) << chuck;
            }
            EXPECT_GT(tools, 0);
            // Every library line names a tool row of the table.
            for (const std::string& line : Library()) {
                // The first number in the line is taken as the row and must also appear after the
                // word Tool: a line that yields 12 has to contain "Tool 12".
                const int row = ParseFirstInteger(line);
                ASSERT_TRUE(row >= 1 && row <= kLastToolRow) << line;
                EXPECT_NE(line.find("Tool " + std::to_string(row)), std::string::npos) << line;
            }
            EXPECT_FALSE(Library().empty());
        }
    }
    for (const char* chuck : {"CHUCK1.bmp", "CHUCK2.bmp"})
        EXPECT_TRUE(platform::FileExists(Shipped(std::string("Turning Chucks/") + chuck)));
}

TEST_F(ToolDataTest, EveryShippedLibraryToolShowsWithoutComplaint) {
    // The installation is the shipped data folder, read only.
    const std::string install = TRUNOVO_DATA;
    // Uses the fixture's state but takes the shipped data as the installation folder, so that
    // pictures and designs are looked up there.
    MachineTypeContext shipped{Machine, Config, Control, install, Numbers, Messages, Shown, Neighbours};
    ToolingContext tooling{shipped, Coordinates, Tools, Views, Around, Boxes};
    ToolPages pages{tooling};
    for (const ShippedKind& kind : kKinds) {
        SCOPED_TRACE(kind.control);
        UseKind(kind);
        ASSERT_TRUE(ReadToolingFile(Shipped(std::string("Metric/Machine Tools/") + kind.folder + "/" + kind.base),
                                    shipped));
        // Runs after the tooling file was read for this kind; the checks below make sure that both
        // lists were filled.
        pages.LoadToolingLists();
        EXPECT_FALSE(Tools.Tooling.BitMapList.empty());
        EXPECT_FALSE(Tools.Tooling.ChuckList.empty());
        for (int line = 0; line < static_cast<int>(Library().size()); ++line) {
            // Empties the picture and the design lines before each selection, so that the previous
            // tool's results cannot satisfy the checks.
            Tools.Library.Image4 = {};
            Tools.ToolDesignLines.clear();
            pages.SelectLibraryLine(line);
            // The click acts on the line selected just before, so the two calls have to stay in
            // this order.
            pages.ToolLibraryListClick();
            EXPECT_FALSE(Tools.Library.Image4.Image.isNull()) << Library()[static_cast<std::size_t>(line)];
            EXPECT_FALSE(Tools.ToolDesignLines.empty()) << Library()[static_cast<std::size_t>(line)];
            // Brings the selected tool to the main window's pictures. Lathe tools fill the holder
            // picture and Image8, the other kinds Image5.
            ShowSelectedToolImages(tooling);
            if (kind.lathe) {
                EXPECT_FALSE(Tools.Main.TurnToolHolderPicture.Image.isNull());
                EXPECT_FALSE(Tools.Main.Image8.Image.isNull());
            } else {
                EXPECT_FALSE(Tools.Main.Image5.Image.isNull());
                // The selected row must name a real chuck and not the placeholder for none.
                EXPECT_NE(Table().Cell(Around.ToolRow, 7), "NOCHUCK");
            }
        }
        // The shown texts are not cleared between kinds, so a complaint from one kind also fails
        // the check for those after it.
        EXPECT_TRUE(Shown.Texts.empty());
    }
}

}  // namespace
}  // namespace trunovo::shared
