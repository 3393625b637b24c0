// The Heidenhain panel's increment-jog steps: each step's distance, the
// steps outside the table keeping the increment, and the increment shown
// either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/run/jog_step.h"

namespace trunovo::shared {
namespace {

TEST(JogStep, EveryStepSetsItsDistanceAndShowsIt) {
    struct Case {
        int step;
        float increment;
        const char* shown;
    };
    // The previous increment is 0.5: a step outside 1 to 10 keeps it.
    const Case cases[] = {
        {1, 10.0f, "  10.000"},  {2, 5.0f, "   5.000"},   {3, 2.5f, "   2.500"},   {4, 1.25f, "   1.250"},
        {5, 0.625f, "   0.625"}, {6, 0.313f, "   0.313"}, {7, 0.156f, "   0.156"}, {8, 0.078f, "   0.078"},
        {9, 0.039f, "   0.039"}, {10, 0.02f, "   0.020"}, {0, 0.5f, "   0.500"},  {11, 0.5f, "   0.500"},
        {-3, 0.5f, "   0.500"},
    };
    for (const Case& k : cases) {
        JogRequest jog;
        jog.JogIncrement = 0.5f;
        jog.JogStepIndex = k.step;
        std::vector<std::string> shown;
        SetJogIncrementFromStep(jog, NumberStyle{}, [&](const std::string& text) { shown.push_back(text); });
        EXPECT_FLOAT_EQ(jog.JogIncrement, k.increment) << k.step;
        EXPECT_EQ(shown, std::vector<std::string>{k.shown}) << k.step;
    }
}

TEST(JogStep, TheFieldFollowsTheDecimalPlaces) {
    JogRequest jog;
    jog.JogStepIndex = 6;
    std::string shown;
    SetJogIncrementFromStep(jog, NumberStyle{4}, [&](const std::string& text) { shown = text; });
    EXPECT_EQ(shown, "  0.3130");
    // Nobody to show it to: the increment is set all the same.
    jog.JogStepIndex = 2;
    SetJogIncrementFromStep(jog, NumberStyle{}, nullptr);
    EXPECT_FLOAT_EQ(jog.JogIncrement, 5.0f);
}

}  // namespace
}  // namespace trunovo::shared
