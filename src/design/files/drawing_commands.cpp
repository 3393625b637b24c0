#include <string_view>

#include <QByteArrayView>
#include <QCryptographicHash>

#include "design/entities/entity_constructors.h"
#include "design/files/drawing_fields.h"
#include "design/files/drawing_files.h"
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "services/programs/program_file_names.h"
#include "platform/memory_release.h"
#include "platform/paths.h"
#include "shared/text/text_clean.h"

namespace trunovo::design {
namespace {

constexpr std::string_view kDrawingExtension = ".drf";
// What the store dialog offers for a drawing never stored.
constexpr std::string_view kUntitledDrawing = "Untitled.drf";
// The selection is no change worth storing.
constexpr int kSelectedCode = 18;

bool IsDatum(const TGeom& g) {
    return g.GeomType == geom_type::Datum || g.GeomType == geom_type::ActiveDatum;
}

// A snapshot file is overwritten by the next mouse press, undo or
// contour cycle: a drawing stored under its name would not last.
bool IsSnapshotName(const std::string& file) {
    const std::string name = shared::UpperAscii(ExtractFileNamePart(file));
    for (const std::string_view snapshot : {kUndoSnapshot, kRedoSnapshot, kCycle72Snapshot})
        if (name == shared::UpperAscii(snapshot)) return true;
    return false;
}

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

std::string DrawingFiles::KeptContent() const {
    const DesignModel& m = c_.Model;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Each line with its length first, so that no two lists of lines give
    // the same stream.
    const auto add = [&digest](std::string_view line) {
        const std::string size = std::to_string(line.size()) + ":";
        digest.addData(QByteArrayView(size.data(), static_cast<qsizetype>(size.size())));
        digest.addData(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    };
    // Every code, whatever the machine kind: a switch of kind changes what
    // a file would hold, not the drawing.
    const std::vector<int>& codes = RecordCodes(true);
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (g.Erased || IsDatum(g)) continue;
        add(kNewGeomLine);
        for (const int code : codes)
            if (code != kSelectedCode) add(FieldText(g, code, c_.Numbers));
    }
    const ToolpathStore& paths = m.Paths;
    for (int i = 0; i <= paths.LastToolpath(); ++i) {
        const Ttoolpath& path = paths.Toolpaths[static_cast<std::size_t>(i)];
        add(path.Name);
        for (const std::string& item : path.Items.Lines) add(item);
    }
    const QByteArray result = digest.result();
    return std::string(result.constData(), static_cast<std::size_t>(result.size()));
}

bool DrawingFiles::HasUnsavedEntities() const {
    const DesignModel& m = c_.Model;
    bool live = false;
    for (int n = 1; n <= m.EntityCount() && !live; ++n) live = !m.Geom(n).Erased && !IsDatum(m.Geom(n));
    return live && KeptContent() != keptContent_;
}

void DrawingFiles::ForgetDrawingFile() {
    drawingFile_.clear();
    c_.Model.Settings.DrawingName = DrawingSettings{}.DrawingName;
}

void DrawingFiles::MarkDrawingKept() {
    keptContent_ = KeptContent();
    letGo_.reset();
}

bool DrawingFiles::MayThrowAwayDrawing() {
    if (!HasUnsavedEntities()) return true;
    std::string content = KeptContent();
    if (letGo_ && *letGo_ == content) return true;
    switch (c_.Boxes.AskYesNoCancel(c_.Messages.Text(kMsgStoreUnsavedDrawing))) {
        case platform::Answer::Yes: return StoreDrawingClick();
        case platform::Answer::No:
            // Let go for this command only: whether the drawing really goes
            // is for the command to find out.
            letGo_ = std::move(content);
            return true;
        case platform::Answer::Cancel: break;
    }
    return false;
}

bool DrawingFiles::MayStartNewDrawing() {
    // Unsaved work gets the store question; a drawing with nothing to lose
    // the plain one.
    if (HasUnsavedEntities()) return MayThrowAwayDrawing();
    return c_.Boxes.AskYesNo(c_.Messages.Text(kMsgNewDrawing));
}

void DrawingFiles::StartedAfresh() {
    ForgetDrawingFile();
    MarkDrawingKept();
}

void DrawingFiles::NewDrawingClick() {
    const DrawingCommand command(*this);
    if (!MayStartNewDrawing()) return;
    ResetDrawing();
    StartedAfresh();
}

std::optional<std::string> DrawingFiles::ChooseDrawingToOpen() {
    services::FileDialogRequest request;
    request.Kind = services::FileDialogKind::OpenDrawing;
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
    DrawingCommand command(*this);
    if (!command.MayThrowAwayDrawing()) return;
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
        drawingFile_ = *file;
        MarkDrawingKept();
        // What the read and the old drawing freed goes back to the system.
        platform::ReturnFreedMemory();
        window_->CentreView();
    }
    window_->EnableDrawingInput(true);
}

bool DrawingFiles::StoreDrawingClick() {
    services::FileDialogRequest request;
    request.Kind = services::FileDialogKind::StoreDrawing;
    // The drawing's own file, where it has one; the snapshot's name the
    // dialog also remembers is never offered.
    request.InitialFolder =
        platform::RealPath(drawingFile_.empty() ? SnapshotFolder() : ExtractFolderPart(drawingFile_));
    request.FileName = drawingFile_.empty() ? std::string(kUntitledDrawing) : ExtractFileNamePart(drawingFile_);
    request.Filters = {{"Drawing Files(*.drf)", "*.drf"}};
    request.FilterIndex = 1;
    request.DefaultExtension = std::string(kDrawingExtension);
    const auto choice = c_.Dialogs.Run(request);
    if (!choice) return false;
    const std::string file = services::WithDefaultExtension(choice->FileName, kDrawingExtension);
    if (IsSnapshotName(file)) {
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(kMsgSnapshotNameRefused) + " " +
                                              ExtractFileNamePart(file));
        return false;
    }
    // The dialog's file moves the snapshots, written or not.
    Dialogs.StoreDrawingFileName = file;
    if (!WriteDrawingFile(file, false)) return false;
    drawingFile_ = file;
    c_.Model.Settings.DrawingName = ExtractFileTitle(file);
    MarkDrawingKept();
    platform::ReturnFreedMemory();
    return true;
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
