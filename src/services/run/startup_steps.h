#pragma once
// The start-up steps after the control is selected: the run defaults, the
// main window shown in the Single Edit layout with the first billet, the
// set-up window, the design window's folders, the billet again at its
// final size, the graphics made ready and the tool of the tool field
// applied. After them the event loop runs.
#include <string>

#include "services/run/app_state.h"
#include "shared/messages/caption_store.h"
#include "shared/settings/settings_dialog.h"

namespace trunovo::services {

// The product's name and version as the windows show them.
inline constexpr const char* kMainWindowCaption = "TRUNOVO SIMULATION SYSTEM";
inline constexpr const char* kAboutNameLabel = "TRUNOVO ";
inline constexpr const char* kVersionText = "6.30";

// The main window's caption, the About window's name and version and the
// set-up window's version caption, into the caption store.
void ApplyProductTexts(shared::CaptionStore& captions);

// What the last start-up steps call; the program forwards each call to its
// owner, tests record them.
class StartupSteps {
public:
    virtual ~StartupSteps() = default;

    // --- run defaults ---
    // FeedRate, the active feed and the last feed sent.
    virtual void SetFeedDefaults(float feed) = 0;
    virtual void SetCurrentToolRow(int row) = 0;
    // The slice view may draw from now on. Deliberately empty in the
    // program: the slice view is built ready (SliceViewReady starts true).
    virtual void SetSliceViewReady() {}
    // Deliberately empty in the program: the jog request is built on axis
    // 0 (JogRequest::JogAxisIndex), the only axis start-up asks for.
    virtual void SetJogAxisIndex(int /*axis*/) {}
    virtual void ReadMachineLinkFile() {}
    // The hidden display window writes in the editor's font. Deliberately
    // empty in the program: its display record (motion::DisplayForm) draws
    // no text, so it has no font to take.
    virtual void DisplayFormTakesEditorFont() {}
    virtual void HighlightSelectedAxis() {}
    virtual void ApplyMachineMode(int mode) = 0;
    virtual void ApplySpindleStop() = 0;
    // The window at its configured size in the top left corner, Single
    // Edit checked.
    virtual void SingleEditLayout() = 0;
    virtual void PlaceHeidenhainPanelAtRightEdge() {}

    // --- the main window ---
    virtual void ShowMainWindow() = 0;
    virtual void ShowPlainEditor() = 0;
    virtual void ArrangeEditorPanes() = 0;
    virtual void NewBillet1Click() = 0;
    virtual void FormResize() = 0;

    // --- the design window, the billet and the graphics ---
    virtual void InitDesignFolders() {}
    virtual void ResetProgramStateQuiet() {}
    // The plan view's billet height in pixels.
    virtual int PlanBilletHeight() const = 0;
    // Deliberately empty in the program: the New Billet that follows builds
    // the billet, and the slice view takes it with the same depth rise from
    // its plan height.
    virtual void SetDepthRise(int /*rise*/) {}
    virtual void UpdateToolPosition() = 0;
    // Deliberately empty in the program: the settings dialog is always
    // opened on the page its command names (TOptionTabDlg::OpenOnPage).
    virtual void SelectSettingsPage(shared::SettingsPage /*page*/) {}
    virtual void EnableDrawGraphicsTimer() = 0;
    virtual void SetupBilletGeometry() = 0;
    // Deliberately empty in the program: the turning code table
    // (InterpreterState::TurnCodes) is built with its codes.
    virtual void InitTurnCodeTable() {}

    // --- lessons and the tool field ---
    // The lessons menu's root of the control; the topic list filled.
    virtual void Lorvane1Click() {}
    virtual void FillTopicFolders() {}
    virtual void TbuttonClick() = 0;
};

// The run defaults and everything after them up to the event loop.
void RunStartupSteps(AppState& app, bool metricUnits, StartupSteps& steps);

// The depth the slice view raises the billet by: the plan billet's height
// down to a multiple of 20, less 20.
int DepthRiseFor(int planBilletHeight);

}  // namespace trunovo::services
