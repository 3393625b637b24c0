#include <cstddef>

#include "app/program_file_names.h"
#include "design/files/drawing_fields.h"
#include "design/files/drawing_files.h"
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::design {
DrawingFiles::DrawingFiles(const DrawingFilesContext& context) : c_(context) {}

std::string DrawingFiles::SnapshotFolder() const { return ExtractFolderPart(Dialogs.StoreDrawingFileName); }

std::string DrawingFiles::SnapshotPath(std::string_view name) const {
    return platform::JoinPath(SnapshotFolder(), name);
}

std::vector<std::string> DrawingFiles::DrawingFileLines() {
    DesignModel& m = c_.Model;
    const std::vector<int>& codes = RecordCodes(m.TurningMode());
    std::vector<std::string> lines;
    lines.reserve(m.ListOfLayers.Items.size() + static_cast<std::size_t>(m.EntityCount()) * (2 * codes.size() + 1) +
                  12);
    for (const std::string& layer : m.ListOfLayers.Items) lines.push_back(layer);
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        lines.emplace_back(kNewGeomLine);
        for (const int code : codes) {
            lines.push_back(CodeLine(code));
            lines.push_back(FieldText(g, code, c_.Numbers));
        }
    }
    lines.emplace_back(kEndOfGeomLine);

    const DrawingSettings& s = m.Settings;
    lines.push_back(s.GridValue);
    lines.push_back(s.SnapValue);
    lines.push_back(c_.Numbers.Aligned(m.View.ViewZoom));
    lines.push_back(c_.Numbers.Aligned(m.View.ViewOffsetX));
    lines.push_back(c_.Numbers.Aligned(m.View.ViewOffsetY));
    lines.push_back(s.ProgramName);
    lines.push_back(s.Accuracy);
    lines.push_back(s.GapCheck);
    lines.push_back(s.CNCtype);
    lines.emplace_back(s.MultiParts ? kMultipartLine : kNotMultipartLine);

    ToolpathStore& paths = m.Paths;
    for (const std::string& name : paths.ToolPathListBox.Items) {
        for (int i = 0; i <= paths.LastToolpath(); ++i) {
            const Ttoolpath& path = paths.Toolpaths[static_cast<std::size_t>(i)];
            if (path.Name != name) continue;
            paths.CurrentToolpath = i;
            lines.emplace_back(kNewToolPathLine);
            lines.push_back(path.Name);
            lines.emplace_back(path.UseSubroutine ? kUseSubroutineLine : kNoSubroutineLine);
            for (const std::string& item : path.Items.Lines) lines.push_back(item);
            break;
        }
    }
    return lines;
}

bool DrawingFiles::WriteDrawingFile(const std::string& path, bool silent) {
    const std::vector<std::string> lines = DrawingFileLines();
    const std::string real = platform::RealPath(path);
    if (!silent && platform::FileExists(real) &&
        !c_.Boxes.AskYesNo(app::TextWithName(c_.Messages.Text(kMsgOverwriteDrawing), path)))
        return false;
    if (platform::WriteTextLines(real, lines)) return true;
    if (!silent) c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + path);
    return false;
}

}  // namespace trunovo::design
