// The frame of a program: New Program with its header, End Program handing
// the program to the editor, Create Full Program writing every tool path
// between them, Get Code, and the Trunovo button's hand-over to the
// simulator.
#include "design/model/model_operations.h"
#include "design/toolpaths/toolpath_list.h"
#include "design/toolpaths/toolpath_messages.h"
#include "design/writer/program_writer.h"

namespace trunovo::design {

int ProgramWriter::BilletEntity(int type) const {
    const DesignModel& m = c_.Model;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (g.GeomType == type && !g.Hidden && !g.Erased) return n;
    }
    return 0;
}

void ProgramWriter::NewProgramClick() {
    DesignModel& m = c_.Model;
    if (!FindBilletExtents(m, false)) {
        // No billet picture in the drawing: the machine's own billet, not
        // whatever an earlier drawing left (a punch's strikes are measured
        // from the sheet's far edge).
        DesignBilletExtents& billet = m.Writer.Billet;
        const shared::MachineSettings& s = c_.Settings;
        billet.Length = s.EditBilletLength.Number();
        billet.Width = s.EditBilletWidth.Number();
        billet.Depth = s.EditBilletDepth.Number();
    }
    UpdatePlaneFromButtons(m);
    PostWriterState& w = m.Writer;
    w.NoBilletWidthShown = false;
    w.SameTool = false;
    w.BlockNumber = 0;
    w.MainProgramLines.clear();
    w.SubroutineLines.clear();
    w.LastToolText = "-1";
    w.SubroutineNumber = 1;
    w.LastFeed = 0;
    w.LastFeedZ = 0;
    w.CurrentToolNumber = -1;
    WriteProgramHeader();
}

void ProgramWriter::WriteProgramHeader() {
    DesignModel& m = c_.Model;
    const int square = BilletEntity(geom_type::BilletSquare);
    const int picture = BilletEntity(geom_type::BilletItem);
    if (!c_.Neighbours.PostProcessToDesign()) c_.Neighbours.EmptyToolLibrary();
    // Without a program name the format's settings stay as the previous
    // program left them.
    if (!m.Settings.ProgramName.empty()) WritePostBlock(kNewProgramCommand, 0, -1);
    if (m.Writer.DefineBillet && (square || picture)) WritePostBlock("Define billet", square ? square : picture, -1);
    DefineBilletSettings(ToolVariant::Header);
    DefineTools(ToolVariant::Header);
}

void ProgramWriter::EndProgramClick() {
    WritePostBlock("End Program", 0, -1);
    c_.Neighbours.SetCurrentLine(0);
    const PostWriterState& w = c_.Model.Writer;
    // The subroutines follow the main program's end block; the editor
    // gets the whole program in one piece.
    std::vector<std::string> program = w.MainProgramLines;
    program.insert(program.end(), w.SubroutineLines.begin(), w.SubroutineLines.end());
    // A format that wrote nothing (no templates, or a lathe before its
    // writers) would only wipe out the editor's program.
    if (program.empty()) return;
    const bool post = c_.Neighbours.PostProcessToDesign();
    c_.Neighbours.PutProgram(program, post);
    if (!post) c_.Neighbours.ShowProgramAsList();
}

void ProgramWriter::CreateFullProgramClick() {
    // With no tool path there is nothing to cut: said as Write Code says
    // it, rather than a program of a header and an end.
    if (c_.Model.Paths.ToolPathListBox.Items.empty()) {
        Show(kMsgNothingListed);
        return;
    }
    WriteAllClick();
}

void ProgramWriter::WriteAllClick() {
    c_.Neighbours.StopGraphicsTimer();
    NewProgramClick();
    ListChoice& box = c_.Model.Paths.ToolPathListBox;
    for (int k = 0; k < static_cast<int>(box.Items.size()); ++k) {
        box.ItemIndex = k;
        c_.Toolpaths.State().PickIndex = k;
        c_.Toolpaths.ToolPathListBoxClick();
        WriteListedToolpath(true);
    }
    EndProgramClick();
    c_.Modes.ClearSelectedGeomClick();
    c_.Neighbours.StartGraphicsTimer();
}

void ProgramWriter::WriteItemCommands() {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    w.MainProgramLines.clear();
    w.ToMainProgram = true;
    w.CurrentToolNumber = -1;
    for (int i = 0; i < m.ToolpathList.Count(); ++i) {
        const int e = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(e)) continue;
        w.ToMainProgram = true;
        w.ForceGCode = true;
        WritePostBlock(m.Geom(e).TypeName.Text(), e, -1);
    }
    c_.Neighbours.AppendToEditor(w.MainProgramLines);
}

void ProgramWriter::SendProgramToEditor() {
    WriteToolDefinitions();
    c_.Neighbours.ShowEditMode();
    if (!c_.Model.TurningMode() && startedByTrunovoButton_ && AutoToolpathGroupsA) AutoToolpathGroupsA();
    c_.Neighbours.SetCurrentLine(1);
    c_.Neighbours.ShowFirstLine();
}

void ProgramWriter::TrunovoButtonClick(bool byButton) {
    ProgramWriterNeighbours& n = c_.Neighbours;
    n.SetMainGraphicsZoom(1.0f);
    startedByTrunovoButton_ = byButton;
    if (byButton) {
        WriteAllClick();
        n.EndPostProcessToDesign();
    }
    n.SetCurrentLine(1);
    n.ShowFirstLine();
    c_.Modes.ClearSelectedGeomClick();
    n.SetCurrentLine(1);
    n.CloseCuttingData();
    if (n.PostProcessToDesign()) {
        n.ShowPostPaneStart();
        return;
    }
    SendProgramToEditor();
    n.CloseDesignWindow();
}

}  // namespace trunovo::design
