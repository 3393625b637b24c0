#include "platform/text_file.h"

#include <algorithm>
#include <cstdint>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/paths.h"

namespace trunovo::platform {

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    // A long program is read here whole: one allocation of the list.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t largest) {
    if (path.empty()) return std::nullopt;
    // Only a regular file is read (a link is followed to what it names): a
    // device such as /dev/zero never ends and a pipe would hold the open.
    const QFileInfo info(PathToQt(path));
    if (!info.isFile() || static_cast<std::uint64_t>(info.size()) > largest) return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Read in pieces: asking Qt for the largest size at once makes it set
    // aside that much memory for every small file. The read stays bounded
    // even when the file grew since it was looked at.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.size()));
    char piece[64 * 1024];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        if (bytes.size() + static_cast<std::size_t>(got) > largest) return std::nullopt;
        bytes.append(piece, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::optional<std::string> ReadTextBytes(const std::string& path) { return ReadFileBytes(path, kLargestReadFile); }

bool WriteTextBytes(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    QSaveFile file(PathToQt(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    // Qt's commit can pass over a short write made while flushing its
    // buffer (a full disk, a size limit), so the written size is checked
    // before the old file is replaced.
    if (file.write(bytes.data(), size) != size || !file.flush() || file.size() != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
    auto bytes = ReadTextBytes(path);
    if (!bytes) return std::nullopt;
    return SplitTextLines(*bytes);
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    return WriteTextBytes(path, JoinTextLines(lines));
}

}  // namespace trunovo::platform
