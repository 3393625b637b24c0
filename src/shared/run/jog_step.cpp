/*
 * Looks up the distance of a jog step in a fixed table and puts it into the shared jog request.
 */
#include "shared/run/jog_step.h"

#include <array>

namespace trunovo::shared {

namespace {

// Rounded to three places as the operator reads them, not exact halves.
constexpr std::array<float, kLastJogStep> kJogStepIncrements = {10.0f,  5.0f,   2.5f,   1.25f,  0.625f,
                                                                0.313f, 0.156f, 0.078f, 0.039f, 0.02f};

}  // namespace

std::optional<float> JogStepIncrement(int step) {
    if (step < kFirstJogStep || step > kLastJogStep) return std::nullopt;
    // Step 1 reads entry 0 (10.0) and step 10 reads entry 9 (0.02).
    return kJogStepIncrements[static_cast<std::size_t>(step - kFirstJogStep)];
}

void SetJogIncrementFromStep(JogRequest& jog, const NumberStyle& numbers,
                             const std::function<void(const std::string&)>& showJogIncValue) {
    // A JogStepIndex still at its initial 0 yields no distance, so an untouched JogIncrement stays
    // 1.0 and that is shown.
    if (const std::optional<float> increment = JogStepIncrement(jog.JogStepIndex)) jog.JogIncrement = *increment;
    if (showJogIncValue) showJogIncValue(numbers.Aligned(jog.JogIncrement));
}

}  // namespace trunovo::shared
