#pragma once
// Choosing a control re-runs the set-up of its kind of machine, which
// reconfigures the whole program for a milling machine, a punch press or a
// lathe: data folders, syntax checker, machine type and its files, tool and
// chuck pictures, visible axes and settings fields, views, the design
// plane, the help file, the tool position and the link's axis code. The
// set-up runs in full every time, also when the kind does not change, and
// leaves the program editor empty and the tool at the far end of every
// axis range.
#include <string>

#include "shared/machine/billet_geometry.h"
#include "shared/machine/machine_kind.h"
#include "shared/settings/settings_neighbours.h"
#include "shared/text/editor_lines.h"
#include "shared/tooling/tool_pages.h"

namespace trunovo::shared {

enum class ViewButton { View3d, PlanView, SideView, ToolPath };

// The main window's view check boxes and the view button held down.
struct ViewBoxes {
    bool View3d = true, PlanView = false, SideView = false, ToolPath = false;
    ViewButton Pressed = ViewButton::View3d;
    bool operator==(const ViewBoxes&) const = default;
};

enum class DesignPlane { XY, ZX };

// What the set-ups show, hide, place and label in the windows they
// reconfigure, and the view values they reset.
// The windows show this record; none keeps a copy.
struct MachineKindViews {
    // --- main window ---
    bool YAxisKeysVisible = true;  // Y_AxisButton, Y_Axes, Yplus, Yminus
    bool MemoPanelVisible = false;
    // The lathe's flip button takes the side-view button's place.
    PixelBox FlipGraphics, ButtonSideView;
    bool FlipGraphicsVisible = false;
    bool FlipGraphicsPressed = false;
    bool ButtonSideViewVisible = true;
    std::string PartZoomHint, FlipGraphicsHint;
    bool TurnToolChuckVisible = false;
    bool GraphicToolDiamVisible = true;
    // The plan view panel's bevel, where the lathe chuck starts.
    int PlanViewBevelWidth = 1;
    ViewBoxes Views;
    std::string HelpFile;  // the application's help file; empty for none

    // --- settings dialog ---
    // The Machine Control page's Y fields (motion, homing, jog, tool change
    // and feed on Y with their labels).
    bool ControlPageYFields = true;
    // The Y limits, home, shift and the billet's Y shift and depth.
    bool YLimitFields = true;
    bool ToolPreviewPanels = true;  // Panel4 and Panel5 of Select Tooling
    // The offset files' open and save dialogs.
    std::string OffsetFileFolder;
    std::string OffsetFileName;

    // --- billet picture window ---
    bool TurnedBilletHold = false;     // BackCutting, ChuckFace, EndOfBar
    bool BilletYAndDepth = true;       // BilletY, EditBilletY, BilletDepth, EditBilletDepth
    bool DepthColorWhite = false;      // the DepthColor swatch painted white

    // --- tool library window: its "Tool Options" menu ---
    bool ToolOptionsVisible = false;
    bool ToolOptionsEnabled = true;

    // --- design window ---
    DesignPlane Plane = DesignPlane::XY;

    // --- three-dimensional slice view ---
    float SliceDepthFactor = 0.4f;
    int SliceSpacing = 100;

    // --- lessons: the write wizard's script line ---
    int WriteWizardLine = 0;

    // --- machine link: the axis code of a command to all axes ---
    int LinkAxisCode = 6;
};

// What the set-ups ask of windows and services owned elsewhere. Each call
// does nothing here; the composition root forwards to the owners as they
// are built, and tests record the calls.
class MachineKindNeighbours {
public:
    virtual ~MachineKindNeighbours() = default;

    // --- main window ---
    virtual void StopGraphicsTimer() {}
    virtual void StartGraphicsTimer() {}
    // The pendant's Cancel Cycle, which is the main window's RESET.
    virtual void CancelCycle() = 0;
    // Points the material, tool and chuck picture lists at their folders.
    virtual void SetResourceFolders() {}
    // Selects the X axis.
    virtual void X_AxisButtonClick() = 0;
    // InstallFolder + "\CncHelp\" + name + ".HLP" becomes the help file
    // when it exists.
    virtual void SelectHelpFile(const std::string& /*name*/) {}
    // Fills the tool library window's list for the kind; the window is
    // not shown.
    virtual void SelectToolsClick() {}
    // The menu texts again, for the kind.
    virtual void ApplyMenuTexts() {}

    // --- simulation graphics ---
    virtual void SetExtraScale(float /*scale*/) {}
    virtual void SetMotionStepPixels(int /*pixels*/) {}
    virtual void SetupToolProfile() {}
    // Deliberately empty in the program: the switch has just built a new
    // billet, which the slice view takes with a full restart.
    virtual void RequestFullRedraw() {}

    // --- design window ---
    // Deliberately empty in the program: the design model reads the checked
    // control through its own reference (DesignModel::Control), so it keeps
    // no index to bring up to date.
    virtual void UpdateControlIndex() {}
    virtual void InitDesignFolders() {}
    // The XY or ZX plane button.
    virtual void DesignPlaneClick(DesignPlane /*plane*/) {}

    // The record changed; the windows that show it show it again.
    virtual void KindViewsChanged() {}
};

struct MachineKindContext {
    // The tool pages, and through them the tooling and machine-type
    // contexts (settings, folders, tool table, ToolPosition, WorkDatum).
    ToolPages& Pages;
    // The billet's extent along Z, for parking the tool above it.
    BilletGeometry& Billet;
    MachineKindViews& Views;
    EditorLines& Editor;
    // The program error list, Save As, the panel, New Billet.
    SettingsNeighbours& Settings;
    MachineKindNeighbours& Neighbours;

    ToolingContext& Tooling() { return Pages.Context(); }
    MachineTypeContext& Machine() { return Pages.Context().Machine; }
};

// The set-up of one kind. Callers check their control and set the kind's
// tool folders first. False when the set-up was refused because the machine
// link is on (message 161): by then the control's remembered machine type
// has been named, the kind's syntax-checker choices listed and a mill's
// tool made round, nothing more, and the graphics timer runs again.
bool SetupMachineKind(MachineKindContext& c, MachineKind kind);

bool SetupMillingMachine(MachineKindContext& c);
bool SetupPunchMachine(MachineKindContext& c);
bool SetupTurningMachine(MachineKindContext& c);

}  // namespace trunovo::shared
