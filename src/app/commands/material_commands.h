#pragma once
// Choosing the billet's material: the picture picker offers the material
// names of the machine kind, and the picture chosen becomes the material
// the shading pictures (and so every view) are painted from.
#include <string>
#include <vector>

#include "motion/pictures/picture_picker.h"
#include "motion/turning/lathe_profile.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::app {

// The picker's list, as the picker window keeps it.
using motion::PickerState;

// The material names of the kind, with the billet's material selected when
// it is offered (the last equal entry, letter case aside), else the first.
void FillDesignPickerList(PickerState& picker, const shared::BilletPictureLists& materials, bool turning, bool punch,
                          const std::string& billetImageName);

// What the material command reaches outside its records. Every call does
// nothing here; the program forwards them and tests record them.
class MaterialHost {
public:
    virtual ~MaterialHost() = default;
    // The picker, modal; the choice is left in the picker's record. False
    // when it was cancelled (its list may have shown other materials).
    virtual bool ShowPickerModal() { return true; }
    // The material picture and its colour file loaded for the shading.
    virtual void ScrollPlanImageResize() {}
    virtual void RefreshBilletShading() {}
    virtual void MarkViewsForRedraw() {}
    virtual void RedrawTurningView() {}
    virtual void SetGraphicsChanged(bool /*changed*/) {}
    virtual void UpdateTimerTimer() {}
};

struct MaterialContext {
    // The settings' material picture and name, the folders and the kind.
    shared::MachineTypeContext& Machine;
    PickerState& Picker;
    // Every column is drawn again in the new colours.
    motion::LatheProfile& Lathe;
    MaterialHost& Host;
};

// The material picture of the kind for a material name:
// InstallFolder\Material\{Turning|Punch and Nibble|Milling}\<name>.bmp.
std::string MaterialPicturePath(const shared::MachineTypeContext& machine, const std::string& name);

// The click on the main window's material sample.
void MaterialClick(MaterialContext& c);

// The name selected in the picker becomes the billet's material. With no
// name selected (or one that cannot be a file name) the material stays.
void LoadMaterialPicture(MaterialContext& c);
// The billet's material picture, its shading and the views, reloaded.
void ShowMaterialPicture(MaterialContext& c);

}  // namespace trunovo::app
