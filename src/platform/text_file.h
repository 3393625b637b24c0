#pragma once
// Text files as the program keeps them: lists of 8-bit (Latin-1) lines. Lines
// are read with CR LF, LF or a lone CR as their end and written with CR LF,
// so files move between this program and the original data trees unchanged.
// A file is written whole or not at all: a failed write leaves the old file as
// it was and reports false, so the caller can show its message.
//
// The paths given here are real paths (see platform/paths.h: RealPath).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::platform {

// The lines of a file; a final line end adds no empty line, and an empty file
// has none. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
// Each line, the last one included, followed by CR LF.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// The largest file read: far above any program, setting, message table or
// picture the program keeps, so that a file that is not what it should be
// (a huge log copied in its place) is refused rather than filling memory.
inline constexpr std::size_t kLargestReadFile = std::size_t{64} << 20;

// The file's bytes as they stand. Nothing when it is no regular file (a
// device, a pipe, a folder), cannot be read, or is larger than largest.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t largest);
// The same with the limit above.
std::optional<std::string> ReadTextBytes(const std::string& path);
bool WriteTextBytes(const std::string& path, std::string_view bytes);

// The line rules above, for text already in memory.
std::vector<std::string> SplitTextLines(std::string_view text);
std::string JoinTextLines(const std::vector<std::string>& lines);

}  // namespace trunovo::platform
