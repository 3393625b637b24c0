#pragma once
// What the settings dialog asks of windows and services that belong to
// other parts of the program: the main window's run flag, panel, billet,
// program dialogs and jog boxes; the interpreter's unit defaults; the
// set-up window; the machine link; the tool pages. Each call does nothing
// here; the composition root forwards the ones whose owners exist, and
// tests record them.
#include <string>

namespace trunovo::shared {

class SettingsNeighbours {
public:
    virtual ~SettingsNeighbours() = default;

    // --- main window ---
    virtual bool ProgramRunning() const { return false; }
    // The "Show MdiPanel" item is checked: a control panel is shown.
    virtual bool MdiPanelShown() const = 0;
    virtual void ShowToolNumber() = 0;
    // "New Billet": rebuilds the billet and its views from the settings.
    virtual void NewBillet1Click() {}
    // The open and save program dialogs start in the metric or the inch
    // program folder; for inch work the open dialog's file name is emptied.
    virtual void UseProgramFolders(bool /*metric*/) {}
    // The open dialog forgets the file name of the program in the editor.
    virtual void ForgetProgramFileName() {}
    // Selects the item of the metric or inch jog-step box and runs its
    // change handler, so the jog step follows.
    virtual void SelectJogStep(bool /*metric*/, int /*item*/) {}
    // Save As for the program in the editor.
    virtual void SaveProgramAs() {}
    // The index of the program's last line, bound of the runners' searches.
    virtual void SetLastLineIndex(int /*index*/) {}

    // --- interpreter and motion steps ---
    // FeedRate, the active feed and the last queued feed.
    virtual void SetFeedDefaults(float /*feed*/) {}
    virtual void ShowFeedRate(float /*feed*/) {}
    virtual void SetThreadLead(float lead) = 0;
    virtual void SetArcRadiusTolerance(float tolerance) = 0;
    // Parks the simulated tool at the far end of the travel.
    virtual void UpdateToolPosition() = 0;

    // --- set-up window ---
    virtual bool SetupWindowVisible() const { return false; }
    virtual void FillMachineFileList() {}

    // --- machine link ---
    // Writes the link buffer size to the linked controller.
    virtual void SendBufferSize() {}
    // The machine kind's program error list, when the machine type has one.
    virtual void LoadProgramErrorList(const std::string& /*machineType*/) {}

    // --- tool pages ---
    // Loads the active machine type's tooling into the tool pages.
    virtual void LoadToolingClick() {}
};

}  // namespace trunovo::shared
