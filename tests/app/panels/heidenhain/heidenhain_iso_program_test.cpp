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

#include <QImage>
#include <QLabel>

#include "app/commands/machine_kind_parts.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/run/run_control_strips.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"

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

using testing::HeidenhainIsoPanelProgram;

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

// A newcomer types a block on the ISO keypad: EDIT, the 155 keypad's DOWN
// to the program's last block, then G 0 1 X 5 0 END. The block is numbered
// ten above the one it follows and goes in after it; while it is typed the
// entry field lies over the G word. In MDI a block typed the same way is
// run by the main window's Cycle Start.
TEST_F(HeidenhainIsoPanelProgram, AddressKeysTypeABlockIntoTheListAndMdiRunsOne) {
    heidenhain::ProgramGrid& grid = Program->HeidenhainParts().Grid();
    const std::vector<std::string> memory = grid.State().IsoList;
    ASSERT_EQ(memory.size(), 15u);
    // END belongs to the 155 keypad, which the ISO keypad does not cover.
    EXPECT_TRUE(Form().Key("EndButton155")->isVisibleTo(&Form()));
    testing::PressPanelKeys(Form(), "ButtonEdit155");
    for (int i = 0; i < 13; ++i) testing::PressPanelKeys(Form(), "ButtonDownArrow155");
    ASSERT_EQ(grid.CurrentLine(), 13);
    ASSERT_EQ(memory[13], "N130 M30 *");

    testing::PressPanelKeys(Form(), "SpeedButton45");
    EXPECT_EQ(grid.CurrentLine(), 14);
    EXPECT_EQ(Form().Line("ISOEditLine_A")->text(), QStringLiteral("N140 G   "));
    // The control image: the entry field, three columns wide, filled with
    // the highlight colour over the G word (columns 6 to 8 of edit line A);
    // the blank before it (column 5) stays black.
    QLabel* entry = Form().Line("ISOLcdPanel");
    EXPECT_TRUE(entry->isVisibleTo(Form().Client()));
    EXPECT_EQ(entry->text(), QStringLiteral("G"));
    const int w = Form().Screen().CrtCharWidth;
    const QPoint lineAt = Form().Line("ISOEditLine_A")->mapTo(Form().Client(), QPoint(0, 0));
    EXPECT_EQ(entry->geometry().topLeft(), lineAt + QPoint(5 * w, 0));
    EXPECT_EQ(entry->width(), 3 * w);
    const QImage image = Form().Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = image.pixel(lineAt + QPoint(5 * w + 2 * w + w / 2, 1));
    EXPECT_EQ(highlight & 0xFFFFFFu, 0xFFFF00u);  // clYellow, the ISO screen's highlight
    int filled = 0;
    for (int x = lineAt.x() + 5 * w + 1; x < lineAt.x() + 8 * w - 1; ++x)
        filled += image.pixel(x, lineAt.y() + 1) == highlight;
    EXPECT_EQ(filled, 3 * w - 2);
    EXPECT_EQ(image.pixel(lineAt + QPoint(4 * w + w / 2, 1)) & 0xFFFFFFu, 0u);

    testing::PressPanelKeys(Form(), "SpeedButton28 SpeedButton25 ButtonX155 SpeedButton23 SpeedButton28 EndButton155");
    std::vector<std::string> expected = memory;
    expected.insert(expected.begin() + 14, "N140 G01 X+50 *");
    EXPECT_EQ(grid.State().IsoList, expected);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());

    testing::PressPanelKeys(Form(), "ButtonMdi155 ButtonX155 SpeedButton26 SpeedButton28 EndButton155");
    EXPECT_EQ(grid.State().MdiBlockText, "N150 X+20 *");
    EXPECT_EQ(grid.State().IsoList, expected);
    Click(*Program, "go");
    ASSERT_TRUE(Program->App().ProgramRunning);
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 400000 && timer.Tick();) ++tick;
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    const interpreter::InterpreterState& s = Program->Interpreter();
    EXPECT_NEAR(s.ToolPosition.X, s.WorkDatum.X + 20, 1e-3);

    // Wrong entries show their messages on the error panel: END on a bare
    // address letter, then a block number already in the program.
    QLabel* error = Form().Line("ErrorPanel");
    testing::PressPanelKeys(Form(), "ButtonEdit155 SpeedButton45 EndButton155");
    EXPECT_TRUE(error->isVisibleTo(Form().Client()));
    EXPECT_EQ(error->text(), QStringLiteral("KEY NON-FUNCTIONAL"));
    testing::PressPanelKeys(Form(), "SpeedButton44 SpeedButton25 SpeedButton28 SpeedButton45");
    EXPECT_EQ(error->text(), QStringLiteral("BLOCK NUMBER ALREADY IN USE"));
}

// A newcomer walks the shipped program with the ISO cursor keys: EDIT, DOWN
// to the tool definition, RIGHT opens it and steps word by word (G99 names
// its tool number), DEL on its radius is refused. Then a G83 drilling
// cycle typed after N130, parameter by parameter, is stored by END.
TEST_F(HeidenhainIsoPanelProgram, TheCursorKeysWalkABlockAndACycleIsTypedParameterByParameter) {
    heidenhain::ProgramGrid& grid = Program->HeidenhainParts().Grid();
    const std::vector<std::string> memory = grid.State().IsoList;
    ASSERT_EQ(memory.size(), 15u);
    QLabel* entry = Form().Line("ISOLcdPanel");
    QLabel* prompt = Form().Line("PromptLine");
    QLabel* error = Form().Line("ErrorPanel");
    testing::PressPanelKeys(Form(), "ButtonEdit155 ISODownArrow ISODownArrow ISODownArrow");
    ASSERT_EQ(grid.CurrentLine(), 3);
    ASSERT_EQ(memory[3], "N30 G99 T1 L+0 R+5 *");
    testing::PressPanelKeys(Form(), "ISORightArrow");
    EXPECT_EQ(entry->text(), QStringLiteral("N30"));
    EXPECT_TRUE(entry->isVisibleTo(Form().Client()));
    EXPECT_EQ(Form().Line("ISOEditLine_A")->text(), QStringLiteral("N30 G99 T1 L+0 R+5 *"));
    testing::PressPanelKeys(Form(), "ISORightArrow");
    EXPECT_EQ(entry->text(), QStringLiteral("G99"));
    testing::PressPanelKeys(Form(), "ISORightArrow");
    EXPECT_EQ(entry->text(), QStringLiteral("T1"));
    EXPECT_EQ(prompt->text().toStdString(), Program->Messages().Text(37));
    testing::PressPanelKeys(Form(), "ISORightArrow ISORightArrow");
    EXPECT_EQ(entry->text(), QStringLiteral("R+5"));
    testing::PressPanelKeys(Form(), "ISODel");
    EXPECT_TRUE(error->isVisibleTo(Form().Client()));
    EXPECT_EQ(error->text(), QStringLiteral("KEY NON-FUNCTIONAL"));
    // Right past the last word stores the block unchanged.
    testing::PressPanelKeys(Form(), "ISORightArrow");
    EXPECT_EQ(grid.State().IsoList, memory);
    EXPECT_FALSE(entry->isVisibleTo(Form().Client()));

    for (int i = 0; i < 10; ++i) testing::PressPanelKeys(Form(), "ISODownArrow");
    ASSERT_EQ(grid.CurrentLine(), 13);
    // G 8 3 ENT, P01 -2, P02 -3 ...
    testing::PressPanelKeys(Form(), "SpeedButton45 SpeedButton20 SpeedButton27 ISOEnt SpeedButton26 ISOEnt SpeedButton27");
    EXPECT_EQ(prompt->text().toStdString(), Program->Messages().Text(20));
    EXPECT_EQ(Form().Line("ISOEditLine_A")->text().toStdString(), "N140 G83 P01 -2 P02" + std::string(10, ' '));
    EXPECT_EQ(entry->text(), QStringLiteral("-3"));
    // The control image: the entry field, ten columns wide over P02's field
    // (P02 at columns 17 to 19, the field from column 22), filled with the
    // highlight colour; the blank after P02 (column 20) stays black.
    const int w = Form().Screen().CrtCharWidth;
    const QPoint lineAt = Form().Line("ISOEditLine_A")->mapTo(Form().Client(), QPoint(0, 0));
    EXPECT_EQ(entry->geometry().topLeft(), lineAt + QPoint(21 * w, 0));
    EXPECT_EQ(entry->width(), 10 * w);
    const QImage image = Form().Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(lineAt + QPoint(29 * w + w / 2, 1)) & 0xFFFFFFu, 0xFFFF00u);
    EXPECT_EQ(image.pixel(lineAt + QPoint(19 * w + w / 2, 1)) & 0xFFFFFFu, 0u);

    testing::PressPanelKeys(Form(), "ISOEnt SpeedButton22 ISOEnt SpeedButton25 ISOEnt SpeedButton26 EndButton155");
    std::vector<std::string> expected = memory;
    expected.insert(expected.begin() + 14, "N140 G83 P01 -2 P02 -3 P03 -4 P04 1 P05 2 *");
    EXPECT_EQ(grid.State().IsoList, expected);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
