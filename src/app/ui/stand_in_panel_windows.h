#pragma once
// The machine-link window as a plain framed window with its caption, of a
// window's size, until it is built: the Control Type menu lays it out
// beside the main window.
#include <QPointer>
#include <QWidget>

#include <map>

#include "app/panel_host.h"

class QLabel;

namespace trunovo::app {

class StandInPanelWindows final {
public:
    // The windows belong to the main window, which may go first.
    explicit StandInPanelWindows(QWidget* owner);
    ~StandInPanelWindows();
    StandInPanelWindows(const StandInPanelWindows&) = delete;
    StandInPanelWindows& operator=(const StandInPanelWindows&) = delete;

    QWidget* Window(PanelWindow window) const;

    void ShowWindow(PanelWindow window);
    void HideWindow(PanelWindow window);
    bool WindowVisible(PanelWindow window) const;
    int WindowWidth(PanelWindow window) const;
    void SetWindowLeft(PanelWindow window, int left);

private:
    struct Stand {
        QPointer<QWidget> Frame;
        QLabel* Title = nullptr;
    };
    Stand& StandOf(PanelWindow window) const;

    mutable std::map<PanelWindow, Stand> stands_;
    QWidget* owner_;
};

}  // namespace trunovo::app
