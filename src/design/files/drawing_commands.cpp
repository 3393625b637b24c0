#include "design/entities/entity_constructors.h"
#include "design/files/drawing_files.h"
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "app/program_file_names.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

constexpr std::string_view kDrawingExtension = ".drf";

// An active datum at the origin in the plane.
void AddOriginDatum(DesignModel& model, std::int16_t plane) {
    AddDatum(model, 0, 0, 0, 0);
    TGeom& g = model.Geom(model.EntityCount());
    g.GeomType = geom_type::ActiveDatum;
    g.Plane = static_cast<std::uint16_t>(plane);
}

void ClearWorkLists(DesignModel& model) {
    model.ToolpathList.Clear();
    model.SelectedList.Clear();
    model.OrderedList.Clear();
}

// Only the numbering restarts: the format's settings hold until a template
// switches them.
void ResetWriterNumbers(DesignModel& model) {
    model.Writer.SubroutineNumber = 1;
    model.Writer.LastToolText = "-1";
}

}  // namespace

void DrawingFiles::ResetDrawing() {
    DesignModel& m = c_.Model;
    window_->ClearDrawingArea();
    m.ActiveDatumPoint = {0, 0};

    m.BitMapGroup = bitmap_group::Billet;
    window_->PictureGroupsClicked();
    m.Paths.Clear();
    m.Paths.ToolPathedit = c_.Messages.Text(kMsgDefaultToolpathName);
    ClearSelectedGeom(m);
    m.ListOfLayers.Items.clear();
    EnsureLayer(m, c_.Messages.Text(kMsgDefaultLayer));
    ClearWorkLists(m);
    ResetWriterNumbers(m);

    m.Entities.Clear();
    if (m.TurningMode()) {
        AddOriginDatum(m, drawing_plane::ZX);
    } else {
        for (const std::int16_t plane : {drawing_plane::XY, drawing_plane::XZ, drawing_plane::YZ})
            AddOriginDatum(m, plane);
    }

    m.Settings.SnapGroup = 0;
    window_->Redraw();
    m.Clicks = MouseClickState{};
    m.Modes.EndDrawing();
    m.Modes.WindowSelecting = false;
    m.View.ViewOffsetX = window_->DrawingAreaWidth() / 2;
    m.View.ViewOffsetY = window_->DrawingAreaHeight() / 2;
    window_->Redraw();
}

void DrawingFiles::NewDrawingClick() {
    if (c_.Boxes.AskYesNo(c_.Messages.Text(kMsgNewDrawing))) ResetDrawing();
}

std::optional<std::string> DrawingFiles::ChooseDrawingToOpen() {
    app::FileDialogRequest request;
    request.Kind = app::FileDialogKind::OpenDrawing;
    request.InitialFolder = platform::RealPath(Dialogs.OpenDrawingFolder);
    request.Filters = {{"Drawing File(.drf)", "*.drf"}, {"All Files(*.*)", "*.*"}};
    request.FilterIndex = 1;
    const auto choice = c_.Dialogs.Run(request);
    if (!choice) return std::nullopt;
    Dialogs.OpenDrawingFolder = ExtractFolderPart(choice->FileName);
    // The open dialog lets a name be typed; one that is not there is
    // reported before the drawing is touched.
    if (!platform::FileExists(choice->FileName)) {
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(kMsgFileNotFound) + " " + choice->FileName);
        return std::nullopt;
    }
    return choice->FileName;
}

void DrawingFiles::LoadDrawingClick() {
    DesignModel& m = c_.Model;
    window_->EnableDrawingInput(false);
    if (!m.TurningMode()) {
        m.PlaneButtons.Press(drawing_plane::XY);
        UpdatePlaneFromButtons(m);
    }
    if (const auto file = ChooseDrawingToOpen()) {
        m.ListOfLayers.Items.clear();
        ClearWorkLists(m);
        m.Clicks.IgnoreNextClick = false;
        ResetWriterNumbers(m);
        ResetDrawing();
        ReadDrawingFile(*file, 0, true);
        ActivateDatumForPlane(m);
        window_->ResizeDesignImages();
        window_->Redraw();
        m.Settings.DrawingName = ExtractFileTitle(*file);
        window_->CentreView();
    }
    window_->EnableDrawingInput(true);
}

void DrawingFiles::StoreDrawingClick() {
    app::FileDialogRequest request;
    request.Kind = app::FileDialogKind::StoreDrawing;
    request.InitialFolder = platform::RealPath(SnapshotFolder());
    request.FileName = ExtractFileNamePart(Dialogs.StoreDrawingFileName);
    request.Filters = {{"Drawing Files(*.drf)", "*.drf"}};
    request.FilterIndex = 1;
    request.DefaultExtension = std::string(kDrawingExtension);
    const auto choice = c_.Dialogs.Run(request);
    if (!choice) return;
    const std::string file = app::WithDefaultExtension(choice->FileName, kDrawingExtension);
    WriteDrawingFile(file, false);
    Dialogs.StoreDrawingFileName = file;
}

void DrawingFiles::AppendDrawingClick() {
    const auto file = ChooseDrawingToOpen();
    if (!file) return;
    c_.Model.Clicks.IgnoreNextClick = false;
    ReadDrawingFile(*file, c_.Model.EntityCount(), true);
    window_->Redraw();
}

void DrawingFiles::EraseClick() {
    DesignModel& m = c_.Model;
    WriteDrawingFile(SnapshotPath(kUndoSnapshot), true);
    m.SelectedList.Clear();
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        if (!g.Selected || g.Hidden || g.Fixed) continue;
        m.Entities.EraseGeom(n);
    }
    ClearWorkLists(m);
    window_->Redraw();
}

}  // namespace trunovo::design
