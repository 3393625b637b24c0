/*
 * Lends the design model to the contour cycle as a scratch sheet. BeginContour copies the model's
 * state aside and empties the drawing, the cycle then adds lines and arcs, reads them back and
 * offsets them, and EndContour restores the copy. Entities are known by number, and the newest one
 * has the number EntityCount(), which is how the add methods find what they have just made. After
 * the restore, the remembered user count separates the user's entities from those drawn later.
 */
#include "app/ui/design/design_contour_drawing.h"

#include <charconv>
#include <string>

#include "design/corners/profile_offset.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"

namespace trunovo::app {

using design::DesignModel;
using design::TGeom;

// Everything of the model the cycle's drawing, selection and offset touch.
struct DesignContourDrawing::KeptDrawing {
    // A part of the model that the cycle can change needs a member here, a copy in the constructor
    // and a line in PutBack; without all three the cycle's change would stay in the user's
    // drawing.
    design::EntityStore Entities;
    design::ListChoice Layers;
    design::ToolpathStore Paths;
    design::WorkList ToolpathList, SelectedList, OrderedList;
    std::int16_t CurrentPlane = 0;
    design::PlaneChoice PlaneButtons;
    int ToolCompGroup = 0;
    design::DesignEdits Edits;
    design::CornerValues Corners;
    design::EntryPanel Entry;
    design::ViewTransform View;
    design::DrawingExtents Extents;
    design::DrawingModeState Modes;

    explicit KeptDrawing(const DesignModel& m)
        : Entities(m.Entities),
          Layers(m.ListOfLayers),
          Paths(m.Paths),
          ToolpathList(m.ToolpathList),
          SelectedList(m.SelectedList),
          OrderedList(m.OrderedList),
          CurrentPlane(m.CurrentPlane),
          PlaneButtons(m.PlaneButtons),
          ToolCompGroup(m.ToolCompGroup),
          Edits(m.Edits),
          Corners(m.Corners),
          Entry(m.Entry),
          View(m.View),
          Extents(m.Extents),
          Modes(m.Modes) {}

    void PutBack(DesignModel& m) const {
        m.Entities = Entities;
        m.ListOfLayers = Layers;
        m.Paths = Paths;
        m.ToolpathList = ToolpathList;
        m.SelectedList = SelectedList;
        m.OrderedList = OrderedList;
        m.CurrentPlane = CurrentPlane;
        m.PlaneButtons = PlaneButtons;
        m.ToolCompGroup = ToolCompGroup;
        m.Edits = Edits;
        m.Corners = Corners;
        m.Entry = Entry;
        m.View = View;
        m.Extents = Extents;
        m.Modes = Modes;
    }
};

DesignContourDrawing::DesignContourDrawing(DesignModel& model, const shared::MessageTable& messages)
    : model_(model), messages_(messages) {}

DesignContourDrawing::~DesignContourDrawing() = default;

// Must be paired with EndContour: a second call in between would replace the kept user drawing
// with the cycle's own sheet.
void DesignContourDrawing::BeginContour() {
    kept_ = std::make_unique<KeptDrawing>(model_);
    model_.Entities.Clear();
    model_.ToolpathList.Clear();
    model_.SelectedList.Clear();
    model_.OrderedList.Clear();
    // The contour lies in the milling plane, whichever the user draws in.
    model_.CurrentPlane = design::drawing_plane::XY;
    // Corners is among the kept parts, so EndContour also returns this flag to its earlier value.
    model_.Corners.ContourCycleRunning = true;
}

void DesignContourDrawing::EndContour() {
    if (kept_) kept_->PutBack(model_);
    kept_.reset();
    // Counted after the restore, so that it covers the user's entities and none of the cycle's.
    userCount_ = model_.EntityCount();
    if (OnShowDrawing) OnShowDrawing();
}

void DesignContourDrawing::AddLine(bool rapid, shared::Point2 from, shared::Point2 to) {
    design::AddTraverse(model_, from, to);
    // AddTraverse appends an entity of its own kind, so type and name are both overwritten
    // afterwards to agree with the rapid flag.
    TGeom& g = model_.Geom(model_.EntityCount());
    g.GeomType = rapid ? design::geom_type::FastTraverse : design::geom_type::LinearTraverse;
    g.TypeName = rapid ? design::type_name::FastTraverse : design::type_name::LinearTraverse;
}

void DesignContourDrawing::AddArc(bool clockwise, shared::Point2 from, shared::Point2 to, shared::Point2 centre,
                                  float radius) {
    design::AddTraverse(model_, from, to);
    const int n = model_.EntityCount();
    TGeom& g = model_.Geom(n);
    g.GeomType = clockwise ? design::geom_type::ClockwiseArc : design::geom_type::AnticlockwiseArc;
    g.CentreX = centre.X;
    g.CentreY = centre.Y;
    g.Radius = radius;
    // Comes last because the arc's derived values need the centre and radius set above.
    design::UpdateArcGeom(model_, n);
}

interpreter::ContourEntity DesignContourDrawing::Entity(int n) const {
    interpreter::ContourEntity e;
    // A number that names no entity gives a default ContourEntity, not an error.
    if (!model_.Entities.IsEntity(n)) return e;
    const TGeom& g = model_.Geom(n);
    e.Type = g.GeomType;
    e.Start = g.Start();
    e.End = g.End();
    e.Centre = g.Centre();
    e.Radius = g.Radius;
    e.StartAngle = g.StartAngle;
    e.EndAngle = g.EndAngle;
    return e;
}

void DesignContourDrawing::SetColour(int n, int colour) {
    if (model_.Entities.IsEntity(n)) model_.Geom(n).Colour = colour;
}

void DesignContourDrawing::SetFixed(int n) {
    if (model_.Entities.IsEntity(n)) model_.Geom(n).Fixed = 1;
}

// Without a distance the offset uses whatever OffsetEdit already holds, and a side that is neither
// Left nor Right leaves the side group as it was.
bool DesignContourDrawing::OffsetContour(const std::vector<int>& entities, interpreter::ContourSide side,
                                         std::optional<float> distance) {
    if (distance) {
        // The exact value: the offset reads it back as it reads a typed one.
        char text[32];
        // to_chars writes the shortest text that reads back as the same float, so 0.1f becomes
        // "0.1". It adds no terminating zero, so the end pointer marks the length.
        const auto written = std::to_chars(text, text + sizeof text, *distance);
        model_.Edits.OffsetEdit.assign(text, written.ptr);
    }
    if (side == interpreter::ContourSide::Left) model_.ToolCompGroup = 0;
    if (side == interpreter::ContourSide::Right) model_.ToolCompGroup = 1;
    model_.ToolpathList.Clear();
    for (int n : entities) {
        if (!model_.Entities.IsEntity(n)) continue;
        model_.Geom(n).Selected = 1;
        // The list keeps the caller's order, and numbers that name no entity are left out.
        model_.ToolpathList.Add(n);
    }
    model_.Corners.ContourCycleRunning = true;
    return design::OutSideButtonClick(model_, messages_);
}

void DesignContourDrawing::ColourLastEntity(int colour) {
    // With 12 user entities, a count of 12 changes nothing, while a count of 13 colours entity 13.
    if (!Inspecting() || model_.EntityCount() <= userCount_) return;
    model_.Geom(model_.EntityCount()).Colour = colour;
}

}  // namespace trunovo::app
