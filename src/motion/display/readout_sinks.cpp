/*
 * Maps a read-out field to its control name by using the enumerator's value as a table index.
 */
#include "motion/display/readout_sinks.h"

namespace trunovo::motion {

const char* ReadoutFieldName(ReadoutField field) {
    // The names keep the enumerators' order, so both must change together.
    static constexpr std::array<const char*, kReadoutFieldCount> kNames = {
        "FeedLabel", "ToolLabel", "Speedlabel", "FeedEdit",   "ToolEdit",   "SpeedEdit",  "XLabel",     "Ylabel",
        "Zlabel",    "X_Axes",    "Y_AXes",     "Z_AXes",     "x_axes",     "y_axes",     "z_axes",     "X_axes155",
        "Y_axes155", "Z_Axes155", "LabelXSign", "LabelYSign", "LabelZsign", "DatumZedit", "YposEDit",   "ZposEdit"};
    const auto index = static_cast<std::size_t>(field);
    // A value past the table gives an empty name.
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace trunovo::motion
