#pragma once
// The Fanuc panels' program files: one text line a display line of the
// panel's list, kept in the control's folder under the program number
// ("O1234.FNM"). The 21i panels keep their MDI program there too, as
// "O0000". The data trees spell a file several ways, so a file is always
// written under the spelling it already has: never a second file that
// differs from it only by case.
#include <optional>
#include <string>
#include <vector>

namespace trunovo::shared {

// The MDI program's number, and the MDI program as a 21i starts it and as
// RESET or "O" + DELETE leave it.
inline constexpr const char* kMdiProgramName = "O0000";
std::vector<std::string> EmptyMdiProgram();

// The MDI program a 21i shows from its file's lines: "O0000 ;" when there
// is no file (nothing read), and always closed by a "%" line.
std::vector<std::string> MdiProgramOf(const std::optional<std::vector<std::string>>& fileLines);

// Writes the lines whole (CR LF) to path, resolved without regard to case
// so an existing file keeps its spelling; false when it cannot be written.
bool WriteProgramFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace trunovo::shared
