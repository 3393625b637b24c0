#include "shared/settings/file_name_parts.h"

namespace trunovo::shared {

namespace {
// Index just after the last separator; 0 when there is none.
std::size_t NameStart(std::string_view path) {
    const std::size_t last = path.find_last_of("\\/");
    return last == std::string_view::npos ? 0 : last + 1;
}
}  // namespace

std::string FileNamePart(std::string_view path) {
    const std::string_view name = path.substr(NameStart(path));
    return std::string(name.substr(0, name.find('.')));
}

std::string FolderPart(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

}  // namespace trunovo::shared
