/*
 * Hands entity records to the circle intersection as values.
 */
#include "design/model/entity_drawing.h"

namespace trunovo::design {

shared::GeometryEntity EntityGeometryDrawing::Entity(int number) const {
    // Geom also answers for element 0 and the spare, so IsEntity must decide.
    if (!entities_.IsEntity(number)) return {};
    const TGeom& g = entities_.Geom(number);
    return {g.GeomType, g.Start(), g.End(), g.Centre(), g.Radius};
}

}  // namespace trunovo::design
