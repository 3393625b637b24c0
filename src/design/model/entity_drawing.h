#pragma once
// The entity table as the plane geometry's circle intersection sees it, so
// that crossings are kept only where they lie on the real entities.
#include "design/model/entity_store.h"
#include "shared/geometry/geometry_drawing.h"

namespace trunovo::design {

class EntityGeometryDrawing final : public shared::GeometryDrawing {
public:
    EntityGeometryDrawing(const EntityStore& entities, const shared::IntersectionModes& modes)
        : entities_(entities), modes_(modes) {}

    // Entities 1 to EntityCount; any other number is the default record.
    shared::GeometryEntity Entity(int number) const override;
    shared::IntersectionModes Modes() const override { return modes_; }

private:
    const EntityStore& entities_;
    const shared::IntersectionModes& modes_;
};

}  // namespace trunovo::design
