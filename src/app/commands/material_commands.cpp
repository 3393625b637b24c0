#include "app/commands/material_commands.h"

#include "platform/paths.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/text/text_clean.h"

namespace trunovo::app {

void FillDesignPickerList(PickerState& picker, const shared::BilletPictureLists& materials, bool turning, bool punch,
                          const std::string& billetImageName) {
    picker.BitmapListBox = turning ? materials.Turn : punch ? materials.Punch : materials.Mill;
    picker.ItemIndex = picker.BitmapListBox.empty() ? -1 : 0;
    for (std::size_t i = 0; i < picker.BitmapListBox.size(); ++i)
        // Picture names are matched without regard to case, as their files
        // are: a settings file that spells the material in capitals still
        // finds it.
        if (shared::UpperAscii(picker.BitmapListBox[i]) == shared::UpperAscii(billetImageName))
            picker.ItemIndex = static_cast<int>(i);
    picker.BitmapName = picker.ItemIndex < 0 ? std::string() : picker.BitmapListBox[picker.ItemIndex];
}

std::string MaterialPicturePath(const shared::MachineTypeContext& machine, const std::string& name) {
    return shared::BilletPictureFolder(machine) + "\\" + name + ".bmp";
}

void MaterialClick(MaterialContext& c) {
    shared::MachineSettings& s = c.Machine.Machine.Settings;
    const std::string image = s.BilletImageFile;
    const std::string name = s.MaterialName;
    // The list still holds the design window's pictures from its Load
    // Bitmap: offer the materials again, or a tool's name would become the
    // billet's material.
    if (!c.Picker.MaterialPickMode) {
        const shared::MachineTypeContext& m = c.Machine;
        const bool turning = m.Config.TurningMode != 0;
        FillDesignPickerList(c.Picker, m.Machine.BilletPictures, turning,
                             !turning && m.Control.Is(shared::ControlType::CNCGravik), m.Machine.Settings.MaterialName);
    }
    c.Picker.MaterialPickMode = true;
    if (c.Host.ShowPickerModal()) {
        LoadMaterialPicture(c);
        return;
    }
    // Cancelled: a material the list showed meanwhile is taken back.
    if (s.BilletImageFile == image && s.MaterialName == name) return;
    s.BilletImageFile = image;
    s.MaterialName = name;
    ShowMaterialPicture(c);
}

void LoadMaterialPicture(MaterialContext& c) {
    const PickerState& picker = c.Picker;
    if (picker.ItemIndex < 0 || picker.ItemIndex >= static_cast<int>(picker.BitmapListBox.size())) return;
    const std::string& name = picker.BitmapListBox[static_cast<std::size_t>(picker.ItemIndex)];
    // The name becomes part of a path.
    if (!platform::IsPlainName(name)) return;
    shared::MachineSettings& s = c.Machine.Machine.Settings;
    s.BilletImageFile = MaterialPicturePath(c.Machine, name);
    s.MaterialName = name;
    ShowMaterialPicture(c);
}

void ShowMaterialPicture(MaterialContext& c) {
    MaterialHost& h = c.Host;
    h.ScrollPlanImageResize();
    h.RefreshBilletShading();
    h.MarkViewsForRedraw();
    if (c.Machine.Config.TurningMode != 0) {
        std::vector<motion::LatheRecord>& records = c.Lathe.Records;
        for (auto r = records.rbegin(); r != records.rend(); ++r) r->Changed = 1;
        h.RedrawTurningView();
    } else {
        h.SetGraphicsChanged(true);
        h.UpdateTimerTimer();
    }
}

}  // namespace trunovo::app
