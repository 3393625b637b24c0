// The frame of a program: New Program with its header, End Program handing
// the program to the editor, and Create Full Program writing every tool path
// between them.
#include "design/model/model_operations.h"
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
    FindBilletExtents(m, false);
    UpdatePlaneFromButtons(m);
    PostWriterState& w = m.Writer;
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
}

void ProgramWriter::EndProgramClick() {
    WritePostBlock("End Program", 0, -1);
    c_.Neighbours.SetCurrentLine(0);
    const PostWriterState& w = c_.Model.Writer;
    // The subroutines follow the main program's end block; the editor
    // gets the whole program in one piece.
    std::vector<std::string> program = w.MainProgramLines;
    program.insert(program.end(), w.SubroutineLines.begin(), w.SubroutineLines.end());
    const bool post = c_.Neighbours.PostProcessToDesign();
    c_.Neighbours.PutProgram(program, post);
    if (!post) c_.Neighbours.ShowProgramAsList();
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

}  // namespace trunovo::design
