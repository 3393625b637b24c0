#pragma once
// The longest line a machine type's settings files (.Mch, .set, .tlg) may
// hold. Their values are numbers, flags, names and picture paths of a few
// dozen characters; a file with a line far longer is not one of them (a
// megabyte pasted into a value made every use of it copy the megabyte, and
// start-up take half a minute), and is refused whole, with a message naming
// the file and the line.
#include <cstddef>
#include <string>
#include <vector>

namespace trunovo::shared {

struct MachineTypeContext;

inline constexpr std::size_t kLongestSettingsLine = 1024;
inline constexpr int kMsgSettingsLineTooLong = 740;

// True when every line fits; otherwise shows the message for the first
// line that does not and returns false.
bool SettingsLinesFit(const std::vector<std::string>& lines, const std::string& path, MachineTypeContext& c);

}  // namespace trunovo::shared
