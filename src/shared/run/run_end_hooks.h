#pragma once
// What the end of a run and the single-block stop ask of the parts around
// them: the design window, the move queue and the displays, the control
// panels, the machine link and the main window. The program implements it
// on its simulation; tests record the calls in order. The steps that once
// did nothing in the program have no body here, so an implementation that
// leaves one out does not build.
#include <optional>
#include <string>

#include "shared/geometry/geometry_types.h"
#include "shared/run/run_controls.h"

namespace trunovo::shared {

class RunEndHooks {
public:
    virtual ~RunEndHooks() = default;

    // Design window: redraws the geometry captured from the run.
    virtual void DrawGeomButtonClick() {}
    virtual void EmptyMoveQueue() {}
    // The punch head's upper height; nothing where no punch is run.
    virtual std::optional<float> PunchZ() const = 0;
    // The displays draw the tool at a milling or turning position.
    virtual void ShowNewMove(const Point3& /*position*/) {}
    virtual void ShowNewMoveTurn(const Point3& /*position*/) {}
    // A Fanuc panel's program cursor back to the first line.
    virtual void ResetProgramCursor(RunPanel /*panel*/) {}
    // A Fanuc panel's program-stop key.
    virtual void ProgStopClick(RunPanel /*panel*/) {}
    // The 3-D window's plan view and shaded plan view.
    virtual void PlanView() {}
    virtual void PlanViewShaded() {}
    virtual void ShowFeedRate(float /*feed*/) {}
    virtual void ShowCurrentLine(int /*line*/) {}
    // Slice view: check its "Graphics" box so the 3-D views are redrawn.
    // (It keeps no running flag to clear: it reads ProgramRunning itself.)
    virtual void CheckGraphicsChanged() {}
    virtual void RequestFullRedraw() {}
    // The last point the display drew; nothing while no display is there.
    virtual std::optional<Point3> DisplayLastPoint() const { return std::nullopt; }
    virtual void SetLastQueuedPosition(const Point3& /*position*/) {}
    // The main window's dwell panel.
    virtual void ShowDwellPanel(const std::string& /*text*/) {}
    virtual void HideDwellPanel() {}
    // The text in the dwell panel for ms without waiting: the panel goes
    // when the time is up or the next run starts.
    virtual void ShowRunStatus(const std::string& text, int ms) = 0;
    virtual void SendFeedPerMinute() {}
    virtual void ShowModalCodes() {}
    // Runs the EDIT key and holds it down.
    virtual void HoldEditKeyDown() = 0;
    // The billet drag outline and its handles.
    virtual void ShowDragHandles() = 0;
    virtual void SetProgramRunning(bool /*running*/) {}
};

}  // namespace trunovo::shared
