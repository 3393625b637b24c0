#pragma once
// The picture picker ("Bitmap Form") as plain records and calls. It serves
// two callers: the main window's material sample, which picks the billet's
// material, edits the billet's sizes, the lathe's datum and cutting side
// and the three shading colours; and the design window, which loads a
// picture of one of its picture groups (and, for a tool, the placement
// values of its tool design). The window (motion/ui/bitmap_form.h) shows
// these records and calls these routines.
#include <string>
#include <vector>

#include "motion/shading/shading_store.h"
#include "platform/message_boxes.h"
#include "shared/geometry/bitmap_groups.h"
#include "shared/machine/machine_kind_setup.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::motion {

// The picker's list as New Billet, the material command and the window
// share it.
struct PickerState {
    bool Visible = false;
    // Offering the billet's material, as opposed to a design picture.
    bool MaterialPickMode = true;
    std::vector<std::string> BitmapListBox;
    int ItemIndex = -1;  // -1: none selected
    std::string BitmapName;

    // The selected entry, or nothing.
    const std::string* Selected() const;
};

// The six billet fields, kept between showings.
struct BilletFields {
    std::string EditBilletLength = "200", EditBilletWidth = "200", EditBilletDepth = "20";
    std::string EditBilletX = "0", EditBilletY = "0", EditBilletZ = "0";
};

struct BitmapFormState {
    std::string Caption = "Bitmap Form";
    BilletFields Fields;
    // The billet group, the lathe's three boxes and the colour samples.
    bool BilletSizesVisible = true;
    bool LatheBoxesVisible = true;
    bool ColourPanelsVisible = true;
    // The billet's Y shift and depth, which a lathe has not.
    bool BilletYAndDepthVisible = true;

    // For the design window: the picture picked and the tool design's two
    // placement values, which belong to that picture only while
    // PickedDesignLoaded is set.
    std::string PickedPicturePath;
    float PickedDesignLine2 = 0;
    float PickedDesignLine4 = 0;
    bool PickedDesignLoaded = false;
};

// The design window's picture groups.
namespace picture_group = shared::bitmap_group;

// What the picker reads and writes of the design window. Every call does
// nothing here (a hidden window with no folders); the program forwards
// them to its design window.
class PickerDesignWindow {
public:
    virtual ~PickerDesignWindow() = default;
    virtual bool Visible() const { return false; }
    // The folder of the offered pictures.
    virtual std::string PickerFolder() const { return {}; }
    virtual int BitMapGroup() const { return picture_group::Billet; }
    virtual void SetBitMapGroup(int /*group*/) {}
    // The folder of the tool design dialog of a tool group (turning,
    // milling or punch), and the file name it is given.
    virtual std::string ToolDesignFolder(int /*group*/) const { return {}; }
    virtual void SetToolDesignFile(int /*group*/, const std::string& /*path*/) {}
    // The picture at the real path becomes the design window's current
    // picture; false when it cannot be read.
    virtual bool LoadDesignPicture(const std::string& /*path*/) { return false; }
};

// What the picker's OK and clicks run in the program.
class PickerHost {
public:
    virtual ~PickerHost() = default;
    // The main window's New Billet with the main window as sender: a full
    // rebuild.
    virtual void NewBillet1Click() {}
    // The shading pictures fitted to the new billet and painted.
    virtual void SaveMaterial1Click() {}
    // The material of the picked name (the material command's loader).
    virtual void LoadMaterialPicture() {}
    // The slice view draws its three-dimensional views anew.
    virtual void SetGraphicsChanged() {}
};

// The folders of the material and chuck picture lists.
struct PickerPictureFolders {
    std::string TurnMaterial, MillMaterial, PunchMaterial;
    std::string TurnChuck, MillChuck, PunchChuck;
};

struct PickerContext {
    BitmapFormState& Form;
    PickerState& Picker;
    // The settings dialog's billet texts and the lathe's boxes.
    shared::MachineSettings& Settings;
    // The machine kind's set-up of the window: the lathe's boxes and the
    // billet's Y and depth fields.
    const shared::MachineKindViews& KindViews;
    // The shading pictures with the machine kind, the messages and the
    // messenger.
    ShadingContext& Shading;
    PickerDesignWindow& Design;
    PickerHost& Host;
    // The colour chooser.
    platform::MessageBoxes& Boxes;
    PickerPictureFolders Folders;

    bool Turning() const { return Shading.Turning(); }
    bool Punch() const { return Shading.Punch(); }
};

// Prepares the window for its mode: design mode hides the billet group,
// the lathe boxes and the samples; material mode takes the caption and
// the settings' billet texts (on a lathe the Z shift field keeps its own).
void FormShow(PickerContext& c);

// OK (and a double click on the list): with the design window visible the
// picked picture is loaded for it; otherwise the six fields become the
// billet's, the billet is built anew and the shading follows. With an
// empty list nothing is done. The window closes itself afterwards.
void OKbuttonClick(PickerContext& c);

// A click on entry `index` of the list: its name is picked; in material
// mode its material is loaded. In design mode the billet's material stays
// as it is: the picture is only shown beside the list.
void BitmapListBoxClick(PickerContext& c, int index);

// The lathe's datum boxes: exactly one of ChuckFace and End of Bar is
// checked. Each is given the state the click left its box in.
void ChuckFaceClick(shared::MachineSettings& settings, bool checked);
void EndOfBarClick(shared::MachineSettings& settings, bool checked);

enum class ColourSample { Plan, Side, Tool };

// A click in the left half of a sample: x below half the width, in whole
// pixels.
bool LeftHalf(int x, int width);

// The mouse released over a sample: the colour chooser is opened on the
// sample's colour and, unless it is cancelled, the colour and style are
// taken, the sample (and on a lathe, or for the tool, the view picture)
// painted, the colour written to its line of the material colour file and
// the file saved. leftHalf gives the style: "TRUE" on the left.
void ColourMouseUp(PickerContext& c, ColourSample sample, bool leftHalf);

// The picked entry loaded for the design window by its picture group.
// Only a missing milling or punch billet picture is reported. For a
// turning or punch tool its tool design (".dsg" beside the picture) gives
// lines 2 and 4; a turning tool's line 0 chooses the external or internal
// group, and a turning tool whose name holds "!" has no design read.
void LoadPickedDesignPicture(PickerContext& c);

// In design mode, the real path of the picture OK would load for the
// selected entry when that picture exists; otherwise nothing.
std::string PreviewPicturePath(const PickerContext& c);

}  // namespace trunovo::motion
