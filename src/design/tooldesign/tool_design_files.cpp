#include "design/tooldesign/tool_design_files.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "design/model/design_text.h"
#include "design/tooldesign/tooldesign_messages.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "services/programs/program_file_names.h"
#include "shared/geometry/bitmap_groups.h"
#include "shared/messages/shared_messages.h"

namespace trunovo::design {
namespace {

constexpr const char* kToolingFilter = "Tooling Files(*.dsg)";
constexpr const char* kDrawingFilesFilter = "Drawing Files(*.bmp)";

const char* HeaderKind(DesignHeader header) {
    switch (header) {
        case DesignHeader::ExtTurn:
        case DesignHeader::BilletShape: return "EXT TURN";
        case DesignHeader::IntTurn: return "INT TURN";
        case DesignHeader::IntTurnGroove: return "INT TURN GROOVE";
        case DesignHeader::MillingCutter:
        case DesignHeader::PunchTool: return "CUTTER DESIGN";
    }
    return "EXT TURN";
}

}  // namespace

int ToolDesignFiles::FirstBilletSquare() const {
    const DesignModel& m = c_.Model;
    for (int n = 1; n <= m.EntityCount(); ++n)
        if (m.Geom(n).GeomType == geom_type::BilletSquare) return n;
    return 0;
}

shared::ToolDesign ToolDesignFiles::DesignHeaderOf(DesignHeader header) const {
    const DesignModel& m = c_.Model;
    shared::ToolDesign d;
    d.Kind = HeaderKind(header);
    int source = 0;
    if (header == DesignHeader::BilletShape) {
        for (int n = 1; n <= m.EntityCount() && source == 0; ++n) {
            const TGeom& g = m.Geom(n);
            if (g.GeomType == geom_type::BilletItem && g.Selected) source = n;
        }
    } else {
        source = FirstBilletSquare();
    }
    d.HasHeader = source != 0;
    if (!d.HasHeader) return d;
    const TGeom& g = m.Geom(source);
    const shared::Point2 datum = m.ActiveDatumPoint;
    const float across = std::fabs(g.StartX - g.EndX);
    const float up = std::fabs(g.StartY - g.EndY);
    switch (header) {
        case DesignHeader::MillingCutter:
            // A cutter is drawn whole across its axis: the design holds one
            // side of it.
            d.Length = d.Width = across / 2;
            d.PlainZeroShifts = true;
            break;
        case DesignHeader::PunchTool:
            d.Length = across;
            d.Width = up;
            d.PlainZeroShifts = true;
            break;
        default:
            d.Length = across;
            d.Width = up;
            d.ShiftX = datum.X - g.StartX;
            // The tip's height is the square's own start, not measured from
            // the datum; the billet shape's picture item is measured with it.
            d.ShiftY = header == DesignHeader::BilletShape ? g.StartY + datum.Y : g.StartY;
            break;
    }
    return d;
}

bool ToolDesignFiles::WriteToolOutlineElement(int n) {
    const TGeom& g = c_.Model.Geom(n);
    shared::DesignRecord r;
    switch (g.GeomType) {
        case geom_type::LinearTraverse: r.Kind = shared::DesignElement::Line; break;
        case geom_type::ClockwiseArc: r.Kind = shared::DesignElement::CwArc; break;
        case geom_type::AnticlockwiseArc: r.Kind = shared::DesignElement::CcwArc; break;
        default: return false;
    }
    const shared::Point2 d = c_.Model.ActiveDatumPoint;
    r.Start = {g.StartX - d.X, g.StartY - d.Y};
    r.End = {g.EndX - d.X, g.EndY - d.Y};
    r.Radius = g.Radius;
    r.Centre = {g.CentreX - d.X, g.CentreY - d.Y};
    shared::AppendDesignRecordLines(c_.DesignWorkList, r, c_.Numbers);
    return true;
}

int ToolDesignFiles::BuildToolDesign(DesignHeader header) {
    c_.DesignWorkList = shared::BuildToolDesignLines(DesignHeaderOf(header), c_.Numbers);
    const DesignModel& m = c_.Model;
    int written = 0;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (g.Selected && !g.Hidden && !g.Erased && WriteToolOutlineElement(n)) ++written;
    }
    return written;
}

void ToolDesignFiles::ReportWriteFailure(const std::string& path) {
    c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + path);
}

bool ToolDesignFiles::SaveDesignWorkList(const std::string& path) {
    // Whole or not at all: a failed write leaves an older design as it was.
    if (platform::WriteTextLines(platform::RealPath(path), c_.DesignWorkList)) return true;
    ReportWriteFailure(path);
    return false;
}

bool ToolDesignFiles::WriteExtTurnToolDesign() {
    BuildToolDesign(DesignHeader::ExtTurn);
    return SaveDesignWorkList(ToolDesignFileName);
}

bool ToolDesignFiles::WriteIntTurnToolDesign() {
    BuildToolDesign(GrooveToolDesign ? DesignHeader::IntTurnGroove : DesignHeader::IntTurn);
    return SaveDesignWorkList(ToolDesignFileName);
}

std::string ToolDesignFiles::TurningToolsFolder() const { return c_.InstallFolder + "\\Turning Tools\\"; }

std::string ToolDesignFiles::ToolPictureFolderPath() const { return c_.InstallFolder + c_.ToolPictureFolder; }

std::optional<std::string> ToolDesignFiles::AskSaveFile(services::FileDialogKind kind, const std::string& folder,
                                                        const char* filter, const char* extension) {
    services::FileDialogRequest request;
    request.Kind = kind;
    request.InitialFolder = platform::RealPath(folder);
    request.Filters = {{filter, std::string("*") + extension}};
    request.DefaultExtension = extension;
    const auto choice = c_.Dialogs.Run(request);
    if (!choice) return std::nullopt;
    return services::WithDefaultExtension(choice->FileName, extension);
}

std::optional<std::string> ToolDesignFiles::AskToolDesignFile(const std::string& folder) {
    return AskSaveFile(services::FileDialogKind::SaveTooling, folder, kToolingFilter, ".dsg");
}

void ToolDesignFiles::SaveExtTurnToolDesign() {
    const auto file = AskToolDesignFile(TurningToolsFolder());
    if (!file) return;
    ToolDesignFileName = *file;
    WriteExtTurnToolDesign();
}

void ToolDesignFiles::SaveIntTurnToolDesign() {
    const auto file = AskToolDesignFile(TurningToolsFolder());
    if (!file) return;
    ToolDesignFileName = *file;
    WriteIntTurnToolDesign();
}

void ToolDesignFiles::WriteCutterDesign() {
    const auto file = AskToolDesignFile(ToolPictureFolderPath());
    if (!file) return;
    BuildToolDesign(DesignHeader::MillingCutter);
    SaveDesignWorkList(*file);
}

void ToolDesignFiles::WriteCutterDesignAs() {
    const auto file = AskToolDesignFile(ToolPictureFolderPath());
    if (!file) return;
    BuildToolDesign(DesignHeader::PunchTool);
    SaveDesignWorkList(*file);
}

void ToolDesignFiles::SaveGeometryClick() {
    switch (c_.Model.BitMapGroup) {
        case bitmap_group::ExternalTurn: SaveExtTurnToolDesign(); break;
        case bitmap_group::InternalTurn: SaveIntTurnToolDesign(); break;
        case bitmap_group::MillingTool: WriteCutterDesign(); break;
        case bitmap_group::PunchNibble: WriteCutterDesignAs(); break;
        default: break;
    }
}

void ToolDesignFiles::SaveBilletShapeDesign() {
    // Sound behaviour: the billet shape is a design, not a picture, so it is
    // written as one, under the chosen name with ".dsg", from the tooling
    // dialog; a ".bmp" name would leave text where a picture is looked for.
    // Nor is a design without a line or arc written: it would have sizes
    // but no outline, a shape the simulator draws as nothing; that is said
    // before a name is asked for.
    if (BuildToolDesign(DesignHeader::BilletShape) == 0) {
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNoShapeSelected));
        return;
    }
    const auto file = AskToolDesignFile(TurningToolsFolder());
    if (!file) return;
    SaveDesignWorkList(ExtractFolderPart(*file) + ExtractFileTitle(*file) + ".dsg");
}

std::optional<ScreenRect> ToolDesignFiles::BilletSquareScreenRect(const QImage& drawing) const {
    const int n = FirstBilletSquare();
    if (n == 0) return std::nullopt;
    const TGeom& g = c_.Model.Geom(n);
    const platform::CanvasPoint a = c_.Redraw.DrawingToScreen({g.StartX, g.StartY}, drawing);
    const platform::CanvasPoint b = c_.Redraw.DrawingToScreen({g.EndX, g.EndY}, drawing);
    // Sound behaviour: both corners' pixels are inside whichever way the
    // square was dragged, so the picture never loses its far edge.
    return ScreenRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1};
}

void ToolDesignFiles::SaveShapePicture(QImage& drawing, const std::string& folder, bool internalTool) {
    // Sound behaviour: without a billet square the picture would have no
    // pixels, and an empty picture is no tool; say why instead of asking.
    const auto rect = BilletSquareScreenRect(drawing);
    if (!rect) {
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(kMsgDrawingHasNoBilletSquare));
        return;
    }
    const auto choice = AskSaveFile(services::FileDialogKind::SaveShapePicture, folder, kDrawingFilesFilter, ".bmp");
    if (!choice) return;

    c_.DesignWorkList.clear();
    const ScreenRect& r = *rect;
    QImage picture(r.Right - r.Left, r.Bottom - r.Top, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The shape alone: no billet square frame, handles or datum marks, and
    // for the internal tool no picture frames or direction arrows either.
    DrawingDisplay& display = c_.Redraw.Display();
    const DrawingDisplay before = display;
    display.DesignPictureRendering = before.DesignPictureRendering || internalTool;
    // Sound behaviour: the grid is the paper's, not the tool's; the
    // simulator would show its dots on every tool drawn with the grid on.
    display.Gridon = false;
    c_.Redraw.DrawGeomButtonClick(drawing, RedrawSender::BilletShape);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, drawing, r.Left, r.Top, picture.width(), picture.height());
    }
    display.DesignPictureRendering = before.DesignPictureRendering;
    display.Gridon = before.Gridon;
    c_.Redraw.DrawGeomButtonClick(drawing);

    // Whatever extension was typed, the simulator looks for a ".bmp".
    const std::string path = ExtractFolderPart(*choice) + ExtractFileTitle(*choice) + ".bmp";
    if (!platform::SavePictureBmp(picture, platform::RealPath(path))) ReportWriteFailure(path);
}

void ToolDesignFiles::SaveExtTurnToolPicture(QImage& drawing) { SaveShapePicture(drawing, TurningToolsFolder(), false); }

void ToolDesignFiles::SaveIntTurnToolPicture(QImage& drawing) { SaveShapePicture(drawing, TurningToolsFolder(), true); }

void ToolDesignFiles::SaveToolShapePicture(QImage& drawing) { SaveShapePicture(drawing, ToolPictureFolderPath(), false); }

void ToolDesignFiles::SavePunchShapePicture(QImage& drawing) {
    SaveShapePicture(drawing, ToolPictureFolderPath(), false);
}

void ToolDesignFiles::SaveshapeClick(QImage& drawing) {
    switch (c_.Model.BitMapGroup) {
        case bitmap_group::Billet: SaveBilletShapeDesign(); break;
        case bitmap_group::ExternalTurn: SaveExtTurnToolPicture(drawing); break;
        case bitmap_group::InternalTurn: SaveIntTurnToolPicture(drawing); break;
        case bitmap_group::MillingTool: SaveToolShapePicture(drawing); break;
        case bitmap_group::PunchNibble: SavePunchShapePicture(drawing); break;
        default: break;
    }
}

}  // namespace trunovo::design
