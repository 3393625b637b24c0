// The message file and the menu-text file: any lines built into the
// numbered table for a mill and a lathe, every number read back, the fixed
// texts pushed into the caption store, and the same lines scanned as menu
// texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "shared/messages/caption_store.h"
#include "shared/messages/message_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo;
    const std::vector<std::string> lines = fuzz::InputLines(data, size, 4000);
    for (const bool turning : {false, true}) {
        shared::MessageTable messages;
        messages.MessageList = lines;
        shared::CaptionStore captions;
        messages.BuildMessageTable(turning, captions);
        messages.ApplyDesignFormTexts(captions);
        for (int number = -1; number <= messages.Count() + 1; ++number) messages.Text(number);
        int modeListSelection = 0;
        shared::ApplyMenuTexts(lines, turning, messages, captions, modeListSelection);
    }
    return 0;
}
