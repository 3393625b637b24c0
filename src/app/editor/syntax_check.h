#pragma once
// The syntax check of the program in the main editor against the machine's
// table of G-code rules (shared/text/syntax_checker.h). It stops at the first
// faulty line and names the fault in one text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/machine/control_type.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/text/syntax_checker.h"
#include "shared/tooling/tool_table.h"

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
    // The machine's units: a units code that names the others is passed
    // over by the run, and the check says so.
    bool MetricUnits = true;
    // The machine file's "USE G54": a Fanuc mill without it passes G92
    // over, and the check says so.
    bool UseG54Datum = false;
};

class SyntaxChecker {
public:
    SyntaxChecker(const shared::SyntaxCheckerState& table, const shared::ToolTable& tools,
                  const shared::ControlSelection& control, const shared::MessageTable& messages,
                  shared::Messenger& messenger, SyntaxCheckOptions options);

    // Every line in order; the index of the first faulty one, whose fault
    // SyntaxErrorText then names. Nothing when all lines pass; NoteLine and
    // NoteText then name the first line with a code the machine passes over
    // (G20 on a metric mill), in the words of the run's own message.
    // On the Siemens 802D Mill the N word is not asked of the lines the
    // control takes unnumbered: from the first label line on (the label and
    // contour sections the program calls) and in a sub-program (it returns
    // with M17).
    std::optional<int> CheckLines(const std::vector<std::string>& lines);
    // CheckLines a line at a time, for a check that goes through a long
    // program in slices: StartProgram once (subprogram: some line of the
    // program MarksSubprogram), then CheckProgramLine on each line in
    // order until one is faulty; NoteLine and NoteText as CheckLines leaves
    // them once every line passed.
    void StartProgram(bool subprogram);
    bool CheckProgramLine(int index, std::string_view editorLine);
    // True when the line ends a sub-program (M17 on the Siemens 802D Mill).
    bool MarksSubprogram(std::string_view editorLine) const;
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
    std::optional<int> NoteLine;
    std::string NoteText;

private:
    // The run's message for the first code of the line that the machine
    // passes over; nothing when it has none.
    std::optional<std::string> IgnoredCodeNote(std::string_view editorLine) const;
    // The line's words as the control reads them: without its comment and,
    // on the Siemens 802D Mill, without the keyed words ("RND=8").
    std::string BlockWords(std::string_view line) const;
    bool IsSiemensMill() const;
    // The program's own state while its lines are checked in order.
    bool subprogram_ = false;
    bool inSection_ = false;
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
    // Whether the line being checked is to carry its N word (CheckLines
    // clears it for the lines the dialect leaves unnumbered).
    bool numberAsked_ = true;
};

}  // namespace trunovo::app
