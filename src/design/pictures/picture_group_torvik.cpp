#include "design/pictures/picture_group_torvik.h"

#include <array>

namespace trunovo::design {

void BitmapGroupTorvikClick(DesignModel& model, DrawingMouse& mouse, int index, bool& toolDesignDown) {
    constexpr std::array<int, 3> kTorvikGroups{bitmap_group::Billet, bitmap_group::MillingTool, bitmap_group::Misc};
    if (index < 0 || index >= static_cast<int>(kTorvikGroups.size())) return;
    model.BitMapGroup = kTorvikGroups[static_cast<std::size_t>(index)];
    // The tool pictures and the misc pictures first put the picture tool
    // down if it was up, as the edition always did.
    if (index != 0 && !toolDesignDown) {
        mouse.ToolDesignClick();
        toolDesignDown = true;
    }
    mouse.ToolDesignClick();
    toolDesignDown = true;
}

}  // namespace trunovo::design
