/*
 * Starts the whole program in a scratch folder, with message boxes answered by a script, and
 * checks what the user would see and what is left on disk. Each test prepares the folder first,
 * then builds the program on it and calls Start, whose result tells whether the program may run.
 * The configuration file is read back only after the program has been closed or destroyed.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// Copies the shipped message files into a scratch start folder.
void CopyMessages(const testing::TempFolder& dir) {
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper; the
    // calling test carries on.
    for (const char* name : {"Heiden.msg", "Trunovo.msg"}) {
        const auto bytes = platform::ReadTextBytes(std::string(TRUNOVO_DATA) + "/messages/" + name);
        ASSERT_TRUE(bytes.has_value()) << name;
        dir.WriteBytes(std::string("messages/") + name, *bytes);
    }
}

TEST(Startup, WithoutConfigurationFileShows595AndClosesAndLeavesAFileBehind) {
    testing::TempFolder dir;
    CopyMessages(dir);
    platform::ScriptedResponder boxes;
    {
        // The inner block destroys the program before the file is read back below.
        TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
        EXPECT_FALSE(program.Start());
        EXPECT_FALSE(program.Window().isVisible());
        const std::string expected = program.Messages().Text(595) + "  " + dir.File("Pellith.Cfg");
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{expected});
        // The expected text comes from the program's own table and would match whatever that
        // holds, so this rules out a bare "Message 595".
        EXPECT_NE(program.Messages().Text(595), "Message 595");
    }
    const auto written = platform::ReadTextLines(dir.File("Pellith.Cfg"));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->size(), 108u);
}

// CopyMessages is left out on purpose, so the text shown cannot come from a message file.
TEST(Startup, WithoutTheMessageFileNamesItInEnglishAndEndsWithAnError) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    EXPECT_FALSE(program.Start());
    EXPECT_NE(program.ExitStatus(), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find(dir.File("messages/Heiden.msg")), std::string::npos);
    // Nothing is written: the program cannot say what it would be doing.
    EXPECT_FALSE(platform::FileExists(dir.File("Pellith.Cfg")));
}

TEST(Startup, ReadsTheConfigurationAppliesMenuTextsAndWritesItBackOnClose) {
    testing::TempFolder dir;
    CopyMessages(dir);
    auto shipped = *platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/Pellith.Cfg");
    // Start on a lathe control and with the machine-link menu off.
    for (std::size_t i = 0; i + 1 < shipped.size(); ++i) {
        // A key stands on one line and its value on the next. The bound i + 1 < size keeps the
        // write in range, also for an empty list, where size - 1 would wrap around.
        if (shipped[i] == "LASTCONTROL") shipped[i + 1] = "FANUC0T";
        if (shipped[i] == "MACHINELINK") shipped[i + 1] = "OFF";
    }
    ASSERT_TRUE(platform::WriteTextLines(dir.File("Pellith.Cfg"), shipped));

    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(program.Window().isVisible());
    // The value FANUC0T selects FanucTurn1, and the turning mode follows from it.
    EXPECT_TRUE(program.Control().Is(shared::ControlType::FanucTurn1));
    EXPECT_EQ(program.Config().TurningMode, 1);
    EXPECT_EQ(program.Config().CncDir, dir.Path());
    EXPECT_TRUE(program.Window().MenuItem(QStringLiteral("FanucTurn1"))->isChecked());
    // Visibility is asked of the menu's action, because a QMenu is itself a popup and counts as
    // visible only while open.
    EXPECT_FALSE(program.Window().Menu(QStringLiteral("Rs232Comms1"))->menuAction()->isVisible());

    // Menu captions come from the menu-text file.
    const auto file = program.Captions().Get("TmainForm.File1");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(program.Window().Menu(QStringLiteral("File1"))->title(), QString::fromLatin1(file->c_str()));
    const auto quit = program.Captions().Get("TmainForm.Quit1");
    ASSERT_TRUE(quit.has_value());
    EXPECT_EQ(program.Window().MenuItem(QStringLiteral("Quit1"))->text(), QString::fromLatin1(quit->c_str()));

    // Choosing another control from the menu is written back at close.
    program.Window().MenuItem(QStringLiteral("Siemens802DMill"))->trigger();
    program.Window().close();
    const auto written = *platform::ReadTextLines(dir.File("Pellith.Cfg"));
    // Guards the indexes below, of which 107 is the last of the 108 lines.
    ASSERT_EQ(written.size(), 108u);
    EXPECT_EQ(written[7], "SIEMENS802DMILL");
    // The mode changes along with the control: the program started in turning mode.
    EXPECT_EQ(written[5], "MILLING");
    EXPECT_EQ(written[107], "OFF");
}

}  // namespace
}  // namespace trunovo::app
