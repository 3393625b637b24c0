#include "shared/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/clock.h"
#include "shared/run/time_of_day.h"

namespace trunovo::shared {
namespace {

TEST(NumberText, AlignedIsRightAlignedInEightWithTheDecimalPlaces) {
    struct Case {
        int decimals;
        double value;
        const char* text;
    } cases[] = {
        {3, 12.5, "  12.500"}, {3, -0.0004, "  -0.000"}, {4, 1.0, "  1.0000"},
        {3, 123456.789, "123456.789"},  // longer numbers are not cut
        {0, 2.5, "       2"},           // printf rounds half to even
        // The digits are those of the exact binary value, rounded half to
        // even only on a true tie; values too long for the buffer and
        // non-numbers read as printf writes them.
        {2, 0.125, "    0.12"},
        {2, 0.375, "    0.38"},
        {2, 2.675, "    2.67"},         // 2.67499999... in binary
        {7, double(0.1f), "0.1000000"},  // 0.100000001490116...
        {3, -0.0, "  -0.000"},
        {0, 1e20, "100000000000000000000"},
        {15, -1.0 / 3.0, "-0.333333333333333"},
        {3, std::numeric_limits<double>::infinity(), "     inf"},
        {3, -std::numeric_limits<double>::infinity(), "    -inf"},
        {3, std::numeric_limits<double>::quiet_NaN(), "     nan"},
    };
    for (const auto& c : cases) {
        NumberStyle style{c.decimals};
        EXPECT_EQ(style.Aligned(c.value), c.text) << c.value;
    }
    EXPECT_EQ(NumberStyle{}.AlignedIn(12, -7.5), "      -7.500");
    EXPECT_EQ(NumberStyle{}.AlignedIn(0, 7.5), "7.500");
}

// The queue's numbers are single-precision values: their text is the
// exact binary value rounded half to even at the last decimal, as printf
// writes it, signs of values that round to nought included.
TEST(NumberText, AlignedWritesSingleValuesAsPrintfDoes) {
    struct Case {
        int decimals;
        float value;
        const char* text;
    } cases[] = {
        {3, 0.0625f, "   0.062"},   // 62.5 thousandths, a tie: to the even 62
        {3, 0.1875f, "   0.188"},   // 187.5: to the even 188
        {3, -0.0001f, "  -0.000"},  // rounds to nought, keeps its sign
        {3, -1.0f, "  -1.000"},
        {0, 3.5f, "       4"},
        {5, -1.5f, "-1.50000"},
        {7, 123456.5f, "123456.5000000"},
        {3, 16777216.0f, "16777216.000"},  // 2^24
        // 0.100000001490116119384765625: the twelfth decimal is 0, then 116
        {12, 0.1f, "0.100000001490"},
        // 1234.56774902343750 to 3 places
        {3, 1234.5678f, "1234.568"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberStyle{c.decimals}.Aligned(c.value), c.text) << c.value;

    // Every decimal count on a spread of magnitudes and fractions, against
    // the C library's own fixed format, which rounds the exact value.
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int k = 0; k < 20000; ++k) {
        const int decimals = static_cast<int>(next() % 16);
        const float magnitude = std::ldexp(1.0f, static_cast<int>(next() % 60) - 30);
        float value = magnitude * static_cast<float>(next() % 100000) / 1000.0f;
        if (next() % 2 != 0) value = -value;
        char expected[128];
        std::snprintf(expected, sizeof expected, "%8.*f", decimals, static_cast<double>(value));
        ASSERT_EQ(NumberStyle{decimals}.Aligned(value), expected) << value << " to " << decimals;
    }
}

// A value the decimals would move gets the shortest text that reads back
// as the same float; one they keep is written as Aligned writes it.
TEST(NumberText, AlignedExactKeepsEveryDigitAFloatHolds) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1.5f, "   1.500"},
        {-12.25f, " -12.250"},
        {0.0f, "   0.000"},
        {3.14159265f, "3.1415927"},    // 3.14159274... in single precision
        {4.71238898f, "4.712389"},     // three half turns
        {1.0f / 3.0f, "0.33333334"},
        {1234.5678f, "1234.5677"},     // 1234.56774902...
        {0.0001f, "  0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberStyle{}.AlignedExact(c.value), c.text) << c.value;
    EXPECT_EQ(NumberStyle{}.AlignedExact(std::numeric_limits<float>::infinity()), "     inf");
}

TEST(NumberText, FixedRoundsToEightSignificantDigitsWithNothingInFront) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {5.0, "5.000"},
        {-2.25, "-2.250"},
        {12345.6789, "12345.679"},
        {123456.789, "123456.790"},  // 8 significant digits, then 3 decimals
        {0.0, "0.000"},
    };
    NumberStyle style;
    for (const auto& c : cases) EXPECT_EQ(style.Fixed(c.value), c.text) << c.value;
}

TEST(NumberText, RoundingIsHalfToEvenAndSaturates) {
    struct Case {
        double value;
        std::int32_t rounded;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.6, 3}, {1e20, 2147483647}, {-1e20, -2147483647 - 1},
                   // the largest value below one half, the edges of the range,
                   // and what lies beyond them
                   {0.49999999999999994, 0}, {-0.49999999999999994, 0}, {-0.0, 0}, {-0.5, 0}, {-1.5, -2},
                   {1000001.5, 1000002}, {1000002.5, 1000002}, {2147483646.5, 2147483646},
                   {2147483647.4, 2147483647}, {2147483647.5, 2147483647}, {-2147483647.5, -2147483647 - 1},
                   {-2147483648.0, -2147483647 - 1}, {-2147483648.5, -2147483647 - 1}, {4503599627370497.0, 2147483647},
                   {std::numeric_limits<double>::infinity(), 2147483647},
                   {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
                   {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    EXPECT_EQ(TruncateToInt(2.9), 2);
}

TEST(MillisecondsOfHour, CountsFromTheFullHourAndRestartsThere) {
    platform::ManualClock clock;
    clock.SetTimeOfDay({10, 59, 59, 999});
    EXPECT_EQ(MillisecondsOfHour(clock), 3599999);
    clock.SetTimeOfDay({11, 0, 0, 0});
    EXPECT_EQ(MillisecondsOfHour(clock), 0);
    clock.SetTimeOfDay({0, 1, 2, 3});
    EXPECT_EQ(MillisecondsOfHour(clock), 62003);
}

}  // namespace
}  // namespace trunovo::shared
