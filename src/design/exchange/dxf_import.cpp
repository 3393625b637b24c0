// The DXF import: the scan of the ENTITIES section, one reader per entity
// kind, the circle layers' tool numbers and the menu command around them.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/exchange/dxf_exchange.h"
#include "design/exchange/dxf_messages.h"
#include "design/files/drawing_files.h"
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "design/post/cnc_number_format.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"

namespace trunovo::design {
namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
// Windows colour values (0x00BBGGRR).
constexpr int kDxfBlue = 16711680;
constexpr int kDxfRed = 255;
constexpr std::string_view kUnnamedLayer = "UNNAMED";
// What the first line of a binary DXF file says.
constexpr std::string_view kBinaryDxfSentinel = "AutoCAD Binary DXF";
// No part drawn in a design window reaches a thousand kilometres: a
// larger number is a damaged file, and would break the view's scale.
constexpr double kMaxDxfNumber = 1e9;
// The POLYLINE flag of a closed polyline.
constexpr int kClosedPolyline = 1;
// $INSUNITS and $MEASUREMENT values.
constexpr int kUnitless = 0;
constexpr int kInches = 1;
constexpr int kMillimetres = 4;
constexpr int kMetricMeasurement = 1;
// POLYLINE flags of the kinds whose vertices are in world coordinates
// (3D polyline, polygon mesh, polyface mesh): their extrusion says nothing.
constexpr int kWorldPolyline = 8 | 16 | 64;
// An extrusion counts as along Z when its X and Y parts, against its
// length, stay below this.
constexpr double kAlongZ = 1e-6;

// A coordinate on the drawing's tolerance, for comparing entities.
long long OnTolerance(float value, float tolerance) { return std::llround(double(value) / tolerance); }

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

// A group-code line: a whole number, blanks anywhere in it ignored.
std::optional<int> GroupCode(std::string_view line) {
    const std::string code = shared::RemoveBlanks(line);
    std::size_t i = !code.empty() && code[0] == '-' ? 1 : 0;
    // DXF's codes run to 1071; a longer run of digits is no code.
    if (i == code.size() || code.size() - i > 6) return std::nullopt;
    int value = 0;
    for (; i < code.size(); ++i) {
        if (code[i] < '0' || code[i] > '9') return std::nullopt;
        value = value * 10 + (code[i] - '0');
    }
    return code[0] == '-' ? -value : value;
}

// The entity kinds the readers take.
bool IsReadKind(std::string_view name) {
    return name == "POLYLINE" || name == "VERTEX" || name == "LINE" || name == "POINT" || name == "ARC" ||
           name == "CIRCLE";
}

// Names that build the file rather than the drawing.
bool IsStructure(std::string_view name) { return name == "SECTION" || name == "ENDSEC" || name == "SEQEND"; }

std::string UnitName(int units, bool insUnits) {
    if (!insUnits) return units == 0 ? "imperial" : "metric";
    switch (units) {
        case 1: return "inches";
        case 2: return "feet";
        case 4: return "millimetres";
        case 5: return "centimetres";
        case 6: return "metres";
        default: return {};
    }
}

// The unit header's words when they name other units than the drawing's
// (millimetres for a metric drawing, inches for an inch one); nothing when
// they agree or say nothing. $INSUNITS 0 is "unitless", and $MEASUREMENT
// then decides.
std::string UnitsThatDiffer(std::optional<int> insUnits, std::optional<int> measurement, bool metric) {
    const auto words = [](const char* variable, int units, bool ins) {
        const std::string name = UnitName(units, ins);
        return std::string(variable) + " " + std::to_string(units) + (name.empty() ? "" : " (" + name + ")");
    };
    if (insUnits && *insUnits != kUnitless) {
        if (*insUnits != (metric ? kMillimetres : kInches)) return words("$INSUNITS", *insUnits, true);
        return {};
    }
    if (measurement && (*measurement == kMetricMeasurement) != metric)
        return words("$MEASUREMENT", *measurement, false);
    return {};
}

}  // namespace

void DxfExchange::ImportDXFFileClick() {
    services::FileDialogRequest request;
    request.Kind = services::FileDialogKind::OpenDxf;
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
    // A refused file leaves the drawing and its view as they were.
    if (!ReScaleDxfClick()) return;
    window_->CentreView();
    AssignDxfCircleTools();
    window_->Redraw();
}

bool DxfExchange::IsBinary() const {
    const std::vector<std::string>& lines = DesignWorkList;
    if (!lines.empty() && lines.front().rfind(kBinaryDxfSentinel, 0) == 0) return true;
    // Text files hold no NUL; every binary file of any size holds some.
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& line) { return line.find('\0') != std::string::npos; });
}

void DxfExchange::Fault(int message, std::size_t line, const std::string& what) {
    if (!fault_) fault_ = ScanFault{message, line, what};
}

bool DxfExchange::ReScaleDxfClick() {
    DesignModel& m = c_.Model;
    NextDxfToolNumber = 1;
    if (m.EntityCount() < 1) return true;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const int t = WholeNumber(m.Geom(n).ToolNumber.Text());
        if (NextDxfToolNumber < t) NextDxfToolNumber = t + 1;
    }
    polylineStart_ = false;
    polylineExtrusion_ = Extrusion::Up;
    m.SelectedList.Clear();
    fault_.reset();
    leftOut_.clear();
    closingSegments_ = bulges_ = zeroLengthLines_ = 0;
    doubled_.clear();
    notInPlane_.clear();
    seen_.clear();
    insUnits_.reset();
    measurement_.reset();
    // What a refused file must leave as it was.
    const int before = m.EntityCount();
    const ListChoice layersBefore = m.ListOfLayers;
    const DrawingExtents extentsBefore = m.Extents;

    const std::vector<std::string>& lines = DesignWorkList;
    if (IsBinary()) Fault(kMsgDxfBinary, 1);
    // Entities are read from the ENTITIES line on, in whatever section
    // follows it; kinds not read are counted inside that section only (the
    // OBJECTS section after it holds no drawing).
    bool inEntities = false;
    std::optional<std::size_t> entitiesSection;
    std::string headerVariable;
    for (line_ = 0; !fault_ && line_ < lines.size();) {
        if (line_ + 1 >= lines.size()) {
            Fault(kMsgDxfValueMissing, line_ + 1);
            break;
        }
        const auto code = GroupCode(lines[line_]);
        if (!code) {
            Fault(kMsgDxfCodeNotNumber, line_ + 1);
            break;
        }
        const std::string& value = lines[line_ + 1];
        if (*code == 9) headerVariable = shared::RemoveBlanks(value);
        if (*code == 70 && (headerVariable == "$INSUNITS" || headerVariable == "$MEASUREMENT")) {
            const auto units = GroupCode(value);
            (headerVariable == "$INSUNITS" ? insUnits_ : measurement_) = units;
            headerVariable.clear();
        }
        if (*code == 2 && value == "ENTITIES") {
            inEntities = true;
            entitiesSection = line_ + 2;
        }
        if (*code != 0) {
            line_ += 2;
            continue;
        }
        if (value == "EOF") break;
        if (value == "ENDSEC") entitiesSection.reset();
        if (inEntities && ReadEntity()) continue;
        if (entitiesSection && !IsStructure(value)) ++leftOut_[value];
        line_ += 2;
    }
    if (!fault_ && entitiesSection) Fault(kMsgDxfCutOff, *entitiesSection, "ENTITIES");
    if (fault_) {
        m.Entities.DropEntitiesAfter(before);
        m.ListOfLayers = layersBefore;
        m.Extents = extentsBefore;
        m.SelectedList.Clear();
        const ScanFault& f = *fault_;
        std::string text = c_.Messages.Text(kMsgDxfNotImported) + " " + c_.Messages.Text(f.Message);
        if (f.Message != kMsgDxfBinary) text += " " + std::to_string(f.Line);
        if (!f.What.empty()) text += " (" + f.What + ")";
        m.Messages().ShowMessagePaused(text);
        return false;
    }

    const DrawingExtents& e = m.Extents;
    const float zoom = 0.75f * std::min(static_cast<float>(window_->DrawingAreaWidth()) / (e.MaxX - e.MinX),
                                        static_cast<float>(window_->DrawingAreaHeight()) / (e.MaxY - e.MinY));
    // Without a drawing area (no window) there is nothing to fit to: the
    // zoom stays rather than becoming 0.
    if (std::isfinite(zoom) && zoom > 0) m.View.ViewZoom = zoom;
    m.SelectedList.Clear();
    std::string report = WhatWasLeft();
    if (m.EntityCount() == before) {
        // Nothing drawn (an empty file, or only kinds not read): said, with
        // what was left, so that an import never ends without a word. A
        // layer of a left-out line goes too.
        m.ListOfLayers = layersBefore;
        report = c_.Messages.Text(kMsgDxfNotImported) + " " + c_.Messages.Text(kMsgDxfNothingRead) +
                 (report.empty() ? "" : ". " + report);
    }
    if (!report.empty()) m.Messages().ShowMessagePaused(report);
    return true;
}

bool DxfExchange::ReadEntity() {
    DesignModel& m = c_.Model;
    const std::string& name = DesignWorkList[line_ + 1];
    if (!IsReadKind(name)) return false;
    if (m.EntityCount() >= kMaxDrawingEntities) {
        Fault(kMsgDxfTooManyEntities, line_ + 2);
        return true;
    }
    // The readers start on the name line and leave the index on the "0"
    // that ends the entity.
    ++line_;
    if (name == "POLYLINE") {
        polylineStart_ = true;
        ReadDxfPolylineHeader();
    } else if (name == "VERTEX") {
        if (polylineStart_)
            ReadDxfPolylineStart();
        else
            ReadDxfVertex();
    } else if (name == "LINE") {
        ReadDxfLine();
    } else if (name == "POINT") {
        ReadDxfPoint();
    } else if (name == "ARC") {
        ReadDxfArc();
    } else {
        ReadDxfCircle();
    }
    return true;
}

std::string DxfExchange::WhatWasLeft() const {
    std::vector<std::string> parts;
    for (const auto& [kind, count] : leftOut_) parts.push_back(kind + " " + std::to_string(count));
    for (const auto& [kind, count] : doubled_)
        parts.push_back(c_.Messages.Text(kMsgDxfDoubled) + " " + kind + " " + std::to_string(count));
    if (zeroLengthLines_ > 0)
        parts.push_back(c_.Messages.Text(kMsgDxfZeroLengthLines) + " " + std::to_string(zeroLengthLines_));
    for (const auto& [kind, count] : notInPlane_)
        parts.push_back(kind + " " + c_.Messages.Text(kMsgDxfNotInPlane) + " " + std::to_string(count));
    if (closingSegments_ > 0)
        parts.push_back(c_.Messages.Text(kMsgDxfClosingSegments) + " " + std::to_string(closingSegments_));
    if (bulges_ > 0) parts.push_back(c_.Messages.Text(kMsgDxfBulges) + " " + std::to_string(bulges_));
    std::string text;
    if (!parts.empty()) {
        text = c_.Messages.Text(kMsgDxfLeftOut);
        for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? " " : ", ") + parts[i];
        text += ".";
    }
    const std::string units = UnitsThatDiffer(insUnits_, measurement_, c_.Model.MetricUnits());
    if (!units.empty()) text += (text.empty() ? "" : " ") + c_.Messages.Text(kMsgDxfUnitsDiffer) + " " + units;
    return text;
}

bool DxfExchange::ExtrusionCodes::Take(const std::string& code, float value) {
    if (code == "210") X = value;
    else if (code == "220") Y = value;
    else if (code == "230") Z = value;
    else return false;
    return true;
}

DxfExchange::Extrusion DxfExchange::ExtrusionCodes::Kind() const {
    const double length = std::sqrt(X * X + Y * Y + Z * Z);
    // No direction at all is no plane either.
    if (!(length > 0)) return Extrusion::Tilted;
    if (std::fabs(X) / length >= kAlongZ || std::fabs(Y) / length >= kAlongZ) return Extrusion::Tilted;
    return Z > 0 ? Extrusion::Up : Extrusion::Down;
}

bool DxfExchange::DropTilted(Extrusion extrusion, int n, const char* kind) {
    if (extrusion != Extrusion::Tilted) return false;
    c_.Model.Entities.DropEntitiesAfter(n - 1);
    ++notInPlane_[kind];
    return true;
}

bool DxfExchange::DropDoubled(int n, const char* kind) {
    DesignModel& m = c_.Model;
    const TGeom& g = m.Geom(n);
    const float tol = std::max(m.DrawingTolerance, 1e-6f);
    const auto q = [tol](float v) { return OnTolerance(v, tol); };
    std::array<long long, 9> key{};
    if (g.GeomType == geom_type::Circle) {
        key = {1, q(g.CentreX), q(g.CentreY), q(g.Radius)};
    } else if (g.GeomType == geom_type::AnticlockwiseArc) {
        key = {2, q(g.CentreX), q(g.CentreY), q(g.Radius), q(g.StartX), q(g.StartY), q(g.EndX), q(g.EndY)};
    } else {
        // A line drawn the other way is the same line.
        std::array<long long, 2> a{q(g.StartX), q(g.StartY)}, b{q(g.EndX), q(g.EndY)};
        if (b < a) std::swap(a, b);
        key = {3, a[0], a[1], b[0], b[1]};
    }
    if (seen_.emplace(g.Layer.Text(), key).second) return false;
    m.Entities.DropEntitiesAfter(n - 1);
    ++doubled_[kind];
    return true;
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
    const std::size_t name = line_;
    ++line_;
    while (line_ + 1 < lines.size()) {
        const auto number = GroupCode(lines[line_]);
        if (!number) {
            Fault(kMsgDxfCodeNotNumber, line_ + 1);
            return false;
        }
        if (*number == 0) return true;
        valueLine_ = line_ + 1;
        take(std::to_string(*number), lines[line_ + 1]);
        line_ += 2;
    }
    // The file ends inside the entity: nothing of it, nor of the file, is
    // taken.
    if (line_ < lines.size())
        Fault(kMsgDxfValueMissing, line_ + 1);
    else
        Fault(kMsgDxfCutOff, name + 1, lines[name]);
    return false;
}

float DxfExchange::Number(const std::string& value) {
    std::string text = shared::RemoveBlanks(value);
    if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    const shared::LeadingNumber parsed = shared::ParseLeadingNumber(text, true);
    if (parsed.Length == 0 || parsed.Length != text.size()) {
        Fault(kMsgDxfValueNotNumber, valueLine_ + 1, value);
        return 0;
    }
    if (!(std::fabs(parsed.Value) <= kMaxDxfNumber)) {
        Fault(kMsgDxfNumberTooLarge, valueLine_ + 1, value);
        return 0;
    }
    return static_cast<float>(parsed.Value);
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
        ++zeroLengthLines_;
        return;
    }
    if (DropDoubled(n, "LINE")) return;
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
    ExtrusionCodes extrusion;
    double startDegrees = 0, endDegrees = 0;
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        TGeom& g = m.Geom(n);
        if (code == "8") TakeLayer(g, value);
        else if (code == "10") g.CentreX = Number(value);
        else if (code == "20") g.CentreY = Number(value);
        else if (code == "40") g.Radius = Number(value);
        else if (code == "50") startDegrees = Number(value);
        else if (code == "51") endDegrees = Number(value);
        else if (code == "210" || code == "220" || code == "230") extrusion.Take(code, Number(value));
    });
    if (!ended) {
        UpdateArcGeom(m, n);
        return;
    }
    if (DropTilted(extrusion.Kind(), n, "ARC")) return;
    TGeom& g = m.Geom(n);
    if (extrusion.Kind() == Extrusion::Down) {
        // Seen from above, the arc runs clockwise about the mirrored centre
        // from 180 - start to 180 - end: anticlockwise the other way round.
        g.CentreX = -g.CentreX;
        const double mirroredStart = 180.0 - endDegrees;
        endDegrees = 180.0 - startDegrees;
        startDegrees = mirroredStart;
    }
    g.StartAngle = static_cast<float>(startDegrees * kDegreesToRadians);
    g.EndAngle = static_cast<float>(endDegrees * kDegreesToRadians);
    e.MinX = std::min(e.MinX, g.CentreX);
    e.MinY = std::min(e.MinY, g.CentreY);
    const double r = g.Radius;
    g.StartX = static_cast<float>(g.CentreX + r * std::cos(g.StartAngle));
    g.StartY = static_cast<float>(g.CentreY + r * std::sin(g.StartAngle));
    g.EndX = static_cast<float>(g.CentreX + r * std::cos(g.EndAngle));
    g.EndY = static_cast<float>(g.CentreY + r * std::sin(g.EndAngle));
    if (DropDoubled(n, "ARC")) return;
    UpdateArcGeom(m, n);
}

void DxfExchange::ReadDxfCircle() {
    DesignModel& m = c_.Model;
    const int n = AddDxfEntity(geom_type::Circle, type_name::Point, kDxfRed);
    DrawingExtents& e = m.Extents;
    ExtrusionCodes extrusion;
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        TGeom& g = m.Geom(n);
        if (code == "8") TakeLayer(g, value);
        else if (code == "10") g.CentreX = Number(value);
        else if (code == "20") g.CentreY = Number(value);
        else if (code == "40") g.Radius = Number(value);
        else if (code == "210" || code == "220" || code == "230") extrusion.Take(code, Number(value));
    });
    if (!ended) return;
    if (DropTilted(extrusion.Kind(), n, "CIRCLE")) return;
    TGeom& g = m.Geom(n);
    if (extrusion.Kind() == Extrusion::Down) g.CentreX = -g.CentreX;
    e.MinX = std::min(e.MinX, g.CentreX);
    e.MinY = std::min(e.MinY, g.CentreY);
    if (DropDoubled(n, "CIRCLE")) return;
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
        else if (code == "42") CountBulge(value);
    });
    if (!ended) {
        UpdateGeomDerived(m, n);
        return;
    }
    // The polyline was counted as out of the plane once, by its header.
    if (polylineExtrusion_ == Extrusion::Tilted) {
        m.Entities.DropEntitiesAfter(n - 1);
        return;
    }
    TGeom& g = m.Geom(n);
    if (polylineExtrusion_ == Extrusion::Down) g.EndX = -g.EndX;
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
        else if (code == "42") CountBulge(value);
    });
    if (polylineExtrusion_ == Extrusion::Down) polylinePen_.X = -polylinePen_.X;
    if (ended) polylineStart_ = false;
}

void DxfExchange::ReadDxfPolylineHeader() {
    // Its own point and flags are not drawn; a closed one is reported, as
    // its closing segment is not made. Its extrusion places the vertices
    // of a 2D polyline.
    int flags = 0;
    ExtrusionCodes extrusion;
    const bool ended = ReadPairs([&](const std::string& code, const std::string& value) {
        if (code == "70") flags = GroupCode(value).value_or(0);
        else if (code == "210" || code == "220" || code == "230") extrusion.Take(code, Number(value));
    });
    polylineExtrusion_ = (flags & kWorldPolyline) != 0 ? Extrusion::Up : extrusion.Kind();
    if (!ended) return;
    if (polylineExtrusion_ == Extrusion::Tilted) {
        ++notInPlane_["POLYLINE"];
        return;
    }
    if ((flags & kClosedPolyline) != 0) ++closingSegments_;
}

void DxfExchange::CountBulge(const std::string& value) {
    if (Number(value) != 0) ++bulges_;
}

void DxfExchange::ShowMessage(int number, const std::string& appended) {
    c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(number) + appended);
}

}  // namespace trunovo::design
