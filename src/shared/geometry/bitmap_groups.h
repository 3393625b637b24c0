#pragma once
// The design window's picture groups (its BitMapGroup radio items): which
// kind of picture a picture item or the picture picker deals with.
namespace trunovo::shared::bitmap_group {

inline constexpr int Billet = 0;
inline constexpr int Chuck = 1;
inline constexpr int ExternalTurn = 2;
inline constexpr int InternalTurn = 3;
inline constexpr int MillingTool = 4;
inline constexpr int PunchNibble = 5;
inline constexpr int Misc = 6;

}  // namespace trunovo::shared::bitmap_group
