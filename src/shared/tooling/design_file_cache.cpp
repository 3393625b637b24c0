/*
 * Serves a file's lines from a short list while its size and time match, and otherwise reads it
 * again and puts it at the front.
 */
#include "shared/tooling/design_file_cache.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/text_file.h"

namespace trunovo::shared {

std::optional<std::vector<std::string>> DesignFileCache::Read(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file(path);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Asked only after the size succeeded, because a successful second call would clear the first
    // one's error.
    const std::int64_t modified =
        error ? 0 : static_cast<std::int64_t>(std::filesystem::last_write_time(file, error).time_since_epoch().count());
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.Path == path; });
    if (found != kept_.end()) {
        if (!error && found->Size == size && found->Modified == modified) {
            kept_.splice(kept_.begin(), kept_, found);
            return kept_.front().Lines;
        }
        kept_.erase(found);
    }
    std::optional<std::vector<std::string>> lines = platform::ReadTextLines(path);
    // A file whose size or time cannot be told is read every time.
    if (!lines || error) return lines;
    // Size and time were taken before the read, so a file changed in between fails the next
    // comparison and is read again.
    kept_.push_front({path, size, modified, *lines});
    if (kept_.size() > kKeptDesigns) kept_.pop_back();
    return lines;
}

}  // namespace trunovo::shared
