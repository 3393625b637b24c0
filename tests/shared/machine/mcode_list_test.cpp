#include "shared/machine/mcode_list.h"

#include <gtest/gtest.h>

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
        f.Dir.WriteBytes("Metric/Machine Tools/Milling/x/Mill.mcf", "WRONG=M99\r\n");
        f.Dir.WriteBytes("Metric/Machine Tools/Milling/MCODES.MCF", "SPINDLEON=M3\r\n");
        f.Dir.WriteBytes("Metric/Machine Tools/Turning/Lathe.mcf", "SPINDLEON=M03T\r\n");
        f.Config.MetricUnits = c.metric;
        f.Config.TurningMode = c.turning;
        f.Control.Checked = c.control;
        f.Machine.McodeList = {"stale"};
        LoadMcodeList(c.machine, f.Context);
        EXPECT_EQ(f.Machine.McodeList, c.expected);
    }
}

TEST(MachineLinkFile, PortAndWaitOnTwoLines) {
    MachineTypeFixture f;
    f.Dir.WriteBytes("Machine Tools/.keep", "");
    ASSERT_TRUE(WriteMachineLinkFile(f.InstallFolder, "Machine Tools", "COM 2", "10", f.Messages, f.Shown));
    EXPECT_EQ(f.Dir.ReadBytes("Machine Tools/Morrel.Lnk"), "COM 2\r\n10\r\n");
    EXPECT_FALSE(WriteMachineLinkFile(f.InstallFolder, "McTools", "COM 1", "10", f.Messages, f.Shown));
    EXPECT_EQ(f.Shown.Texts, std::vector<std::string>{f.Messages.Text(286) + "  " + f.Dir.File("McTools/Morrel.Lnk")});
}

}  // namespace
}  // namespace trunovo::shared
