#include "shared/text/word_reader.h"

#include <algorithm>
#include <array>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::shared {

namespace {

using CharSet = std::array<bool, 256>;

constexpr CharSet MakeSet(std::string_view members) {
    CharSet set{};
    for (char c : members) set[static_cast<unsigned char>(c)] = true;
    return set;
}

// What ends a scan before the letter (a comment) or after it (the value).
constexpr std::string_view kValueCommentChars = "`({[%$;";
constexpr std::string_view kTextCommentChars = "`({[;%";
constexpr std::string_view kBracketCommentChars = "`;%";
constexpr std::string_view kPercentCommentChars = "`({[;";
constexpr CharSet kValueComments = MakeSet(kValueCommentChars);
constexpr CharSet kTextComments = MakeSet(kTextCommentChars);
constexpr CharSet kBracketComments = MakeSet(kBracketCommentChars);
constexpr CharSet kPercentComments = MakeSet(kPercentCommentChars);
constexpr CharSet kNoComments = MakeSet("");

constexpr CharSet kValueChars = MakeSet("0123456789-+.,");
constexpr CharSet kAxisValueChars = MakeSet("0123456789-+.,XYZ");

bool In(const CharSet& set, char c) { return set[static_cast<unsigned char>(c)]; }

// The first position holding the letter (upper- or lower-case) or one of
// the comment characters; the line's size when there is none. Each word a
// decoder reads scans most of its line up to here, so sixteen characters
// are compared at a time where the processor can.
std::size_t FindLetterOrComment(std::string_view line, char upper, char lower, std::string_view commentChars,
                                const CharSet& comments) {
    std::size_t i = 0;
#if defined(__SSE2__)
    constexpr std::size_t kLanes = 16;
    const __m128i upperLanes = _mm_set1_epi8(upper);
    const __m128i lowerLanes = _mm_set1_epi8(lower);
    for (; i + kLanes <= line.size(); i += kLanes) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
        __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(chunk, upperLanes), _mm_cmpeq_epi8(chunk, lowerLanes));
        for (const char c : commentChars) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(c)));
        if (const int mask = _mm_movemask_epi8(hit); mask != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == upper || c == lower || In(comments, c)) return i;
    }
    return line.size();
}
bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool FromA(char c) { return static_cast<unsigned char>(c) >= 'A'; }

std::size_t FindIgnoringCase(std::string_view text, char letter) {
    const char upper = UpperAscii(letter);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (UpperAscii(text[i]) == upper) return i;
    return std::string_view::npos;
}
}  // namespace

void WordReader::NoteAddressMode(std::string_view line, std::size_t letterAt) {
    if (control_ == nullptr || absoluteMode_ == nullptr || letterAt == 0) return;
    if (!control_->IsHeidenhainConversational()) return;
    // "IX+10" is an incremental X, "X+10" an absolute one; the byte thus
    // always describes the word read last.
    *absoluteMode_ = UpperAscii(line[letterAt - 1]) == 'I' ? 0 : 1;
}

bool WordReader::ScanWord(Scan kind, char letter, std::string_view line) {
    WordFound = false;
    CommentSeen = false;
    value_.clear();

    // The characters that end a scan before the letter as a comment.
    const auto [comments, commentChars] = [kind]() -> std::pair<const CharSet*, std::string_view> {
        switch (kind) {
            case Scan::Value: return {&kValueComments, kValueCommentChars};
            case Scan::KeepBrackets: return {&kBracketComments, kBracketCommentChars};
            case Scan::KeepPercent: return {&kPercentComments, kPercentCommentChars};
            case Scan::WithAxisLetters: return {&kNoComments, {}};
            case Scan::Text:
            case Scan::KeepBlanks: break;
        }
        return {&kTextComments, kTextCommentChars};
    }();
    const bool axisLetters = kind == Scan::WithAxisLetters;
    const CharSet& valueChars = axisLetters ? kAxisValueChars : kValueChars;
    const char target = UpperAscii(letter);
    // Every word of every block is read here, most of a line before the
    // letter: that stretch looks only for a comment and the letter in
    // either case.
    const char lowerTarget = target >= 'A' && target <= 'Z' ? static_cast<char>(target - 'A' + 'a') : target;
    std::size_t i = FindLetterOrComment(line, target, lowerTarget, commentChars, *comments);
    if (i == line.size()) return false;
    // A comment character wins over the letter it might also be.
    if (In(*comments, line[i])) {
        CommentSeen = true;
        return false;
    }
    if (kind == Scan::Value) NoteAddressMode(line, i);
    const std::size_t letterAt = i;

    // After the letter a comment ends the value as any other character
    // outside the value does (none is a value character).
    bool valueStarted = false;  // a non-blank value character has been taken
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        bool stop = false;
        if (In(valueChars, c)) {
            value_.push_back(c == ',' ? '.' : c);
            valueStarted = true;
        } else if (axisLetters) {
            if (c == 'P') stop = true;
        } else if (c == ' ') {
            if (kind == Scan::KeepBlanks && !valueStarted) value_.push_back(' ');
        } else {
            stop = true;
        }
        // The letter met again within the value notes its address mode.
        if (kind == Scan::Value && (c == target || c == lowerTarget)) NoteAddressMode(line, i);
        if (stop) break;
    }
    if (!valueStarted) return false;
    if (value_.back() == '.') value_.push_back('0');
    LetterIndex = letterAt;
    WordFound = true;
    return true;
}

void WordReader::WordValues(std::string_view letters, std::string_view line, float* values) {
    // Letter by letter: each search compares sixteen characters at a time,
    // which costs less than one pass testing every character against every
    // letter (that pass made a replayed move's six words dearer than six
    // searches).
    for (std::size_t k = 0; k < letters.size(); ++k) values[k] = WordValue(letters[k], line);
}

bool WordReader::ScanInto(Scan kind, char letter, std::string_view line, std::string& out) {
    if (ScanWord(kind, letter, line)) out = value_;
    return WordFound;
}

float WordReader::WordValue(char letter, std::string_view line) {
    if (!ScanWord(Scan::Value, letter, line)) return 0.0f;
    return ToSingle(ParseLeadingNumber(value_, false).Value);
}

bool WordReader::WordText(char letter, std::string_view line, std::string& out) {
    return ScanInto(Scan::Text, letter, line, out);
}

bool WordReader::WordTextKeepBrackets(char letter, std::string_view line, std::string& out) {
    return ScanInto(Scan::KeepBrackets, letter, line, out);
}

bool WordReader::WordTextKeepPercent(char letter, std::string_view line, std::string& out) {
    return ScanInto(Scan::KeepPercent, letter, line, out);
}

bool WordReader::WordTextKeepBlanks(char letter, std::string_view line, std::string& out) {
    return ScanInto(Scan::KeepBlanks, letter, line, out);
}

bool WordReader::WordTextWithAxisLetters(char letter, std::string_view line, std::string& out) {
    return ScanInto(Scan::WithAxisLetters, letter, line, out);
}

bool WordReader::ValueAfterPrefixSigned(std::string_view prefix, std::string_view text, std::string& out) {
    WordFound = false;
    CommentSeen = false;
    std::size_t at = StartAfterPrefix(prefix, text);
    while (at < text.size() && !(IsDigit(text[at]) || text[at] == '-' || text[at] == '+')) ++at;
    if (at >= text.size()) return false;
    std::string collected;
    for (; at < text.size() && !IsUpperLetter(text[at]); ++at)
        if (text[at] != ' ') collected.push_back(text[at]);
    out = std::move(collected);
    WordFound = true;
    return true;
}

bool WordReader::ValueAfterPrefix(std::string_view prefix, std::string_view text, std::string& out) {
    CommentSeen = false;
    const std::string cleanPrefix = CleanText(prefix);
    const std::string cleanText = CleanText(text);
    WordFound = cleanText.find(cleanPrefix) != std::string::npos;
    const std::size_t start = StartAfterPrefix(cleanPrefix, cleanText);
    if (start >= cleanText.size()) return WordFound;
    std::size_t end = start;
    while (end < cleanText.size() && !FromA(cleanText[end]) && cleanText[end] != '*' && cleanText[end] != ';') ++end;
    out = CleanText(std::string_view(cleanText).substr(start, end - start));
    return WordFound;
}

bool WordReader::LacksDecimalPoint(std::string_view line, std::string_view decimalLetters) {
    // Every block of a run is checked, so the line is read once for all the
    // letters rather than searched once for each: the first occurrence of a
    // listed letter before any comment is the word AddDecimalPoints reads,
    // and its value runs over blanks and value characters from there.
    std::uint32_t listed = 0;
    char last = 0;
    for (char c : decimalLetters) {
        const char letter = UpperAscii(c);
        if (!IsUpperLetter(letter)) continue;
        listed |= 1u << (letter - 'A');
        last = letter;
    }
    bool missing = false;
    std::uint32_t seen = 0;
    for (std::size_t i = 0; i < line.size() && !missing; ++i) {
        const char c = line[i];
        if (In(kTextComments, c)) break;
        const char letter = UpperAscii(c);
        if (!IsUpperLetter(letter)) continue;
        const std::uint32_t bit = 1u << (letter - 'A');
        if ((listed & bit) == 0 || (seen & bit) != 0) continue;
        seen |= bit;
        bool started = false;
        bool point = false;
        for (std::size_t j = i + 1; j < line.size(); ++j) {
            const char v = line[j];
            if (In(kValueChars, v)) {
                started = true;
                point = point || v == '.' || v == ',';
            } else if (v != ' ') {
                break;
            }
        }
        missing = started && !point;
    }
    // The flags as the last letter's word scan leaves them.
    if (last != 0) ScanWord(Scan::KeepBlanks, last, line);
    DecimalPointMissing = missing;
    return missing;
}

std::string WordReader::AddDecimalPoints(std::string_view line, bool apply, std::string_view decimalLetters) {
    DecimalPointMissing = false;
    std::string repaired(line);
    std::string value;
    for (char listed : decimalLetters) {
        const char letter = UpperAscii(listed);
        // The edit may hold separators; only letters are addresses.
        if (!IsUpperLetter(letter)) continue;
        // Always the line as given: an inserted "." must not move the next scan.
        if (!WordTextKeepBlanks(letter, line, value) || CommentSeen) continue;
        if (value.find('.') != std::string::npos) continue;
        DecimalPointMissing = true;
        if (!apply) continue;
        // Either case, as the scan matched it: a lower-case line is repaired
        // in place rather than garbled.
        const std::size_t at = FindIgnoringCase(repaired, letter);
        if (at == std::string::npos) continue;
        repaired.insert(std::min(at + 1 + value.size(), repaired.size()), 1, '.');
    }
    return repaired;
}

int FindAddressLetter(char letter, std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] != letter) continue;
        const bool afterIsLow = i + 1 >= text.size() || !FromA(text[i + 1]);
        if (!FromA(text[i - 1]) && afterIsLow) return static_cast<int>(i + 1);
    }
    return 0;
}

FeedWordParts SplitFeedWord(std::string_view text) {
    WordReader reader;
    std::string word;
    if (!reader.WordText('F', text, word)) return {};
    FeedWordParts parts;
    const std::size_t point = word.find('.');
    parts.CycleNumber = ParseFirstInteger(std::string_view(word).substr(0, point));
    if (point != std::string::npos && point + 1 < word.size() && IsDigit(word[point + 1]))
        parts.DialogueStep = word[point + 1] - '0';
    return parts;
}

}  // namespace trunovo::shared
