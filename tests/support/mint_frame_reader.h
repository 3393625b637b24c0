#pragma once
// The controller's side of the Mint link's framing, written apart from the
// program's own frame builder so that tests and the link peer check what
// reaches the line: write frames (EOT ... ETX and a check byte), read frames
// (EOT ... ENQ) and text commands (... CR).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::testing {

struct MintFrame {
    enum class Kind { Write, Read, Text };
    Kind FrameKind = Kind::Text;
    std::string Mnemonic;
    char Axis = 0;
    // The data of a frame; the text of a text command.
    std::string Data;
    // A write frame's check byte was the exclusive or of the bytes before it.
    bool CheckOk = true;

    // "W MB6 03,1250", "R ZZ6", "T RUN"; a write frame whose check byte is
    // wrong is marked "W!".
    std::string Describe() const;
};

class MintFrameReader {
public:
    // The frame the byte completes, if it completes one.
    std::optional<MintFrame> Feed(char c);

private:
    enum class Where { Between, InFrame, AwaitingCheck, InText };
    Where where_ = Where::Between;
    std::string bytes_;
};

// Every complete frame in the bytes, described.
std::vector<std::string> DescribeMintFrames(std::string_view bytes);

}  // namespace trunovo::testing
