/*
 * Decides whether the main window may close, as a chain of early returns that runs from refusals
 * through saving to the last question. The caller acts on the returned CloseAction; nothing here
 * closes the window itself.
 */
#include "app/commands/close_sequence.h"

namespace trunovo::app {

using services::AppState;

namespace {
constexpr int kMsgNotWhileRunning = 160;
constexpr int kMsgExitQuestion = 268;
}  // namespace

CloseAction FormClose(AppState& app, const shared::MessageTable& messages, shared::Messenger& messenger,
                      CloseNeighbours& n) {
    // Start-up found no configuration file: leave one behind for the next
    // start and ask nothing.
    if (app.ConfigFileMissing) {
        n.SavePellithTimerTimer();
        app.StartupFinished = false;
        n.QuitHelp();
        return CloseAction::CloseAndFree;
    }
    if (app.ProgramRunning || n.ParameterMode()) {
        messenger.ShowMessagePaused(messages.Text(kMsgNotWhileRunning));
        return CloseAction::KeepOpen;
    }
    if (!n.MayThrowAwayDrawing()) return CloseAction::KeepOpen;
    n.SavePellithTimerTimer();
    if (!n.LessonEditorVisible()) {
        n.SaveIfModified();
        n.SaveMachineSettings();
    }
    if (!n.AskConfirm(messages.Text(kMsgExitQuestion))) return CloseAction::KeepOpen;
    // Cleared only once the close is certain, so every KeepOpen path leaves the start-up flag and
    // the help file untouched.
    app.StartupFinished = false;
    n.QuitHelp();
    return CloseAction::CloseAndFree;
}

}  // namespace trunovo::app
