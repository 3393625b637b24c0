/*
 * Keeps a test's files inside one temporary folder: paths are built from the folder's own, and
 * bytes go in and out unchanged.
 */
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trunovo::testing {

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/trunovo-test-XXXXXX")) {}

std::string TempFolder::Path() const { return dir_.path().toStdString(); }

std::string TempFolder::File(const std::string& relative) const { return Path() + "/" + relative; }

void TempFolder::WriteBytes(const std::string& relative, const std::string& bytes) const {
    const QString path = QString::fromStdString(File(relative));
    // QFile creates the file but not its folders, so these must exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string TempFolder::ReadBytes(const std::string& relative) const {
    QFile f(QString::fromStdString(File(relative)));
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace trunovo::testing
