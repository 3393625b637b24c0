// The press, move and release of the drawing image, the tool buttons and
// Redo.
#include "design/mouse/drawing_mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/model/model_operations.h"
#include "design/mouse/mouse_messages.h"
#include "design/mouse/mouse_picking.h"
#include "design/mouse/reverse_entity.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

bool EditSelectOrOffset(const DrawingModeState& modes) {
    return modes.IsDown(ModeButton::EditGeom) || modes.IsDown(ModeButton::SelectGeom) ||
           modes.IsDown(ModeButton::OffsetGeom);
}

// The picture item the tool button makes for each picture group.
constexpr int kPictureToolOfGroup[] = {22, 24, 20, 21, 19, 19, 23};

// A hand that clicks moves the mouse a pixel or two; further is a drag.
constexpr int kDragPixels = 3;

}  // namespace

void DrawingMouse::Repaint(QImage& image) { c_.Redraw.DrawGeomButtonClick(image); }

void DrawingMouse::DrawPreview(QImage& image, platform::PenMode mode) {
    const RubberBand& rb = c_.Redraw.Display().Rubber;
    c_.Redraw.DrawRubberBand(image, rb.RubberStart.X, rb.RubberStart.Y, rb.RubberEnd.X, rb.RubberEnd.Y, mode);
}

void DrawingMouse::Image1MouseDown(QImage& image, MouseButton button, int x, int y) {
    if (!c_.DesignReady) return;
    DesignModel& m = c_.Model;
    m.Clicks.FirstJoin = 1;
    m.Clicks.ButtonHeld = true;
    // The right button only ends a drawing; with none in progress it does
    // nothing at all.
    if (m.Modes.IsDown(ModeButton::DrawGeom) && button == MouseButton::Right && !m.Modes.FirstPointTaken) return;
    BeginDrawingPress(image, x, y, button);
}

void DrawingMouse::WriteUndoSnapshot() { c_.Files.WriteDrawingFile(c_.Files.SnapshotPath(kUndoSnapshot), true); }

void DrawingMouse::BeginDrawingPress(QImage& image, int x, int y, MouseButton button) {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    DrawingModeState& modes = m.Modes;
    const int tool = modes.DrawTool;
    const bool tangentTool = tool == draw_tool::ClockwiseTangentArc || tool == draw_tool::AnticlockwiseTangentArc;
    if (tangentTool && m.ToolpathList.Empty() && modes.IsDown(ModeButton::DrawGeom)) {
        modes.FirstPointTaken = false;
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNothingToContinue));
        return;
    }
    k.SavedSnapChoice = m.Settings.SnapGroup;
    if (tool == draw_tool::Fill) m.Settings.SnapGroup = snap_group::UserPoint;
    if (modes.IsDown(ModeButton::Pan)) c_.Redraw.BeginPan(x, y);
    if (modes.IsDown(ModeButton::Zoom) || modes.IsDown(ModeButton::Pan)) return;
    // The undo snapshot writes the whole drawing: it is taken only before
    // a press that may change the drawing. Zoom and pan change the view,
    // a click in Select mode the selection alone, unless it turns an
    // entity round (below); undo then goes back past the last real change.
    const bool selecting = modes.IsDown(ModeButton::SelectGeom);
    if (!selecting) WriteUndoSnapshot();

    PickByMode(m, x, y);
    // Away from every handle a left click takes the mouse point itself, for
    // this click only; the user's own choice stays saved for the release.
    if (!k.PointValid && !modes.IsDown(ModeButton::EditGeom) && button == MouseButton::Left)
        m.Settings.SnapGroup = snap_group::UserPoint;
    SnapMousePoint(image, x, y);

    if (EditSelectOrOffset(modes) && m.EntityCount() >= 1) {
        if (k.PickedEntity < 0 || k.PickedEntity > m.EntityCount()) return;
        const bool endHandle = k.PickGroup == pick_group::StartPoint || k.PickGroup == pick_group::EndPoint;
        const bool midByRight = k.PickGroup == pick_group::MidPoint && button == MouseButton::Right;
        if (m.Geom(k.PickedEntity).Selected && (endHandle || midByRight)) {
            if (selecting) WriteUndoSnapshot();
            ReverseEntity(m, k.PickedEntity);
            c_.Values.ShowGeomValues(k.PickedEntity);
        }
        if (k.PickGroup == pick_group::UserPoint && modes.IsDown(ModeButton::SelectGeom)) {
            modes.WindowSelecting = true;
            c_.Entry.SetupEntryPanel();
        }
    }
    if ((modes.IsDown(ModeButton::DrawGeom) || modes.WindowSelecting) && k.PointValid) {
        BeginRubberBand(image, x, y);
        if (!modes.FirstPointTaken) {
            firstPress_ = {x, y};
            modes.FirstPointTaken = true;
            c_.Entry.SetupEntryPanel();
            modes.ClickStage = 1;
        } else if (modes.ClickStage == 1) {
            modes.ClickStage = 2;
        }
    }
}

void DrawingMouse::Image1MouseMove(QImage& image, int x, int y) {
    if (!c_.DesignReady) return;
    TrackMouse(image, x, y);
}

void DrawingMouse::TrackMouse(QImage& image, int x, int y) {
    DesignModel& m = c_.Model;
    DrawingModeState& modes = m.Modes;
    RubberBand& rb = c_.Redraw.Display().Rubber;
    if (c_.ZoomPending && modes.IsDown(ModeButton::DrawGeom)) {
        // The view changed under a drawing in progress: its preview comes
        // back on the new picture.
        if (modes.FirstPointTaken) {
            Repaint(image);
            rb.RubberStart = c_.Redraw.DrawingToScreen(m.Clicks.LastPoint, image);
            DrawPreview(image, platform::PenMode::NotXor);
        }
        c_.ZoomPending = false;
    }
    if (c_.Redraw.Display().Panning) c_.Redraw.PanView(image, x, y);

    PickByMode(m, x, y);
    SnapMousePoint(image, x, y);
    const ImagePixel snapped = m.Clicks.SnapScreenPoint;
    if ((modes.IsDown(ModeButton::DrawGeom) || modes.WindowSelecting) && modes.FirstPointTaken) {
        // Drawn not-XOR: the old preview goes, the new one comes.
        DrawPreview(image, platform::PenMode::NotXor);
        rb.RubberEnd = {snapped.X, snapped.Y};
        DrawPreview(image, platform::PenMode::NotXor);
    }
    if (modes.IsDown(ModeButton::Mirror) && modes.FirstPointTaken) {
        c_.Redraw.DrawMirrorLine(image);
        rb.RubberEnd = {snapped.X, snapped.Y};
        c_.Redraw.DrawMirrorLine(image);
    }
}

void DrawingMouse::Image1MouseUp(QImage& image, MouseButton button, int x, int y) {
    if (!c_.DesignReady) return;
    DesignModel& m = c_.Model;
    DrawingModeState& modes = m.Modes;
    if (!m.Clicks.ButtonHeld) return;
    m.Clicks.ButtonHeld = false;
    if (modes.IsDown(ModeButton::DrawGeom) && button == MouseButton::Right) {
        if (!modes.FirstPointTaken) return;
        // The right button cancels the drawing in progress.
        DrawPreview(image, platform::PenMode::NotXor);
        modes.EndDrawing();
        Repaint(image);
        return;
    }
    clickSelection_ = ClickSelection::None;
    if (DraggedPictureFrame(button, x, y)) {
        // The frame dragged out is the item: its second corner is the
        // point under the release, taken as the drag took it, and the item
        // is placed now rather than left waiting for another click.
        PickByMode(m, x, y);
        SnapMousePoint(image, x, y);
        modes.ClickStage = 2;
    }
    HandleDrawingClick(image, x, y, button);
    if (modes.IsDown(ModeButton::SelectGeom) || modes.IsDown(ModeButton::OffsetGeom)) {
        const int n = m.Clicks.PickedEntity;
        if (n >= 0 && n <= m.EntityCount()) {
            ReleaseOnGroup();
            Repaint(image);
        }
    }
    if (modes.IsDown(ModeButton::Zoom)) ZoomToBilletSquare(image);
}

bool DrawingMouse::DraggedPictureFrame(MouseButton button, int x, int y) const {
    const DrawingModeState& modes = c_.Model.Modes;
    const int tool = modes.DrawTool;
    return button == MouseButton::Left && modes.IsDown(ModeButton::DrawGeom) && modes.FirstPointTaken &&
           modes.ClickStage == 1 && tool >= draw_tool::FirstPicture && tool <= draw_tool::LastPicture &&
           (std::abs(x - firstPress_.X) > kDragPixels || std::abs(y - firstPress_.Y) > kDragPixels);
}

void DrawingMouse::ReleaseOnGroup() {
    DesignModel& m = c_.Model;
    TGeom& g = m.Geom(m.Clicks.PickedEntity);
    if (g.Group == 0) return;
    m.Clicks.CurrentGroup = g.Group;
    if (clickSelection_ == ClickSelection::Selected) {
        // The click listed the member on its own; the whole group is listed
        // instead, the clicked member with the others.
        g.Selected = 0;
        if (!m.ToolpathList.Empty()) m.ToolpathList.Lines.pop_back();
        SelectGroup(m, true);
    } else if (clickSelection_ == ClickSelection::Deselected) {
        // A deselected group leaves the work list whole, so that no member
        // is worked on without being selected.
        SelectGroup(m, false);
        for (int n = 1; n <= m.EntityCount(); ++n) {
            if (m.Geom(n).Group != g.Group) continue;
            while (m.ToolpathList.RemoveFirst(n)) {
            }
        }
    }
}

void DrawingMouse::ZoomToBilletSquare(QImage& image) {
    DesignModel& m = c_.Model;
    if (!FindBilletSquare(m)) return;
    const ScreenRect& r = m.Geom(m.BilletSquareEntity).BitmapRect;
    window_->ScrollToOrigin();
    const float height = static_cast<float>(std::max(1, window_->DrawingAreaHeight()));
    const float width = static_cast<float>(std::max(1, window_->DrawingAreaWidth()));
    float ratio = std::max(std::fabs(static_cast<float>(r.Top) - static_cast<float>(r.Bottom)) / height,
                           std::fabs(static_cast<float>(r.Right) - static_cast<float>(r.Left)) / width);
    if (!(ratio > 1)) ratio = 1;
    window_->ResizeDesignImages();
    if (ratio == 1) window_->FormResize();
    Repaint(image);
}

// ---- Tool buttons.

void DrawingMouse::ChooseTool(int tool) {
    // Another tool: a point the last one took is not the new one's first,
    // nor is a selection window still open the new tool's business.
    DropPendingPoints();
    c_.Model.Modes.DrawTool = tool;
    c_.Entry.SetupEntryPanel();
    EnsureDrawMode();
}

void DrawingMouse::DropPendingPoints() {
    c_.Model.Modes.EndDrawing();
    c_.Model.Modes.WindowSelecting = false;
}

void DrawingMouse::ClipArtButtonClick() {
    DropPendingPoints();
    c_.Model.Modes.DrawTool = draw_tool::ClipArt;
    c_.Entry.SetupEntryPanel();
    c_.Plots.ChooseClipArt();
    EnsureDrawMode();
}

void DrawingMouse::ClwArcButtonClick() {
    const int group = c_.Model.Modes.PointGroup;
    ChooseTool(group == point_group::Tangent      ? draw_tool::ClockwiseTangentArc
               : group == point_group::ThreePoint ? draw_tool::ClockwiseThreePointArc
                                                  : draw_tool::ClockwiseArc);
}

void DrawingMouse::AntiClwArcButtonClick() {
    const int group = c_.Model.Modes.PointGroup;
    ChooseTool(group == point_group::Tangent      ? draw_tool::AnticlockwiseTangentArc
               : group == point_group::ThreePoint ? draw_tool::AnticlockwiseThreePointArc
                                                  : draw_tool::AnticlockwiseArc);
}

void DrawingMouse::CircleButtonClick() {
    const int group = c_.Model.Modes.PointGroup;
    ChooseTool(group == point_group::Tangent      ? draw_tool::CircleTangent
               : group == point_group::ThreePoint ? draw_tool::CircleThreePoint
                                                  : draw_tool::CircleTwoPoint);
}

void DrawingMouse::ToolDesignClick() {
    const int group = c_.Model.BitMapGroup;
    const bool known = group >= 0 && group < static_cast<int>(std::size(kPictureToolOfGroup));
    ChooseTool(known ? kPictureToolOfGroup[group] : draw_tool::FirstPicture);
}

void DrawingMouse::EnsureDrawMode() {
    if (!c_.Model.Modes.IsDown(ModeButton::DrawGeom)) c_.Modes.DrawGeomClick();
}

void DrawingMouse::RedoClick(QImage& image) {
    const std::string path = c_.Files.SnapshotPath(kRedoSnapshot);
    if (!platform::FileExists(platform::RealPath(path))) return;
    c_.Files.ReadDrawingFile(path, 0, false);
    c_.Modes.ClearSelectedGeomClick();
    Repaint(image);
}

}  // namespace trunovo::design
