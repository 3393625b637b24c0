/*
 * Joins the billet, tooling, material and settings commands to the window, the dialogs and the
 * graphics records. Buttons, keys, hooks and a click on the material sample end in short methods
 * that gather a context of records and hand it to a command function. Each such context also
 * carries this object, which supplies the state, layout, drawing and dialog calls defined further
 * down. Sizes flow in one direction: the view's size gives the panel sizes, these give the plan
 * image's size, and that is copied into the billet's frame. The order therefore matters:
 * FixSimPanelSize comes before SizePlanImages, and CalculateGraphicsScale before
 * SetupBilletGeometry, which may have to put the old scale back.
 */
#include "app/ui/setup/billet_parts.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/commands/machine_kind_parts.h"
#include "app/ui/link/rs232_options.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/calculator_panel.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/setup/tooling_parts.h"
#include "app/ui/views/shading_parts.h"
#include "app/views/sim_panel_layout.h"
#include "motion/display/heidenhain_sections.h"
#include "motion/shading/billet_shading.h"
#include "motion/shading/material_colours.h"
#include "motion/ui/bitmap_form.h"
#include "motion/pictures/run_trace.h"
#include "services/programs/resource_folders.h"
#include "shared/tooling/tool_pictures.h"
#include "shared/tooling/tool_position.h"
#include "shared/ui/option_tab_dlg.h"

namespace trunovo::app {

using services::ResourceLists;
using services::SetResourceFolders;

namespace {

// Where the speed buttons stand in the graphics strip: below the cycle
// buttons and the graphics-speed bar.
constexpr int kSpeedButtonsTop = 300;
constexpr int kSpeedButtonSize = 28;

using shared::SettingsPage;

// The settings items of the menu that are billet and tooling commands.
bool CommandOfPage(SettingsPage page, SettingsCommand& command) {
    // The command is written only in the cases that return true. On false it keeps the caller's
    // value and must not be used.
    switch (page) {
        case SettingsPage::MachineSettings: command = SettingsCommand::MachineSettings1; return true;
        case SettingsPage::BilletSettings: command = SettingsCommand::BilletSettings1; return true;
        case SettingsPage::ToolOffsets: command = SettingsCommand::ToolOffsets1; return true;
        case SettingsPage::SelectTooling: command = SettingsCommand::SelectTooling1; return true;
        // These two pages have no command of their own. The caller opens the first directly in the
        // settings dialog and sends the second to the RS232 options.
        case SettingsPage::MachineControl:
        case SettingsPage::RS232Options: return false;
    }
    // Reached only if the value is none of the listed pages. It is then treated as a page without
    // a command.
    return false;
}

}  // namespace

// The picker window receives a function instead of finished records, so the records are gathered
// when it asks for them. That matters because the shading context they refer to changes once
// UseSliceView has supplied the shading.
BilletParts::BilletParts(const BilletPartsContext& context)
    : c_(context),
      pickerWindow_(std::make_unique<motion::TBitmapForm>([this] { return PickerRecords(); }, context.Captions,
                                                          &context.Window)) {
    // The hooks set from here on capture this object, so they must not outlive it. The destructor
    // empties the same four.
    c_.Kinds.OnNewBillet = [this](NewBilletSender sender) { NewBillet1Click(sender); };
    c_.Kinds.OnSetResourceFolders = [this] { SetResourceFolders(); };
    c_.Window.OnNewBillet = [this] { NewBillet1Click(NewBilletSender::NewBilletItem); };
    // A page with a command goes through SettingsCommandClick, so the command's own steps run
    // before or around the dialog. Other pages skip the command: RS232Options has its own routine,
    // and what remains just opens the dialog on that page.
    c_.Window.OnSettingsPage = [this](SettingsPage page) {
        SettingsCommand command{};
        if (CommandOfPage(page, command))
            SettingsCommandClick(command);
        else if (page == SettingsPage::RS232Options)
            RS232Options1Click(c_.Settings, c_.Window);
        else
            c_.Settings.OpenOnPage(page);
    };
    BuildSpeedButtons();
}

void BilletParts::BuildSpeedButtons() {
    QWidget* split = c_.Window.Panels()->Panel("SplitLinePanel");
    // Without the graphics strip there is nowhere to put the buttons, and the rest of the object
    // works without them.
    if (split == nullptr) return;
    auto* strip = new QWidget(split);
    strip->setObjectName(QStringLiteral("BilletButtons"));
    // The height holds two buttons and the gap of 3 between them: 2 * 28 + 3 = 59, so the strip
    // runs from 300 down to 359. A third button would need both this sum and the table below
    // changed.
    strip->setGeometry(2, kSpeedButtonsTop, kSpeedButtonSize, 2 * kSpeedButtonSize + 3);
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    struct Button {
        const char* name;
        const char* caption;
        const char* hint;
    };
    // The names become the object names by which the connections below find the buttons again, so
    // a name changed here must be changed there too.
    constexpr Button kButtons[] = {{"NewBillet", "NB", "New Billet"}, {"SelectTools", "T", "Select Tooling"}};
    for (const Button& b : kButtons) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(QString::fromLatin1(b.caption));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setFixedSize(kSpeedButtonSize, kSpeedButtonSize);
        column->addWidget(button);
    }
    connect(strip->findChild<QToolButton*>(QStringLiteral("NewBillet")), &QToolButton::clicked, this,
            [this] { NewBilletClick(); });
    // The sender value tells the tooling side that the request came from this button and not from
    // another control.
    connect(strip->findChild<QToolButton*>(QStringLiteral("SelectTools")), &QToolButton::clicked, this,
            [this] { c_.Tooling.SelectToolsClick(SelectToolsSender::SelectToolsButton); });
}

// The key is created by the calculator panel, but the connection uses this object as its context,
// so Qt drops it when either of the two is destroyed.
void BilletParts::AddOffsetsKey(CalculatorPanel& calculator) {
    QPushButton* key = calculator.AddKey("Offsets", "Offsets", 5, 0, 4);
    key->setToolTip(QStringLiteral("Tool Offsets"));
    connect(key, &QPushButton::clicked, this, [this] { OffsetsClick(); });
}

// Undoes what the constructor and UseSliceView attached to objects that may live on. A hook left
// in place would call into a destroyed object.
BilletParts::~BilletParts() {
    if (materialSample_ != nullptr) materialSample_->removeEventFilter(this);
    c_.Kinds.OnNewBillet = nullptr;
    c_.Kinds.OnSetResourceFolders = nullptr;
    c_.Window.OnNewBillet = nullptr;
    c_.Window.OnSettingsPage = nullptr;
}

// May be called again with other views. Null slices or shading are accepted, and the methods that
// use them check first. Null sizes fall back to this object's own record, so after this call
// sizes_ can be dereferenced without a check.
void BilletParts::UseSliceView(motion::TForm3dSlices* slices, motion::MainViewSizes* sizes, ShadingParts* shading) {
    slices_ = slices;
    sizes_ = sizes != nullptr ? sizes : &ownSizes_;
    shading_ = shading;
    // The old sample is released before the pointer is replaced, because afterwards nothing here
    // would know which label still carries the filter.
    if (materialSample_ != nullptr) materialSample_->removeEventFilter(this);
    QLabel* sample = shading != nullptr ? shading->MaterialSample() : nullptr;
    materialSample_ = sample;
    if (sample != nullptr) {
        sample->installEventFilter(this);
        sample->setToolTip(QStringLiteral("Select Material"));
        // The sample is clicked to choose the material: it stays over the
        // simulation view's corner.
        sample->raise();
    }
}

// The sample is a plain label with no click signal, so the mouse release stands in for one.
// Returning true keeps that release from the label itself; other events pass on unchanged.
bool BilletParts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == materialSample_ && event->type() == QEvent::MouseButtonRelease) {
        MaterialClick();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- the commands ---

NewBilletContext BilletParts::NewBilletRecords() {
    // Built anew for each command, so it reflects the billet and tooling as they are at that
    // moment. Passing this object last lets the command call back for layout and drawing.
    shared::MachineTypeContext& m = c_.Machine;
    return {m.Machine.Settings, m.Machine.Values, c_.Kinds.Billet(), c_.Tooling.State().Main.BilletRect,
            m.Messages, m.Messenger, *this};
}

SettingsCommandsContext BilletParts::SettingsRecords() {
    shared::MachineTypeContext& m = c_.Machine;
    return {m.Machine.Settings, c_.State, m.Messages, m.Messenger, *this};
}

MaterialContext BilletParts::MaterialRecords() { return {c_.Machine, picker_, c_.Lathe, *this}; }

void BilletParts::NewBillet1Click(NewBilletSender sender) {
    NewBilletContext context = NewBilletRecords();
    // The app:: prefix is needed here and in the methods below: the member of the same name would
    // otherwise hide the free function.
    app::NewBillet1Click(context, sender);
}

void BilletParts::NewBilletClick() {
    NewBilletContext context = NewBilletRecords();
    app::NewBilletClick(context);
}

void BilletParts::SettingsCommandClick(SettingsCommand command) {
    SettingsCommandsContext context = SettingsRecords();
    app::SettingsCommandClick(context, command);
}

void BilletParts::OffsetsClick() {
    SettingsCommandsContext context = SettingsRecords();
    app::OffsetsClick(context);
}

void BilletParts::MaterialClick() {
    MaterialContext context = MaterialRecords();
    app::MaterialClick(context);
}

void BilletParts::LoadMaterialPicture() {
    MaterialContext context = MaterialRecords();
    app::LoadMaterialPicture(context);
}

void BilletParts::SetResourceFolders() {
    services::SetResourceFolders(c_.Tooling.Resources(), c_.Machine.Machine.BilletPictures, c_.App.InstallFolder);
}

// --- state read ---

bool BilletParts::TurningMode() const { return c_.Machine.Config.TurningMode != 0; }

// Turning mode wins: with the CNCGravik control selected, this still answers false while the
// machine is turning.
bool BilletParts::Punch() const { return !TurningMode() && c_.Machine.Control.Is(shared::ControlType::CNCGravik); }

bool BilletParts::ParameterMode() const { return c_.Host.Switches().ParameterMode; }

bool BilletParts::MachineLink() const { return c_.Host.Switches().MachineLink; }

bool BilletParts::ViewButtonDown(shared::ViewButton button) const {
    return c_.Kinds.Views().Views.Pressed == button;
}

float BilletParts::ViewZoom() const { return c_.Tooling.Views().ViewZoom(); }

int BilletParts::CurrentLine() const { return c_.State.CurrentLine; }

bool BilletParts::ToolPathDrawing() const { return c_.Culling.ToolPathDrawing; }

void BilletParts::FillDesignPickerList() {
    // The list depends on turning and punch as well as on the material name now in the settings,
    // so it has to be filled again when one of them changes.
    app::FillDesignPickerList(picker_, c_.Machine.Machine.BilletPictures, TurningMode(), Punch(),
                              c_.Machine.Machine.Settings.MaterialName);
}

// --- the views' records ---

void BilletParts::SetToolPathDrawing(bool on) {
    // Switching off only clears the flag. The run trace is drawn only when switching on, and not
    // for a lathe.
    c_.Culling.ToolPathDrawing = on;
    // The milling tool-path view entered again (a zoom, a new billet's
    // views) shows the whole last run.
    if (on && !TurningMode()) motion::DrawRunTrace(c_.Display.Display, c_.Graphics);
}

void BilletParts::StopPartOff() { c_.Display.Cut.PartOffPending = false; }

void BilletParts::HidePartOffImage() {
    if (OnHidePartOffImage) OnHidePartOffImage();
}

void BilletParts::SetGraphicsChanged(bool changed) { c_.Display.Display.GraphicsChanged = changed; }

// Sets the request for a full redraw and counts Revision up, as the panel and image changes below
// do as well.
void BilletParts::MarkViewsForRedraw() {
    motion::DisplayState& d = c_.Display.Display;
    d.FullRedrawPending = true;
    ++d.Revision;
}

// --- layout and scale ---

void BilletParts::ArrangeEditorPanes() { c_.Window.ArrangeEditorPanes(); }

QSize BilletParts::SimulationViewSize() const {
    QWidget* area = c_.Window.SimulationArea();
    // The panels were just placed; the view inside takes its share now.
    if (QLayout* layout = area->layout()) layout->activate();
    // As long as no view has been created, the area's contents rectangle, which leaves out its
    // margins, serves as the size.
    const QWidget* view = c_.Window.Simulation();
    return view != nullptr ? view->size() : area->contentsRect().size();
}

// Fits the plan and side panels into the simulation view and spreads the result over four records:
// the graphics view area, the main view sizes, the display's panels and the billet's frame. They
// must be changed together, since later steps read different ones; SizePlanImages, for example,
// takes the main view sizes.
void BilletParts::FixSimPanelSize() {
    const QSize panel = SimulationViewSize();
    const shared::MachineSettings& s = c_.Machine.Machine.Settings;
    const motion::GraphicsState& g = c_.Graphics;
    // While a part zoom is active, the zoomed length and width take the place of the billet's
    // dimensions from the settings, so the panels take the proportions of the zoomed part.
    const bool zoomed = g.PartZoomActive;
    const SimPanelFit fit = app::FixSimPanelSize({panel.width(), panel.height(),
                                                  zoomed ? g.PartZoomLength : s.EditBilletLength.Text(),
                                                  zoomed ? g.PartZoomWidth : s.EditBilletWidth.Text(),
                                                  c_.Display.Display.SideView, TurningMode(), Punch()});
    c_.Graphics.ViewAreaWidth = fit.ViewAreaWidth;
    c_.Graphics.ViewAreaHeight = fit.ViewAreaHeight;
    motion::MainViewSizes& sizes = *sizes_;
    sizes.SimPanelWidth = panel.width();
    sizes.SimPanelHeight = panel.height();
    sizes.PlanViewPanelWidth = fit.PlanViewPanel.Width;
    sizes.PlanViewPanelHeight = fit.PlanViewPanel.Height;

    // The views paint the plan and side pictures where the panels stand.
    motion::DisplayState& d = c_.Display.Display;
    d.PlanViewPanel = {fit.PlanViewPanel.Left, fit.PlanViewPanel.Top, fit.PlanViewPanel.Width,
                       fit.PlanViewPanel.Height, fit.PlanViewPanel.Visible};
    d.SideViewPanel = {fit.SideViewPanel.Left, fit.SideViewPanel.Top, fit.SideViewPanel.Width,
                       fit.SideViewPanel.Height, fit.SideViewPanel.Visible};
    ++d.Revision;

    shared::BilletViewFrame& frame = c_.Kinds.Billet().Frame;
    frame.SimPanelTop = 0;
    frame.SimPanelHeight = panel.height();
    // A hidden side view leaves its earlier top and height in the frame, so these two values
    // describe the side panel as it was last visible.
    if (fit.SideViewPanel.Visible) {
        frame.SideViewPanelTop = fit.SideViewPanel.Top;
        frame.SideViewPanelHeight = fit.SideViewPanel.Height;
    }
}

// Relies on the panel sizes stored by FixSimPanelSize. With a slice view the images are sized
// there; without one, only the plan image is sized here.
void BilletParts::SizePlanImages() {
    motion::DisplayState& d = c_.Display.Display;
    if (slices_ != nullptr) {
        slices_->SizePlanImages();
    } else {
        const int bevel = sizes_->PlanViewPanelBevel;
        // The bevel is taken off on both sides: a panel 400 wide with a bevel of 2 gives an image
        // 396 wide.
        d.Image4.SetSize(sizes_->PlanViewPanelWidth - 2 * bevel, sizes_->PlanViewPanelHeight - 2 * bevel,
                         platform::kWhite);
        ++d.Revision;
    }
    // The billet is placed in the picture as it now is.
    shared::BilletViewFrame& frame = c_.Kinds.Billet().Frame;
    frame.Image4Width = d.Image4.Width();
    frame.Image4Height = d.Image4.Height();
}

void BilletParts::ClearPlanImage() {
    motion::DisplayState& d = c_.Display.Display;
    if (slices_ != nullptr)
        slices_->ClearPlanImage();
    else
        d.Image4.Clear(platform::kWhite);
    // The billet's place, white in a black outline, until the view is
    // drawn over it (a lathe's turning view stands there already).
    if (!TurningMode()) {
        const motion::ScreenBox& b = d.BilletRect;
        QImage& image4 = d.Image4.Image();
        // The right and bottom edges are the last pixels inside the box, hence the minus one: Left
        // 10 and Width 100 give 109.
        const int r = b.Left + b.Width - 1, bottom = b.Top + b.Height - 1;
        // A box without width or height has no last pixel, so nothing is drawn for it.
        if (b.Width > 0 && b.Height > 0) {
            // Only rows that lie inside the image are filled. A box from -5 to 700 in an image 480
            // high is filled from row 0 to row 479.
            for (int y = std::max(b.Top, 0); y <= std::min(bottom, image4.height() - 1); ++y)
                motion::AxisLine(image4, b.Left, y, r, y, 0xFFFFFFFFu);
            // The outline follows the fill, which covers the edge pixels too and would otherwise
            // paint over it.
            motion::AxisLine(image4, b.Left, b.Top, r, b.Top, 0xFF000000u);
            motion::AxisLine(image4, b.Left, bottom, r, bottom, 0xFF000000u);
            motion::AxisLine(image4, b.Left, b.Top, b.Left, bottom, 0xFF000000u);
            motion::AxisLine(image4, r, b.Top, r, bottom, 0xFF000000u);
        }
    }
    ++d.Revision;
}

// Keeps the scale in use before a new one is calculated, so that SetupBilletGeometry can return to
// it. Calling this twice in a row would make the first new scale the one to return to.
void BilletParts::CalculateGraphicsScale() {
    scaleBefore_ = c_.Graphics.GraphicsScale;
    c_.Kinds.CalculateGraphicsScale();
}

void BilletParts::SetupBilletGeometry() {
    // When the geometry cannot be set up, the old scale comes back and the side view's box stays
    // as it was, so scale and picture still belong together.
    if (!c_.Kinds.SetupBilletGeometry()) {
        c_.Graphics.GraphicsScale = scaleBefore_;
        return;
    }
    // The side view's billet box, which the tool holder stands on.
    const shared::PixelBox& side = c_.Kinds.Billet().SidePanel;
    motion::ScreenBox& shown = c_.Display.Display.SidePanel;
    // Position and size come from the billet, while Visible is carried over from the display's own
    // box, because the billet's box does not decide whether the side view is shown.
    shown = {side.Left, side.Top, side.Width, side.Height, shown.Visible};
}

void BilletParts::SetUp3dGraphics() {
    if (slices_ != nullptr) slices_->SetUp3dGraphics();
}

// --- the material model ---

void BilletParts::InitBilletGrid() { c_.Kinds.InitBilletGrid(); }

void BilletParts::MakeRoundBilletGrid() { c_.Kinds.MakeRoundBilletGrid(); }

// --- tool and shading ---

void BilletParts::ShowSelectedToolImages() {
    shared::ShowSelectedToolImages(c_.Tooling.Context());
    // The outline moved with the billet even when no picture changed.
    motion::TakeToolPictureSizes(c_.Display.Display, c_.Tooling.State().Main);
}

void BilletParts::SetupToolProfile() { c_.Kinds.SetupToolProfile(); }

// Without shading there are no panels to fit, so this does nothing, like the other shading calls
// below.
void BilletParts::FitShadingPanelsToBillet() {
    if (shading_ != nullptr) motion::FitShadingPanelsToBillet(shading_->Context(), shading_->Sizes());
}

void BilletParts::RefreshBilletShading() {
    if (shading_ != nullptr) shading_->RefreshBilletShading();
}

void BilletParts::SetGraphicsFlipped(bool flipped) {
    if (OnSetGraphicsFlipped) OnSetGraphicsFlipped(flipped);
}

void BilletParts::ScrollPlanImageResize() {
    if (shading_ == nullptr) return;
    // The store is given the settings' current picture file before the resize runs, so it does not
    // work with the path of an earlier material.
    shading_->Store().MaterialPicturePath = c_.Machine.Machine.Settings.BilletImageFile;
    motion::ScrollPlanImageResize(shading_->Context());
}

// --- drawing ---

void BilletParts::UpdateToolPosition() {
    shared::UpdateToolPosition(c_.Machine, c_.State, c_.Kinds.Billet().BilletZSize);
}

void BilletParts::ShowNewMove() { c_.Display.ShowNewMove(c_.State.ToolPosition); }

void BilletParts::ShowNewMoveTurn() { c_.Display.ShowNewMoveTurn(c_.State.ToolPosition); }

void BilletParts::RedrawTurningView() {
    if (OnRedrawTurningView) OnRedrawTurningView();
}

void BilletParts::UpdateTimerTimer() {
    if (slices_ != nullptr) slices_->UpdateTimerTimer();
}

void BilletParts::ShowView(ViewMode mode) {
    // When the hook is set it takes over completely, and none of the records below are touched
    // here.
    if (OnShowView) {
        OnShowView(mode);
        return;
    }
    // Without the views' own routines, a view is its boxes and a full
    // restart of the slice view.
    shared::ViewBoxes& boxes = c_.Kinds.Views().Views;
    const bool view3d = mode == ViewMode::Mill3d || mode == ViewMode::Turn3d;
    const bool side = mode == ViewMode::MillSide;
    boxes.View3d = view3d;
    boxes.SideView = side;
    // The plan view is what remains when neither a 3D nor the side view is chosen. MillSide gives
    // SideView alone, whereas TurnToolPath gives PlanView together with ToolPath.
    boxes.PlanView = !view3d && !side;
    boxes.ToolPath = mode == ViewMode::TurnToolPath;
    interpreter::HostSwitches& switches = c_.Host.Switches();
    // The interpreter's switches and the display hold their own copies of these choices, so they
    // are set from the same boxes and all three agree.
    switches.View3d = boxes.View3d;
    switches.ToolPath = boxes.ToolPath;
    motion::DisplayState& d = c_.Display.Display;
    d.PlanView = boxes.PlanView;
    d.SideView = boxes.SideView;
    d.TraceRestart = true;
    d.FullRedrawPending = true;
    // A lathe is finished here. What follows ends the tool-path drawing and restarts the slice
    // view, which is done only for milling and punching.
    if (TurningMode()) return;
    c_.Culling.ToolPathDrawing = false;
    if (slices_ != nullptr) slices_->SpeedButton2Click();
}

void BilletParts::EnableGraphicsTimer() { c_.Kinds.StartGraphicsTimer(); }

void BilletParts::ShowCurrentLine(int line) {
    if (OnShowCurrentLine) OnShowCurrentLine(line);
}

// --- the settings dialog ---

void BilletParts::ShowSettingsModal(SettingsPage page) {
    // A page the set-up window hid is still shown when its command asks.
    c_.Settings.SetPageTabVisible(page, true);
    // The tab is made visible first, so that the page is there when the dialog opens on it.
    c_.Settings.OpenOnPage(page);
}

void BilletParts::ShowSettings(SettingsPage page) {
    c_.Settings.SetPageTabVisible(page, true);
    // Selects the page and then uses show, which returns at once, so the caller carries on while
    // the window stays open. CloseSettings hides it again.
    c_.Settings.PageControl()->setCurrentWidget(c_.Settings.Page(page));
    c_.Settings.show();
}

void BilletParts::CloseSettings() { c_.Settings.hide(); }

void BilletParts::SetPageTabVisible(SettingsPage page, bool visible) { c_.Settings.SetPageTabVisible(page, visible); }

void BilletParts::ToolLibraryListClick() { c_.Tooling.Pages().ToolLibraryListClick(); }

void BilletParts::ShowPositionXYZ(float x, float y, float z) { c_.Display.ShowPositionXYZ(x, y, z); }

void BilletParts::ShowPositionXZ(float x, float z) { c_.Display.ShowPositionXZ(x, z); }

// --- the picker ---

bool BilletParts::ShowPickerModal() { return pickerWindow_->ShowModal(); }

motion::PickerContext BilletParts::PickerRecords() {
    const ResourceLists& r = c_.Tooling.Resources();
    // Until shading has been supplied, the picker works on this object's own shading context, so
    // it can be opened without the shading view.
    motion::ShadingContext& shading = shading_ != nullptr ? shading_->Context() : ownShading_;
    return {pickerForm_,
            picker_,
            c_.Machine.Machine.Settings,
            c_.Kinds.Views(),
            shading,
            *design_,
            pickerLink_,
            c_.Tooling.Context().Boxes,
            {r.TurnMateriallist.Folder, r.MillMaterialList.Folder, r.PunchMaterialList.Folder,
             r.TurnChuckList.Folder, r.MillChuckList.Folder, r.PunchChuckList.Folder}};
}

// Goes straight to the machine-kind parts with the sender Other, bypassing the new-billet command
// that the menu and the speed button use.
void BilletParts::PickerLink::NewBillet1Click() { p_.c_.Kinds.NewBillet(NewBilletSender::Other); }

void BilletParts::PickerLink::SaveMaterial1Click() {
    if (p_.shading_ != nullptr) {
        // The material it loads is the settings' picture.
        p_.shading_->Store().MaterialPicturePath = p_.c_.Machine.Machine.Settings.BilletImageFile;
        // Runs after the picture path has been handed over, since it loads the material from that
        // path.
        motion::SaveMaterial1Click(p_.shading_->Context(), p_.shading_->Sizes());
    }
    // The views copy the new shading when they are drawn next.
    p_.SetGraphicsChanged(true);
    // The redraw is requested even without shading. A milling view picks it up when it is next
    // drawn, while the turning view is also redrawn at once through its hook, if one is set.
    p_.MarkViewsForRedraw();
    if (p_.TurningMode()) p_.RedrawTurningView();
}

}  // namespace trunovo::app
