#pragma once
// The numbered messages of the automatic tool paths.
namespace trunovo::design {

// "Tool": the first word of a punch tool path's name.
inline constexpr int kMsgToolWord = 116;
// Whether the tool paths made before are deleted first.
inline constexpr int kMsgDeleteToolpathsFirst = 548;
// The drawing has no tool item the tool paths could be cut with.
inline constexpr int kMsgNoUsableTool = 693;
// "Holes": the last word of a punch tool path's name.
inline constexpr int kMsgHolesWord = 731;

}  // namespace trunovo::design
