#pragma once
// The numbered messages of the program writer.
namespace trunovo::design {

// A tool path holds more than one tool item: the last one is used.
inline constexpr int kMsgSeveralTools = 416;

}  // namespace trunovo::design
