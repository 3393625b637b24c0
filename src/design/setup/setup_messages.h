/*
 * The plane switch looks up its refusals and captions in the message table by these numbers, so a
 * changed number still compiles but shows a different text.
 */
#pragma once
// Message numbers the design window's set-up cites.
namespace trunovo::design {

inline constexpr int kMsgMillingPlaneInTurning = 423;
inline constexpr int kMsgTurningPlaneOnly = 425;
inline constexpr int kMsgCopyOff = 405;
inline constexpr int kMsgCopyOn = 406;
inline constexpr int kMsgFeedLabel = 468;
inline constexpr int kMsgCentreX = 469;
inline constexpr int kMsgCentreY = 470;
inline constexpr int kMsgCentreZ = 495;
inline constexpr int kMsgFeedLabelZX = 496;
inline constexpr int kMsgPunchPictureTitle = 577;

}  // namespace trunovo::design
