/*
 * Supplies the set-up window tests with a working SetupWindow and a recorder that turns each
 * request it receives into a short text. The fixture builds on SettingsDialogFixture, whose
 * Context, Dialog and Around go into the window next to Host, its own recorder. A test changes
 * Config, calls a method of Window and then compares Host.Calls. The tests compare these texts
 * literally, so a change of wording here has to be made in their expected lists too.
 */
#pragma once
// The set-up window's logic over a scratch installation (the settings
// dialog fixture's folder) and a separate scratch students' folder, with
// neighbours, supervisor controls and a control switch that record their
// calls in one list, so that the order of OK's steps shows.
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/settings/setup_window.h"
#include "shared/settings/settings_dialog_test_fixture.h"
#include "support/temp_folder.h"

namespace trunovo::shared {

// One object serves all three interfaces, so calls made through different ones keep their relative
// order. Flags become words, and enum values become their numbers.
class RecordingSetupNeighbours final : public SetupWindowNeighbours,
                                       public SupervisorControls,
                                       public ControlSwitch {
public:
    // Grows until a test clears it.
    std::vector<std::string> Calls;
    // Not owned, and null until the fixture has built the window.
    const SetupWindow* Window = nullptr;

    // --- SetupWindowNeighbours ---
    std::string MainCaption() const override { return "Trunovo - main"; }
    void ConfigurationReloaded() override { Calls.push_back("configuration reloaded"); }
    // Like MainCaption, it only answers with a fixed text and records nothing, so asking for it
    // does not show in the expected lists.
    std::string ProgramFilePath() const override { return "/opt/trunovo/bin/Trunovo.exe"; }
    void ClearSecondEditor() override { Calls.push_back("clear second editor"); }
    void ShowMdiPanel1Click() override { Calls.push_back("mdi panel"); }
    void SetAboutNameLabel(const std::string& text) override { Calls.push_back("about " + text); }
    void SelectHelpFile(const std::string& name) override { Calls.push_back("help " + name); }
    void ShowHelpContext(int context) override { Calls.push_back("help context " + std::to_string(context)); }
    void SetStartupFinished() override { Calls.push_back("startup finished"); }
    void SetSettingsUnitsChoiceEnabled(bool enabled) override {
        Calls.push_back(enabled ? "units choice on" : "units choice off");
    }
    void ShowCurrentLine(int line) override { Calls.push_back("show line " + std::to_string(line)); }
    // Uses the settings recorder's number format, which gives "feed 5" where std::to_string would
    // give "feed 5.000000".
    void SetFeedRate(float feed) override { Calls.push_back("feed " + RecordingSettingsNeighbours::Number(feed)); }
    void LoadLanguageTexts() override {
        // Looks at the window at the moment of the call, so a test can see whether it was already
        // closed when the texts were loaded.
        Calls.push_back(Window && Window->State().Visible ? "language texts (window open)" : "language texts");
    }
    void SetupMachineKind(bool turning) override { Calls.push_back(turning ? "kind turning" : "kind milling"); }

    // --- SupervisorControls ---
    void EnableToolOptions() override { Calls.push_back("tool options on"); }
    void MakeTopicBoxesEditable() override { Calls.push_back("topic boxes editable"); }
    void SetLessonButtonCaptions(const std::string& write, const std::string& lorvane) override {
        Calls.push_back("lesson buttons " + write + " / " + lorvane);
    }
    void ShowMainMenuItem(const std::string& name, bool visible) override {
        Calls.push_back((visible ? "show " : "hide ") + name);
    }
    void ShowSettingsPage(SettingsPage page, bool visible) override {
        Calls.push_back((visible ? "show page " : "hide page ") + std::to_string(static_cast<int>(page)));
    }
    void SetActiveSettingsPage(SettingsPage page) override {
        Calls.push_back("active page " + std::to_string(static_cast<int>(page)));
    }
    // Written like a menu item made visible, although it arrives by a call of its own.
    void ShowDrawingMode() override { Calls.push_back("show DrawingMode"); }

    // --- ControlSwitch ---
    void SelectControl(ControlType type, bool fromMenu) override {
        Calls.push_back("select " + std::to_string(static_cast<int>(type)) + (fromMenu ? " by menu" : ""));
    }
};

struct SetupWindowFixture : SettingsDialogFixture {
    testing::TempFolder Students;
    RecordingSetupNeighbours Host;
    // Host is passed three times, once for each interface it implements. Window must stay declared
    // after it, as members are built in order.
    SetupWindow Window{{Context, Dialog, Around, Host, Host, Host}};

    SetupWindowFixture() {
        // Possible only here, once both objects exist, since each refers to the other.
        Host.Window = &Window;
        Config.CncDir = Students.Path();
    }

    // The settings dialog fixture's machine types, loaded from the
    // installation; the students' folder stays the working folder.
    void LoadTwoMachines() {
        // The base loader works with the configured folder, so that is the installation while it
        // runs and the students' folder again afterwards.
        Config.CncDir = InstallFolder;
        // The qualified name is needed: this method hides the base one and would otherwise call
        // itself without end.
        SettingsDialogFixture::LoadTwoMachines();
        Config.CncDir = Students.Path();
    }
    bool StudentFolder(const std::string& relative) const {
        return platform::FolderExists(Students.File(relative));
    }
    // Takes keys and values on alternate lines. A second call replaces the file written by the
    // first.
    void WriteStudentsConfiguration(const std::vector<std::string>& lines) const {
        Students.WriteBytes("Pellith.Cfg", platform::JoinTextLines(lines));
    }
};

}  // namespace trunovo::shared
