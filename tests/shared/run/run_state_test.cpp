/*
 * Checks how a program moves between the editor, the run state and files on disk. ShowEditorAsList
 * writes the editor's lines to a list file and makes them the run's program, the backup pair sets
 * the editor's text aside and brings it back, and the last two tests cover saving. Files go into a
 * temporary folder, while recorders and scripted answers take the place of the list view, the
 * messages and the questions.
 */
#include "shared/run/run_state.h"

#include <gtest/gtest.h>

#include "platform/scripted_responder.h"
#include "support/temp_folder.h"

namespace trunovo::shared {
namespace {

// Keeps the calls in order, since the list has to be cleared before it is shown.
class RecordingListView final : public ProgramListView {
public:
    void ClearProgramList() override { calls.push_back("clear"); }
    void ShowProgramList() override { calls.push_back("show"); }
    std::vector<std::string> calls;
};

class ShowEditorAsListTest : public ::testing::Test {
protected:
    ShowEditorAsListTest() { editor.SetLines({"%", "O0001", "G01 X10 Y5", "M30"}); }

    // The result tells only whether the list file was written; the run takes over the editor's
    // lines either way.
    bool Show(const std::string& folder) {
        return ShowEditorAsList(editor, run, folder, list, messenger, messages);
    }

    testing::TempFolder temp;
    PlainEditorLines editor;
    RunState run;
    RecordingListView list;
    RecordingMessenger messenger;
    MessageTable messages;
};

TEST_F(ShowEditorAsListTest, WritesTheProgramListFileAndRunsTheEditorLines) {
    // The folder is named as the settings spell it; a stale list from an
    // earlier run lies there under another spelling.
    temp.WriteBytes("Metric/Programs/TEMP.FNM", "G00 X999\r\n");
    // An old line in the program shows that the editor's lines replace the run's lines and are not
    // added to them.
    run.ProgramLines = {"old"};

    // Backslashes and letter case differ from the folder on disk, Metric/Programs, yet the write
    // must find it and overwrite the TEMP.FNM lying there.
    EXPECT_TRUE(Show(temp.Path() + "\\METRIC\\programs"));

    EXPECT_EQ(run.ProgramLines, editor.Lines());
    EXPECT_EQ(temp.ReadBytes("Metric/Programs/TEMP.FNM"), "%\r\nO0001\r\nG01 X10 Y5\r\nM30\r\n");
    EXPECT_EQ(list.calls, (std::vector<std::string>{"clear", "show"}));
    EXPECT_TRUE(messenger.Texts.empty());
}

TEST_F(ShowEditorAsListTest, ReportsAFailedWriteAndStillRunsTheEditorLines) {
    const std::string missing = temp.Path() + "/NoSuchFolder";
    EXPECT_FALSE(Show(missing));

    EXPECT_EQ(run.ProgramLines, editor.Lines());
    ASSERT_EQ(messenger.Texts.size(), 1u);
    // The message is text 286, two blanks and the full path that could not be written.
    EXPECT_EQ(messenger.Texts[0], messages.Text(286) + "  " + missing + "/Temp.fnm");
    EXPECT_EQ(list.calls, (std::vector<std::string>{"clear", "show"}));

    messenger.Texts.clear();
    // An empty folder name counts as a failed write too and gives one message.
    EXPECT_FALSE(Show(""));
    EXPECT_EQ(messenger.Texts.size(), 1u);
}

TEST(EditorBackup, RestorePutsTheBackupIntoTheEditorAndTheProgram) {
    PlainEditorLines editor;
    RunState run;
    editor.SetLines({"MAIN 1", "MAIN 2"});
    BackupEditorLines(editor, run);
    editor.SetLines({"L10 line"});
    run.ProgramLines = {"L10 line"};

    RestoreEditorFromBackup(editor, run);
    EXPECT_EQ(editor.Lines(), (std::vector<std::string>{"MAIN 1", "MAIN 2"}));
    EXPECT_EQ(run.ProgramLines, editor.Lines());
    // Spent: the main program is not held twice.
    EXPECT_TRUE(run.EditorBackup.empty());
    EXPECT_FALSE(run.EditorBackedUp);

    // Restoring without a backup is not skipped: the empty backup empties the editor and the
    // program.
    run.EditorBackup.clear();
    RestoreEditorFromBackup(editor, run);
    EXPECT_EQ(editor.LineCount(), 0);
    EXPECT_TRUE(run.ProgramLines.empty());
}

TEST(SaveEditorText, WritesTheChosenEditorAndReportsAFailure) {
    testing::TempFolder temp;
    PlainEditorLines mainEditor, secondEditor;
    mainEditor.SetLines({"BEGIN PGM 1 MM", "END PGM 1 MM"});
    secondEditor.SetLines({"O0002"});

    // The flag picks the source: true writes the first editor, false the second. Each line in the
    // file ends with CR LF, the last one included.
    EXPECT_TRUE(SaveEditorText(temp.File("a.hei"), true, mainEditor, secondEditor));
    EXPECT_TRUE(SaveEditorText(temp.File("b.fnm"), false, mainEditor, secondEditor));
    EXPECT_EQ(temp.ReadBytes("a.hei"), "BEGIN PGM 1 MM\r\nEND PGM 1 MM\r\n");
    EXPECT_EQ(temp.ReadBytes("b.fnm"), "O0002\r\n");
    EXPECT_FALSE(SaveEditorText(temp.File("missing/c.fnm"), true, mainEditor, secondEditor));
}

TEST(SaveIfModified, AsksOnlyForAChangedProgramOutsideThePanelsAndSavesOnYes) {
    struct Case {
        bool modified, panelShown;
        std::optional<bool> answer;  // nothing: no question may be asked
        bool saved;
    };
    const Case cases[] = {
        {false, false, std::nullopt, false},
        {true, true, std::nullopt, false},
        {false, true, std::nullopt, false},
        {true, false, true, true},
        {true, false, false, false},
    };
    MessageTable messages;
    for (const Case& c : cases) {
        PlainEditorLines editor;
        editor.SetModified(c.modified);
        platform::ScriptedResponder boxes;
        // An answer is queued only where a question is expected.
        if (c.answer) boxes.QueueYesNo(*c.answer);
        int saves = 0;

        SaveIfModified(editor, c.panelShown, boxes, messages, [&] { ++saves; });

        // A no must still have been asked for, with text 270 shown once, and then save nothing.
        const auto shown = boxes.Texts();
        if (c.answer)
            EXPECT_EQ(shown, std::vector<std::string>{messages.Text(270)});
        else
            EXPECT_TRUE(shown.empty());
        EXPECT_EQ(saves, c.saved ? 1 : 0) << c.modified << c.panelShown;
    }
}

}  // namespace
}  // namespace trunovo::shared
