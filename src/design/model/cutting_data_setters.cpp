// Cutting values of the cutting-data window set on the selected entities.
#include "design/model/model_operations.h"
#include "design/model/selection_setters.h"
#include "shared/number_parse.h"

namespace trunovo::design {

void RetractClick(DesignModel& model, bool editMode) {
    const float retract = shared::TextToFloat(model.Cutting().RetractEdit, model.Messages());
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!g.Selected) continue;
        if (CarriesCuttingValues(g.GeomType, editMode)) g.Retract = retract;
    }
}

}  // namespace trunovo::design
