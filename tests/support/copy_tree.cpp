#include "support/copy_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace trunovo::testing {

bool CopyFolderTree(const std::string& from, const std::string& folder, const std::string& to) {
    const QString source = QString::fromStdString(from);
    QDirIterator it(source + u'/' + QString::fromStdString(folder), QDir::Files, QDirIterator::Subdirectories);
    bool copied = true;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QString::fromStdString(to) + file.mid(source.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        copied = QFile::copy(file, target) && copied;
    }
    return copied;
}

bool CopyInstallation(const std::string& from, const std::string& to) {
    bool copied = true;
    for (const char* top : {"messages", "Metric", "Inches", "SyntaxChecker", "Milling Tools", "Milling Chucks",
                            "Turning Tools", "Turning Chucks", "Punch and Nibble", "Punch and Nibble Heads", "CncFormat",
                            "Material", "Template"})
        copied = CopyFolderTree(from, top, to) && copied;
    const QString keypad = QStringLiteral("/Pellith.Cfg");
    return QFile::copy(QString::fromStdString(from) + keypad, QString::fromStdString(to) + keypad) && copied;
}

}  // namespace trunovo::testing
