// The Fanuc panel windows in the whole program: each Fanuc control with
// Show MdiPanel stands its own window at the main window's right, the
// panels show the read-outs of a jog from the main window, Close Panel and
// the frame's close button are refused while a program runs, Print goes to
// the printer of Printer Set Up, and the panel's help file is its HTML page.
#include <gtest/gtest.h>

#include <QAction>

#include "app/editor/program_widgets.h"
#include "app/editor/scripted_editor_dialogs.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/trunovo_program.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::Layout;
using services::PanelWindow;
namespace {

using shared::ControlType;

struct FanucPanelProgram : ::testing::Test {
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;

    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        for (const char* folder : {"Fanuc0M", "Fanuc21iM", "Fanuc0T", "Fanuc21iT", "CncHelp"})
            ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, folder, Dir.Path())) << folder;
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Boxes.Clear();
    }
    MainWindow& Window() { return Program->Window(); }
    QAction* Item(const char* name) { return Window().MenuItem(QString::fromLatin1(name)); }
    fanuc::FanucPanelWindow& Panel(fanuc::Panel panel) { return Program->ControlMenus().FanucPanels().Window(panel); }
    // A control chosen with its panel switched on.
    fanuc::FanucPanelWindow& ShowPanelOf(const char* item, fanuc::Panel panel) {
        Item(item)->trigger();
        Item("ShowMdiPanel1")->trigger();
        return Panel(panel);
    }
    // Ticks the simulation timer while it runs, at most n times.
    void RunTimer(int n) {
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int k = 0; k < n && timer.Tick(); ++k) {
        }
    }
};

TEST_F(FanucPanelProgram, EachFanucControlStandsItsOwnPanelWindowBesideTheMainWindow) {
    struct Case {
        const char* Item;
        fanuc::Panel Id;
        PanelWindow Window;
    };
    const Case cases[] = {{"FanucMill1", fanuc::Panel::Fanuc0M, PanelWindow::Fanuc0M},
                          {"Fanuc21iM", fanuc::Panel::Fanuc21iM, PanelWindow::Fanuc21iM},
                          {"FanucTurn1", fanuc::Panel::Fanuc0T, PanelWindow::Fanuc0T},
                          {"Fanuc21iT", fanuc::Panel::Fanuc21iT, PanelWindow::Fanuc21iT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        fanuc::FanucPanelWindow& panel = ShowPanelOf(c.Item, c.Id);
        ASSERT_TRUE(Item("ShowMdiPanel1")->isChecked());
        EXPECT_EQ(Program->ControlMenus().Panels().Window(c.Window), &panel);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.windowTitle().toStdString(), fanuc::VariantOf(c.Id).Caption);
        EXPECT_EQ(Window().x(), 0);
        EXPECT_EQ(panel.x(), Window().frameGeometry().width());
        // Only the chosen control's panel is on screen, and it shows the
        // read-outs and the data folder of this showing.
        for (const fanuc::Panel other : fanuc::kAllPanels) {
            if (other != c.Id) {
                EXPECT_FALSE(Panel(other).isVisible());
            }
        }
        EXPECT_EQ(panel.Model().State().DataFolder, Program->Config().CncDir);
        // The status line shows the speed and tool of the moment, though
        // neither changed while the panel was hidden.
        EXPECT_EQ(panel.Model().Text(motion::ReadoutField::Speedlabel),
                  "S" + std::to_string(Program->Interpreter().SpindleSpeed));
        EXPECT_EQ(panel.Model().Text(motion::ReadoutField::ToolLabel),
                  "T" + std::to_string(Program->Interpreter().CurrentToolRow));
        EXPECT_NE(panel.Model().Keys().HelpContext, 0);
        // Activating the window takes its help file, whose page we ship.
        panel.Model().FormActivate();
        platform::Help& help = Program->WindowParts().Help();
        ASSERT_TRUE(help.Companion().has_value());
        EXPECT_NE(help.Companion()->find("CncHelp"), std::string::npos);
        Item("ShowMdiPanel1")->trigger();
        EXPECT_FALSE(panel.isVisible());
    }
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(FanucPanelProgram, AJogFromTheMainWindowReachesThePanelsAxisField) {
    for (const auto& [item, id] : {std::pair{"FanucMill1", fanuc::Panel::Fanuc0M},
                                   std::pair{"FanucTurn1", fanuc::Panel::Fanuc0T}}) {
        SCOPED_TRACE(item);
        fanuc::PanelWindowModel& panel = ShowPanelOf(item, id).Model();
        Click(*Program, "JogButton");
        ASSERT_EQ(Program->App().MachineMode, 4);
        const std::string before = panel.Text(motion::ReadoutField::X_Axes);
        const float x = Program->Interpreter().ToolPosition.X;
        Program->ControlStrips().Actions().AxisKeyClick(0, -1);
        RunTimer(10000);
        EXPECT_LT(Program->Interpreter().ToolPosition.X, x);
        std::string shown = panel.Text(motion::ReadoutField::X_Axes);
        EXPECT_NE(shown, before);
        // The panel shows the position the read-outs keep, with a decimal
        // comma while the main window's read-outs are hidden.
        for (char& ch : shown)
            if (ch == ',') ch = '.';
        EXPECT_EQ(shown, Program->Display().Shown.PositionText.X);
        Item("ShowMdiPanel1")->trigger();
    }
}

TEST_F(FanucPanelProgram, ClosingThePanelIsRefusedWhileAProgramRunsAndWorksAfterIt) {
    fanuc::FanucPanelWindow& panel = ShowPanelOf("FanucMill1", fanuc::Panel::Fanuc0M);
    ASSERT_TRUE(panel.isVisible());
    Window().Editor()->SetLines({"G00 X20. Y10. Z5.", "G01 Z-2. F400.", "G01 X45. Y30.", "M30"});
    Click(*Program, "AutoButton");
    Click(*Program, "go");
    ASSERT_TRUE(Program->App().ProgramRunning);
    Boxes.Clear();

    panel.MenuItem("ClosePanel1")->trigger();
    panel.close();
    const std::string refused = Program->Messages().Text(142);
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{refused, refused}));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(Item("ShowMdiPanel1")->isChecked());

    RunTimer(100000);
    ASSERT_FALSE(Program->App().ProgramRunning);
    panel.MenuItem("ClosePanel1")->trigger();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    EXPECT_EQ(Program->App().Layout.Current, Layout::Single);
}

TEST_F(FanucPanelProgram, PrintGoesToThePrinterOfPrinterSetUpOnlyForY) {
    ScriptedEditorDialogs dialogs;
    dialogs.PdfPath = Dir.File("panel.pdf");
    Program->Files().UseDialogs(nullptr, &dialogs);
    fanuc::FanucPanelWindow& panel = ShowPanelOf("Fanuc21iM", fanuc::Panel::Fanuc21iM);
    Boxes.Clear();
    Boxes.QueueText(std::string("yes"));
    panel.MenuItem("Print1")->trigger();
    EXPECT_TRUE(dialogs.PrintedWindows.empty());
    Boxes.QueueText(std::string("Y"));
    panel.MenuItem("Print1")->trigger();
    EXPECT_EQ(dialogs.PrintedWindows, std::vector<std::string>{"FANUC Series 21i-M"});
    ASSERT_EQ(Boxes.History().size(), 2u);
    EXPECT_EQ(Boxes.History()[1].caption, Program->Messages().Text(700));
    EXPECT_EQ(Boxes.History()[1].text, Program->Messages().Text(701));
    Program->Files().UseDialogs(nullptr, nullptr);
}

TEST_F(FanucPanelProgram, TheEndOfARunShowsTheModalCodesOnThePanel) {
    ShowPanelOf("FanucMill1", fanuc::Panel::Fanuc0M);
    // Cycle Start runs the panel's program: it is handed to the panel.
    Window().Editor()->SetLines({"G91 G01 X5. F100.", "M30"});
    Program->ControlMenus().FanucPanels().Panels().Model(fanuc::Panel::Fanuc0M).CopyEditorToPanel();
    Click(*Program, "AutoButton");
    Click(*Program, "go");
    RunTimer(100000);
    ASSERT_FALSE(Program->App().ProgramRunning);
    const auto& modal = Program->ControlMenus().FanucPanels().Panels().ModalCodes();
    bool incremental = false;
    for (const std::string& line : modal.Mill0MList) incremental = incremental || line.find("G91") != std::string::npos;
    EXPECT_TRUE(incremental) << ::testing::PrintToString(modal.Mill0MList);
}

}  // namespace
}  // namespace trunovo::app
