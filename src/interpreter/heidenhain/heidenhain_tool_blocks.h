#pragma once
// The tool blocks of a Heidenhain conversational program: TOOL DEF writes
// a tool's length and radius into the tool table, TOOL CALL changes to a
// tool and sets the spindle speed.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// TOOL DEF n L.. R..: for a tool 1 to 99, L into the length column (4) and
// R into the radius column (2) of its row, each 8 wide with DecimalPlaces;
// an absent word leaves its cell.
void DefineHeidenhainTool(InterpreterContext& c, const std::string& line);

// TOOL CALL n axis S..: for a tool 0 to 99 "TOOL NUMBER" n, "TOOL DIAM
// OFFSET" n and, unless n is 0, "TOOL CHANGE" with the block's line;
// ToolRadius from the row's radius. S queues "NEW SPINDLE SPEED" whatever
// the tool number.
void CallHeidenhainTool(InterpreterContext& c, const std::string& line);

}  // namespace trunovo::interpreter
