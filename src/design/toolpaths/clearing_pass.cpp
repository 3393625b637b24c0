#include "design/toolpaths/clearing_pass.h"

namespace trunovo::design {

bool IsClearingPass(const DesignModel& model, int n) {
    if (!model.Entities.IsEntity(n)) return false;
    const TGeom& g = model.Geom(n);
    // AutoMark 0: no Group or Tool Group button joined it.
    return g.Group != 0 && g.Group != n && g.SourceEntity == 0 && g.AutoMark == 0;
}

}  // namespace trunovo::design
