// The composition root, wiring the design window, the tool windows and
// generators, the design pictures.
#include "app/ui/trunovo_program.h"

#include "app/ui/design/design_tool_window.h"
#include "app/ui/run/run_control_strips.h"

namespace trunovo::app {

void TrunovoProgram::WireDesignWindow(platform::TimerMode timerMode) {
    designPost_ = std::make_unique<DesignPostNeighbours>(motionSteps_, simulation_->Interpreter());
    designWriter_ = std::make_unique<DesignWriterNeighbours>(
        DesignWriterNeighboursParts{*window_, *windowParts_, *simulation_, machine_, machineType_,
                                    postProcessor_->Post(), *tooling_, *billets_, *controlStrips_, graphics_});
    designLink_ = std::make_unique<DesignSimulatorLink>(*this);
    designWindow_ = std::make_unique<DesignWindowParts>(
        DesignWindowPartsContext{app_, design_, drawingFiles_, machineTypeContext_, postList_, captions_, boxes_,
                                 numbers_, *designPost_, *designWriter_,
                                 design::PartModelTarget{heightGrid_, latheProfile_, graphics_.GraphicsScale,
                                                         kinds_->Billet().BilletShift,
                                                         kinds_->Billet().SideBillet.Height,
                                                         display_.Display.GraphicsChanged},
                                 graphics_.GraphicsScale, *designLink_, timerMode});
    DesignWindowParts& d = *designWindow_;
    // The post-processor's design trace draws into the window's drawing;
    // the mill's Flip Graphics is the window's "3D" button; a run's datum
    // shifts reach the drawing it imports into.
    postProcessor_->UseDesignWindow(&d.Trace());
    views_->OnDesignSimButton = [&d] { d.Exchange().SimButtonClick(); };
    simulation_->UseInspection(&inspectionImport_);
    designWriter_->OnCloseCuttingData = [this] { cuttingDataForm_->hide(); };
    designWriter_->OnCloseDesignWindow = [&d] { d.Form().CloseDesignWindow(); };
    d.OnUnitFactor = [this](float factor) { machineLink_->Link().State().UnitFactor = factor; };
    d.OnShowCuttingData = [this] { cuttingDataForm_->ShowCuttingData(); };
    d.UseCuttingDataForm(*cuttingDataForm_);
    d.OnShowProgramLine = [this](int line) { editorTools_->ShowProgramLine(line); };
    d.OnDesignedSize = [this] {
        const motion::BitmapFormState& picked = billets_->PickerForm();
        return design::DesignedToolSize{picked.PickedDesignLoaded, picked.PickedDesignLine2, picked.PickedDesignLine4};
    };
    d.Form().OnHelp = [this](const std::string& file, int context) { windowParts_->ShowHelp(file, context); };
    // The panels' fold keeps the main window's size as the one to restore.
    d.Form().OnRememberMainSize = [this] {
        const QRect frame = window_->frameGeometry();
        config_.RememberedMainWidth = frame.width();
        config_.RememberedMainHeight = frame.height();
    };
    windowParts_->OnShowDesignWindow = [&d] { d.ShowDesignWindow(); };
    windowParts_->OnInitDesignFolders = [&d] { d.Setup().InitDesignFolders(); };
    windowParts_->OnResetProgramStateQuiet = [&d] { d.Setup().ResetProgramStateQuiet(); };
    kinds_->OnInitDesignFolders = [&d] { d.Setup().InitDesignFolders(); };
    kinds_->OnDesignPlaneClick = [&d](shared::DesignPlane plane) {
        if (plane == shared::DesignPlane::ZX)
            d.Setup().ZXbuttonClick();
        else
            d.Setup().XYButtonClick();
    };
    controlMenus_->OnSetupDesignFolders = [&d] { d.Setup().SetupDesignFolders(); };
    // A control switch and the program's end throw the drawing away. The
    // switch's answer holds through the callers it passes (its set-up
    // clears the drawing); the end is one command of its own.
    controlMenus_->OnMayClearDrawing = [this] { return drawingFiles_.MayThrowAwayDrawing(); };
    windowParts_->OnMayThrowAwayDrawing = [this] {
        design::DrawingCommand command(drawingFiles_);
        return command.MayThrowAwayDrawing();
    };
    setup_->OnShowDrawingMode = [&d] { d.Form().ShowDrawingMode(); };
    simulation_->OnDrawGeomButtonClick = [&d] { d.Form().Redraw(); };
    contourDrawing_ = std::make_unique<DesignContourDrawing>(design_, messages_);
    contourDrawing_->OnShowDrawing = [&d] { d.Form().Redraw(); };
    simulation_->Interpreter().Drawing = contourDrawing_.get();
}

void TrunovoProgram::WireToolWindows() {
    motion::TCncDisplay& library = tooling_->LibraryWindow();
    library.OnShowing = [this, &library] {
        // A program started on a lathe has not run the lathe's set-up yet
        // (that comes with the first Control Type choice): the menu then
        // follows the same rule, turning only and for a supervisor.
        const shared::MachineKindViews& views = kinds_->Views();
        const bool turning = config_.TurningMode != 0;
        library.ShowToolOptions(views.ToolOptionsVisible || turning,
                                views.ToolOptionsEnabled && (!turning || config_.SupervisorMode));
        library.ShowMachineMode(app_.MachineMode);
    };
    library.OnHelp = [this](int context) { ShowMainHelp(context); };
    // The set-ups and the set-up window change the menu while the window
    // may be open; every change of the mode shows on the mode buttons.
    viewsChangedBefore_ = kinds_->OnViewsChanged;
    kinds_->OnViewsChanged = [this, &library] {
        if (viewsChangedBefore_) viewsChangedBefore_();
        if (library.OnShowing) library.OnShowing();
    };
    controlStrips_->Strips().OnShown = [this, &library] { library.ShowMachineMode(app_.MachineMode); };
    tooling_->Views().OnShowNewMoveTurn = [this] { billets_->ShowNewMoveTurn(); };
    library.ShowMachineMode(app_.MachineMode);

    designPicker_ = std::make_unique<DesignPickerWindow>(design_, designWindow_->Setup(), designWindow_->Form());
    billets_->UseDesignWindow(designPicker_.get());
    billets_->PickerWindow().OnHelp = [this](int context) { ShowMainHelp(context); };
    WireDesignPictures();
}

void TrunovoProgram::WireDesignPictures() {
    designPictures_ = std::make_unique<DesignPictureLibrary>(DesignPictureLibraryContext{
        design_, designWindow_->Setup(), drawingFiles_, tooling_->Resources(), machineType_, messages_,
        billets_->Picker(), billets_->PickerForm(), billets_->PickerWindow()});
    DesignPictureLibrary& pictures = *designPictures_;
    designWindow_->Form().OnLoadBitmap = [&pictures] {
        design::PictureLibraryContext records = pictures.Records();
        design::LoadBitmapClick(records);
    };
    auto choose = [&pictures](void (*choice)(design::PictureLibraryContext&)) {
        return [&pictures, choice] {
            design::PictureLibraryContext records = pictures.Records();
            choice(records);
        };
    };
    tooling_->OnChooseMillToolBitmapFolder = choose(&design::ChooseMillToolBitmapFolder);
    tooling_->OnChooseTurnToolBitmapFolder = choose(&design::ChooseTurnToolBitmapFolder);
    tooling_->OnChoosePunchToolBitmapFolder = choose(&design::ChoosePunchToolBitmapFolder);
}

void TrunovoProgram::WireToolGenerators() {
    toolDrawing_ = std::make_unique<DesignToolWindow>(design_, drawingFiles_, *designWindow_);
    toolGenerators_ = std::make_unique<motion::TurningToolGenerators>(
        motion::ToolGeneratorContext{*toolDrawing_, boxes_, messages_, messenger_, graphics_, app_.InstallFolder});
    tooling_->LibraryWindow().OnGenerateTool = [this](motion::TurningToolKind kind) {
        toolGenerators_->Generate(kind);
    };
    // The new tool in the settings dialog's design list and the library
    // window's tool names, the window staying as it is.
    toolGenerators_->OnToolsChanged = [this] {
        tooling_->Pages().LoadToolingLists();
        billets_->SetResourceFolders();
        tooling_->SelectToolsClick(SelectToolsSender::Other);
    };
}

}  // namespace trunovo::app
