#pragma once
// The message naming a file the readers refused (a device or pipe in the
// place of an installation file, a file far larger than any the program
// keeps), shown as the refusal happens, whoever was reading.
#include <string>

#include "platform/text_file.h"

namespace trunovo::shared {

class MessageTable;
class Messenger;

inline constexpr int kMsgFileNotRegular = 738;
inline constexpr int kMsgFileTooLarge = 739;

std::string FileRefusalText(const MessageTable& messages, const std::string& path, platform::FileRefusal why);

// From now on every refused file is shown through the messenger, with the
// texts of the table as they stand when it is refused. The two must outlive
// the report; StopShowingFileRefusals ends it.
void ShowFileRefusals(const MessageTable& messages, Messenger& messenger);
void StopShowingFileRefusals();

}  // namespace trunovo::shared
