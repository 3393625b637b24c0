// Choosing the billet's material from the picker's list.
#include "app/commands/material_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "shared/machine/machine_kind_test_fixture.h"

namespace trunovo::app {
namespace {

using shared::CallLog;
using Names = std::vector<std::string>;

class RecordingMaterialHost final : public MaterialHost {
public:
    RecordingMaterialHost(CallLog& log, PickerState& picker) : log_(log), picker_(picker) {}
    // The name the user picks while the picker is open; -1 picks none.
    int Pick = -1;
    // The picker is closed with Cancel.
    bool Cancel = false;
    // What the picker's list click does while it is open.
    std::function<void()> WhileOpen;

    bool ShowPickerModal() override {
        log_.push_back(picker_.MaterialPickMode ? "picker for material" : "picker for design");
        picker_.ItemIndex = Pick;
        if (WhileOpen) WhileOpen();
        return !Cancel;
    }
    void ScrollPlanImageResize() override { log_.push_back("load material"); }
    void RefreshBilletShading() override { log_.push_back("shading"); }
    void MarkViewsForRedraw() override { log_.push_back("redraw views"); }
    void RedrawTurningView() override { log_.push_back("turning view"); }
    void SetGraphicsChanged(bool changed) override { log_.push_back(changed ? "changed" : "unchanged"); }
    void UpdateTimerTimer() override { log_.push_back("slice update"); }

private:
    CallLog& log_;
    PickerState& picker_;
};

struct MaterialTest : shared::MachineKindFixture, ::testing::Test {
    PickerState Picker;
    motion::LatheProfile Profile;
    RecordingMaterialHost Host{Log, Picker};
    MaterialContext Material{Context, Picker, Profile, Host};

    MaterialTest() {
        Control.Checked = shared::ControlType::FanucMill1;
        Picker.BitmapListBox = {"ALUMINIUM", "OAK", "WAX"};
    }
};

TEST(FillDesignPickerList, TheKindsNamesWithTheBilletsMaterialSelected) {
    const shared::BilletPictureLists materials{{"ALUMINIUM", "STEEL"}, {"OAK", "WAX", "OAK"}, {"BRASS"}};
    struct Case {
        bool turning, punch;
        const char* material;
        Names list;
        int selected;
    } const cases[] = {
        {false, false, "WAX", {"OAK", "WAX", "OAK"}, 1},
        {false, false, "OAK", {"OAK", "WAX", "OAK"}, 2},   // the last equal entry
        // Letter case aside, as the picture files are found: a material
        // spelt otherwise is still the billet's own, not the first entry.
        {false, false, "Oak", {"OAK", "WAX", "OAK"}, 2},
        {false, false, "PINE", {"OAK", "WAX", "OAK"}, 0},  // not offered: the first
        {false, true, "STEEL", {"ALUMINIUM", "STEEL"}, 1},
        {true, true, "BRASS", {"BRASS"}, 0},               // a lathe is never the punch
    };
    for (const Case& k : cases) {
        PickerState picker;
        FillDesignPickerList(picker, materials, k.turning, k.punch, k.material);
        EXPECT_EQ(picker.BitmapListBox, k.list) << k.material;
        EXPECT_EQ(picker.ItemIndex, k.selected) << k.material;
        EXPECT_EQ(picker.BitmapName, k.list[static_cast<std::size_t>(k.selected)]) << k.material;
    }
    PickerState empty;
    empty.ItemIndex = 3;
    FillDesignPickerList(empty, {}, false, false, "WAX");
    EXPECT_EQ(empty.ItemIndex, -1);
    EXPECT_EQ(empty.BitmapName, "");
}

TEST_F(MaterialTest, ThePickedNameBecomesTheMaterialPictureOfTheKind) {
    struct Case {
        shared::ControlType control;
        int turningMode;
        const char* folder;
    } const cases[] = {
        {shared::ControlType::FanucMill1, 0, "Milling"},
        {shared::ControlType::CNCGravik, 0, "Punch and Nibble"},
        {shared::ControlType::FanucTurn1, 1, "Turning"},
    };
    for (const Case& k : cases) {
        Control.Checked = k.control;
        Config.TurningMode = k.turningMode;
        Host.Pick = 2;
        Log.clear();
        MaterialClick(Material);
        EXPECT_EQ(Machine.Settings.BilletImageFile, InstallFolder + "/Material\\" + k.folder + "\\WAX.bmp");
        EXPECT_EQ(Machine.Settings.MaterialName, "WAX");
        EXPECT_EQ(CallLog(Log.begin(), Log.begin() + 4),
                  (CallLog{"picker for material", "load material", "shading", "redraw views"}));
    }
}

TEST_F(MaterialTest, ALatheRedrawsEveryColumnAMillItsSlices) {
    Host.Pick = 1;
    MaterialClick(Material);
    EXPECT_EQ(CallLog(Log.end() - 2, Log.end()), (CallLog{"changed", "slice update"}));

    Config.TurningMode = 1;
    Profile.Records.assign(5, {});
    for (motion::LatheRecord& r : Profile.Records) r.Changed = 0;
    Log.clear();
    MaterialClick(Material);
    EXPECT_EQ(Log.back(), "turning view");
    for (const motion::LatheRecord& r : Profile.Records) EXPECT_EQ(r.Changed, 1);
}

TEST_F(MaterialTest, WithNothingPickedTheMaterialStays) {
    Machine.Settings.BilletImageFile = "kept.bmp";
    Machine.Settings.MaterialName = "KEPT";
    for (const int pick : {-1, 3, 99}) {
        Host.Pick = pick;
        Log.clear();
        MaterialClick(Material);
        EXPECT_EQ(Log, CallLog{"picker for material"}) << pick;
    }
    // A listed name that could leave the folder is not taken either.
    Picker.BitmapListBox = {"..", "A/B"};
    for (const int pick : {0, 1}) {
        Host.Pick = pick;
        MaterialClick(Material);
    }
    EXPECT_EQ(Machine.Settings.BilletImageFile, "kept.bmp");
    EXPECT_EQ(Machine.Settings.MaterialName, "KEPT");
}

// Cancel keeps the material the billet had, also when the list's clicks
// showed others meanwhile; with nothing shown meanwhile nothing is reloaded.
TEST_F(MaterialTest, CancelKeepsTheMaterialTheBilletHad) {
    Machine.Settings.BilletImageFile = "kept.bmp";
    Machine.Settings.MaterialName = "KEPT";
    Host.Cancel = true;
    Host.Pick = 1;
    MaterialClick(Material);
    EXPECT_EQ(Log, CallLog{"picker for material"});
    EXPECT_EQ(Machine.Settings.MaterialName, "KEPT");

    Host.WhileOpen = [this] { LoadMaterialPicture(Material); };
    Log.clear();
    MaterialClick(Material);
    EXPECT_EQ(Machine.Settings.BilletImageFile, "kept.bmp");
    EXPECT_EQ(Machine.Settings.MaterialName, "KEPT");
    // Shown once for OAK while open, then once more for the kept material.
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "load material"), 2);
}

}  // namespace
}  // namespace trunovo::app
