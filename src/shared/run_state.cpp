#include "shared/run_state.h"

#include <utility>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/kept_lines.h"

namespace trunovo::shared {

namespace {
constexpr int kMsgFolderNotWritable = 286;
constexpr int kMsgSaveChangedProgram = 270;
}  // namespace

bool ShowEditorAsList(const EditorLines& editor, RunState& run, const std::string& metricProgramFolder,
                      ProgramListView& list, Messenger& messenger, const MessageTable& messages) {
    list.ClearProgramList();
    if (!EditorKeepsLinesIn(editor, run.ProgramLines)) run.ProgramLines = editor.Lines();
    const std::string path = platform::JoinPath(metricProgramFolder, kProgramListFile);
    const bool written =
        !metricProgramFolder.empty() && platform::WriteTextLines(platform::RealPath(path), run.ProgramLines);
    if (!written) messenger.ShowMessagePaused(messages.Text(kMsgFolderNotWritable) + "  " + path);
    list.ShowProgramList();
    return written;
}

void ShowRunEndMessage(RunState& run, Messenger& messenger) {
    if (run.RunEndMessage.empty()) return;
    const std::string text = std::exchange(run.RunEndMessage, {});
    messenger.ShowMessagePaused(text);
}

void BackupEditorLines(const EditorLines& editor, RunState& run) {
    // The working copy the editor keeps is its text already: it is handed
    // to the backup (the editor takes the called program next) rather than
    // the text copied once more.
    if (EditorKeepsLinesIn(editor, run.ProgramLines))
        run.EditorBackup = std::move(run.ProgramLines);
    else
        run.EditorBackup = editor.Lines();
    run.EditorBackedUp = true;
}

void RestoreEditorFromBackup(EditorLines& editor, RunState& run) {
    editor.SetLines(run.EditorBackup);
    // The backup is spent: its lines become the working copy rather than
    // stay held twice.
    run.ProgramLines = std::move(run.EditorBackup);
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
    if (boxes.AskYesNo(messages.Text(kMsgSaveChangedProgram)) && saveAs) saveAs();
}

}  // namespace trunovo::shared
