/*
 * Moves program text between the editor, the run's ProgramLines, the sub-program backup and files,
 * and asks before changed text is given up. BackupEditorLines has to run before the editor takes a
 * called program, and RestoreEditorFromBackup ends that call by handing the lines back. The save
 * functions leave the dialog and the writing to the saveAs callback they are given.
 */
#include "shared/run/run_state.h"

#include <utility>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::shared {

namespace {
constexpr int kMsgFolderNotWritable = 286;
constexpr int kMsgSaveChangedProgram = 270;
}  // namespace

bool ShowEditorAsList(const EditorLines& editor, RunState& run, const std::string& metricProgramFolder,
                      ProgramListView& list, Messenger& messenger, const MessageTable& messages) {
    list.ClearProgramList();
    run.ProgramLines.FollowEditor(editor);
    const std::string path = platform::JoinPath(metricProgramFolder, kProgramListFile);
    // Written line by line from where the run reads them, not copied whole.
    const auto eachLine = [&run](const platform::TextLineSink& sink) {
        run.ProgramLines.ForEachLine(0, [&sink](std::string_view line) {
            sink(line);
            return true;
        });
    };
    // The folder name is tested first, so with an empty one no write is tried and the failure
    // message appears.
    const bool written =
        !metricProgramFolder.empty() && platform::WriteTextLinesFrom(platform::RealPath(path), eachLine);
    if (!written) messenger.ShowMessagePaused(messages.Text(kMsgFolderNotWritable) + "  " + path);
    list.ShowProgramList();
    return written;
}

void ShowRunEndMessage(RunState& run, Messenger& messenger) {
    if (run.RunEndMessage.empty()) return;
    // Emptied before it is shown, so a second call finds nothing to show, even while this message
    // is still up.
    const std::string text = std::exchange(run.RunEndMessage, {});
    messenger.ShowMessagePaused(text);
}

void BackupEditorLines(const EditorLines& editor, RunState& run) {
    run.EditorBackup = editor.Lines();
    run.EditorBackedUp = true;
}

void RestoreEditorFromBackup(EditorLines& editor, RunState& run) {
    // The editor is filled first, because the move below takes the lines out of the backup.
    editor.SetLines(run.EditorBackup);
    // The backup is spent: its lines become the run's (where the run reads
    // the editor, they are gone with the backup).
    run.ProgramLines.TakeEditorLines(editor, std::move(run.EditorBackup));
    // A moved-from vector has no promised content, so it is emptied explicitly.
    run.EditorBackup = {};
    run.EditorBackedUp = false;
}

bool SaveEditorText(const std::string& path, bool main, const EditorLines& mainEditor,
                    const EditorLines& secondEditor) {
    const EditorLines& editor = main ? mainEditor : secondEditor;
    return platform::WriteTextLines(platform::RealPath(path), editor.Lines());
}

void SaveIfModified(const EditorLines& editor, bool panelShown, platform::MessageBoxes& boxes,
                    const MessageTable& messages, const std::function<void()>& saveAs) {
    if (!editor.Modified() || panelShown) return;
    // Without a callback the question is still asked, but Yes then does nothing.
    if (boxes.AskYesNo(messages.Text(kMsgSaveChangedProgram)) && saveAs) saveAs();
}

bool MayReplaceModified(EditorLines& editor, bool panelShown, platform::MessageBoxes& boxes,
                        const MessageTable& messages, const std::function<bool()>& saveAs) {
    if (!editor.Modified() || panelShown) return true;
    switch (boxes.AskYesNoCancel(messages.Text(kMsgSaveChangedProgram))) {
        case platform::Answer::Yes:
            // A missing callback counts like a failed save: the modified flag stays set and the
            // program is kept.
            if (!saveAs || !saveAs()) return false;
            // Stored: nothing of it is lost when it is replaced.
            editor.SetModified(false);
            return true;
        case platform::Answer::No: editor.SetModified(false); return true;
        case platform::Answer::Cancel: break;
    }
    return false;
}

}  // namespace trunovo::shared
