/*
 * Checks how the students' folder tree is made from an installation and what a later run leaves
 * alone. The fixture fills one scratch folder as the installation, and Create builds the tree in a
 * second one while noting each path announced to the callback. The tests then compare folders,
 * file lines, the report's counts and its failed paths. The rule behind most of them is that files
 * are copied only along with a group of folders that is new. A group that already exists is the
 * teacher's or the student's, so nothing in it is refilled or overwritten.
 */
#include "shared/machine/students_tree.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::shared {
namespace {

using Lines = std::vector<std::string>;

// Every folder the tree holds, relative to the students' folder.
Lines ListedFolders() {
    // Parents such as CncFiles or Metric are not listed on their own, since the folders below them
    // cannot exist without them.
    Lines out;
    for (const char* units : {"Metric", "Inches"})
        for (const char* kind : {"Turning", "Milling", "Punch and Nibble"})
            out.push_back(std::string(units) + "/Machine Tools/" + kind);
    for (const char* control : {"gravik", "Fanuc21iT", "Fanuc21iM", "Fanuc0M", "EmcoTurn 242", "Siemens 802D Turn",
                                "Siemens 802D Mill", "Fanuc0T", "Heid145", "Heid155", "Heid355", "HeidIs0"}) {
        out.push_back(std::string("CncFiles/") + control);
        out.push_back(std::string("CncFiles/Inches/") + control);
    }
    // The inch folder is spelled INCHES for three controls and Inches for the others, and the
    // tests look it up in these spellings.
    for (const char* m : {"Fanuc21iM/INCHES", "Fanuc21iT/INCHES", "Fanuc0M/INCHES", "Fanuc0T/Inches", "Heid145/Inches",
                          "Heid155/Inches", "Heid355/Inches", "HeidIs0/Inches"})
        out.push_back(m);
    for (const char* root : {"Drawings", "Dxf", "Template"}) {
        out.push_back(root);
        for (const char* units : {"Inches", "Metric"}) {
            out.push_back(std::string(root) + "/" + units);
            for (const char* kind : {"Turning", "Milling", "Punch and Nibble"}) {
                // Templates exist for turning and milling only, while Drawings and Dxf have a
                // punch folder too.
                if (std::string(root) == "Template" && std::string(kind) == "Punch and Nibble") continue;
                out.push_back(std::string(root) + "/" + units + "/" + kind);
            }
        }
    }
    out.push_back("Clipart");
    return out;
}

// An installation with machine data for both units and a few control
// memories, some spelled in other letter cases than the tree names them
// and some incomplete.
class StudentsTreeTest : public ::testing::Test {
protected:
    StudentsTreeTest() {
        for (const char* units : {"Metric", "Inches"}) {
            const std::string tools = std::string(units) + "/Machine Tools/";
            // The second line names the units, so a copy taken from the wrong units' folder would
            // show in the lines read back.
            Install.WriteBytes(tools + "Milling/Milling.Mch", std::string("MaxX =500\r\n") + units + "\r\n");
            // Ends in a bare line feed on purpose: the copy is expected with CR LF, which proves
            // that files are rewritten as text lines and not copied byte by byte.
            Install.WriteBytes(tools + "Milling/Milling.set", "BilletLength  =100\n");
            Install.WriteBytes(tools + "Turning/Turning.Mch", "MaxX =200\r\n");
            Install.WriteBytes(tools + "Punch and Nibble/Punch.Mch", "MaxX =1000\r\n");
        }
        Install.WriteBytes("Fanuc0M/Memory.Clt", "O0001 ;\r\nM30 ;\r\n");
        Install.WriteBytes("Fanuc0M/Memory.Tlg", "TOOLING NOV98\r\n");
        Install.WriteBytes("Fanuc0M/inches/Memory.Clt", "O0002 ;\r\n");  // the tree says "INCHES"
        Install.WriteBytes("fanuc0t/INCHES/memory.set", "INCH 0T\r\n");   // the tree says "Fanuc0T\Inches"
        Install.WriteBytes("Heid355/Memory.Clt", "0 BEGIN PGM 1 MM\r\n");
        // This metric file is the one memory here that must not be copied; the inch one below must
        // be.
        Install.WriteBytes("Heid355/Memory.Set", "METRIC 355\r\n");
        Install.WriteBytes("Heid355/Inches/Memory.Set", "INCH 355\r\n");
    }

    StudentsTreeReport Create() {
        // Emptied on each call, so after a second run Targets holds the paths of that run alone.
        Targets.clear();
        // Reads StudentsFolder at the time of the call, so a test can point it elsewhere first.
        return CreateStudentsTree(Install.Path(), StudentsFolder, "Machine Tools",
                                  [this](const std::string& path) { Targets.push_back(path); });
    }
    bool Folder(const std::string& relative) const { return platform::FolderExists(Students.File(relative)); }
    bool File(const std::string& relative) const { return platform::FileExists(Students.File(relative)); }
    Lines StudentLines(const std::string& relative) const {
        // The marker line keeps a file that cannot be read apart from an empty one when lists are
        // compared.
        return platform::ReadTextLines(Students.File(relative)).value_or(Lines{"<missing>"});
    }

    testing::TempFolder Install;
    testing::TempFolder Students;
    // Must stay below Students, from which it is initialised.
    std::string StudentsFolder = Students.Path();
    Lines Targets;
};

TEST_F(StudentsTreeTest, MakesEveryFolderAndCopiesTheMachineDataAndTheMemoriesThatExist) {
    const StudentsTreeReport report = Create();
    EXPECT_TRUE(report.FailedPaths.empty());
    for (const std::string& folder : ListedFolders()) EXPECT_TRUE(Folder(folder)) << folder;

    // Machine data: every file, as text lines written with CR LF.
    EXPECT_EQ(StudentLines("Metric/Machine Tools/Milling/Milling.Mch"), (Lines{"MaxX =500", "Metric"}));
    EXPECT_EQ(StudentLines("Inches/Machine Tools/Milling/Milling.Mch"), (Lines{"MaxX =500", "Inches"}));
    EXPECT_EQ(Students.ReadBytes("Metric/Machine Tools/Milling/Milling.set"), "BilletLength  =100\r\n");
    EXPECT_TRUE(File("Inches/Machine Tools/Punch and Nibble/Punch.Mch"));
    EXPECT_TRUE(File("Metric/Machine Tools/Turning/Turning.Mch"));

    // Memories: found whatever their spelling; a missing one is skipped.
    EXPECT_EQ(StudentLines("Fanuc0M/Memory.Clt"), (Lines{"O0001 ;", "M30 ;"}));
    EXPECT_TRUE(File("Fanuc0M/Memory.Tlg"));
    EXPECT_FALSE(File("Fanuc0M/Memory.Set"));
    EXPECT_EQ(StudentLines("Fanuc0M/INCHES/Memory.Clt"), Lines{"O0002 ;"});
    EXPECT_EQ(StudentLines("Fanuc0T/Inches/Memory.Set"), Lines{"INCH 0T"});
    EXPECT_FALSE(File("Fanuc21iM/Memory.Clt"));
    // The 355's metric billet settings stay behind; its inch ones do not.
    EXPECT_TRUE(File("Heid355/Memory.Clt"));
    EXPECT_FALSE(File("Heid355/Memory.Set"));
    EXPECT_EQ(StudentLines("Heid355/Inches/Memory.Set"), Lines{"INCH 355"});
    // Eight machine data files, four for each units, and six memories: two of Fanuc0M, one in its
    // inch folder, one of Fanuc0T's inch folder, and one each from Heid355 and its inch folder.
    EXPECT_EQ(report.FilesCopied, 14);

    // The window was shown each folder and each copied file.
    const auto shown = [this](const std::string& relative) {
        // Both sides are resolved to real paths, so a difference in spelling between the announced
        // path and the one built here does not matter. The order of the announcements is not
        // checked.
        const std::string real = platform::RealPath(Students.File(relative));
        return std::any_of(Targets.begin(), Targets.end(),
                           [&](const std::string& t) { return platform::RealPath(t) == real; });
    };
    EXPECT_TRUE(shown("Drawings/Metric/Punch and Nibble"));
    EXPECT_TRUE(shown("Metric/Machine Tools/Milling/Milling.Mch"));
    EXPECT_TRUE(shown("Heid355/Inches/Memory.Set"));
}

// Only .plt files are taken. Whether to copy is decided by the Clipart folder and not file by
// file, which is why the deleted sample is not restored by the second run.
TEST_F(StudentsTreeTest, ANewClipArtFolderGetsTheSamplePlotFilesOnlyOnce) {
    Install.WriteBytes("Clipart/Star.plt", "PU0,0;PD10,0;\r\n");
    Install.WriteBytes("Clipart/readme.txt", "not a plot\r\n");
    Create();
    EXPECT_EQ(StudentLines("Clipart/Star.plt"), Lines{"PU0,0;PD10,0;"});
    EXPECT_FALSE(File("Clipart/readme.txt"));
    // A folder that is there is the teacher's: a deleted sample stays gone.
    ASSERT_TRUE(platform::DeleteFile(Students.File("Clipart/Star.plt")));
    Create();
    EXPECT_FALSE(File("Clipart/Star.plt"));
}

TEST_F(StudentsTreeTest, ANewTemplateGroupGetsTheDrawingTemplatesOfEachUnitsAndKindAndAnExistingOneIsLeftAlone) {
    Install.WriteBytes("Template/Metric/Milling/New Drawing.tpf", "BILLET\r\nENDOFGEOM\r\n");
    Install.WriteBytes("Template/Metric/Milling/Template1.tpf", "BILLET\r\n");
    Install.WriteBytes("Template/Inches/Turning/New Drawing.tpf", "INCH LATHE\r\n");
    Install.WriteBytes("Template/Metric/Milling/notes.txt", "not a template\r\n");
    Create();
    EXPECT_EQ(StudentLines("Template/Metric/Milling/New Drawing.tpf"), (Lines{"BILLET", "ENDOFGEOM"}));
    EXPECT_TRUE(File("Template/Metric/Milling/Template1.tpf"));
    EXPECT_EQ(StudentLines("Template/Inches/Turning/New Drawing.tpf"), Lines{"INCH LATHE"});
    EXPECT_FALSE(File("Template/Metric/Milling/notes.txt"));
    // The folder is made, but the installation has no template for metric turning, and none is
    // borrowed from other units or kinds.
    EXPECT_FALSE(File("Template/Metric/Turning/New Drawing.tpf"));

    // The group is the teacher's once it is there: a changed template is
    // kept and a deleted one stays gone.
    Students.WriteBytes("Template/Metric/Milling/New Drawing.tpf", "CHANGED\r\n");
    ASSERT_TRUE(platform::DeleteFile(Students.File("Template/Metric/Milling/Template1.tpf")));
    // Zero covers the whole tree and not just the templates: every group exists after the first
    // run.
    EXPECT_EQ(Create().FilesCopied, 0);
    EXPECT_EQ(StudentLines("Template/Metric/Milling/New Drawing.tpf"), Lines{"CHANGED"});
    EXPECT_FALSE(File("Template/Metric/Milling/Template1.tpf"));
}

TEST_F(StudentsTreeTest, ASecondRunCopiesNothingEvenWhenFilesInsideAGroupWereDeleted) {
    Create();
    // The folders stay while files inside them go. A check made per file would bring both back.
    ASSERT_TRUE(platform::DeleteFile(Students.File("Metric/Machine Tools/Milling/Milling.Mch")));
    ASSERT_TRUE(platform::DeleteFile(Students.File("Fanuc0M/Memory.Clt")));
    Students.WriteBytes("Heid355/Inches/Memory.Set", "CHANGED BY A TEACHER\r\n");

    const StudentsTreeReport again = Create();
    EXPECT_TRUE(again.FailedPaths.empty());
    EXPECT_EQ(again.FilesCopied, 0);
    // The first run must therefore have left no folder undone that a second run would still make.
    EXPECT_EQ(again.FoldersCreated, 0);
    EXPECT_FALSE(File("Metric/Machine Tools/Milling/Milling.Mch"));
    EXPECT_FALSE(File("Fanuc0M/Memory.Clt"));
    EXPECT_EQ(StudentLines("Heid355/Inches/Memory.Set"), Lines{"CHANGED BY A TEACHER"});
}

TEST_F(StudentsTreeTest, CheckFoldersAreMatchedWithoutRegardToCase) {
    // Writing these files creates the group folders in other letter cases, so each test for an
    // existing group has to find them regardless of case.
    Students.WriteBytes("fanuc0m/keep.txt", "mine\r\n");
    Students.WriteBytes("cncfiles/FANUC0T/keep.txt", "mine\r\n");
    Students.WriteBytes("metric/MACHINE TOOLS/keep.txt", "mine\r\n");
    Students.WriteBytes("DRAWINGS/keep.txt", "mine\r\n");
    Create();
    // No second spelling of a group was made beside the existing one.
    for (const char* name : {"Fanuc0M", "Metric", "Drawings"})
        EXPECT_EQ(platform::ListFolder(Students.Path(), name, platform::ListWhat::Folders).size(), 1u) << name;
    // From here on, paths use the spelling that is on disk, so the checks hold on a file system
    // that tells cases apart as well.
    EXPECT_FALSE(File("fanuc0m/Memory.Clt"));
    EXPECT_FALSE(Folder("fanuc0m/INCHES"));
    // The control's folder directly under CncFiles decides for its inch folder too, so neither is
    // filled in. Fanuc0M has no program folder yet and gets one, although its memory folder at the
    // top exists: the two are separate groups.
    EXPECT_FALSE(Folder("cncfiles/Inches/Fanuc0T"));
    EXPECT_FALSE(Folder("metric/MACHINE TOOLS/Milling"));
    EXPECT_FALSE(Folder("DRAWINGS/Metric"));
    // The other groups were made.
    EXPECT_TRUE(Folder("cncfiles/Inches/Fanuc0M"));
    EXPECT_TRUE(File("Inches/Machine Tools/Milling/Milling.Mch"));
}

TEST_F(StudentsTreeTest, AFolderThatCannotBeMadeIsReportedWithItsPathAndItsFilesAreNotTried) {
    // Files stand where the metric machine data and the clip art go.
    Students.WriteBytes("Metric", "not a folder\r\n");
    // A plain file under the folder's name makes it impossible to create the folder.
    Students.WriteBytes("Clipart", "not a folder\r\n");
    const StudentsTreeReport report = Create();
    // Each kind's folder is tried and reported by itself, in the order they are made, and Clipart
    // comes last. The failure in the metric data does not stop the work, and no path is listed for
    // the files that would have gone there.
    EXPECT_EQ(report.FailedPaths,
              (Lines{platform::JoinPath(Students.Path(), "Metric/Machine Tools/Turning"),
                     platform::JoinPath(Students.Path(), "Metric/Machine Tools/Milling"),
                     platform::JoinPath(Students.Path(), "Metric/Machine Tools/Punch and Nibble"),
                     platform::JoinPath(Students.Path(), "Clipart")}));
    // The rest of the tree is made.
    EXPECT_TRUE(File("Inches/Machine Tools/Milling/Milling.Mch"));
    EXPECT_TRUE(Folder("Template/Metric/Milling"));
    // Of the fourteen files of a full run, the four metric machine data files are lost; the four
    // inch ones and the six memories still arrive.
    EXPECT_EQ(report.FilesCopied, 10);
}

TEST_F(StudentsTreeTest, AStudentsFolderThatCannotBeMadeStopsTheTreeAtOnce) {
    Students.WriteBytes("blocked", "a file\r\n");
    // A file stands where the parent folder would have to be, so the students' folder cannot be
    // made.
    StudentsFolder = Students.File("blocked/class");
    const StudentsTreeReport report = Create();
    EXPECT_EQ(report.FailedPaths, Lines{StudentsFolder});
    // The folder is announced before it is known to fail, and nothing is announced after it.
    EXPECT_EQ(Targets, Lines{StudentsFolder});
    EXPECT_EQ(report.FilesCopied, 0);
}

// Each control's program folder is a group of its own: Fanuc0M is new and gets every shipped file,
// settings included, while the existing Fanuc21iM folder gets none.
TEST_F(StudentsTreeTest, TheControlsProgramFoldersGetTheShippedExamplesAndKeepTheStudentsOwn) {
    Install.WriteBytes("CncFiles/Fanuc0M/Slot.fnm", "O1000\r\nG00 X0\r\nM30\r\n");
    Install.WriteBytes("CncFiles/Fanuc0M/Slot.set", "BilletLength  =100\r\n");
    // A student's folder of the 21i-M that exists already is left alone.
    Students.WriteBytes("CncFiles/Fanuc21iM/Mine.fnm", "O0007\r\n");
    // An example is shipped for this control too, so its absence below is due to the student's
    // folder and not to an empty source.
    Install.WriteBytes("CncFiles/Fanuc21iM/Frame.fnm", "O2000\r\nM30\r\n");

    const StudentsTreeReport report = Create();
    EXPECT_TRUE(report.FailedPaths.empty());
    EXPECT_EQ(StudentLines("CncFiles/Fanuc0M/Slot.fnm"), (Lines{"O1000", "G00 X0", "M30"}));
    EXPECT_EQ(StudentLines("CncFiles/Fanuc0M/Slot.set"), Lines{"BilletLength  =100"});
    EXPECT_FALSE(File("CncFiles/Fanuc21iM/Frame.fnm"));
    EXPECT_EQ(StudentLines("CncFiles/Fanuc21iM/Mine.fnm"), Lines{"O0007"});
    // Controls without examples get their folders, empty.
    EXPECT_TRUE(Folder("CncFiles/Heid155"));
    EXPECT_TRUE(platform::ListFolder(Students.File("CncFiles/Heid155"), "*").empty());
}

}  // namespace
}  // namespace trunovo::shared
