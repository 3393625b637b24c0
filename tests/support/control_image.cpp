/*
 * Compares a rendered picture pixel by pixel with a stored PNG, or writes that PNG when
 * regeneration is asked for. A failure gives the count of differing pixels, the first of them, and
 * any declared fonts that are not installed.
 */
#include "support/control_image.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPoint>

#include <cstdlib>
#include <string>

#include "platform/ui/declared_fonts.h"

namespace trunovo::testing {

namespace {

// A picture with text differs everywhere when a declared font is missing;
// say so next to the count of differing pixels.
std::string MissingFontsNote() {
    std::string note;
    for (const std::string& face : platform::MissingDeclaredFaces()) note += " " + face + ";";
    // Empty when no font is missing, so the note can be appended to each message unconditionally.
    return note.empty() ? note : " (declared fonts missing:" + note + " run scripts/deps.sh)";
}

}  // namespace

void ExpectControlImage(const QImage& actual, const std::string& folder, const std::string& name) {
    const QString path = QString::fromStdString(folder + "/" + name + ".png");
    const QImage picture = actual.convertToFormat(QImage::Format_RGB32);
    // Being set is enough: even an empty value switches to writing.
    if (std::getenv("TRUNOVO_REGENERATE_GOLDEN")) {
        QDir().mkpath(QString::fromStdString(folder));
        ASSERT_TRUE(picture.save(path, "PNG")) << path.toStdString();
        return;
    }
    QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << "missing control image " << path.toStdString();
    expected = expected.convertToFormat(QImage::Format_RGB32);
    // Must stop here on a mismatch, because the loop reads both pictures at the same coordinates.
    ASSERT_EQ(picture.size(), expected.size()) << name << MissingFontsNote();
    int differing = 0;
    QPoint first;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The mask drops the top byte, so only red, green and blue are compared.
            if ((picture.pixel(x, y) & 0xFFFFFFu) == (expected.pixel(x, y) & 0xFFFFFFu)) continue;
            if (differing++ == 0) first = QPoint(x, y);
        }
    EXPECT_EQ(differing, 0) << name << ": first difference at " << first.x() << "," << first.y()
                            << MissingFontsNote();
}

}  // namespace trunovo::testing
