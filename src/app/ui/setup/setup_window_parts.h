#pragma once
// The set-up window as the program runs it: its logic, its window, the
// Options menu's "Set Up" item, and what it reaches of the rest of the
// program: the main window with its second editor, the settings dialog, the
// machine-kind set-ups, the message texts and the run flags are served
// here; the About box, the control panels, the lesson buttons, the topic
// boxes and the design window through the program's hooks.
#include <functional>
#include <memory>
#include <string>

#include "app/commands/startup.h"
#include "services/run/app_state.h"
#include "shared/machine/machine_state.h"
#include "shared/settings/setup_window.h"
#include "shared/ui/setup_form.h"

namespace trunovo::shared {
class TOptionTabDlg;
}

namespace trunovo::app {

using services::AppState;

class MainWindow;
class MachineKindParts;
class ToolingParts;

struct SetupWindowPartsContext {
    AppState& App;
    StartupContext& Startup;
    shared::MachineTypeContext& Machine;
    shared::SettingsDialog& Settings;
    shared::SettingsNeighbours& SettingsAround;
    shared::MachineState& Run;
    MainWindow& Window;
    shared::TOptionTabDlg& OptionTabDlg;
    MachineKindParts& Kinds;
    ToolingParts& Tooling;
    shared::CaptionStore& Captions;
};

class SetupWindowParts final : public shared::SetupWindowNeighbours, public shared::SupervisorControls {
public:
    explicit SetupWindowParts(const SetupWindowPartsContext& context);
    ~SetupWindowParts() override;
    SetupWindowParts(const SetupWindowParts&) = delete;
    SetupWindowParts& operator=(const SetupWindowParts&) = delete;

    shared::SetupWindow& Model() { return model_; }
    shared::TSetupForm& Form() { return *form_; }
    // Shows the set-up window modally; returns once it closed.
    void ShowSetupWindow();

    // The screen the configuration is read for.
    std::function<shared::ScreenGeometry()> OnScreen;
    // The program list shows a line.
    std::function<void(int)> OnShowCurrentLine;
    // The Control Type menu's "Show MdiPanel".
    std::function<void()> OnShowMdiPanel;
    // Opens the program's help file at a topic.
    std::function<void(int)> OnShowHelpContext;
    // The design window's "Drawing Mode" menu.
    std::function<void()> OnShowDrawingMode;
    // The lesson strip's lists and level buttons.
    std::function<void()> OnMakeTopicBoxesEditable;
    std::function<void(const std::string&, const std::string&)> OnSetLessonButtonCaptions;
    // The About box's name label.
    std::function<void(const std::string&)> OnSetAboutNameLabel;

    // --- SetupWindowNeighbours ---
    std::string MainCaption() const override;
    void ConfigurationReloaded() override;
    shared::ScreenGeometry Screen() const override { return OnScreen ? OnScreen() : shared::ScreenGeometry{}; }
    std::string ProgramFilePath() const override;
    void ClearSecondEditor() override;
    void SetAboutNameLabel(const std::string& text) override {
        if (OnSetAboutNameLabel) OnSetAboutNameLabel(text);
    }
    void SelectHelpFile(const std::string& name) override;
    void ShowHelpContext(int context) override {
        if (OnShowHelpContext) OnShowHelpContext(context);
    }
    void SetStartupFinished() override { c_.App.StartupFinished = true; }
    void SetSettingsUnitsChoiceEnabled(bool enabled) override;
    void ShowCurrentLine(int line) override {
        if (OnShowCurrentLine) OnShowCurrentLine(line);
    }
    void SetFeedRate(float feed) override { c_.Run.FeedRate = feed; }
    void ShowMdiPanel1Click() override {
        if (OnShowMdiPanel) OnShowMdiPanel();
    }
    void LoadLanguageTexts() override;
    void SetupMachineKind(bool turning) override;

    // --- SupervisorControls ---
    void EnableToolOptions() override;
    void ShowMainMenuItem(const std::string& name, bool visible) override;
    void ShowSettingsPage(shared::SettingsPage page, bool visible) override;
    void SetActiveSettingsPage(shared::SettingsPage page) override;
    void ShowDrawingMode() override {
        if (OnShowDrawingMode) OnShowDrawingMode();
    }
    void MakeTopicBoxesEditable() override {
        if (OnMakeTopicBoxesEditable) OnMakeTopicBoxesEditable();
    }
    void SetLessonButtonCaptions(const std::string& write, const std::string& teach) override {
        if (OnSetLessonButtonCaptions) OnSetLessonButtonCaptions(write, teach);
    }

private:
    SetupWindowPartsContext c_;
    shared::SetupWindow model_;
    std::unique_ptr<shared::TSetupForm> form_;
};

}  // namespace trunovo::app
