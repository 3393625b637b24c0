#pragma once
// Pictures for the views (materials, tools, billets, panels): BMP and PNG
// through Qt, JPEG through libjpeg. Pictures are optional decoration, so a
// missing or unreadable one is simply absent, with no message.
//
// A picture larger than the program ever shows (more than kMaxPicturePixels
// by its header, a progressive JPEG of more scans than an encoder writes, or
// one whose decoding needs more memory than kMaxPictureDecodingBytes) is
// refused before or while it is decoded, so that a student's file cannot
// freeze the program; the refusal says so, for the callers that load a
// picture the user chose to show the system's message.
#include <optional>
#include <string>
#include <string_view>

#include <QImage>

namespace trunovo::platform {

// Eight million pixels (3264 x 2448, a camera's 8 megapixels, fits): 32 MB
// as the RGB32 picture the views draw.
inline constexpr long long kMaxPicturePixels = 8LL * 1024 * 1024;
// A progressive JPEG is drawn in scans; encoders write about ten.
inline constexpr int kMaxJpegScans = 100;
// What libjpeg may hold while it decodes (a progressive picture keeps all
// its coefficients): more than a picture of kMaxPicturePixels needs.
inline constexpr long kMaxPictureDecodingBytes = 64L * 1024 * 1024;

// Why no picture came back.
enum class PictureRefusal {
    None,
    Unreadable,  // missing, damaged, not a picture
    TooLarge,    // beyond the bounds above: not decoded
};

// The picture at path (either path form; components are matched without
// regard to case). The kind is taken from the file's first bytes, else from
// its extension. RGB32, or ARGB32 when the picture has an alpha channel.
// Nothing when there is no picture; *refusal (when given) says why.
std::optional<QImage> LoadPicture(const std::string& path, PictureRefusal* refusal = nullptr);

// A picture in memory, as LoadPicture reads a file's bytes; the path only
// gives the kind when the bytes do not.
std::optional<QImage> DecodePicture(std::string_view bytes, const std::string& path,
                                    PictureRefusal* refusal = nullptr);

// A JPEG in memory; nothing when it is not one or is damaged beyond reading.
std::optional<QImage> DecodeJpeg(std::string_view bytes, PictureRefusal* refusal = nullptr);

// Writes the picture as a BMP file, whole or not at all.
bool SavePictureBmp(const QImage& image, const std::string& path);

}  // namespace trunovo::platform
