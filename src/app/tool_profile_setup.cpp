#include "app/tool_profile_setup.h"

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
    // A punch's own shape comes from its design in the design window; until
    // that window is here only a round ("#") punch cuts the billet.
    p.Display.ToolRadiusPx = tool.ToolRadiusPixels;
    return motion::SetupToolProfile(p.Display.Tool, p.Graphics, p.Display.ToolRadiusPx, inputs, &p.State, p.Boxes);
}

}  // namespace trunovo::app
