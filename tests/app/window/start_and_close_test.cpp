// The whole program started headless on a scratch installation folder, and
// closed: the window and the run values start-up leaves, and what a close
// refuses, writes and asks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/screen.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "services/run/run_control_state.h"
#include "shared/messages/file_refusal_message.h"
#include "shared/messages/modal_dialog_helper.h"
#include "shared/run/finish_run.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::ClientSize;
using services::Layout;
using services::WindowLayout;
using services::kModeAuto;
namespace {

struct ProgramFixture : ::testing::Test {
    // The shipped installation with its configuration file, the editor
    // beside the graphics and the bar at 430.
    void Install(const std::vector<std::pair<std::string, std::string>>& changes = {}) {
        for (const char* top : {"messages", "Metric", "Inches", "SyntaxChecker", "Milling Tools", "Turning Tools"})
            ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, top, Dir.Path()));
        WriteConfiguration(changes);
    }
    // The shipped configuration with `changes` made.
    void WriteConfiguration(const std::vector<std::pair<std::string, std::string>>& changes) {
        auto config = *platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/Pellith.Cfg");
        for (std::size_t i = 0; i + 1 < config.size(); ++i) {
            // The screen the file names is this one, so its sizes are kept.
            if (config[i] == "SCREENWIDTH" || config[i] == "SCREENHEIGHT") config[i] = "-";
            if (config[i] == "CNCEDITWIDTH") config[i + 1] = "430";
            for (const auto& [key, value] : changes)
                if (config[i] == key) config[i + 1] = value;
        }
        ASSERT_TRUE(platform::WriteTextLines(Dir.File("Pellith.Cfg"), config));
    }
    void Launch() {
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start()) << ::testing::PrintToString(Boxes.Texts()) << Program->ExitStatus() << Program->App().ConfigFileMissing;
    }
    std::string Text(int number) const { return Program->Messages().Text(number); }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
};

TEST_F(ProgramFixture, StartsInSingleEditWithTheRunDefaultsAndTheLastControl) {
    Install({{"LASTCONTROL", "FANUC21iM"}});
    Launch();
    MainWindow& window = Program->Window();
    EXPECT_TRUE(Boxes.Texts().empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TRUNOVO SIMULATION SYSTEM"));
    EXPECT_TRUE(Program->App().StartupFinished);
    EXPECT_TRUE(Program->App().GraphicsReady);
    EXPECT_EQ(Program->App().MachineMode, 0);
    EXPECT_FLOAT_EQ(Program->Interpreter().FeedRate, 500.0f);
    EXPECT_EQ(Program->Interpreter().CurrentToolRow, 1);
    EXPECT_TRUE(Program->Control().Is(shared::ControlType::Fanuc21iM));
    EXPECT_TRUE(window.MenuItem(QStringLiteral("Fanuc21iM"))->isChecked());

    const WindowLayout& layout = Program->App().Layout;
    EXPECT_EQ(layout.Current, Layout::Single);
    EXPECT_TRUE(window.MenuItem(QStringLiteral("SingleEdit1"))->isChecked());
    EXPECT_FALSE(window.MenuItem(QStringLiteral("FullScreen1"))->isChecked());
    EXPECT_FALSE(layout.EditorBelow);
    EXPECT_EQ(layout.Panels.EditFixX.Left, 430);
    EXPECT_GT(layout.ListRows, 0);

    // The widgets stand where the record puts them, in the client area.
    MainPanelWidgets* panels = window.Panels();
    const ClientSize client = window.Client();
    EXPECT_EQ(layout.Panels.SwitchPanel.Left, client.Width - 120);
    EXPECT_EQ(panels->SimPanel()->geometry(),
              QRect(430, 0, client.Width - 430 - 120, client.Height - 23 - 55));
    EXPECT_EQ(panels->Panel("Cncedit")->geometry(), QRect(0, 37, 430 - 32, client.Height - 78 - 37 - 41));
    EXPECT_EQ(window.Editor()->parentWidget(), panels->Panel("Cncedit"));
    EXPECT_TRUE(window.Editor()->isVisible());
    EXPECT_TRUE(panels->EditFixX()->isVisible());
    EXPECT_FALSE(panels->EditFixY()->isVisible());
}

// Closed on a lathe, started again: the window is the lathe's, as Control
// Type > Fanuc 0T Turn leaves it, both with the configuration the close
// writes (the kind with the control) and with the shipped one (milling, the
// control a lathe's): no Y read-out and Y jog keys, the plan view first,
// the flip button in the side view's place.
TEST_F(ProgramFixture, AStartOnALatheControlShowsTheLathesReadoutsAndViews) {
    const std::vector<std::pair<std::string, std::string>> configurations[] = {
        {{"LASTCONTROL", "FANUC0T"}, {"MACHINETYPE", "Turning"}, {"TURNORMILL", "TURNING"}},
        {{"LASTCONTROL", "FANUC0T"}},
    };
    Install();
    for (const auto& configuration : configurations) {
        SCOPED_TRACE(configuration.size());
        Program.reset();
        WriteConfiguration(configuration);
        Launch();
        MainWindow& window = Program->Window();
        QApplication::processEvents();
        EXPECT_TRUE(Program->Control().Is(shared::ControlType::FanucTurn1));
        EXPECT_NE(Program->Config().TurningMode, 0);
        for (const char* name : {"Y_AxisButton", "Y_Axes", "Yplus", "Yminus", "ButtonSideView"}) {
            const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_FALSE(widget->isVisibleTo(&window)) << name;
        }
        const auto* flip = window.findChild<QWidget*>(QStringLiteral("FlipGraphics"));
        ASSERT_NE(flip, nullptr);
        EXPECT_TRUE(flip->isVisibleTo(&window));
        const auto* plan = window.findChild<QAbstractButton*>(QStringLiteral("ButtonPlanView"));
        ASSERT_NE(plan, nullptr);
        EXPECT_TRUE(plan->isChecked());
        EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    }
}

// An installation file that is a link to a device is not read without end:
// start-up goes on, and a message names the file.
TEST_F(ProgramFixture, AnInstallationFileThatIsADeviceIsNamedAndNotRead) {
    Install();
    const std::string dnf = Dir.Path() + "/Metric/Machine Tools/Milling/Milling.dnf";
    ASSERT_TRUE(QFile::remove(QString::fromStdString(dnf)));
    ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(dnf)));
    Launch();
    const std::vector<std::string> shown = Boxes.Texts();
    const std::string refused = Text(shared::kMsgFileNotRegular) + "  ";
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const std::string& text) {
                                return text.starts_with(refused) && text.ends_with("/Milling/Milling.dnf");
                            }))
        << ::testing::PrintToString(shown);
}

// A configuration file that is empty or not a configuration is named with
// what is wrong with it; the program starts on its default settings, and
// its close writes over the file only when the user says so.
TEST_F(ProgramFixture, ADamagedConfigurationIsNamedAndWrittenOverOnlyWhenTheUserSaysSo) {
    struct DamageCase {
        const char* bytes;
        int fault;  // the message saying what is wrong
        bool writeOver;
    };
    const DamageCase cases[] = {
        {"", 805, false},
        {"\r\n  \r\n", 805, true},
        {"Qw7 garbage\r\n%%%\r\n\x01\x02\r\n", 806, false},
        {"Qw7 garbage\r\n%%%\r\n", 806, true},
    };
    Install();
    for (const DamageCase& d : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(d.bytes)));
        Dir.WriteBytes("Pellith.Cfg", d.bytes);
        Boxes.Clear();
        Launch();
        const std::string path = platform::RealPath(Dir.File("Pellith.Cfg"));
        EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Text(804) + "  " + path + "  " + Text(d.fault)});
        // The defaults: metric, milling, on the shipped first control.
        EXPECT_EQ(Program->Config().MetricUnits, 1);
        EXPECT_EQ(Program->Config().TurningMode, 0);
        EXPECT_TRUE(Program->Control().Is(shared::ControlType::FanucMill1));
        EXPECT_EQ(Program->Config().MachineFileName, "Milling");
        // The window laid out from the screen, as on a first start: the
        // editor and the graphics side by side.
        const platform::ScreenSize screen = platform::PrimaryScreenSize();
        EXPECT_EQ(Program->Config().MainWidth, screen.Width);
        EXPECT_EQ(Program->Config().EditorDividerX, screen.Width / 2);
        MainPanelWidgets* panels = Program->Window().Panels();
        EXPECT_TRUE(panels->SimPanel()->isVisible());
        EXPECT_GT(panels->SimPanel()->width(), screen.Width / 4);
        EXPECT_GT(panels->SimPanel()->x(), panels->Panel("Cncedit")->geometry().left());
        EXPECT_GT(panels->Panel("Cncedit")->width(), screen.Width / 4);

        Boxes.Clear();
        Boxes.QueueYesNo(d.writeOver);  // write over the damaged file?
        Boxes.QueueYesNo(true);         // close
        Program->Window().close();
        EXPECT_FALSE(Program->Window().isVisible());
        ASSERT_FALSE(Boxes.Texts().empty());
        EXPECT_EQ(Boxes.Texts().front(), Text(807));
        const auto written = platform::ReadTextLines(path);
        ASSERT_TRUE(written.has_value());
        if (d.writeOver)
            EXPECT_NE(std::find(written->begin(), written->end(), "UNITS"), written->end());
        else
            EXPECT_EQ(platform::ReadTextBytes(path).value_or("<none>"), d.bytes);
        Program.reset();
    }
}

// A message file cut short: the texts it lacks show their numbers, and one
// message at the end of start-up names the file and those numbers.
TEST_F(ProgramFixture, AShortMessageFileIsNamedOnceWithTheNumbersItLacks) {
    Install();
    // The file up to message 560: its heading line, then "#k" and the text
    // of k = 1 .. 560, two lines each.
    const std::string file = Dir.File("messages/Heiden.msg");
    auto lines = *platform::ReadTextLines(file);
    ASSERT_EQ(lines[2 * 560 - 1], "#560");
    lines.resize(2 * 560 + 1);
    ASSERT_TRUE(platform::WriteTextLines(file, lines));
    Launch();
    const std::vector<std::string> shown = Boxes.Texts();
    const auto naming = std::count_if(shown.begin(), shown.end(), [&](const std::string& text) {
        return text.find(platform::RealPath(file)) != std::string::npos;
    });
    EXPECT_EQ(naming, 1) << ::testing::PrintToString(shown);
    const auto report = std::find_if(shown.begin(), shown.end(), [&](const std::string& text) {
        return text.find(platform::RealPath(file)) != std::string::npos;
    });
    ASSERT_NE(report, shown.end());
    // 561 is the caption of the main menu's CNC Forms item.
    EXPECT_NE(report->find(" 561"), std::string::npos) << *report;
    EXPECT_EQ(report->find(" 560,"), std::string::npos) << *report;
}

// A machine file that promises more tools than the tool table holds (99
// rows below its heading) is cut to the table, and named.
TEST_F(ProgramFixture, AMachineFilesToolCountIsBoundToTheToolTable) {
    Install();
    const std::string machine = Dir.File("Metric/Machine Tools/Milling/Milling.Mch");
    auto lines = *platform::ReadTextLines(machine);
    for (std::string& line : lines)
        if (line.starts_with("Maximum Number of Tools")) line = "Maximum Number of Tools =2000000000";
    ASSERT_TRUE(platform::WriteTextLines(machine, lines));
    Launch();
    EXPECT_EQ(Program->MachineType().Settings.EditNoOfTools.Text(), "99");
    const std::vector<std::string> shown = Boxes.Texts();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
        return text.find("Milling.Mch  Maximum Number of Tools =2000000000") != std::string::npos;
    })) << ::testing::PrintToString(shown);
}

// The sizes of the configuration file are cut to what the program can show,
// each named with the file: the editor's font to 72 points (the largest a
// font is offered in), window sizes to the screen, the editor's dividers to
// the main window.
TEST_F(ProgramFixture, AConfigurationsSizesAreBoundToWhatTheProgramCanShow) {
    using shared::ConfigurationState;
    struct SizeCase {
        const char* key;
        int (*read)(const ConfigurationState&);
        int most;  // 0: the screen's or the main window's, which the test does not fix
    };
    const SizeCase cases[] = {
        {"CNCEDITFONTSIZE", [](const ConfigurationState& s) { return s.EditorFontSize; }, 72},
        {"DRAVENTAWIDTH", [](const ConfigurationState& s) { return s.DesignWindow.Width; }, 0},
        {"DRAVENTAHEIGHT", [](const ConfigurationState& s) { return s.DesignWindow.Height; }, 0},
        {"LORVANEWIDTH", [](const ConfigurationState& s) { return s.LessonSupervisor.Width; }, 0},
        {"LORVANEFORMHEIGHT", [](const ConfigurationState& s) { return s.HelpWindow.Height; }, 0},
        {"CNCEDITWIDTH", [](const ConfigurationState& s) { return s.EditorDividerX; }, 0},
    };
    Install();
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.key);
        WriteConfiguration({{c.key, "2000000000"}});
        Boxes.Clear();
        Launch();
        const std::string named =
            platform::RealPath(Dir.File("Pellith.Cfg")) + "  " + c.key + " =2000000000  " + Text(581) + " ";
        const std::vector<std::string> shown = Boxes.Texts();
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
        EXPECT_TRUE(shown.front().starts_with(named)) << shown.front();
        const int value = c.read(Program->Config());
        EXPECT_GT(value, 0);
        EXPECT_LE(value, 20000);
        if (c.most > 0) EXPECT_EQ(value, c.most);
        EXPECT_EQ(shown.front(), named + std::to_string(value));
        EXPECT_TRUE(Program->Window().isVisible());
        Program.reset();
    }
}

// A value of an installation file that the program cannot take as it
// stands (an index below 0, a value that is no whole number, a count
// beyond what the program holds) is named with its file and its key (the
// line, in a file without keys) in one message; the program starts and goes
// on with the default, the bound, or the setting as it was.
TEST_F(ProgramFixture, ADamagedValueOfAnInstallationFileIsNamedAndTheProgramGoesOn) {
    using Lines = std::vector<std::string>;
    struct Damage {
        const char* what;
        const char* file;  // below the installation folder
        std::function<void(Lines&)> damage;
        // The message after the file's path, from the texts of the
        // program's message file.
        std::function<std::string(const ProgramFixture&)> named;
        std::function<void(TrunovoProgram&)> check;
    };
    const auto setValue = [](const char* key, const char* value) {
        return [=](Lines& lines) {
            for (std::size_t i = 0; i + 1 < lines.size(); ++i)
                if (lines[i] == key) lines[i + 1] = value;
        };
    };
    const auto setLines = [](std::vector<std::pair<std::size_t, const char*>> changes) {
        return [=](Lines& lines) {
            for (const auto& [index, value] : changes) lines.at(index) = value;
        };
    };
    const Damage cases[] = {
        {"a format index below 0", "Pellith.Cfg", setValue("LASTMILLINGPOST", "-3"),
         [](const ProgramFixture& f) { return "  LASTMILLINGPOST =-3  " + f.Text(582) + " 0"; },
         [](TrunovoProgram& p) { EXPECT_EQ(p.Config().LastMillingPost, 1); }},
        {"a format index that is a word", "Pellith.Cfg", setValue("LASTTURNINGPOST", "first"),
         [](const ProgramFixture& f) { return "  LASTTURNINGPOST =first  " + f.Text(775); },
         [](TrunovoProgram& p) { EXPECT_EQ(p.Config().LastTurningPost, 1); }},
        // 2^31 - 1 is the largest whole number the index is held in.
        {"a format index of more digits than a whole number holds", "Pellith.Cfg",
         setValue("LASTMILLINGPOST", "99999999999"),
         [](const ProgramFixture& f) { return "  LASTMILLINGPOST =99999999999  " + f.Text(581) + " 2147483647"; },
         [](TrunovoProgram& p) { EXPECT_EQ(p.Config().LastMillingPost, 1); }},
        // 1000 library lines, every fifth one empty; 99 tool rows with at
        // most two lines each allow 198, the first 198 are kept.
        {"a tool library of a thousand lines", "Metric/Machine Tools/Milling/Milling.tlg",
         [](Lines& lines) {
             const auto library = std::find(lines.begin(), lines.end(), "TOOL LIBRARY");
             ASSERT_NE(library, lines.end());
             lines.erase(library + 1, lines.end());
             for (int k = 0; k < 1000; ++k)
                 lines.push_back(k % 5 == 4 ? std::string() : "Tool " + std::to_string(k % 99 + 1) + "    DRILL");
         },
         [](const ProgramFixture& f) { return "  TOOL LIBRARY lines =1000  " + f.Text(581) + " 198"; },
         [](TrunovoProgram& p) {
             // 198 lines read, a fifth of them empty: 198 - 198 / 5 = 159
             // (lines 5, 10, ..., 195 are the 39 empty ones).
             const auto& library = p.MachineType().ToolLibraryList;
             EXPECT_EQ(library.size(), 159u);
             ASSERT_FALSE(library.empty());
             EXPECT_EQ(library.front(), "Tool 1    DRILL");
         }},
        // The DNC port starts on COM 2, 7 data bits, 9600 baud; the
        // damaged lines leave those.
        {"serial port lines out of range and no number", "Metric/Machine Tools/Milling/Milling.dnc",
         setLines({{0, "70000"}, {2, "eight"}, {4, "-9600"}}),
         [](const ProgramFixture& f) {
             return "  line 1 =70000  " + f.Text(581) + " 65535;  line 3 =eight  " + f.Text(775) +
                    ";  line 5 =-9600  " + f.Text(582) + " 0";
         },
         [](TrunovoProgram& p) {
             const shared::SerialPortSettings& port = p.MachineType().LinkPort;
             EXPECT_EQ(port.ComNumber, 2);
             EXPECT_EQ(port.DataBits, 7);
             EXPECT_EQ(port.Baud, 9600);
         }},
        // Parity has five settings (0 to 4), software flow four (0 to 3).
        {"serial port ordinals beyond their settings", "Metric/Machine Tools/Milling/Milling.dnf",
         setLines({{1, "9"}, {7, "-1"}}),
         [](const ProgramFixture& f) {
             return "  line 2 =9  " + f.Text(581) + " 4;  line 8 =-1  " + f.Text(582) + " 0";
         },
         [](TrunovoProgram& p) {
             const shared::SerialPortSettings& port = p.MachineType().MintPort;
             EXPECT_EQ(port.Parity, shared::SerialParity::None);
             EXPECT_EQ(port.Flow, shared::SoftwareFlow::None);
         }},
    };
    Install();
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = platform::RealPath(Dir.File(c.file));
        const Lines shipped = *platform::ReadTextLines(path);
        Lines lines = shipped;
        c.damage(lines);
        ASSERT_TRUE(platform::WriteTextLines(path, lines));
        Boxes.Clear();
        Launch();
        const std::vector<std::string> shown = Boxes.Texts();
        const auto naming = std::count_if(shown.begin(), shown.end(), [&](const std::string& text) {
            return text.find(path) != std::string::npos;
        });
        EXPECT_EQ(naming, 1) << ::testing::PrintToString(shown);
        EXPECT_TRUE(std::find(shown.begin(), shown.end(), path + c.named(*this)) != shown.end())
            << ::testing::PrintToString(shown);
        c.check(*Program);
        EXPECT_TRUE(Program->Window().isVisible());
        Program.reset();
        // The next case starts from the shipped file (a close may have
        // written over it).
        ASSERT_TRUE(platform::WriteTextLines(path, shipped));
    }
}

// Quitting with a control panel shown keeps the main window's own size for
// the next start, not the width the panel beside it left.
TEST_F(ProgramFixture, AClosedPanelLeavesTheMainWindowItsOwnSize) {
    Install();
    Launch();
    const int ownWidth = Program->Config().RememberedMainWidth;
    ASSERT_GT(ownWidth, 0);
    Program->Window().MenuItem(QStringLiteral("ShowMdiPanel1"))->trigger();
    ASSERT_LT(Program->Window().frameGeometry().width(), ownWidth);
    Program->Window().close();
    const auto lines = *platform::ReadTextLines(Dir.File("Pellith.Cfg"));
    const auto key = std::find(lines.begin(), lines.end(), "MAINWIDTH");
    ASSERT_NE(key, lines.end());
    ASSERT_NE(key + 1, lines.end());
    EXPECT_EQ(*(key + 1), std::to_string(ownWidth));
}

TEST_F(ProgramFixture, InchUnitsStartAtFeedFive) {
    Install({{"UNITS", "INCHES"}});
    Launch();
    EXPECT_FLOAT_EQ(Program->Interpreter().FeedRate, 5.0f);
}

TEST_F(ProgramFixture, ResizesArePlacedOncePerPassOfTheEventLoop) {
    Install();
    Launch();
    MainWindow& window = Program->Window();
    QApplication::processEvents();
    int placements = 0;
    Program->WindowParts().OnShowCurrentLine = [&placements](int) { ++placements; };
    for (int k = 0; k < 5; ++k) window.resize(700 + 10 * k, 500);
    EXPECT_EQ(placements, 0);
    QApplication::processEvents();
    EXPECT_EQ(placements, 1);
    // The last size is the one placed.
    EXPECT_EQ(Program->App().Layout.Panels.EditPanel.Width, 740);
}

TEST_F(ProgramFixture, ClosingWhileAProgramRunsIsRefusedAndWritesNothing) {
    Install();
    Launch();
    ASSERT_TRUE(platform::DeleteFile(Dir.File("Pellith.Cfg")));
    Program->App().ProgramRunning = true;
    Program->Window().close();
    EXPECT_TRUE(Program->Window().isVisible());
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Text(160)});
    EXPECT_FALSE(platform::FileExists(Dir.File("Pellith.Cfg")));

    // After the run, Quit asks whether to close.
    Program->App().ProgramRunning = false;
    Boxes.Clear();
    Program->Window().MenuItem(QStringLiteral("Quit1"))->trigger();
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Text(268)});
    EXPECT_FALSE(Program->Window().isVisible());
    EXPECT_FALSE(Program->App().StartupFinished);
}

TEST_F(ProgramFixture, AChangedProgramIsOfferedForSavingAndNoKeepsTheWindow) {
    Install();
    Launch();
    ASSERT_TRUE(platform::DeleteFile(Dir.File("Pellith.Cfg")));
    Program->Window().Editor()->SetLines({"G00 X10"});
    Program->Window().Editor()->SetModified(true);
    int saves = 0;
    Program->WindowParts().OnSaveAs = [&saves] { ++saves; };
    Boxes.QueueYesNo(true);   // save it
    Boxes.QueueYesNo(false);  // but do not close
    Program->Window().close();
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{Text(270), Text(268)}));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(Program->Window().isVisible());
    EXPECT_TRUE(Program->App().StartupFinished);
    EXPECT_TRUE(platform::FileExists(Dir.File("Pellith.Cfg")));
}

TEST_F(ProgramFixture, TheLayoutComesBackAfterARestart) {
    Install();
    Launch();
    MainWindow& window = Program->Window();
    window.SwitcheditClick();
    ASSERT_TRUE(Program->App().Layout.EditorBelow);
    Program->App().Layout.Panels.EditFixY.Top = 222;
    window.close();
    Program.reset();

    Launch();
    const WindowLayout& layout = Program->App().Layout;
    EXPECT_TRUE(layout.EditorBelow);
    EXPECT_EQ(layout.Panels.EditFixY.Top, 222);
    EXPECT_EQ(layout.Panels.EditFixX.Left, 430);
    EXPECT_EQ(layout.Panels.SimPanel.Height, 226);
    EXPECT_TRUE(Program->Window().Panels()->EditFixY()->isVisible());
}

TEST_F(ProgramFixture, TheHelpFollowsTheMachineKindAndTheHelpMenu) {
    Install({{"LASTCONTROL", "FANUC0T"}});
    Dir.WriteBytes("CncHelp/Lathrix.hlp", "old");
    Dir.WriteBytes("CncHelp/trunovo.HLP", "old");
    Dir.WriteBytes("CncHelp/Trunovo Overview.HLP", "old");
    Launch();
    // Activating the main window after start-up takes the lathe's help.
    Program->Window().activateWindow();
    QApplication::processEvents();
    platform::Help& help = Program->WindowParts().Help();
    EXPECT_EQ(help.File(), Dir.File("CncHelp/Lathrix.hlp"));
    Program->Window().MenuItem(QStringLiteral("TrunovoOverview"))->trigger();
    EXPECT_EQ(help.File(), Dir.File("CncHelp/Trunovo Overview.HLP"));
    Program->Window().MenuItem(QStringLiteral("Trunovo1"))->trigger();
    EXPECT_EQ(help.File(), Dir.File("CncHelp/Lathrix.hlp"));
    // A milling control takes the milling help, whatever its file's case.
    Program->Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    EXPECT_EQ(help.File(), Dir.File("CncHelp/trunovo.HLP"));
}

// A CIM cell: with "CIM Active" in the machine file, choosing Fanuc 0M
// loads the cell program in AUTO and starts the poll; the cell's "GO" runs
// the program to its end and is answered with "MOTION".
TEST_F(ProgramFixture, ACellControllerRunsTheCellProgramThroughItsCommandFile) {
    Install({{"LASTCONTROL", "FANUC0T"}});
    const std::string machine = "Metric/Machine Tools/Milling/Milling.Mch";
    Dir.WriteBytes(machine, Dir.ReadBytes(machine) + "CIMACTIVE\r\n");
    const std::vector<std::string> program{"O0001", "G00 X10 Y10 Z5", "G01 Z-1 F500", "X20", "G00 Z5", "M30"};
    Dir.WriteBytes("CncFiles/Fanuc0M/CimProgram.fnm", platform::JoinTextLines(program));
    // Saved for the cell with its billet and tooling beside it.
    for (const char* extension : {".set", ".tlg"})
        Dir.WriteBytes(std::string("CncFiles/Fanuc0M/CimProgram") + extension,
                       Dir.ReadBytes("Metric/Machine Tools/Milling/Milling" + std::string(extension)));
    Launch();
    platform::Timer& poll = Program->CimCell().CimActiveTimer();
    EXPECT_FALSE(poll.Enabled());

    Program->Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(Program->App().MachineMode, kModeAuto);
    EXPECT_EQ(Program->Window().Editor()->Lines(), program);
    EXPECT_TRUE(poll.Enabled());
    ASSERT_FALSE(Program->App().ProgramRunning);

    Dir.WriteBytes("CncFiles/Fanuc0M/CimList.txt", "GO\r\n");
    ASSERT_TRUE(poll.Tick());
    ASSERT_TRUE(Program->App().ProgramRunning);
    EXPECT_EQ(Dir.ReadBytes("CncFiles/Fanuc0M/CimList.txt"), "MOTION\r\n");
    platform::Timer& run = Program->Simulation().MachineTimer();
    for (int tick = 0; tick < 100000 && run.Enabled(); ++tick) run.Tick();
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    // The run went to the program's last move.
    EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.X, 20.0f);
    EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.Z, 5.0f);
    poll.Tick();
    EXPECT_EQ(Dir.ReadBytes("CncFiles/Fanuc0M/CimList.txt"), "MOTION\r\n");
}

// The end of a run shows its status for two seconds; a program driven by
// manual timers waits them on its manual clock, never in real time.
TEST_F(ProgramFixture, TheEndOfARunShowsItsStatusForTwoSecondsOfTheProgramsClock) {
    Install({{"LASTCONTROL", "FANUC0M"}});
    Launch();
    platform::Clock& endClock = Program->Simulation().RunEndClock();
    ASSERT_EQ(endClock.MonotonicMs(), 0);
    Program->Window().Editor()->SetLines({"O0001", "G00 X10 Y10 Z5", "G01 Z-1 F500", "X20", "G00 Z5", "M30"});
    platform::Timer& run = Program->Simulation().MachineTimer();
    for (int pass = 1; pass <= 2; ++pass) {
        app::Click(*Program, "AutoButton");
        app::Click(*Program, "go");
        ASSERT_TRUE(Program->App().ProgramRunning) << pass;
        for (int tick = 0; tick < 100000 && run.Enabled(); ++tick) run.Tick();
        EXPECT_FALSE(Program->App().ProgramRunning) << pass;
        EXPECT_EQ(endClock.MonotonicMs(), pass * shared::kRunStatusMs) << pass;
    }
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

// The two port items are a supervisor's (hidden until the set-up window
// shows them); "Set DNC Comms" stores the dialog's choice in the machine
// type's ".dnc"; "Set &Machine Comms Link" does nothing while the framed
// link is up.
TEST_F(ProgramFixture, ThePortItemsOpenTheDialogAndWriteTheMachineTypesFiles) {
    Install();
    Launch();
    MainWindow& window = Program->Window();
    QAction* dnc = window.MenuItem(QStringLiteral("Setparameters1"));
    QAction* mint = window.MenuItem(QStringLiteral("SetMachineComms1"));
    ASSERT_TRUE(dnc && mint);
    EXPECT_FALSE(dnc->isVisible());
    EXPECT_FALSE(mint->isVisible());
    EXPECT_EQ(dnc->text(), QStringLiteral("Set DNC Comms"));
    EXPECT_EQ(mint->text(), QStringLiteral("Set &Machine Comms Link"));
    EXPECT_TRUE(window.Menu(QStringLiteral("Dnclink"))->actions().contains(dnc));
    EXPECT_TRUE(window.Menu(QStringLiteral("Rs232Comms1"))->actions().contains(mint));
    EXPECT_NE(window.MenuItem(QStringLiteral("SaveAsCimProgram1")), nullptr);

    link::TComPortOptions& dialog = Program->PortOptions();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Serial Port Settings"));
    testing::WhileModal(dialog, [&dialog] {
        auto* ports = dialog.findChild<QComboBox*>(QStringLiteral("ComportList"));
        ports->setCurrentIndex(ports->findData(5));
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    dnc->trigger();
    EXPECT_EQ(Program->MachineType().LinkPort.ComNumber, 5);
    const std::string data = "Metric/Machine Tools/Milling/";
    EXPECT_EQ(platform::ReadTextLines(Dir.File(data + "Milling.dnc"))->front(), "5");

    const std::string before = Dir.ReadBytes(data + "Milling.dnf");
    bool opened = false;
    QTimer::singleShot(0, &dialog, [&] {
        opened = dialog.isVisible();
        if (opened) dialog.reject();
    });
    Program->Host().Switches().MachineLink = true;
    mint->trigger();
    QApplication::processEvents();
    Program->Host().Switches().MachineLink = false;
    EXPECT_FALSE(opened);
    EXPECT_EQ(Dir.ReadBytes(data + "Milling.dnf"), before);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(ProgramFixture, APunchMachineStampsTheRectangleOfItsToolRowNotACircle) {
    Install();
    // Tool 1 of the punch machine: a rectangle 5 wide (across Y) and 10
    // long (across X), not turned.
    const std::string tooling = Dir.File("Metric/Machine Tools/Punch and Nibble/Punch.tlg");
    std::vector<std::string> lines = *platform::ReadTextLines(tooling);
    const auto tool1 = std::find(lines.begin(), lines.end(), "Tool 1");
    ASSERT_TRUE(tool1 != lines.end() && lines.end() - tool1 > 4);
    const std::size_t row = static_cast<std::size_t>(tool1 - lines.begin());
    lines[row + 1] = "RECTANGLE[";
    lines[row + 2] = "   5.000";
    lines[row + 3] = "  10.000";
    lines[row + 4] = "   0.000";
    ASSERT_TRUE(platform::WriteTextLines(tooling, lines));
    ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "Punch and Nibble", Dir.Path()));
    Launch();
    QAction* punch = Program->Window().MenuItem(QStringLiteral("CNCGravik"));
    ASSERT_NE(punch, nullptr);
    punch->trigger();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());

    // The switch set the tool up from the punch's rows: every row of the
    // stamp spans the same cells, as no circle's rows do.
    const motion::ToolShape& tool = Program->Display().Tool;
    EXPECT_TRUE(tool.PunchStamp);
    EXPECT_EQ(tool.StampRadius, 0);
    // (At the sheet's scale, about a third of a pixel a millimetre, the
    // punch is a few pixels: a circle of its size would be 5 rows high.)
    ASSERT_FALSE(tool.Plan.Rows.empty());
    for (const motion::StampRow& r : tool.Plan.Rows) {
        EXPECT_EQ(r.DxFirst, tool.Plan.Rows.front().DxFirst);
        EXPECT_EQ(r.DxLast, tool.Plan.Rows.front().DxLast);
    }
    const motion::DisplayState& display = Program->Display().Display;
    EXPECT_FALSE(display.PunchTool.Image.isNull());
    const shared::Point2 corners[] = {{-5, -2.5f}, {-5, 2.5f}, {5, 2.5f}, {5, -2.5f}};
    for (int n = 0; n < 4; ++n) {
        EXPECT_NEAR(display.PunchCorners[n].X, corners[n].X, 1e-5) << n;
        EXPECT_NEAR(display.PunchCorners[n].Y, corners[n].Y, 1e-5) << n;
    }

    // At 4 pixels a millimetre the punch is 40 cells across and 20 rows
    // high, centred: rows -10 … 9, cells -20 … 19 of each.
    Program->Graphics().GraphicsScale = 4;
    Program->MachineKinds().OnSetupToolProfile();
    EXPECT_EQ(display.PunchTool.Image.size(), QSize(40, 20));
    EXPECT_EQ(tool.PunchSize, 40);
    ASSERT_EQ(tool.Plan.Rows.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(tool.Plan.Rows[i].Dy, i - 10);
        EXPECT_EQ(tool.Plan.Rows[i].DxFirst, -20);
        EXPECT_EQ(tool.Plan.Rows[i].DxLast, 19);
    }

    // A punch of no width has no shape: nothing is drawn and it stamps as a
    // round tool of its length rather than not at all.
    Program->Host().Tools().SetCell(1, 2, "   0.000");
    Program->MachineKinds().OnSetupToolProfile();
    EXPECT_TRUE(display.PunchTool.Image.isNull());
    EXPECT_FALSE(tool.PunchStamp);
    EXPECT_GT(tool.StampRadius, 0);
    EXPECT_FALSE(tool.Plan.Rows.empty());
}

}  // namespace
}  // namespace trunovo::app
