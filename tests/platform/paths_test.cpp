/*
 * Checks how paths written with either separator and in any letter case are mapped onto the names
 * really on disk, and how files and folders are then found, made, listed and deleted through them.
 * The fixture builds a fresh small tree for each of its tests, so one that deletes or adds files
 * cannot disturb another. Mask matching, joining and name checking work on text alone and are
 * tested without a tree.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/temp_folder.h"

namespace trunovo::platform {
namespace {

// An installation tree spelt the way the data trees spell it on disk, which
// is not the way the settings spell it.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp_.WriteBytes("metric/MACHINE TOOLS/milling/milling.MCH", "X\r\n");
        temp_.WriteBytes("metric/MACHINE TOOLS/milling/Lathe.mch", "X\r\n");
        // Mixed and MIXED must be two separate folders, so these tests need a file system that
        // tells case apart.
        temp_.WriteBytes("Mixed/a.txt", "");
        temp_.WriteBytes("MIXED/b.txt", "");
        QDir().mkpath(QString::fromStdString(temp_.Path()) + QString::fromUtf8("/Fr\xC3\xA4se"));
    }
    // root + a path with either separator.
    std::string In(const std::string& tail) const { return temp_.Path() + tail; }

    testing::TempFolder temp_;
};

TEST_F(PathsTest, RealPathMatchesEveryComponentWithoutRegardToCase) {
    struct Case {
        const char* given;
        const char* real;
    };
    // Runs of separators shrink to one slash and a trailing one is dropped. In the last row
    // Latin-1 C4 finds the folder spelt with E4, and the result comes back in Latin-1, not in the
    // UTF-8 bytes used on disk.
    const Case cases[] = {
        {"\\Metric\\Machine Tools\\Milling\\Milling.Mch", "/metric/MACHINE TOOLS/milling/milling.MCH"},
        {"/METRIC/machine tools/MILLING/", "/metric/MACHINE TOOLS/milling"},
        {"\\\\Metric\\\\Machine Tools//Milling", "/metric/MACHINE TOOLS/milling"},
        // A file about to be created keeps its name inside the folder found.
        {"\\Metric\\Machine Tools\\Milling\\New.Mch", "/metric/MACHINE TOOLS/milling/New.Mch"},
        // Past a missing folder nothing is looked up, so "milling" is not found.
        {"\\Metric\\Lathe\\Milling\\x.set", "/metric/Lathe/Milling/x.set"},
        // The exact spelling wins over another that differs only in case.
        {"\\Mixed\\A.TXT", "/Mixed/a.txt"},
        {"\\MIXED\\B.txt", "/MIXED/b.txt"},
        // Latin-1 text from a settings file onto a name the system spells in UTF-8.
        {"\\FR\xC4SE", "/Fr\xE4se"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealPath(In(c.given)), In(c.real)) << c.given;
    }
}

TEST_F(PathsTest, RelativePathsStayRelativeToTheWorkingFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(temp_.Path())));
    // The file lies one folder deeper, so here its name matches nothing and keeps the spelling
    // given, while the folders before it are corrected.
    EXPECT_EQ(RealPath("metric\\machine tools\\MILLING.MCH"), "metric/MACHINE TOOLS/MILLING.MCH");
    EXPECT_EQ(RealPath("Metric\\Machine Tools\\Milling\\milling.mch"), "metric/MACHINE TOOLS/milling/milling.MCH");
    // A drive is only a name here.
    EXPECT_EQ(RealPath("c:\\Metric"), "c:/Metric");
    EXPECT_EQ(RealPath(""), "");
    EXPECT_EQ(RealPath("\\"), "/");
    // The working folder belongs to the whole process; left inside the temporary tree it would
    // affect later tests.
    QDir::setCurrent(before);
}

TEST_F(PathsTest, FileOperationsTakeEitherFormOfPath) {
    EXPECT_TRUE(FileExists(In("\\METRIC\\Machine Tools\\MILLING\\Milling.Mch")));
    EXPECT_FALSE(FileExists(In("\\METRIC\\Machine Tools")));
    EXPECT_TRUE(FolderExists(In("\\METRIC\\Machine Tools")));
    EXPECT_FALSE(FolderExists(In("\\METRIC\\Machine Tools\\MILLING\\Milling.Mch")));
    EXPECT_FALSE(FileExists(In("\\Metric\\Nothing.Mch")));

    // New folders go inside the existing ones, whatever case they were asked in.
    EXPECT_TRUE(MakeFolders(In("\\METRIC\\Cncfiles\\Inches")));
    // Looked up by its exact spelling, without the functions under test: METRIC was matched to the
    // existing metric, and only the two new folders took the case asked for.
    EXPECT_TRUE(QDir(QString::fromStdString(In("/metric/Cncfiles/Inches"))).exists());
    EXPECT_TRUE(MakeFolders(In("/metric/cncfiles")));  // already there
    EXPECT_FALSE(MakeFolders(In("/metric/MACHINE TOOLS/milling/milling.MCH/sub")));  // under a file

    EXPECT_FALSE(DeleteFile(In("\\Metric\\Cncfiles")));  // never a folder
    EXPECT_TRUE(DeleteFile(In("\\Metric\\Machine Tools\\Milling\\LATHE.MCH")));
    EXPECT_FALSE(FileExists(In("/metric/MACHINE TOOLS/milling/Lathe.mch")));
    EXPECT_FALSE(DeleteFile(In("\\Metric\\Machine Tools\\Milling\\LATHE.MCH")));
}

TEST_F(PathsTest, ListFolderFiltersByMaskAndSortsWithoutRegardToCase) {
    for (const char* name : {"b.Mch", "A.MCH", "c.mch", "notes.txt", "README", "x.mch.bak"}) {
        temp_.WriteBytes(std::string("list/") + name, "");
    }
    // A folder whose name fits the file mask shows that Files leaves folders out and Folders
    // leaves files out.
    QDir().mkpath(QString::fromStdString(In("/list/Sub.mch")));
    QDir().mkpath(QString::fromStdString(In("/list/another")));
    temp_.WriteBytes("list/.hidden.mch", "");
    using Names = std::vector<std::string>;
    struct Case {
        const char* mask;
        ListWhat what;
        Names names;
    };
    // Ignoring case puts notes.txt before README and another before Sub.mch; byte order would
    // reverse both. "*.*" also takes README, which has no dot, and a semicolon separates
    // alternative masks. The hidden file appears in no list.
    const Case cases[] = {
        {"*.Mch", ListWhat::Files, {"A.MCH", "b.Mch", "c.mch"}},
        {"*.*", ListWhat::Files, {"A.MCH", "b.Mch", "c.mch", "notes.txt", "README", "x.mch.bak"}},
        {"?.MCH", ListWhat::Files, {"A.MCH", "b.Mch", "c.mch"}},
        {"*.txt;readme.*", ListWhat::Files, {"notes.txt", "README"}},
        {"*.dnc", ListWhat::Files, {}},
        {"*", ListWhat::Folders, {"another", "Sub.mch"}},
        {"*.MCH", ListWhat::Folders, {"Sub.mch"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListFolder(In("\\LIST"), c.mask, c.what), c.names) << c.mask;
    }
    EXPECT_EQ(ListFolder(In("\\Nowhere"), "*.*"), Names{});
}

TEST(MatchesMask, FollowsTheWildcardRulesOfTheOriginalSystem) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    const Case cases[] = {
        {"Milling.Mch", "*.mch", true},   {"Mch", "*.mch", false},          {"Memory", "*.*", true},
        {"Memory", "memory.*", true},     {"Memory.Clt", "MEM*.c?t", true}, {"Memory.Clt", "?.clt", false},
        {"O0012.FNM", "O????.fnm", true}, {"O12.FNM", "O????.fnm", false},  {"a.b", "", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*c", false},
        {"\xC4RGER.TXT", "\xE4*.txt", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
    }
}

TEST(JoinPath, PutsExactlyOneSeparatorBetween) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // Only separators at the joint are merged; those inside either part stay. The left part's
    // style wins: /home/u/trunovo gives a slash although \Metric begins with a backslash. Memory
    // has no separator of its own, so the right part's backslash is kept. An empty part adds none.
    const Case cases[] = {
        {"/home/u/trunovo", "\\Metric\\Milling.Mch", "/home/u/trunovo/Metric\\Milling.Mch"},
        {"/home/u/trunovo/", "Metric", "/home/u/trunovo/Metric"},
        {"\\Metric\\Machine Tools\\", "\\Milling", "\\Metric\\Machine Tools\\Milling"},
        {"Memory", "\\Heid155\\", "Memory\\Heid155\\"},
        {"a", "b", "a/b"},
        {"/", "\\x", "/x"},
        {"a//", "//b", "a/b"},
        {"", "x", "x"},
        {"a\\", "", "a\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinPath(c.a, c.b), c.joined) << c.a << " + " << c.b;
    }
}

TEST(IsPlainName, AcceptsOnlyOneComponent) {
    struct Case {
        // A std::string rather than a C string, so that the name with a zero byte keeps all 3
        // characters; cut at the zero it would be "a", a plain name.
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"Milling.Mch", true}, {"Part..1.hei", true}, {"\xC4rger", true}, {"", false},
        {".", false},          {"..", false},         {"a/b", false},     {"..\\Pellith.Cfg", false},
        {"/etc", false},       {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name;
    }
}

}  // namespace
}  // namespace trunovo::platform
