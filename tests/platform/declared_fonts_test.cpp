#include "platform/ui/declared_fonts.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include <string>

namespace trunovo::platform {
namespace {

// Every control image depends on this: a missing face is drawn by some other
// font and thousands of pixels differ, which says nothing about why.
TEST(DeclaredFonts, EveryDeclaredFaceIsInstalled) {
    std::string missing;
    for (const std::string& face : MissingDeclaredFaces()) missing += "\n  " + face;
    EXPECT_TRUE(missing.empty()) << "Fonts the program and its control images are drawn with are not installed:"
                                 << missing << "\nInstall them with scripts/deps.sh.";
}

// The Windows families the forms, panels and shipped lessons name, and the
// faces of the same metrics they must be drawn with.
TEST(DeclaredFonts, EveryFamilyTheProgramNamesIsDrawnByItsDeclaredFace) {
    struct Case {
        const char* family;
        const char* face;
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans"},       {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"Fixedsys", "Liberation Mono"},    {"Verdana", "DejaVu Sans"},
        {"System", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        QFont font{QString::fromLatin1(c.family)};
        font.setPixelSize(13);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.face) << c.family;
        font.setBold(true);
        font.setItalic(true);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.face) << c.family << " bold italic";
    }
    // Text that names no family: the forms' captions and the listings.
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(QApplication::font().pointSize(), 9);
    EXPECT_EQ(QFontInfo(FixedPitchFont()).family().toStdString(), "DejaVu Sans Mono");
    EXPECT_TRUE(QFontInfo(FixedPitchFont()).fixedPitch());
}

// The tests' own fontconfig configuration (tests/fonts/fonts.conf) hides
// every font that no declared package installed, so that a desktop's or a
// document tool's fonts cannot take part in a control image.
TEST(DeclaredFonts, TheTestsSeeOnlyTheDeclaredFontFolders) {
    ASSERT_TRUE(FcInit());
    FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    int seen = 0;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        const std::string path = reinterpret_cast<const char*>(file);
        ++seen;
        EXPECT_TRUE(path.starts_with("/usr/share/fonts/truetype/dejavu/") ||
                    path.starts_with("/usr/share/fonts/truetype/liberation2/"))
            << path;
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace trunovo::platform
