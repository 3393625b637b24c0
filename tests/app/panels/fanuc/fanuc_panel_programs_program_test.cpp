// The Fanuc panels' program lists in the whole program: a program handed
// to a panel is run from the panel's Cycle Start, which copies the list
// back into the main editor; the run's block follows on the panel's page
// with its N label, and the end of the run puts the cursor back. Save with
// the 0M panel shown writes the panel's program.
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include <cmath>
#include <set>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/fanuc_panel_parts.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/trunovo_program.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::Sender;
namespace {

using fanuc::Panel;
using Lines = std::vector<std::string>;

const Lines kMillProgram{"O0100", "N10 G00 X20. Y10. Z5.", "N20 G01 Z-2. F400.", "N30 X45. Y30.", "N40 G00 Z5.",
                         "N50 M30"};
const Lines kMillJoined{"O0100 ",         "N10 G00 X20. Y10. Z5. ", "N20 G01 Z-2. F400. ", "N30 X45. Y30. ",
                        "N40 G00 Z5. ", "N50 M30 "};
const Lines kLatheProgram{"O0100", "N10 G00 X52. Z2.", "N20 G01 Z-10. F0.2", "N30 X60.", "N40 G00 Z5.",
                          "N50 M30"};
const Lines kLatheJoined{"O0100 ",         "N10 G00 X52. Z2. ", "N20 G01 Z-10. F0.2 ", "N30 X60. ",
                         "N40 G00 Z5. ", "N50 M30 "};

struct FanucPanelPrograms : ::testing::Test {
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;

    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        for (const char* folder : {"Fanuc0M", "Fanuc21iM", "Fanuc0T", "Fanuc21iT"})
            ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, folder, Dir.Path())) << folder;
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Boxes.Clear();
    }
    QAction* Item(const char* name) { return Program->Window().MenuItem(QString::fromLatin1(name)); }
    FanucPanelParts& Panels() { return Program->ControlMenus().FanucPanels(); }
    fanuc::PanelWindowModel& Model(Panel panel) { return Panels().Panels().Model(panel); }
    shared::EditorLines& Editor() { return *Program->Window().Editor(); }
};

TEST_F(FanucPanelPrograms, EachPanelRunsItsOwnProgramFromItsCycleStart) {
    struct Case {
        const char* Item;
        Panel Id;
        Sender Key;
        const Lines& Program;
        const Lines& Joined;
    };
    const Case cases[] = {{"FanucMill1", Panel::Fanuc0M, Sender::Fanuc0M, kMillProgram, kMillJoined},
                          {"Fanuc21iM", Panel::Fanuc21iM, Sender::Fanuc21iM, kMillProgram, kMillJoined},
                          {"Fanuc21iT", Panel::Fanuc21iT, Sender::Fanuc21iT, kLatheProgram, kLatheJoined},
                          {"FanucTurn1", Panel::Fanuc0T, Sender::Fanuc0T, kLatheProgram, kLatheJoined}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        Item(c.Item)->trigger();
        if (!Item("ShowMdiPanel1")->isChecked()) Item("ShowMdiPanel1")->trigger();
        fanuc::PanelWindowModel& model = Model(c.Id);
        ASSERT_TRUE(model.Visible());

        // The lesson's hand-over: the editor's program into the panel, then
        // the panel's AUTO.
        Editor().SetLines(c.Program);
        model.CopyEditorToPanel();
        EXPECT_EQ(model.ProgramList().size(), 6u);
        EXPECT_EQ(model.ProgramList()[3], c.Program[3] + " ;");
        Panels().FanucAutoClick(c.Id);
        ASSERT_EQ(Program->App().MachineMode, 2);

        // The panel's Cycle Start takes the panel's program, not the
        // editor's.
        Editor().SetLines({"G00 X0"});
        Program->ControlStrips().Actions().CycleStartClick(c.Key);
        EXPECT_EQ(Editor().Lines(), c.Joined);
        ASSERT_TRUE(Program->App().ProgramRunning);

        std::set<std::string> labels;
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) {
            timer.Tick();
            labels.insert(model.State().BlockNumber);
        }
        EXPECT_FALSE(Program->App().ProgramRunning);
        EXPECT_EQ(Program->Interpreter().RunStatusText, Program->Messages().Text(58));
        // The interpreter runs a few blocks ahead of the drawing: the panel
        // showed block labels of the program only, and the long feed of
        // N20 (many ticks) among them.
        const std::set<std::string> programLabels{"N0000", "N10", "N20", "N30", "N40", "N50"};
        for (const std::string& label : labels) EXPECT_TRUE(programLabels.count(label)) << label;
        EXPECT_TRUE(labels.count("N20")) << ::testing::PrintToString(labels);
        // The end of the run left the current line in the list and the
        // cursor on its row of the first page.
        const int line = Program->Interpreter().CurrentLine;
        EXPECT_GE(line, 0);
        EXPECT_LT(line, 6);
        EXPECT_EQ(model.State().PageTop, 0);
        EXPECT_EQ(model.State().ScreenRow, line + 1);
        EXPECT_EQ(model.State().WordColumn, 1);
        EXPECT_EQ(model.ProgramName(), "O0100");
        EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
        Boxes.Clear();
    }
    // The 0M's name is the program the sub-program calls come back to.
    EXPECT_EQ(Program->Host().Switches().PanelProgramName, "O0100");
}

TEST_F(FanucPanelPrograms, SaveWithThe0MPanelShownWritesThePanelsProgram) {
    Item("FanucMill1")->trigger();
    Item("ShowMdiPanel1")->trigger();
    Editor().SetLines(kMillProgram);
    Model(Panel::Fanuc0M).CopyEditorToPanel();
    Editor().SetLines({"G00 X0"});
    Program->Files().State().SaveFileName = Dir.File("panel.fnm");
    Item("SaveCncProgram1")->trigger();
    EXPECT_EQ(platform::ReadTextLines(Dir.File("panel.fnm")), kMillJoined);
    EXPECT_EQ(Editor().Lines(), kMillJoined);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(FanucPanelPrograms, ALitBlockDeleteOnThe0MSkipsTheSlashBlocks) {
    Item("FanucMill1")->trigger();
    Item("ShowMdiPanel1")->trigger();
    Editor().SetLines({"O0101", "G00 X20. Y10. Z5.", "/G00 X99.", "G01 X30. F400.", "M30"});
    Model(Panel::Fanuc0M).CopyEditorToPanel();
    QToolButton* blockDelete = Panels().Window(Panel::Fanuc0M).Key("BlockDelet");
    ASSERT_NE(blockDelete, nullptr);
    blockDelete->click();
    EXPECT_TRUE(Model(Panel::Fanuc0M).Keys().BlockDeleteLit);
    Panels().FanucAutoClick(Panel::Fanuc0M);
    Program->ControlStrips().Actions().CycleStartClick(Sender::Fanuc0M);
    ASSERT_TRUE(Program->App().ProgramRunning);
    const interpreter::InterpreterState& s = Program->Interpreter();
    // From X 20 on the tool goes to X 30 only: the X 99 block is skipped.
    bool atTwenty = false;
    float furthest = 0;
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) {
        timer.Tick();
        const float x = s.ToolPosition.X - s.WorkDatum.X;
        atTwenty = atTwenty || std::abs(x - 20.0f) < 0.001f;
        if (atTwenty) furthest = std::max(furthest, x);
    }
    EXPECT_TRUE(atTwenty);
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + 30);
    EXPECT_LT(furthest, 31.0f);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(FanucPanelPrograms, The21iMsSingleBlockStopsAfterEachBlockUntilCycleStart) {
    Item("Fanuc21iM")->trigger();
    Item("ShowMdiPanel1")->trigger();
    Editor().SetLines(kMillProgram);
    Model(Panel::Fanuc21iM).CopyEditorToPanel();
    Panels().FanucAutoClick(Panel::Fanuc21iM);
    Panels().Window(Panel::Fanuc21iM).Key("SinglBlock")->click();
    ASSERT_TRUE(Program->Simulation().Controls().SingleBlock);
    Editor().SetLines({"G00 X0"});
    fanuc::MachineActionService& actions = Program->ControlStrips().Actions();
    actions.CycleStartClick(Sender::Fanuc21iM);
    EXPECT_EQ(Editor().Lines(), kMillJoined);
    platform::Timer& timer = Program->Simulation().MachineTimer();
    std::vector<std::string> stoppedAt;
    for (int start = 0; start < 20 && Program->App().ProgramRunning; ++start) {
        for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) timer.Tick();
        if (!Program->App().ProgramRunning) break;
        // Held after a block: the panel shows where, and Cycle Start goes on.
        stoppedAt.push_back(Model(Panel::Fanuc21iM).State().BlockNumber);
        // The Cycle Start that goes on leaves the editor as the run took it.
        EXPECT_EQ(Editor().Lines(), kMillJoined);
        actions.CycleStartClick(Sender::Fanuc21iM);
    }
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_EQ(Program->Interpreter().RunStatusText, Program->Messages().Text(58));
    // One stop after each block before the end, each at a block further on.
    EXPECT_GE(stoppedAt.size(), 4u) << ::testing::PrintToString(stoppedAt);
    for (std::size_t k = 1; k < stoppedAt.size(); ++k) EXPECT_NE(stoppedAt[k], stoppedAt[k - 1]) << k;
    // The end of a run with a panel shown empties the editor; the program
    // stays on the panel.
    EXPECT_EQ(Editor().LineCount(), 0);
    EXPECT_EQ(Model(Panel::Fanuc21iM).ProgramList().size(), 6u);
    const int line = Program->Interpreter().CurrentLine;
    EXPECT_EQ(Model(Panel::Fanuc21iM).State().ScreenRow, line + 1);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

// The 0T's own keys through its window: AUTO chooses the mode and the
// page of 11 rows, a mode key in the run is refused with message 160,
// and RESET ends the run from the main window's RESET.
TEST_F(FanucPanelPrograms, The0TsModeKeysAndResetWorkThroughItsWindow) {
    Item("FanucTurn1")->trigger();
    if (!Item("ShowMdiPanel1")->isChecked()) Item("ShowMdiPanel1")->trigger();
    fanuc::FanucPanelWindow& window = Panels().Window(Panel::Fanuc0T);
    fanuc::PanelWindowModel& model = Model(Panel::Fanuc0T);
    ASSERT_TRUE(model.Visible());
    Editor().SetLines(kLatheProgram);
    model.CopyEditorToPanel();
    window.Key("FanucAuto")->click();
    EXPECT_EQ(Program->App().MachineMode, 2);
    EXPECT_EQ(model.Keys().ModeLabel, "AUTO");
    EXPECT_EQ(model.State().LinesPerPage, 11);
    EXPECT_FALSE(window.Key("FanucAuto")->isEnabled());
    window.Key("SinglBlock")->click();
    ASSERT_TRUE(Program->Simulation().Controls().SingleBlock);
    window.Key("CycleStart")->click();
    ASSERT_TRUE(Program->App().ProgramRunning);
    EXPECT_FALSE(window.Key("CycleStart")->isEnabled());
    Boxes.Clear();
    window.Key("Edit")->click();
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Program->Messages().Text(160)});
    EXPECT_EQ(Program->App().MachineMode, 2);
    EXPECT_EQ(model.Keys().ModeLabel, "AUTO");
    Boxes.Clear();
    window.Key("ResetButton")->click();
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_TRUE(window.Key("CycleStart")->isEnabled());
    // Idle again, EDIT is taken: the 0 panels' edit page of 9 rows.
    window.Key("Edit")->click();
    EXPECT_EQ(Program->App().MachineMode, 0);
    EXPECT_EQ(model.State().LinesPerPage, 9);
}

}  // namespace
}  // namespace trunovo::app
