#pragma once
// The increment-jog steps of the Heidenhain panel: ten steps, each about
// half the one before, from 10 down to 0.02. Choosing one sets the shared
// jog increment and shows it in the link window's increment field.
#include <functional>
#include <optional>
#include <string>

#include "shared/run/jog_request.h"
#include "shared/text/number_text.h"

namespace trunovo::shared {

inline constexpr int kFirstJogStep = 1;
inline constexpr int kLastJogStep = 10;

// The distance of a step; nothing outside 1 to 10.
std::optional<float> JogStepIncrement(int step);

// JogIncrement := the distance of JogStepIndex; a step outside the table
// keeps the increment. Either way the increment is shown (right-aligned in
// 8 characters with the decimal places in force), because showing it is
// what queues the text-command link's jog increment.
void SetJogIncrementFromStep(JogRequest& jog, const NumberStyle& numbers,
                             const std::function<void(const std::string&)>& showJogIncValue);

}  // namespace trunovo::shared
