/*
 * Keeps the selectable controls as one constant table and answers questions about it. ControlRowOf
 * finds a row by control type and CodedTurningDialect builds on it, while FileWordsOf works from a
 * row the caller already holds. The Euromac format has no row of its own: it is a variant of the
 * punch control, picked by the machine's label, that changes the extension, filter index and
 * program folders. The table is const, so the lookups need no order of calls.
 */
#include "services/run/control_table.h"

#include <algorithm>
#include <cctype>

#include "shared/settings/configuration.h"

namespace trunovo::services {

namespace {

using shared::ControlType;
using shared::MachineKind;
using enum ControlPanel;
using enum WriteLevelOrder;

constexpr LessonDelimiterPair kParentheses{')', '('};
// Used by the Siemens 802D Mill row alone. Siemens 802D Turn has no pair at all, which is not the
// same as a pair of zero characters.
constexpr LessonDelimiterPair kBraces{'{', '}'};

// The captions name each control alike, maker, model and kind, with one
// blank between words.
// Folder words are spelt as the data trees spell them: "HeidIS0" with a
// zero, and the 21i-T folder four ways. Paths are matched without regard to
// case, so the spellings all name one folder.
const ControlRow kRows[] = {
    {ControlType::Heidenhain145, "Heidenhain145", "&HeidenHain 145", kParentheses, MachineKind::Milling, 0, ".hei",
     1, "Heid145", "Heid145", "Heid145", "\\Heid145\\", "\\Heid145\\Inches\\", Heidenhain145, ResetThenRestore,
     false, true},
    {ControlType::HeidenHain155, "HeidenHain155", "HeidenHain 1&55", kParentheses, MachineKind::Milling, 0, ".hei", 1,
     "Heid155", "Heid155", "Heid155", "\\Heid155\\", "\\Heid155\\Inches\\", Heidenhain155, RestoreThenReset, false,
     true},
    {ControlType::HeidenHain355, "HeidenHain355", "HeidenHain &355", kParentheses, MachineKind::Milling, 0, ".hei", 1,
     "Heid355", "Heid355", "Heid355", "\\Heid355\\", "\\Heid355\\Inches\\", Heidenhain355, ResetThenRestore, true,
     true},
    {ControlType::HeidenHainISO1, "HeidenHainISO1", "HeidenHain &ISO", kParentheses, MachineKind::Milling, 0, ".iso",
     6, "HeidIS0", "HeidIS0", "HeidIS0", "\\Heidis0\\", "\\Heidis0\\Inches\\", HeidenhainIso, RestoreThenReset, true,
     true},
    {ControlType::FanucMill1, "FanucMill1", "Fanuc 0M &Mill", kParentheses, MachineKind::Milling, 0, ".fnm", 2,
     "Fanuc0M", "Fanuc0M", "Fanuc0M", "\\Fanuc0M\\", "\\Fanuc0M\\Inches\\", Fanuc0M, RestoreThenResetAfterLoading,
     true, true},
    {ControlType::Fanuc21iM, "Fanuc21iM", "Fanuc 21i Mill", kParentheses, MachineKind::Milling, 0, ".fnm", 2,
     "Fanuc21iM", "Fanuc21iM", "Fanuc21iM", "\\Fanuc21iM\\", "\\Fanuc21iM\\Inches\\", Fanuc21iM, RestoreThenReset,
     true, true},
    {ControlType::FanucTurn1, "FanucTurn1", "Fanuc 0T &Turn", kParentheses, MachineKind::Turning, 0, ".fnl", 3,
     "Fanuc0T", "Fanuc0T", "Fanuc0T", "\\Fanuc0T\\", "\\Fanuc0T\\Inches\\", Fanuc0T, RestoreThenReset, true, true},
    {ControlType::Fanuc21iT, "Fanuc21iT", "Fanuc 21i Turn", kParentheses, MachineKind::Turning, 0, ".fnl", 3,
     "Fanuc21iT", "Fanuc21It", "Fanuc21it", "\\Fanuc21IT\\", "\\Fanuc21iT\\Inches\\", Fanuc21iT, ResetThenRestore,
     true, true},
    {ControlType::EmcoTurn242, "EmcoTurn242", "&Emco Turn 242", kParentheses, MachineKind::Turning, 1, ".cnc", 7,
     "EmcoTurn 242", "EmcoTurn 242", "EmcoTurn 242", "\\EmcoTurn 242\\", "\\EmcoTurn 242\\Inches\\", None,
     ResetThenRestore, false, true},
    {ControlType::CNCGravik, "CNCGravik", "Punch and Nibble", kParentheses, MachineKind::PunchAndNibble, 1, ".cnc", 7,
     "Gravik", "Gravik", "Gravik", "\\Gravik\\", "\\Gravik\\Inches\\", None, RestoreThenReset, true, true},
    {ControlType::Siemens802DTurn, "Siemens802DTurn", "Siemens 802D Turn", std::nullopt, MachineKind::Turning, 1,
     ".cnc", 7, "Siemens 802D Turn", "Siemens 802D Turn", "Siemens 802D Turn", "\\Siemens 802D Turn\\",
     "\\Siemens 802D Turn\\Inches\\", None, RestoreOnly, false, false},
    {ControlType::Siemens802DMill, "Siemens802DMill", "Siemens 802D Mill", kBraces, MachineKind::Milling, 0, ".cnc",
     7, "Siemens 802D Mill", "Siemens 802D Mill", "Siemens 802D Mill", "\\Siemens 802D Mill\\",
     "\\Siemens 802D Mill\\Inches\\", None, RestoreThenResetAfterLoading, true, false},
};

}  // namespace

// The span views the static table itself, so it and pointers to its rows stay valid while the
// program runs.
std::span<const ControlRow> ControlRows() { return kRows; }

// Scans the table from the top. The result points into the static table, so the caller must not
// free it and must test it for null before use.
const ControlRow* ControlRowOf(shared::ControlType type) {
    for (const ControlRow& row : kRows)
        if (row.Type == type) return &row;
    return nullptr;
}

// With no control checked, or one without a row, the answer is false. The column is also 1 for the
// punch control CNCGravik, so true alone does not prove that the machine is a lathe; Kind tells
// that.
bool CodedTurningDialect(const shared::ControlSelection& control) {
    const ControlRow* row = control.Checked ? ControlRowOf(*control.Checked) : nullptr;
    return row && row->CodedTurningDialect != 0;
}

// The keyword comes from the shared list, not from the row's ItemName.
std::string ControlKeywordOf(shared::ControlType type) { return shared::ControlKeyword(type); }

// The label comes by value because it is upper-cased in place. The word may stand anywhere in it:
// "My Euromac 2" matches, an empty label does not.
bool IsEuromacLabel(std::string label) {
    // The unsigned char parameter matters: std::toupper is undefined for a negative value, which a
    // plain char above 127 can be.
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label.find("EUROMAC") != std::string::npos;
}

// Both conditions must hold: "Euromac" in the label gives 1 under CNCGravik but 0 under a Fanuc
// control.
std::uint8_t PunchEuromacDialectOf(const shared::ControlSelection& control, const std::string& label) {
    return control.Is(shared::ControlType::CNCGravik) && IsEuromacLabel(label) ? 1 : 0;
}

ControlFileWords FileWordsOf(const ControlRow& row, bool euromac) {
    // The row type is tested again, so a euromac flag passed with another control's row has no
    // effect.
    if (euromac && row.Type == shared::ControlType::CNCGravik) return {".nc", 10, "Euromac", "Euromac", "Euromac"};
    return {row.Extension, row.FilterIndex, row.ProgramWordMetric, row.ProgramWordRelative, row.ProgramWordInch};
}

}  // namespace trunovo::services
