#pragma once
// Messages of the design window's pictures, by number.
namespace trunovo::design {

// Save Bitmap on a drawing without a billet square.
inline constexpr int kMsgNoBilletSquare = 694;

}  // namespace trunovo::design
