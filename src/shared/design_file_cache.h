#pragma once
// The tool design file last read, kept as its lines: start-up, every tool
// selection and every picture refresh ask for the current tool's design,
// and reading the file each time opened the same file a score of times in
// one start-up and run. The file is read again only when it changed: its
// path, size or modification time differ from the last read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trunovo::shared {

class DesignFileCache {
public:
    // The file's lines as platform::ReadTextLines gives them; nothing when
    // it cannot be read (which forgets what was kept).
    std::optional<std::vector<std::string>> Read(const std::string& path);
    // The next read goes to the disk: the program has just written the file.
    void Forget() { lines_.reset(); }

private:
    std::string path_;
    std::uintmax_t size_ = 0;
    std::int64_t modified_ = 0;
    std::optional<std::vector<std::string>> lines_;
};

}  // namespace trunovo::shared
