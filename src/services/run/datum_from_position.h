#pragma once
// Taking a work datum from where the tool stands: the DATUM keys of the
// control panels and of the main window. A lathe's X datum is measured on
// the part, so the operator gives the diameter just turned.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shared/geometry/coordinate_resolution.h"

namespace trunovo::services {

inline constexpr int kMsgTouchedDiameterCaption = 630;
inline constexpr int kMsgTouchedDiameterPrompt = 698;

// The whole text as one decimal number (blanks around it allowed, a comma
// read as the point); nothing for any other text.
std::optional<float> ParseWholeNumber(std::string_view text);

struct DatumFromPosition {
    bool TurningMode = false;
    bool AutoToolOffsets = false;
    // Asks for the touched diameter; nothing when the operator cancels.
    std::function<std::optional<std::string>()> AskDiameter;
};

// WorkDatum of the axis (0 X, 1 Y, 2 Z) from ToolPosition. On a lathe X is
// 0 with automatic offsets, else the position less half the diameter given
// (an answer that is not a number leaves the datum). Z also switches the
// tool-length offset on unless offsets are automatic. Returns false when
// the datum was left as it was.
bool SetDatumFromPosition(shared::CoordinateState& s, int axis, const DatumFromPosition& how);

}  // namespace trunovo::services
