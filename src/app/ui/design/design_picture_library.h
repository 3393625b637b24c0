#pragma once
// The design window's picture library in the program: Load Bitmap and the
// tool selection reach the picture picker the material command shares, the
// tool and chuck lists of the tooling and the design window's dialogs.
#include "design/files/drawing_files.h"
#include "design/model/design_model.h"
#include "design/setup/design_setup.h"
#include "design/tooldesign/picture_library.h"
#include "motion/ui/bitmap_form.h"
#include "services/programs/resource_folders.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::app {

using services::ResourceLists;

struct DesignPictureLibraryContext {
    design::DesignModel& Model;
    design::DesignSetup& Setup;
    design::DrawingFiles& Files;
    const ResourceLists& Lists;
    const shared::MachineTypeState& Machine;
    const shared::MessageTable& Messages;
    motion::PickerState& Picker;
    motion::BitmapFormState& Form;
    motion::TBitmapForm& Window;
};

class DesignPictureLibrary final : public design::PicturePickerView {
public:
    explicit DesignPictureLibrary(const DesignPictureLibraryContext& context) : c_(context) {}

    void ShowPickerModal() override { c_.Window.ShowModal(); }

    // The records of the picture library, read afresh at every call.
    design::PictureLibraryContext Records();

private:
    DesignPictureLibraryContext c_;
};

}  // namespace trunovo::app
