#pragma once
// Messages of the post templates and the CNC screen.

#include "shared/messages/shared_messages.h"

namespace trunovo::design {

inline constexpr int kMsgTemplateNotFound = 154;
inline constexpr int kMsgDeleteTemplate = 664;
inline constexpr int kMsgUnusableTemplateName = 741;

}  // namespace trunovo::design
