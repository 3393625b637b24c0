// The DXF import: the scan of the ENTITIES section, one reader per entity
// kind, the circle layers' tool numbers and the menu command around them.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/exchange/dxf_exchange.h"
#include "design/files/drawing_files.h"
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "design/post/cnc_number_format.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/number_parse.h"
#include "shared/text_clean.h"

namespace trunovo::design {
namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
// Windows colour values (0x00BBGGRR).
constexpr int kDxfBlue = 16711680;
constexpr int kDxfRed = 255;
constexpr std::string_view kUnnamedLayer = "UNNAMED";

// The whole number a tool-number text holds, blanks around it allowed. A
// text that is no whole number (a cutting-data edit typed as "T1" or "2.5")
// counts as 0: it cannot be the highest tool, and the import goes on rather
// than stopping before it has read anything.
int WholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return 0;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return 0;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        value = std::min<long long>(value * 10 + (text[i] - '0'), 2147483647LL);
    }
    return static_cast<int>(text[0] == '-' ? -value : value);
}

}  // namespace

void DxfExchange::ImportDXFFileClick() {
    app::FileDialogRequest request;
    request.Kind = app::FileDialogKind::OpenDxf;
    request.InitialFolder = platform::RealPath(c_.Defaults.OpenDxfDialog.InitialFolder);
    request.Filters = {{"Dxf Files(*.dxf)", "*.dxf"}, {"All Files(*.*)", "*.*"}};
    request.FilterIndex = 1;
    request.DefaultExtension = ".dxf";
    const auto choice = c_.Dialogs.Run(request);
    if (!choice) return;
    c_.Defaults.OpenDxfDialog.InitialFolder = ExtractFolderPart(choice->FileName);
    if (!platform::FileExists(choice->FileName)) {
        ShowMessage(kMsgFileNotFound, " " + choice->FileName);
        return;
    }
    auto lines = platform::ReadTextLines(choice->FileName);
    if (!lines) {
        ShowMessage(shared::kMsgFileNotReadOrWritten, "  " + choice->FileName);
        return;
    }
    DesignWorkList = std::move(*lines);
    ReScaleDxfClick();
    window_->CentreView();
    AssignDxfCircleTools();
    window_->Redraw();
}

void DxfExchange::ReScaleDxfClick() {
    DesignModel& m = c_.Model;
    NextDxfToolNumber = 1;
    if (m.EntityCount() < 1) return;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const int t = WholeNumber(m.Geom(n).ToolNumber.Text());
        if (NextDxfToolNumber < t) NextDxfToolNumber = t + 1;
    }
    polylineStart_ = false;
    m.SelectedList.Clear();

    const std::vector<std::string>& lines = DesignWorkList;
    bool inEntities = false;
    // The last line is never a name: a name needs its pairs after it.
    for (line_ = 0; line_ + 1 < lines.size(); ++line_) {
        // A damaged or enormous file stops where a drawing file would.
        if (m.EntityCount() >= kMaxDrawingEntities) {
            m.Messages().ShowMessagePaused("more than " + std::to_string(kMaxDrawingEntities) + " entities");
            break;
        }
        if (lines[line_] == "ENTITIES") inEntities = true;
        if (!inEntities) continue;
        // Each reader leaves the index on the "0" that ends its entity,
        // which none of the later names matches.
        if (lines[line_] == "POLYLINE") polylineStart_ = true;
        if (lines[line_] == "VERTEX") {
            if (polylineStart_) {
                ReadDxfPolylineStart();
            } else {
                ReadDxfVertex();
                UpdateGeomDerived(m, m.EntityCount());
            }
        }
        if (line_ < lines.size() && lines[line_] == "LINE") ReadDxfLine();
        if (line_ < lines.size() && lines[line_] == "POINT") ReadDxfPoint();
        if (line_ < lines.size() && lines[line_] == "ARC") {
            ReadDxfArc();
            UpdateArcGeom(m, m.EntityCount());
        }
        if (line_ < lines.size() && lines[line_] == "CIRCLE") ReadDxfCircle();
    }

    const DrawingExtents& e = m.Extents;
    const float zoom = 0.75f * std::min(static_cast<float>(window_->DrawingAreaWidth()) / (e.MaxX - e.MinX),
                                        static_cast<float>(window_->DrawingAreaHeight()) / (e.MaxY - e.MinY));
    // Without a drawing area (no window) there is nothing to fit to: the
    // zoom stays rather than becoming 0.
    if (std::isfinite(zoom) && zoom > 0) m.View.ViewZoom = zoom;
    m.SelectedList.Clear();
}

void DxfExchange::AssignDxfCircleTools() {
    DesignModel& m = c_.Model;
    if (m.EntityCount() <= 0) return;
    for (const std::string& layer : m.ListOfLayers.Items) {
        if (shared::UpperAscii(layer).find("CIRCLE") != std::string::npos) {
            const std::string tool = std::to_string(NextDxfToolNumber);
            for (int n = 1; n <= m.EntityCount(); ++n)
                if (m.Geom(n).Layer == layer) m.Geom(n).ToolNumber = tool;
        }
        ++NextDxfToolNumber;
    }
}

template <class Take>
bool DxfExchange::ReadPairs(Take take) {
    const std::vector<std::string>& lines = DesignWorkList;
    ++line_;
    // A code line without its value line at the very end of the file ends
    // the entity at the last complete pair.
    while (line_ + 1 < lines.size()) {
        const std::string code = shared::RemoveBlanks(lines[line_]);
        if (code == "0") return true;
        take(code, lines[line_ + 1]);
        line_ += 2;
    }
    return false;
}

float DxfExchange::Number(const std::string& value) const {
    return shared::TextToFloat(value, c_.Model.Messages());
}

void DxfExchange::TakeLayer(TGeom& g, const std::string& value) {
    g.Layer = value;
    EnsureLayer(c_.Model, value);
}

int DxfExchange::AddDxfEntity(int type, std::string_view typeName, int colour) {
    DesignModel& m = c_.Model;
    const int n = AddStampedGeom(m);
    TGeom& g = m.Geom(n);
    g.GeomType = static_cast<std::uint16_t>(type);
    g.TypeName = typeName;
    g.Colour = colour;
    g.Layer = kUnnamedLayer;
    return n;
}

void DxfExchange::ReadDxfLine() {
    DesignModel& m = c_.Model;
    const int n = AddDxfEntity(geom_type::LinearTraverse, type_name::LinearTraverse, kDxfBlue);
    DrawingExtents& e = m.Extents;
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        TGeom& g = m.Geom(n);
        if (code == "8") TakeLayer(g, value);
        else if (code == "10") e.MinX = std::min(e.MinX, g.StartX = Number(value));
        else if (code == "20") e.MinY = std::min(e.MinY, g.StartY = Number(value));
        else if (code == "11") e.MaxX = std::max(e.MaxX, g.EndX = Number(value));
        else if (code == "21") e.MaxY = std::max(e.MaxY, g.EndY = Number(value));
    });
    if (!ended) {
        UpdateGeomDerived(m, n);
        return;
    }
    const TGeom& g = m.Geom(n);
    const float tol = m.DrawingTolerance;
    if (std::fabs(g.StartX - g.EndX) < tol && std::fabs(g.StartY - g.EndY) < tol) {
        m.Entities.DropEntitiesAfter(n - 1);
        return;
    }
    // Only a line that stays is brought up to date: after a drop the last
    // entity is whatever came before, perhaps an arc, whose angles a line's
    // update would overwrite.
    UpdateGeomDerived(m, n);
}

void DxfExchange::ReadDxfPoint() {
    DesignModel& m = c_.Model;
    const int n = AddDxfEntity(geom_type::Point, type_name::Point, kDxfBlue);
    DrawingExtents& e = m.Extents;
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        TGeom& g = m.Geom(n);
        if (code == "8") TakeLayer(g, value);
        else if (code == "10") e.MinX = std::min(e.MinX, g.StartX = Number(value));
        else if (code == "20") e.MinY = std::min(e.MinY, g.StartY = Number(value));
    });
    if (!ended) return;
    TGeom& g = m.Geom(n);
    g.EndX = g.StartX;
    g.EndY = g.StartY;
    UpdateGeomDerived(m, n);
}

void DxfExchange::ReadDxfArc() {
    DesignModel& m = c_.Model;
    const int n = AddDxfEntity(geom_type::AnticlockwiseArc, type_name::AnticlockwiseArc, kDxfRed);
    DrawingExtents& e = m.Extents;
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        TGeom& g = m.Geom(n);
        if (code == "8") TakeLayer(g, value);
        else if (code == "10") e.MinX = std::min(e.MinX, g.CentreX = Number(value));
        else if (code == "20") e.MinY = std::min(e.MinY, g.CentreY = Number(value));
        else if (code == "40") g.Radius = Number(value);
        else if (code == "50") g.StartAngle = static_cast<float>(Number(value) * kDegreesToRadians);
        else if (code == "51") g.EndAngle = static_cast<float>(Number(value) * kDegreesToRadians);
    });
    if (!ended) return;
    TGeom& g = m.Geom(n);
    const double r = g.Radius;
    g.StartX = static_cast<float>(g.CentreX + r * std::cos(g.StartAngle));
    g.StartY = static_cast<float>(g.CentreY + r * std::sin(g.StartAngle));
    g.EndX = static_cast<float>(g.CentreX + r * std::cos(g.EndAngle));
    g.EndY = static_cast<float>(g.CentreY + r * std::sin(g.EndAngle));
}

void DxfExchange::ReadDxfCircle() {
    DesignModel& m = c_.Model;
    const int n = AddDxfEntity(geom_type::Circle, type_name::Point, kDxfRed);
    DrawingExtents& e = m.Extents;
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        TGeom& g = m.Geom(n);
        if (code == "8") TakeLayer(g, value);
        else if (code == "10") e.MinX = std::min(e.MinX, g.CentreX = Number(value));
        else if (code == "20") e.MinY = std::min(e.MinY, g.CentreY = Number(value));
        else if (code == "40") g.Radius = Number(value);
    });
    if (!ended) return;
    TGeom& g = m.Geom(n);
    g.TypeName = g.Radius >= 5 && !m.PunchControl() ? type_name::CircularPocket : type_name::Point;
    // Layer "0" and the like: circles of one diameter share a layer, and so
    // later one tool.
    if (g.Layer.Text().size() < 3)
        g.Layer = "Circle " + FormatCncNumber(c_.Numbers.Aligned(2.0 * g.Radius), m.Writer);
    EnsureLayer(m, g.Layer);
    UpdateCircleGeom(m, n);
}

void DxfExchange::ReadDxfVertex() {
    DesignModel& m = c_.Model;
    const int n = AddDxfEntity(geom_type::LinearTraverse, type_name::LinearTraverse, kDxfBlue);
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        TGeom& g = m.Geom(n);
        if (code == "8") TakeLayer(g, value);
        else if (code == "10") g.EndX = Number(value);
        else if (code == "20") g.EndY = Number(value);
    });
    if (!ended) return;
    TGeom& g = m.Geom(n);
    g.StartX = polylinePen_.X;
    g.StartY = polylinePen_.Y;
    DrawingExtents& e = m.Extents;
    e.MinX = std::min(e.MinX, g.StartX);
    e.MaxX = std::max(e.MaxX, g.StartX);
    e.MinY = std::min(e.MinY, g.StartY);
    e.MaxY = std::max(e.MaxY, g.StartY);
    polylinePen_ = {g.EndX, g.EndY};
    UpdateGeomDerived(m, n);
}

void DxfExchange::ReadDxfPolylineStart() {
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        if (code == "10") polylinePen_.X = Number(value);
        else if (code == "20") polylinePen_.Y = Number(value);
    });
    if (ended) polylineStart_ = false;
}

void DxfExchange::ShowMessage(int number, const std::string& appended) {
    c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(number) + appended);
}

}  // namespace trunovo::design
