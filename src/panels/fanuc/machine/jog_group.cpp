/*
 * Looks up a jog step by index in one of two unit tables.
 */
#include "panels/fanuc/machine/jog_group.h"

namespace trunovo::fanuc {

std::optional<float> JogGroupIncrement(int index, bool metric) {
    constexpr std::array<float, 5> kMetric = {10.0f, 5.0f, 1.0f, 0.1f, 0.01f};
    constexpr std::array<float, 5> kInch = {10.0f, 5.0f, 0.1f, 0.01f, 0.001f};
    // Both tables have five entries, so this check covers either lookup.
    if (index < 0 || index >= static_cast<int>(kMetric.size())) return std::nullopt;
    return metric ? kMetric[static_cast<std::size_t>(index)] : kInch[static_cast<std::size_t>(index)];
}

}  // namespace trunovo::fanuc
