#pragma once
// The tool design files read, kept as their lines: start-up, every tool
// selection and every picture refresh ask for the current tool's design,
// and reading the file each time opened the same file a score of times in
// one start-up and run, and again at each change between two tools. Each
// file is read again only when it changed: its size or modification time
// differ from its last read. A tool folder holds a handful of designs; the
// least recently asked-for one is let go beyond kKeptDesigns.
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace trunovo::shared {

class DesignFileCache {
public:
    static constexpr std::size_t kKeptDesigns = 16;

    // The file's lines as platform::ReadTextLines gives them; nothing when
    // it cannot be read (which forgets what was kept of it).
    std::optional<std::vector<std::string>> Read(const std::string& path);
    // The next read of every file goes to the disk: the program has just
    // written one (a write within the file system's time resolution that
    // keeps the size would otherwise look unchanged).
    void Forget() { kept_.clear(); }

private:
    struct Kept {
        std::string Path;
        std::uintmax_t Size = 0;
        std::int64_t Modified = 0;
        std::vector<std::string> Lines;
    };
    // The most recently asked-for first.
    std::list<Kept> kept_;
};

}  // namespace trunovo::shared
