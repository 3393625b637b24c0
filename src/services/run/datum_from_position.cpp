/*
 * Sets one axis of the work datum from the tool position, asking for a diameter only on a lathe's
 * X without automatic offsets.
 */
#include "services/run/datum_from_position.h"

#include <string>

#include "shared/text/number_parse.h"

namespace trunovo::services {

std::optional<float> ParseWholeNumber(std::string_view text) {
    std::string cleaned(text);
    // Only the first comma becomes a point, so "25,4" reads as 25.4 while a second comma stays in
    // the text.
    if (const std::size_t comma = cleaned.find(','); comma != std::string::npos) cleaned[comma] = '.';
    std::size_t first = 0;
    while (first < cleaned.size() && cleaned[first] == ' ') ++first;
    std::size_t last = cleaned.size();
    while (last > first && cleaned[last - 1] == ' ') --last;
    const std::string_view body = std::string_view(cleaned).substr(first, last - first);
    if (body.empty()) return std::nullopt;
    const shared::LeadingNumber number = shared::ParseLeadingNumber(body, false);
    // The number must use up the whole trimmed text, so "25mm" is refused instead of being read as
    // 25.
    if (number.Length != body.size()) return std::nullopt;
    const float value = shared::ToSingle(number.Value);
    return value;
}

bool SetDatumFromPosition(shared::CoordinateState& s, int axis, const DatumFromPosition& how) {
    switch (axis) {
        case 0:
            if (!how.TurningMode) {
                s.WorkDatum.X = s.ToolPosition.X;
            } else if (how.AutoToolOffsets) {
                s.WorkDatum.X = 0;
            } else {
                const std::optional<std::string> answer = how.AskDiameter ? how.AskDiameter() : std::nullopt;
                const std::optional<float> diameter = answer ? ParseWholeNumber(*answer) : std::nullopt;
                // A missing question, a cancelled one and an unreadable answer all end here,
                // before WorkDatum is touched.
                if (!diameter) return false;
                // X positions are radii here: with the tool at 40 and a diameter of 30 the datum
                // becomes 40 - 15 = 25.
                s.WorkDatum.X = s.ToolPosition.X - *diameter / 2.0f;
            }
            return true;
        case 1:
            s.WorkDatum.Y = s.ToolPosition.Y;
            return true;
        case 2:
            s.WorkDatum.Z = s.ToolPosition.Z;
            s.ToolOffsetActive = how.AutoToolOffsets ? 0 : 1;
            return true;
        default:
            return false;
    }
}

}  // namespace trunovo::services
