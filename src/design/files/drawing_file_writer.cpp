/*
 * Turns the drawing in the model into the lines of its file and writes them out. One routine makes
 * the lines and hands them to a sink, so the list of lines and the file on disk share the same
 * order and content. That order is the contract with the reader, which finds settings by their
 * distance from "ENDOFGEOM".
 */
#include <cstddef>

#include "design/files/drawing_fields.h"
#include "design/files/drawing_files.h"
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "services/programs/program_file_names.h"

namespace trunovo::design {
DrawingFiles::DrawingFiles(const DrawingFilesContext& context) : c_(context) {}

// Follows the store dialog's file name, so changing that name also moves where snapshots are
// looked for.
std::string DrawingFiles::SnapshotFolder() const { return ExtractFolderPart(Dialogs.StoreDrawingFileName); }

std::string DrawingFiles::SnapshotPath(std::string_view name) const {
    return platform::JoinPath(SnapshotFolder(), name);
}

void DrawingFiles::EmitDrawingFile(const platform::TextLineSink& put) {
    DesignModel& m = c_.Model;
    const std::vector<int>& codes = RecordCodes(m.TurningMode());
    for (const std::string& layer : m.ListOfLayers.Items) put(layer);
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        put(kNewGeomLine);
        // Two lines per code: 58 codes in milling make 117 lines with "NEWGEOM", 66 in turning
        // make 133.
        for (const int code : codes) {
            put(CodeLine(code));
            put(FieldText(g, code, c_.Numbers));
        }
    }
    put(kEndOfGeomLine);

    const DrawingSettings& s = m.Settings;
    put(s.GridValue);
    put(s.SnapValue);
    put(c_.Numbers.Aligned(m.View.ViewZoom));
    put(c_.Numbers.Aligned(m.View.ViewOffsetX));
    put(c_.Numbers.Aligned(m.View.ViewOffsetY));
    put(s.ProgramName);
    // Skipped on reading, yet it must stay: without it GapCheck and CNCtype would each be read one
    // line off.
    put(s.Accuracy);
    put(s.GapCheck);
    put(s.CNCtype);
    put(s.MultiParts ? kMultipartLine : kNotMultipartLine);

    ToolpathStore& paths = m.Paths;
    // The list box sets the file order; a listed name without a tool path writes nothing.
    for (const std::string& name : paths.ToolPathListBox.Items) {
        for (int i = 0; i <= paths.LastToolpath(); ++i) {
            const Ttoolpath& path = paths.Toolpaths[static_cast<std::size_t>(i)];
            if (path.Name != name) continue;
            // Not put back afterwards, so the last path written stays current.
            paths.CurrentToolpath = i;
            put(kNewToolPathLine);
            put(path.Name);
            put(path.UseSubroutine ? kUseSubroutineLine : kNoSubroutineLine);
            for (const std::string& item : path.Items.Lines) put(item);
            break;
        }
    }
}

std::vector<std::string> DrawingFiles::DrawingFileLines() {
    std::vector<std::string> lines;
    // Copied, because a line may view a temporary that ends with the call to put.
    EmitDrawingFile([&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

bool DrawingFiles::WriteDrawingFile(const std::string& path, bool silent) {
    const std::string real = platform::RealPath(path);
    if (!silent && platform::FileExists(real) &&
        !c_.Boxes.AskYesNo(services::TextWithName(c_.Messages.Text(kMsgOverwriteDrawing), path)))
        return false;
    if (!silent || c_.Model.EntityCount() >= kBusyDrawingEntities) window_->ShowBusy();
    // Written as it is made: a drawing of many entities is never held as a
    // list of its lines and a joined copy besides.
    if (platform::WriteTextLinesFrom(real, [this](const platform::TextLineSink& put) { EmitDrawingFile(put); }))
        return true;
    if (!silent) c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + path);
    return false;
}

}  // namespace trunovo::design
