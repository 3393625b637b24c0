#pragma once
// The design window's side of the inspection import: while its inspection
// item is checked, a drawing-import run turns each move into a drawing
// entity instead of steps. The design window implements it; tests record.
#include <string>

#include "shared/geometry/geometry_types.h"

namespace trunovo::motion {

// Drawing entity types made by the import.
inline constexpr int kLinearTraverseEntity = 0;
inline constexpr int kFastTraverseEntity = 1;
inline constexpr int kClockwiseArcEntity = 2;
inline constexpr int kAnticlockwiseArcEntity = 3;

enum class EntityColour { Unchanged, Red, Blue, Green, Fuchsia };

struct TraverseEntity {
    int Type = kLinearTraverseEntity;
    shared::Point2 Start, End;
    EntityColour Colour = EntityColour::Unchanged;
    std::string Layer;
    int ProgramLine = 0;
};

struct ArcEntity {
    int Type = kClockwiseArcEntity;
    shared::Point2 Start, End, Centre;
    float Radius = 0;
    EntityColour Colour = EntityColour::Unchanged;
    std::string Layer;
    int ProgramLine = 0;
};

struct CircleEntity {
    shared::Point2 Centre;
    float Radius = 0;
    EntityColour Colour = EntityColour::Unchanged;
    std::string Layer;
    int ProgramLine = 0;
};

// The layer of a tool's entities.
inline std::string ToolLayerName(int toolRow) { return "Tool " + std::to_string(toolRow); }

class InspectionImport {
public:
    virtual ~InspectionImport() = default;
    // The design window's inspection item is checked.
    virtual bool VeskarActive() const = 0;
    // Adds the layer when the drawing lacks it.
    virtual void EnsureLayer(const std::string& name) = 0;
    virtual void AddTraverse(const TraverseEntity& entity) = 0;
    // Appends the arc entity and completes its angles.
    virtual void StoreArc(const ArcEntity& entity) = 0;
    // A round punch's hit. Only punching runs make circles; a design window
    // that takes no punch runs need not.
    virtual void AddCircle(const CircleEntity& /*entity*/) {}
    // A datum where a datum shift of the run puts it, on the layer.
    virtual void AddDatum(const shared::Point2& /*at*/, const std::string& /*layer*/, int /*programLine*/) {}
};

// No design window: nothing is ever imported.
class NoInspectionImport final : public InspectionImport {
public:
    bool VeskarActive() const override { return false; }
    void EnsureLayer(const std::string&) override {}
    void AddTraverse(const TraverseEntity&) override {}
    void StoreArc(const ArcEntity&) override {}
};

}  // namespace trunovo::motion
