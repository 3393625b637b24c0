#pragma once
// Message numbers and captions of the tool designs and the picture library.
namespace trunovo::design {

// A shape picture is taken from the billet square's area.
inline constexpr int kMsgDrawingHasNoBilletSquare = 694;
// A billet shape is written from the selected lines and arcs.
inline constexpr int kMsgNoShapeSelected = 747;
// The picture picker's captions: materials, tools, punches.
inline constexpr int kMsgPickMaterial = 633;
inline constexpr int kMsgPickTool = 634;
inline constexpr int kMsgPickPunch = 636;

}  // namespace trunovo::design
