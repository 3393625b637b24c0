/*
 * Turns path bytes into a QString, walks its components to pick the spelling found on disk, and
 * passes the result to Qt or std::filesystem for the file and folder work. RealQtPath does the
 * walk; the disk routines start from it and add their own checks. Joining, mask matching and
 * plain-name checks work on text alone. No state is kept between calls, so the disk is searched
 * anew each time, and an answer can be out of date once another program changes the folder.
 */
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace trunovo::platform {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }
bool IsSeparator(QChar c) { return c == u'/' || c == u'\\'; }

QStringList Components(const QString& path) {
    QStringList parts;
    QString part;
    for (const QChar c : path) {
        if (IsSeparator(c)) {
            if (!part.isEmpty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.isEmpty()) parts.push_back(part);
    return parts;
}

// The name in folder that is name without regard to case, preferring the
// exact spelling; empty when there is none.
QString FindOnDisk(const QString& folder, const QString& name) {
    const QString listed = folder.isEmpty() ? QStringLiteral(".") : folder;
    // An exact hit saves listing the folder, and settles the choice when several entries differ
    // only in case.
    if (QFileInfo::exists(listed + u'/' + name)) return name;
    const QDir dir(listed);
    if (!dir.exists()) return {};
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Sorted by name, so the same entry wins on each call when several differ from name only in
    // case.
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return {};
}

QString RealQtPath(std::string_view path) {
    const QString given = PathToQt(path);
    if (given.isEmpty()) return {};
    const bool absolute = IsSeparator(given.front());
    QString real = absolute ? QStringLiteral("/") : QString();
    // Below a missing component there is nothing to look up, so the rest keeps its given spelling.
    // With only /Metric on disk, "\metric\New\a.nc" becomes "/Metric/New/a.nc".
    bool onDisk = true;  // every component so far exists
    for (const QString& part : Components(given)) {
        QString name = part;
        if (onDisk && part != u"." && part != u"..") {
            const QString found = FindOnDisk(real, part);
            if (found.isEmpty()) {
                onDisk = false;
            } else {
                name = found;
            }
        }
        if (!real.isEmpty() && !real.endsWith(u'/')) real += u'/';
        real += name;
    }
    return real;
}

// Mask matching with "*" and "?" on case-folded text. The classic greedy walk
// with one remembered star is O(name × mask) at worst and needs no recursion.
bool MatchesOne(const QString& name, const QString& mask) {
    // starMask is the last star met and starName the place where the text after its run starts. On
    // a mismatch the star takes one character more and the walk resumes behind it: "abcbd" against
    // "*bd" finds b at 1, fails on c, restarts at 2 and matches "bd" at 3.
    qsizetype n = 0, m = 0, starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == u'*') {
            starMask = m++;
            starName = n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*') ++m;
    return m == mask.size();
}

bool MatchesMaskQt(const QString& name, const QString& masks) {
    const QString folded = name.toCaseFolded();
    for (const QString& one : masks.toCaseFolded().split(u';')) {
        const QString mask = one.trimmed();
        // Empty pieces match nothing, so a stray ";" does no harm, but an empty mask finds no name
        // at all.
        if (mask.isEmpty()) continue;
        if (mask == u"*.*" || MatchesOne(folded, mask)) return true;
        // For a name without a dot the ".*" is cut off first: "readme" fits "read*.*" through
        // "read*".
        if (mask.endsWith(u".*") && !folded.contains(u'.') && MatchesOne(folded, mask.chopped(2))) return true;
    }
    return false;
}

}  // namespace

QString PathToQt(std::string_view path) {
    const bool ascii =
        std::all_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII reads alike both ways, so only other bytes try the decoder. C3 A9 is valid UTF-8 for
    // é; a lone E9 is not, and becomes é as Latin-1.
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = utf8(QByteArrayView(path.data(), static_cast<qsizetype>(path.size())));
        if (!utf8.hasError()) return decoded;
    }
    return QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size()));
}

std::string PathFromQt(const QString& path) {
    const bool latin1 = std::all_of(path.begin(), path.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    const QByteArray bytes = latin1 ? path.toLatin1() : path.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string RealPath(std::string_view path) { return PathFromQt(RealQtPath(path)); }

std::string JoinPath(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    char separator = '/';
    if (const auto last = a.find_last_of("/\\"); last != std::string_view::npos) {
        separator = a[last];
    } else if (const auto first = b.find_first_of("/\\"); first != std::string_view::npos) {
        separator = b[first];
    }
    // At least one character stays, so a root such as "/" survives. "\Metric\" and "/Milling.Mch"
    // lose the inner separators and give "\Metric\Milling.Mch".
    std::string_view head = a;
    while (head.size() > 1 && IsSeparator(head.back())) head.remove_suffix(1);
    while (!b.empty() && IsSeparator(b.front())) b.remove_prefix(1);
    std::string joined(head);
    if (!IsSeparator(joined.back())) joined += separator;
    joined += b;
    return joined;
}

bool FileExists(std::string_view path) {
    const QFileInfo info(RealQtPath(path));
    return info.exists() && !info.isDir();
}

std::optional<std::int64_t> FileWriteStamp(std::string_view path) {
    std::error_code error;
    // The error_code overload reports a missing file through error instead of throwing. The count
    // starts at the file clock's own epoch, so compare stamps with each other, not with a calendar
    // time.
    const auto written = std::filesystem::last_write_time(QFile::encodeName(RealQtPath(path)).toStdString(), error);
    if (error) return std::nullopt;
    return static_cast<std::int64_t>(written.time_since_epoch().count());
}

bool FolderExists(std::string_view path) { return QFileInfo(RealQtPath(path)).isDir(); }

bool MakeFolders(std::string_view path) {
    const QString real = RealQtPath(path);
    if (real.isEmpty()) return false;
    // Success is judged by the folder's presence afterwards, so one that was already there counts
    // as made and a file in its place as failure.
    QDir().mkpath(real);
    return QFileInfo(real).isDir();
}

bool DeleteFile(std::string_view path) {
    const QString real = RealQtPath(path);
    if (real.isEmpty() || QFileInfo(real).isDir()) return false;
    return QFile::remove(real);
}

bool RemoveEmptyFolder(std::string_view path) {
    const QString real = RealQtPath(path);
    if (real.isEmpty() || !QFileInfo(real).isDir()) return false;
    // rmdir refuses a folder that still holds anything, hidden files too.
    return QDir().rmdir(real);
}

std::vector<std::string> ListFolder(std::string_view path, std::string_view mask, ListWhat what) {
    const QString real = RealQtPath(path);
    const QDir dir(real.isEmpty() ? QStringLiteral(".") : real);
    if (!dir.exists()) return {};
    const QDir::Filters filter = (what == ListWhat::Files ? QDir::Files : QDir::Dirs) | QDir::NoDotAndDotDot;
    const QString masks = PathToQt(mask);
    QStringList names;
    for (const QString& name : dir.entryList(filter, QDir::Unsorted)) {
        if (MatchesMaskQt(name, masks)) names.push_back(name);
    }
    // Names equal but for case are ordered by their exact characters, so the result does not
    // depend on the unsorted listing.
    std::sort(names.begin(), names.end(), [](const QString& x, const QString& y) {
        const int folded = x.compare(y, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : x < y;
    });
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) out.push_back(PathFromQt(name));
    return out;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    return MatchesMaskQt(PathToQt(name), PathToQt(mask));
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return IsSeparator(c) || c == '\0'; });
}

bool IsInsideFolder(std::string_view path, std::string_view folder) {
    const QString file = QFileInfo(RealQtPath(path)).canonicalFilePath();
    const QString root = QFileInfo(RealQtPath(folder)).canonicalFilePath();
    if (file.isEmpty() || root.isEmpty()) return false;
    // The closing slash keeps "/data/library" from passing as inside "/data/lib"; it also means
    // that a folder is not inside itself.
    return file.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

}  // namespace trunovo::platform
