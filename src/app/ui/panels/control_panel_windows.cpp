/*
 * Routes each request about a panel window to the object that owns that window, chosen by the
 * PanelWindow value. The windows are handed in one by one through the Use methods, and a request
 * for one that has not arrived does nothing, or answers null, false or 0. The Heidenhain panel,
 * the pendant and the link window are handled here directly, while the Fanuc panels and the
 * graphics screen have their own parts objects to do it. For the Heidenhain panel the shared
 * records also carry a Visible flag, which showing, hiding and closing keep in step.
 */
#include "app/ui/panels/control_panel_windows.h"

#include "app/ui/panels/heidenhain_graphics_parts.h"
#include "app/ui/panels/heidenhain_panel_parts.h"
#include "panels/heidenhain/ui/crt_form.h"

namespace trunovo::app {

using services::HeidenhainPart;
using services::PanelColour;
using services::PanelProgramRecords;
using services::PanelWindow;

ControlPanelWindows::ControlPanelWindows(PanelProgramRecords& records, QWidget* /*owner*/)
    : records_(records) {}

// The panel is not owned and crt_ is a plain pointer, which does not clear itself when the window
// is deleted. Passing null detaches the panel, and this must happen before it is destroyed.
void ControlPanelWindows::UseHeidenhainPanel(heidenhain::CrtForm* panel) {
    // The old panel's handler holds this object, so it is taken off before the pointer is
    // replaced.
    if (crt_ != nullptr) crt_->OnFormClose = nullptr;
    crt_ = panel;
    if (panel == nullptr) return;
    // Closing the window by its frame is the operator leaving the panel;
    // the layouts only ever hide it.
    panel->OnFormClose = [this] {
        // The flag is cleared before the callback, so a listener that reads the records already
        // sees the panel as off.
        records_.Heidenhain.Visible = false;
        if (OnPanelClosed) OnPanelClosed();
    };
}

// The result is null for a window not handed in yet. The caller gets a borrowed pointer and must
// not delete it.
QWidget* ControlPanelWindows::Window(PanelWindow window) {
    if (window == PanelWindow::Graphics3d) return graphics_ ? &graphics_->Form() : nullptr;
    if (window == PanelWindow::Heidenhain) return crt_;
    if (window == PanelWindow::Pendant) return pendant_;
    if (window == PanelWindow::MachineLink) return linkForm_;
    // Both the mapping and the parts object are needed: FanucPanelOf is empty for a window that is
    // not a Fanuc panel, and fanuc_ is null until the panels are built.
    if (const auto panel = FanucPanelOf(window); panel && fanuc_) return &fanuc_->Window(*panel);
    return nullptr;
}

void ControlPanelWindows::ShowWindow(PanelWindow window) {
    if (window == PanelWindow::Graphics3d) {
        if (graphics_) graphics_->ShowWindow();
        return;
    }
    if (window == PanelWindow::Pendant) {
        if (pendant_) pendant_->ShowPendant();
        return;
    }
    if (window == PanelWindow::MachineLink) {
        // The link window is shown by the function that came with it, not by a plain show(), so
        // the form and the function must both be present.
        if (linkForm_ && showLinkForm_) showLinkForm_();
        return;
    }
    if (const auto panel = FanucPanelOf(window)) {
        if (fanuc_) fanuc_->ShowWindow(*panel);
        return;
    }
    if (window == PanelWindow::Heidenhain) {
        if (crt_ == nullptr) return;
        crt_->show();
        // The flag is set only after a real window was shown. Without one the method has returned
        // above and the records stay as they were.
        records_.Heidenhain.Visible = true;
        return;
    }
}

void ControlPanelWindows::HideWindow(PanelWindow window) {
    if (window == PanelWindow::Graphics3d) {
        if (graphics_) graphics_->HideWindow();
        return;
    }
    if (window == PanelWindow::Pendant) {
        if (pendant_) pendant_->hide();
        return;
    }
    if (window == PanelWindow::MachineLink) {
        if (linkForm_) linkForm_->hide();
        return;
    }
    if (const auto panel = FanucPanelOf(window)) {
        if (fanuc_) fanuc_->HideWindow(*panel);
        return;
    }
    if (window == PanelWindow::Heidenhain) {
        if (crt_ != nullptr) crt_->hide();
        // Unlike in ShowWindow, the flag is cleared even when there is no window, since a missing
        // panel cannot be visible.
        records_.Heidenhain.Visible = false;
        return;
    }
}

bool ControlPanelWindows::WindowVisible(PanelWindow window) const {
    if (window == PanelWindow::Graphics3d) return graphics_ && graphics_->WindowVisible();
    // pendant_ and linkForm_ are QPointers: they turn null when their widget is deleted, so these
    // tests also cover a window destroyed since it was handed in.
    if (window == PanelWindow::Pendant) return pendant_ && pendant_->isVisible();
    if (window == PanelWindow::MachineLink) return linkForm_ && linkForm_->isVisible();
    if (const auto panel = FanucPanelOf(window)) return fanuc_ && fanuc_->WindowVisible(*panel);
    if (window == PanelWindow::Heidenhain) return crt_ != nullptr && crt_->isVisible();
    return false;
}

int ControlPanelWindows::WindowWidth(PanelWindow window) const {
    if (window == PanelWindow::Graphics3d) return graphics_ ? graphics_->WindowWidth() : 0;
    // frameGeometry includes the window's frame, which width() would leave out. A missing window
    // counts as 0 wide.
    if (window == PanelWindow::Pendant) return pendant_ ? pendant_->frameGeometry().width() : 0;
    if (window == PanelWindow::MachineLink) return linkForm_ ? linkForm_->frameGeometry().width() : 0;
    if (const auto panel = FanucPanelOf(window)) return fanuc_ ? fanuc_->Window(*panel).FrameWidth() : 0;
    if (window == PanelWindow::Heidenhain) return crt_ != nullptr ? crt_->FrameWidth() : 0;
    return 0;
}

void ControlPanelWindows::SetWindowLeft(PanelWindow window, int left) {
    if (window == PanelWindow::Graphics3d) {
        if (graphics_) graphics_->SetWindowLeft(left);
        return;
    }
    if (window == PanelWindow::Pendant) {
        // Only the left edge changes. For a window of its own, move() and y() both count from the
        // frame, so passing y() back keeps the height on the screen.
        if (pendant_) pendant_->move(left, pendant_->y());
        return;
    }
    if (window == PanelWindow::MachineLink) {
        if (linkForm_) linkForm_->move(left, linkForm_->y());
        return;
    }
    if (const auto panel = FanucPanelOf(window)) {
        if (fanuc_) fanuc_->Window(*panel).SetWindowLeft(left);
        return;
    }
    if (window == PanelWindow::Heidenhain) {
        if (crt_ != nullptr) crt_->SetWindowLeft(left);
        return;
    }
}

void ControlPanelWindows::SetPartVisible(HeidenhainPart part, bool visible) {
    if (crt_ != nullptr) crt_->SetPartVisible(part, visible);
}

void ControlPanelWindows::SetUpCrtForm() {
    if (crt_ != nullptr) crt_->SetUpCrtForm();
}

void ControlPanelWindows::SetCrtForm() {
    if (crt_ != nullptr) crt_->SetCrtForm();
}

void ControlPanelWindows::SetFileListMask(const std::string& mask) {
    if (crt_ != nullptr) crt_->SetFileListMask(mask);
}

void ControlPanelWindows::SetFileListFolder(const std::string& folder) {
    if (crt_ != nullptr) crt_->SetFileListFolder(folder);
}

void ControlPanelWindows::ClearModeLeds() {
    if (crt_ != nullptr) crt_->ClearModeLeds();
}

void ControlPanelWindows::ShowLeds155() {
    if (crt_ != nullptr) crt_->ShowLeds155();
}

void ControlPanelWindows::HideLeds155() {
    if (crt_ != nullptr) crt_->HideLeds155();
}

void ControlPanelWindows::HighlightSelectedAxis() {
    if (crt_ != nullptr) crt_->HighlightSelectedAxis();
}

void ControlPanelWindows::ApplyCrtFonts(PanelColour text, PanelColour highlight) {
    if (crt_ != nullptr) crt_->ApplyCrtFonts(text, highlight);
}

void ControlPanelWindows::SetCaption(const std::string& caption) {
    if (crt_ != nullptr) crt_->SetCaption(caption);
}

void ControlPanelWindows::PlaceLinearMoveKey(bool atCircleCentreKey) {
    if (crt_ != nullptr) crt_->PlaceLinearMoveKey(atCircleCentreKey);
}

// The menu and the lesson player press the panel's own keys, as the
// operator would.
void ControlPanelWindows::ButtonAutoRunClick() {
    // Going through the key handler runs whatever a press of that key runs, so there is no second
    // path into the mode change.
    if (crt_ != nullptr) crt_->Keys().Press(heidenhain::PanelKey::ButtonAutoRun);
}

void ControlPanelWindows::ButtonEditClick() {
    if (crt_ != nullptr) crt_->Keys().Press(heidenhain::PanelKey::ButtonEdit);
}

void ControlPanelWindows::KeepPanelProgram() {
    // A hidden panel is passed over, so its editor's contents are kept only while the window is on
    // screen.
    if (crt_ != nullptr && crt_->isVisible()) crt_->KeepProgramInEditor();
}

void ControlPanelWindows::RebuildProgramGrid() {
    // The program parts are handed in separately from the window, so this depends on
    // heidenhainPrograms_ and not on crt_.
    if (heidenhainPrograms_ != nullptr) heidenhainPrograms_->RebuildProgramGrid();
}

void ControlPanelWindows::SignIsoProgramWords() {
    if (heidenhainPrograms_ != nullptr) heidenhainPrograms_->SignIsoProgramWords();
}

void ControlPanelWindows::SetProgramList(PanelWindow panel, const std::vector<std::string>& lines) {
    // A window that is not one of the four Fanuc panels is ignored, as it is in the other Fanuc
    // calls below.
    if (const auto fanuc = FanucPanelOf(panel); fanuc && fanuc_) fanuc_->SetProgramList(*fanuc, lines);
}

void ControlPanelWindows::FanucAutoClick(PanelWindow panel) {
    if (const auto fanuc = FanucPanelOf(panel); fanuc && fanuc_) fanuc_->FanucAutoClick(*fanuc);
}

void ControlPanelWindows::FanucEditClick(PanelWindow panel) {
    if (const auto fanuc = FanucPanelOf(panel); fanuc && fanuc_) fanuc_->FanucEditClick(*fanuc);
}

// At most one of the two tests succeeds, because FanucPanelOf is empty for Heidenhain. A code for
// Fanuc0T, for example, skips the callback and goes to the Fanuc parts alone.
void ControlPanelWindows::PellithAction(PanelWindow panel, int code) {
    if (panel == PanelWindow::Heidenhain && OnHeidenhainPellithAction) OnHeidenhainPellithAction(code);
    if (const auto fanuc = FanucPanelOf(panel); fanuc && fanuc_) fanuc_->PellithAction(*fanuc, code);
}

}  // namespace trunovo::app
