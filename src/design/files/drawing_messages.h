#pragma once
// Message numbers the drawing files and their commands cite.

#include "shared/messages/shared_messages.h"

namespace trunovo::design {

inline constexpr int kMsgFileNotFound = 154;
inline constexpr int kMsgDefaultLayer = 367;
inline constexpr int kMsgDefaultToolpathName = 377;
inline constexpr int kMsgOverwriteDrawing = 504;
inline constexpr int kMsgNewDrawing = 547;
inline constexpr int kMsgStoreUnsavedDrawing = 748;
inline constexpr int kMsgSnapshotNameRefused = 749;

}  // namespace trunovo::design
