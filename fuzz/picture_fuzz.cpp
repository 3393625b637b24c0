// Pictures (.bmp, .jpg, .png and whatever Qt guesses): the input's bytes
// decoded as the picture loader decodes a file's, by their first bytes,
// else as a BMP by the file's extension, else by Qt's guess. Whatever the
// header claims, the loader refuses what the program cannot show before it
// decodes it, so libFuzzer's time and memory limits hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/gui_application.h"
#include "platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo::platform;
    trunovo::fuzz::EnsureGuiApplication();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* path : {"picture.bmp", "picture"}) {
        PictureRefusal refusal = PictureRefusal::None;
        const auto picture = DecodePicture(bytes, path, &refusal);
        if (picture && (picture->isNull() || refusal != PictureRefusal::None)) __builtin_trap();
        if (picture && static_cast<long long>(picture->width()) * picture->height() > kMaxPicturePixels)
            __builtin_trap();
    }
    return 0;
}
