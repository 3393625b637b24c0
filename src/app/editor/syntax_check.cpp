/*
 * Checks the lines of an NC program in order against a table that gives, for a G code, its group,
 * the words it takes, their number types and limits, and the fitting tool types. CheckLines first
 * looks for a sub-program mark, resets the state and then feeds CheckProgramLine, which decides
 * whether a block number is asked for before it calls CheckLine. There the cleaned line yields its
 * G codes and their groups, the groups are compared, and the matching table entries are run over
 * the block. The first faulty line ends the check with its fault in SyntaxErrorText; a line that
 * passes can still leave a note, which is no fault.
 */
#include "app/editor/syntax_check.h"

#include <algorithm>
#include <utility>

#include "app/panels/display_number.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/ignored_codes.h"
#include "interpreter/reader/program_labels.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"
#include "shared/text/word_reader.h"

namespace trunovo::app {

namespace {

// These are numbers of texts in the message table, so the wording is looked up only when a fault
// is put together.
constexpr int kMsgRequiredMissing = 580;
constexpr int kMsgAboveMaximum = 581;
constexpr int kMsgBelowMinimum = 582;
constexpr int kMsgWrongToolType = 583;
constexpr int kMsgAddressRepeated = 596;
constexpr int kMsgAddressWithoutValue = 597;
constexpr int kMsgNotWholeNumber = 659;

// The blank at the end matters: the G code is appended directly to this text.
constexpr const char* kOnlyOneGCode = "Only one G code allowed ";
constexpr const char* kDuplicateGroup = "Duplicate G code group";
// A code of this group stands alone in its block.
constexpr const char* kStandAloneGroup = "50";
// Codes of this group, and codes the table does not hold, may stand together in a block without a
// group fault.
constexpr const char* kNoGroup = "0";

// The entry's words; an entry built by hand may hold shorter word lists
// than its count says, and only the words it has are read.
int WordCount(const shared::GcodeCfg& entry) {
    // The shortest list sets the limit because one index reads all four: a count of 5 with only
    // three Limits gives 3, and a negative count gives 0.
    const std::size_t held = std::min({entry.Prefixes.size(), entry.NumType.size(), entry.Required.size(),
                                       entry.Limits.size()});
    return std::clamp(entry.PrefixCount, 0, static_cast<int>(held));
}

// Passes the conversion's report on to the operator and remembers it, so
// that a value that is no number makes its line faulty.
class ConversionReport final : public shared::Messenger {
public:
    explicit ConversionReport(shared::Messenger& next) : next_(next) {}
    void ShowMessagePaused(const std::string& text) override {
        next_.ShowMessagePaused(text);
        // Only the first report is kept, though each one still reaches the operator.
        if (!Text) Text = text;
    }
    std::optional<std::string> Text;

private:
    shared::Messenger& next_;
};

// The block without the Siemens keyed words ("RND=8", "CHF=5", "CR=40",
// "I1=30"): a key is letters and then digits right before "=", its value
// runs to the next letter. Their letters are no address words: the N of
// "RND=8" is no second block number, the F of "CHF=5" no feed.
std::string WithoutKeyedWords(std::string_view block) {
    std::string out(block);
    // Worked through on "X5RND=8Y2": from the "=" the scan goes back over "RND" and stops at the
    // 5, then forward over the 8 to the Y, which leaves "X5Y2".
    for (std::size_t eq = out.find('='); eq != std::string::npos; eq = out.find('=', eq)) {
        std::size_t start = eq;
        while (start > 0 && shared::IsDigit(out[start - 1])) --start;
        const std::size_t digits = start;
        while (start > 0 && shared::IsAsciiLetter(out[start - 1])) --start;
        // Digits with no letter before them are no key, so "5=3" loses only "=3" and the 5 stays.
        if (start == digits) start = eq;
        std::size_t end = eq + 1;
        while (end < out.size() && !shared::IsAsciiLetter(out[end])) ++end;
        out.erase(start, end - start);
        // The text after the gap has moved up to start, so the search resumes there. Each pass
        // removes at least the "=", which is why the loop ends.
        eq = start;
    }
    return out;
}

// Whether the comment-free text holds the M code (M17 and not M170).
bool HoldsMCode(std::string_view words, std::string_view code) {
    // A longer code does not end the search: in "M170M17" the first find is followed by a 0 and
    // passed by, the second one counts.
    for (std::size_t at = words.find(code); at != std::string_view::npos; at = words.find(code, at + 1)) {
        const std::size_t after = at + code.size();
        if (after >= words.size() || !shared::IsDigit(words[after])) return true;
    }
    return false;
}

}  // namespace

SyntaxChecker::SyntaxChecker(const shared::SyntaxCheckerState& table, const shared::ToolTable& tools,
                             const shared::ControlSelection& control, const shared::MessageTable& messages,
                             shared::Messenger& messenger, SyntaxCheckOptions options)
    : table_(table),
      tools_(tools),
      control_(control),
      messages_(messages),
      messenger_(messenger),
      options_(std::move(options)) {}

bool SyntaxChecker::IsSiemensMill() const { return control_.Is(shared::ControlType::Siemens802DMill); }

std::optional<int> SyntaxChecker::CheckLines(const std::vector<std::string>& lines) {
    // The whole program is scanned before any line is checked, because a mark further down also
    // frees the lines above it from the block number.
    const bool subprogram = std::any_of(lines.begin(), lines.end(),
                                        [this](const std::string& line) { return MarksSubprogram(line); });
    StartProgram(subprogram);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (CheckProgramLine(static_cast<int>(i), lines[i])) return static_cast<int>(i);
    return std::nullopt;
}

bool SyntaxChecker::MarksSubprogram(std::string_view editorLine) const {
    return IsSiemensMill() && HoldsMCode(BlockWords(shared::CleanText(editorLine)), "M17");
}

// Clears what an earlier check left behind; without it an old NoteLine would keep the new
// program's first note from being taken.
void SyntaxChecker::StartProgram(bool subprogram) {
    SyntaxErrorText.clear();
    NoteText.clear();
    NoteLine.reset();
    subprogram_ = subprogram && IsSiemensMill();
    inSection_ = false;
}

bool SyntaxChecker::CheckProgramLine(int index, std::string_view editorLine) {
    // Set before numberAsked_ is worked out, so the label line itself is already free of the block
    // number. The flag stays set until the next StartProgram.
    if (IsSiemensMill() && interpreter::IsLabelLine(editorLine, control_)) inSection_ = true;
    numberAsked_ = !subprogram_ && !inSection_;
    const bool faulty = CheckLine(editorLine);
    // Put back so that a CheckLine called directly, outside a program run, asks for the block
    // number again.
    numberAsked_ = true;
    if (faulty) {
        // A fault is shown, not a code passed over before it.
        NoteLine.reset();
        NoteText.clear();
        return true;
    }
    // The first note stands; later lines are not searched once NoteLine is set.
    if (!NoteLine) {
        if (std::optional<std::string> note = IgnoredCodeNote(editorLine)) {
            NoteLine = index;
            NoteText = std::move(*note);
        }
    }
    return false;
}

std::optional<std::string> SyntaxChecker::IgnoredCodeNote(std::string_view editorLine) const {
    // Read as the run reads it, whatever the case of its letters.
    const std::string words = shared::UpperAscii(BlockWords(CleanLine(editorLine)));
    for (std::size_t g = words.find('G'); g != std::string::npos; g = words.find('G', g + 1)) {
        std::size_t end = g + 1;
        while (end < words.size() && shared::IsDigit(words[end])) ++end;
        // A code with a decimal part (G91.1) is a code of its own.
        if (end == g + 1 || end - g > 4 || (end < words.size() && words[end] == '.')) continue;
        // At most three digits get here, so the conversion cannot overflow, and leading zeros fall
        // away: "G020" is looked up as number 20.
        const std::string code = interpreter::GCodeText(std::stoi(words.substr(g + 1, end - g - 1)));
        if (const std::optional<int> message = interpreter::IgnoredCodeMessage(control_, options_.MetricUnits, code))
            return messages_.Text(*message) + " " + code;
        if (const std::optional<int> message = interpreter::IgnoredCoordinateCode(control_, options_.UseG54Datum, code))
            return messages_.Text(*message) + " " + code;
    }
    return std::nullopt;
}

std::string SyntaxChecker::BlockWords(std::string_view line) const {
    // The comment goes first, so that an "=" inside it is not taken for a keyed word.
    const std::string block = interpreter::StripComment(line, control_);
    return IsSiemensMill() ? WithoutKeyedWords(block) : block;
}

std::string SyntaxChecker::CleanLine(std::string_view editorLine) const {
    std::string line = shared::CleanText(editorLine);
    const std::string& end = options_.LineEndCharacter;
    // Dropped before commas become points, as a line-end character of "," would otherwise no
    // longer match. A setting that is empty or longer than one character drops nothing.
    if (!line.empty() && end.size() == 1 && line.back() == end.front()) line.pop_back();
    return shared::CommaToPoint(line);
}

// The group rules come before the words, so a clash of codes is reported ahead of a bad value. A
// line without a G code passes, since the word rules are reached only through a code's table
// entries.
bool SyntaxChecker::CheckLine(std::string_view editorLine) {
    const std::string line = CleanLine(editorLine);
    // A code named in a comment ("O0200 (ROUGH WITH G71)") is none of the
    // block's: the control never reads it.
    CollectLineGCodes(interpreter::StripComment(line, control_));
    if (CheckGCodeGroups()) return true;
    for (const std::string& gcode : LineGCodes)
        if (CheckLineGCode(line, gcode)) return true;
    return false;
}

std::string SyntaxChecker::GroupOf(const std::string& gcode) const {
    std::string group = kNoGroup;
    for (const shared::GcodeCfg& entry : table_.GcodeCfgTable)
        if (entry.GCode == gcode) group = entry.GroupNo;
    return group;
}

// Fills both lists in step, one group for each code, and CheckGCodeGroups relies on the shared
// index. Codes are kept as written and compared as text, so "G01" and "G1" are different codes
// here.
void SyntaxChecker::CollectLineGCodes(std::string_view line) {
    LineGCodes.clear();
    LineGCodeGroups.clear();
    bool inCode = false;
    const auto finish = [&] {
        LineGCodeGroups.push_back(GroupOf(LineGCodes.back()));
        inCode = false;
    };
    // Comments are not stripped here: a "G" in a comment starts a code too.
    for (char c : line) {
        if (inCode && shared::IsDigit(c)) {
            LineGCodes.back().push_back(c);
            continue;
        }
        // The character that ends one code may begin the next, so it goes on to the test for G:
        // "G90G1" gives G90 and G1.
        if (inCode) finish();
        if (c == 'G') {
            LineGCodes.emplace_back("G");
            inCode = true;
        }
    }
    // A code at the very end of the line has no following character to close it.
    if (inCode) finish();
}

bool SyntaxChecker::CheckGCodeGroups() {
    const std::size_t n = LineGCodes.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starting at 1 means a single code is never compared, so a stand-alone code passes by
        // itself. No pair is lost: the second code against the first is the same pair as the first
        // against the second.
        for (std::size_t j = 1; j < n; ++j) {
            const std::string& group = LineGCodeGroups[i];
            if (group == kStandAloneGroup) {
                SyntaxErrorText = kOnlyOneGCode + LineGCodes[i];
                return true;
            }
            if (i != j && group == LineGCodeGroups[j] && group != kNoGroup) {
                SyntaxErrorText = kDuplicateGroup;
                return true;
            }
        }
    }
    return false;
}

bool SyntaxChecker::CheckLineGCode(std::string_view line, const std::string& gcode) {
    const std::string block = BlockWords(line);
    shared::WordReader reader;
    const float toolWord = reader.WordValue('T', block);
    // The T word of the same block picks the row of the tool table, T2 being row 2. Without a T
    // word the tool type is not checked.
    const std::optional<int> toolRow =
        reader.WordFound ? std::optional<int>(shared::RoundHalfEven(toolWord)) : std::nullopt;

    for (const shared::GcodeCfg& entry : table_.GcodeCfgTable) {
        if (entry.GCode != gcode) continue;
        // Mind the opposite senses: CheckWordsPresent and CheckToolType return true for a fault,
        // the two prefix checks return true for a pass. Every entry with this code is applied
        // until one finds a fault.
        if (CheckWordsPresent(entry, block)) return true;
        for (int w = 0; w < WordCount(entry); ++w) {
            const std::int16_t kind = entry.NumType[static_cast<std::size_t>(w)];
            if (kind == shared::kNumTypeReal && !CheckRealPrefix(entry, w, block)) return true;
            if (kind == shared::kNumTypeInteger && !CheckIntegerPrefix(entry, w, block)) return true;
        }
        if (toolRow && !entry.ToolTypes.empty() && CheckToolType(entry, *toolRow)) return true;
    }
    return false;
}

bool SyntaxChecker::CheckWordsPresent(const shared::GcodeCfg& entry, std::string_view line) {
    shared::WordReader reader;
    for (int w = 0; w < WordCount(entry); ++w) {
        const std::string& prefix = entry.Prefixes[static_cast<std::size_t>(w)];
        if (prefix.empty() || entry.NumType[static_cast<std::size_t>(w)] == shared::kNumTypeNull) continue;
        const std::size_t first = line.find(prefix);
        // An absent word is no fault at this point; a missing block number is dealt with in
        // CheckPrefixValue.
        if (first == std::string_view::npos) continue;
        // The search goes on behind the first find, so "X5X7" is reported as a repeated X.
        if (line.find(prefix, first + prefix.size()) != std::string_view::npos) {
            SyntaxErrorText = prefix + "  " + messages_.Text(kMsgAddressRepeated);
            return true;
        }
        std::string value;
        reader.ValueAfterPrefix(prefix, line, value);
        if (value.empty()) {
            SyntaxErrorText = prefix + "  " + messages_.Text(kMsgAddressWithoutValue);
            return true;
        }
    }
    return false;
}

bool SyntaxChecker::CheckToolType(const shared::GcodeCfg& entry, int toolRow) {
    // Only the first letter of the type name counts: with ToolTypes "DE", a name beginning with D
    // or E passes. The error text shows the letter found and then the allowed ones.
    const std::string& typeName = tools_.Cell(toolRow, 1);
    const std::string first = typeName.substr(0, 1);
    // A tool without a type name has none of the letters.
    if (!first.empty() && entry.ToolTypes.find(first.front()) != std::string::npos) return false;
    SyntaxErrorText = messages_.Text(kMsgWrongToolType) + "  " + first + "  " + entry.ToolTypes;
    return true;
}

bool SyntaxChecker::CheckRealPrefix(const shared::GcodeCfg& entry, int prefix, std::string_view line) {
    return CheckPrefixValue(entry, prefix, line, false);
}

bool SyntaxChecker::CheckIntegerPrefix(const shared::GcodeCfg& entry, int prefix, std::string_view line) {
    return CheckPrefixValue(entry, prefix, line, true);
}

std::string SyntaxChecker::Bound(float value, bool integer) const {
    // Limits of whole-number words are written without decimals, the others with three.
    return DisplayNumber(value, integer ? 0 : 3, options_.DecimalSeparator);
}

bool SyntaxChecker::CheckPrefixValue(const shared::GcodeCfg& entry, int prefix, std::string_view line,
                                     bool integer) {
    // An index outside the entry's words has no rule to break and passes.
    if (prefix < 0 || prefix >= WordCount(entry)) return true;
    const auto w = static_cast<std::size_t>(prefix);
    const std::string& name = entry.Prefixes[w];
    if (name.empty()) return true;

    shared::WordReader reader;
    std::string value;
    reader.ValueAfterPrefix(name, line, value);
    if (!reader.WordFound || value.empty()) {
        // Only a block number is ever reported missing, and only while the
        // program is to have one on every block.
        if (name == "N" && options_.UseNblocks && numberAsked_ && entry.Required[w] != 0) {
            SyntaxErrorText = name + "  " + messages_.Text(kMsgRequiredMissing);
            return false;
        }
        return true;
    }

    // Each fault found replaces the text of the one before it.
    bool passed = true;
    // The test is on the text, not the value, so "5.0" fails as well. It counts on CleanLine
    // having turned commas into points.
    if (integer && value.find('.') != std::string::npos) {
        SyntaxErrorText = name + " " + messages_.Text(kMsgNotWholeNumber);
        passed = false;
    }
    ConversionReport report(messenger_);
    const float number = shared::TextToFloat(value, report);
    // The number is of no use after a failed conversion, so the limits are skipped and the
    // converter's own text becomes the fault.
    if (report.Text) {
        SyntaxErrorText = *report.Text;
        return false;
    }
    const shared::WordLimits& limits = entry.Limits[w];
    // Both limits are themselves allowed: with a Max of 100, 100 passes. A whole-number word of
    // 250.5 fails twice, and the text left standing is the one about the maximum.
    if (number > limits.Max) {
        SyntaxErrorText = name + " " + messages_.Text(kMsgAboveMaximum) + "  " + Bound(limits.Max, integer);
        passed = false;
    }
    if (number < limits.Min) {
        SyntaxErrorText = name + " " + messages_.Text(kMsgBelowMinimum) + "  " + Bound(limits.Min, integer);
        passed = false;
    }
    return passed;
}

}  // namespace trunovo::app
