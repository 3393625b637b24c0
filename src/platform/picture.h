#pragma once
// Pictures for the views (materials, tools, billets, panels): BMP and PNG
// through Qt, JPEG through libjpeg. Pictures are optional decoration, so a
// missing or unreadable one is simply absent, with no message.
#include <optional>
#include <string>
#include <string_view>

#include <QImage>

namespace trunovo::platform {

// The picture at path (either path form; components are matched without
// regard to case). The kind is taken from the file's first bytes, else from
// its extension. RGB32, or ARGB32 when the picture has an alpha channel.
std::optional<QImage> LoadPicture(const std::string& path);

// A JPEG in memory; nothing when it is not one or is damaged beyond reading.
std::optional<QImage> DecodeJpeg(std::string_view bytes);

// Writes the picture as a BMP file, whole or not at all.
bool SavePictureBmp(const QImage& image, const std::string& path);

}  // namespace trunovo::platform
