/*
 * Builds the MDI program a 21i panel shows and writes a panel's program lines to disk; nothing
 * here reads a file.
 */
#include "shared/machine/fanuc_program_file.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::shared {

std::vector<std::string> EmptyMdiProgram() { return {std::string(kMdiProgramName) + " ;", "%"}; }

std::vector<std::string> MdiProgramOf(const std::optional<std::vector<std::string>>& fileLines) {
    std::vector<std::string> lines = fileLines ? *fileLines : std::vector<std::string>{};
    // An existing file with no lines is not a missing one: it becomes just "%", without the number
    // line.
    if (!fileLines) lines.push_back(std::string(kMdiProgramName) + " ;");
    // An empty file holds no program end either.
    if (lines.empty() || lines.back() != "%") lines.push_back("%");
    return lines;
}

bool WriteProgramFile(const std::string& path, const std::vector<std::string>& lines) {
    return platform::WriteTextLines(platform::RealPath(path), lines);
}

}  // namespace trunovo::shared
