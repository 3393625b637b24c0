// The bytes of the frames and the numbers in them.
#include <gtest/gtest.h>

#include "link/mint_frames.h"

namespace trunovo::link {
namespace {

// Takes ints so that a frame's zero bytes can be listed like any other; a plain C string literal
// would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST(MintFrames, WriteFramesEndWithTheExclusiveOrOfEverythingBeforeTheCheckByte) {
    struct Case {
        const char* Mnemonic;
        int Axis;
        const char* Data;
        std::string Expected;
    };
    // The start byte and the closing 0x03 count too. For "ST": 04^53=57, ^54=03, ^36 (the axis
    // digit)=35, ^03=36.
    const Case cases[] = {
        // The check byte comes out 0, and that zero byte is part of the frame.
        {"HM", 0, "2", Bytes({0x04, 0x48, 0x4D, 0x30, 0x32, 0x03, 0x00})},
        {"MB", 6, "01,3", Bytes({0x04, 0x4D, 0x42, 0x36, 0x30, 0x31, 0x2C, 0x33, 0x03, 0x20})},
        {"ST", 6, "", Bytes({0x04, 0x53, 0x54, 0x36, 0x03, 0x36})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mnemonic);
        const std::string frame = WriteFrameBytes(c.Axis, c.Data, c.Mnemonic);
        EXPECT_EQ(frame, c.Expected);
        // back() is a char, which may be signed, so the cast keeps check bytes above 0x7F
        // comparable.
        EXPECT_EQ(CheckByte(frame.substr(0, frame.size() - 1)), static_cast<std::uint8_t>(frame.back()));
    }
}

TEST(MintFrames, ReadFramesEndWithEnqAndTextCommandsWithCr) {
    // Read frames carry no check byte: ENQ follows the axis digit, or the data when there is any.
    EXPECT_EQ(ReadFrameBytes(6, "ZZ", ""), Bytes({0x04, 'Z', 'Z', '6', 0x05}));
    EXPECT_EQ(ReadFrameBytes(3, "MB", "24"), Bytes({0x04, 'M', 'B', '3', '2', '4', 0x05}));
    EXPECT_EQ(TextCommandBytes("RUN"), "RUN\r");
    EXPECT_EQ(TextCommandBytes(std::string(1, kEnq)), "\x05\r");
}

TEST(MintFrames, CountsWithoutBlanksAndNumbersInReplies) {
    EXPECT_EQ(FormatCountNoBlanks(0, 1250), "1250");
    // The first argument is the number of decimals, padded with zeros.
    EXPECT_EQ(FormatCountNoBlanks(3, -2.5), "-2.500");
    EXPECT_EQ(FormatCountNoBlanks(0, 123456789), "123456789");

    struct Case {
        const char* Text;
        std::optional<double> Value;
    };
    // Outer blanks and a fraction pass, but one stray character rejects the whole text; "0" stays
    // distinct from no number.
    const Case cases[] = {{"1250", 1250}, {"-400", -400}, {" 25.5 ", 25.5}, {"0", 0},
                          {"", std::nullopt}, {"12a", std::nullopt}, {"1,2", std::nullopt}, {"-", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(WholeNumber(c.Text), c.Value) << '"' << c.Text << '"';
}

}  // namespace
}  // namespace trunovo::link
