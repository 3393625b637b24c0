#pragma once
// The syntax check of the program in the main editor against the machine's
// table of G-code rules (shared/syntax_checker.h). It stops at the first
// faulty line and names the fault in one text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/control_type.h"
#include "shared/message_table.h"
#include "shared/messenger.h"
#include "shared/syntax_checker.h"
#include "shared/tool_table.h"

namespace trunovo::app {

// What the result box shows when every line passed.
inline constexpr const char* kNoErrorsFound = "No errors found";

struct SyntaxCheckOptions {
    // "Use N Blocks": a REQUIRED N word missing from a line is a fault.
    bool UseNblocks = false;
    // The settings' line-end character, dropped from the end of a line
    // before it is checked.
    std::string LineEndCharacter = "%";
    // Limits in the error texts are written with the system's separator.
    char DecimalSeparator = '.';
};

class SyntaxChecker {
public:
    SyntaxChecker(const shared::SyntaxCheckerState& table, const shared::ToolTable& tools,
                  const shared::ControlSelection& control, const shared::MessageTable& messages,
                  shared::Messenger& messenger, SyntaxCheckOptions options);

    // Every line in order; the index of the first faulty one, whose fault
    // SyntaxErrorText then names. Nothing when all lines pass.
    std::optional<int> CheckLines(const std::vector<std::string>& lines);
    // One editor line; true when it is faulty.
    bool CheckLine(std::string_view editorLine);
    // The line as the rules read it: blanks removed up to the first comment
    // bracket, one line-end character dropped from its end, commas as points.
    std::string CleanLine(std::string_view editorLine) const;

    // The rule steps, in the order CheckLine runs them on a cleaned line.
    void CollectLineGCodes(std::string_view line);
    // True when the codes of the line break a group rule.
    bool CheckGCodeGroups();
    // True when the line breaks a rule of a table entry of the code.
    bool CheckLineGCode(std::string_view line, const std::string& gcode);
    // True when the word's value passes (prefix is the entry's word index).
    bool CheckRealPrefix(const shared::GcodeCfg& entry, int prefix, std::string_view line);
    bool CheckIntegerPrefix(const shared::GcodeCfg& entry, int prefix, std::string_view line);

    // The G codes of the line ("G" and its digits, in line order) and each
    // code's group: that of the last table entry with the same code, else "0".
    std::vector<std::string> LineGCodes;
    std::vector<std::string> LineGCodeGroups;
    std::string SyntaxErrorText;

private:
    bool CheckPrefixValue(const shared::GcodeCfg& entry, int prefix, std::string_view line, bool integer);
    bool CheckWordsPresent(const shared::GcodeCfg& entry, std::string_view line);
    bool CheckToolType(const shared::GcodeCfg& entry, int toolRow);
    std::string GroupOf(const std::string& gcode) const;
    std::string Bound(float value, bool integer) const;

    const shared::SyntaxCheckerState& table_;
    const shared::ToolTable& tools_;
    const shared::ControlSelection& control_;
    const shared::MessageTable& messages_;
    shared::Messenger& messenger_;
    SyntaxCheckOptions options_;
};

}  // namespace trunovo::app
