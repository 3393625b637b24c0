#pragma once
// Messages of the drawing's view, by number.
namespace trunovo::design {

// The grid would be finer than 5 pixels.
inline constexpr int kMsgGridTooFine = 421;

}  // namespace trunovo::design
