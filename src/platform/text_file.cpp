#include "platform/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/paths.h"

namespace trunovo::platform {

namespace {

FileRefusalReport& FileRefusalListener() {
    static FileRefusalReport report;
    return report;
}

std::optional<std::string> RefuseFile(const std::string& path, FileRefusal why) {
    if (const FileRefusalReport& report = FileRefusalListener()) report(path, why);
    return std::nullopt;
}

// A save writes "<file>" + kSaveMark + six characters beside the file and
// renames it over the file once it is whole. A crash between the two
// leaves it there; the next save of that file removes it.
const QString kSaveMark = QStringLiteral(".trunovo-save-");
constexpr int kSaveMarkRandom = 6;

void RemoveLeftoverSaves(const QString& target) {
    const QFileInfo info(target);
    const QString prefix = info.fileName() + kSaveMark;
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() == prefix.size() + kSaveMarkRandom && name.startsWith(prefix))
            QFile::remove(folder.filePath(name));
    }
}

// The rights the file has, or a new file's (0666 less the umask); the
// temporary file would otherwise make every saved file private.
QFileDevice::Permissions NewFilePermissions(const QString& target) {
    const QFileInfo info(target);
    if (info.exists()) return info.permissions();
    const ::mode_t mask = ::umask(0);
    ::umask(mask);
    const ::mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
    return p;
}

// Only a regular file is read (a link is followed to what it names): a
// device such as /dev/zero never ends and a pipe would hold the open.
std::optional<FileRefusal> RefusalOfInfo(const QFileInfo& info, std::size_t largest) {
    if (!info.isFile()) return FileRefusal::NotRegular;
    if (static_cast<std::uint64_t>(info.size()) > largest) return FileRefusal::TooLarge;
    return std::nullopt;
}

}  // namespace

bool NextTextLine(std::string_view text, std::size_t& at, std::string_view& line) {
    if (at >= text.size()) return false;
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    line = text.substr(at, end - at);
    at = end;
    if (at < text.size()) at += (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
    return true;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    // A long program is read here whole: one allocation of the list.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t at = 0;
    std::string_view line;
    while (NextTextLine(text, at, line)) lines.emplace_back(line);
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

void SetFileRefusalReport(FileRefusalReport report) { FileRefusalListener() = std::move(report); }

std::optional<FileRefusal> RefusalOf(const std::string& path, std::size_t largest) {
    if (path.empty()) return std::nullopt;
    const QFileInfo info(PathToQt(path));
    if (!info.exists()) return std::nullopt;
    return RefusalOfInfo(info, largest);
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t largest) {
    if (path.empty()) return std::nullopt;
    const QFileInfo info(PathToQt(path));
    if (!info.exists()) return std::nullopt;
    if (const std::optional<FileRefusal> why = RefusalOfInfo(info, largest)) return RefuseFile(path, *why);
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
        if (bytes.size() + static_cast<std::size_t>(got) > largest) return RefuseFile(path, FileRefusal::TooLarge);
        bytes.append(piece, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::optional<std::string> ReadTextBytes(const std::string& path) { return ReadFileBytes(path, kLargestReadFile); }

TextLineReader::TextLineReader(const std::string& path, std::size_t largest) : path_(path), largest_(largest) {
    if (path.empty()) return;
    const QFileInfo info(PathToQt(path));
    if (!info.exists()) return;
    if (const std::optional<FileRefusal> why = RefusalOfInfo(info, largest)) {
        RefuseFile(path, *why);
        return;
    }
    auto file = std::make_unique<QFile>(info.filePath());
    if (file->open(QIODevice::ReadOnly)) file_ = std::move(file);
}

TextLineReader::~TextLineReader() = default;

void TextLineReader::Fill() {
    piece_.erase(0, at_);
    at_ = 0;
    char bytes[64 * 1024];
    const qint64 got = file_->read(bytes, sizeof bytes);
    if (got <= 0) {
        failed_ = got < 0;
        end_ = true;
        return;
    }
    // Bounded even when the file grew since it was looked at.
    total_ += static_cast<std::size_t>(got);
    if (total_ > largest_) {
        RefuseFile(path_, FileRefusal::TooLarge);
        failed_ = end_ = true;
        return;
    }
    piece_.append(bytes, static_cast<std::size_t>(got));
}

bool TextLineReader::Next(std::string& line) {
    if (!file_ || failed_) return false;
    for (;;) {
        const std::size_t end = piece_.find_first_of("\r\n", at_);
        // A CR at the end of the piece may be the first half of CR LF.
        const bool whole = end != std::string::npos && (end + 1 < piece_.size() || piece_[end] == '\n' || end_);
        if (whole) {
            line.assign(piece_, at_, end - at_);
            at_ = end + ((piece_[end] == '\r' && end + 1 < piece_.size() && piece_[end + 1] == '\n') ? 2 : 1);
            return true;
        }
        if (end_) {
            if (failed_ || at_ >= piece_.size()) return false;
            line.assign(piece_, at_);
            at_ = piece_.size();
            return true;
        }
        Fill();
    }
}

namespace {

// Writes beside the file through fill and renames the result over it once
// it is whole; fill returns the number of bytes it wrote, or nothing when
// a write failed.
bool ReplaceFileWith(const std::string& path, const std::function<std::optional<qint64>(QFile&)>& fill) {
    if (path.empty()) return false;
    // Through a link the file it names is replaced, the link stays.
    const QFileInfo named(PathToQt(path));
    const QString target = named.isSymLink() ? named.symLinkTarget() : named.absoluteFilePath();
    if (QFileInfo(target).isDir()) return false;
    RemoveLeftoverSaves(target);

    QTemporaryFile file(target + kSaveMark + QStringLiteral("XXXXXX"));
    if (!file.open()) return false;
    // A short write (a full disk, a size limit) is caught by the size
    // check before the old file is replaced; the data is on the disk
    // before the rename makes it the file.
    const std::optional<qint64> size = fill(file);
    if (!size || !file.flush() || file.size() != *size || ::fsync(file.handle()) != 0) return false;
    if (!file.setPermissions(NewFilePermissions(target))) return false;
    file.close();
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

// Lines gathered into pieces of this size on their way to the file: a
// large file is never held whole in memory.
constexpr std::size_t kLinePiece = 256 * 1024;

}  // namespace

bool WriteTextBytes(const std::string& path, std::string_view bytes) {
    return ReplaceFileWith(path, [bytes](QFile& file) -> std::optional<qint64> {
        const auto size = static_cast<qint64>(bytes.size());
        if (file.write(bytes.data(), size) != size) return std::nullopt;
        return size;
    });
}

bool WriteTextLinesFrom(const std::string& path, const std::function<void(const TextLineSink&)>& produce) {
    return ReplaceFileWith(path, [&produce](QFile& file) -> std::optional<qint64> {
        std::string piece;
        piece.reserve(kLinePiece + 1024);
        qint64 written = 0;
        bool failed = false;
        const auto flush = [&] {
            if (failed || piece.empty()) return;
            const auto size = static_cast<qint64>(piece.size());
            if (file.write(piece.data(), size) != size) failed = true;
            written += size;
            piece.clear();
        };
        produce([&](std::string_view line) {
            piece.append(line);
            piece.append("\r\n");
            if (piece.size() >= kLinePiece) flush();
        });
        flush();
        if (failed) return std::nullopt;
        return written;
    });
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
