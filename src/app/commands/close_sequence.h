#pragma once
// Closing the main window, which ends the program. A close that start-up
// asked for (no configuration file) only writes the configuration. Any
// other close is refused while a cycle runs or the Heidenhain panel is in
// parameter mode, and cancelled when the user keeps an unsaved drawing;
// otherwise the configuration is written, a changed
// program may be saved, the machine settings are written, and the user is
// asked whether to close. A "no" keeps the program running with the files
// already written.
#include <string>

#include "services/run/app_state.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::app {

using services::AppState;

enum class CloseAction { KeepOpen, CloseAndFree };

// What the close reaches outside the main window; the program forwards the
// calls, tests record them.
class CloseNeighbours {
public:
    virtual ~CloseNeighbours() = default;
    virtual bool ParameterMode() const = 0;
    // Writes the configuration file.
    virtual void SavePellithTimerTimer() = 0;
    // The lesson editor keeps its own program and settings.
    virtual bool LessonEditorVisible() const { return false; }
    // Asks whether to save a changed program, and saves it on yes.
    virtual void SaveIfModified() = 0;
    // The design window's drawing ends with the program: with unsaved
    // entities the user is asked to store them first. False when the user
    // cancels, and the program stays open.
    virtual bool MayThrowAwayDrawing() { return true; }
    // Writes the active machine type's settings under the students' folder.
    virtual void SaveMachineSettings() = 0;
    virtual bool AskConfirm(const std::string& question) = 0;
    // Closes the help file.
    virtual void QuitHelp() = 0;
};

CloseAction FormClose(AppState& app, const shared::MessageTable& messages, shared::Messenger& messenger,
                      CloseNeighbours& neighbours);

}  // namespace trunovo::app
