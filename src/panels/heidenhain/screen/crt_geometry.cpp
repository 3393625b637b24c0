/*
 * Holds the fixed geometry of the panel's CRT as lookup tables: the columns of the fields in a
 * line and the row of each element in a layout. Beside them stand small rules on cell text and
 * field names, such as which fields show a decimal comma. Nothing here draws or keeps changing
 * state; elements are matched by exact name, odd letter case included, so a name has to be spelt
 * alike in every table.
 */
#include "panels/heidenhain/screen/crt_geometry.h"

#include <algorithm>

namespace trunovo::heidenhain {

namespace {

// Line1b's fields are a character narrower from the second on.
constexpr std::array<FieldPlace, 5> kLine1bFields = {{{0, 4}, {4, 13}, {17, 11}, {28, 11}, {39, 5}}};
// Each pair is a start column and a width, and a field starts where the one before it ends: 4 + 14
// = 18, 18 + 12 = 30, 30 + 11 = 41. A changed width moves the starts after it.
constexpr std::array<FieldPlace, 5> kLineFields = {{{0, 4}, {4, 14}, {18, 12}, {30, 11}, {41, 5}}};

constexpr std::array<std::string_view, 8> kCommaBoxes = {
    "DatumxEdit", "DatumYEdit", "DatumZedit", "YposEDit", "ZposEdit", "CentreOnXEdit", "CentreOnYEdit", "FeedEdit",
};

}  // namespace

// Any name other than "Line1b" gets the common places; an unknown line is not reported.
const std::array<FieldPlace, 5>& LineFieldPlaces(std::string_view line) {
    return line == "Line1b" ? kLine1bFields : kLineFields;
}

// Unlike the line fields, these places may overlap: FeedEdit covers columns 18 to 27 and McodeEdit
// starts at 25.
const std::vector<FieldLine>& CrtFieldLines() {
    static const std::vector<FieldLine> lines = {
        {"CrtLine1", {{"DatumEDit", {0, 7}}, {"DatumxEdit", {6, 12}}, {"DatumYEdit", {18, 13}}}},
        {"CrtLine2", {{"ACTLedit", {0, 5}}, {"DatumZedit", {6, 12}}, {"YposEDit", {18, 13}}}},
        {"Crtline3", {{"ZposEdit", {6, 12}}}},
        {"CrtLine4", {{"CCedit", {0, 5}}, {"CentreOnXEdit", {6, 12}}, {"CentreOnYEdit", {18, 10}}}},
        {"StatusLine", {{"ToolEdit", {0, 5}}, {"SpeedEdit", {6, 12}}, {"FeedEdit", {18, 10}}, {"McodeEdit", {25, 5}}}},
    };
    return lines;
}

// Apart from the two prompt lines, which no table in LayoutRows names, these are the rows of the
// Entry layout.
const std::vector<ElementRow>& StandardRows() {
    static const std::vector<ElementRow> rows = {
        {"PromptLine1", 0}, {"PromptLine", 1}, {"EditLinea", 2}, {"EditLineb", 3}, {"Line1a", 4},
        {"Line1b", 5},      {"Line2a", 6},     {"Line2b", 7},    {"Line3a", 8},    {"Line3b", 9},
        {"Line4a", 10},     {"Line4b", 11},    {"CrtLine0", 12}, {"CrtLine1", 13}, {"CrtLine2", 14},
        {"Crtline3", 15},   {"CrtLine4", 15},  {"StatusLine", 16},
    };
    return rows;
}

const std::vector<ElementRow>& LayoutRows(CrtLayout layout) {
    // Program: the edit lines over the second line pair, row 15 empty. Entry
    // and 145: CrtLine4 on the row of Crtline3.
    static const std::vector<ElementRow> program = {
        {"Line1a", 2},    {"Line1b", 3},    {"Line2a", 4},    {"Line2b", 5},    {"EditLinea", 4},
        {"EditLineb", 5}, {"Line3a", 6},    {"Line3b", 7},    {"Line4a", 8},    {"Line4b", 9},
        {"CrtLine0", 10}, {"CrtLine1", 11}, {"CrtLine2", 12}, {"Crtline3", 13}, {"CrtLine4", 14},
        {"StatusLine", 16},
    };
    static const std::vector<ElementRow> entry = {
        {"Line1a", 4},    {"Line1b", 5},    {"Line2a", 6},    {"Line2b", 7},    {"EditLinea", 2},
        {"EditLineb", 3}, {"Line3a", 8},    {"Line3b", 9},    {"Line4a", 10},   {"Line4b", 11},
        {"CrtLine0", 12}, {"CrtLine1", 13}, {"CrtLine2", 14}, {"Crtline3", 15}, {"CrtLine4", 15},
        {"StatusLine", 16},
    };
    // The edit lines stand between the second and third line pairs here, on rows 6 and 7, where
    // Entry has them above the first pair.
    static const std::vector<ElementRow> layout145 = {
        {"Line1a", 2},    {"Line1b", 3},    {"Line2a", 4},    {"Line2b", 5},    {"EditLinea", 6},
        {"EditLineb", 7}, {"Line3a", 8},    {"Line3b", 9},    {"Line4a", 10},   {"Line4b", 11},
        {"CrtLine0", 12}, {"CrtLine1", 13}, {"CrtLine2", 14}, {"Crtline3", 15}, {"CrtLine4", 15},
        {"StatusLine", 16},
    };
    switch (layout) {
        case CrtLayout::Program: return program;
        case CrtLayout::Entry: return entry;
        // Leaves the switch for the return below, so a value outside the enum also gets the 145's
        // rows.
        case CrtLayout::Layout145: break;
    }
    return layout145;
}

// HasCommaDisplay takes this form apart again: "Line2a" and 3 give "Line2a_3".
std::string LineFieldName(std::string_view line, int field) {
    return std::string(line) + "_" + std::to_string(field);
}

std::optional<std::string> SplitCycleName(const std::array<std::string, 5>& cells) {
    const std::string& word = cells[1];
    constexpr std::string_view kCyclDef = "CYCL DEF ";
    // At least one character must stand between "CYCL DEF " and ".0", so "CYCL DEF 4.0" passes and
    // the cycle's later rows, such as "CYCL DEF 4.1", do not.
    const bool firstRow = word.rfind(kCyclDef, 0) == 0 && word.size() > kCyclDef.size() + 2 &&
                          word.compare(word.size() - 2, 2, ".0") == 0;
    // An empty cell 3 means the name fitted into cell 2 and needs no joining. Otherwise the halves
    // join without a blank: "POCKET MILLI" and "NG" give "POCKET MILLING".
    if (!firstRow || cells[3].empty()) return std::nullopt;
    return cells[2] + cells[3];
}

bool HasCommaDisplay(std::string_view field) {
    if (std::find(kCommaBoxes.begin(), kCommaBoxes.end(), field) != kCommaBoxes.end()) return true;
    // A line field: fields 2 and 3 of the 'a' lines, 1 to 3 of the 'b' lines.
    const std::size_t mark = field.rfind('_');
    // Exactly one character may follow the last underscore, so a field number of two digits is
    // turned down.
    if (mark == std::string_view::npos || mark + 2 != field.size()) return false;
    const std::string_view line = field.substr(0, mark);
    const bool isLine = std::find(kLinePanels.begin(), kLinePanels.end(), line) != kLinePanels.end() ||
                        std::find(kEditLines.begin(), kEditLines.end(), line) != kEditLines.end();
    if (!isLine) return false;
    const char k = field.back();
    // "Line1a_1" keeps its point, while "Line1b_1" shows a comma.
    return line.back() == 'a' ? (k == '2' || k == '3') : (k >= '1' && k <= '3');
}

// An empty result means there was no point and the text can stay as it is. Later points are kept:
// "1.5.2" becomes "1,5.2".
std::optional<std::string> CommaOnce(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return std::nullopt;
    std::string shown(text);
    shown[point] = ',';
    return shown;
}

std::optional<EntryField> EntryFieldOfColumn(int column) {
    if (column >= 1 && column <= 4) return EntryField{0, column};
    if (column >= 5 && column <= 9) return EntryField{1, column - 5};
    return std::nullopt;
}

}  // namespace trunovo::heidenhain
