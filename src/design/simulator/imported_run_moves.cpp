/*
 * Turns the moves of an imported run into entities of the drawing. Each kind of move is first
 * built by the design window's own constructors, then its number goes to Mark, which adds what all
 * of them share. Mark runs last so that its values replace those the constructors left.
 */
#include "design/simulator/imported_run_moves.h"

#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/model/model_operations.h"

namespace trunovo::design {

// Red sits in the lowest byte, then green, then blue: Blue is 255 * 65536 = 16711680, and Fuchsia
// adds 255 of red to make 16711935.
std::int32_t InspectionColour(motion::EntityColour colour) {
    switch (colour) {
        case motion::EntityColour::Red: return 255;
        case motion::EntityColour::Blue: return 16711680;
        case motion::EntityColour::Green: return 32768;
        case motion::EntityColour::Fuchsia: return 16711935;
        case motion::EntityColour::Unchanged: break;
    }
    return -1;
}

int ImportedRunMoves::RunPlane() const { return model_.TurningMode() ? drawing_plane::ZX : drawing_plane::XY; }

void ImportedRunMoves::EnsureLayer(const std::string& name) { design::EnsureLayer(model_, name); }

void ImportedRunMoves::Mark(int n, motion::EntityColour colour, const std::string& layer, int programLine) {
    TGeom& g = model_.Geom(n);
    g.Plane = static_cast<std::uint16_t>(RunPlane());
    // An empty layer name or an Unchanged colour (-1) leaves the entity with what it got when it
    // was built.
    if (!layer.empty()) g.Layer = layer;
    const std::int32_t drawingColour = InspectionColour(colour);
    if (drawingColour >= 0) g.Colour = drawingColour;
    g.ProgramLine = programLine;
    g.Drawn = 0;
}

void ImportedRunMoves::AddTraverse(const motion::TraverseEntity& e) {
    design::AddTraverse(model_, e.Start, e.End);
    // Entities are numbered from 1, so the count read straight after the add is the new entity's
    // number.
    const int n = model_.EntityCount();
    TGeom& g = model_.Geom(n);
    const bool rapid = e.Type == motion::kFastTraverseEntity;
    g.GeomType = rapid ? geom_type::FastTraverse : geom_type::LinearTraverse;
    g.TypeName = rapid ? type_name::FastTraverse : type_name::LinearTraverse;
    Mark(n, e.Colour, e.Layer, e.ProgramLine);
}

void ImportedRunMoves::StoreArc(const motion::ArcEntity& e) {
    StampOptions options;
    options.Plane = RunPlane();
    const int n = AddStampedGeom(model_, options);
    TGeom& g = model_.Geom(n);
    // Any type other than clockwise is stored as anticlockwise.
    g.GeomType = static_cast<std::uint16_t>(e.Type == motion::kClockwiseArcEntity ? geom_type::ClockwiseArc
                                                                                   : geom_type::AnticlockwiseArc);
    g.CentreX = e.Centre.X;
    g.CentreY = e.Centre.Y;
    g.Radius = e.Radius;
    PlaceEnds(g, e.Start, e.End);
    // Gets only the entity's number, so centre, radius and ends must be in place before it.
    UpdateArcGeom(model_, n);
    Mark(n, e.Colour, e.Layer, e.ProgramLine);
}

void ImportedRunMoves::AddCircle(const motion::CircleEntity& e) {
    design::AddCircle(model_, e.Centre.X, e.Centre.Y, e.Radius);
    Mark(model_.EntityCount(), e.Colour, e.Layer, e.ProgramLine);
}

void ImportedRunMoves::AddDatum(const shared::Point2& at, const std::string& layer, int programLine) {
    // Both points passed are the same.
    design::AddDatum(model_, at.X, at.Y, at.X, at.Y);
    Mark(model_.EntityCount(), motion::EntityColour::Unchanged, layer, programLine);
}

}  // namespace trunovo::design
