// A program typed and edited on the 21i-M panel's keys in the whole
// program: from an empty list, an O number and three blocks go in with
// INSERT, a word is put in the middle of a block and another altered;
// AUTO and CYCLE START then run it, and the tool ends where, and the
// billet is cut as, the same program typed in the main editor and handed
// to the panel does.
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>


#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/fanuc_panel_parts.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/trunovo_program.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

// What a run leaves: the tool's place from the work datum and the billet's
// cells.
struct RunOutcome {
    shared::Point3 Tool;
    std::vector<std::int32_t> Cells;
    int Width = 0;
};

struct Started21iM {
    Started21iM() {
        started = copied && testing::CopyFolderTree(TRUNOVO_DATA, "Fanuc21iM", dir.Path()) && program.Start();
        if (started) program.Window().MenuItem(QStringLiteral("Fanuc21iM"))->trigger();
        boxes.Clear();
    }
    QAction* Item(const char* name) { return program.Window().MenuItem(QString::fromLatin1(name)); }
    fanuc::FanucPanelWindow& Panel() { return program.ControlMenus().FanucPanels().Window(fanuc::Panel::Fanuc21iM); }
    void Press(const char* key) {
        QToolButton* button = Panel().Key(key);
        ASSERT_NE(button, nullptr) << key;
        button->click();
    }
    // A text typed key by key: each character is the first or, after
    // SHIFT, the second of a 21i-M address key.
    void Type(const std::string& text) {
        for (const char c : text) {
            bool typed = false;
            for (const fanuc::AddressKey& key : fanuc::VariantOf(fanuc::Panel::Fanuc21iM).AddressKeys) {
                if (key.First != c && key.Second != c) continue;
                if (key.First != c) Press("ButtonShift");
                Press(key.Name);
                typed = true;
                break;
            }
            ASSERT_TRUE(typed) << c;
        }
    }
    std::vector<std::int32_t> Cells() {
        const motion::HeightGrid& grid = program.Grid();
        std::vector<std::int32_t> cells;
        for (int y = 0; y < grid.Height(); ++y)
            for (int x = 0; x < grid.Width(); ++x) cells.push_back(grid.At(x, y));
        return cells;
    }
    RunOutcome RunToEnd() {
        platform::Timer& timer = program.Simulation().MachineTimer();
        for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) timer.Tick();
        const interpreter::InterpreterState& s = program.Interpreter();
        RunOutcome result;
        result.Tool = {s.ToolPosition.X - s.WorkDatum.X, s.ToolPosition.Y - s.WorkDatum.Y,
                       s.ToolPosition.Z - s.WorkDatum.Z};
        result.Width = program.Grid().Width();
        result.Cells = Cells();
        return result;
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

TEST(FanucWordEditProgram, AProgramTypedOnThe21iMKeysRunsAsTheSameProgramTypedInTheEditor) {
    RunOutcome typedOnPanel;
    std::vector<std::int32_t> uncut;
    {
        Started21iM started;
        ASSERT_TRUE(started.started);
        started.Item("ShowMdiPanel1")->trigger();
        ASSERT_TRUE(started.Panel().isVisible());
        started.Press("Edit");
        fanuc::PanelWindowModel& model = started.Panel().Model();
        model.LoadProgramList({});
        started.Type("O12;");
        started.Press("InsrtButton");
        ASSERT_EQ(model.ProgramList(), (Lines{"O0012 ;", "%"}));
        // The first block without its Y word, which goes in after X20.
        started.Type("G00X20.Z5.;");
        started.Press("InsrtButton");
        started.Type("G01Z-2.F400.;");
        started.Press("InsrtButton");
        started.Type("X45.Y30.;");
        started.Press("InsrtButton");
        EXPECT_EQ(model.ProgramList(), (Lines{"O0012 ;", "G00 X20. Z5. ;", "G01 Z-2. F400. ;", "X45. Y30. ;", "%"}));
        // Y30. becomes Y35.: the cursor stands on the last block's end,
        // one word step back is Y30.
        started.Press("ArrowLeft");
        started.Type("Y35.");
        started.Press("AlterButton");
        // Y10. after X20. of the first block: up two lines, one word on.
        started.Press("ArrowUp");
        started.Press("ArrowUp");
        started.Press("ArrowRight");
        started.Type("Y10.");
        started.Press("InsrtButton");
        // ALTER and each cursor-up left an empty line after the program's
        // end, as they look at the line after the current one.
        EXPECT_EQ(model.ProgramList(), (Lines{"O0012 ;", "G00 X20. Y10. Z5. ;", "G01 Z-2. F400. ;", "X45. Y35. ;", "%",
                                              "", "", ""}));
        EXPECT_EQ(model.State().Address, "");
        EXPECT_TRUE(started.boxes.Texts().empty()) << ::testing::PrintToString(started.boxes.Texts());

        started.Press("FanucAuto");
        uncut = started.Cells();
        started.Press("CycleStart");
        ASSERT_TRUE(started.program.App().ProgramRunning);
        typedOnPanel = started.RunToEnd();
        EXPECT_FALSE(started.program.App().ProgramRunning);
        EXPECT_TRUE(started.boxes.Texts().empty()) << ::testing::PrintToString(started.boxes.Texts());
    }
    // The same program typed in the main editor, handed to the panel as a
    // lesson does (the panel's Cycle Start runs the panel's list; with the
    // panel shown the main window is as narrow, so the billet's cells are
    // as many).
    Started21iM started;
    ASSERT_TRUE(started.started);
    started.Item("ShowMdiPanel1")->trigger();
    started.program.Window().Editor()->SetLines({"O0012", "G00X20.Y10.Z5.", "G01Z-2.F400.", "X45.Y35."});
    started.Panel().Model().CopyEditorToPanel();
    started.Press("FanucAuto");
    started.Press("CycleStart");
    ASSERT_TRUE(started.program.App().ProgramRunning);
    const RunOutcome typedInEditor = started.RunToEnd();
    EXPECT_FALSE(started.program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << ::testing::PrintToString(started.boxes.Texts());

    EXPECT_FLOAT_EQ(typedOnPanel.Tool.X, 45.0f);
    EXPECT_FLOAT_EQ(typedOnPanel.Tool.Y, 35.0f);
    EXPECT_FLOAT_EQ(typedOnPanel.Tool.Z, -2.0f);
    EXPECT_FLOAT_EQ(typedInEditor.Tool.X, typedOnPanel.Tool.X);
    EXPECT_FLOAT_EQ(typedInEditor.Tool.Y, typedOnPanel.Tool.Y);
    EXPECT_FLOAT_EQ(typedInEditor.Tool.Z, typedOnPanel.Tool.Z);
    ASSERT_EQ(typedInEditor.Width, typedOnPanel.Width);
    EXPECT_TRUE(typedInEditor.Cells == typedOnPanel.Cells);
    // The feed at Z-2 cut the billet: cells are lower than before the run.
    ASSERT_EQ(uncut.size(), typedOnPanel.Cells.size());
    int lowered = 0;
    for (std::size_t k = 0; k < uncut.size(); ++k) lowered += typedOnPanel.Cells[k] < uncut[k];
    EXPECT_GT(lowered, 0);
}

}  // namespace
}  // namespace trunovo::app
