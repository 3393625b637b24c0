#pragma once
// The operator panels' windows as the Control Type menu drives them: the
// four Fanuc panels' own windows, the Heidenhain panel's window with its
// graphics screen, the pendant, and the text-command link's window
// "CNC CONTROL PANEL".
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "app/ui/panels/fanuc_panel_parts.h"
#include "link/ui/pendant_form.h"
#include "services/run/panel_host.h"
#include "services/run/panel_programs.h"

namespace trunovo::heidenhain {
class CrtForm;
}

namespace trunovo::app {

using services::HeidenhainPart;
using services::PanelColour;
using services::PanelHost;
using services::PanelProgramRecords;
using services::PanelWindow;

class HeidenhainGraphicsParts;
class HeidenhainPanelParts;

class ControlPanelWindows final : public PanelHost {
public:
    ControlPanelWindows(PanelProgramRecords& records, QWidget* owner);
    ControlPanelWindows(const ControlPanelWindows&) = delete;
    ControlPanelWindows& operator=(const ControlPanelWindows&) = delete;

    // The Fanuc panels, once the program has built them.
    void UseFanucPanels(FanucPanelParts* fanuc) { fanuc_ = fanuc; }
    FanucPanelParts& Fanuc() { return *fanuc_; }
    // The Heidenhain graphics screen, once the program has built it.
    void UseGraphicsScreen(HeidenhainGraphicsParts* screen) { graphics_ = screen; }
    // The Heidenhain panel's window, once the program has built it: its
    // MOD key is bound here, its frame's close is OnPanelClosed.
    void UseHeidenhainPanel(heidenhain::CrtForm* panel);
    // The Heidenhain panel's program grid and ISO program, which a lesson's
    // program load reaches, once the program has built them.
    void UseHeidenhainPrograms(HeidenhainPanelParts* programs) { heidenhainPrograms_ = programs; }
    // The pendant, once the program has built it.
    void UsePendant(link::TPendantForm* pendant) { pendant_ = pendant; }
    // The text-command link's window and how it is shown (FormShow), once
    // the program has built it.
    void UseMachineLinkForm(QWidget* form, std::function<void()> show) {
        linkForm_ = form;
        showLinkForm_ = std::move(show);
    }

    QWidget* Window(PanelWindow window);
    // The user closed a panel window (not the layout hiding it): the panel
    // is switched off.
    std::function<void()> OnPanelClosed;
    // The keypad timer's code for the Heidenhain panel.
    std::function<void(int code)> OnHeidenhainPellithAction;

    // --- PanelHost ---
    void ShowWindow(PanelWindow window) override;
    void HideWindow(PanelWindow window) override;
    bool WindowVisible(PanelWindow window) const override;
    int WindowWidth(PanelWindow window) const override;
    void SetWindowLeft(PanelWindow window, int left) override;
    void SetPartVisible(HeidenhainPart part, bool visible) override;
    void SetUpCrtForm() override;
    void SetCrtForm() override;
    void ClearModeLeds() override;
    void ShowLeds155() override;
    void HideLeds155() override;
    void HighlightSelectedAxis() override;
    void ApplyCrtFonts(PanelColour text, PanelColour highlight) override;
    void SetCaption(const std::string& caption) override;
    void PlaceLinearMoveKey(bool atCircleCentreKey) override;
    void SetFileListMask(const std::string& mask) override;
    void SetFileListFolder(const std::string& folder) override;
    void ButtonAutoRunClick() override;
    void ButtonEditClick() override;
    void KeepPanelProgram() override;
    void RebuildProgramGrid() override;
    void SignIsoProgramWords() override;
    void SetProgramList(PanelWindow panel, const std::vector<std::string>& lines) override;
    void FanucAutoClick(PanelWindow panel) override;
    void FanucEditClick(PanelWindow panel) override;
    void PellithAction(PanelWindow panel, int code) override;

private:
    PanelProgramRecords& records_;
    heidenhain::CrtForm* crt_ = nullptr;
    FanucPanelParts* fanuc_ = nullptr;
    HeidenhainGraphicsParts* graphics_ = nullptr;
    HeidenhainPanelParts* heidenhainPrograms_ = nullptr;
    QPointer<link::TPendantForm> pendant_;
    QPointer<QWidget> linkForm_;
    std::function<void()> showLinkForm_;
};

}  // namespace trunovo::app
