#pragma once
// The operator panels as plain framed windows with their captions, of a
// panel's size, until the Heidenhain and Fanuc panels are built: the
// Control Type menu lays them out beside the main window, and they keep
// the panel records the program files read (shown or not, the program
// list) in step. The Heidenhain window's keypads and soft keys are only
// remembered as shown or hidden.
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panel_host.h"
#include "app/panel_programs.h"

class QLabel;

namespace trunovo::app {

class ControlPanelWindows final : public PanelHost {
public:
    // The windows belong to the main window, which may go first.
    ControlPanelWindows(PanelProgramRecords& records, QWidget* owner);
    ~ControlPanelWindows() override;
    ControlPanelWindows(const ControlPanelWindows&) = delete;
    ControlPanelWindows& operator=(const ControlPanelWindows&) = delete;

    QWidget* Window(PanelWindow window) const;
    bool PartVisible(HeidenhainPart part) const { return parts_[static_cast<int>(part)]; }
    const std::string& Caption() const { return caption_; }
    const std::string& FileListMask() const { return fileMask_; }
    const std::string& FileListFolder() const { return fileFolder_; }
    // The panels' Auto keys select AUTO through the main window's mode
    // button until the panels have keys of their own.
    std::function<void()> OnAutoKey;
    // The user closed a panel window (not the layout hiding it): the panel
    // is switched off.
    std::function<void()> OnPanelClosed;

    // --- PanelHost ---
    void ShowWindow(PanelWindow window) override;
    void HideWindow(PanelWindow window) override;
    bool WindowVisible(PanelWindow window) const override;
    int WindowWidth(PanelWindow window) const override;
    void SetWindowLeft(PanelWindow window, int left) override;
    void SetPartVisible(HeidenhainPart part, bool visible) override;
    void SetUpCrtForm() override {}
    void SetCrtForm() override {}
    void ClearModeLeds() override {}
    void ShowLeds155() override {}
    void HideLeds155() override {}
    void HighlightSelectedAxis() override {}
    void ApplyCrtFonts(PanelColour first, PanelColour second) override;
    void SetCaption(const std::string& caption) override;
    void PlaceLinearMoveKey(bool) override {}
    void SetFileListMask(const std::string& mask) override { fileMask_ = mask; }
    void SetFileListFolder(const std::string& folder) override { fileFolder_ = folder; }
    void ButtonAutoRunClick() override { PressAutoKey(); }
    void SetProgramList(PanelWindow panel, const std::vector<std::string>& lines) override;
    void FanucAutoClick(PanelWindow) override { PressAutoKey(); }

private:
    class CloseWatch;
    struct Stand {
        QPointer<QWidget> Frame;
        QLabel* Title = nullptr;
        QLabel* Body = nullptr;
    };
    Stand& StandOf(PanelWindow window) const;
    FanucPanelRecord* RecordOf(PanelWindow window) const;
    void ShowBody(PanelWindow window);
    void PressAutoKey() {
        if (OnAutoKey) OnAutoKey();
    }

    PanelProgramRecords& records_;
    mutable std::map<PanelWindow, Stand> stands_;
    QWidget* owner_;
    std::array<bool, 5> parts_{};
    std::string caption_;
    std::string fileMask_, fileFolder_;
    std::unique_ptr<CloseWatch> closeWatch_;
    PanelColour textColour_ = kLime;
};

}  // namespace trunovo::app
