#pragma once
// "Load Bitmap": the picture picker offers the library of the design
// window's picture group (materials, chucks, turning tools, milling tools,
// punches) for the machine kind, with the first entry chosen; "Misc" asks
// for any picture file instead. The main window's tool selection points the
// picker at the machine kind's tool designs the same way before it opens.
//
// The picker itself (motion/pictures/picture_picker.h) joins PickerFolder, the
// chosen name and ".bmp" into the picture it places.
#include <string>

#include "design/files/design_folders.h"
#include "design/model/design_model.h"
#include "motion/pictures/picture_picker.h"
#include "services/programs/program_files.h"
#include "services/programs/resource_folders.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// Shows the picker; the program shows its window modally, tests record.
class PicturePickerView {
public:
    virtual ~PicturePickerView() = default;
    virtual void ShowPickerModal() {}
};

struct PictureLibraryContext {
    // The picture group, the machine kind, PickerFolder, CurrentPictureFile,
    // the picture holder and the misc item's file.
    DesignModel& Model;
    // The tool design dialogs' folders; the misc dialog, which keeps the
    // file chosen last.
    DesignDialogDefaults& Dialogs;
    // The tool and chuck names and folders; the materials' folders.
    const services::ResourceLists& Lists;
    // The material names of each machine kind.
    const shared::BilletPictureLists& Materials;
    // Captions 633, 634 and 636.
    const shared::MessageTable& Messages;
    motion::PickerState& Picker;
    motion::BitmapFormState& Form;
    services::FileDialogs& FileDialogs;
    PicturePickerView& View;
};

// "Load Bitmap" by the picture group.
void LoadBitmapClick(PictureLibraryContext& c);

// The picker's caption "Select Tool" and PickerFolder the folder of the
// milling, turning or punch tool design dialog.
void ChooseMillToolBitmapFolder(PictureLibraryContext& c);
void ChooseTurnToolBitmapFolder(PictureLibraryContext& c);
void ChoosePunchToolBitmapFolder(PictureLibraryContext& c);

}  // namespace trunovo::design
