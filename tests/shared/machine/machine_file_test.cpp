/*
 * Checks the text file that keeps a machine's settings: the lines built from the settings, the
 * bytes written, the values read back and what happens when a file is missing, damaged or badly
 * named. Settings hold the text as typed, while Values hold numbers worked out from that text on
 * reading, so many tests look at both. Most tests own a fixture with a temporary folder tree and
 * recorders: Shown collects the messages and Neighbours the calls made to other parts, in order.
 * The later tests cover the folder and file-name rules that decide which machine file is opened.
 */
#include "shared/machine/machine_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type.h"
#include "shared/machine/machine_type_test_fixture.h"

namespace trunovo::shared {
namespace {

const std::string kGoldenFolder = std::string(TRUNOVO_TEST_DATA) + "/shared/cases/machine_file/defaults";

// Every value the machine file holds, changed from its default and typed the
// way a user might (signs, padding, decimals in the user's notation).
MachineSettings EveryMachineValueChanged() {
    MachineSettings s;
    // Kept as typed in the settings, while the value worked out on reading is -10.5. The zeros and
    // the sign are there so that a write that tidied numbers would fail the comparison of the
    // texts.
    s.EditMinX = "-0010.50";
    s.EditMinY = " -20";
    s.EditMinZ = "-5";
    s.EditMaxX = "300";
    s.EditMaxY = "200.0";
    s.EditMaxZ = "250 ";
    s.EditHomeOnX = "290";
    s.EditHomeOnY = "190";
    s.EditHomeOnZ = "240";
    s.EditHomingSpeed = "750";
    s.SyntaxCheckerEdit = "Fanuc Mill";
    s.EditMaxFastTraverse = "3000";
    s.EditMaxContourAngle = "15";
    s.EditChordTolerance = "0.005";
    // The items are indexed by the enum's number. NextMoveESB is item 2, which is why the read
    // back is expected to log "controller 2".
    s.ControllerItems[static_cast<int>(LinkController::NextMoveESB)] = true;
    s.EditNoOfTools = "24";
    s.HomeSwitches = true;
    s.CimActive = true;
    s.M06Active = false;
    s.ToolChangeOptions1 = 1;
    s.SpindleGroup = 0;
    s.SpindleEncoder = "1024";
    s.ScaleFactor = "400";
    s.HomingOnX = "1";
    s.HomingOnY = "1";
    // The blank at the end belongs to the value: the round trip compares the text exactly, so
    // neither the writer nor the reader may trim it.
    s.HomingOnZ = "-1 ";
    s.MotionOnX = "-1";
    s.MotionOnY = "1";
    s.MotionOnZ = "-1";
    s.BufferSize = "8";
    s.MaximumSpindleSpeed = "6000";
    s.FeedOnX = "1500";
    s.FeedOnY = "1400";
    s.FeedOnZ = "800";
    s.JogOnX = "900";
    s.JogOnY = "800";
    s.JogOnZ = "400";
    s.Node = "7";
    s.ToolChangeOnX = "10";
    s.ToolChangeOnY = "20";
    s.ToolChangeOnZ = "30";
    s.ToolChangeType = "2";
    s.XYZarcs = false;
    s.UseAllidle = true;
    s.FeedPot = true;
    s.SpeedPot = true;
    s.BackCutting = true;
    s.ReturnToRefEdit = "G30";
    s.UseG54 = true;
    s.Pc_Control_First_Character = "#";
    s.Pc_Control_EndOfLine_Character = "13";
    s.Pc_Control_Final_Character = "$";
    s.Control_Pc_First_Character = "(";
    s.Control_Pc_EndOfLine_Character = "13";
    s.Control_Pc_Final_Character = ")";
    s.Decimal_Letters = "XYZ=IJ";
    s.Add_Line_End_Character = ";";
    s.Remove_Line_End_Character = ";";
    s.DecimalPointGroup = 2;
    s.TimerInterval = "50";
    s.UseNblocks = true;
    s.NblockStartEdit = "100";
    s.NblockIncrementEdit = "10";
    return s;
}

TEST(MachineFile, WrittenFromDefaultsMatchesTheGoldenFileByteForByte) {
    MachineTypeFixture f;
    // The folder has to be there first, because WriteMachineFile fails instead of creating it, as
    // AFailedWriteShowsThePath shows.
    ASSERT_TRUE(platform::MakeFolders(f.DataFile("")));
    ASSERT_TRUE(WriteMachineFile("Milling", f.Context));
    // Read as raw bytes, so that line ends and blanks count in the comparison as well as the
    // words.
    const std::string written = f.Dir.ReadBytes("Metric/Machine Tools/Milling/Milling.Mch");
    // Setting this environment variable turns the test into the tool that renews the golden file.
    // After a deliberate change of the format, run once with it set, look at the difference, then
    // run again without it.
    if (std::getenv("TRUNOVO_REGENERATE_GOLDEN")) {
        ASSERT_TRUE(platform::WriteTextBytes(kGoldenFolder + "/Milling.Mch", written));
        // GTEST_SKIP leaves the test here, so the new file is not compared with the very bytes it
        // was made from and reported as a pass.
        GTEST_SKIP() << "golden file regenerated on request";
    }
    const auto golden = platform::ReadTextBytes(kGoldenFolder + "/Milling.Mch");
    ASSERT_TRUE(golden.has_value());
    EXPECT_EQ(written, *golden);
    // A write that succeeds must stay silent; a message would land in Shown.
    EXPECT_TRUE(f.Shown.Texts.empty());
}

TEST(MachineFile, GoldenFileReadsBackToTheDefaults) {
    MachineTypeFixture f;
    // Start from other values; CIM and the controller type are kept when the
    // file has no line for them, so they start at their defaults here.
    f.Machine.Settings = EveryMachineValueChanged();
    f.Machine.Settings.CimActive = false;
    f.Machine.Settings.ControllerItems = {};
    f.WriteDataLines("Milling.Mch", *platform::ReadTextLines(kGoldenFolder + "/Milling.Mch"));
    ASSERT_TRUE(LoadMachineType("Milling", f.Context));
    // The settings are compared as a whole. A key the reader failed to recognise would keep its
    // changed value from the start of the test and show up here.
    EXPECT_EQ(f.Machine.Settings, MachineSettings{});
}

// The writer and the reader are separate fixtures, so a value can reach the reader only through
// the lines of the file.
TEST(MachineFile, EveryValueSurvivesAWriteAndARead) {
    MachineTypeFixture writer;
    writer.Machine.Settings = EveryMachineValueChanged();
    ASSERT_TRUE(platform::MakeFolders(writer.DataFile("")));
    ASSERT_TRUE(WriteMachineFile("Milling", writer.Context));

    MachineTypeFixture reader;
    reader.WriteDataLines("Milling.Mch", writer.ReadDataLines("Milling.Mch"));
    ASSERT_TRUE(LoadMachineType("Milling", reader.Context));
    EXPECT_EQ(reader.Machine.Settings, EveryMachineValueChanged());
    // From here on the numbers derived from the text are checked, since equal texts alone would
    // not show that they had been parsed.
    const MachineValues& v = reader.Machine.Values;
    EXPECT_FLOAT_EQ(v.RapidRate, 3000);
    EXPECT_FLOAT_EQ(v.ChordTolerance, 0.005f);
    EXPECT_EQ(v.MaxSpindleSpeed, 6000);
    EXPECT_EQ(v.MotionDirection.X, -1);
    EXPECT_EQ(v.MotionDirection.Z, -1);
    EXPECT_EQ(v.UseG54Datum, 1);
    EXPECT_FLOAT_EQ(v.TravelLimits.MinX, -10.5f);
    // A range is the maximum minus the minimum: 300 - (-10.5) = 310.5 for X, 200 - (-20) = 220 for
    // Y and 250 - (-5) = 255 for Z. The blanks around " -20" and "250 " must not disturb the
    // parsing.
    EXPECT_FLOAT_EQ(v.TravelRanges.X, 310.5f);
    EXPECT_FLOAT_EQ(v.TravelRanges.Y, 220);
    EXPECT_FLOAT_EQ(v.TravelRanges.Z, 255);
    EXPECT_FLOAT_EQ(v.HomePosition.Y, 190);
    EXPECT_EQ(v.TurningToolFolders[0], "\\Turning Tools\\");
    EXPECT_EQ(v.TurningToolFolders[1], "\\Turning Chucks\\");
    // Call 0 is the machine label, so the controller comes second. at() throws if the call was
    // never made, where [] would read past the end.
    EXPECT_EQ(reader.Neighbours.Calls.at(1), "controller 2");
}

TEST(MachineFile, ControllerLinesOnePerCheckedItemInMenuOrder) {
    MachineSettings s;
    // With nothing checked there is no controller line at all, not an empty one. A reader
    // therefore cannot tell "none" from "not mentioned", and keeps what it had.
    const auto none = BuildMachineFileLines(s);
    EXPECT_EQ(std::count_if(none.begin(), none.end(), [](const std::string& l) { return l.find("Controller") == 0; }),
              0);
    // All four are set by hand here to fix the order of the lines. Reading the same lines back
    // would leave only the last one checked, because the reader treats controllers as exclusive.
    s.ControllerItems = {true, true, true, true};
    const auto lines = BuildMachineFileLines(s);
    // An ASSERT, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[14], "Controller =NextStep");
    EXPECT_EQ(lines[15], "Controller =NextMoveST");
    EXPECT_EQ(lines[16], "Controller =NextMoveESB");
    EXPECT_EQ(lines[17], "Controller =NextMoveESBUSB");
    EXPECT_EQ(lines[18], "Maximum Number of Tools =99");
}

// Lines read one after another into the defaults; the check looks at the result.
struct MachineLineCase {
    const char* name;
    std::vector<std::string> lines;
    // Gets the settings, the derived values and the recorded calls, so a row can also prove that a
    // call was not made. Rows with no interest in the calls take them as auto&.
    std::function<void(const MachineSettings&, const MachineValues&, const std::vector<std::string>& calls)> check;
};

// The rows fix the rules of the line format: keys are found without regard to case, and only
// before the first =, while everything after it is the value, blanks included. The lines that
// switch a flag are whole words without a value.
TEST(MachineFile, ReadingLines) {
    const MachineLineCase cases[] = {
        {"key anywhere before the = in any case",
         {"  maxx =250"},
         [](const MachineSettings& s, const MachineValues&, auto&) { EXPECT_EQ(s.EditMaxX, "250"); }},
        {"value kept exactly, further = included",
         {"DECIMAL LETTERS = X=Y "},
         [](const MachineSettings& s, const MachineValues&, auto&) { EXPECT_EQ(s.Decimal_Letters, " X=Y "); }},
        {"underscore spelling of decimal letters",
         {"decimal_letters =XZ"},
         [](const MachineSettings& s, const MachineValues&, auto&) { EXPECT_EQ(s.Decimal_Letters, "XZ"); }},
        {"DONOTUSE G54 after USE G54 leaves the option off",
         {"USE G54", "DONOTUSE G54"},
         [](const MachineSettings& s, const MachineValues& v, auto&) {
             // "DONOTUSE G54" contains "USE G54", so a plain search for the shorter word would
             // switch the option on again. The derived number has to follow the flag back to 0.
             EXPECT_FALSE(s.UseG54);
             EXPECT_EQ(v.UseG54Datum, 0);
         }},
        {"a value holding NODE sets only its own key",
         {"SynTaxChecker  =NODE5", "NODE =3"},
         [](const MachineSettings& s, const MachineValues&, auto&) {
             // The value NODE5 contains the name of another key. Were keys looked for in the whole
             // line, this line could be taken for the node's; the second line shows that the real
             // key still works.
             EXPECT_EQ(s.SyntaxCheckerEdit, "NODE5");
             EXPECT_EQ(s.Node, "3");
         }},
        {"a value holding a flag word sets no flag",
         {"SynTaxChecker  =CIMACTIVE"},
         [](const MachineSettings& s, const MachineValues&, auto&) { EXPECT_FALSE(s.CimActive); }},
        {"controller with blanks in the value",
         {"Controller =Next Move ST"},
         [](const MachineSettings& s, const MachineValues&, const std::vector<std::string>& calls) {
             // Blanks inside the name are disregarded, so "Next Move ST" selects NextMoveST, which
             // is item 1.
             EXPECT_TRUE(s.ControllerItems[1]);
             EXPECT_EQ(calls, std::vector<std::string>{"controller 1"});
         }},
        {"controllers are exclusive, the last one read wins",
         {"Controller =NEXTSTEP", "Controller =NextMoveESBUSB"},
         [](const MachineSettings& s, const MachineValues&, const std::vector<std::string>& calls) {
             // The second line clears item 0 before it sets item 3. Both choices are still passed
             // on to the neighbours as they are read, so the calls show two controllers while the
             // settings end with one.
             EXPECT_EQ(s.ControllerItems, (std::array<bool, 4>{false, false, false, true}));
             EXPECT_EQ(calls, (std::vector<std::string>{"controller 0", "controller 3"}));
         }},
        {"an unknown controller changes nothing",
         {"Controller =Stepper"},
         [](const MachineSettings& s, const MachineValues&, const std::vector<std::string>& calls) {
             EXPECT_EQ(s.ControllerItems, (std::array<bool, 4>{}));
             EXPECT_TRUE(calls.empty());
         }},
        {"derived whole numbers ignore text that is not one",
         {"MOTION ON Y =-1", "MOTION ON Z =abc", "MAX SPINDLE SPEED =12.5", "DECIMAL POINT GROUP =7"},
         [](const MachineSettings& s, const MachineValues& v, auto&) {
             // Only a whole number replaces a derived value: -1 is taken, "abc" leaves the
             // direction at 0 and "12.5" leaves the speed at its default of 5000. The text setting
             // still keeps "abc" as it stood in the file. The group 7 is a whole number but not an
             // accepted one, so the default 1 remains.
             EXPECT_EQ(v.MotionDirection.Y, -1);
             EXPECT_EQ(v.MotionDirection.Z, 0);
             EXPECT_EQ(s.MotionOnZ, "abc");
             EXPECT_EQ(v.MaxSpindleSpeed, 5000);
             EXPECT_EQ(s.DecimalPointGroup, 1);
         }},
        {"rapid rate and tolerance from their lines; an empty value keeps the rate",
         {"Fast Traverse = 2500.5", "Max 3 axis tolerance =0.02", "Fast Traverse ="},
         [](const MachineSettings& s, const MachineValues& v, auto&) {
             // The blank before 2500.5 does no harm to the number. The last line then empties the
             // text, but the rate read earlier stays, so text and number may differ after an empty
             // value.
             EXPECT_FLOAT_EQ(v.RapidRate, 2500.5f);
             EXPECT_FLOAT_EQ(v.ChordTolerance, 0.02f);
             EXPECT_EQ(s.EditMaxFastTraverse, "");
         }},
        {"flag pairs, the file's spelling in any case",
         {"notallidle", "NOTXYZ", "Feed Pot Fitted", "M06NOTACTIVE", "MANUALTOOLING", "MANUALSPINDLE",
          "NBLOCKACTIVE", "BACKCUTTING", "DATUMSWITCHES"},
         [](const MachineSettings& s, const MachineValues&, auto&) {
             // The negative words contain the positive ones, as "notallidle" contains "allidle",
             // so the longer word has to be told apart from the shorter.
             EXPECT_FALSE(s.UseAllidle);
             EXPECT_FALSE(s.XYZarcs);
             EXPECT_TRUE(s.FeedPot);
             // No line in this row names the speed pot, so it must stay off although the feed
             // pot's line resembles it.
             EXPECT_FALSE(s.SpeedPot);
             EXPECT_FALSE(s.M06Active);
             EXPECT_EQ(s.ToolChangeOptions1, 1);
             EXPECT_EQ(s.SpindleGroup, 0);
             EXPECT_TRUE(s.UseNblocks);
             EXPECT_TRUE(s.BackCutting);
             EXPECT_TRUE(s.HomeSwitches);
         }},
        {"lines without a key, and an empty line, are ignored",
         {"", "=", "; a note", "MAX =1"},
         [](const MachineSettings& s, const MachineValues&, auto&) { EXPECT_EQ(s, MachineSettings{}); }},
    };
    for (const MachineLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so that no row can pass on what an earlier one left behind.
        MachineSettings settings;
        MachineValues values;
        RecordingNeighbours neighbours;
        for (const std::string& line : c.lines) ReadMachineLine(line, settings, values, neighbours);
        c.check(settings, values, neighbours.Calls);
    }
}

// The reader works on top of the settings already in use. Lines for CIM and the controller that
// are absent leave those two as they were, which is also why the golden test has to reset them
// first.
TEST(MachineFile, AFileWithoutCimOrControllerLinesKeepsThem) {
    MachineTypeFixture f;
    f.Machine.Settings.CimActive = true;
    f.Machine.Settings.ControllerItems[2] = true;
    f.WriteDataLines("Milling.Mch", {"MaxX =120", "M06ACTIVE"});
    ASSERT_TRUE(LoadMachineType("Milling", f.Context));
    EXPECT_TRUE(f.Machine.Settings.CimActive);
    EXPECT_TRUE(f.Machine.Settings.ControllerItems[2]);
    EXPECT_EQ(f.Machine.Settings.EditMaxX, "120");
}

// Follows a complete load: the name given with an extension, the machine file, its two serial
// settings files, and the syntax checker named in the file. MinX -5 and MaxX 95 give the X range
// of 100.
TEST(LoadMachineType, LoadsTheFileThenTheSerialSettingsAndTheSyntaxChecker) {
    MachineTypeFixture f;
    f.WriteDataLines("Mill A.Mch", {"SynTaxChecker  =fanuc", "MinX =-5", "MaxX =95", "HomeOnX =90"});
    f.Dir.WriteBytes("SyntaxChecker/Milling/Fanuc.cfg", "[GCODE]=G00\r\n[ENDGCODE]\r\n");
    f.Dir.WriteBytes("SyntaxChecker/Milling/Other.cfg", "");
    // The list has to be filled before the load, which looks up the file's syntax checker in it.
    // "fanuc" finds Fanuc.cfg without regard to case, at index 0.
    FillSyntaxCheckerList(f.Machine.Syntax, SyntaxCheckerFolder(f.InstallFolder, f.Config, f.Control));

    ASSERT_TRUE(LoadMachineType("Mill A.mch", f.Context));
    EXPECT_TRUE(f.Shown.Texts.empty());
    // The extension is dropped from the name that the configuration keeps, though the caller gave
    // one.
    EXPECT_EQ(f.Config.MachineFileName, "Mill A");
    // The whole list is compared, so the order counts: the label first, then the closing of the
    // two serial settings files.
    EXPECT_EQ(f.Neighbours.Calls, (std::vector<std::string>{"label Machine:  Mill A", "close dnc", "close dnf"}));
    EXPECT_FLOAT_EQ(f.Machine.Values.TravelRanges.X, 100);
    EXPECT_FLOAT_EQ(f.Machine.Values.HomePosition.X, 90);
    // Missing serial settings files are created from the ports' values.
    EXPECT_EQ(f.ReadDataLines("Mill A.dnc").at(0), "2");
    EXPECT_EQ(f.ReadDataLines("Mill A.dnf").at(0), "1");
    EXPECT_EQ(f.Machine.Syntax.SynTaxListIndex, 0);
    EXPECT_EQ(f.Machine.Syntax.GcodeCfgCount(), 1);
    EXPECT_TRUE(f.Machine.Syntax.SyntaxButtonEnabled);
}

// The first machine is found by sorting without regard to case, so alpha comes before Beta. In
// plain byte order B (66) would come before a (97) and MaxX would be 2. The exchange is made
// without a message.
TEST(LoadMachineType, AMissingFileIsReplacedByTheFirstListedMachine) {
    MachineTypeFixture f;
    f.WriteDataLines("Beta.Mch", {"MaxX =2"});
    f.WriteDataLines("alpha.mch", {"MaxX =1"});
    ASSERT_TRUE(LoadMachineType("Gamma", f.Context));
    EXPECT_EQ(f.Machine.Settings.EditMaxX, "1");
    EXPECT_EQ(f.Config.MachineFileName, "alpha");
    EXPECT_EQ(f.Neighbours.Calls.front(), "label Machine:  alpha");
    EXPECT_TRUE(f.Shown.Texts.empty());
}

// The only message is the name held in the configuration before the load, and the load then takes
// the first listed machine.
TEST(LoadMachineType, AnEmptyNameShowsTheActiveMachineAndGoesOn) {
    MachineTypeFixture f;
    f.WriteDataLines("Only.Mch", {"MaxX =7"});
    f.Config.MachineFileName = "Previous";
    ASSERT_TRUE(LoadMachineType("", f.Context));
    EXPECT_EQ(f.Shown.Texts, std::vector<std::string>{"Previous"});
    EXPECT_EQ(f.Machine.Settings.EditMaxX, "7");
}

TEST(LoadMachineType, ANameWithAFolderIsRefusedAndTheFirstMachineLoaded) {
    MachineTypeFixture f;
    f.WriteDataLines("Only.Mch", {"MaxX =7"});
    // This file really exists below the machine folder, so a name that was followed into the
    // subfolder would give 666 instead of 7.
    f.Dir.WriteBytes("Metric/Machine Tools/Milling/sub/Evil.Mch", "MaxX =666\r\n");
    ASSERT_TRUE(LoadMachineType("sub/Evil", f.Context));
    EXPECT_EQ(f.Machine.Settings.EditMaxX, "7");
    ASSERT_EQ(f.Shown.Texts.size(), 1u);
    // rfind with position 0 tests only the start of the text, so the wording after message 154 is
    // left open.
    EXPECT_EQ(f.Shown.Texts[0].rfind(f.Messages.Text(154), 0), 0u);
}

TEST(LoadMachineType, NoMachineFileAtAllKeepsTheSettingsAndNamesTheFile) {
    MachineTypeFixture f;
    // A value no file or default would supply, so finding it again proves that the failed load did
    // not touch the settings.
    f.Machine.Settings.EditMaxX = "kept";
    EXPECT_FALSE(LoadMachineType("Milling", f.Context));
    EXPECT_EQ(f.Machine.Settings.EditMaxX, "kept");
    EXPECT_FALSE(f.Machine.MachineLoaded);
    ASSERT_EQ(f.Shown.Texts.size(), 1u);
    EXPECT_EQ(f.Shown.Texts[0], f.Messages.Text(154) + "  " + f.DataFile("Milling.Mch"));
    // Not even the label changes: the failure is settled before any neighbour is told of a new
    // machine.
    EXPECT_TRUE(f.Neighbours.Calls.empty());
}

// A machine file that cannot be read whole is said with its path, the
// machine goes on with its defaults (the installation's sound file of the
// machine, else the built-in values), and the file is written over only
// after a yes: at Set Up OK, at the close, by any save of the settings.
TEST(LoadMachineType, ADamagedFileIsSaidTheMachineRunsOnDefaultsAndTheFileIsKeptUntilAYes) {
    const std::vector<std::string> shipped =
        *platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/Metric/Machine Tools/Milling/Milling.Mch");
    std::string garbage;
    // The seed is fixed and the standard defines the sequence of mt19937, so the same 4000 bytes
    // come out on every run.
    std::mt19937 random(159);
    for (int k = 0; k < 4000; ++k) garbage.push_back(static_cast<char>(random() & 0xFF));
    std::vector<std::string> cut(shipped.begin(), shipped.begin() + 20);
    std::vector<std::string> manyTools = shipped;
    for (std::string& line : manyTools)
        if (line.rfind("Maximum Number of Tools", 0) == 0) line = "Maximum Number of Tools =2000000000";
    struct Case {
        const char* what;
        std::string bytes;
        // The end of the damage message; empty for a file read with a
        // value out of bounds, which has its own message.
        std::string fault;
        std::string maxX;  // the MaxX in use after the load
    };
    // Serves only to look up message texts for the table; each row gets a fixture of its own in
    // the loop.
    MachineTypeFixture m;
    const std::string builtIn = MachineSettings{}.EditMaxX.Text();
    const Case cases[] = {
        {"empty", "", m.Messages.Text(805), builtIn},
        {"random bytes", garbage, "", builtIn},
        {"no settings", "this is\r\nnot a machine\r\n", m.Messages.Text(806), builtIn},
        {"cut short", platform::JoinTextLines(cut), m.Messages.Text(827), "250"},
        // Not read at all: the machine before stays.
        {"a line too long", "MinX =0\r\nMaxX =" + std::string(3000, '9') + "\r\n", "", "777"},
        {"tool count bounded", platform::JoinTextLines(manyTools), "", "250"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        MachineTypeFixture f;
        // Tells the sources of MaxX apart: 777 remains only if the file was not taken at all,
        // while the other rows end with the built-in value or 250.
        f.Machine.Settings.EditMaxX = "777";  // the machine loaded before
        const std::string path = f.DataFile("Milling.Mch");
        // WriteBytes takes a path relative to the temporary folder, so the folder's own path and
        // the separator after it (the + 1) are cut off.
        f.Dir.WriteBytes(path.substr(f.Dir.Path().size() + 1), k.bytes);
        const bool tooLong = std::string(k.what) == "a line too long";
        // Damage does not make the load fail, because the machine goes on with its defaults. Only
        // the file with the overlong line, which is not read at all, returns false.
        ASSERT_EQ(LoadMachineType("Milling", f.Context), !tooLong);
        ASSERT_EQ(f.Shown.Texts.size(), 1u) << ::testing::PrintToString(f.Shown.Texts);
        if (tooLong) {
            EXPECT_EQ(f.Shown.Texts[0], f.Messages.Text(740) + "  " + path + "  (line 2)");
            f.Config.MachineFileName = "Milling";  // as the configuration names it
            // The refused load did not set these, so they are set by hand to bring this row to the
            // same start as the others for the save below.
            f.Machine.MachineLoaded = true;
        } else if (std::string(k.what) == "tool count bounded") {
            EXPECT_NE(f.Shown.Texts[0].find(path), std::string::npos);
            EXPECT_EQ(f.Machine.Settings.EditNoOfTools.Text(), "99");
        } else {
            const std::string head = f.Messages.Text(826) + "  " + path + "  ";
            EXPECT_EQ(f.Shown.Texts[0].substr(0, head.size()), head);
            // The row with random bytes leaves the fault empty too, so there only the message and
            // the path are checked. The text compared is whatever follows the head.
            if (!k.fault.empty()) EXPECT_EQ(f.Shown.Texts[0].substr(head.size()), k.fault);
        }
        EXPECT_EQ(f.Machine.Settings.EditMaxX.Text(), k.maxX);

        // No to the question: nothing is written, and nothing failed.
        f.Neighbours.Calls.clear();
        EXPECT_TRUE(SaveActiveMachineSettings(f.Context));
        const std::string question = "ask " + f.Messages.Text(828) + "  " + path;
        // Asked once, not once for each file the save deals with. No answer has been queued, and
        // the fixture then answers no.
        EXPECT_EQ(std::count(f.Neighbours.Calls.begin(), f.Neighbours.Calls.end(), question), 1);
        // Compared byte for byte with what the row wrote, so even a partial write after the no
        // would be noticed.
        EXPECT_EQ(f.Dir.ReadBytes(path.substr(f.Dir.Path().size() + 1)), k.bytes);
        // Yes: the settings in use are written, and asked about no more.
        f.Neighbours.Answers = {true};
        EXPECT_TRUE(WriteMachineFile("Milling", f.Context));
        EXPECT_EQ(f.ReadDataLines("Milling.Mch"), BuildMachineFileLines(f.Machine.Settings));
        f.Neighbours.Calls.clear();
        EXPECT_TRUE(WriteMachineFile("Milling", f.Context));
        // The yes settled the matter, since the file now holds the settings in use. The second
        // write must make no calls at all, so the question cannot come back.
        EXPECT_TRUE(f.Neighbours.Calls.empty());
    }
}

// The damaged file lies in the student's tree and a sound one of the same name in the
// installation. 321 can come only from the installation's file, yet the message must name the
// student's path, the one that is damaged.
TEST(LoadMachineType, ADamagedFileInTheStudentsTreeTakesTheInstallationsMachineAsItsDefaults) {
    MachineTypeFixture f;
    ::trunovo::testing::TempFolder students;
    // Set before the load, because this folder decides which tree is searched first. The fixture's
    // own folder goes on serving as the installation.
    f.Config.CncDir = students.Path();
    f.WriteDataLines("Milling.Mch", {"MinX =0", "MaxX =321", "NBLOCKINCREMENT =5"});  // the installation's
    students.WriteBytes("Metric/Machine Tools/Milling/Milling.Mch", "");
    ASSERT_TRUE(LoadMachineType("Milling", f.Context));
    EXPECT_EQ(f.Machine.Settings.EditMaxX.Text(), "321");
    ASSERT_EQ(f.Shown.Texts.size(), 1u);
    EXPECT_NE(f.Shown.Texts[0].find(students.File("Metric/Machine Tools/Milling/Milling.Mch")), std::string::npos);
}

TEST(WriteMachineFile, ANameWithASeparatorIsRefusedAndNothingIsWritten) {
    MachineTypeFixture f;
    // The subfolder is made so that the write could succeed. A missing file then proves that the
    // name was refused, not that a folder was lacking.
    ASSERT_TRUE(platform::MakeFolders(f.DataFile("sub")));
    EXPECT_FALSE(WriteMachineFile("sub\\Evil", f.Context));
    EXPECT_FALSE(platform::FileExists(f.DataFile("sub/Evil.Mch")));
    ASSERT_EQ(f.Shown.Texts.size(), 1u);
    EXPECT_NE(f.Shown.Texts[0].find(f.Messages.Text(286)), std::string::npos);
    EXPECT_NE(f.Shown.Texts[0].find("sub\\Evil.Mch"), std::string::npos);
}

TEST(WriteMachineFile, AFailedWriteShowsThePath) {
    MachineTypeFixture f;  // no machine data folder in the students' tree
    // The name is cut at its first dot before the extension is added, so "Milling.old" leads to
    // Milling.Mch, the path expected in the message.
    EXPECT_FALSE(WriteMachineFile("Milling.old", f.Context));
    EXPECT_EQ(f.Shown.Texts, std::vector<std::string>{f.Messages.Text(286) + "  " + f.DataFile("Milling.Mch")});
}

// Units choose the first folder and the kind of control the last. The punch is recognised by its
// control, since it has the turning flag at 0 just as a mill has.
TEST(MachineDataFolder, PathByUnitsAndKind) {
    struct Case {
        std::uint8_t metric, turning;
        ControlType control;
        const char* path;
    };
    const Case cases[] = {
        {1, 0, ControlType::FanucMill1, "\\Metric\\Machine Tools\\Milling\\"},
        {0, 0, ControlType::Heidenhain145, "\\Inches\\Machine Tools\\Milling\\"},
        {1, 1, ControlType::FanucTurn1, "\\Metric\\Machine Tools\\Turning\\"},
        {0, 0, ControlType::CNCGravik, "\\Inches\\Machine Tools\\Punch and Nibble\\"},
    };
    for (const Case& c : cases) {
        MachineDataFolder folder;
        // Has to come first: it replaces the built-in folder name "McTools", seen at the end of
        // this test, by the "Machine Tools" expected in the paths.
        ApplyEdition(folder);
        ConfigurationState config;
        config.MetricUnits = c.metric;
        config.TurningMode = c.turning;
        ControlSelection control{c.control};
        SetMachineDataFolder(folder, config, control, "/nowhere");
        EXPECT_EQ(folder.MachineDataPath, c.path);
        // The same folder is kept in two forms, with and without the closing backslash, and the
        // two must not drift apart.
        EXPECT_EQ(folder.MachineDataDir + "\\", c.path);
    }
    MachineDataFolder start;
    EXPECT_EQ(start.MachineToolsFolder, "McTools");
}

TEST(MachineDataFolder, ABaseIsCutOnlyInItsFileName) {
    // The cut is made at the first dot after the last separator: prog.v2.fnm becomes prog, while
    // the dot in my.data stays. A search over the whole path would leave C:\my.
    EXPECT_EQ(CutBaseAtFirstDot("C:\\my.data\\prog.v2.fnm"), "C:\\my.data\\prog");
    EXPECT_EQ(CutBaseAtFirstDot("/home/a/.local/x/Milling"), "/home/a/.local/x/Milling");
    EXPECT_EQ(CutBaseAtFirstDot("Memory.Clt"), "Memory");
    EXPECT_EQ(CutAtFirstDot("Milling.Mch.bak"), "Milling");
}

TEST(MachineFileList, ListedWithoutRegardToCase) {
    MachineTypeFixture f;
    f.WriteDataLines("MILLING.MCH", {});
    SetMachineDataFolder(f.Machine.Folder, f.Config, f.Control, f.InstallFolder);
    f.Config.MachineFileName = "milling";
    EXPECT_TRUE(IsMachineFileListed(f.Context));
    // "mill" is only the start of a listed name. The comparison ignores case but takes the whole
    // name.
    f.Config.MachineFileName = "mill";
    EXPECT_FALSE(IsMachineFileListed(f.Context));
    // While the settings dialog is on screen its list is not re-read.
    f.Machine.Folder.SettingsDialogShown = true;
    f.WriteDataLines("Another.Mch", {});
    SetMachineDataFolder(f.Machine.Folder, f.Config, f.Control, f.InstallFolder);
    // Another.Mch is on disk by now but absent from the list, which keeps the spelling the file
    // has on disk.
    EXPECT_EQ(f.Machine.Folder.MachineFileList, std::vector<std::string>{"MILLING.MCH"});
}

// Each control remembers its own machine in a slot of ControlMachineFiles, so switching controls
// brings back the machine last used with it. FanucTurn1 has slot 1 and Heidenhain145 slot 9.
TEST(MachineFileName, StoredAndRestoredForTheCheckedControl) {
    ConfigurationState config;
    ControlSelection control{ControlType::FanucTurn1};
    config.MachineFileName = "Lathe";
    StoreMachineFileName(config, control);
    EXPECT_EQ(config.ControlMachineFiles[1], "Lathe");  // the file's "FANUC0TMACHINE" entry
    control.Checked = ControlType::Heidenhain145;
    config.ControlMachineFiles[9] = "Heid.mch";
    RestoreMachineFileName(config, control);
    // The slot held "Heid.mch"; the extension is dropped on restoring, so the configuration keeps
    // the bare name.
    EXPECT_EQ(config.MachineFileName, "Heid");
    // The hidden controls remember nothing.
    control.Checked = ControlType::MintControl;
    RestoreMachineFileName(config, control);
    // The name in use stays as it was for such a control and is not emptied.
    EXPECT_EQ(config.MachineFileName, "Heid");
}

}  // namespace
}  // namespace trunovo::shared
