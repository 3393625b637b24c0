/*
 * Points the families of kFaceOfFamily at their faces through Qt's substitution table, builds the
 * fixed-pitch font, and compares kDeclaredFaces with Qt's font database.
 */
#include "platform/ui/declared_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace trunovo::platform {

namespace {

// Qt's own default on Linux desktops without a theme of their own.
constexpr int kApplicationPointSize = 9;

}  // namespace

void UseDeclaredFonts() {
    for (const FaceOfFamily& mapping : kFaceOfFamily)
        QFont::insertSubstitutions(QString::fromLatin1(mapping.Family), {QString::fromLatin1(mapping.Face)});
    QApplication::setFont(QFont(QString::fromLatin1(kGeneralFace), kApplicationPointSize));
}

QFont FixedPitchFont() {
    QFont font(QString::fromLatin1(kFixedFace), kApplicationPointSize);
    // The hint and the flag steer Qt's matching when kFixedFace is absent, so that it looks for
    // another fixed-width face.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

std::vector<std::string> MissingDeclaredFaces() {
    std::vector<std::string> missing;
    for (const DeclaredFace& face : kDeclaredFaces) {
        const QString family = QString::fromLatin1(face.Family);
        // A family alone is not enough: "DejaVu Sans" is declared as Book and as Oblique, and
        // either may be missing by itself.
        if (!QFontDatabase::families().contains(family) ||
            !QFontDatabase::styles(family).contains(QString::fromLatin1(face.Style)))
            missing.push_back(std::string(face.Family) + " " + face.Style + " (package " + face.Package + ")");
    }
    return missing;
}

}  // namespace trunovo::platform
