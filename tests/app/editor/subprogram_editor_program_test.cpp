// A program that calls a file sub-program, run from the main window's own
// editor in the whole program: while the call runs the editor shows the
// called file, and afterwards it holds the student's text again with its
// unsaved mark, and the caret where the same run without the call leaves
// it, whether the text was typed and never saved or opened and edited
// since.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

TEST(SubprogramEditorProgram, TheEditorGetsTheStudentsTextCaretAndMarkBackAfterTheCall) {
    struct EditorCase {
        const char* name;
        bool opened;  // opened from a file that holds an older text
    };
    const Lines typed = {"O0001", "G00 X0. Y0. Z5.", "G01 Z-1. F400.", "M98 P2000", "G01 X7.", "M30"};
    const Lines older = {"O0001", "G00 X0. Y0. Z5.", "M98 P2000", "G01 X1.", "M30"};
    const Lines called = {"O2000", "G01 Y12.", "M99"};
    // Where the student left the caret: after the "Z" of "G01 Z-1. F400."
    // (its line starts at 6 + 16).
    constexpr int kCaret = 27;

    for (const EditorCase& c : {EditorCase{"typed, never saved", false}, EditorCase{"opened and edited", true}}) {
        SCOPED_TRACE(c.name);
        testing::TempFolder dir;
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
        platform::ScriptedResponder boxes;
        TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
        ASSERT_TRUE(program.Start());
        program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
        boxes.Clear();

        // Called files lie in the control's memory while its panel is
        // shown, else in the program folder.
        interpreter::HostSwitches& switches = program.Host().Switches();
        const std::string folder = switches.ShowMdiPanel1 ? switches.ControlMemoryFolder : switches.OpenDialogFolder;
        ASSERT_FALSE(folder.empty());
        // The folder is kept as the settings name it, "\"-joined; a new
        // installation has not made it yet.
        ASSERT_TRUE(platform::MakeFolders(platform::RealPath(folder)));
        ASSERT_TRUE(platform::WriteTextLines(platform::RealPath(platform::JoinPath(folder, "O2000.FNM")), called));
        const std::string mainFile = c.opened ? platform::RealPath(platform::JoinPath(folder, "MAIN.FNM")) : std::string();
        if (c.opened) ASSERT_TRUE(platform::WriteTextLines(mainFile, older));
        switches.OpenProgramFile = mainFile;

        EditorWidget* editor = program.Window().Editor();
        platform::Timer& timer = program.Simulation().MachineTimer();
        // Runs the text as the student left it in the editor; whether the
        // called file's lines were shown meanwhile.
        const auto run = [&](const Lines& text) {
            editor->SetLines(text);
            editor->SetModified(true);
            editor->SetCaret(kCaret);
            Click(program, "AutoButton");
            Click(program, "go");
            EXPECT_TRUE(program.App().ProgramRunning);
            bool calledShown = false;
            for (int tick = 0; tick < 100000 && timer.Tick(); ++tick)
                if (editor->Lines() == called) calledShown = true;
            EXPECT_FALSE(program.App().ProgramRunning);
            return calledShown;
        };

        // The called file was shown while it ran, and both programs' moves
        // were made from the typed text: X7 after the call, never X1.
        EXPECT_TRUE(run(typed));
        const interpreter::InterpreterState& s = program.Interpreter();
        EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + 7);
        EXPECT_FLOAT_EQ(s.ToolPosition.Y, s.WorkDatum.Y + 12);
        EXPECT_FLOAT_EQ(s.ToolPosition.Z, s.WorkDatum.Z - 1);
        EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());

        // The editor holds the student's text with its unsaved mark, the
        // open file is the student's, and the file on disk is untouched.
        EXPECT_EQ(editor->Lines(), typed);
        EXPECT_TRUE(editor->Modified());
        EXPECT_EQ(switches.OpenProgramFile, mainFile);
        if (c.opened) EXPECT_EQ(platform::ReadTextLines(mainFile), std::optional<Lines>(older));
        // The caret is where the end of any run puts it in the student's
        // text: where the same run without the file call leaves it.
        const int caret = editor->Caret();
        const int line = editor->textCursor().blockNumber();
        Lines inlined = typed;
        inlined[3] = "G01 Y12.";
        EXPECT_FALSE(run(inlined));
        EXPECT_EQ(caret, editor->Caret());
        EXPECT_EQ(line, editor->textCursor().blockNumber());
    }
}

}  // namespace
}  // namespace trunovo::app
