#include "design/simulator/simulator_exchange.h"

#include "design/model/model_operations.h"

namespace trunovo::design {

void SimulatorExchange::EmptyDrawing() {
    // Sound behaviour: the drawing the user had is kept as the undo
    // snapshot before the run's geometry replaces it, as every other
    // command that throws entities away keeps it.
    c_.Files.WriteDrawingFile(c_.Files.SnapshotPath(kUndoSnapshot), true);
    c_.Files.ResetDrawing();
    // The reset's origin datums go too: the run's own datum comes first.
    c_.Model.Entities.DropEntitiesAfter(0);
}

bool SimulatorExchange::RunPostProcess() {
    EnsureLayer(c_.Model, c_.Messages.Text(kMsgCncPathLayer));
    return c_.Simulator.PostProcessFromDesignWindow();
}

void SimulatorExchange::PostProcess2Click() {
    DesignModel& m = c_.Model;
    EmptyDrawing();
    m.Paths.ToolPathListBox = ListChoice{};
    m.VeskarActive = false;
    ImportStartsRun = false;
    m.ListOfLayers.Items.clear();
    c_.Simulator.SetCurrentToolRow(0);
    EnsureLayer(m, c_.Messages.Text(kMsgBilletLayer));
    EnsureLayer(m, c_.Messages.Text(kMsgCncPathLayer));
    m.ListOfLayers.ItemIndex = 0;
    if (!m.TurningMode()) c_.Simulator.ZeroToolPosition();
    RunPostProcess();
}

void SimulatorExchange::ImportTrunovoClick() {
    DesignModel& m = c_.Model;
    // Sound behaviour: the import empties the drawing and starts a run of
    // its own; inside a running program it would throw the drawing away
    // and then find its run refused.
    if (c_.Simulator.ProgramRunning()) {
        c_.Messenger.ShowMessagePaused(c_.Messages.Text(kMsgImportWhileRunning));
        return;
    }
    m.VeskarActive = true;
    ImportStartsRun = true;
    const bool milling = !m.TurningMode();
    if (milling) c_.Simulator.ZeroToolPosition();
    EmptyDrawing();
    const bool started = RunPostProcess();
    m.Settings.SnapGroup = snap_group::AllPoints;
    c_.Setup.Mouse().BilletButtonClick();
    window_->CentreView();
    // Sound behaviour: a post-process the main window refused (the machine
    // link is on) prepared no run; a cycle start now would run the
    // program on the linked machine instead of drawing it.
    if (started && milling) c_.Simulator.ImportCycleStart();
    m.VeskarActive = true;
}

void SimulatorExchange::ExportTrunovoClick() {
    ImportStartsRun = true;
    c_.Setup.State().Tools.ZoomPending = true;
    c_.Writer.SendProgramToEditor();
    window_->CloseDesignWindow();
}

void SimulatorExchange::SimButtonClick() {
    DesignModel& m = c_.Model;
    const bool turning = m.TurningMode();
    // The carving measures the shapes by probing them with lines that are
    // expected to miss; their messages would only interrupt it.
    // Sound behaviour: the messages are quiet for the carving only, not
    // for every trim and extend the user makes afterwards.
    const bool quietBefore = m.Intersection.SuppressMessages;
    m.Intersection.SuppressMessages = true;
    if (!turning && !c_.Simulator.View3dShown()) c_.Simulator.Button3dViewClick();
    c_.Writer.WriteToolDefinitions();
    c_.Simulator.MainFormResize();
    if (turning)
        c_.Carving.CarveTurningModel();
    else
        c_.Carving.AutoToolpathGroupsA();
    m.Intersection.SuppressMessages = quietBefore;
    c_.Simulator.DrawGraphicsStep();
    window_->CloseDesignWindow();
}

}  // namespace trunovo::design
