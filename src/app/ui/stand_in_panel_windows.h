#pragma once
// The Heidenhain panel, the pendant and the machine-link window as plain
// framed windows with their captions, of a window's size, until they are
// built: the Control Type menu lays them out beside the main window, and
// the Heidenhain one keeps its panel record (shown or not) in step. Its
// keypads and soft keys are only remembered as shown or hidden.
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/panel_host.h"
#include "app/panel_programs.h"

class QLabel;

namespace trunovo::app {

class StandInPanelWindows final {
public:
    // The windows belong to the main window, which may go first.
    StandInPanelWindows(PanelProgramRecords& records, QWidget* owner);
    ~StandInPanelWindows();
    StandInPanelWindows(const StandInPanelWindows&) = delete;
    StandInPanelWindows& operator=(const StandInPanelWindows&) = delete;

    QWidget* Window(PanelWindow window) const;
    bool PartVisible(HeidenhainPart part) const { return parts_[static_cast<int>(part)]; }
    const std::string& Caption() const { return caption_; }
    // The user closed the Heidenhain window (not the layout hiding it): the
    // panel is switched off.
    std::function<void()> OnPanelClosed;
    // The Heidenhain panel's two keys the stand-in has: AUTO (program
    // run) and MOD, which opens the graphics screen.
    std::function<void()> OnAutoKey;
    std::function<void()> OnModKey;

    void ShowWindow(PanelWindow window);
    void HideWindow(PanelWindow window);
    bool WindowVisible(PanelWindow window) const;
    int WindowWidth(PanelWindow window) const;
    void SetWindowLeft(PanelWindow window, int left);
    void SetPartVisible(HeidenhainPart part, bool visible) { parts_[static_cast<int>(part)] = visible; }
    void ApplyCrtFonts(PanelColour first);
    void SetCaption(const std::string& caption);
    void SetFileListMask(const std::string& mask);

private:
    class CloseWatch;
    struct Stand {
        QPointer<QWidget> Frame;
        QLabel* Title = nullptr;
        QLabel* Body = nullptr;
    };
    Stand& StandOf(PanelWindow window) const;
    void ShowBody(PanelWindow window);

    PanelProgramRecords& records_;
    mutable std::map<PanelWindow, Stand> stands_;
    QWidget* owner_;
    std::array<bool, 5> parts_{};
    std::string caption_;
    std::string fileMask_;
    std::unique_ptr<CloseWatch> closeWatch_;
    PanelColour textColour_ = kLime;
};

}  // namespace trunovo::app
