#pragma once
// The numbered messages of the fillet, chamfer, tangent and offset commands.
namespace trunovo::design {

// "Do Offset" with nothing listed.
inline constexpr int kMsgNothingToOffset = 418;
// A fillet or chamfer needs a corner: two listed entities at least.
inline constexpr int kMsgTwoEntitiesForCorner = 424;
inline constexpr int kMsgSelectModeForTangent = 426;
inline constexpr int kMsgExactlyTwoEntities = 429;
inline constexpr int kMsgNoTangent = 430;
// The input box's caption and the two prompts.
inline constexpr int kMsgInputCaption = 630;
inline constexpr int kMsgFilletRadius = 502;
inline constexpr int kMsgChamferLength = 503;

}  // namespace trunovo::design
