/*
 * Writes the product's captions and runs the start-up in one fixed order: defaults and machine
 * mode, then the main window with its editor and a first billet, then the program reset, the
 * billet geometry and the remaining tables. The work goes through StartupSteps, while the flags
 * that record progress are set directly in AppState.
 */
#include "services/run/startup_steps.h"

namespace trunovo::services {

void ApplyProductTexts(shared::CaptionStore& captions) {
    captions.Set("TmainForm", kMainWindowCaption);
    captions.Set(shared::CaptionStore::Caption("TAboutBox", "NameLabel"), kAboutNameLabel);
    captions.Set(shared::CaptionStore::Caption("TAboutBox", "VersionEdit"), kVersionText);
    captions.Set(shared::CaptionStore::Caption("TForm12", "Label2"), std::string("TRUNOVO V ") + kVersionText);
}

// Integer division rounds down to a multiple of 20 before one step is taken off: 150 gives 140,
// then 120. A height from 0 to 19 gives -20.
int DepthRiseFor(int planBilletHeight) { return (planBilletHeight / 20) * 20 - 20; }

void RunStartupSteps(AppState& app, bool metricUnits, StartupSteps& s) {
    s.SetFeedDefaults(metricUnits ? 500.0f : 5.0f);
    s.SetCurrentToolRow(1);
    s.SetSliceViewReady();
    app.MachineMode = 0;
    s.SetJogAxisIndex(0);
    s.ReadMachineLinkFile();
    s.DisplayFormTakesEditorFont();
    s.HighlightSelectedAxis();
    app.MachineMode = 0;
    s.ApplyMachineMode(0);
    s.ApplySpindleStop();
    s.SingleEditLayout();
    s.PlaceHeidenhainPanelAtRightEdge();

    s.ShowMainWindow();
    s.ShowPlainEditor();
    s.ArrangeEditorPanes();
    s.NewBillet1Click();
    app.StartupFinished = true;
    s.FormResize();

    // The set-up window is not shown here: main opens it (modal) once the
    // start-up has returned and the program is whole.

    s.InitDesignFolders();
    s.ResetProgramStateQuiet();
    app.StartupFinished = true;
    // The height is read after the first billet and the reset, and the billet is made again once
    // the rise is set.
    s.SetDepthRise(DepthRiseFor(s.PlanBilletHeight()));
    s.NewBillet1Click();
    s.UpdateToolPosition();
    s.SelectSettingsPage(shared::SettingsPage::MachineSettings);
    s.EnableDrawGraphicsTimer();

    s.SetupBilletGeometry();
    s.InitTurnCodeTable();
    app.GraphicsReady = true;
    app.MaterialFolderName = "Material";

    s.Lorvane1Click();
    s.TbuttonClick();
    s.FillTopicFolders();
}

}  // namespace trunovo::services
