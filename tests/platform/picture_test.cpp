#include "platform/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QBuffer>
#include <jpeglib.h>

#include "support/claimed_bmp.h"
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

// A gray progressive JPEG of every pixel 128, written byte by byte: at
// quality 1 every coefficient of a flat picture is 0, so each scan is a
// bit a block (DC) or a few end-of-band runs (AC). everyScan: the scan
// script with every DC and AC successive-approximation scan (a first scan
// at Al 13 and refinements down to Al 0 for the DC and each of the 63 AC
// coefficients: 896 scans); otherwise the DC and each AC coefficient once.
class FlatProgressiveJpeg {
public:
    std::string Write(int width, int height, bool everyScan) {
        bytes_ = "\xFF\xD8";
        Segment(0xDB, std::string(1, '\0') + std::string(64, '\xFF'));  // quality 1: every step 255
        std::string frame = "\x08";
        frame += Word(height) + Word(width);
        frame += std::string("\x01\x01\x11\x00", 4);
        Segment(0xC2, frame);
        // DC: category 0 is the one-bit code 0. AC: the end-of-band runs
        // EOB0 to EOB14 are the four-bit codes 0000 to 1110.
        std::string dc(1, '\x00');
        dc += Counts(1, 1) + std::string(1, '\x00');
        Segment(0xC4, dc);
        std::string ac(1, '\x10');
        ac += Counts(4, 15);
        for (int r = 0; r <= 14; ++r) ac += static_cast<char>(r << 4);
        Segment(0xC4, ac);
        const long blocks = static_cast<long>((width + 7) / 8) * ((height + 7) / 8);
        const int top = everyScan ? 13 : 0;
        for (int k = 0; k < 64; ++k) {
            Scan(k, 0, top, blocks);
            for (int a = top; a >= 1; --a) Scan(k, a, a - 1, blocks);
        }
        bytes_ += "\xFF\xD9";
        return bytes_;
    }

private:
    static std::string Word(int value) { return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)}; }
    static std::string Counts(int length, int count) {
        std::string counts(16, '\0');
        counts[static_cast<std::size_t>(length - 1)] = static_cast<char>(count);
        return counts;
    }
    void Segment(int marker, const std::string& body) {
        bytes_ += '\xFF';
        bytes_ += static_cast<char>(marker);
        bytes_ += Word(static_cast<int>(body.size()) + 2);
        bytes_ += body;
    }
    void Bits(unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = static_cast<unsigned char>((byte_ << 1) | ((value >> i) & 1u));
            if (++filled_ < 8) continue;
            bytes_ += static_cast<char>(byte_);
            if (byte_ == 0xFF) bytes_ += '\0';
            byte_ = 0;
            filled_ = 0;
        }
    }
    void Scan(int k, int ah, int al, long blocks) {
        Segment(0xDA, std::string("\x01\x01\x00", 3) + static_cast<char>(k) + static_cast<char>(k) +
                          static_cast<char>((ah << 4) | al));
        if (k == 0) {
            // A zero bit a block: the category-0 code, or the refined bit.
            bytes_ += std::string(static_cast<std::size_t>(blocks / 8), '\0');
            Bits(0, static_cast<int>(blocks % 8));
        } else {
            for (long left = blocks; left > 0;) {
                const long run = std::min(left, 32767L);
                int r = 0;
                while ((2L << r) <= run) ++r;
                Bits(static_cast<unsigned>(r), 4);
                Bits(static_cast<unsigned>(run - (1L << r)), r);
                left -= run;
            }
        }
        if (filled_ > 0) Bits(0x7F, 8 - filled_);  // padded with ones
    }

    std::string bytes_;
    unsigned char byte_ = 0;
    int filled_ = 0;
};

// A flat progressive JPEG of a few scans loads as the gray it is; the same
// at 8000 x 8000 with every scan (which libjpeg used to decode for over half
// a minute into 644 MB) is refused by its size before a scan is read, and
// the same scans on a small picture by their number. A BMP header claiming
// more pixels than the program shows is refused before its pixels are read.
TEST(Picture, PicturesBeyondWhatTheProgramShowsAreRefused) {
    FlatProgressiveJpeg flat;
    PictureRefusal refusal = PictureRefusal::Unreadable;
    const auto gray = DecodeJpeg(flat.Write(64, 48, false), &refusal);
    ASSERT_TRUE(gray.has_value());
    EXPECT_EQ(refusal, PictureRefusal::None);
    EXPECT_EQ(gray->size(), QSize(64, 48));
    EXPECT_EQ(gray->pixelColor(20, 30), QColor(128, 128, 128));

    testing::TempFolder temp;
    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"every scan 8000.jpg", FlatProgressiveJpeg().Write(8000, 8000, true)},
        {"every scan 512.jpg", FlatProgressiveJpeg().Write(512, 512, true)},
        {"wide.jpg", WithFrameSize(EncodedJpeg(TwoHalves(), false), 4096, 2049)},
        {"claims 5000 x 5000.bmp", testing::ClaimedBmp(5000, 5000)},
        {"claims 100000 x 1.bmp", testing::ClaimedBmp(100000, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        temp.WriteBytes(c.file, c.bytes);
        refusal = PictureRefusal::None;
        EXPECT_FALSE(LoadPicture(temp.File(c.file), &refusal).has_value());
        EXPECT_EQ(refusal, PictureRefusal::TooLarge);
    }
    // At the bound, and a damaged picture, which is no refusal for size.
    temp.WriteBytes("bound.bmp", testing::ClaimedBmp(4096, 2048));
    EXPECT_TRUE(LoadPicture(temp.File("bound.bmp"), &refusal).has_value());
    EXPECT_EQ(refusal, PictureRefusal::None);
    temp.WriteBytes("damaged.jpg", "\xFF\xD8\xFF\xE0 and nothing of a picture");
    EXPECT_FALSE(LoadPicture(temp.File("damaged.jpg"), &refusal).has_value());
    EXPECT_EQ(refusal, PictureRefusal::Unreadable);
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
