#include "app/ui/control_panel_windows.h"

#include "app/ui/heidenhain_graphics_parts.h"

namespace trunovo::app {

ControlPanelWindows::ControlPanelWindows(PanelProgramRecords& records, QWidget* owner) : standIns_(records, owner) {
    // The handlers are looked up when the event comes, so they may be assigned after construction;
    // an empty std::function would throw if called, hence the test.
    standIns_.OnPanelClosed = [this] {
        if (OnPanelClosed) OnPanelClosed();
    };
    standIns_.OnModKey = [this] {
        if (OnModKey) OnModKey();
    };
    standIns_.OnAutoKey = [this] { ButtonAutoRunClick(); };
}

QWidget* ControlPanelWindows::Window(PanelWindow window) {
    if (window == PanelWindow::Graphics3d) return graphics_ ? &graphics_->Form() : nullptr;
    if (const auto panel = FanucPanelOf(window); panel && fanuc_) return &fanuc_->Window(*panel);
    return standIns_.Window(window);
}

void ControlPanelWindows::ShowWindow(PanelWindow window) {
    if (window == PanelWindow::Graphics3d) {
        if (graphics_) graphics_->ShowWindow();
        return;
    }
    if (const auto panel = FanucPanelOf(window)) {
        if (fanuc_) fanuc_->ShowWindow(*panel);
        return;
    }
    standIns_.ShowWindow(window);
}

void ControlPanelWindows::HideWindow(PanelWindow window) {
    if (window == PanelWindow::Graphics3d) {
        if (graphics_) graphics_->HideWindow();
        return;
    }
    if (const auto panel = FanucPanelOf(window)) {
        if (fanuc_) fanuc_->HideWindow(*panel);
        return;
    }
    standIns_.HideWindow(window);
}

bool ControlPanelWindows::WindowVisible(PanelWindow window) const {
    if (window == PanelWindow::Graphics3d) return graphics_ && graphics_->WindowVisible();
    if (const auto panel = FanucPanelOf(window)) return fanuc_ && fanuc_->WindowVisible(*panel);
    return standIns_.WindowVisible(window);
}

// A graphics or Fanuc window that does not exist is 0 wide.
int ControlPanelWindows::WindowWidth(PanelWindow window) const {
    if (window == PanelWindow::Graphics3d) return graphics_ ? graphics_->WindowWidth() : 0;
    if (const auto panel = FanucPanelOf(window)) return fanuc_ ? fanuc_->Window(*panel).FrameWidth() : 0;
    return standIns_.WindowWidth(window);
}

void ControlPanelWindows::SetWindowLeft(PanelWindow window, int left) {
    if (window == PanelWindow::Graphics3d) {
        if (graphics_) graphics_->SetWindowLeft(left);
        return;
    }
    if (const auto panel = FanucPanelOf(window)) {
        if (fanuc_) fanuc_->Window(*panel).SetWindowLeft(left);
        return;
    }
    standIns_.SetWindowLeft(window, left);
}

// The mask is kept here as well as passed on, so both copies must change together.
void ControlPanelWindows::SetFileListMask(const std::string& mask) {
    fileMask_ = mask;
    standIns_.SetFileListMask(mask);
}

// Lines for a panel that is not a Fanuc one are dropped.
void ControlPanelWindows::SetProgramList(PanelWindow panel, const std::vector<std::string>& lines) {
    if (const auto fanuc = FanucPanelOf(panel); fanuc && fanuc_) fanuc_->SetProgramList(*fanuc, lines);
}

void ControlPanelWindows::FanucAutoClick(PanelWindow panel) {
    if (const auto fanuc = FanucPanelOf(panel); fanuc && fanuc_) fanuc_->FanucAutoClick(*fanuc);
}

}  // namespace trunovo::app
