/*
 * Checks how a machine's M-code list is found, loaded and repaired, and how the small machine link
 * file is written. Each case builds a fresh fixture, lays out .mcf files in the scratch folder,
 * calls LoadMcodeList and compares the list left in the machine state with the messages shown. The
 * link file test compares the written bytes and the message given when writing fails.
 */
#include "shared/machine/mcode_list.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_link_file.h"
#include "shared/machine/machine_type_test_fixture.h"

namespace trunovo::shared {
namespace {

TEST(McodeList, TheMachinesFileElseMcodesElseNothing) {
    struct Case {
        const char* name;
        std::uint8_t metric, turning;
        ControlType control;
        const char* machine;
        std::vector<std::string> expected;
    };
    // The extension of the machine's name is replaced: "Mill.Mch" leads to Mill.mcf. Units and
    // turning mode choose the folder, but a punch control still reads from Milling, unlike the
    // fixture's DataFile. The inch case finds neither its own file nor a default, since only
    // metric files are written below, and must end with an empty list.
    const Case cases[] = {
        {"own file, lines unchanged", 1, 0, ControlType::FanucMill1, "Mill.Mch", {"Spindle On=M03", " COOLANTON=M08"}},
        {"punch reads the milling folder", 1, 0, ControlType::CNCGravik, "Punch", {"PUNCHON=M20"}},
        {"fallback", 1, 0, ControlType::FanucMill1, "Other", {"SPINDLEON=M3"}},
        {"lathe folder", 1, 1, ControlType::FanucTurn1, "Lathe", {"SPINDLEON=M03T"}},
        {"inch tree without any file", 0, 0, ControlType::FanucMill1, "Mill", {}},
        {"a name that is a path falls back", 1, 0, ControlType::FanucMill1, "x/Mill", {"SPINDLEON=M3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MachineTypeFixture f;
        f.Dir.WriteBytes("Metric/Machine Tools/Milling/Mill.mcf", "Spindle On=M03\r\n COOLANTON=M08\r\n");
        f.Dir.WriteBytes("Metric/Machine Tools/Milling/Punch.mcf", "PUNCHON=M20\r\n");
        // This file does exist, so the path case proves that "x/Mill" is refused as a name and not
        // merely found missing.
        f.Dir.WriteBytes("Metric/Machine Tools/Milling/x/Mill.mcf", "WRONG=M99\r\n");
        f.Dir.WriteBytes("Metric/Machine Tools/Milling/MCODES.MCF", "SPINDLEON=M3\r\n");
        f.Dir.WriteBytes("Metric/Machine Tools/Turning/Lathe.mcf", "SPINDLEON=M03T\r\n");
        f.Config.MetricUnits = c.metric;
        f.Config.TurningMode = c.turning;
        f.Control.Checked = c.control;
        // An entry left from before shows that loading replaces the list, even when there is
        // nothing to load.
        f.Machine.McodeList = {"stale"};
        LoadMcodeList(c.machine, f.Context);
        EXPECT_EQ(f.Machine.McodeList, c.expected);
        EXPECT_TRUE(f.Shown.Texts.empty());
    }
}

// A damaged list is named with the reason and its first bad line; the
// machine goes on with its sound entries and, for the actions they lack,
// the default list's. The file is never written.
TEST(McodeList, ADamagedListIsNamedAndTheSoundEntriesAndTheDefaultsServe) {
    std::string garbage;
    for (int k = 0; k < 600; ++k) garbage.push_back(static_cast<char>((k * 73 + 11) % 256));
    const std::string defaults = "SPINDLEON=M03\r\nCOOLANTON=M08\r\nCOOLANTOFF=M09\r\n";
    struct Case {
        const char* what;
        const char* file;  // the damaged file: the machine's or the default list
        std::string bytes;
        int reason;  // 805 empty, 842 a line that is no entry
        const char* line;
        std::vector<std::string> expected;
    };
    // In the third case "COOLANTOFF=M" has no number and is dropped, so the default's M09 fills
    // in. The machine's own " COOLANTON = M88" stays as spelled, and its blanks do not stop it
    // from counting as COOLANTON, so the default's M08 is not added. When the default list itself
    // is damaged nothing stands behind it, and only its sound entries remain.
    const Case cases[] = {
        {"emptied", "Mill.mcf", "", 805, "", {"SPINDLEON=M03", "COOLANTON=M08", "COOLANTOFF=M09"}},
        {"blank lines only", "Mill.mcf", " \r\n\t\r\n", 805, "", {"SPINDLEON=M03", "COOLANTON=M08", "COOLANTOFF=M09"}},
        {"cut in its third line", "Mill.mcf", "SPINDLEON=M3\r\n COOLANTON = M88\r\nCOOLANTOFF=M", 842, "3",
         {"SPINDLEON=M3", " COOLANTON = M88", "COOLANTOFF=M09"}},
        {"cut before its =", "Mill.mcf", "SPINDLEON=M3\r\nCOOLA", 842, "2",
         {"SPINDLEON=M3", "COOLANTON=M08", "COOLANTOFF=M09"}},
        {"random bytes", "Mill.mcf", garbage, 842, "1", {"SPINDLEON=M03", "COOLANTON=M08", "COOLANTOFF=M09"}},
        {"the default list itself cut", "Mcodes.mcf", "SPINDLEON=M03\r\nCOOLANTON=", 842, "2",
         {"SPINDLEON=M03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MachineTypeFixture f;
        f.Dir.WriteBytes("Metric/Machine Tools/Milling/Mcodes.mcf", defaults);
        // Written after the sound defaults, so the case that damages Mcodes.mcf overwrites them.
        f.Dir.WriteBytes(std::string("Metric/Machine Tools/Milling/") + c.file, c.bytes);
        const std::string path = platform::RealPath(f.Dir.File(std::string("Metric/Machine Tools/Milling/") + c.file));
        // "Other" has no list of its own, which sends the load to the default list.
        LoadMcodeList(std::string(c.file) == "Mill.mcf" ? "Mill" : "Other", f.Context);
        std::string said = f.Messages.Text(841) + "  " + path + "  " + f.Messages.Text(c.reason);
        if (*c.line) said += std::string("  line ") + c.line;
        // Comparing the whole list also checks that the damage is told once and not once per bad
        // line.
        EXPECT_EQ(f.Shown.Texts, std::vector<std::string>{said});
        EXPECT_EQ(f.Machine.McodeList, c.expected);
        EXPECT_EQ(f.Dir.ReadBytes(std::string("Metric/Machine Tools/Milling/") + c.file), c.bytes);
    }
}

TEST(MachineLinkFile, PortAndWaitOnTwoLines) {
    MachineTypeFixture f;
    // Writing a file here brings the folder into being, which the link file needs.
    f.Dir.WriteBytes("Machine Tools/.keep", "");
    ASSERT_TRUE(WriteMachineLinkFile(f.InstallFolder, "Machine Tools", "COM 2", "10", f.Messages, f.Shown));
    EXPECT_EQ(f.Dir.ReadBytes("Machine Tools/Morrel.Lnk"), "COM 2\r\n10\r\n");
    // There is no McTools folder, so the write fails and is told with the full path. The single
    // text expected below also shows that the successful write said nothing.
    EXPECT_FALSE(WriteMachineLinkFile(f.InstallFolder, "McTools", "COM 1", "10", f.Messages, f.Shown));
    EXPECT_EQ(f.Shown.Texts, std::vector<std::string>{f.Messages.Text(286) + "  " + f.Dir.File("McTools/Morrel.Lnk")});
}

}  // namespace
}  // namespace trunovo::shared
