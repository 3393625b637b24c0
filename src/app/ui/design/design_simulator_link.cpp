/*
 * Carries requests between the design window and the simulator, in both directions. It keeps no
 * state beyond the program reference and fetches each part at the moment of the call, so the parts
 * must exist by then but not when this object is made.
 */
#include "app/ui/design/design_simulator_link.h"

#include "app/ui/trunovo_program.h"

namespace trunovo::app {

using services::Sender;

void DesignSimulatorLink::PostComboChange(int index) {
    DesignWindowParts& d = p_.DesignWindow();
    // The index is set before the click handler runs, so that the handler finds the new choice in
    // place.
    d.Setup().State().Formats.ListOfCnctypes.ItemIndex = index;
    d.Setup().ListOfCnctypesClick();
    d.Form().ShowSetup();
}

void DesignSimulatorLink::PPlabelClick() {
    // Saved and reloaded first, so the post-process starts from the current settings.
    p_.Settings().SaveAndReloadSettings();
    p_.DesignWindow().Exchange().PostProcess2Click();
}

void DesignSimulatorLink::VeskarClick() {
    DesignWindowParts& d = p_.DesignWindow();
    d.Exchange().ImportTrunovoClick();
    d.Setup().Mouse().BilletButtonClick();
    d.Form().ShowSetup();
    d.Form().ShowInspectCheck();
}

bool DesignSimulatorLink::ProgramRunning() const { return p_.App().ProgramRunning; }

bool DesignSimulatorLink::PostProcessFromDesignWindow() {
    return p_.PostProcessing().Post().PostProcessbuttonClick(PostSender::DesignWindowItem);
}

void DesignSimulatorLink::ZeroToolPosition() {
    shared::MachineState& s = p_.Machine();
    // Both positions are cleared together, so no difference between them is left over.
    s.ToolPosition = {};
    s.PreviousPosition = {};
}

void DesignSimulatorLink::SetCurrentToolRow(int row) { p_.Interpreter().CurrentToolRow = row; }

void DesignSimulatorLink::ImportCycleStart() { p_.Pendant().CycleStartClick(Sender::DesignImport); }

bool DesignSimulatorLink::View3dShown() const { return p_.Host().Switches().View3d; }

void DesignSimulatorLink::Button3dViewClick() { p_.ViewParts().Button3dViewClick(); }

void DesignSimulatorLink::MainFormResize() { p_.ViewParts().FormResize(); }

void DesignSimulatorLink::DrawGraphicsStep() { p_.ViewParts().DrawGraphicsTimerTimer(); }

}  // namespace trunovo::app
