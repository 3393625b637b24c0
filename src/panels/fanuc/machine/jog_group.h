#pragma once
// The jog increment selector every Fanuc panel keeps hidden behind its
// increment keys, and the increment each of its items stands for.
#include <array>
#include <optional>

namespace trunovo::fanuc {

inline constexpr const char* kJogGroupCaption = "Jog MM";
inline constexpr std::array<const char*, 5> kJogGroupItems = {"10 .00 ", "5 .00    ", "1.00     ", "0.10 ",
                                                              "0.01"};
inline constexpr int kJogGroupIndexAtStart = 2;

// The increment of an item: 10, 5, 1, 0.1, 0.01 mm, or 10, 5, 0.1, 0.01,
// 0.001 inch (the two large steps are the same figures in both units).
// Nothing for an index outside the group.
std::optional<float> JogGroupIncrement(int index, bool metric);

}  // namespace trunovo::fanuc
