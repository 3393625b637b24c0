/*
 * Checks three readers that turn text into numbers and differ in how they treat text that holds
 * none. TextToFloat takes the text as a whole, sends a message and gives 0. ParseFirstInteger
 * gives 0 and ParseProgramNumber gives -1, and neither is handed a messenger. Values too large for
 * the result type are clamped to its limit.
 */
#include "shared/text/number_parse.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace trunovo::shared {
namespace {

// Blanks are dropped wherever they stand, so "- 2 . 5" reads as -2.5. 16777217 is 2^24 + 1, which
// a float cannot hold, and the tie rounds to the even 16777216.
TEST(TextToFloat, ReadsDecimalNumbersInSinglePrecision) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"1.5", 1.5f},      {" 1,5", 1.5f},  {"- 2 . 5", -2.5f}, {"-2e3", -2000.0f}, {"1E-2", 0.01f},
        {"+.5", 0.5f},      {"5.", 5.0f},    {"0.1", 0.1f},      {"1e+2", 100.0f},  {"16777217", 16777216.0f},
        {"1e400", FLT_MAX}, {"-1e39", -FLT_MAX}, {"1e-400", 0.0f},
    };
    RecordingMessenger messages;
    for (const auto& c : cases) EXPECT_EQ(TextToFloat(c.text, messages), c.value) << c.text;
    // One messenger served all the cases, so this also shows that clamping to FLT_MAX or to 0
    // sends no message.
    EXPECT_TRUE(messages.Texts.empty());
}

TEST(TextToFloat, NonNumberIsReportedAndGivesZero) {
    const char* texts[] = {"abc", "", "1.2.3", "1,5,6", "-", ".", "1e", "5X", "1 (2)", "\xC4"};
    for (const char* text : texts) {
        // A new messenger for each text, so that the count of one belongs to that text alone.
        RecordingMessenger messages;
        EXPECT_EQ(TextToFloat(text, messages), 0.0f) << text;
        ASSERT_EQ(messages.Texts.size(), 1u) << text;
    }
    RecordingMessenger messages;
    TextToFloat("12 a", messages);
    // The message quotes the text with its blanks already removed.
    EXPECT_NE(messages.Texts.at(0).find("12a"), std::string::npos) << messages.Texts.at(0);
}

// A sign is not part of the run, so "X-5" gives 5.
TEST(ParseFirstInteger, ReadsTheFirstRunOfDigits) {
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"G012X3", 12}, {"X-5", 5}, {"abc", 0}, {"", 0}, {"2147483647", 2147483647}, {"99999999999", 2147483647},
        {"T 1 2", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFirstInteger(c.text), c.value) << c.text;
}

// Blanks between the digits are skipped but a letter ends them: "O 12 34" gives 1234, "O12X34"
// gives 12.
TEST(ParseProgramNumber, ReadsTheDigitsAfterTheMarker) {
    struct Case {
        const char* line;
        std::int32_t number;
    } cases[] = {
        {"O0012", 12},
        {"%", -1},
        {"O 12 34", 1234},
        {":0100", 100},
        {"o5", 5},
        {":12 O34", 12},     // ":" before "o" before "O"
        {"O12 o34", 34},
        {"O12X34", 12},
        {"O", -1},
        {"OX12", -1},
        {"N12", 2},          // no marker: the last character only
        {"", -1},
        {"O99999999999", 2147483647},
        {"O1002 (Subprogram for peck drilling)", 1002},  // the comment's "o" is no marker
        {"(for program 7)", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseProgramNumber(c.line), c.number) << c.line;
}

}  // namespace
}  // namespace trunovo::shared
