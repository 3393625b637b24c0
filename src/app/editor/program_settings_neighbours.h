#pragma once
// The settings dialog's neighbours in the program: the run flag, the shown
// panel, the interpreter's unit values (arc tolerance, thread lead) and the
// feed are set here; New Billet, the tool's parking place, the tool pages'
// loading, the set-up window and the machine link's buffer size are
// forwarded to their owners.
#include <functional>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "services/run/app_state.h"
#include "shared/settings/settings_neighbours.h"

namespace trunovo::app {

using services::AppState;

class ProgramSettingsNeighbours final : public shared::SettingsNeighbours {
public:
    ProgramSettingsNeighbours(const AppState& app, interpreter::InterpreterState& machine,
                              interpreter::InterpreterHost& host, motion::DisplayForm& display)
        : app_(app), machine_(machine), host_(host), display_(display) {}

    bool ProgramRunning() const override { return app_.ProgramRunning; }
    bool MdiPanelShown() const override { return host_.Switches().ShowMdiPanel1; }
    void ShowToolNumber() override { display_.ShowToolNumber(); }
    void ShowFeedRate(float feed) override { display_.ShowFeedRate(feed); }
    void SetThreadLead(float lead) override { machine_.ThreadLead = lead; }
    void SetArcRadiusTolerance(float tolerance) override { machine_.ArcRadiusTolerance = tolerance; }
    void SetLastLineIndex(int index) override { machine_.LastLineIndex = index; }
    void UpdateToolPosition() override {
        if (OnUpdateToolPosition) OnUpdateToolPosition();
    }
    void UseProgramFolders(bool metric) override {
        if (OnUseProgramFolders) OnUseProgramFolders(metric);
    }
    void ForgetProgramFileName() override {
        if (OnForgetProgramFileName) OnForgetProgramFileName();
    }
    void SaveProgramAs() override {
        if (OnSaveProgramAs) OnSaveProgramAs();
    }
    void SetFeedDefaults(float feed) override { machine_.FeedRate = feed; }
    void LoadToolingClick() override {
        if (OnLoadTooling) OnLoadTooling();
    }
    void NewBillet1Click() override {
        if (OnNewBillet) OnNewBillet();
    }
    bool SetupWindowVisible() const override { return OnSetupWindowVisible && OnSetupWindowVisible(); }
    void SelectJogStep(bool metric, int item) override {
        if (OnSelectJogStep) OnSelectJogStep(metric, item);
    }
    void FillMachineFileList() override {
        if (OnFillMachineFileList) OnFillMachineFileList();
    }
    void SendBufferSize() override {
        if (OnSendBufferSize) OnSendBufferSize();
    }
    void LoadProgramErrorList(const std::string& name) override {
        if (OnLoadProgramErrorList) OnLoadProgramErrorList(name);
    }

    // The tool pages' "Load Tooling".
    std::function<void()> OnLoadTooling;
    // The main window's "New Billet".
    std::function<void()> OnNewBillet;
    // The program files: the dialogs' folders for the units, forgetting the
    // program's file, and Save As of the program in the editor.
    std::function<void(bool metric)> OnUseProgramFolders;
    std::function<void()> OnForgetProgramFileName;
    std::function<void()> OnSaveProgramAs;
    // The set-up window: whether it is shown, and its machine list.
    std::function<bool()> OnSetupWindowVisible;
    std::function<void()> OnFillMachineFileList;
    // The main window's jog-step lists.
    std::function<void(bool metric, int item)> OnSelectJogStep;
    // The tool parked at the far end of the travel ranges.
    std::function<void()> OnUpdateToolPosition;
    // The linked controller is told the move-buffer size.
    std::function<void()> OnSendBufferSize;
    // The link window's error list of the program.
    std::function<void(const std::string& name)> OnLoadProgramErrorList;

private:
    const AppState& app_;
    interpreter::InterpreterState& machine_;
    interpreter::InterpreterHost& host_;
    motion::DisplayForm& display_;
};

}  // namespace trunovo::app
