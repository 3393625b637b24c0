#pragma once
// The design window as the picture picker reaches it: whether it is shown,
// its picture group, the folders and file names of its tool design dialogs
// and its current picture. The folder of the offered pictures is set by
// the design window's Load Bitmap when it opens the picker.
#include <string>

#include "design/model/design_model.h"
#include "design/setup/design_setup.h"
#include "motion/pictures/picture_picker.h"

class QWidget;

namespace trunovo::app {

class DesignPickerWindow final : public motion::PickerDesignWindow {
public:
    DesignPickerWindow(design::DesignModel& model, design::DesignSetup& setup, const QWidget& window)
        : model_(model), setup_(setup), window_(window) {}

    bool Visible() const override;
    std::string PickerFolder() const override { return model_.PickerFolder; }
    int BitMapGroup() const override { return model_.BitMapGroup; }
    void SetBitMapGroup(int group) override { model_.BitMapGroup = group; }
    std::string ToolDesignFolder(int group) const override;
    void SetToolDesignFile(int group, const std::string& path) override;
    bool LoadDesignPicture(const std::string& path) override { return model_.Picture.Load(path); }

private:
    // The open dialog of a tool group; nothing for the other groups.
    design::FileDialogDefault* Dialog(int group) const;

    design::DesignModel& model_;
    design::DesignSetup& setup_;
    const QWidget& window_;
};

}  // namespace trunovo::app
