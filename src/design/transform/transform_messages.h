#pragma once
// Message numbers of the transform commands.
namespace trunovo::design {

// Caption and prompt of the scale factor's input box.
inline constexpr int kMsgScaleCaption = 630;
inline constexpr int kMsgScalePrompt = 501;

}  // namespace trunovo::design
