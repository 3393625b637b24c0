/*
 * Turns setting texts into numbers, leniently for measurements and strictly for integers, and
 * derives travel values from number settings.
 */
#include "shared/machine/machine_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "shared/text/number_parse.h"

namespace trunovo::shared {

float SettingNumber(std::string_view text) {
    // Blank text gives npos, which min cuts to the size, so substr returns an empty view instead
    // of throwing.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    return ToSingle(ParseLeadingNumber(text.substr(start), true).Value);
}

std::optional<int> SettingInteger(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(' ');
    std::string_view digits = text.substr(first, last - first + 1);
    // from_chars accepts a leading minus but no plus, so "+5" is read as "5".
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "12a" leaves the a unread and a number too large for int sets the error; both give nothing.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string NotAValidInteger(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

void ApplyTravelValues(const MachineSettings& s, MachineValues& v) {
    v.TravelLimits = {s.EditMinX.Number(), s.EditMaxX.Number(), s.EditMinY.Number(),
                      s.EditMaxY.Number(), s.EditMinZ.Number(), s.EditMaxZ.Number()};
    const AxisLimits& t = v.TravelLimits;
    // Needs the limits stored above: X from -50 to 500 gives 550, and the same with the two
    // swapped.
    v.TravelRanges = {std::fabs(t.MaxX - t.MinX), std::fabs(t.MaxY - t.MinY), std::fabs(t.MaxZ - t.MinZ)};
    v.HomePosition = {s.EditHomeOnX.Number(), s.EditHomeOnY.Number(), s.EditHomeOnZ.Number()};
    v.TurningToolFolders = {"\\Turning Tools\\", "\\Turning Chucks\\"};
}

}  // namespace trunovo::shared
