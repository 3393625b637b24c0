// Start-up loads the machine type the configuration names, choosing a control
// loads the one it remembers, and closing writes the machine type back.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// The shipped installation: message files, configuration, machine data and
// the tool pictures (a missing tool picture is reported).
TEST(MachineTypeStartup, LoadsTheConfiguredMachineSwitchesWithTheControlAndSavesOnClose) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(boxes.Texts().empty());

    shared::MachineTypeState& machine = program.MachineType();
    EXPECT_EQ(machine.Folder.MachineToolsFolder, "Machine Tools");
    EXPECT_TRUE(machine.MachineLoaded);
    EXPECT_EQ(program.Config().MachineFileName, "Milling");
    EXPECT_EQ(machine.Settings.EditMaxX, "250");
    EXPECT_EQ(machine.Settings.SyntaxCheckerEdit, "Milling");
    EXPECT_GT(machine.Syntax.GcodeCfgCount(), 0);
    EXPECT_FALSE(machine.McodeList.empty());
    EXPECT_EQ(machine.Tools.Cell(1, 1), "SLOTDRILL");

    // A lathe control loads the machine type it remembers ("Turning").
    program.Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(program.Config().MachineFileName, "Turning");
    EXPECT_EQ(machine.Settings.SyntaxCheckerEdit, "Turning");
    EXPECT_EQ(machine.Tools.Cell(1, 1), "ROUGHING");

    // Closing writes the active machine type back into the students' tree.
    machine.Settings.EditMaxZ = "275";
    program.Window().close();
    const auto lines = *platform::ReadTextLines(dir.File("Metric/Machine Tools/Turning/Turning.Mch"));
    EXPECT_EQ(lines.at(4), "MaxZ          =275");
    // The only box is the question whether to close.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{program.Messages().Text(268)});
}

// A machine type without its controller port settings gets them written
// from the port as it starts: COM 1, 19200 baud, no parity, 8 data bits,
// 1 stop bit; the port stays closed.
TEST(MachineTypeStartup, AMachineTypeWithoutPortSettingsGetsTheControllersStartValues) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    const std::string dnf = dir.File("Metric/Machine Tools/Milling/Milling.dnf");
    ASSERT_TRUE(platform::DeleteFile(dnf));
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(boxes.Texts().empty());
    const auto lines = platform::ReadTextLines(dnf);
    ASSERT_TRUE(lines.has_value());
    ASSERT_GE(lines->size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines->begin(), lines->begin() + 5),
              (std::vector<std::string>{"1", "0", "8", "1", "19200"}));
    EXPECT_EQ(program.MachineType().MintPort, shared::MintPortAtStart());
    EXPECT_FALSE(program.MachineLink().Port().IsOpen());
}

}  // namespace
}  // namespace trunovo::app
