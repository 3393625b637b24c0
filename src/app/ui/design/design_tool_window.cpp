/*
 * Lets the tool drawing code build, change and save a tool's outline with the design window's own
 * commands. Those commands take their input from shared model state, such as the selection, the
 * work list, check boxes and text fields, instead of from arguments. Most methods therefore set
 * that state, run the command and then restore or clear it. Entities are passed by number, and the
 * add methods return the number of the entity just made. FinishToolDrawing ends the work by
 * dropping the selection and returning to the billet picture group.
 */
#include "app/ui/design/design_tool_window.h"

#include "app/ui/design/design_window_parts.h"
#include "design/corners/corner_construction.h"
#include "design/entities/entity_constructors.h"
#include "design/model/model_operations.h"
#include "design/pictures/design_bitmap.h"
#include "design/shapes/shape_tags.h"
#include "design/tooldesign/tool_design_files.h"
#include "design/transform/selection_transforms.h"
#include "shared/text/number_text.h"

namespace trunovo::app {

void DesignToolWindow::ResetProgramState() { window_.Setup().ResetProgramState(); }

void DesignToolWindow::ResetDrawing() { files_.ResetDrawing(); }

void DesignToolWindow::ClearFilletMode() {
    // Nothing half drawn or picked stays in the way of the new tool.
    model_.Modes.EndDrawing();
    model_.Modes.WindowSelecting = false;
    design::ClearSelectedGeom(model_);
}

void DesignToolWindow::EnsureLayer(const std::string& name) { design::EnsureLayer(model_, name); }

void DesignToolWindow::SelectLayerByName(const std::string& name) { design::SelectLayerByName(model_, name); }

int DesignToolWindow::AddTraverse(shared::Point2 start, shared::Point2 end) {
    // The outlines are cut at feed, whatever drawing tool was down.
    const int tool = model_.Modes.DrawTool;
    model_.Modes.DrawTool = design::draw_tool::Line;
    design::AddTraverse(model_, start, end);
    model_.Modes.DrawTool = tool;
    return model_.EntityCount();
}

int DesignToolWindow::CopyEntity(int n) {
    // Copied by value, so the source data stays valid even if adding an entity moves the stored
    // ones.
    const design::TGeom copy = model_.Geom(n);
    const int added = model_.Entities.AddGeom();
    design::TGeom& g = model_.Geom(added);
    g = copy;
    // The assignment above brings over every field, so selection and layer have to be set after
    // it: the copy starts unselected and on the currently chosen layer.
    g.Selected = 0;
    g.Layer = model_.ListOfLayers.Chosen();
    return added;
}

int DesignToolWindow::AddMiscPicture(const std::string& path, shared::Point2 corner1, shared::Point2 corner2) {
    // The group, file and picture are set before the item is added, since AddBitmapItem is given
    // only the corners. The group stays on Misc until something else changes it.
    model_.BitMapGroup = design::bitmap_group::Misc;
    model_.Dialogs.PictureFile = path;
    model_.Picture.Load(path);
    design::AddBitmapItem(model_, corner1.X, corner1.Y, corner2.X, corner2.Y);
    return model_.EntityCount();
}

int DesignToolWindow::AddBilletSquare(shared::Point2 corner1, shared::Point2 corner2) {
    design::AddBilletSquare(model_, corner1.X, corner1.Y, corner2.X, corner2.Y);
    return model_.EntityCount();
}

int DesignToolWindow::AddCircularPocket(shared::Point2 centre, float radius) {
    // The pocket is given by its centre and a point on its edge: centre (10, 5) with radius 4
    // passes (14, 5).
    design::AddCircularPocket(model_, centre.X, centre.Y, centre.X + radius, centre.Y);
    return model_.EntityCount();
}

// The chain goes into the list in the caller's order, and the radius reaches the fillet command as
// text in its edit field. AutoTrim gets its earlier value back, whereas ClosedProfile and the list
// are simply reset.
void DesignToolWindow::FilletCorners(const std::vector<int>& chain, bool closed, float radius) {
    model_.ToolpathList.Clear();
    for (const int n : chain) model_.ToolpathList.Add(n);
    model_.Corners.ClosedProfile = closed;
    model_.Edits.FilletText = shared::NumberStyle{2}.Fixed(radius);
    // The outline is cut back to its roundings, never split there: the
    // pieces beyond would be drawn in the tool's picture.
    const bool autoTrim = model_.Corners.AutoTrim;
    model_.Corners.AutoTrim = true;
    design::FilletCorner(model_);
    model_.Corners.AutoTrim = autoTrim;
    model_.Corners.ClosedProfile = false;
    model_.ToolpathList.Clear();
}

motion::ToolDrawingEntity DesignToolWindow::Entity(int n) const {
    const design::TGeom& g = model_.Geom(n);
    motion::ToolDrawingEntity e;
    e.Type = g.GeomType;
    e.Start = g.Start();
    e.End = g.End();
    e.Centre = g.Centre();
    e.Radius = g.Radius;
    return e;
}

// Makes the given entities the selection for the command that follows. The Selected mark and the
// work list are filled together, and numbers that name no entity are skipped. Callers clear the
// selection again once the command is done.
void DesignToolWindow::ListOnly(const std::vector<int>& entities) {
    design::ClearSelectedGeom(model_);
    for (const int n : entities) {
        if (!model_.Entities.IsEntity(n)) continue;
        model_.Geom(n).Selected = 1;
        model_.ToolpathList.Add(n);
    }
}

void DesignToolWindow::MoveEntities(const std::vector<int>& entities, shared::Point2 offset) {
    // The move acts on the selection, so these entities alone are shifted.
    ListOnly(entities);
    design::MoveSelection(model_, offset);
    design::ClearSelectedGeom(model_);
}

void DesignToolWindow::MirrorEntities(const std::vector<int>& entities, motion::ToolMirror mirror) {
    ListOnly(entities);
    design::EntryPanel& entry = model_.Entry;
    const bool mirrorX = entry.MirrorXChecked;
    const bool mirrorY = entry.MirrorYChecked;
    // LastPoint serves as the point to mirror about; it is set to the origin for this call, and
    // the user's last click is put back afterwards together with the two check boxes.
    const shared::Point2 about = model_.Clicks.LastPoint;
    entry.MirrorXChecked = mirror == motion::ToolMirror::X;
    entry.MirrorYChecked = mirror == motion::ToolMirror::Y;
    model_.Clicks.LastPoint = {0, 0};
    design::MirrorSelection(model_);
    entry.MirrorXChecked = mirrorX;
    entry.MirrorYChecked = mirrorY;
    model_.Clicks.LastPoint = about;
    design::ClearSelectedGeom(model_);
}

void DesignToolWindow::FillInside(const std::vector<int>& outline) {
    // An empty outline has no first entity to carry the side, and front() on an empty vector is
    // undefined.
    if (outline.empty()) return;
    ListOnly(outline);
    // "Inside 3d" tags a profile that has a side; the outline's is its
    // inside.
    model_.Geom(outline.front()).OffsetSide = 1;
    window_.Setup().Shapes().Inside3dButtonClick();
    design::ClearSelectedGeom(model_);
}

void DesignToolWindow::CentreAndDraw() {
    window_.Form().CentreClick();
    window_.Form().Redraw();
}

motion::ToolFileResult DesignToolWindow::SaveBitmap(const std::string& path) {
    // Save Bitmap, sent by the main window, saves without a dialog and shows
    // its own refusals (no billet square, a write that failed).
    design::DesignBitmapSaver& bitmaps = window_.Bitmaps();
    // The path has to be in place before the click, which takes only the sender as its argument.
    bitmaps.ToolPictureFileName = path;
    return bitmaps.SaveBitmapClick(design::BitmapSender::MainWindow) ? motion::ToolFileResult::Written
                                                                       : motion::ToolFileResult::NotWrittenShown;
}

motion::ToolFileResult DesignToolWindow::WriteTurnToolDesign(const std::string& path,
                                                             motion::ToolDesignHeader header,
                                                             const std::vector<int>& outline) {
    // The writers take the selected entities as the outline and show their
    // own failure.
    ListOnly(outline);
    design::ToolDesignFiles& designs = window_.Setup().ToolDesigns();
    designs.ToolDesignFileName = path;
    // Both internal headers use the same writer, and this flag alone tells a groove tool from a
    // plain internal one. It is cleared after writing so that the next design does not inherit it.
    designs.GrooveToolDesign = header == motion::ToolDesignHeader::InternalGroove;
    const bool written = header == motion::ToolDesignHeader::ExternalTurn ? designs.WriteExtTurnToolDesign()
                                                                          : designs.WriteIntTurnToolDesign();
    designs.GrooveToolDesign = false;
    design::ClearSelectedGeom(model_);
    return written ? motion::ToolFileResult::Written : motion::ToolFileResult::NotWrittenShown;
}

void DesignToolWindow::FinishToolDrawing() {
    design::ClearSelectedGeom(model_);
    // Set before PictureGroupsClicked, so that the form responds to the billet group and not to
    // the one used while drawing.
    model_.BitMapGroup = design::bitmap_group::Billet;
    window_.Form().PictureGroupsClicked();
    window_.Form().Redraw();
}

}  // namespace trunovo::app
