// A Heidenhain ISO program run from the main window's Cycle Start in the
// whole program: the blank and tool it defines are taken at cycle start,
// and the shipped example runs to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/heidenhain_program_fixture.h"
#include "app/machine_kind_parts.h"
#include "app/ui/editor_widget.h"
#include "app/ui/run_control_parts.h"
#include "app/ui/run_control_strips.h"
#include "shared/machine_settings.h"

namespace trunovo::app {
namespace {

// Heidenhain ISO chosen.
class HeidenhainIsoProgram : public testing::HeidenhainProgramFixture {
protected:
    HeidenhainIsoProgram() : HeidenhainProgramFixture("HeidenHainISO1") {}
};

TEST_F(HeidenhainIsoProgram, CycleStartTakesTheBlankAndToolFromTheProgramAndRunsToItsEnd) {
    shared::MachineSettings& settings = Program->MachineType().Settings;
    settings.AutoToolOffsets = true;
    settings.EditBilletLength = "200";
    settings.EditBilletWidth = "150";
    settings.EditBilletDepth = "30";
    Program->Window().Editor()->SetLines({"%7 G71 *", "N10 G30 G17 X-10 Y-20 Z-40 *", "N20 G31 X+100 Y+80 Z+0 *",
                                          "N30 G99 T2 L+0 R+4 *", "N40 G17 T2 S1000 *", "N50 G00 X+0 Y+0 Z+5 *",
                                          "N60 G01 X+50 F200 *", "N70 M30 *", "N9999 %7 G71 *"});
    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    // The corners (-10, -20, -40) and (100, 80, 0): 110 by 100 by 40.
    EXPECT_FLOAT_EQ(settings.EditBilletLength.Number(), 110.0f);
    EXPECT_FLOAT_EQ(settings.EditBilletWidth.Number(), 100.0f);
    EXPECT_FLOAT_EQ(settings.EditBilletDepth.Number(), 40.0f);
    const shared::BilletGeometry& billet = Program->MachineKinds().Billet();
    EXPECT_FLOAT_EQ(billet.BilletShift.X, 10.0f);
    EXPECT_FLOAT_EQ(billet.BilletShift.Y, 20.0f);
    EXPECT_FLOAT_EQ(billet.BilletDepthValue, 40.0f);
    // Tool 2: radius 4, diameter 8, in the library and in the tool field.
    const shared::MachineTypeState& machine = Program->MachineType();
    EXPECT_FLOAT_EQ(machine.Tools.Number(2, 2), 4.0f);
    EXPECT_FLOAT_EQ(machine.Tools.Number(2, 3), 8.0f);
    EXPECT_EQ(Program->ControlStrips().Strips().FieldText("ToolLabel"), "2");
    const std::vector<std::string>& library = machine.ToolLibraryList;
    EXPECT_TRUE(std::any_of(library.begin(), library.end(),
                            [](const std::string& line) { return line.rfind("Tool 2 ", 0) == 0; }))
        << ::testing::PrintToString(library);
    ExpectToolAt(50, 0, 5);
}

// A newcomer's way: the shipped example loaded through the File menu runs
// its label section, polar circle and pecking cycle to the end.
TEST_F(HeidenhainIsoProgram, TheShippedExampleLoadsAndRunsToItsEnd) {
    ASSERT_EQ(LoadThroughFileMenu("CncFiles/HeidIS0/Example.iso"), 1u);
    const std::vector<std::string> lines = Program->Window().Editor()->Lines();
    ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(lines.front(), "%1 G71 *");

    RunToEnd();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    // Last the hole at the pole (40, 30), and up to Z 10.
    ExpectToolAt(40, 30, 10);
}

}  // namespace
}  // namespace trunovo::app
