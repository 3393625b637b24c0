#pragma once
// The parts of the program around the machine actions that belong to
// others: the main window's views and read-outs, the lessons, the billet,
// the panels' program copy, the plain message and input boxes, and the
// records of the post-processor, the lathe's part-off and the link's move
// memory that a new run starts afresh. The program implements it on its
// windows; every call does nothing until someone overrides it.
#include <optional>
#include <string>

#include "shared/geometry/geometry_types.h"
#include "shared/run/run_controls.h"

namespace trunovo::fanuc {

class ActionSurroundings {
public:
    virtual ~ActionSurroundings() = default;

    // --- the main window's views ---
    // While the 2-D tool-path view's button is down, the side view (mill)
    // or the plan view (lathe) takes its place with its button down.
    virtual void LeaveToolPathView() {}
    // The three-dimensional view is drawn anew at its next update.
    virtual void MarkGraphicsChanged() {}
    // The position read-outs of every window.
    virtual void ShowPositionXYZ(const shared::Point3& /*position*/) {}
    virtual void ShowPositionXZ(const shared::Point3& /*position*/) {}
    // The panels' position pages show absolute positions.
    virtual void SetAbsolutePositionDisplay(bool /*absolute*/) {}

    // --- lessons, the billet and the design window ---
    virtual void PrepareExampleRun() {}
    // The design window's inspection mode is on.
    virtual bool InspectionModeOn() const { return false; }
    virtual void ReadBilletFromProgram() {}
    virtual void NewBillet1Click() {}

    // --- the panels ---
    // The panel's OUTPUT/START: its program copied into the main editor.
    virtual void CopyPanelProgramToEditor(shared::RunPanel /*panel*/) {}
    // The program-wide cycle start with a panel shown: while the Heidenhain
    // panel's MDI, increment-jog or manual lamp is lit its last entered
    // block becomes the editor's only line, run from line 0; while its run
    // or single-block lamp is lit the machine is shown on and its program
    // (the grid, or the ISO list when no program runs) goes into the editor
    // keeping the current line. The Heidenhain panel provides them.
    virtual void TakeHeidenhainEnteredBlock() {}
    virtual void CopyHeidenhainProgramToEditor() {}

    // --- boxes ---
    // A message box that does not pause the run timers.
    virtual void ShowPlainMessage(const std::string& /*text*/) {}
    // An input box; nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& /*caption*/, const std::string& /*prompt*/) {
        return std::nullopt;
    }

    // --- records a new run starts afresh ---
    // The post-processor's last point.
    virtual void SetPostProcessorLastPoint(const shared::Point3& /*position*/) {}
    // The lathe's part-off values.
    virtual void ResetPartOff() {}
    // The chord tolerance of arcs, the link's memory of its last linear
    // move's Z, and its pending arc. Deliberately empty in the program: the
    // machine link sends each move whole as it comes (arcs as arcs) and
    // keeps none of the three.
    virtual void SetArcChordTolerance(float /*tolerance*/) {}
    virtual void SetLastEmittedLinearZ(float /*z*/) {}
    virtual void ClearLinkArcPending() {}
};

}  // namespace trunovo::fanuc
