#pragma once
// The tool table: the one store of the active machine's tools, shown by the
// settings dialog's tool grid. Every cell is text; row 0 holds the column
// captions, column 0 of each tool row its label ("Tool 7"), rows 1 to 99 the
// tools. What each column means depends on the machine kind (type name,
// radius or X offset, diameter or Z offset, length offset, holder length,
// chuck length, chuck name, chuck diameter).
#include <array>
#include <string>

namespace trunovo::shared {

inline constexpr int kToolTableColumns = 9;
inline constexpr int kToolTableRows = 100;
inline constexpr int kLastToolRow = kToolTableRows - 1;
// Column 1 of a row names the tool (its pictures and design).
inline constexpr int kToolNameColumn = 1;
// Column 7 of a row names its chuck picture, or one of these markers.
inline constexpr const char* kChuckMark = "CHUCK";
inline constexpr const char* kNoChuckMark = "NOCHUCK";

struct ToolTable {
    std::array<std::array<std::string, kToolTableColumns>, kToolTableRows> Cells;

    static bool InRange(int row, int column) {
        return row >= 0 && row < kToolTableRows && column >= 0 && column < kToolTableColumns;
    }
    // The cell's text; empty outside the table.
    const std::string& Cell(int row, int column) const;
    // Does nothing outside the table.
    void SetCell(int row, int column, std::string text);
    // The cell read as a settings number (see SettingNumber); 0 outside the table.
    float Number(int row, int column) const;

    bool operator==(const ToolTable&) const = default;
};

}  // namespace trunovo::shared
