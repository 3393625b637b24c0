/*
 * Reads a program file through RealPath, passing on an empty result when ReadTextLines gives none.
 */
#include "interpreter/state/run_control.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::interpreter {

std::optional<std::vector<std::string>> ReadProgramFileLines(const std::string& path) {
    return platform::ReadTextLines(platform::RealPath(path));
}

}  // namespace trunovo::interpreter
