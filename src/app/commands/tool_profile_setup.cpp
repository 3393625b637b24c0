#include "app/commands/tool_profile_setup.h"

namespace trunovo::app {

motion::ToolSetupResult SetupCurrentToolProfile(const ToolProfileParts& p) {
    const shared::CurrentToolValues& tool = p.Tools.Current;
    motion::ToolSetupInputs inputs;
    inputs.StartupFinished = p.App.StartupFinished;
    inputs.TurningMode = p.Host.TurningMode();
    inputs.PunchMachine = p.Host.Control().Is(shared::ControlType::CNCGravik);
    inputs.RoundPunch = tool.RoundTool;
    inputs.ProgramRunning = p.App.ProgramRunning;
    inputs.Metric = p.Host.MetricUnits();
    inputs.DesignLines = &p.Tools.ToolDesignLines;
    inputs.ToolDiameter = tool.ToolDiameter;
    inputs.ToolLength = tool.HolderLength;
    inputs.ExternalTool = p.Tools.ExternalTurningTool;
    inputs.ScaleTurningDesign = p.Tools.ScaleTurningDesign;
    inputs.TurningToolScaleWidth = p.Tools.TurningToolScaleWidth;
    inputs.TurningToolScaleLength = p.Tools.TurningToolScaleLength;
    p.Display.ToolRadiusPx = tool.ToolRadiusPixels;
    if (inputs.PunchMachine && !inputs.RoundPunch && !inputs.TurningMode && p.BuildPunchToolShape) {
        p.BuildPunchToolShape();
        const motion::PunchShape& punch = p.Display.Display.PunchTool.Shape;
        // A punch without rows (a width or length of 0) would stamp
        // nothing at all (so does one thinner than a pixel row); it keeps the
        // round stamp of its size instead.
        if (punch.Rows.empty())
            inputs.RoundPunch = true;
        else
            inputs.Punch = &punch;
    }
    return motion::SetupToolProfile(p.Display.Tool, p.Graphics, p.Display.ToolRadiusPx, inputs, &p.State, p.Boxes);
}

}  // namespace trunovo::app
