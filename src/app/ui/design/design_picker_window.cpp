/*
 * Gives the picture picker access to the design window's tool dialogs by picture group. Dialog
 * turns a group into the matching dialog record, and the folder query and the file setter both go
 * through it, so a group without a dialog yields an empty folder and ignores a new file.
 */
#include "app/ui/design/design_picker_window.h"

#include <QWidget>

namespace trunovo::app {

bool DesignPickerWindow::Visible() const { return window_.isVisible(); }

design::FileDialogDefault* DesignPickerWindow::Dialog(int group) const {
    design::DesignDialogDefaults& d = setup_.State().Dialogs;
    switch (group) {
        case motion::picture_group::ExternalTurn:
        case motion::picture_group::InternalTurn: return &d.OpenTurnToolDesign;
        case motion::picture_group::MillingTool: return &d.OpenMillToolDesign;
        case motion::picture_group::PunchNibble: return &d.OpenPunchToolDesign;
        default: return nullptr;
    }
}

std::string DesignPickerWindow::ToolDesignFolder(int group) const {
    const design::FileDialogDefault* dialog = Dialog(group);
    return dialog != nullptr ? dialog->InitialFolder : std::string();
}

void DesignPickerWindow::SetToolDesignFile(int group, const std::string& path) {
    design::FileDialogDefault* dialog = Dialog(group);
    if (dialog == nullptr) return;
    dialog->FileName = path;
    // The picture items take their file from the dialogs.
    design::PictureDialogs& files = model_.Dialogs;
    // Comparing addresses reuses the choice Dialog has made: external and internal turning share
    // one record, so both end in TurningToolFile.
    if (dialog == &setup_.State().Dialogs.OpenTurnToolDesign)
        files.TurningToolFile = path;
    else if (dialog == &setup_.State().Dialogs.OpenMillToolDesign)
        files.MillingToolFile = path;
    else
        files.PunchToolFile = path;
}

}  // namespace trunovo::app
