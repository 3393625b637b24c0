#pragma once
// Where things stand on the Heidenhain panel's CRT: 17 text rows of
// CrtCharHeight above the keypad, lines one column unit (the form's width
// div 30) from the left and 30 units wide, the five fields of the program
// and edit lines in character widths, the CRT lines' and status line's
// fields in column units. Also the screen's decimal comma and which edit
// field a column marks. The window places its controls from these.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::heidenhain {

inline constexpr int kCrtRows = 17;
// The window's fixed client width, and its keypads' design heights.
inline constexpr int kCrtClientWidth = 378;
inline constexpr int kHeidenPanelHeight = 269;
inline constexpr int kHeiden155Height = 273;

// The client height FormCreate sets: the standard keypad, 17 rows and a
// 4-pixel margin.
inline constexpr int CrtClientHeight(int heidenPanelHeight, int crtCharHeight) {
    return heidenPanelHeight + kCrtRows * crtCharHeight + 4;
}
inline constexpr int ColumnUnit(int formWidth) { return formWidth / 30; }

// The eight program line panels in the order the line pairs fill them.
inline constexpr std::array<const char*, 8> kLinePanels = {"Line1a", "Line1b", "Line2a", "Line2b",
                                                           "Line3a", "Line3b", "Line4a", "Line4b"};
inline constexpr std::array<const char*, 2> kEditLines = {"EditLinea", "EditLineb"};

struct FieldPlace {
    int Left = 0, Width = 0;
};
// The five fields of a program or edit line, in character widths.
const std::array<FieldPlace, 5>& LineFieldPlaces(std::string_view line);

// A CRT line's or the status line's fields, in column units.
struct NamedField {
    const char* Name;
    FieldPlace Place;
};
struct FieldLine {
    const char* Line;
    std::vector<NamedField> Fields;
};
const std::vector<FieldLine>& CrtFieldLines();

// The row every line panel gets in the standard arrangement.
struct ElementRow {
    const char* Name;
    int Row;
};
const std::vector<ElementRow>& StandardRows();

// The three arrangements of the screen's rows by mode: the program layout
// (EDIT, AUTO, SINGLE BLOCK: the program lines from row 2, the small
// position read-outs below them), the entry layout (MDI and the other
// modes of the 155, 355 and ISO: the block being typed on rows 2 and 3,
// the position display over rows 4 to 11) and the 145's.
enum class CrtLayout { Program, Entry, Layout145 };
// The rows of the line panels, the edit lines, the CRT lines and the
// status line in the layout; the prompt lines keep rows 0 and 1.
const std::vector<ElementRow>& LayoutRows(CrtLayout layout);

// The program layout's rule on CrtLine0: " -" and then again until the
// text is wider than limit pixels (as width measures it). Built anew at
// each call, so arranging the screen twice does not lengthen it.
template <typename Width>
std::string DashedRule(int limit, Width width) {
    std::string rule = " -";
    // A font whose dash measures nothing would never pass the limit.
    for (int pass = 0; pass < 1000 && width(rule) <= limit; ++pass) rule += " -";
    return rule;
}

// The field controls of a line panel are named "<line>_<k>".
std::string LineFieldName(std::string_view line, int field);

// The whole name of a cycle on the "a" half of a program line (its cells 0
// to 4) when the line is a cycle's first row whose name the grid split
// after 12 characters into cells 2 and 3; none for any other line. The
// screen shows it whole across the two fields.
std::optional<std::string> SplitCycleName(const std::array<std::string, 5>& cells);

// The boxes that show a point as a comma (the coordinates, the feed); the
// block word, tool, speed and M code fields keep their text.
bool HasCommaDisplay(std::string_view field);
// One pass of such a box's change handler: the first "." made a ",";
// nothing when the text holds none. The box writes the text back, which
// runs the handler again, so every point ends a comma.
std::optional<std::string> CommaOnce(std::string_view text);

// The edit-line field that column c of the block buffer marks: line 0
// (EditLinea) fields 1-4 for c 1-4, line 1 (EditLineb) fields 0-4 for
// c 5-9; column 0 and any column above 9 mark none.
struct EntryField {
    int Line = 0, Field = 0;
};
std::optional<EntryField> EntryFieldOfColumn(int column);

}  // namespace trunovo::heidenhain
