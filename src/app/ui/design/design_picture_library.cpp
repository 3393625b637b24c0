/*
 * Bundles references from the stored context, with this object as the picker view, for the picture
 * library.
 */
#include "app/ui/design/design_picture_library.h"

namespace trunovo::app {

design::PictureLibraryContext DesignPictureLibrary::Records() {
    return {c_.Model,  c_.Setup.State().Dialogs, c_.Lists, c_.Machine.BilletPictures, c_.Messages,
            c_.Picker, c_.Form,                  c_.Files.FileDialogs(), *this};
}

}  // namespace trunovo::app
