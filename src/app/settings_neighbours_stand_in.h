#pragma once
// The settings dialog's neighbours as far as the program has them: the run
// flag and the feed live here already, and New Billet and the tool pages'
// loading are forwarded, and so are the set-up window and the machine
// link's buffer size; the interpreter's unit values follow with their
// owners and keep the do-nothing defaults until then.
#include <functional>

#include "app/app_state.h"
#include "shared/machine_state.h"
#include "shared/settings_neighbours.h"

namespace trunovo::app {

class SettingsNeighboursStandIn final : public shared::SettingsNeighbours {
public:
    SettingsNeighboursStandIn(const AppState& app, shared::MachineState& machine) : app_(app), machine_(machine) {}

    bool ProgramRunning() const override { return app_.ProgramRunning; }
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
    // The linked controller is told the move-buffer size.
    std::function<void()> OnSendBufferSize;
    // The link window's error list of the program.
    std::function<void(const std::string& name)> OnLoadProgramErrorList;

private:
    const AppState& app_;
    shared::MachineState& machine_;
};

}  // namespace trunovo::app
