#pragma once
// The controls of the Control Type menu as data, one row per item in menu
// order: what each control sets when it is chosen (lesson delimiters, kind
// of machine, coded turning dialect, program extension and folders, memory
// folder) and how its switch differs from the others (panel, the order of
// the write-level reset, the CIM start). The switch itself, the program
// dialogs and the post-processor all read this one table.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "shared/machine/control_type.h"
#include "shared/machine/machine_kind.h"

namespace trunovo::services {

// The operator panel that stands beside the main window for a control.
enum class ControlPanel {
    None,
    Heidenhain145,
    Heidenhain155,
    Heidenhain355,
    HeidenhainIso,
    Fanuc0M,
    Fanuc21iM,
    Fanuc0T,
    Fanuc21iT,
};

// Where the switch puts the training level back to program writing,
// relative to naming the control's remembered machine type.
enum class WriteLevelOrder {
    ResetThenRestore,
    RestoreThenReset,
    // The level stays as it is.
    RestoreOnly,
    // Restore first; the reset waits until the machine files are loaded.
    RestoreThenResetAfterLoading,
};

// The opening and the closing character of lesson text in program lines.
struct LessonDelimiterPair {
    char Open = 0;
    char Close = 0;
    bool operator==(const LessonDelimiterPair&) const = default;
};

struct ControlRow {
    shared::ControlType Type;
    // The menu item's control name and built-in caption.
    const char* ItemName;
    const char* Caption;
    // Nothing: the switch leaves the delimiters as they were.
    std::optional<LessonDelimiterPair> Delimiters;
    shared::MachineKind Kind;
    int CodedTurningDialect;
    // The program dialogs' default extension and filter index (1-based).
    const char* Extension;
    int FilterIndex;
    // The folder word after "\cncfiles\" (metric, and the relative form of
    // the metric path, which one control spells differently) and after
    // "\cncfiles\inches\".
    const char* ProgramWordMetric;
    const char* ProgramWordRelative;
    const char* ProgramWordInch;
    // The control memory's folder word in metric and in inch work.
    const char* MemoryMetric;
    const char* MemoryInch;
    ControlPanel Panel;
    WriteLevelOrder LevelOrder;
    // With "CIM Active" checked the switch loads the cell's program and
    // starts the cell hand-shake.
    bool CimStart;
    // The item carries the menu's help context.
    bool MenuHelp;
};

// The help context of the Control Type menu, of "Show MdiPanel" and of the
// control items that have help.
inline constexpr int kControlMenuHelpContext = 10012;

// The twelve controls that can be chosen, in menu order.
std::span<const ControlRow> ControlRows();
// The row of a control; nothing for the items that are never shown.
const ControlRow* ControlRowOf(shared::ControlType type);
// The checked control is a lathe dialect with its own block runner (the
// coded turning runner), not the Fanuc turning runner.
bool CodedTurningDialect(const shared::ControlSelection& control);
// The keyword the configuration and start-up name the control by.
std::string ControlKeywordOf(shared::ControlType type);

// Punch and nibble writes Euromac programs for a machine whose label holds
// "EUROMAC" in any letter case.
bool IsEuromacLabel(std::string label);
// The punch decoder a machine label selects: the Euromac line dialect (1)
// while punching is the checked control and the label names a Euromac
// machine, else the G-code dialect (0).
std::uint8_t PunchEuromacDialectOf(const shared::ControlSelection& control, const std::string& label);

// The file settings of a control that depend on the Euromac format.
struct ControlFileWords {
    std::string Extension;
    int FilterIndex = 0;
    std::string ProgramWordMetric, ProgramWordRelative, ProgramWordInch;
};
ControlFileWords FileWordsOf(const ControlRow& row, bool euromac);

}  // namespace trunovo::services
