// The order of the main window's close: what is refused, written, asked.
#include "app/commands/close_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trunovo::app {

using services::AppState;
namespace {

// Plays both parts FormClose talks to, the neighbours and the messenger, so that their calls land
// in one list and the order between them can be compared.
class RecordingClose final : public CloseNeighbours, public shared::Messenger {
public:
    bool ParameterMode() const override { return Parameter; }
    void SavePellithTimerTimer() override { Calls.push_back("configuration"); }
    bool LessonEditorVisible() const override { return LessonEditor; }
    void SaveIfModified() override { Calls.push_back("save if modified"); }
    void SaveMachineSettings() override { Calls.push_back("machine settings"); }
    // The question's text is logged with the call, so "ask Exit?" also proves that entry 268 was
    // the one asked.
    bool AskConfirm(const std::string& question) override {
        Calls.push_back("ask " + question);
        return Yes;
    }
    void QuitHelp() override { Calls.push_back("quit help"); }
    void ShowMessagePaused(const std::string& text) override { Calls.push_back("message " + text); }

    bool Parameter = false;
    bool LessonEditor = false;
    bool Yes = true;
    std::vector<std::string> Calls;
};

struct CloseCase {
    const char* name;
    bool configMissing, running, parameterMode, lessonEditor, yes;
    CloseAction action;
    std::vector<std::string> calls;
};

TEST(FormClose, RefusesWritesAsksAndClosesInOrder) {
    shared::MessageTable messages;
    // The 300 empty entries make the writes to 160 and 268 valid, as indexing does not grow the
    // table.
    messages.RaduvaVoridova.assign(300, "");
    messages.RaduvaVoridova[160] = "Not while running";
    messages.RaduvaVoridova[268] = "Exit?";
    // The first row also has a running program, parameter mode and a "no" answer, and still
    // closes: a missing configuration file goes before the refusals and the question. The lesson
    // editor's row drops the program save and the machine settings but keeps the question.
    const CloseCase cases[] = {
        {"asked by start-up without a configuration file", true, true, true, false, false,
         CloseAction::CloseAndFree, {"configuration", "quit help"}},
        {"while a program runs", false, true, false, false, true,
         CloseAction::KeepOpen, {"message Not while running"}},
        {"in parameter mode", false, false, true, false, true,
         CloseAction::KeepOpen, {"message Not while running"}},
        {"idle, yes", false, false, false, false, true, CloseAction::CloseAndFree,
         {"configuration", "save if modified", "machine settings", "ask Exit?", "quit help"}},
        {"idle, no", false, false, false, false, false, CloseAction::KeepOpen,
         {"configuration", "save if modified", "machine settings", "ask Exit?"}},
        {"with the lesson editor shown", false, false, false, true, true, CloseAction::CloseAndFree,
         {"configuration", "ask Exit?", "quit help"}},
    };
    for (const CloseCase& k : cases) {
        SCOPED_TRACE(k.name);
        AppState app;
        app.StartupFinished = true;
        app.ConfigFileMissing = k.configMissing;
        app.ProgramRunning = k.running;
        RecordingClose n;
        n.Parameter = k.parameterMode;
        n.LessonEditor = k.lessonEditor;
        n.Yes = k.yes;
        // The whole list is compared, so a surplus call fails as a missing one does.
        EXPECT_EQ(FormClose(app, messages, n, n), k.action);
        EXPECT_EQ(n.Calls, k.calls);
        // The flag starts as true and has to be cleared exactly when the window closes.
        EXPECT_EQ(app.StartupFinished, k.action == CloseAction::KeepOpen);
    }
}

}  // namespace
}  // namespace trunovo::app
