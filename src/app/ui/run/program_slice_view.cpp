#include "app/ui/run/program_slice_view.h"

#include "motion/pictures/run_trace.h"
#include "motion/tools/tool_footprint.h"

namespace trunovo::app {

ProgramSliceView::ProgramSliceView(const ProgramSliceViewParts& parts)
    : p_(parts),
      shading_(parts.Machine, parts.Tools, parts.Graphics, parts.Window),
      slices_({parts.Grid, parts.Graphics, parts.Display.Display, parts.Display.Cut, parts.Display.Tool,
               parts.Display.ToolRadiusPx, shading_.Store(), parts.State, parts.Host, parts.Culling, parts.Run, sizes_,
               parts.Display, clock_, *this, &parts.Display.Display.PunchTool.Shape}),
      partOffTimer_("PartOffTimer", 100, parts.Timers),
      turning_({parts.Display.Display, parts.Graphics, parts.Lathe, parts.Display.Cut, parts.Display.Tool,
                shading_.Store(), slices_.TurnImage, parts.Tools, parts.State, parts.Host, parts.Run,
                parts.Display.Readout(), slices_.Geometry.ObliqueShift, partOffTimer_, parts.RunTimers,
                chipRandom_}) {}

void ProgramSliceView::RedrawTurningView() {
    if (p_.Host.TurningMode()) turning_.RedrawTurningView();
}

void ProgramSliceView::DrawTurnedPlanImage(int size) {
    if (p_.Host.TurningMode()) turning_.PlanViewTurnImage4(size);
}

void ProgramSliceView::GraphicsTimerTimer() {
    if (p_.Grid.Generation() != billetGeneration_) {
        billetGeneration_ = p_.Grid.Generation();
        TakeNewBillet();
    }
    motion::ToolShape& tool = p_.Display.Tool;
    if (tool.Generation != toolGeneration_) {
        toolGeneration_ = tool.Generation;
        if (!p_.Host.TurningMode())
            motion::FillToolFootprint(tool, p_.Host.Control().Is(shared::ControlType::CNCGravik),
                                      p_.Tools.Current.RoundTool);
    }
    slices_.UpdateTimerTimer();
}

void ProgramSliceView::FitShadingPanelsToBillet() {
    motion::FitShadingPanelsToBillet(shading_.Context(), shading_.Sizes());
}

void ProgramSliceView::TakeNewBillet() {
    const shared::MachineKindViews& views = p_.Views;
    motion::DisplayState& display = p_.Display.Display;
    // The angle of the oblique view is the machine kind's until the rotate
    // buttons turn it; a billet rebuilt for a zoom or a resize keeps it.
    const bool turning = p_.Host.TurningMode();
    if (!billetTaken_ || turning != billetTurning_) slices_.Geometry.ObliqueShift = views.SliceDepthFactor;
    billetTaken_ = true;
    billetTurning_ = turning;
    display.PlanView = views.Views.PlanView;
    display.SideView = views.Views.SideView;
    shading_.RefreshBilletShading();
    slices_.ResetDepthRise();
    slices_.SpeedButton2Click();
    // Taking the billet clears the plan picture; in the milling tool-path
    // view (a zoom rebuilds the billet) the whole run is drawn on it again
    // and the live trace goes on from its last point.
    if (!turning && p_.Culling.ToolPathDrawing) motion::DrawRunTrace(display, p_.Graphics);
}

}  // namespace trunovo::app
