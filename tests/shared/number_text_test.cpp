#include "shared/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/clock.h"
#include "shared/time_of_day.h"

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
