#pragma once
// The syntax checker's rules: for each G code the address words it takes,
// which are required, their number type and range, the code's modal group
// and the tool types allowed with it. They are read from a ".cfg" file of the
// machine kind's folder; keys and values may be written in any case and with
// blanks anywhere, because every line is upper-cased and stripped of blanks.
//
//   [GCODE]=G01
//   [GROUPNO]=1
//   [TOOLTYPE]=ES          (first letters of the allowed tool types)
//   [PREFIX]=X
//   NUMTYPE=REAL           (or INTEGER, or NULL for a word without a value)
//   REQUIRED
//   MIN=-500
//   MAX=500
//   [ENDPREFIX]
//   [ENDGCODE]
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/settings/configuration.h"

namespace trunovo::shared {

inline constexpr std::int16_t kNumTypeReal = 0;
inline constexpr std::int16_t kNumTypeInteger = 1;
inline constexpr std::int16_t kNumTypeNull = 5;

struct WordLimits {
    float Min = 0, Max = 0;
    bool operator==(const WordLimits&) const = default;
};

// One "[GCODE]" entry. The word arrays hold PrefixCount entries each; the
// n-th word of the entry is at index n - 1.
struct GcodeCfg {
    std::string ToolTypes;  // empty: no tool check
    std::vector<WordLimits> Limits;
    std::string GCode;
    std::vector<std::string> Prefixes;
    std::vector<std::uint8_t> Required;
    int PrefixCount = 0;
    std::vector<std::int16_t> NumType;
    std::string GroupNo = "0";
};

struct SyntaxCheckerState {
    // The main window's choice list (names without extension, sorted) and
    // its selection; -1 when nothing is selected.
    std::vector<std::string> SynTaxList;
    int SynTaxListIndex = -1;
    // The main window's "?" button: enabled while a file is loaded.
    bool SyntaxButtonEnabled = false;
    // The loaded file's lines, upper-cased and without blanks.
    std::vector<std::string> SyntaxCheckerLines;
    // The entries in file order; the checker uses the first whose code matches.
    std::vector<GcodeCfg> GcodeCfgTable;

    int GcodeCfgCount() const { return static_cast<int>(GcodeCfgTable.size()); }
};

// installFolder + "\SyntaxChecker\" + the machine kind's folder + "\".
std::string SyntaxCheckerFolder(const std::string& installFolder, const ConfigurationState& config,
                                const ControlSelection& control);

// The choice list from the ".cfg" files of the folder, each name cut before
// its first ".".
void FillSyntaxCheckerList(SyntaxCheckerState& state, const std::string& folder);

// Rebuilds the table from the named file of the folder. The name is looked
// up in the choice list without regard to case; a name not in the list
// gives its first item, and an empty list or a missing file gives an empty
// table with the "?" button disabled.
void LoadSyntaxCheckerConfig(const std::string& name, SyntaxCheckerState& state, const std::string& folder);

// Rebuilds the table from SyntaxCheckerLines as loaded: every line is
// cleaned, then each "[GCODE]" line but the last line starts an entry.
void BuildGcodeCfgTable(SyntaxCheckerState& state);

// Adds the entry that starts at line `a`; returns the index of its last line.
std::size_t ParseGcodeBlock(std::size_t a, SyntaxCheckerState& state);

}  // namespace trunovo::shared
