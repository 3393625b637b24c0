#pragma once
// An entity's values into the entry panel, the entity line panel and the
// cutting-data window. Coordinates in the entry panel are relative to the
// active datum; every number is written fixed with DecimalPlaces decimals
// and then in the chosen CNC format's style, so the panel reads like the
// program the format would write.
#include <functional>
#include <string>

#include "design/model/design_model.h"
#include "design/templates/post_templates.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

struct EntityValuesContext {
    DesignModel& Model;
    const shared::NumberStyle& Numbers;
    // Its cycle list and the template loaded for an entity's cycle.
    PostTemplates& Templates;
};

class EntityValues {
public:
    explicit EntityValues(const EntityValuesContext& context) : c_(context) {}

    // The cutting-data window shows its record again (it does on every
    // show; a window already shown needs telling).
    std::function<void()> ShowCuttingData;

    // Entity n into the entry panel and the entity line panel; the
    // template of its cycle loaded. A number that names no entity changes
    // nothing.
    void ShowGeomValues(int n);
    // The cycle list's item equal to entity n's type name (letter case
    // aside) chosen; of several the last; with none the choice stays.
    void SelectCycleOfGeom(int n);
    // Entity n's cutting data into the cutting-data window's record, its
    // radius into the entry panel, the feed/fast switch, the picture group
    // and the layer from it.
    void ShowCuttingDataOfGeom(int n);

    // A value as the panel shows it.
    std::string PanelNumber(float value) const;

private:
    EntityValuesContext c_;
};

}  // namespace trunovo::design
