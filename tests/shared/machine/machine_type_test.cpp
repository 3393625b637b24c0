/*
 * Saves and loads the files of a machine type in a temporary folder and checks three things: what
 * is on disk, what reaches the state and which messages are shown. The first tests write settings
 * from a prepared state, the later ones load the shipped data, whole or damaged. The damage tests
 * load first and save afterwards in the same fixture, because they check one rule across both
 * steps: a damaged file is named when it is read and kept when it would be written over, unless
 * the answer is yes. Neighbours.Calls records the questions asked, and Neighbours.Answers supplies
 * the replies.
 */
#include "shared/machine/machine_type.h"

#include <gtest/gtest.h>

#include <QDirIterator>

#include <algorithm>
#include <random>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/geometry/coordinate_resolution.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type_test_fixture.h"
#include "shared/machine/serial_settings_file.h"
#include "shared/tooling/tooling_file.h"
#include "support/copy_tree.h"

namespace trunovo::shared {
namespace {

TEST(SaveMachineSettings, WritesTheFourFilesAndReadsBackFromAFolderWithADotInItsPath) {
    MachineTypeFixture writer;
    writer.Config.CncDir = writer.Dir.File("my.data");
    // The suffix of the name is dropped, so the files below are called Mill and not Mill.v2. The
    // dot in the folder "my.data" has to survive that cut.
    writer.Config.MachineFileName = "Mill.v2";
    ASSERT_TRUE(platform::MakeFolders(writer.Dir.File("my.data/Metric/Machine Tools/Milling")));
    MachineSettings& s = writer.Machine.Settings;
    s.EditMaxX = "321";
    s.EditBilletLength = "75";
    s.EditXaxisShift = "2.5";
    writer.Machine.Tools.SetCell(4, 1, "BORE");
    writer.Machine.LinkPort.Baud = 19200;

    const auto base = ActiveMachineBase(writer.Context);
    ASSERT_TRUE(base.has_value());
    EXPECT_NE(base->find("my.data"), std::string::npos);
    ASSERT_TRUE(SaveMachineSettings(*base, writer.Context));
    // The whole list of calls is compared, so this also shows that no question was asked: the
    // folder was empty and there was nothing to write over.
    EXPECT_EQ(writer.Neighbours.Calls, std::vector<std::string>{"jog metric"});
    EXPECT_TRUE(writer.Shown.Texts.empty());
    const auto names = platform::ListFolder(writer.Dir.File("my.data/Metric/Machine Tools/Milling"), "*");
    // The expected order ignores case. By byte value 'M' comes before 'd', which would put
    // Mill.Mch ahead of Mill.dnc.
    EXPECT_EQ(names, (std::vector<std::string>{"Mill.dnc", "Mill.Mch", "Mill.set", "Mill.tlg"}));
    // A base path cut at the folder's dot would end in "my" and leave its files here, beside
    // my.data, so the top folder must hold no files at all.
    EXPECT_EQ(platform::ListFolder(writer.Dir.File(""), "*", platform::ListWhat::Files), std::vector<std::string>{});

    // A second fixture starts from its own default state, so the values checked below can only
    // have come from the files.
    MachineTypeFixture reader;
    reader.Config.CncDir = writer.Config.CncDir;
    ASSERT_TRUE(LoadMachineType("Mill", reader.Context));
    const std::string readBase = *ActiveMachineBase(reader.Context);
    ASSERT_TRUE(LoadBilletSettings(readBase, reader.Context));
    ASSERT_TRUE(ReadToolingFile(readBase, reader.Context));
    EXPECT_EQ(reader.Machine.Settings.EditMaxX, "321");
    EXPECT_EQ(reader.Machine.Settings.EditBilletLength, "75");
    EXPECT_EQ(reader.Machine.Settings.EditXaxisShift, "2.5");
    EXPECT_EQ(reader.Machine.Tools.Cell(4, 1), "BORE");
    // The port settings are not read by a call of their own here, so the rate of 19200 has to
    // arrive through the loads above.
    EXPECT_EQ(reader.Machine.LinkPort.Baud, 19200);
    EXPECT_TRUE(reader.Shown.Texts.empty());
}

TEST(SaveMachineSettings, TheActiveMachineIsSavedOnlyOnceLoadedAndOnlyUnderAPlainName) {
    MachineTypeFixture f;
    EXPECT_TRUE(SaveActiveMachineSettings(f.Context));  // nothing loaded: nothing to save
    EXPECT_TRUE(platform::ListFolder(f.Dir.Path(), "*", platform::ListWhat::Folders).empty());

    f.Machine.MachineLoaded = true;
    // The name is the three characters a\b. With a separator inside it would point into another
    // folder, so the save is refused with a single message and returns false.
    f.Config.MachineFileName = "a\\b";
    EXPECT_FALSE(SaveActiveMachineSettings(f.Context));
    ASSERT_EQ(f.Shown.Texts.size(), 1u);
    // A prefix test: the shown text must begin with message 286, and whatever follows it is left
    // open.
    EXPECT_EQ(f.Shown.Texts[0].rfind(f.Messages.Text(286), 0), 0u);
}

// The machine type's own save (a control switch, a close, the settings
// dialog's OK) writes its billet, machine and port files but leaves the
// standard tooling file as it was, byte for byte.
TEST(SaveMachineSettings, TheActiveMachinesSaveLeavesItsToolingFileAlone) {
    MachineTypeFixture f;
    f.Config.CncDir = f.Dir.File("data");
    f.Config.MachineFileName = "Mill";
    ASSERT_TRUE(platform::MakeFolders(f.Dir.File("data/Metric/Machine Tools/Milling")));
    const std::string tooling = f.Dir.File("data/Metric/Machine Tools/Milling/Mill.tlg");
    const std::vector<std::string> standard = {"X axis shift =0", "TOOLING NOV98", "Tool 1", "SLOTDRILL", "   5.000",
                                               "  10.000", "TOOL LIBRARY"};
    ASSERT_TRUE(platform::WriteTextLines(tooling, standard));
    // Set by hand in place of a load. Without it the save would return true and write nothing, as
    // the test above shows, and the checks for the .set and .Mch files would fail.
    f.Machine.MachineLoaded = true;
    // The table in use now says ENDMILL where the file says SLOTDRILL, so a save that also wrote
    // the tooling would change the lines compared below.
    f.Machine.Tools.SetCell(1, 1, "ENDMILL");
    f.Machine.Tools.SetCell(1, 3, "  16.000");
    f.Machine.Settings.EditBilletLength = "75";
    ASSERT_TRUE(SaveActiveMachineSettings(f.Context));
    EXPECT_EQ(platform::ReadTextLines(tooling), standard);
    EXPECT_TRUE(platform::FileExists(f.Dir.File("data/Metric/Machine Tools/Milling/Mill.set")));
    EXPECT_TRUE(platform::FileExists(f.Dir.File("data/Metric/Machine Tools/Milling/Mill.Mch")));
}

// Lists the full paths of the files under a folder at any depth. QDirIterator promises no order,
// so the list is sorted to let two listings be compared with ==. The listing holds paths only: it
// shows files that were added or removed, not changed contents.
std::vector<std::string> AllFiles(const std::string& root) {
    std::vector<std::string> out;
    QDirIterator it(QString::fromStdString(root), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out.push_back(it.next().toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ShippedMachineData, EveryKindAndUnitLoadsWithoutAMessage) {
    struct Case {
        std::uint8_t metric, turning;
        ControlType control;
        const char* machine;
    };
    // The six rows are milling, turning and punch, each once in metric and once in inch. Punch has
    // no flag of its own: it has turning 0 like milling and is told apart by the control
    // CNCGravik.
    const Case cases[] = {
        {1, 0, ControlType::FanucMill1, "Milling"},  {1, 1, ControlType::FanucTurn1, "Turning"},
        {1, 0, ControlType::CNCGravik, "Punch"},     {0, 0, ControlType::Siemens802DMill, "Milling"},
        {0, 1, ControlType::EmcoTurn242, "Turning"}, {0, 0, ControlType::CNCGravik, "Punch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + (c.metric ? " metric" : " inch"));
        MachineTypeFixture f;
        // A copy, so that a load that wrongly wrote a file could not touch the source tree.
        for (const char* top : {"Metric", "Inches", "SyntaxChecker"})
            ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, top, f.Dir.Path()));
        const auto before = AllFiles(f.Dir.Path());
        f.Config.MetricUnits = c.metric;
        f.Config.TurningMode = c.turning;
        f.Control.Checked = c.control;
        f.Config.MachineFileName = c.machine;
        f.Machine.Settings.UnitsOfMeasure1 = c.metric;

        ASSERT_TRUE(MachineDataFolderExists(f.Context));
        EXPECT_TRUE(IsMachineFileListed(f.Context));
        LoadActiveMachineType(f.Context);

        // Googletest evaluates the streamed part only when the check fails, and then the list has
        // at least one text, so front() is not reached on an empty list.
        EXPECT_TRUE(f.Shown.Texts.empty()) << f.Shown.Texts.front();
        EXPECT_EQ(f.Config.MachineFileName, c.machine);
        EXPECT_EQ(AllFiles(f.Dir.Path()), before);
        const MachineTypeState& m = f.Machine;
        EXPECT_GT(m.Syntax.GcodeCfgCount(), 3);
        EXPECT_TRUE(m.Syntax.SyntaxButtonEnabled);
        EXPECT_FALSE(m.McodeList.empty());
        EXPECT_FALSE(m.ToolLibraryList.empty());
        EXPECT_FALSE(m.Tools.Cell(1, 1).empty());
        EXPECT_GT(m.Values.TravelRanges.X, 0);
        EXPECT_GT(m.Values.RapidRate, 0);
        EXPECT_EQ(m.Settings.SyntaxCheckerEdit, c.machine);
        EXPECT_EQ(m.Settings.UnitsOfMeasure1, c.metric);
        // The turning flag is tested first, then the control. FanucTurn1 therefore expects
        // "Brass", CNCGravik with turning 0 expects "Steel" in both units, and the two milling
        // rows fall through to "Aluminium".
        EXPECT_EQ(m.Settings.MaterialName, c.turning                             ? "Brass"
                                           : c.control == ControlType::CNCGravik ? "Steel"
                                                                                 : "Aluminium");
        // Only the last call is compared, so other calls may come before it, but the load has to
        // end by setting the jog unit of the machine just loaded.
        EXPECT_EQ(f.Neighbours.Calls.back(), c.metric ? "jog metric" : "jog inch");
    }
}

// Each file of the shipped milling machine, emptied, cut short (half its
// bytes) or filled with random bytes in turn: its load names the file,
// the machine goes on, and saving the settings (as Set Up OK and the close
// do) and the tooling leaves the file byte for byte as it was, unless the
// user says yes to writing over it.
TEST(ShippedMachineData, ADamagedFileIsNamedAndKeptByteForByteUnlessTheUserSaysYes) {
    std::string garbage;
    // The fixed seed makes std::mt19937 give the same sequence on every run and platform, so a
    // failure can be repeated. The mask below keeps the low eight bits, which lets zero bytes and
    // line breaks occur as well.
    std::mt19937 random(1590);
    for (int k = 0; k < 3000; ++k) garbage.push_back(static_cast<char>(random() & 0xFF));
    const std::string folder = "Metric/Machine Tools/Milling/";
    struct Damage {
        const char* what;
        std::string bytes;
    };
    for (const char* file : {"Milling.Mch", "Milling.set", "Milling.tlg", "Milling.dnc", "Milling.dnf"}) {
        const std::string shipped = *platform::ReadTextBytes(std::string(TRUNOVO_DATA) + "/" + folder + file);
        const std::vector<Damage> tried = {
            {"emptied", ""}, {"cut short", shipped.substr(0, shipped.size() / 2)}, {"random bytes", garbage}};
        for (const Damage& d : tried) {
            SCOPED_TRACE(std::string(file) + " " + d.what);
            // A new fixture for each damage keeps one file's messages and state out of the next
            // case. Nothing here chooses a machine or a unit: the test relies on the fixture
            // starting as the metric machine "Milling".
            MachineTypeFixture f;
            for (const char* top : {"Metric", "SyntaxChecker"})
                ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, top, f.Dir.Path()));
            f.Dir.WriteBytes(folder + file, d.bytes);
            // The message names the file by its resolved path, so the expected path is resolved
            // too. The plain one could differ when the temporary folder is reached through a
            // symbolic link.
            const std::string path = platform::RealPath(f.Dir.File(folder + file));
            ASSERT_TRUE(MachineDataFolderExists(f.Context));
            LoadActiveMachineType(f.Context);
            // One message with the path is enough, since other messages may be shown as well. On
            // failure the whole list is printed.
            EXPECT_TRUE(std::any_of(f.Shown.Texts.begin(), f.Shown.Texts.end(),
                                    [&](const std::string& text) { return text.find(path) != std::string::npos; }))
                << ::testing::PrintToString(f.Shown.Texts);
            EXPECT_EQ(f.Config.MachineFileName, "Milling");
            EXPECT_GT(f.Machine.Values.TravelRanges.X, 0);

            // No answers have been supplied yet. This save and the tooling save below both return
            // true although the damaged file stays as it was: keeping a file counts as success,
            // not as a failed write.
            EXPECT_TRUE(SaveActiveMachineSettings(f.Context));
            const auto base = ActiveMachineBase(f.Context);
            ASSERT_TRUE(base.has_value());
            EXPECT_TRUE(WriteToolingFile(*base, f.Context));
            EXPECT_EQ(f.Dir.ReadBytes(folder + file), d.bytes);
            // A yes writes the settings in use over it.
            f.Neighbours.Answers = {true, true, true, true};
            EXPECT_TRUE(SaveMachineSettings(*base, f.Context));
            // SaveMachineSettings writes the .Mch, .set, .tlg and .dnc files, as the first test
            // lists them. The .dnf file is not among them, so even a yes leaves its bytes alone.
            if (std::string(file) != "Milling.dnf") {
                EXPECT_NE(f.Dir.ReadBytes(folder + file), d.bytes);
            }
        }
    }
}

// A file cut short is told from a whole one by what every file the program
// writes holds: the billet file is the beginning of its written lines, up to
// one before the billet image (the last perhaps cut inside), the tooling file begins with the work shifts and ends
// its rows with the library line, a serial file has ten lines. What a cut
// file holds is still taken; a short file written by hand, which begins
// otherwise, is read as before without a word.
TEST(ShippedMachineData, AFileCutShortIsNamedAndWhatItHoldsIsTaken) {
    std::vector<std::string> rows;  // rows 1 and 2 of a NOV98 table
    // A row takes nine lines, its name and eight cells, so the two rows make 18. The first 12
    // lines, used for the case cut in a row, hold all of row 1 and three lines of row 2.
    for (const char* cell : {"Tool 1", "SLOTDRILL", "5", "10", "0", "0", "0", "", "0"}) rows.emplace_back(cell);
    for (const char* cell : {"Tool 2", "DRILL", "3", "6", "0", "0", "0", "", "0"}) rows.emplace_back(cell);
    // The first list is taken by value, so the result is a longer copy, and shifts and rows stay
    // unchanged for the other cases.
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> shifts = {"X axis shift =1", "Y axis shift =2", "Z axis shift =3"};
    // The oldest form has a bare TOOLING heading, five lines a row and no library line, so it can
    // count as whole only by having every row up to kLastToolRow. Its first 12 lines are three
    // shifts, the heading, row 1 and three lines of row 2.
    std::vector<std::string> ninetyNineOldest = join(shifts, {"TOOLING"});
    for (int row = 1; row <= kLastToolRow; ++row)
        ninetyNineOldest = join(ninetyNineOldest, {"Tool " + std::to_string(row), "MILL", "2", "0", "0"});
    MachineSettings written;
    written.EditBilletLength = "80";
    written.BilletImageFile = "\\Aluminium.bmp";
    // The lines come from the function that builds them for the program, so this case follows the
    // written format when that changes. The last line is the billet image, and leaving it off
    // gives the shortest possible cut.
    const std::vector<std::string> billet = BuildBilletSettingsLines(written, "Milling");
    const std::vector<std::string> billetWithoutImage(billet.begin(), billet.end() - 1);
    struct Case {
        const char* what;
        const char* file;
        std::vector<std::string> lines;
        bool cut;
        const char* taken;  // the billet length, the first tool's type, the baud
    };
    // A cut can fall inside a number: "BilletLength  =8" may be the start of 80 and is still taken
    // as 8. The hand-written billet file without a length expects 200, which is the value in use
    // before the read. The serial file ending in two empty lines still has its ten lines and
    // counts as whole, while the one with five lines counts as cut.
    const Case cases[] = {
        {"billet file as written", "Milling.set", billet, false, "80"},
        {"billet file without its image line", "Milling.set", billetWithoutImage, true, "80"},
        {"billet file cut after its first line", "Milling.set", {"BilletLength  =8"}, true, "8"},
        {"billet file cut inside its third line", "Milling.set", {"BilletLength  =80", "BilletWidth   =60", "BilletDe"},
         true, "80"},
        {"billet file by hand", "Milling.set", {"BilletWidth   =60", "ROUNDBILLET"}, false, "200"},
        {"billet file by hand with its length", "Milling.set", {"BilletLength  =77", "METRIC"}, false, "77"},
        {"tooling file whole", "Milling.tlg", join(join(join(shifts, {"TOOLING NOV98"}), rows), {"TOOL LIBRARY"}),
         false, "SLOTDRILL"},
        {"tooling file without its library line", "Milling.tlg", join(join(shifts, {"TOOLING NOV98"}), rows), true, "SLOTDRILL"},
        {"tooling file cut in a row", "Milling.tlg",
         join(join(shifts, {"TOOLING NOV98"}), std::vector<std::string>(rows.begin(), rows.begin() + 12)), true, "SLOTDRILL"},
        {"tooling file by hand", "Milling.tlg", join({"TOOLING NOV98"}, rows), false, "SLOTDRILL"},
        {"oldest tooling file with all its rows", "Milling.tlg", ninetyNineOldest, false, "MILL"},
        {"oldest tooling file cut in a row", "Milling.tlg",
         std::vector<std::string>(ninetyNineOldest.begin(), ninetyNineOldest.begin() + 12), true, "MILL"},
        {"serial file whole", "Milling.dnc", {"3", "0", "8", "1", "4800", "1", "1", "0", "\x13", "\x11"}, false, "4800"},
        {"serial file whose characters are line breaks", "Milling.dnc",
         {"3", "0", "8", "1", "4800", "1", "1", "0", "", ""}, false, "4800"},
        {"serial file of five lines", "Milling.dnc", {"3", "0", "8", "1", "4800"}, true, "4800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MachineTypeFixture f;
        f.WriteDataLines(c.file, c.lines);
        const std::string path = platform::RealPath(f.DataFile(c.file));
        // The bytes are kept before anything is read, for the comparison after the write at the
        // end of the loop.
        const std::string bytes = *platform::ReadTextBytes(path);
        // The library and row 3 are markers. The cut tooling files hold nothing beyond row 2 and
        // no library line, so these values disappear only if the read clears what the file does
        // not supply.
        f.Machine.ToolLibraryList = {"IN USE"};
        f.Machine.Tools.SetCell(3, 1, "ROW THREE");
        const std::string base = f.DataFile("Milling");
        // Takes everything from the first dot, so "Milling.dnc" gives ".dnc". The two lambdas
        // below test for .set and .tlg and treat anything else as the serial file, whose functions
        // take the machine's name instead of the base path.
        const std::string extension = std::string(c.file).substr(std::string(c.file).find('.'));
        const auto read = [&] {
            if (extension == ".set") return LoadBilletSettings(base, f.Context);
            if (extension == ".tlg") return ReadToolingFile(base, f.Context);
            return ReadLinkPortSettings("Milling", f.Context);
        };
        const auto write = [&] {
            if (extension == ".set") return WriteBilletSettingsFile(base, f.Context);
            if (extension == ".tlg") return WriteToolingFile(base, f.Context);
            return WriteLinkPortSettings("Milling", f.Context);
        };
        // The read returns true for a cut file as well. Only the message, not the result, tells a
        // cut file from a whole one.
        EXPECT_TRUE(read());
        if (c.cut) {
            ASSERT_EQ(f.Shown.Texts.size(), 1u);
            // The text is compared in full: message 829, the resolved path and message 840, with
            // two spaces between the parts.
            EXPECT_EQ(f.Shown.Texts[0],
                      f.Messages.Text(829) + "  " + path + "  " + f.Messages.Text(840));
        } else {
            EXPECT_TRUE(f.Shown.Texts.empty()) << f.Shown.Texts.front();
        }
        // What the file holds is taken either way.
        EXPECT_EQ(extension == ".set"   ? f.Machine.Settings.EditBilletLength.Text()
                  : extension == ".tlg" ? f.Machine.Tools.Cell(1, 1)
                                        : std::to_string(f.Machine.LinkPort.Baud),
                  c.taken);
        // The rows and the library a cut file lacks keep the values in use.
        if (extension == ".tlg" && c.cut) {
            EXPECT_EQ(f.Machine.Tools.Cell(3, 1), "ROW THREE");
            EXPECT_EQ(f.Machine.ToolLibraryList, std::vector<std::string>{"IN USE"});
        }

        // The save at the close asks before a cut file is written over; no keeps it.
        f.Machine.Settings.EditBilletLength = "99";
        EXPECT_TRUE(write());
        // Calls holds other calls too, so only entries beginning with "ask " are counted. A cut
        // file has to lead to exactly one question and a whole or hand-written one to none.
        const auto asked = std::count_if(f.Neighbours.Calls.begin(), f.Neighbours.Calls.end(),
                                         [](const std::string& call) { return call.starts_with("ask "); });
        EXPECT_EQ(asked, c.cut ? 1 : 0);
        if (c.cut) {
            // For the billet cases the length in use is now 99 while the cut files hold 80 or 8,
            // so a write that went ahead would show in the bytes.
            EXPECT_EQ(*platform::ReadTextBytes(path), bytes);
        }
    }
}

TEST(MachineTypeState, StartValues) {
    const MachineTypeState m;
    EXPECT_EQ(m.Folder.MachineToolsFolder, "McTools");
    EXPECT_EQ(m.Values.MaxSpindleSpeed, 5000);
    EXPECT_FLOAT_EQ(m.Values.CutterRadius, 10);
    EXPECT_EQ(m.Values.ToolRadiusPixels, 10);
    // Each folder is held twice, with and without its closing backslash: the first two entries are
    // for tools, the last two for chucks. A fresh state therefore points at the milling folders
    // before any control has been chosen.
    EXPECT_EQ(m.Values.ToolFolders, (std::array<std::string, 4>{"\\Milling Tools\\", "\\Milling Tools",
                                                                "\\Milling Chucks\\", "\\Milling Chucks"}));
    EXPECT_EQ(m.Settings.EditMaxFastTraverse, "5000");
    EXPECT_TRUE(m.Settings.AutoToolOffsets);
    const CoordinateState c;
    EXPECT_EQ(c.AbsoluteMode, 1);
    EXPECT_EQ(c.OffsetRow, 1);
    EXPECT_EQ(NumberStyle{}.DecimalPlaces, 3);
}

}  // namespace
}  // namespace trunovo::shared
