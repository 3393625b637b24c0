#pragma once
// The panel screens' control images: the fixed font they are drawn in
// (DejaVu Sans Mono, 13 pixels) and the comparison of a rendered screen
// with its stored picture, pixel for pixel.
//
// With TRUNOVO_REGENERATE_GOLDEN set the screens are written as control
// images instead of compared: do that on purpose, and look at them first.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace trunovo::fanuc::testing {

inline const std::string kScreens = std::string(TRUNOVO_TEST_DATA) + "/panels/fanuc/cases/screens";

inline QFont FixedScreenFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(13);
    return font;
}

inline bool FixedFontInstalled() { return QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")); }

// The strip as the program paints it at start: column x has brightness
// round((250 - x) x 1.02) of the colour 8682361.
inline QImage ProgramStrip() {
    QImage strip(250, 20, QImage::Format_RGB32);
    for (int x = 0; x < 250; ++x) {
        const int v = static_cast<int>(std::lround((250 - x) * 1.02));
        for (int y = 0; y < 20; ++y) strip.setPixel(x, y, qRgb(std::min(v, 255), std::min(v + 2, 255), std::min(v + 11, 255)));
    }
    return strip;
}

inline void CompareWithControlImage(const QImage& actual, const std::string& name) {
    const QString path = QString::fromStdString(kScreens + "/" + name + ".png");
    if (std::getenv("TRUNOVO_REGENERATE_GOLDEN")) {
        QDir().mkpath(QString::fromStdString(kScreens));
        ASSERT_TRUE(actual.save(path, "PNG")) << path.toStdString();
        return;
    }
    QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << "missing control image " << path.toStdString();
    expected = expected.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(actual.size(), expected.size()) << name;
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            differing += (actual.pixel(x, y) & 0xFFFFFFu) != (expected.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(differing, 0) << name;
}

}  // namespace trunovo::fanuc::testing
