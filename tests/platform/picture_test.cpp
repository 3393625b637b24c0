#include "platform/picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <QBuffer>
#include <jpeglib.h>

#include "support/temp_folder.h"

namespace trunovo::platform {
namespace {

// A 16 × 8 picture: red on the left half, blue on the right.
QImage TwoHalves() {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    for (int y = 0; y < 8; ++y) {
        for (int x = 8; x < 16; ++x) image.setPixelColor(x, y, QColor(0, 0, 255));
    }
    return image;
}

std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The JPEG is written with libjpeg itself, so the test does not depend on
// which image plugins Qt has.
std::string EncodedJpeg(const QImage& source, bool grey) {
    const QImage image = source.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
           std::abs(a.blue() - b.blue()) <= 24;
}

TEST(Picture, LoadsBmpPngAndJpegFoundWithoutRegardToCase) {
    testing::TempFolder temp;
    struct Case {
        const char* file;      // as on disk
        const char* asked;     // as the settings spell it
        std::string bytes;
        QColor left, right;
        bool exact;
    };
    const QColor red(255, 0, 0), blue(0, 0, 255);
    const QImage grey = TwoHalves().convertToFormat(QImage::Format_Grayscale8);
    const QColor greyRed = grey.pixelColor(0, 0), greyBlue = grey.pixelColor(15, 0);
    const Case cases[] = {
        {"Tools/TOOL1.BMP", "\\tools\\Tool1.bmp", Encoded(TwoHalves(), "BMP"), red, blue, true},
        {"Tools/Tool2.png", "\\TOOLS\\TOOL2.PNG", Encoded(TwoHalves(), "PNG"), red, blue, true},
        {"Materials/Steel.JPG", "\\materials\\steel.jpg", EncodedJpeg(TwoHalves(), false), red, blue, false},
        {"Materials/Grey.jpeg", "/Materials/Grey.jpeg", EncodedJpeg(TwoHalves(), true), greyRed, greyBlue, false},
        // The content decides, not the extension.
        {"Materials/Oak.bmp", "/materials/oak.BMP", EncodedJpeg(TwoHalves(), false), red, blue, false},
        {"Materials/Pine.jpg", "/materials/pine.jpg", Encoded(TwoHalves(), "PNG"), red, blue, true},
    };
    for (const auto& c : cases) {
        temp.WriteBytes(c.file, c.bytes);
        const auto picture = LoadPicture(temp.Path() + c.asked);
        ASSERT_TRUE(picture.has_value()) << c.file;
        EXPECT_EQ(picture->size(), QSize(16, 8)) << c.file;
        EXPECT_EQ(picture->format(), QImage::Format_RGB32) << c.file;
        const QColor left = picture->pixelColor(2, 4), right = picture->pixelColor(13, 4);
        if (c.exact) {
            EXPECT_EQ(left, c.left) << c.file;
            EXPECT_EQ(right, c.right) << c.file;
        } else {
            EXPECT_TRUE(Near(left, c.left)) << c.file << " left " << left.name().toStdString();
            EXPECT_TRUE(Near(right, c.right)) << c.file << " right " << right.name().toStdString();
        }
    }
}

// A valid JPEG with its size in the frame header replaced.
std::string WithFrameSize(std::string jpeg, int width, int height) {
    const auto sof = jpeg.find("\xFF\xC0");
    if (sof == std::string::npos || sof + 9 > jpeg.size()) return {};
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

TEST(Picture, MissingOrDamagedPicturesGiveNothing) {
    testing::TempFolder temp;
    const std::string jpeg = EncodedJpeg(TwoHalves(), false);
    ASSERT_FALSE(WithFrameSize(jpeg, 1, 1).empty());
    std::string scrambled = jpeg;
    for (std::size_t i = 0; i < scrambled.size(); i += 3) scrambled[i] = static_cast<char>(0xFF);
    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.jpg", ""},
        {"marker.jpg", "\xFF\xD8\xFF"},
        {"header-cut.jpg", jpeg.substr(0, 40)},
        {"scrambled.jpg", scrambled},
        {"huge.jpg", WithFrameSize(jpeg, 65535, 65535)},
        {"zero.jpg", WithFrameSize(jpeg, 0, 8)},
        {"text.jpg", "not a picture at all\r\n"},
        {"text.bmp", "BM but not a bitmap"},
        {"text.png", "\x89PNG\r\n\x1A\n and then nothing"},
    };
    for (const auto& c : cases) {
        temp.WriteBytes(c.file, c.bytes);
        EXPECT_FALSE(LoadPicture(temp.File(c.file)).has_value()) << c.file;
    }
    EXPECT_FALSE(LoadPicture(temp.File("missing.bmp")).has_value());
    EXPECT_FALSE(LoadPicture(temp.Path()).has_value());
    EXPECT_FALSE(LoadPicture("").has_value());
}

TEST(Picture, ACutJpegStillDecodesWhatItHasWithoutCrashing) {
    const std::string jpeg = EncodedJpeg(TwoHalves(), false);
    // Past the headers libjpeg pads the missing data and warns; either a
    // picture of the right size or nothing is acceptable, but no crash.
    for (std::size_t keep = jpeg.size() / 2; keep < jpeg.size(); keep += 7) {
        const auto picture = DecodeJpeg(std::string_view(jpeg).substr(0, keep));
        if (picture) {
            EXPECT_EQ(picture->size(), QSize(16, 8));
        }
    }
}

TEST(Picture, SavesABmpWholeOrNotAtAll) {
    testing::TempFolder temp;
    temp.WriteBytes("Billets/Billet.BMP", "old");
    ASSERT_TRUE(SavePictureBmp(TwoHalves(), temp.Path() + "\\billets\\billet.bmp"));
    EXPECT_EQ(temp.ReadBytes("Billets/Billet.BMP").substr(0, 2), "BM");
    const auto back = LoadPicture(temp.File("Billets/Billet.BMP"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, TwoHalves());

    EXPECT_FALSE(SavePictureBmp(TwoHalves(), temp.File("Billets/Billet.BMP/inside.bmp")));
    EXPECT_FALSE(SavePictureBmp(QImage(), temp.File("Billets/Billet.BMP")));
    EXPECT_EQ(temp.ReadBytes("Billets/Billet.BMP").substr(0, 2), "BM");
}

}  // namespace
}  // namespace trunovo::platform
