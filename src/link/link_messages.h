#pragma once
// The message numbers the machine link cites.
namespace trunovo::link {

// The pendant's own Cycle Start in the Heidenhain panel's parameter mode.
inline constexpr int kMsgPendantStartInParameterMode = 127;
inline constexpr int kMsgToolOutOfRange = 216;
// DNC transfer.
inline constexpr int kMsgReceiveCancelled = 227;
inline constexpr int kMsgSendCancelled = 228;
inline constexpr int kMsgProgramReceived = 443;
inline constexpr int kMsgProgramSent = 447;
inline constexpr int kMsgNoSpindleReadBack = 261;
// Followed by the device and the system's reason.
inline constexpr int kMsgPortNotOpened = 733;
inline constexpr int kMsgLineLost = 734;
// A run on the machine link ended by the machine's silence or by a reply
// that could not be used (followed by its first characters).
inline constexpr int kMsgMachineSilent = 790;
inline constexpr int kMsgReplyNotUnderstood = 791;
inline constexpr int kMsgReplyTooLong = 792;

}  // namespace trunovo::link
