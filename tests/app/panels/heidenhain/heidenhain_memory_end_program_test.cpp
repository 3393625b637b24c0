// A Heidenhain 155 memory program longer than the panel's grid in the whole
// program: the panel says at set-up how many lines it left out, AUTO and
// Cycle Start run the thousand rows it took and the run, reaching the last
// row without an end block, says so and stops the spindle (it used to end
// there with the spindle turning and no word); Store Memory leaves the
// whole file as it was. A memory of exactly a thousand rows runs to its END
// PGM and is stored unchanged.
// An MDI block on the conversational panels (145, 155, 355), typed key by
// key, has no end block either and needs none: Cycle Start runs it and the
// spindle is left as its M words say (M3 keeps it turning, no word about an
// end block); a program run from the same panel that runs off its last row
// is still told and stops the spindle.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

constexpr int kMsgRowsLeftOut = 818;
constexpr int kMsgCutNotStored = 819;
constexpr int kMsgRunWithoutEndBlock = 812;

// The whole program with no control's panel yet: a conversational panel is
// shown over a memory of the test's own, and its runs end as a student's do.
class HeidenhainPanelEndProgram : public testing::HeidenhainProgramFixture {
protected:
    HeidenhainPanelEndProgram() : HeidenhainProgramFixture("FanucMill1") {}

    // The memory written into the control's folder ("Heid155"), then the
    // panel of the Control Type menu's item shown over it.
    void ShowPanelOver(const char* controlItem, const char* folder, const Lines& memory) {
        ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, folder, Dir.Path()));
        ASSERT_TRUE(platform::WriteTextLines(MemoryFile(folder), memory));
        Program->Window().MenuItem(QStringLiteral("ShowMdiPanel1"))->trigger();
        Program->Window().MenuItem(QString::fromLatin1(controlItem))->trigger();
        ASSERT_TRUE(Program->HeidenhainParts().Window().isVisible());
    }
    void Press(const std::string& keys) { testing::PressPanelKeys(Program->HeidenhainParts().Window(), keys); }
    std::string MemoryFile(const char* folder) {
        return platform::RealPath(Dir.File(std::string(folder) + "/Memory.Clt"));
    }
    bool Said(int message) {
        const Lines said = Boxes.Texts();
        const std::string text = Program->Messages().Text(message);
        for (const std::string& box : said)
            if (box.rfind(text, 0) == 0) return true;
        return false;
    }
    // Cycle Start (the program in the panel's AUTO, the typed block in
    // MDI), then the machine's ticks until the run stops.
    void RunPanelProgram() {
        Click(*Program, "go");
        ASSERT_TRUE(Program->App().ProgramRunning);
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int tick = 0; tick < 400000 && Program->App().ProgramRunning && timer.Tick();) ++tick;
        EXPECT_FALSE(Program->App().ProgramRunning);
    }
};

class HeidenhainMemoryEndProgram : public HeidenhainPanelEndProgram {
protected:
    // A memory of `lines` lines in the form the grid writes its rows: the
    // frame, a tool, the spindle on above the work, then the tool down to
    // Z-1 and short feed moves, and at the end STOP M30 and END PGM.
    static Lines Raster(int lines) {
        Lines program = {"0 BEGIN PGM 9 MM", "1 TOOL DEF  1 L+0.000 R+5.000", "2 TOOL CALL  1 Z S1000",
                         "3 L X+0.000 Y+0.000 Z+5.000 R0 FMAX M3", "4 L Z-1.000 R0 F500.000 M"};
        for (int row = 5; row < lines - 2; ++row)
            program.push_back(std::to_string(row) + " L X+" + std::to_string(row % 2) + ".000 R0 F500.000 M");
        program.push_back(std::to_string(lines - 2) + " STOP M30");
        program.push_back(std::to_string(lines - 1) + " END PGM 9 MM");
        return program;
    }
    void ShowPanelOver(const Lines& memory) {
        HeidenhainPanelEndProgram::ShowPanelOver("HeidenHain155", "Heid155", memory);
    }
    std::string MemoryFile() { return HeidenhainPanelEndProgram::MemoryFile("Heid155"); }
};

TEST_F(HeidenhainMemoryEndProgram, ACutMemoryRunsToItsLastRowSaysSoAndStopsTheSpindle) {
    // 1 200 lines: rows 0 to 999 taken, 200 left out (STOP M30 and END PGM
    // among them).
    const Lines memory = Raster(1200);
    ShowPanelOver(memory);
    EXPECT_TRUE(Said(kMsgRowsLeftOut)) << ::testing::PrintToString(Boxes.Texts());
    Boxes.Clear();

    RunPanelProgram();
    EXPECT_TRUE(Said(kMsgRunWithoutEndBlock)) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(Program->Interpreter().SpindleRunning, 0);
    // Row 999 (odd) left the tool at X1, still at Z-1.
    ExpectToolAt(1, 0, -1);

    // Store Memory refuses to write the cut copy over the file.
    Boxes.Clear();
    Program->Window().MenuItem(QStringLiteral("StoreMemory1"))->trigger();
    EXPECT_TRUE(Said(kMsgCutNotStored)) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(platform::ReadTextLines(MemoryFile()), memory);
}

TEST_F(HeidenhainMemoryEndProgram, AThousandRowMemoryRunsToItsEndAndIsStoredUnchanged) {
    const Lines memory = Raster(1000);
    ShowPanelOver(memory);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());

    RunPanelProgram();
    // M30 on row 998 ended the run with the spindle stopped, without a word.
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(Program->Interpreter().SpindleRunning, 0);

    Program->Window().MenuItem(QStringLiteral("StoreMemory1"))->trigger();
    EXPECT_FALSE(Said(kMsgCutNotStored));
    EXPECT_EQ(platform::ReadTextLines(MemoryFile()), memory);
}

// The panel shows the rows around the block that runs; a tick of a run at
// top speed may run several blocks, and the rows are written (and the
// window repainted) once a tick, for the last of them, not once a block.
// GOTO to the last row of a long memory writes them once too.
TEST_F(HeidenhainMemoryEndProgram, ARunAndAGotoShowTheRowsOncePerTickAndPerKey) {
    ShowPanelOver(Raster(1000));
    ProgramSimulation& simulation = Program->Simulation();
    const auto toWindow = simulation.OnShowHeidenhainDisplay;
    int showings = 0;
    int lastRow = -1;
    simulation.OnShowHeidenhainDisplay = [&](const interpreter::HeidenhainDisplay& display) {
        ++showings;
        lastRow = display.Lines[1].Row;
        toWindow(display);
    };
    // The graphics speed at its top: room for many queued lines a tick.
    simulation.Controls().SpeedPosition = 0;
    Click(*Program, "go");
    ASSERT_TRUE(Program->App().ProgramRunning);
    platform::Timer& timer = simulation.MachineTimer();
    int ticks = 0, busiest = 0;
    for (; ticks < 400000 && Program->App().ProgramRunning; ++ticks) {
        const int before = showings;
        if (!timer.Tick()) break;
        busiest = std::max(busiest, showings - before);
    }
    EXPECT_FALSE(Program->App().ProgramRunning);
    // A thousand rows in fewer ticks: some tick ran several blocks.
    EXPECT_LT(ticks, 990);
    EXPECT_EQ(busiest, 1);
    // The last showing reached the window: the row the run ended on (the
    // M30 of row 998 rewinds to row 0), on the second of the four line
    // pairs, which holds the current row.
    EXPECT_EQ(lastRow, 0);
    EXPECT_EQ(Program->HeidenhainParts().Window().Field("Line2a_0")->text(), QStringLiteral(" 0"));

    // EDIT, GOTO 998 ENT (the last row GOTO takes): the rows are written
    // once, around row 998.
    Press("ButtonEdit155");
    showings = 0;
    Press("ButtonGoto155 button9_155 button9_155 button8_155 ButtonEnt155");
    EXPECT_EQ(Program->HeidenhainParts().Grid().CurrentLine(), 998);
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(lastRow, 998);
    // One row down, then one more wraps to row 0 (the program fills the
    // grid): once a key.
    Press("ButtonDownArrow155 ButtonDownArrow155");
    EXPECT_EQ(showings, 3);
    EXPECT_EQ(lastRow, 0);
    simulation.OnShowHeidenhainDisplay = toWindow;
}

struct MdiDialect {
    const char* Name;
    const char* ControlItem;
    const char* Folder;
    // MDI, then L X+50 R0 F250 M3 on the dialect's own keys.
    const char* MdiKeys;
    const char* AutoKey;
    // A memory that runs off its last row: the spindle on, then a feed
    // move to X+20, and no END PGM, STOP M02 or M30.
    Lines Memory;
};

void PrintTo(const MdiDialect& d, std::ostream* os) { *os << d.Name; }

const MdiDialect kMdiDialects[] = {
    {"145", "Heidenhain145", "Heid145",
     "Buttonmdi xbutton button5 button0 ButtonEnt ButtonEnt button2 button5 button0 ButtonEnt button3 ButtonEnt",
     "ButtonAutoRun",
     {"1 TOOL DEF 1 L+0 R+5", "2 TOOL CALL 1 Z S1000", "3 L X+0 Y+0 Z+5 R0 F MAX M03", "4 L X+20 R0 F500"}},
    {"155", "HeidenHain155", "Heid155",
     "ButtonMdi155 ButtonX155 button5_155 button0_155 ButtonEnt155 ButtonEnt155 button2_155 button5_155 "
     "button0_155 ButtonEnt155 button3_155 ButtonEnt155",
     "ButtonRun155",
     {"0 BEGIN PGM 9 MM", "1 TOOL DEF 1 L+0 R+5", "2 TOOL CALL 1 Z S1000", "3 L X+0 Y+0 Z+5 R0 F MAX M03",
      "4 L X+20 R0 F500"}},
    {"355", "HeidenHain355", "Heid355",
     "ButtonMdi155 ButtonX155 button5_155 button0_155 ButtonEnt155 ButtonEnt155 button2_155 button5_155 "
     "button0_155 ButtonEnt155 button3_155 ButtonEnt155",
     "ButtonRun155",
     {"0 BEGIN PGM 9 MM", "1 TOOL DEF 1 L+0 R+5", "2 TOOL CALL 1 Z S1000", "3 L X+0 Y+0 Z+5 R0 F MAX M03",
      "4 L X+20 R0 F500"}},
};

class HeidenhainMdiRunProgram : public HeidenhainPanelEndProgram,
                                public ::testing::WithParamInterface<MdiDialect> {
protected:
    float WorkX() const {
        const interpreter::InterpreterState& s = Program->Interpreter();
        return s.ToolPosition.X - s.WorkDatum.X;
    }
};

TEST_P(HeidenhainMdiRunProgram, AnMdiBlockKeepsItsSpindleAndAProgramRunOffItsLastRowIsStillTold) {
    const MdiDialect& d = GetParam();
    ShowPanelOver(d.ControlItem, d.Folder, d.Memory);
    Boxes.Clear();

    // MDI: the block typed key by key, then Cycle Start.
    Press(d.MdiKeys);
    ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    RunPanelProgram();
    EXPECT_FALSE(Said(kMsgRunWithoutEndBlock)) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(Program->Interpreter().SpindleRunning, 1);
    EXPECT_NEAR(WorkX(), 50, 1e-3);

    // The same panel's program in AUTO: it runs off its last row, which
    // is said, and the spindle its M03 started is stopped.
    Boxes.Clear();
    Press(d.AutoKey);
    RunPanelProgram();
    EXPECT_TRUE(Said(kMsgRunWithoutEndBlock)) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(Program->Interpreter().SpindleRunning, 0);
    EXPECT_NEAR(WorkX(), 20, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Dialects, HeidenhainMdiRunProgram, ::testing::ValuesIn(kMdiDialects),
                         [](const ::testing::TestParamInfo<MdiDialect>& info) {
                             return std::string("Heidenhain") + info.param.Name;
                         });

}  // namespace
}  // namespace trunovo::app
