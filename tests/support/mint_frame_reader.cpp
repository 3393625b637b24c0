/*
 * Turns a byte stream into frames one byte at a time. Feed keeps its state and the bytes gathered
 * so far between calls, so a frame may arrive in pieces, and it hands back a frame only on the
 * byte that completes it. FrameOf splits the body of read and write frames.
 */
#include "support/mint_frame_reader.h"

namespace trunovo::testing {

namespace {
constexpr char kEotByte = 4;
constexpr char kEnqByte = 5;
constexpr char kEtxByte = 3;
constexpr char kCrByte = 13;

// "MB603,1250" splits into MB, axis '6' and data "03,1250"; a body of two characters leaves Axis 0
// and Data empty.
MintFrame FrameOf(MintFrame::Kind kind, const std::string& body) {
    MintFrame f;
    f.FrameKind = kind;
    f.Mnemonic = body.substr(0, 2);
    if (body.size() > 2) f.Axis = body[2];
    if (body.size() > 3) f.Data = body.substr(3);
    return f;
}
}  // namespace

std::string MintFrame::Describe() const {
    switch (FrameKind) {
        case Kind::Text: return "T " + Data;
        case Kind::Read: return "R " + Mnemonic + Axis + (Data.empty() ? "" : " " + Data);
        case Kind::Write: break;
    }
    return std::string(CheckOk ? "W " : "W! ") + Mnemonic + Axis + (Data.empty() ? "" : " " + Data);
}

std::optional<MintFrame> MintFrameReader::Feed(char c) {
    switch (where_) {
        case Where::Between:
            bytes_.clear();
            if (c == kEotByte) {
                bytes_ += c;
                where_ = Where::InFrame;
                return std::nullopt;
            }
            // The first byte already belongs to the text, so it falls through to be stored, or
            // ends an empty command when it is a CR.
            where_ = Where::InText;
            [[fallthrough]];
        case Where::InText:
            if (c != kCrByte) {
                bytes_ += c;
                return std::nullopt;
            }
            where_ = Where::Between;
            return MintFrame{MintFrame::Kind::Text, "", 0, bytes_, true};
        case Where::InFrame:
            if (c == kEnqByte) {
                where_ = Where::Between;
                return FrameOf(MintFrame::Kind::Read, bytes_.substr(1));
            }
            bytes_ += c;
            if (c == kEtxByte) where_ = Where::AwaitingCheck;
            return std::nullopt;
        case Where::AwaitingCheck: {
            where_ = Where::Between;
            char check = 0;
            // EOT and ETX count too: for ST6 the bytes 04 53 54 36 03 (hex) give 36. The check
            // byte is taken by position, so it may equal a control byte.
            for (char b : bytes_) check = static_cast<char>(check ^ b);
            MintFrame f = FrameOf(MintFrame::Kind::Write, bytes_.substr(1, bytes_.size() - 2));
            f.CheckOk = check == c;
            return f;
        }
    }
    return std::nullopt;
}

std::vector<std::string> DescribeMintFrames(std::string_view bytes) {
    MintFrameReader reader;
    std::vector<std::string> out;
    for (char c : bytes)
        if (auto f = reader.Feed(c)) out.push_back(f->Describe());
    return out;
}

}  // namespace trunovo::testing
