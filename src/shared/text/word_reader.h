#pragma once
// The address-word readers every program, settings and directive reader uses:
// the value after a letter ("X-12.5" in "G01 X-12.5 Y3"), the value after a
// key ("CR=" or a Heidenhain cycle sub-number), and the decimal-point repair
// of a program line. Each call leaves flags that the caller tests right after
// it, before its next call.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/machine/control_type.h"

namespace trunovo::shared {

inline constexpr std::string_view kDefaultDecimalLetters = "XYZIJKUWRF";

class WordReader {
public:
    // With a control, WordValue follows the Heidenhain conversational rule that
    // an "I" before the letter makes the word incremental; the interpreter owns
    // the AbsoluteMode byte it writes (see SetAbsoluteModeTarget).
    explicit WordReader(const ControlSelection* control = nullptr) : control_(control) { value_.reserve(32); }

    void SetAbsoluteModeTarget(std::uint8_t* absoluteMode) { absoluteMode_ = absoluteMode; }

    // The last call found its letter or key with a value.
    bool WordFound = false;
    // The last word scan met a comment character before its letter.
    bool CommentSeen = false;
    // Where in the line the letter stood that the last word scan read its
    // value after (0-based; meaningful while WordFound), so a caller can
    // mend exactly that word.
    std::size_t LetterIndex = 0;
    // The last AddDecimalPoints call met a listed letter whose value has no ".".
    bool DecimalPointMissing = false;

    // The letter is given upper-case and matches either case in the line. Only
    // the first occurrence is read; blanks may stand before and inside the
    // value, "," reads as "." and a trailing "." as ".0".
    // The number after the letter in single precision; 0 when not found. A
    // malformed value ("-", "1.2.3") gives its longest leading number.
    float WordValue(char letter, std::string_view line);
    // WordValue of each letter in turn, into values (as many as letters):
    // a machine-made line of several words read whole. The flags are the
    // last letter's.
    void WordValues(std::string_view letters, std::string_view line, float* values);
    // The text extractors write `out` only when the word is found and return
    // WordFound. They differ in which characters end the scan as a comment.
    bool WordText(char letter, std::string_view line, std::string& out);
    // Reads inside "[...]" set-up directives: only backquote, ";" and "%" end it.
    bool WordTextKeepBrackets(char letter, std::string_view line, std::string& out);
    // "%" is no comment here, so the number after "%" can be read.
    bool WordTextKeepPercent(char letter, std::string_view line, std::string& out);
    // Keeps the blanks between the letter and the value, so that their count
    // places an inserted decimal point.
    bool WordTextKeepBlanks(char letter, std::string_view line, std::string& out);
    // The Heidenhain ISO cursor word: takes "X", "Y" and "Z" with the value,
    // skips everything else and stops only at "P".
    bool WordTextWithAxisLetters(char letter, std::string_view line, std::string& out);

    // From just after the prefix (a Heidenhain cycle sub-number or message
    // text), the value that starts at the first sign or digit and runs up to
    // the next upper-case letter, blanks dropped, "," kept.
    bool ValueAfterPrefixSigned(std::string_view prefix, std::string_view text, std::string& out);
    // The value after a key such as "[GROUPNO]=", "D3=" or "CR=" in the cleaned
    // text, up to the next letter, "*" or ";". As it always has, it may write
    // `out` even when the key is absent; callers test WordFound.
    bool ValueAfterPrefix(std::string_view prefix, std::string_view text, std::string& out);

    // Puts a "." after every value of the listed letters that lacks one
    // ("X10 Y5.5 F100" becomes "X10. Y5.5 F100.") when `apply` is set, and
    // reports through DecimalPointMissing whether any lacked one.
    std::string AddDecimalPoints(std::string_view line, bool apply,
                                 std::string_view decimalLetters = kDefaultDecimalLetters);
    // Whether AddDecimalPoints would add any, with DecimalPointMissing and
    // the other flags as it leaves them, but no text made.
    bool LacksDecimalPoint(std::string_view line, std::string_view decimalLetters = kDefaultDecimalLetters);

private:
    enum class Scan { Value, Text, KeepBrackets, KeepPercent, KeepBlanks, WithAxisLetters };

    // Leaves the value in value_ and returns WordFound.
    bool ScanWord(Scan kind, char letter, std::string_view line);
    bool ScanInto(Scan kind, char letter, std::string_view line, std::string& out);
    void NoteAddressMode(std::string_view line, std::size_t letterAt);

    const ControlSelection* control_;
    std::uint8_t* absoluteMode_ = nullptr;
    std::string value_;  // reused between calls: the readers run for every word of every block
};

// 1-based position of the first occurrence of the letter (exact case) that
// stands alone: not first in the text and with neither neighbour a letter or
// other character from "A" on, so "R" is told from "CR", "RL" and "DR". The end
// of the text counts as a neighbour below "A". 0 when there is none.
int FindAddressLetter(char letter, std::string_view text);

// The Heidenhain dialogue position in the F word of a cycle-definition row:
// "CYCL DEF 4.1" is cycle 4, step 1. Without "." the step is 0; without an F
// value both are 0.
struct FeedWordParts {
    std::int32_t CycleNumber = 0;
    std::int32_t DialogueStep = 0;
};
FeedWordParts SplitFeedWord(std::string_view text);

}  // namespace trunovo::shared
