// Emco Turn 242 and Siemens 802D Turn programs in the whole program: chosen
// from the Control Type menu, run from AUTO and Cycle Start to their end on
// the simulated lathe, and Options > "G & M Code Info" showing the last
// codes the run handled.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;
namespace {

// The program started on a copy of the installation, with its program
// folders, and the control chosen from the Control Type menu.
struct CodedTurnProgram {
    explicit CodedTurnProgram(const char* control) {
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QString::fromLatin1(control))->trigger();
        boxes.Clear();
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path()) &&
                  testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

// AUTO and Cycle Start, then the simulation's ticks until the run ends (at
// most `ticks`); whether it ended.
bool RunToTheEnd(TrunovoProgram& program, int ticks) {
    Click(program, "AutoButton");
    Click(program, "go");
    if (!program.App().ProgramRunning) return false;
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < ticks && timer.Enabled(); ++tick) timer.Tick();
    return !program.App().ProgramRunning;
}

QString CodeText(TrunovoProgram& program, const char* edit) {
    auto* field = program.GandMCodeForm().findChild<QLineEdit*>(QString::fromLatin1(edit));
    return field ? field->text() : QStringLiteral("<missing>");
}

TEST(CodedTurnProgram, AnEmcoProgramRunsToItsEndAndTheCodeWindowShowsItsLastCodes) {
    CodedTurnProgram started("EmcoTurn242");
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_TRUE(program.Window().MenuItem(QStringLiteral("EmcoTurn242"))->isChecked());
    program.Window().Editor()->SetLines(
        {"(A SHORT EMCO RUN)", "G97 S1000 M03", "G00 X40. Z2.", "G01 Z-10. F0.2", "X44."});

    ASSERT_TRUE(RunToTheEnd(program, 100000));
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    EXPECT_EQ(program.Interpreter().GandMCodes.CurrentGcode, "G01");
    EXPECT_EQ(program.Interpreter().GandMCodes.CurrentMcode, "M03");

    QAction* info = program.Window().MenuItem(QStringLiteral("GMCodeInfo1"));
    ASSERT_NE(info, nullptr);
    // The ampersand is doubled: the menu shows "G & M Code Info", not an
    // underlined M after "G ".
    EXPECT_EQ(info->text(), QStringLiteral("G && M Code Info"));
    info->trigger();
    interpreter::TGandMCodeForm& form = program.GandMCodeForm();
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("G and Mcode Form"));
    EXPECT_EQ(CodeText(program, "CurrentGcode"), QStringLiteral("G01"));
    EXPECT_EQ(CodeText(program, "CurrentMcode"), QStringLiteral("M03"));
    form.FollowTimer().Tick();
    EXPECT_EQ(program.HeidenhainPanel().McodeEdit, "M03");
    form.close();
}

// A newcomer's way to the shipped examples: File > Load from the control's
// program folder, AUTO and Cycle Start; the run ends with the program's
// M30 and shows no message.
TEST(CodedTurnProgram, TheShippedExamplesRunToTheirEnd) {
    struct Example {
        const char* control;
        const char* file;
        const char* lastGcode;
    };
    const Example examples[] = {
        {"EmcoTurn242", "CncFiles/EmcoTurn 242/Pin.cnc", "G00"},
        {"Siemens802DTurn", "CncFiles/Siemens 802D Turn/Knob.cnc", "G00"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.file);
        CodedTurnProgram started(e.control);
        ASSERT_TRUE(started.started);
        TrunovoProgram& program = started.program;
        ScriptedFileDialogs dialogs;
        dialogs.Answers.push_back(FileDialogChoice{started.dir.File(e.file), 1});
        program.Files().UseDialogs(&dialogs, nullptr);
        program.Window().MenuItem(QStringLiteral("LoadCncProgram1"))->trigger();
        program.Files().UseDialogs(nullptr, nullptr);
        ASSERT_GT(program.Window().Editor()->LineCount(), 20);

        ASSERT_TRUE(RunToTheEnd(program, 2000000));
        EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
        EXPECT_EQ(program.Interpreter().GandMCodes.CurrentGcode, e.lastGcode);
        EXPECT_EQ(program.Interpreter().GandMCodes.CurrentMcode, "M30");
    }
}

}  // namespace
}  // namespace trunovo::app
