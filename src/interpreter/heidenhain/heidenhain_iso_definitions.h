#pragma once
// The definition blocks of a Heidenhain ISO program, which move nothing:
//   G54 X.. Y.. Z..          datum shift ("G91" before a letter: added)
//   G30 X.. Y.. Z..          the blank's first corner
//   G31 X.. Y.. Z..          the blank's second corner
//   G99 T.. R..              a tool's radius in the tool table
//   G83 P01 .. P05 ..        pecking        G84 P01 .. P05 ..   tapping
//   G74 P01 .. X.. Y..       slot           G75 / G76           rectangular pocket cw / ccw
//   G77 / G78 P01 .. P05 ..  circular pocket cw / ccw
// A cycle defined so fills the cycle form and runs at the next cycle call
// (G79, M99 or M89); the datum shift, the blank and the tool act at once.
#include <optional>
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// The block as the run executes it. Words a block leaves out leave what the
// form, the corner or the table held.
void ApplyIsoDefinitionBlock(InterpreterContext& c, const std::string& line);

// The blank corner of a G30 or G31 block, unless the main window's part
// zoom keeps the billet as it is. Other lines do nothing.
void ApplyIsoBlankCorner(InterpreterContext& c, const std::string& code, const std::string& line);

// The tool-table row a G99 block defines: its T word, 1 without one;
// nothing outside 1 to 99 (the grid's caption row, or no row at all).
std::optional<int> IsoToolRow(InterpreterContext& c, const std::string& line);

}  // namespace trunovo::interpreter
