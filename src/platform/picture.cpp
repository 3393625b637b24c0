#include "platform/picture.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <QBuffer>
#include <QImageReader>
#include <QSysInfo>
#include <jpeglib.h>
#include <jerror.h>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::platform {

namespace {

// A damaged JPEG must not end the program: libjpeg's fatal errors jump back
// to the decoder, which gives up on the picture. So does the progress
// monitor once the picture has more scans than any encoder writes.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool tooLarge;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // Memory beyond max_memory_to_use is asked of a backing store, which
    // this build of libjpeg has none of.
    if (errors->manager.msg_code == JERR_NO_BACKING_STORE) errors->tooLarge = true;
    std::longjmp(errors->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

void CountJpegScans(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= kMaxJpegScans) return;
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->tooLarge = true;
    std::longjmp(errors->jump, 1);
}

constexpr JDIMENSION kMaxSide = 32768;

bool TooManyPixels(long long width, long long height) {
    return width > kMaxSide || height > kMaxSide || width * height > kMaxPicturePixels;
}

// Decodes into *out. Kept free of objects with destructors, so the jump
// from libjpeg skips nothing that needs cleaning up; the QImage lives in
// the caller.
bool DecodeJpegInto(jpeg_decompress_struct* info, JpegErrors* errors, jpeg_progress_mgr* progress,
                    const unsigned char* data, unsigned long size, QImage* out) {
    if (setjmp(errors->jump) != 0) return false;
    jpeg_create_decompress(info);
    info->mem->max_memory_to_use = kMaxPictureDecodingBytes;
    progress->progress_monitor = CountJpegScans;
    info->progress = progress;
    jpeg_mem_src(info, data, size);
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    if (cmyk) {
        info->out_color_space = JCS_CMYK;
    } else {
        // Straight into QImage's RGB32 layout, with 0xFF in the unused byte.
        info->out_color_space =
            QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    }
    if (info->image_width == 0 || info->image_height == 0) return false;
    if (TooManyPixels(info->image_width, info->image_height)) {
        errors->tooLarge = true;
        return false;
    }
    jpeg_start_decompress(info);
    *out = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                  QImage::Format_RGB32);
    if (out->isNull()) return false;
    JSAMPARRAY row = nullptr;
    if (cmyk) {
        row = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                         info->output_width * 4, 1);
    }
    while (info->output_scanline < info->output_height) {
        const int y = static_cast<int>(info->output_scanline);
        if (!cmyk) {
            JSAMPROW target = out->scanLine(y);
            if (jpeg_read_scanlines(info, &target, 1) != 1) return false;
            continue;
        }
        if (jpeg_read_scanlines(info, row, 1) != 1) return false;
        // Adobe stores CMYK inverted, so the stored values multiply straight
        // into red, green and blue.
        auto* pixels = reinterpret_cast<QRgb*>(out->scanLine(y));
        const JSAMPLE* ink = row[0];
        for (JDIMENSION x = 0; x < info->output_width; ++x, ink += 4) {
            const int k = ink[3];
            pixels[x] = qRgb(ink[0] * k / 255, ink[1] * k / 255, ink[2] * k / 255);
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

bool LooksLikeJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

const char* QtFormatOf(std::string_view bytes, const std::string& path) {
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "BM") return "BMP";
    if (bytes.size() >= 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1A\n") return "PNG";
    const QString suffix = PathToQt(path).section(u'.', -1).toLower();
    if (suffix == u"bmp") return "BMP";
    if (suffix == u"png") return "PNG";
    return nullptr;  // let Qt guess
}

QImage Normalised(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

std::optional<QImage> Refused(PictureRefusal* refusal, PictureRefusal why) {
    if (refusal) *refusal = why;
    return std::nullopt;
}

}  // namespace

std::optional<QImage> DecodeJpeg(std::string_view bytes, PictureRefusal* refusal) {
    if (refusal) *refusal = PictureRefusal::None;
    if (!LooksLikeJpeg(bytes)) return Refused(refusal, PictureRefusal::Unreadable);
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.output_message = IgnoreJpegMessage;
    QImage image;
    const bool ok = DecodeJpegInto(&info, &errors, &progress, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned long>(bytes.size()), &image);
    jpeg_destroy_decompress(&info);
    if (errors.tooLarge) return Refused(refusal, PictureRefusal::TooLarge);
    if (!ok || image.isNull()) return Refused(refusal, PictureRefusal::Unreadable);
    return image;
}

std::optional<QImage> DecodePicture(std::string_view bytes, const std::string& path, PictureRefusal* refusal) {
    if (refusal) *refusal = PictureRefusal::None;
    if (bytes.empty()) return Refused(refusal, PictureRefusal::Unreadable);
    if (LooksLikeJpeg(bytes)) return DecodeJpeg(bytes, refusal);
    // The size comes from the header, before anything is decoded; the
    // allocation limit stands guard where a format tells its size late.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return Refused(refusal, PictureRefusal::Unreadable);
    const char* format = QtFormatOf(bytes, path);
    QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
    reader.setAllocationLimit(static_cast<int>(kMaxPictureDecodingBytes / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isValid() && TooManyPixels(size.width(), size.height())) return Refused(refusal, PictureRefusal::TooLarge);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return Refused(refusal, PictureRefusal::Unreadable);
    return Normalised(image);
}

std::optional<QImage> LoadPicture(const std::string& path, PictureRefusal* refusal) {
    if (refusal) *refusal = PictureRefusal::None;
    const std::string real = RealPath(path);
    if (real.empty()) return Refused(refusal, PictureRefusal::Unreadable);
    const auto bytes = ReadTextBytes(real);
    if (!bytes) return Refused(refusal, PictureRefusal::Unreadable);
    return DecodePicture(*bytes, real, refusal);
}

bool SavePictureBmp(const QImage& image, const std::string& path) {
    if (image.isNull()) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP")) return false;
    return WriteTextBytes(RealPath(path),
                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace trunovo::platform
