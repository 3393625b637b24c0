/*
 * Finds the syntax rule files for a machine and turns the chosen one into a table of G-code
 * entries. FillSyntaxCheckerList must run first, because LoadSyntaxCheckerConfig chooses only from
 * the names it put in the state. The load stores the file's lines in the same state, and
 * BuildGcodeCfgTable walks them, handing each "[GCODE]" line to ParseGcodeBlock, which adds one
 * entry and reports where it stopped.
 */
#include "shared/text/syntax_checker.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_data_path.h"
#include "shared/messages/messenger.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::shared {

namespace {

// Upper case, because the section marks and setting words are searched for in capitals.
std::string CleanRuleLine(std::string_view line) { return CleanTextB(UpperAscii(line)); }

// The line from its n-th character (1-based) on.
std::string FromCharacter(const std::string& line, std::size_t n) { return n <= line.size() ? line.substr(n - 1) : ""; }

// A limit that is not a number is a mistake in the file, not in the user's
// work: it reads as 0 and the load goes on without a message.
float LimitValue(const std::string& line) {
    RecordingMessenger quiet;
    return TextToFloat(ValueAfterEquals(line), quiet);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) { return UpperAscii(a) == UpperAscii(b); }

// The settings of one line of a "[PREFIX]" section for word index w.
void ApplyWordSetting(const std::string& line, GcodeCfg& entry, std::size_t w) {
    // The tests are independent, so one line may carry several settings; if it names two number
    // types, the later test wins.
    if (Contains(line, "NUMTYPE=REAL")) entry.NumType[w] = kNumTypeReal;
    if (Contains(line, "NUMTYPE=INTEGER")) entry.NumType[w] = kNumTypeInteger;
    if (Contains(line, "NUMTYPE=NULL")) entry.NumType[w] = kNumTypeNull;
    if (Contains(line, "REQUIRED")) entry.Required[w] = 1;
    if (Contains(line, "MIN")) entry.Limits[w].Min = LimitValue(line);
    if (Contains(line, "MAX")) entry.Limits[w].Max = LimitValue(line);
}

}  // namespace

std::string SyntaxCheckerFolder(const std::string& installFolder, const ConfigurationState& config,
                                const ControlSelection& control) {
    return platform::JoinPath(installFolder, "\\SyntaxChecker\\" + MachineKindFolder(config, control) + "\\");
}

void FillSyntaxCheckerList(SyntaxCheckerState& state, const std::string& folder) {
    state.SynTaxList.clear();
    // No entry is selected until a load picks one.
    state.SynTaxListIndex = -1;
    for (const std::string& file : platform::ListFolder(folder, "*.cfg"))
        state.SynTaxList.push_back(CutAtFirstDot(file));
}

void LoadSyntaxCheckerConfig(const std::string& name, SyntaxCheckerState& state, const std::string& folder) {
    // Cleared before anything can fail, so that each early return leaves no rules of the earlier
    // file and the button off.
    state.GcodeCfgTable.clear();
    state.SyntaxCheckerLines.clear();
    state.SyntaxButtonEnabled = false;
    const auto& list = state.SynTaxList;
    if (list.empty()) {
        state.SynTaxListIndex = -1;
        return;
    }
    const auto found = std::find_if(list.begin(), list.end(), [&](const std::string& item) {
        return SameIgnoringCase(item, name);
    });
    // An unknown name falls back to the first entry, which exists since an empty list has returned
    // above.
    state.SynTaxListIndex = found == list.end() ? 0 : static_cast<int>(found - list.begin());
    const std::string& chosen = list[static_cast<std::size_t>(state.SynTaxListIndex)];
    // The name becomes part of a path, so one that is not plain is not opened. The list index
    // stays on it all the same.
    if (!platform::IsPlainName(chosen)) return;

    const std::string path = platform::RealPath(platform::JoinPath(folder, chosen + ".cfg"));
    if (!platform::FileExists(path)) return;
    auto lines = platform::ReadTextLines(path);
    if (!lines) return;
    state.SyntaxCheckerLines = std::move(*lines);
    state.SyntaxButtonEnabled = true;
    // Works on the lines held in the state, so they must be stored before this call.
    BuildGcodeCfgTable(state);
}

void BuildGcodeCfgTable(SyntaxCheckerState& state) {
    state.GcodeCfgTable.clear();
    auto& lines = state.SyntaxCheckerLines;
    // Cleaned in place: from here on the state holds the cleaned lines, not the file's own text.
    for (std::string& line : lines) line = CleanRuleLine(line);
    // The last line never starts an entry: an entry needs at least one line
    // after its "[GCODE]" line.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (Contains(lines[i], "[GCODE]")) i = ParseGcodeBlock(i, state);
    }
}

// Returns the index of the "[ENDGCODE]" line, or of the last line when the block is never closed;
// the entry then keeps what was read so far.
std::size_t ParseGcodeBlock(std::size_t a, SyntaxCheckerState& state) {
    auto& lines = state.SyntaxCheckerLines;
    const std::size_t count = lines.size();
    if (a >= count) return a;
    // The reference stays valid only while nothing else is added to the table, which holds
    // throughout this function.
    GcodeCfg& entry = state.GcodeCfgTable.emplace_back();
    entry.GCode = TextAfterPrefix("[GCODE]=", lines[a]);

    while (a + 1 < count) {
        ++a;
        // The lines after the first are cleaned here too; the "[GCODE]" line is taken as the
        // caller left it.
        lines[a] = CleanRuleLine(lines[a]);
        // "[GROUPNO]=" is 10 characters long, so its value starts at the 11th; "[TOOLTYPE]=" is
        // one longer, hence 12 below. Both expect the mark at the start of the line.
        if (Contains(lines[a], "[GROUPNO]")) entry.GroupNo = FromCharacter(lines[a], 11);
        if (Contains(lines[a], "[TOOLTYPE]")) entry.ToolTypes = FromCharacter(lines[a], 12);
        if (Contains(lines[a], "[PREFIX]")) {
            // The old count is the new word's index. Prefixes, Required, NumType and Limits must
            // grow together, one element per word, for w to fit them all.
            const std::size_t w = static_cast<std::size_t>(entry.PrefixCount++);
            entry.Prefixes.push_back(ValueAfterEquals(lines[a]));
            // A word is optional and real unless its section says otherwise.
            entry.Required.push_back(0);
            entry.NumType.push_back(kNumTypeReal);
            entry.Limits.push_back({});
            // The section's settings start on the "[PREFIX]" line itself.
            while (true) {
                ApplyWordSetting(lines[a], entry, w);
                if (a + 1 >= count) break;
                ++a;
                lines[a] = CleanRuleLine(lines[a]);
                // Only this mark or the end of the lines closes a section; an "[ENDGCODE]" met
                // before it is read as one more settings line.
                if (Contains(lines[a], "[ENDPREFIX]")) break;
            }
        }
        if (Contains(lines[a], "[ENDGCODE]")) break;
    }
    return a;
}

}  // namespace trunovo::shared
