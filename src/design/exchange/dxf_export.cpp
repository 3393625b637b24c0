// The DXF export: an ENTITIES section of lines, arcs, circles and points,
// each entity closed by the " 0" that serves as the next one's code line.
#include <cmath>

#include "design/exchange/dxf_exchange.h"
#include "design/exchange/dxf_messages.h"
#include "design/model/design_text.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "services/programs/program_file_names.h"
#include "shared/messages/shared_messages.h"

namespace trunovo::design {
namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;
// The section's head and the file's end around no entity.
constexpr std::size_t kEmptyDxfLines = 8;

}  // namespace

std::vector<std::string> DxfExchange::DxfFileLines(bool wholeDrawing) const {
    const DesignModel& m = c_.Model;
    // Every digit the drawing holds, so that another program reads back the
    // very geometry drawn (the decimals alone would move an arc's ends).
    // The float's own value in full: a reader in double precision gets the
    // very number, not the shortest text that only a float reads back.
    const auto number = [this](float value) { return c_.Numbers.AlignedExact(double(value)); };
    const auto degrees = [this](float radians) { return c_.Numbers.AlignedExact(radians * kRadiansToDegrees); };
    std::vector<std::string> out = {"  0", "SECTION", "  2", "ENTITIES", "  0"};
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (g.Erased || g.Hidden || (!wholeDrawing && !g.Selected)) continue;
        switch (g.GeomType) {
            case geom_type::LinearTraverse:
            case geom_type::FastTraverse:
                out.insert(out.end(), {"LINE", " 8", g.Layer, " 10", number(g.StartX), " 20", number(g.StartY),
                                       " 11", number(g.EndX), " 21", number(g.EndY), " 0"});
                break;
            case geom_type::ClockwiseArc:
            case geom_type::AnticlockwiseArc: {
                // The stored angles of either direction, taken low to high,
                // are the same arc counter-clockwise, as the format wants.
                const bool ascending = g.EndAngle >= g.StartAngle;
                const float first = ascending ? g.StartAngle : g.EndAngle;
                const float second = ascending ? g.EndAngle : g.StartAngle;
                out.insert(out.end(), {"ARC", " 8", g.Layer, " 10", number(g.CentreX), " 20", number(g.CentreY),
                                       " 40", number(g.Radius), " 50", degrees(first), " 51",
                                       degrees(second), " 0"});
                break;
            }
            case geom_type::CircularPocket:
            case geom_type::Circle:
                out.insert(out.end(), {"CIRCLE", " 8", g.Layer, " 10", number(g.CentreX), " 20", number(g.CentreY),
                                       " 40", number(g.Radius), " 0"});
                break;
            case geom_type::Point:
                out.insert(out.end(),
                           {"POINT", " 8", g.Layer, " 10", number(g.StartX), " 20", number(g.StartY), " 0"});
                break;
            default:
                break;
        }
    }
    out.insert(out.end(), {"ENDSEC", " 0", "EOF"});
    return out;
}

void DxfExchange::ExportDXFClick(bool wholeDrawing) {
    DxfOutputList = DxfFileLines(wholeDrawing);
    // A part of nothing would be a file of no entity, written without a
    // word: said instead, and no file is asked for.
    if (!wholeDrawing && DxfOutputList.size() == kEmptyDxfLines) {
        DxfOutputList.clear();
        ShowMessage(kMsgNothingSelectedToExport, "");
        return;
    }
    services::FileDialogRequest request;
    request.Kind = services::FileDialogKind::SaveDxf;
    request.InitialFolder = platform::RealPath(c_.Defaults.SaveDxfDialog.InitialFolder);
    request.Filters = {{"Dxf Files(*.dxf)", "*.dxf"}, {"All Files(*.*)", "*.*"}};
    request.FilterIndex = 1;
    request.DefaultExtension = ".dxf";
    if (const auto choice = c_.Dialogs.Run(request)) {
        const std::string file = services::WithDefaultExtension(choice->FileName, ".dxf");
        c_.Defaults.SaveDxfDialog.InitialFolder = ExtractFolderPart(file);
        // Whole or not at all: a failed save leaves any old file as it was.
        if (!platform::WriteTextLines(file, DxfOutputList))
            ShowMessage(shared::kMsgFileNotReadOrWritten, "  " + file);
    }
    DxfOutputList.clear();
}

}  // namespace trunovo::design
