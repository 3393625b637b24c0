#pragma once
// The screens were laid out for Windows faces ("MS Sans Serif", "Arial",
// "Courier New" ...). The program depends on free faces drawn to the same
// metrics (installed by scripts/deps.sh) and maps every family name it
// draws with to one of them here, at start-up, so that what is drawn does
// not depend on fontconfig's aliases or on which other fonts the machine
// happens to have.
#include <array>
#include <string>
#include <vector>

class QFont;

namespace trunovo::platform {

// A face the program draws with, one of its styles, and the Debian package
// that installs that style.
struct DeclaredFace {
    const char* Family;
    const char* Style;
    const char* Package;
};

inline constexpr const char* kGeneralFace = "DejaVu Sans";
inline constexpr const char* kFixedFace = "DejaVu Sans Mono";

inline constexpr std::array<DeclaredFace, 7> kDeclaredFaces = {{
    {"Liberation Sans", "Regular", "fonts-liberation2"},
    {"Liberation Serif", "Regular", "fonts-liberation2"},
    {"Liberation Mono", "Regular", "fonts-liberation2"},
    {"DejaVu Sans", "Book", "fonts-dejavu-core"},
    {"DejaVu Serif", "Book", "fonts-dejavu-core"},
    {"DejaVu Sans Mono", "Book", "fonts-dejavu-core"},
    // Slanted DejaVu: without it italic text would be slanted by Qt.
    {"DejaVu Sans", "Oblique", "fonts-dejavu-extra"},
}};

// A family name the program, its forms or its shipped files use, and the
// declared face that draws it.
struct FaceOfFamily {
    const char* Family;
    const char* Face;
};

inline constexpr std::array<FaceOfFamily, 7> kFaceOfFamily = {{
    // Metric-compatible: the same advance widths, so text fits as designed.
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    // The forms' bitmap face is about as wide as Arial; Verdana's wider
    // letters are DejaVu's (both descend from the same design brief).
    {"MS Sans Serif", "Liberation Sans"},
    {"Verdana", "DejaVu Sans"},
    // The panels' screen faces: the fixed-pitch cells and the bold system
    // face of the control's own screen.
    {"Fixedsys", "Liberation Mono"},
    {"System", "DejaVu Sans"},
}};

// Maps every family of kFaceOfFamily to its face and makes kGeneralFace the
// application's font. Call once, after the QApplication exists. (The
// generic names "Sans Serif" and "Monospace" cannot be mapped: Qt resolves
// them through fontconfig's aliases itself, so the program names neither.)
void UseDeclaredFonts();

// The application's font for fixed-pitch text (program listings, figures)
// where no family is configured.
QFont FixedPitchFont();

// The declared faces the font database does not have, each as
// "<face> <style> (package <package>)".
std::vector<std::string> MissingDeclaredFaces();

}  // namespace trunovo::platform
