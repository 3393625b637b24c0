/*
 * Queries size and modification time on each call and returns a copy of the kept lines while both
 * still match.
 */
#include "shared/design_file_cache.h"

#include <filesystem>
#include <system_error>

#include "platform/text_file.h"

namespace trunovo::shared {

std::optional<std::vector<std::string>> DesignFileCache::Read(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file(path);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::int64_t modified =
        error ? 0 : static_cast<std::int64_t>(std::filesystem::last_write_time(file, error).time_since_epoch().count());
    if (!error && lines_ && path == path_ && size == size_ && modified == modified_) return lines_;
    // The size and time were taken before this read, so a write landing in between shows as a
    // difference next call.
    lines_ = platform::ReadTextLines(path);
    path_ = path;
    size_ = error ? 0 : size;
    modified_ = modified;
    // A file whose size or time cannot be told is read every time.
    if (error) {
        std::optional<std::vector<std::string>> read = std::move(lines_);
        // A moved-from optional still holds a value; the reset is what empties it.
        lines_.reset();
        return read;
    }
    return lines_;
}

}  // namespace trunovo::shared
