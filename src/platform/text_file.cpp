#include "platform/text_file.h"

#include <algorithm>

#include <QFile>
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

std::optional<std::string> ReadTextBytes(const std::string& path) {
    if (path.empty()) return std::nullopt;
    QFile file(PathToQt(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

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
