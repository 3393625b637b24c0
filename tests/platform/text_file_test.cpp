#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/temp_folder.h"

namespace trunovo::platform {
namespace {

using Lines = std::vector<std::string>;

struct LineCase {
    std::string bytes;
    Lines lines;
};
std::vector<LineCase> LineEndCases() {
    return {
        {"", {}},
        {"G00 X0", {"G00 X0"}},
        {"G00 X0\r\n", {"G00 X0"}},
        {"G00 X0\nM30\n", {"G00 X0", "M30"}},
        {"G00 X0\r\nM30", {"G00 X0", "M30"}},
        {"G00 X0\rM30\r", {"G00 X0", "M30"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n\r", {"", ""}},  // LF then CR is two line ends
        {std::string("\xE4\xFF\0z\r\n", 6), {std::string("\xE4\xFF\0z", 4)}},
    };
}

TEST(TextFile, ReadsEveryLineEndWithoutAPhantomLastLine) {
    testing::TempFolder temp;
    for (const auto& c : LineEndCases()) {
        temp.WriteBytes("in.txt", c.bytes);
        const auto lines = ReadTextLines(temp.File("in.txt"));
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << "bytes: " << c.bytes;
    }
}

Lines ReadByLine(TextLineReader& reader) {
    Lines lines;
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

// The reader that hands out one line at a time follows the same rules,
// also where a line end or a line straddles the pieces it reads the file
// in (64 KiB).
TEST(TextFile, ALineReaderGivesTheLinesOfAWholeRead) {
    std::vector<LineCase> cases = LineEndCases();
    const std::string piece(65535, 'x');
    cases.push_back({piece + "\r\ny", {piece, "y"}});
    cases.push_back({piece + "\ry\r", {piece, "y"}});
    cases.push_back({piece + "\r", {piece}});
    cases.push_back({piece + "x\r\n\r\n", {piece + "x", ""}});
    const std::string longLine(200001, 'z');
    cases.push_back({"a\n" + longLine + "\nb", {"a", longLine, "b"}});
    testing::TempFolder temp;
    for (const auto& c : cases) {
        temp.WriteBytes("in.txt", c.bytes);
        TextLineReader reader(temp.File("in.txt"), kLargestReadFile);
        ASSERT_TRUE(reader.IsOpen());
        EXPECT_EQ(ReadByLine(reader), c.lines) << "bytes: " << c.bytes.substr(0, 40);
        EXPECT_FALSE(reader.Failed());
        EXPECT_EQ(ReadTextLines(temp.File("in.txt")), std::optional<Lines>(c.lines));
    }
    // What a whole read refuses the line reader refuses, without blocking
    // on a pipe.
    ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(temp.File("zero.drf"))));
    ASSERT_EQ(::mkfifo(temp.File("pipe.drf").c_str(), 0600), 0);
    temp.WriteBytes("ten.txt", "0123456789");
    for (const std::string& refused : {temp.File("zero.drf"), temp.File("pipe.drf"), temp.File("missing.drf"),
                                       temp.Path(), std::string()}) {
        EXPECT_FALSE(TextLineReader(refused, kLargestReadFile).IsOpen()) << refused;
    }
    EXPECT_FALSE(TextLineReader(temp.File("ten.txt"), 9).IsOpen());
    TextLineReader ten(temp.File("ten.txt"), 10);
    EXPECT_EQ(ReadByLine(ten), Lines{"0123456789"});
}

TEST(TextFile, ReadingWhatIsNoFileGivesNothing) {
    testing::TempFolder temp;
    EXPECT_EQ(ReadTextLines(temp.File("missing.txt")), std::nullopt);
    EXPECT_EQ(ReadTextLines(temp.Path()), std::nullopt);
    EXPECT_EQ(ReadTextBytes(""), std::nullopt);
}

// A file that is not what it should be (a link to a device, a pipe, a file
// far too large) is refused at once instead of being read without end.
TEST(TextFile, ReadsOnlyRegularFilesWithinTheLimit) {
    testing::TempFolder temp;
    ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(temp.File("Pellith.Cfg"))));
    EXPECT_EQ(ReadTextBytes(temp.File("Pellith.Cfg")), std::nullopt);
    EXPECT_EQ(ReadTextLines(temp.File("Pellith.Cfg")), std::nullopt);
    ASSERT_EQ(::mkfifo(temp.File("Heiden.msg").c_str(), 0600), 0);
    EXPECT_EQ(ReadTextBytes(temp.File("Heiden.msg")), std::nullopt);  // would block in open

    temp.WriteBytes("ten.txt", "0123456789");
    EXPECT_EQ(ReadFileBytes(temp.File("ten.txt"), 10), std::optional<std::string>("0123456789"));
    EXPECT_EQ(ReadFileBytes(temp.File("ten.txt"), 9), std::nullopt);
    // A file of several read pieces comes back whole, and one piece over the
    // limit refuses it.
    std::string big(200001, 'x');
    for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>('a' + i % 26);
    temp.WriteBytes("big.txt", big);
    EXPECT_EQ(ReadFileBytes(temp.File("big.txt"), 200001), std::optional<std::string>(big));
    EXPECT_EQ(ReadFileBytes(temp.File("big.txt"), 200000), std::nullopt);
    // A link to a regular file is read as the file.
    ASSERT_TRUE(QFile::link(QString::fromStdString(temp.File("ten.txt")), QString::fromStdString(temp.File("link.txt"))));
    EXPECT_EQ(ReadTextBytes(temp.File("link.txt")), std::optional<std::string>("0123456789"));
}

// Each refusal is reported with the file's path and why, once per read; a
// missing file, a file read whole and a folder path that does not exist are
// no refusals.
TEST(TextFile, ARefusedFileIsReportedByItsPath) {
    testing::TempFolder temp;
    std::vector<std::pair<std::string, FileRefusal>> reports;
    SetFileRefusalReport([&](const std::string& path, FileRefusal why) { reports.emplace_back(path, why); });
    ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(temp.File("Milling.dnf"))));
    temp.WriteBytes("ten.txt", "0123456789");
    EXPECT_EQ(ReadTextLines(temp.File("Milling.dnf")), std::nullopt);
    EXPECT_EQ(ReadFileBytes(temp.File("ten.txt"), 9), std::nullopt);
    EXPECT_EQ(ReadTextLines(temp.Path()), std::nullopt);
    EXPECT_EQ(ReadTextLines(temp.File("missing.txt")), std::nullopt);
    EXPECT_EQ(ReadFileBytes(temp.File("ten.txt"), 10), std::optional<std::string>("0123456789"));
    SetFileRefusalReport({});
    EXPECT_EQ(ReadTextLines(temp.File("Milling.dnf")), std::nullopt);  // nobody hears of it now
    const std::vector<std::pair<std::string, FileRefusal>> expected = {
        {temp.File("Milling.dnf"), FileRefusal::NotRegular},
        {temp.File("ten.txt"), FileRefusal::TooLarge},
        {temp.Path(), FileRefusal::NotRegular},
    };
    EXPECT_EQ(reports, expected);
}

TEST(TextFile, WritesEveryLineWithCrLfAndReplacesTheWholeFile) {
    testing::TempFolder temp;
    temp.WriteBytes("prog.hei", "an older and much longer content\nwith a second line\n");
    const Lines lines{"0 BEGIN PGM 1 MM", "", "\xE4 L X+10", "1 END PGM 1 MM"};
    ASSERT_TRUE(WriteTextLines(temp.File("prog.hei"), lines));
    EXPECT_EQ(temp.ReadBytes("prog.hei"), "0 BEGIN PGM 1 MM\r\n\r\n\xE4 L X+10\r\n1 END PGM 1 MM\r\n");
    EXPECT_EQ(ReadTextLines(temp.File("prog.hei")), lines);

    ASSERT_TRUE(WriteTextLines(temp.File("prog.hei"), {}));
    EXPECT_EQ(temp.ReadBytes("prog.hei"), "");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(temp.File("prog.hei"))));
}

// What a save that crashed left beside the file is removed by the file's
// next save, nothing else is; the file keeps its rights, and a link stays
// a link to the saved file.
TEST(TextFile, ASaveRemovesWhatACrashedSaveLeftAndKeepsTheFilesRights) {
    testing::TempFolder temp;
    temp.WriteBytes("prog.fnm", "G00 X0\r\n");
    ASSERT_EQ(::chmod(temp.File("prog.fnm").c_str(), 0640), 0);
    temp.WriteBytes("prog.fnm.trunovo-save-Ab12Cd", "G00 X");  // a crash half-way
    temp.WriteBytes("prog.fnm.backup", "kept");                 // the student's own
    temp.WriteBytes("prog.fnm.trunovo-save-Ab12Cde", "kept");   // not a save's name
    temp.WriteBytes("other.fnm.trunovo-save-Xy34Zw", "kept");   // another file's
    ASSERT_TRUE(WriteTextLines(temp.File("prog.fnm"), {"G01 X5"}));
    EXPECT_EQ(temp.ReadBytes("prog.fnm"), "G01 X5\r\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(temp.File("prog.fnm.trunovo-save-Ab12Cd"))));
    const QStringList names = QDir(QString::fromStdString(temp.Path())).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names, QStringList({"other.fnm.trunovo-save-Xy34Zw", "prog.fnm", "prog.fnm.backup",
                                  "prog.fnm.trunovo-save-Ab12Cde"}));
    struct ::stat info {};
    ASSERT_EQ(::stat(temp.File("prog.fnm").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    ASSERT_TRUE(QFile::link(QString::fromStdString(temp.File("prog.fnm")), QString::fromStdString(temp.File("link.fnm"))));
    ASSERT_TRUE(WriteTextLines(temp.File("link.fnm"), {"M30"}));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(temp.File("link.fnm"))).isSymLink());
    EXPECT_EQ(temp.ReadBytes("prog.fnm"), "M30\r\n");
}

TEST(TextFile, AFailedWriteReportsFalseAndLeavesWhatWasThere) {
    testing::TempFolder temp;
    temp.WriteBytes("a file", "not a folder\r\n");
    QDir().mkpath(QString::fromStdString(temp.File("a folder")));
    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"a file/prog.hei", "the folder is a file"},
        {"a folder", "the path is a folder"},
        {"missing/prog.hei", "the folder does not exist"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WriteTextLines(temp.File(c.path), {"G00 X0"})) << c.why;
    }
    EXPECT_EQ(temp.ReadBytes("a file"), "not a folder\r\n");
    EXPECT_TRUE(QDir(QString::fromStdString(temp.File("a folder"))).exists());
    EXPECT_FALSE(QDir(QString::fromStdString(temp.File("missing"))).exists());
}

TEST(TextFile, AWriteThatBreaksOffHalfWayLeavesTheOldFileIntact) {
    // The system refuses to let the file grow past a few kilobytes, which
    // stops the write part way whatever the user's rights (tests may run as
    // root, to whom a read-only folder is no obstacle).
    testing::TempFolder temp;
    const std::string old = "G00 X0\r\nM30\r\n";
    temp.WriteBytes("prog.fnm", old);
    // Too long to be held back by the file's buffer, the write itself
    // fails; a little over the limit, the failure shows only when the file
    // is committed.
    const Lines tooLong[] = {Lines(2000, std::string(60, 'X')), Lines(3, std::string(2000, 'X'))};

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written[2];
    for (int i = 0; i < 2; ++i) written[i] = WriteTextLines(temp.File("prog.fnm"), tooLong[i]);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    for (int i = 0; i < 2; ++i) EXPECT_FALSE(written[i]) << i;
    EXPECT_EQ(temp.ReadBytes("prog.fnm"), old);
    EXPECT_EQ(QDir(QString::fromStdString(temp.Path())).entryList(QDir::Files), QStringList{"prog.fnm"});
}


// Lines handed over one at a time reach the file in pieces: a file larger
// than one piece (10 000 lines of 60 characters and CR LF, 620 000 bytes)
// is the same as the list written whole, and a write that breaks off in a
// later piece leaves the old file as it was.
TEST(TextFile, LinesWrittenAsTheyAreMadeGiveTheSameFileOrLeaveTheOld) {
    testing::TempFolder temp;
    const Lines lines(10000, std::string(60, 'X'));
    const auto produce = [&lines](const TextLineSink& put) {
        for (const std::string& line : lines) put(line);
    };
    ASSERT_TRUE(WriteTextLinesFrom(temp.File("streamed.fnm"), produce));
    ASSERT_TRUE(WriteTextLines(temp.File("whole.fnm"), lines));
    EXPECT_EQ(temp.ReadBytes("streamed.fnm").size(), 620000u);
    EXPECT_EQ(temp.ReadBytes("streamed.fnm"), temp.ReadBytes("whole.fnm"));

    const std::string old = "G00 X0\r\nM30\r\n";
    temp.WriteBytes("prog.fnm", old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 300000;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteTextLinesFrom(temp.File("prog.fnm"), produce);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(temp.ReadBytes("prog.fnm"), old);
}

}  // namespace
}  // namespace trunovo::platform
