#pragma once
// The design window's exchange with the simulator, from the simulator's
// side: the main window's post-process, the interpreter's tool position
// and row, the program-wide cycle start and the 3D view, as the design
// window's import, post-process entry and "3D" button ask for them; and
// the main window's commands that go through the design window.
#include "design/simulator/simulator_exchange.h"

namespace trunovo::app {

class TrunovoProgram;

class DesignSimulatorLink final : public design::SimulatorNeighbours {
public:
    // Reaches the program's parts when called, so it may be made before
    // the parts it calls.
    explicit DesignSimulatorLink(TrunovoProgram& program) : p_(program) {}

    // --- the main window's commands ---
    // A choice in the post-process format list: the design window takes
    // the same format.
    void PostComboChange(int index);
    // "P": the settings saved and read again, then the design window's
    // post-process of the editor's program for the chosen format.
    void PPlabelClick();
    // Inspection: the editor's program imported into the drawing, the
    // billet tool chosen. No menu of the main window shows it.
    void VeskarClick();

    // --- SimulatorNeighbours ---
    bool ProgramRunning() const override;
    bool PostProcessFromDesignWindow() override;
    void ZeroToolPosition() override;
    void SetCurrentToolRow(int row) override;
    void ImportCycleStart() override;
    bool View3dShown() const override;
    void Button3dViewClick() override;
    void MainFormResize() override;
    void DrawGraphicsStep() override;

private:
    TrunovoProgram& p_;
};

}  // namespace trunovo::app
