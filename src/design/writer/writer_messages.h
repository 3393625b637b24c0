#pragma once
// The numbered messages of the program writer.
namespace trunovo::design {

// A tool path holds more than one tool item: the last one is used.
inline constexpr int kMsgSeveralTools = 416;
// A profile between two depths with no cut depth: one pass at the end
// depth.
inline constexpr int kMsgNoCutDepth = 431;
// A tool item whose number is no tool row of the grid (followed by the
// number as it stands): its tool is not entered.
inline constexpr int kMsgNoToolRow = 433;
// Two consecutive moves of a tool path do not meet (followed by where).
inline constexpr int kMsgToolpathGap = 803;

}  // namespace trunovo::design
