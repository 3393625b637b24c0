#pragma once
// The numbered messages of the intersection kernel and of the trim, divide
// and extend commands.
namespace trunovo::design {

// The line to extend points away from its target.
inline constexpr int kMsgNotTowardsTarget = 419;
// Trim and Extend work on entities picked in Select mode.
inline constexpr int kMsgSelectModeFirst = 426;
inline constexpr int kMsgLinesParallel = 427;
inline constexpr int kMsgLinesDoNotCross = 428;
// Extend needs the line and its target, nothing else.
inline constexpr int kMsgSelectTwoEntities = 429;
// The divide box's caption and prompt.
inline constexpr int kMsgDivideCaption = 630;
inline constexpr int kMsgNumberOfPieces = 631;
// A piece count that is no whole number in the range.
inline constexpr int kMsgPieceCountRange = 632;

}  // namespace trunovo::design
