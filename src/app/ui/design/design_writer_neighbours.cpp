/*
 * Carries the program writer's requests over to the simulator's editor, program list, tool
 * library, billet and graphics. The parts are held by reference, so what changes here is their own
 * state and not a copy. The two close requests go through hooks and do nothing until those are
 * set.
 */
#include "app/ui/design/design_writer_neighbours.h"

#include <QTextCursor>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/billet_parts.h"
#include "app/ui/setup/tooling_parts.h"

namespace trunovo::app {

using services::LayoutSender;

bool DesignWriterNeighbours::PostProcessToDesign() const { return p_.Post.State().PostToDesignWindow; }

void DesignWriterNeighbours::EndPostProcessToDesign() { p_.Post.State().PostToDesignWindow = false; }

void DesignWriterNeighbours::SetCurrentLine(int line) { p_.Machine.CurrentLine = line; }

void DesignWriterNeighbours::PutProgram(const std::vector<std::string>& lines, bool postProcessorPane) {
    EditorWidget* editor = postProcessorPane ? p_.Window.Panels()->SecondEditor() : p_.Window.Editor();
    editor->SetLines(lines);
}

// The present lines are read back and the joined list is set as a whole: with 3 lines in the
// editor and 2 given, SetLines receives 5, the new ones last. The post-processor's pane is not
// touched.
void DesignWriterNeighbours::AppendToEditor(const std::vector<std::string>& lines) {
    EditorWidget* editor = p_.Window.Editor();
    std::vector<std::string> all = editor->Lines();
    all.insert(all.end(), lines.begin(), lines.end());
    editor->SetLines(all);
}

void DesignWriterNeighbours::ShowProgramAsList() {
    p_.WindowParts.ShowEditorAsList();
    ShowFirstLine();
}

// The editor goes to its first line, but the simulation is given the stored CurrentLine, so
// SetCurrentLine has to run first for the two to agree.
void DesignWriterNeighbours::ShowFirstLine() {
    p_.Window.Editor()->SelectFirstLine();
    p_.Simulation.ShowCurrentLine(p_.Machine.CurrentLine);
}

void DesignWriterNeighbours::EmptyToolLibrary() { p_.MachineType.ToolLibraryList.clear(); }

void DesignWriterNeighbours::SelectToolRow(int row) {
    p_.Tooling.Pages().ToolGRidSelectCell(row, shared::kToolNameColumn);
}

// The call carries no row; a caller that wants a certain tool picks it with SelectToolRow
// beforehand.
void DesignWriterNeighbours::AddToolToLibrary() {
    p_.Tooling.Pages().ToolGRidDblClick(shared::GridDoubleClick::AddToolButton);
}

void DesignWriterNeighbours::ReloadPlanMaterial() { p_.Billets.ScrollPlanImageResize(); }

void DesignWriterNeighbours::NewBillet() { p_.WindowParts.NewBillet1Click(); }

void DesignWriterNeighbours::StopGraphicsTimer() { p_.WindowParts.StopDrawGraphicsTimer(); }

void DesignWriterNeighbours::StartGraphicsTimer() { p_.WindowParts.StartDrawGraphicsTimer(); }

void DesignWriterNeighbours::SetMainGraphicsZoom(float zoom) { p_.Graphics.ExtraScale = zoom; }

void DesignWriterNeighbours::ShowEditMode() {
    p_.RunControls.EditButtonClick();
    // The layout is run by hand, since a change of mode need not bring a resize event.
    p_.Window.FormResize(LayoutSender::Other);
}

void DesignWriterNeighbours::ShowPostPaneStart() {
    EditorWidget* pane = p_.Window.Panels()->SecondEditor();
    // Moving the caret to the start and making it visible scrolls the pane back to its top.
    pane->moveCursor(QTextCursor::Start);
    pane->ensureCursorVisible();
    pane->viewport()->update();
}

void DesignWriterNeighbours::CloseCuttingData() {
    if (OnCloseCuttingData) OnCloseCuttingData();
}

void DesignWriterNeighbours::CloseDesignWindow() {
    if (OnCloseDesignWindow) OnCloseDesignWindow();
}

}  // namespace trunovo::app
