// The Setup panel's picture commands: Load Bitmap opens the picture picker
// on the library of the picture group, Save Shape saves the drawn shape as
// the group's picture (or, for the billet, its design), Save Geometry saves
// the selected outline as the group's tool design.
#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"

namespace trunovo::design {

void DesignForm::BuildPictureCommands() {
    ConnectCommandButtons({
        {"LoadBitmap",
         [this] {
             if (OnLoadBitmap) OnLoadBitmap();
         }},
        {"Saveshape", [this] { c_.Setup.ToolDesigns().SaveshapeClick(image_->Picture()); }},
        {"SaveGeometry", [this] { c_.Setup.ToolDesigns().SaveGeometryClick(); }},
    });
}

}  // namespace trunovo::design
