// Cutting values of the cutting-data window set on the selected entities.
#include "design/model/model_operations.h"
#include "shared/number_parse.h"

namespace trunovo::design {

void RetractClick(DesignModel& model, bool editMode) {
    const float retract = shared::TextToFloat(model.Cutting().RetractEdit, model.Messages());
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!g.Selected) continue;
        const int type = g.GeomType;
        // Lines, arcs, shapes, tool items, leads and the like carry a
        // retract; billet pictures and text only when edited on purpose.
        const bool carries = (type >= 0 && type <= 6) || (type >= 10 && type <= 12) || (type >= 16 && type <= 25) ||
                             type == 29;
        if (carries || (editMode && (type == 8 || type == 13))) g.Retract = retract;
    }
}

}  // namespace trunovo::design
