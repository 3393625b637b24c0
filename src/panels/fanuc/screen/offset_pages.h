#pragma once
// What the OFFSET screen's pages hold, built from the records each time a
// page is shown: the lathe offset table (five columns), the mill panels'
// two columns of length offsets, the 0 panels' work-shift page, and the
// place of the bar that underlines the selected offset number. Plain text
// lines, one per screen row of a column; the window only shows them.
#include <array>
#include <string>
#include <vector>

#include "panels/fanuc/model/panel_variant.h"
#include "panels/fanuc/screen/screen_layout.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::fanuc {

using ColumnLines = std::vector<std::string>;

// The rows a lathe table and a mill column show.
inline constexpr int kLatheOffsetRows = 9;
inline constexpr int kMillOffsetRows = 8;
// The tool-table columns of the pages: the lathe's X, Z and nose radius,
// the mill's length offset.
inline constexpr int kLatheXColumn = 2;
inline constexpr int kLatheZColumn = 3;
inline constexpr int kLatheRColumn = 4;
inline constexpr int kMillLengthColumn = 4;
// The pages' heading rows above the first offset.
inline constexpr int kOffsetHeadingRows = 2;

// The first offset a page shows around the selected number: the lathe
// pages step by 8, the mill pages by 16; a page that would start at 0
// starts at 1.
int FirstLatheOffset(int offsetNumber);
int FirstMillOffset(int offsetNumber);

// An offset number as the pages write it: two digits.
std::string OffsetNumberText(int number);

// The lathe table (21i-T, 0T): number, X, Z, R and T columns.
struct LatheOffsetTable {
    ColumnLines N, X, Z, R, T;
};
LatheOffsetTable LatheOffsetColumns(const PanelVariant& variant, const shared::ToolTable& tools, int offsetNumber,
                                    const shared::NumberStyle& numbers);

// The mill pages (21i-M, 0M): the left column from the first offset, the
// right one 8 further on; numbers of 100 and more are not written.
struct MillOffsetPage {
    ColumnLines Left, Right;
};
MillOffsetPage MillOffsetColumns(const shared::ToolTable& tools, int offsetNumber, const shared::NumberStyle& numbers);

// The 0 panels' work-shift page: the shift of each axis as the distance
// from the home position to the work datum, beside the values last
// measured. The 0T has no Y row.
struct WorkShiftPage {
    ColumnLines Left, Right;
};
WorkShiftPage WorkShiftColumns(const PanelVariant& variant, const shared::MachineSettings& settings,
                               const shared::Point3& workDatum, const shared::Point3& measurement,
                               const shared::NumberStyle& numbers);

// The top-left corner of the bar under the selected offset number, in
// screen pixels: on the row of the selected number, on the lathe table's
// number column, or two blanks into the mill page's column that holds it.
struct OffsetCursorPlace {
    int Left = 0;
    int Top = 0;
    bool operator==(const OffsetCursorPlace&) const = default;
};
OffsetCursorPlace PlaceOffsetCursor(const PanelVariant& variant, const ScreenLayout& layout, const CellMetrics& cell,
                                    int offsetNumber);

}  // namespace trunovo::fanuc
