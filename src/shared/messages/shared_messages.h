#pragma once
// Message numbers that several files of the shared services cite.
namespace trunovo::shared {

inline constexpr int kMsgToolLabel = 116;
inline constexpr int kMsgCannotBeWritten = 286;
inline constexpr int kMsgPunchLength = 571;
inline constexpr int kMsgPunchWidth = 572;
inline constexpr int kMsgPunchAngle = 576;
inline constexpr int kMsgInputCaption = 630;
inline constexpr int kMsgActiveMachine = 654;
inline constexpr int kMsgResizeActiveTool = 671;
inline constexpr int kMsgDesignWidth = 702;
inline constexpr int kMsgFileNotReadOrWritten = 732;
inline constexpr int kMsgResizeRefused = 742;
// Followed by two blanks and the picture's path.
inline constexpr int kMsgPictureTooLarge = 769;

}  // namespace trunovo::shared
