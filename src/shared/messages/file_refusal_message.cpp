/*
 * Turns each refusal the file readers report into a shown message, building its text only when the
 * refusal happens.
 */
#include "shared/messages/file_refusal_message.h"

#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::shared {

std::string FileRefusalText(const MessageTable& messages, const std::string& path, platform::FileRefusal why) {
    // Every reason other than TooLarge gets the not-regular text.
    const int number = why == platform::FileRefusal::TooLarge ? kMsgFileTooLarge : kMsgFileNotRegular;
    return messages.Text(number) + "  " + path;
}

void ShowFileRefusals(const MessageTable& messages, Messenger& messenger) {
    platform::SetFileRefusalReport([&messages, &messenger](const std::string& path, platform::FileRefusal why) {
        messenger.ShowMessagePaused(FileRefusalText(messages, path, why));
    });
}

// The empty callback replaces the one that holds the two references.
void StopShowingFileRefusals() { platform::SetFileRefusalReport({}); }

}  // namespace trunovo::shared
