/*
 * Checks lines in file order and stops at the first one over the limit, so several long lines give
 * one message; exactly 1024 bytes still fit.
 */
#include "shared/settings/settings_line_limit.h"

#include "shared/machine/machine_type_context.h"

namespace trunovo::shared {

bool SettingsLinesFit(const std::vector<std::string>& lines, const std::string& path, MachineTypeContext& c) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() <= kLongestSettingsLine) continue;
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgSettingsLineTooLong) + "  " + path + "  (line " +
                                      std::to_string(i + 1) + ")");
        return false;
    }
    return true;
}

}  // namespace trunovo::shared
