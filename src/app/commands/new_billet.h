#pragma once
// New Billet: the program-wide "start again with an uncut billet". It comes
// in two strengths chosen by who asks. The New Billet menu item (and every
// caller that passes it) only gives the cut material back: the grid or the
// lathe profile is built again over the billet as it stands, at the scale
// it is drawn at. Anyone else (a control switch, the settings dialog, a
// loaded program, a resize, set-up directives) first lays the views out
// again for the window, fits a new scale to them, rebuilds the billet's
// geometry, the travel limits and the tool's pictures, and then re-enters
// the view that is selected.
//
// The routine works on the billet's records and reaches the graphics, the
// views and the windows through NewBilletHost, which the program forwards
// to its parts and tests record.
#include <string>

#include "shared/machine/billet_geometry.h"
#include "shared/machine/machine_kind_setup.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::app {

// Who asked for a new billet. Only the New Billet item resets; the Load Cnc
// Program item also moves the tool to its programmed place first.
enum class NewBilletSender { NewBilletItem, LoadCncProgram, Other };

// The view modes a rebuild enters again.
enum class ViewMode { Turn3d, TurnPlan, TurnToolPath, Mill3d, MillSide, MillPlan };

// What New Billet reaches outside its records. Every call does nothing
// here; the program forwards them and tests record them.
class NewBilletHost {
public:
    virtual ~NewBilletHost() = default;

    // --- state read ---
    virtual bool TurningMode() const { return false; }
    // The Heidenhain panel's graphics screen is open.
    virtual bool ParameterMode() const { return false; }
    // The framed machine link draws the tool itself.
    virtual bool MachineLink() const { return false; }
    virtual bool ViewButtonDown(shared::ViewButton /*button*/) const { return false; }
    // The views' zoom of the plan picture.
    virtual float ViewZoom() const { return 1.0f; }
    virtual int CurrentLine() const { return 0; }
    // The milling plan view draws the tool's path.
    virtual bool ToolPathDrawing() const { return false; }

    // --- the picture picker ---
    virtual bool PickerVisible() const { return false; }
    virtual void FillDesignPickerList() {}

    // --- the views' records ---
    virtual void SetToolPathDrawing(bool /*on*/) {}
    // The lathe's part-off: the state off and its falling picture hidden.
    virtual void StopPartOff() {}
    virtual void HidePartOffImage() {}
    // Deliberately empty in the program: the side view's panel paints
    // itself from the display record whenever it is shown.
    virtual void PaintSideViewPanel() {}
    // The slice view's "changed" box.
    virtual void SetGraphicsChanged(bool /*changed*/) {}
    // Every view is redrawn whole at its next update.
    virtual void MarkViewsForRedraw() {}

    // --- layout and scale ---
    virtual void ArrangeEditorPanes() {}
    // The plan and side panels within the simulation panel, and the room
    // the billet is fitted into.
    virtual void FixSimPanelSize() {}
    // The plan picture (Image4) to its panel, and cleared.
    virtual void SizePlanImages() {}
    virtual void ClearPlanImage() {}
    virtual void CalculateGraphicsScale() {}
    virtual void SetupBilletGeometry() {}
    virtual void SetUp3dGraphics() {}

    // --- the material model ---
    virtual void InitBilletGrid() {}
    virtual void MakeRoundBilletGrid() {}

    // --- tool and shading ---
    virtual void ShowSelectedToolImages() {}
    virtual void SetupToolProfile() {}
    virtual void FitShadingPanelsToBillet() {}
    virtual void RefreshBilletShading() {}
    // The turning graphics flipped over (the lathe's flip button).
    virtual void SetGraphicsFlipped(bool /*flipped*/) {}

    // --- drawing ---
    virtual void UpdateToolPosition() {}
    // The tool drawn where ToolPosition stands.
    virtual void ShowNewMove() {}
    virtual void ShowNewMoveTurn() {}
    virtual void RedrawTurningView() {}
    // The slice view's update, as the graphics timer runs it.
    virtual void UpdateTimerTimer() {}
    virtual void ShowView(ViewMode /*mode*/) {}
    virtual void EnableGraphicsTimer() {}
    virtual void ShowCurrentLine(int /*line*/) {}
};

struct NewBilletContext {
    // RoundBillet, BackCutting and the travel edits.
    const shared::MachineSettings& Settings;
    // The travel limits, spans and home position a rebuild copies.
    shared::MachineValues& Values;
    // The plan rectangle, the plan picture's size and the outline's offset.
    const shared::BilletGeometry& Billet;
    // The billet's outline in the plan picture.
    shared::PixelBox& BilletRect;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    NewBilletHost& Host;
};

// "&New Billet". Refused with message 127 while the Heidenhain graphics
// screen is open (the picker's list has been refilled by then).
void NewBillet1Click(NewBilletContext& c, NewBilletSender sender);

// The New Billet speed button: the graphics flipped back, the shading
// painted again and a reset, then the views drawn afresh.
void NewBilletClick(NewBilletContext& c);

}  // namespace trunovo::app
