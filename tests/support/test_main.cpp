// Every test executable runs under one headless QApplication, so windows,
// pictures and timers can be used in tests.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>

#include "platform/ui/declared_fonts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    // The tests draw with the declared fonts only, whatever else the machine
    // has installed, so that a control image is the same everywhere.
    qputenv("FONTCONFIG_FILE", TRUNOVO_TEST_FONTS_CONF);
    QApplication app(argc, argv);
    trunovo::platform::UseDeclaredFonts();
    for (const std::string& face : trunovo::platform::MissingDeclaredFaces())
        std::fprintf(stderr, "Declared font missing: %s; run scripts/deps.sh. Pictures will differ.\n", face.c_str());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
