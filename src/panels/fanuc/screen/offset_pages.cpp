/*
 * Builds the text lines of the offset and work-shift pages from the records passed in, keeping no
 * state between calls. FirstLatheOffset and FirstMillOffset choose the page; the offset column
 * builders and PlaceOffsetCursor both start from them, so the bar meets its number only while they
 * agree. A line's index in a column is its screen row, so an added heading line moves the values
 * below it.
 */
#include "panels/fanuc/screen/offset_pages.h"

#include <algorithm>
#include <cstdio>

namespace trunovo::fanuc {

namespace {

constexpr int kLastOffset = shared::kLastToolRow;

// A cell as a page shows it: its number, 0 when the text is none.
std::string CellValue(const shared::ToolTable& tools, int row, int column, const shared::NumberStyle& numbers) {
    return numbers.Aligned(tools.Number(row, column));
}

}  // namespace

// Integer division drops to a multiple of 8: 13 gives 8, while 5 gives 0 and so 1. With nine rows
// shown, the page from 8 ends on 16, which also opens the next page.
int FirstLatheOffset(int offsetNumber) {
    const int first = (std::clamp(offsetNumber, 0, kLastOffset) / 8) * 8;
    return first == 0 ? 1 : first;
}

// 20 gives 16 and 15 gives 1. The first page lists 1 to 16, yet selecting 16 opens the page that
// starts there.
int FirstMillOffset(int offsetNumber) {
    const int first = (std::clamp(offsetNumber, 0, kLastOffset) / 16) * 16;
    return first == 0 ? 1 : first;
}

std::string OffsetNumberText(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

LatheOffsetTable LatheOffsetColumns(const PanelVariant& variant, const shared::ToolTable& tools, int offsetNumber,
                                    const shared::NumberStyle& numbers) {
    LatheOffsetTable t;
    t.N = {variant.Series21i ? "   " : "OFFSET", "NO"};
    t.X = {" ", "X"};
    t.Z = {"", "Z"};
    t.R = {" ", "R"};
    t.T = {" ", "T"};
    const int first = FirstLatheOffset(offsetNumber);
    const int last = std::min(first + kLatheOffsetRows - 1, kLastOffset);
    for (int n = first; n <= last; ++n) {
        t.N.push_back(OffsetNumberText(n));
        t.X.push_back(CellValue(tools, n, kLatheXColumn, numbers));
        t.Z.push_back(CellValue(tools, n, kLatheZColumn, numbers));
        t.R.push_back(CellValue(tools, n, kLatheRColumn, numbers));
    }
    return t;
}

MillOffsetPage MillOffsetColumns(const shared::ToolTable& tools, int offsetNumber, const shared::NumberStyle& numbers) {
    MillOffsetPage page;
    page.Left = {"  OFFSET", "  NO DATA"};
    page.Right = page.Left;
    const int first = FirstMillOffset(offsetNumber);
    for (int n = first; n < first + kMillOffsetRows; ++n) {
        // Each side is tested by itself, since the right column can pass the last offset while the
        // left still has rows.
        if (n <= kLastOffset)
            page.Left.push_back("  " + OffsetNumberText(n) + CellValue(tools, n, kMillLengthColumn, numbers));
        const int right = n + kMillOffsetRows;
        if (right <= kLastOffset)
            page.Right.push_back("  " + OffsetNumberText(right) + CellValue(tools, right, kMillLengthColumn, numbers));
    }
    return page;
}

WorkShiftPage WorkShiftColumns(const PanelVariant& variant, const shared::MachineSettings& settings,
                               const shared::Point3& workDatum, const shared::Point3& measurement,
                               const shared::NumberStyle& numbers) {
    WorkShiftPage page;
    page.Left = {" ", "WORK SHIFT", "(SHIFT VALUE)", " "};
    page.Right = {" ", "WORK SHIFT", "(MEASUREMENT)", " "};
    const auto row = [&](const char* letter, float home, float datum, float measured) {
        // Home 100 with the datum at 30 shows 70. One call fills both columns, which keeps an axis
        // on the same line in each.
        page.Left.push_back(letter + numbers.Aligned(home - datum));
        page.Right.push_back(letter + numbers.Aligned(measured));
    };
    row("X", settings.EditHomeOnX.Number(), workDatum.X, measurement.X);
    if (!variant.Lathe) row("Y", settings.EditHomeOnY.Number(), workDatum.Y, measurement.Y);
    row("Z", settings.EditHomeOnZ.Number(), workDatum.Z, measurement.Z);
    if (variant.Lathe) page.Left.push_back(" ");
    return page;
}

OffsetCursorPlace PlaceOffsetCursor(const PanelVariant& variant, const ScreenLayout& layout, const CellMetrics& cell,
                                    int offsetNumber) {
    const int h = cell.Height;
    // The bar sits on the lower edge of its row: 2 pixels below it on the
    // 21i panels, 1 pixel into it on the 0 panels.
    const int edge = variant.Series21i ? 2 : -1;
    OffsetCursorPlace place;
    if (variant.Lathe) {
        const int r = offsetNumber - FirstLatheOffset(offsetNumber);
        place.Left = layout[ScreenPart::OffsetPageN].Left;
        // The 4 counts the title row, the two heading rows and the offset's own row, as the bar is
        // placed from that row's lower edge.
        place.Top = h * (r + 4) + edge;
        return place;
    }
    const int first = FirstMillOffset(offsetNumber);
    // On the page from 16 the right column starts at 24, so 27 stands there with r = 27 - 16 - 8 =
    // 3.
    const bool right = offsetNumber >= first + kMillOffsetRows;
    const int r = offsetNumber - first - (right ? kMillOffsetRows : 0);
    place.Left = layout[right ? ScreenPart::OffsetPageCol2 : ScreenPart::OffsetPageCol1].Left + 2 * cell.Width;
    place.Top = h * (r + 4) + edge;
    return place;
}

}  // namespace trunovo::fanuc
