// A Heidenhain ISO program run from the main window's Cycle Start in the
// whole program: the blank and tool it defines are taken at cycle start,
// and the shipped example runs to its end; with the panel shown, its
// display lines show the memory program and a run of the panel's list
// moves the highlight along.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>

#include "app/heidenhain_program_fixture.h"
#include "app/machine_kind_parts.h"
#include "app/ui/editor_widget.h"
#include "app/ui/run_control_parts.h"
#include "app/ui/run_control_strips.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "platform/text_file.h"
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

// The panel shown, then Heidenhain ISO chosen: its memory program is the
// panel's list.
class HeidenhainIsoPanelProgram : public testing::HeidenhainProgramFixture {
protected:
    HeidenhainIsoPanelProgram() : HeidenhainProgramFixture("FanucMill1") {}

    void SetUp() override {
        HeidenhainProgramFixture::SetUp();
        ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, "HeidIs0", Dir.Path()));
        Program->Window().MenuItem(QStringLiteral("ShowMdiPanel1"))->trigger();
        Program->Window().MenuItem(QStringLiteral("HeidenHainISO1"))->trigger();
        Boxes.Clear();
    }
    heidenhain::CrtForm& Form() { return Program->HeidenhainParts().Window(); }
    std::string DisplayLine(int n) { return Form().Line("ISOLine_" + std::to_string(n))->text().toStdString(); }
    // The text of the highlighted display line; empty when none is.
    std::string Highlighted() {
        for (const heidenhain::IsoDisplayLineState& line : Program->HeidenhainParts().Grid().State().IsoScreen.Lines)
            if (line.Highlighted && !line.Text.empty()) return line.Text;
        return {};
    }
};

TEST_F(HeidenhainIsoPanelProgram, TheDisplayLinesShowTheListAndCycleStartRunsIt) {
    ASSERT_TRUE(Form().isVisible());
    const std::vector<std::string> memory = *platform::ReadTextLines(Dir.File("HeidIs0/Memory.Clt"));
    ASSERT_EQ(memory.size(), 15u);
    const std::vector<std::string>& list = Program->HeidenhainParts().Grid().State().IsoList;
    EXPECT_EQ(list, memory);
    // AUTO on line 0: the first display line empty, the program from the
    // second on, its start line highlighted.
    ASSERT_TRUE(Form().Lamps().Lit(heidenhain::Lamp::LedRun));
    EXPECT_EQ(DisplayLine(1), "");
    EXPECT_EQ(DisplayLine(2), "%1 G71 *");
    EXPECT_EQ(DisplayLine(3), "N10 G30 G17 X+0 Y+0 Z-20 *");
    EXPECT_EQ(DisplayLine(8), "N60 X+10 Y+10 *");
    EXPECT_EQ(Highlighted(), "%1 G71 *");

    // Cycle Start copies the list into the editor and runs it; the
    // highlight follows the blocks.
    Program->Window().Editor()->SetLines({"G00 X0"});
    Click(*Program, "go");
    ASSERT_TRUE(Program->App().ProgramRunning);
    EXPECT_EQ(Program->Window().Editor()->Lines(), memory);
    std::vector<std::string> seen;
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 400000 && timer.Tick(); ++tick)
        if (seen.empty() || seen.back() != Highlighted()) seen.push_back(Highlighted());
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    for (const char* block : {"N60 X+10 Y+10 *", "N80 X+90 F200 *", "N110 Y+10 *"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), block), seen.end()) << block << ::testing::PrintToString(seen);
    ExpectToolAt(10, 10, 5);
}

}  // namespace
}  // namespace trunovo::app
