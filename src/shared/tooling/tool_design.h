#pragma once
// A tool design (".dsg"): the outline of a cutter or a turning tool as the
// design window writes it, one keyword or value per line. The current tool's
// design is kept as its lines (ToolDesignLines) because the profile builder
// and the resize command read and rewrite them by line number:
//   0      "DESIGN SIZE MM " + the kind ("EXT TURN", "INT TURN",
//          "INT TURN GROOVE", "CUTTER DESIGN")
//   1, 2   "LENGTH", the length          3, 4   "WIDTH", the width
//   5, 6   "DEPTH", "20"                 7, 8   "SHIFT ON X", the X shift
//   9, 10  "SHIFT ON Y", the Y shift
//   11 on  outline records: "LINE", "CWARC" or "CCWARC" followed by label
//          and value lines (start X and Y, end X and Y; for the arcs also the
//          radius and the centre X and Y).
// A design drawn without a billet square has no header block at all: its
// records start on line 0. Numbers are right-aligned in 8 characters with
// the program's decimals, as every number the program writes.
// Readers find a record by comparing a whole line with its keyword.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/geometry/geometry_types.h"
#include "shared/text/number_text.h"

namespace trunovo::shared {

using DesignLines = std::vector<std::string>;

inline constexpr std::string_view kDesignSizeHeader = "DESIGN SIZE MM ";
inline constexpr int kDesignKindLine = 0;
inline constexpr int kDesignLengthLine = 2;
inline constexpr int kDesignWidthLine = 4;
inline constexpr int kDesignDepthLine = 6;
inline constexpr int kDesignShiftXLine = 8;
inline constexpr int kDesignShiftYLine = 10;
inline constexpr int kDesignFirstRecordLine = 11;

enum class DesignElement { Line, CwArc, CcwArc };

struct DesignRecord {
    DesignElement Kind = DesignElement::Line;
    int At = 0;  // the keyword's line
    Point2 Start, End;
    float Radius = 0;  // arcs only
    Point2 Centre;     // arcs only
};

struct ToolDesign {
    // False for a design drawn without a billet square: no header block.
    bool HasHeader = true;
    std::string Kind;  // the text after kDesignSizeHeader
    float Length = 0, Width = 0, Depth = 20, ShiftX = 0, ShiftY = 0;
    // A cutter or a punch sits on its own centre: its shift lines hold the
    // plain text "0" rather than a written number.
    bool PlainZeroShifts = false;
    std::vector<DesignRecord> Records;
};

const char* DesignKeyword(DesignElement kind);

// The line's text; empty beyond the end.
const std::string& DesignLineText(const DesignLines& lines, int index);
// The first line names an external turning tool ("EXT") or a grooving tool.
bool IsExternalDesign(const DesignLines& lines);
bool IsGrooveDesign(const DesignLines& lines);

// A text that is one number as the program reads numbers (blanks before it,
// the first "," as a point); nothing for any other text. Nothing is shown.
std::optional<float> ValidNumber(std::string_view text);
std::optional<float> DesignNumber(const DesignLines& lines, int index);

// Every record of the lines, in line order. A value line that is missing or
// not a number reads as 0.
std::vector<DesignRecord> ReadDesignRecords(const DesignLines& lines);
ToolDesign ParseToolDesign(const DesignLines& lines);
// The lines of a design: the header block (unless it has none), then its
// records. The depth is always written as "20", the depth every design has.
DesignLines BuildToolDesignLines(const ToolDesign& design, const NumberStyle& numbers);
// The 9 lines of a line record or the 15 of an arc record, appended.
void AppendDesignRecordLines(DesignLines& lines, const DesignRecord& record, const NumberStyle& numbers);

}  // namespace trunovo::shared
