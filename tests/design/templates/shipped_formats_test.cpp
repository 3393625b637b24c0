// The CNC formats the installation ships: the formats of each units and
// machine kind, found by the names the program builds (in whatever case the
// NEW button spells the kind), each holding every command the program
// writer asks for by name and one per type name the drawing gives, and no
// parameter line that would show no field.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "design/setup/cnc_formats.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/tooling/cutting_data_layout.h"

namespace trunovo::design {
namespace {

using Names = std::vector<std::string>;

const Names kFixedCommands{
    "A New Program",      "Define billet",           "Define Tool",     "End Program",
    "First Profile Start", "Next Profile Start",     "Move To Sub Depth", "Move To Start Depth",
    "Incremental Repeat Move", "Add SubRoutine",     "End Of SubRoutine", "Return To Profile Start",
    "Linear Traverse",    "Clockwise Arc",           "Anti Clockwise Arc", "Point"};
// The names the drawing's constructors give the entities they make.
const Names kTypeNames{"Fast Traverse",        "Rectangle",           "Circular Pocket",      "Datum",
                       "Tool Change",          "Peck Drilling",       "Leadin Toolcompleft",  "Leadout ToolCompleft",
                       "Leadin Toolcompright", "Leadout ToolCompright", "Billet",             "Misc"};
// A lathe's fast traverses named for the tool nose compensation, the
// thread item, and the thread cycle of a converted program.
const Names kTurningNames{"Toolnose Radius Left", "Toolnose Radius Right", "Cancel Tool Nose Radius",
                          "Thread Cutting", "G76 Repeat Threading"};

struct ShippedKind {
    const char* word;  // as the design window names the kind
    Names formats;
};
const ShippedKind kKinds[] = {
    {"Milling", {"Fanuc 0M", "Fanuc 21i-M", "Heidenhain ISO", "Siemens 802D Mill"}},
    {"Turning", {"EmcoTurn 242", "Fanuc 0T", "Fanuc 21i-T", "Siemens 802D Turn"}},
    {"Punch and Nibble", {"Euromac", "Gravik"}},
};

const std::string kInstall = TRUNOVO_DATA;

Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ShippedFormats, EachUnitsAndKindListsItsFormatsUnderTheFolderNamesTheProgramBuilds) {
    for (const bool metric : {true, false}) {
        for (const ShippedKind& kind : kKinds) {
            SCOPED_TRACE(std::string(metric ? "Metric " : "Inches ") + kind.word);
            // The format list's folder is spelled "\CNCformat\<units>\turning"
            // or "milling": the lookup ignores case.
            CncFormatChoice formats;
            ASSERT_TRUE(FillCncFormatList(formats, CncFormatListFolder(kInstall, metric, kind.word)));
            EXPECT_EQ(Sorted(formats.ListOfCnctypes.Items), Sorted(kind.formats));
        }
    }
}

TEST(ShippedFormats, EveryFormatHoldsEveryCommandTheWriterAsksForAndTheDrawingsTypeNames) {
    for (const bool metric : {true, false}) {
        for (const ShippedKind& kind : kKinds) {
            for (const std::string& format : kind.formats) {
                const std::string folder = CncFormatFolderOf(kInstall, metric, kind.word, format);
                SCOPED_TRACE(folder);
                Names wanted = kFixedCommands;
                wanted.insert(wanted.end(), kTypeNames.begin(), kTypeNames.end());
                if (std::string(kind.word) == "Turning")
                    wanted.insert(wanted.end(), kTurningNames.begin(), kTurningNames.end());
                for (const std::string& command : wanted)
                    EXPECT_TRUE(platform::FileExists(platform::RealPath(folder + command + ".cnc"))) << command;
            }
        }
    }
}

TEST(ShippedFormats, EveryParameterLineOfEveryTemplateShowsACuttingDataField) {
    std::set<std::string> fields;
    for (const shared::CuttingDataParameter& p : shared::CuttingDataParameters()) fields.insert(p.Line);
    int templates = 0;
    for (const char* units : {"Metric", "Inches"}) {
        for (const ShippedKind& kind : kKinds) {
            for (const std::string& format : kind.formats) {
                const std::string folder =
                    platform::RealPath(kInstall + "\\CncFormat\\" + units + "\\" + kind.word + "\\" + format);
                for (const std::string& file : platform::ListFolder(folder, "*.cnc")) {
                    ++templates;
                    const auto lines = platform::ReadTextLines(platform::JoinPath(folder, file));
                    ASSERT_TRUE(lines) << folder << " " << file;
                    for (const std::string& line : *lines)
                        if (!line.empty() && line.front() == '?')
                            EXPECT_TRUE(fields.count(line)) << folder << " " << file << ": " << line;
                }
            }
        }
    }
    // Every format was read: 30 commands a milling or punch format (the
    // converted moves' "Move Tool Up" and "Pause" among them), 34 a turning
    // one ("Pause" and "G76 Repeat Threading"), one punch format has a
    // "Circle" besides; both units.
    EXPECT_EQ(templates, 2 * (4 * 30 + 4 * 34 + 2 * 30 + 1));
}

}  // namespace
}  // namespace trunovo::design
