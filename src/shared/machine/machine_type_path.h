#pragma once
// Paths of a machine type's files, and writing settings files with the one
// message a failed write shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/machine/machine_type_context.h"

namespace trunovo::shared {

// CncDir + MachineDataPath + name + extension as a real path, with
// MachineDataPath rebuilt first and the name cut at its first ".". Nothing
// when the cut name is not a single plain name.
std::optional<std::string> MachineTypeFile(MachineTypeContext& c, std::string_view name,
                                           std::string_view extension);
// The same path as text, for a message about a name that was refused.
std::string MachineTypeFileText(const MachineTypeContext& c, std::string_view name, std::string_view extension);

// Writes the lines, replacing the file whole; a failed write shows message
// 286 with the path and returns false.
bool WriteSettingsLines(const std::string& path, const std::vector<std::string>& lines, const MessageTable& messages,
                        Messenger& messenger);
// What the damage messages of the machine-type files say is wrong, after
// the file's path; and the message of a damaged settings file.
inline constexpr int kMsgFileEmpty = 805;
inline constexpr int kMsgFileWithoutSettings = 806;
inline constexpr int kMsgSettingsFileDamaged = 829;
inline constexpr int kMsgFileCutShort = 840;

// A settings file (a real path) that holds less than it should: message 829
// names it and says why (one of the reasons above), and it is not written
// over without a yes.
void ReportDamagedSettingsFile(const std::string& path, int reason, MachineTypeContext& c);
// True when a file that begins as every such file the program writes
// begins (its first line that is not blank holds first) lacks the line it
// always ends with (holding last): the file was cut short. A short file
// written by hand, which begins otherwise, is whole as it stands.
bool IsCutShort(const std::vector<std::string>& lines, std::string_view first, std::string_view last);

// The file (a real path) was read but not whole: it is remembered until a
// yes lets a write replace it.
void MarkNotReadWhole(const std::string& path, MachineTypeContext& c);
// True when the settings may be written to path: always, unless it was not
// read whole; then only after a yes to the question, which names the file.
bool MayWriteOver(const std::string& path, MachineTypeContext& c);
// A machine-type file that is written for a name that is not a plain name:
// message 286 with the path the name would have given; nothing is written.
void ReportRefusedName(const MachineTypeContext& c, std::string_view name, std::string_view extension);

}  // namespace trunovo::shared
