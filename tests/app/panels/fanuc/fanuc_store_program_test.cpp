// The Fanuc panels' INPUT key and control memory in the whole program: the
// main editor's program stored on the 0M and the 21i-M under its O number
// with its settings, the memory written as the 0M's window closes and
// loaded again when the panel is switched on, and a word typed in MDI run
// by the 0M's Cycle Start. One started program serves the suite.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/panels/fanuc/fanuc_panel_suite.h"
#include "app/ui/editor/editor_widget.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;
using fanuc::Panel;

class FanucStoreProgram : public FanucPanelSuite<FanucStoreProgram> {
protected:
    // The control chosen with its panel switched on, in the mode given.
    void ShowPanel(const char* item, Panel panel, fanuc::ModeKey mode) {
        Item(item)->trigger();
        if (!Item("ShowMdiPanel1")->isChecked()) Item("ShowMdiPanel1")->trigger();
        ASSERT_TRUE(Window(panel).isVisible());
        Program().ControlMenus().FanucPanels().Steps().ModeKeyClick(panel, mode);
        Boxes().Clear();
    }
    std::string ControlFile(const char* folder, const std::string& name) {
        return platform::RealPath(platform::JoinPath(platform::JoinPath(Program().Config().CncDir, folder), name));
    }
    bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }
    std::string Text(int number) { return Program().Messages().Text(number); }
    bool Shown(int number) {
        for (const std::string& text : Boxes().Texts())
            if (text == Text(number)) return true;
        return false;
    }
};

const Lines kPercentFramedProgram = {"%", "O1234", "G01X10.Y-5.F100", "%"};

TEST_F(FanucStoreProgram, The0MStoresThenItsClosedWindowKeepsTheProgramAsMemoryForTheNextShowing) {
    ShowPanel("FanucMill1", Panel::Fanuc0M, fanuc::ModeKey::Edit);
    Program().Window().Editor()->SetLines(kPercentFramedProgram);
    Press(Panel::Fanuc0M, "InputButton");

    const Lines stored = {"O1234 ;", "G01 X10. Y-5. F100 ;", ""};
    EXPECT_EQ(Model(Panel::Fanuc0M).ProgramList(), stored);
    EXPECT_EQ(platform::ReadTextLines(ControlFile("\\Fanuc0M\\", "O1234.FNM")), stored);
    EXPECT_TRUE(Exists(ControlFile("\\Fanuc0M\\", "O1234.set")));
    EXPECT_TRUE(Exists(ControlFile("\\Fanuc0M\\", "O1234.tlg")));
    ASSERT_FALSE(Boxes().History().empty());
    EXPECT_EQ(Boxes().History().front().text, Text(fanuc::kMsgStoreQuestion));
    EXPECT_TRUE(Shown(fanuc::kMsgStoreDone));
    EXPECT_EQ(Program().Interpreter().CurrentLine, 0);

    // Closing the window writes the memory and switches the panel off.
    Boxes().Clear();
    Window(Panel::Fanuc0M).close();
    EXPECT_FALSE(Window(Panel::Fanuc0M).isVisible());
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    EXPECT_EQ(platform::ReadTextLines(ControlFile("\\Fanuc0M\\", "Memory.Clt")), stored);

    // Another program in the panel, then the panel on again: the memory
    // is its program once more.
    Model(Panel::Fanuc0M).LoadProgramList({"O0001 ;", "M30 ;"});
    Item("ShowMdiPanel1")->trigger();
    ASSERT_TRUE(Window(Panel::Fanuc0M).isVisible());
    EXPECT_EQ(Model(Panel::Fanuc0M).ProgramList(), stored);

    // And by its number from the folder, with the O + cursor-down step.
    Model(Panel::Fanuc0M).LoadProgramList({"O0001 ;", "M30 ;"});
    Program().ControlMenus().FanucPanels().Steps().ModeKeyClick(Panel::Fanuc0M, fanuc::ModeKey::Edit);
    Press(Panel::Fanuc0M, "PRGRButton");
    ASSERT_TRUE(Model(Panel::Fanuc0M).State().DirectoryListed);
    Model(Panel::Fanuc0M).State().Address = "O1234";
    Press(Panel::Fanuc0M, "ArrowDown");
    EXPECT_EQ(Model(Panel::Fanuc0M).ProgramList(), stored);
}

TEST_F(FanucStoreProgram, The21iMStoresTheProgramClosedByPercentWithItsSettingsBeside) {
    ShowPanel("Fanuc21iM", Panel::Fanuc21iM, fanuc::ModeKey::Edit);
    Program().Window().Editor()->SetLines(kPercentFramedProgram);
    Press(Panel::Fanuc21iM, "InputButton");
    EXPECT_EQ(platform::ReadTextLines(ControlFile("\\Fanuc21iM\\", "O1234.FNM")),
              (Lines{"O1234 ;", "G01 X10. Y-5. F100 ;", " ;", "%"}));
    EXPECT_TRUE(Exists(ControlFile("\\Fanuc21iM\\", "O1234.set")));
    EXPECT_TRUE(Exists(ControlFile("\\Fanuc21iM\\", "O1234.tlg")));
    // The question only: the 21i store reports nothing.
    EXPECT_EQ(Boxes().Texts(), Lines{Text(fanuc::kMsgStoreQuestion)});
}

TEST_F(FanucStoreProgram, AWordTypedInMdiIsEnteredByInputAndRunByCycleStart) {
    ShowPanel("FanucMill1", Panel::Fanuc0M, fanuc::ModeKey::Mdi);
    fanuc::PanelWindowModel& model = Model(Panel::Fanuc0M);
    ASSERT_TRUE(model.State().MdiPageShown);
    model.State().Address = "X12.5";
    Press(Panel::Fanuc0M, "InputButton");
    EXPECT_EQ(model.Keys().MdiData[2], "X12.5");
    EXPECT_EQ(model.State().Address, "");
    model.State().Address = "Q1";
    Press(Panel::Fanuc0M, "InputButton");
    EXPECT_EQ(model.Keys().MdiData, (Lines{fanuc::kMdiDataTitle, "G", "X12.5", "Y", "Z", "F", "S", "T", "M"}));
    EXPECT_EQ(model.State().Address, "Q1");

    Program().ControlMenus().FanucPanels().Steps().KeyClick(Panel::Fanuc0M, "CycleStart");
    EXPECT_EQ(Program().Window().Editor()->Lines(), Lines{"X12.5"});
    ASSERT_TRUE(Program().App().ProgramRunning);
    platform::Timer& timer = Program().Simulation().MachineTimer();
    for (int tick = 0; tick < 100000 && timer.Tick();) ++tick;
    EXPECT_FALSE(Program().App().ProgramRunning);
    const interpreter::InterpreterState& s = Program().Interpreter();
    EXPECT_NEAR(s.ToolPosition.X, s.WorkDatum.X + 12.5f, 1e-3);
    EXPECT_EQ(model.Keys().MdiData, fanuc::BareMdiData(Panel::Fanuc0M));
    EXPECT_TRUE(Boxes().Texts().empty()) << ::testing::PrintToString(Boxes().Texts());
}

}  // namespace
}  // namespace trunovo::app
