#pragma once
// The billet, tooling and material commands as the program runs them: New
// Billet in its two strengths, the settings dialog's pages of the
// "&Billet/Tooling" commands, the material picked from the picker and the
// picture lists read from the installation. This part is their host: it
// forwards what they ask to the program's graphics, views, tooling and
// windows.
//
// The slice view and the shading pictures are reached once the program has
// them (UseSliceView); until then the plan picture is sized and cleared
// here. Entering a view and the lathe's flip are the graphics views' own
// routines (OnShowView, OnSetGraphicsFlipped), the picker's folders the
// design window's (UseDesignWindow); while those are not given, a view is
// its boxes and a restart of the slice view, and the picker has no folders.
#include <QObject>

#include <functional>
#include <memory>

#include "app/commands/material_commands.h"
#include "app/commands/new_billet.h"
#include "app/commands/settings_commands.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_state.h"
#include "motion/pictures/picture_picker.h"
#include "motion/slice_view/slice_geometry.h"
#include "motion/slice_view/slice_view.h"
#include "motion/turning/lathe_profile.h"
#include "platform/random_source.h"
#include "services/run/app_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/caption_store.h"
#include "shared/messages/messenger.h"

namespace trunovo::shared {
class TOptionTabDlg;
}

namespace trunovo::motion {
class TBitmapForm;
}

namespace trunovo::app {

using services::AppState;
using services::ArrangeEditorPanes;

class CalculatorPanel;
class MachineKindParts;
class MainWindow;
class ShadingParts;
class ToolingParts;

struct BilletPartsContext {
    AppState& App;
    shared::MachineTypeContext& Machine;
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    motion::GraphicsState& Graphics;
    motion::DisplayForm& Display;
    motion::BilletCulling& Culling;
    motion::LatheProfile& Lathe;
    MachineKindParts& Kinds;
    ToolingParts& Tooling;
    shared::TOptionTabDlg& Settings;
    MainWindow& Window;
    shared::CaptionStore& Captions;
};

class BilletParts final : public QObject,
                          public NewBilletHost,
                          public SettingsCommandsHost,
                          public MaterialHost {
public:
    explicit BilletParts(const BilletPartsContext& context);
    ~BilletParts() override;
    BilletParts(const BilletParts&) = delete;
    BilletParts& operator=(const BilletParts&) = delete;

    // The slice view with the panel sizes it lays Image4 out by, and the
    // shading pictures; each may be null.
    void UseSliceView(motion::TForm3dSlices* slices, motion::MainViewSizes* sizes, ShadingParts* shading);

    // --- the commands ---
    void NewBillet1Click(NewBilletSender sender);
    void NewBilletClick();
    void SettingsCommandClick(SettingsCommand command);
    void OffsetsClick();
    void MaterialClick();
    void LoadMaterialPicture();
    void SetResourceFolders();

    // The calculator's "Offsets" key, on its keypad.
    void AddOffsetsKey(CalculatorPanel& calculator);

    PickerState& Picker() { return picker_; }
    motion::BitmapFormState& PickerForm() { return pickerForm_; }
    motion::TBitmapForm& PickerWindow() { return *pickerWindow_; }
    // The design window the picker loads pictures for; null: a hidden
    // window without folders.
    void UseDesignWindow(motion::PickerDesignWindow* design) { design_ = design != nullptr ? design : &noDesign_; }
    // The picker's records with this part as their host.
    motion::PickerContext PickerRecords();
    // The panel sizes the plan picture was last laid out by.
    const motion::MainViewSizes& ViewSizes() const { return *sizes_; }

    // --- what other parts of the program provide ---
    std::function<void(int)> OnShowCurrentLine;
    std::function<void()> OnRedrawTurningView;
    // The lathe's dropping piece hidden.
    std::function<void()> OnHidePartOffImage;
    // The view routines of the graphics views, which enter a view; the
    // lathe's flip undone.
    std::function<void(ViewMode)> OnShowView;
    std::function<void(bool)> OnSetGraphicsFlipped;

    // --- NewBilletHost, SettingsCommandsHost, MaterialHost ---
    bool TurningMode() const override;
    bool ParameterMode() const override;
    bool MachineLink() const override;
    bool ViewButtonDown(shared::ViewButton button) const override;
    float ViewZoom() const override;
    int CurrentLine() const override;
    bool ToolPathDrawing() const override;
    bool PickerVisible() const override { return picker_.Visible; }
    void FillDesignPickerList() override;
    void SetToolPathDrawing(bool on) override;
    void StopPartOff() override;
    void HidePartOffImage() override;
    void SetGraphicsChanged(bool changed) override;
    void MarkViewsForRedraw() override;
    void ArrangeEditorPanes() override;
    void FixSimPanelSize() override;
    void SizePlanImages() override;
    void ClearPlanImage() override;
    void CalculateGraphicsScale() override;
    void SetupBilletGeometry() override;
    void SetUp3dGraphics() override;
    void InitBilletGrid() override;
    void MakeRoundBilletGrid() override;
    void ShowSelectedToolImages() override;
    void SetupToolProfile() override;
    void FitShadingPanelsToBillet() override;
    void RefreshBilletShading() override;
    void SetGraphicsFlipped(bool flipped) override;
    void UpdateToolPosition() override;
    void ShowNewMove() override;
    void ShowNewMoveTurn() override;
    void RedrawTurningView() override;
    void UpdateTimerTimer() override;
    void ShowView(ViewMode mode) override;
    void EnableGraphicsTimer() override;
    void ShowCurrentLine(int line) override;

    void ShowSettingsModal(shared::SettingsPage page) override;
    void ShowSettings(shared::SettingsPage page) override;
    void CloseSettings() override;
    void SetPageTabVisible(shared::SettingsPage page, bool visible) override;
    void ToolLibraryListClick() override;
    void ShowPositionXYZ(float x, float y, float z) override;
    void ShowPositionXZ(float x, float z) override;

    bool ShowPickerModal() override;
    void ScrollPlanImageResize() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The New Billet and Select Tooling speed buttons of the graphics
    // strip, below the cycle buttons.
    void BuildSpeedButtons();
    // The records each command works on, with this part as their host.
    NewBilletContext NewBilletRecords();
    SettingsCommandsContext SettingsRecords();
    MaterialContext MaterialRecords();
    bool Punch() const;
    // The size of the widget the plan picture is painted on.
    QSize SimulationViewSize() const;

    BilletPartsContext c_;
    PickerState picker_;
    // What the picker's OK and clicks run here.
    class PickerLink final : public motion::PickerHost {
    public:
        explicit PickerLink(BilletParts& parts) : p_(parts) {}
        void NewBillet1Click() override;
        void SaveMaterial1Click() override;
        void LoadMaterialPicture() override { p_.LoadMaterialPicture(); }
        void SetGraphicsChanged() override { p_.SetGraphicsChanged(true); }

    private:
        BilletParts& p_;
    };

    motion::BitmapFormState pickerForm_;
    // The shading the picker paints before the program's is in use.
    motion::ShadingStore ownStore_;
    platform::LcgRandom ownRandom_{1};
    bool noRoundPunch_ = false;
    motion::ShadingContext ownShading_{ownStore_,         c_.Machine.Config,   c_.Machine.Control, noRoundPunch_,
                                       ownRandom_,        c_.Machine.Messages, c_.Machine.Messenger};
    PickerLink pickerLink_{*this};
    motion::PickerDesignWindow noDesign_;
    motion::PickerDesignWindow* design_ = &noDesign_;
    std::unique_ptr<motion::TBitmapForm> pickerWindow_;
    motion::TForm3dSlices* slices_ = nullptr;
    ShadingParts* shading_ = nullptr;
    motion::MainViewSizes ownSizes_;
    motion::MainViewSizes* sizes_ = &ownSizes_;
    // The scale the billet was drawn at, kept while a new one is fitted:
    // a billet whose sizes are refused stays at it.
    float scaleBefore_ = 1.0f;
    QObject* materialSample_ = nullptr;
};

}  // namespace trunovo::app
