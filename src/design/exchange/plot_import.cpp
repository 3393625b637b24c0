#include "design/exchange/plot_import.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/exchange/hpgl_reader.h"
#include "design/files/drawing_files.h"
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::design {
namespace {

// The two numbers of a point text, split at "#" when it holds one, else at
// ","; nothing when either part is no number.
std::optional<shared::Point2> PointOf(const std::string& text) {
    const std::size_t hash = text.find('#');
    const std::size_t at = hash != std::string::npos ? hash : text.find(',');
    if (at == std::string::npos) return std::nullopt;
    shared::RecordingMessenger quiet;
    const auto x = TextToFloatChecked(std::string_view(text).substr(0, at), quiet);
    const auto y = TextToFloatChecked(std::string_view(text).substr(at + 1), quiet);
    if (!x || !y || text.size() == at + 1 || at == 0) return std::nullopt;
    return shared::Point2{*x, *y};
}

}  // namespace

void PlotImport::ChooseClipArt() {
    FileDialogDefault& dialog = c_.Defaults.OpenClipArt;
    services::FileDialogRequest request;
    request.Kind = services::FileDialogKind::OpenPlot;
    request.InitialFolder = platform::RealPath(dialog.InitialFolder);
    request.FileName = ExtractFileNamePart(dialog.FileName);
    request.Filters = {{"Plot Files(*.plt)", "*.plt"}, {"All Files(*.*)", "*.*"}};
    request.FilterIndex = 1;
    request.DefaultExtension = ".plt";
    const auto choice = c_.Dialogs.Run(request);
    if (!choice) return;
    dialog.FileName = choice->FileName;
    dialog.InitialFolder = ExtractFolderPart(choice->FileName);
}

void PlotImport::ImportClipArtPlot() {
    const std::string& file = c_.Defaults.OpenClipArt.FileName;
    plotLayerName_ = ExtractFileTitle(file);
    if (!ReadPlotFile(file, false))
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(kMsgFileNotFound) + " " + file);
}

void PlotImport::ImportFontPlot() {
    const std::string& file = c_.Defaults.OpenFontDialog.FileName;
    // All characters of one lettering share the layer named by its text.
    plotLayerName_ = c_.Model.Edits.Fontedit;
    if (!ReadPlotFile(file, true)) SkipGlyph(file);
}

void PlotImport::SkipGlyph(const std::string& name) {
    c_.Boxes.Inform(c_.Messages.Text(kMsgFileNotFound) + " " + name);
}

bool PlotImport::ReadPlotFile(const std::string& path, bool lettering) {
    extents_ = PlotExtents{};
    penUp_ = true;
    penDownSeen_ = false;
    const std::string real = platform::RealPath(path);
    if (path.empty() || !platform::FileExists(real)) return false;
    const auto lines = platform::ReadTextLines(real);
    if (!lines) return false;
    for (const std::string& line : *lines) ParseHpglLine(line, true);
    FitPlotToBox(lettering);
    firstPoint_ = true;
    penUp_ = true;
    gap_ = TextToFloatOrZero(c_.Model.Settings.GapCheck);
    for (const std::string& line : *lines) ParseHpglLine(line, false);
    return true;
}

void PlotImport::ParseHpglLine(std::string_view line, bool extentPass) {
    for (HpglStep& step : ReadHpglLine(line)) {
        if (step.What == HpglStep::PenUp) {
            penUp_ = true;
            continue;
        }
        if (step.What == HpglStep::PenDown) {
            penUp_ = false;
            penDownSeen_ = true;
            continue;
        }
        if (!extentPass) {
            if (penUp_) std::replace(step.Text.begin(), step.Text.end(), ',', '#');
            PlaceImportedPoint(step.Text);
            continue;
        }
        const auto point = PointOf(step.Text);
        // Shown once, here; the drawing pass passes over it quietly.
        if (!point) {
            c_.Boxes.Inform(step.Text);
            continue;
        }
        parsePrevious_ = parseCurrent_;
        parseCurrent_ = *point;
        const auto widen = [this](shared::Point2 p) {
            extents_.MinX = std::min(extents_.MinX, p.X);
            extents_.MaxX = std::max(extents_.MaxX, p.X);
            extents_.MinY = std::min(extents_.MinY, p.Y);
            extents_.MaxY = std::max(extents_.MaxY, p.Y);
        };
        // Where the pen went down counts; other points moved to with the
        // pen up do not.
        if (penDownSeen_) {
            widen(parsePrevious_);
            penDownSeen_ = false;
        }
        if (!penUp_) widen(parseCurrent_);
    }
}

void PlotImport::FitPlotToBox(bool lettering) {
    const MouseClickState& k = c_.Model.Clicks;
    box_ = {k.LastPoint.X, k.SecondPoint.Y, k.SecondPoint.X, k.LastPoint.Y};
    if (lettering) {
        const float s = TextToFloatOrZero(c_.Model.Edits.TextSpacing);
        const float n = static_cast<float>(c_.Model.Edits.Fontedit.size());
        const float index = static_cast<float>(k.CharIndex);
        // The cells run along the box's longer side. With a spacing so wide
        // that a cell has a negative width both rules apply in turn.
        const auto cell = [&](float& a, float& b, float length) {
            const float c = (length - (n - 1) * s) / n;
            if (a < b) {
                a += index * (c + s);
                b = a + c;
            }
            if (a > b) {
                a -= index * (c + s);
                b = a - c;
            }
        };
        const float w = std::fabs(box_.X1 - box_.X2);
        const float h = std::fabs(box_.Y1 - box_.Y2);
        if (n > 0) {
            if (w > h) cell(box_.X1, box_.X2, w);
            else cell(box_.Y1, box_.Y2, h);
        }
    }
    const float width = extents_.MaxX - extents_.MinX;
    const float height = extents_.MaxY - extents_.MinY;
    if (width != 0 && height != 0) {
        ScaleX = (box_.X2 - box_.X1) / width;
        ScaleY = (box_.Y2 - box_.Y1) / height;
    }
}

void PlotImport::PlaceImportedPoint(const std::string& text) {
    const auto point = PointOf(text);
    if (!point) return;
    const shared::Point2 p{box_.X1 + (point->X - extents_.MinX) * ScaleX,
                           box_.Y2 - (point->Y - extents_.MinY) * ScaleY};
    const bool penUp = text.find('#') != std::string::npos;
    if (firstPoint_) {
        plotPrevious_ = p;
        firstPoint_ = false;
    } else if (penUp) {
        plotPrevious_ = p;
    }
    if (std::fabs(plotPrevious_.X - p.X) > gap_ || std::fabs(plotPrevious_.Y - p.Y) > gap_) {
        AppendSegment(plotPrevious_, p, penUp);
        plotPrevious_ = p;
    }
}

void PlotImport::AppendSegment(shared::Point2 from, shared::Point2 to, bool penUp) {
    DesignModel& m = c_.Model;
    // A plot of millions of strokes must not take all memory.
    if (m.EntityCount() >= kMaxDrawingEntities) return;
    const int n = AddStampedGeom(m);
    TGeom& g = m.Geom(n);
    // Only a negative gap check lets a pen-up point through: a rapid of no
    // length.
    g.GeomType = penUp ? geom_type::FastTraverse : geom_type::LinearTraverse;
    g.TypeName = penUp ? type_name::FastTraverse : type_name::LinearTraverse;
    g.Layer = plotLayerName_;
    // A new drawing since the last import has emptied the layer list: the
    // layer is listed again, or its lines could not be reached by layer.
    if (plotLayerName_ != LastPlotLayer || m.ListOfLayers.IndexOf(plotLayerName_) < 0) {
        EnsureLayer(m, plotLayerName_);
        LastPlotLayer = plotLayerName_;
    }
    g.ChainNumber = 7;
    PlaceEnds(g, from, to);
    UpdateGeomDerived(m, n);
}

}  // namespace trunovo::design
