/*
 * Gives bounds-checked access to the table's text cells, so a row or column outside it reads as
 * empty text and a write there is dropped.
 */
#include "shared/tooling/tool_table.h"

#include "shared/machine/machine_settings.h"

namespace trunovo::shared {

const std::string& ToolTable::Cell(int row, int column) const {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    if (!InRange(row, column)) return kNone;
    return Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void ToolTable::SetCell(int row, int column, std::string text) {
    if (InRange(row, column)) Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

float ToolTable::Number(int row, int column) const { return SettingNumber(Cell(row, column)); }

}  // namespace trunovo::shared
