#pragma once
// Which cutting-data fields a post template asks for, and where they stand.
// A template line that is exactly one of the parameter texts ("?FEED",
// "?TOOL", ...) shows that field; the fields follow the template's order,
// 30 pixels apart, and a text given twice moves its field down and leaves
// a gap where it stood first.
#include <string>
#include <vector>

namespace trunovo::shared {

struct CuttingDataParameter {
    // The template line, upper case, nothing else on it.
    const char* Line;
    // The cutting-data window's edit the line shows.
    const char* Edit;
};
const std::vector<CuttingDataParameter>& CuttingDataParameters();

struct CuttingDataPlace {
    std::string Edit;
    int Top = 0;
};

struct CuttingDataLayout {
    // Where every edit's left edge stands; the labels stand at 5.
    int EditLeft = 0;
    // The fields shown, each at its last place.
    std::vector<CuttingDataPlace> Shown;
    // The top after the last field: where the button panel starts.
    int EndTop = 0;
};

inline constexpr int kCuttingDataFirstTop = 6;
inline constexpr int kCuttingDataRowStep = 30;
inline constexpr int kCuttingDataLabelLeft = 5;

// The layout of a template's parameter lines; panelWidth is the width of
// the design window's coordinate panel, which sets the edits' left edge.
CuttingDataLayout LayoutCuttingData(const std::vector<std::string>& templateLines, int panelWidth);

}  // namespace trunovo::shared
