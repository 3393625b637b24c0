#pragma once
// Text files as the program keeps them: lists of 8-bit (Latin-1) lines. Lines
// are read with CR LF, LF or a lone CR as their end and written with CR LF,
// so files move between this program and the original data trees unchanged.
// A file is written whole or not at all: a failed write leaves the old file as
// it was and reports false, so the caller can show its message. (A save is
// written beside the file first and renamed over it; what a crash left
// beside a file that way is removed by its next save.)
//
// The paths given here are real paths (see platform/paths.h: RealPath).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFile;

namespace trunovo::platform {

// The lines of a file; a final line end adds no empty line, and an empty file
// has none. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
// Each line, the last one included, followed by CR LF.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
// The same for lines made one at a time: produce hands each line to the
// sink, and they go to the file in pieces as they come, so that a large
// file (a drawing of many entities) is never built whole in memory.
using TextLineSink = std::function<void(std::string_view line)>;
bool WriteTextLinesFrom(const std::string& path, const std::function<void(const TextLineSink&)>& produce);

// The largest file read: far above any program, setting, message table or
// picture the program keeps, so that a file that is not what it should be
// (a huge log copied in its place) is refused rather than filling memory.
inline constexpr std::size_t kLargestReadFile = std::size_t{64} << 20;

// The file's bytes as they stand. Nothing when it is no regular file (a
// device, a pipe, a folder), cannot be read, or is larger than largest.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t largest);

// Why a file that is there was not read.
enum class FileRefusal { NotRegular, TooLarge };
// Who hears of every file the readers refuse (a missing file or one that
// cannot be opened is no refusal: its reader says so in its own words).
// The program shows a message naming the file, so that the student sees
// which installation file is wrong rather than only what failed. Empty:
// nobody.
using FileRefusalReport = std::function<void(const std::string& path, FileRefusal why)>;
void SetFileRefusalReport(FileRefusalReport report);
// Why a read of the file with the limit would refuse it, told without
// reading it or reporting anything (a caller that says so itself before
// it starts, or that must not add its own "cannot be read" to the
// refusal already shown). Nothing when the file is no refusal: a regular
// file within the limit, or no file at all.
std::optional<FileRefusal> RefusalOf(const std::string& path, std::size_t largest = kLargestReadFile);
// The same with the limit above.
std::optional<std::string> ReadTextBytes(const std::string& path);
// The lines of a file by the rules above, one at a time as they are asked
// for, so a large file (a drawing of many entities) is never held whole:
// only a piece of the file is in memory. The file is refused (and reported)
// as ReadFileBytes refuses it.
class TextLineReader {
public:
    TextLineReader(const std::string& path, std::size_t largest);
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // False when the file is missing, refused or cannot be opened.
    bool IsOpen() const { return file_ != nullptr; }
    // The next line into line; false at the end of the file, or once a
    // read failed or the file grew past the limit (Failed()).
    bool Next(std::string& line);
    bool Failed() const { return failed_; }

private:
    void Fill();

    std::unique_ptr<QFile> file_;
    std::string path_;
    std::size_t largest_ = 0;
    std::string piece_;
    std::size_t at_ = 0;
    std::size_t total_ = 0;
    bool end_ = false;
    bool failed_ = false;
};
bool WriteTextBytes(const std::string& path, std::string_view bytes);

// The line rules above, for text already in memory.
std::vector<std::string> SplitTextLines(std::string_view text);
// The same rules a line at a time, without a list of them: the line that
// starts at `at` goes to `line` and `at` moves past its end; false once the
// text is used up.
bool NextTextLine(std::string_view text, std::size_t& at, std::string_view& line);
std::string JoinTextLines(const std::vector<std::string>& lines);

}  // namespace trunovo::platform
