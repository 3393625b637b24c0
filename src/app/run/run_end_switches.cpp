/*
 * Copies the host's current switches into the plain record that the run's end reads, a snapshot
 * that does not follow later changes.
 */
#include "app/run/run_end_switches.h"

namespace trunovo::app {

shared::RunEndSwitches RunEndSwitchesOf(const interpreter::InterpreterHost& host, int graphicsChoice) {
    const interpreter::HostSwitches& switches = host.Switches();
    shared::RunEndSwitches end;
    end.PanelShown = switches.ShowMdiPanel1;
    end.ParameterMode = switches.ParameterMode;
    end.ToolPath = switches.ToolPath;
    end.LevelGroup = switches.LevelGroup;
    end.TurningMode = host.TurningMode();
    end.MachineLink = switches.MachineLink;
    end.Vuzu328Link = switches.Vuzu328Link;
    end.View3d = switches.View3d;
    // The one value supplied by the caller and not read from the host.
    end.GraphicsMode = graphicsChoice;
    return end;
}

}  // namespace trunovo::app
