/*
 * Checks that billet settings survive being written to a .set text file and read back, and what
 * loading does with values that are absent or unusable. BuildBilletSettingsLines makes the text,
 * WriteBilletSettingsFile stores it, and LoadBilletSettings fills the same MachineSettings that
 * the tests inspect. Loading also resolves the billet picture in the material folder for the kind
 * of machine, and takes the material's name from it. Messages to the user land in Shown and calls
 * to other parts in Neighbours, so both can be compared.
 */
#include "shared/machine/billet_settings_file.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_test_fixture.h"

namespace trunovo::shared {
namespace {

struct BilletFixture : MachineTypeFixture {
    // The path has no extension; loading finds Mill.set from it, the file WriteSet fills.
    std::string Base() const { return DataFile("Mill"); }
    void WriteSet(const std::vector<std::string>& lines) { WriteDataLines("Mill.set", lines); }
    // Two bytes are enough, as these tests need the picture to be present and not to be drawn.
    void Picture(const std::string& relative) { Dir.WriteBytes("Material/" + relative, "BM"); }
};

TEST(BilletSettings, WrittenLinesInOrder) {
    BilletFixture f;
    MachineSettings& s = f.Machine.Settings;
    s.EditBilletLength = "150";
    s.EditBilletX = "-5";
    s.DragBilletWidth = 120;
    s.ChuckFace = true;
    s.EndOfBar = false;
    s.UnitsOfMeasure1 = 0;
    s.RoundBillet = true;
    // Only \Brass.bmp of this path is written. The Turning folder is lost, so loading has to
    // choose the folder from the machine kind.
    s.BilletImageFile = "/opt/trunovo\\Material\\Turning\\Brass.bmp";
    const std::vector<std::string> expected = {
        "BilletLength  =150", "BilletWidth   =200",  "BilletDepth   =20",  "Billet X Shift   =-5",
        "Billet Y Shift   =0", "Billet Z Shift   =0", "DRAGBILLETW   =120", "DRAGBILLETH   =0",
        "DRAGBILLETL   =0",   "Tooling File =Lathe", "CHUCKFACE",          "IMPERIAL",
        "ROUNDBILLET",        "Billet Image =\\Brass.bmp"};
    // A flag is a bare word when set and has no line when clear: CHUCKFACE is there, ENDOFBAR is
    // not. Units of 0 give IMPERIAL. The order of the lines is compared too.
    EXPECT_EQ(BuildBilletSettingsLines(s, "Lathe"), expected);
}

TEST(BilletSettings, ReadBackAfterAWrite) {
    BilletFixture f;
    // The picture has to exist, or loading would fall back to another one and the settings would
    // differ.
    f.Picture("Milling/Oak.bmp");
    MachineSettings& s = f.Machine.Settings;
    s.EditBilletLength = "80.5";
    s.EditBilletWidth = "60";
    s.EditBilletDepth = "12";
    s.EditBilletY = "3";
    s.DragBilletHeight = 44;
    s.DragBilletLeft = -7;
    s.RoundBillet = true;
    s.BilletImageFile = f.InstallFolder + "/Material\\Milling\\Oak.bmp";
    s.MaterialName = "Oak";
    ASSERT_TRUE(platform::MakeFolders(f.DataFile("")));
    // Writing is given a .prg name and loading a bare one, yet both must reach the same .set file.
    ASSERT_TRUE(WriteBilletSettingsFile(f.Base() + ".prg", f.Context));
    const MachineSettings written = s;

    // s refers to the live settings, so this wipes what loading must restore. The copy above was
    // taken first for that reason.
    s = MachineSettings{};
    ASSERT_TRUE(LoadBilletSettings(f.Base(), f.Context));
    // The material's name has no line of its own in the file; Oak comes back from the picture's
    // file name.
    EXPECT_EQ(s, written);
    EXPECT_EQ(f.Neighbours.Calls, std::vector<std::string>{"jog metric"});
    EXPECT_TRUE(f.Shown.Texts.empty());
}

TEST(BilletSettings, ReadingLines) {
    // Each case writes only a few lines, so loading must also cope with a file in which the other
    // keys are absent.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::function<void(const MachineSettings&)> check;
    };
    const Case cases[] = {
        {"depth 0 becomes 10, empty length 100, width 0 100",
         {"BilletDepth   =0", "BilletLength  =", "BilletWidth   =0"},
         [](const MachineSettings& s) {
             EXPECT_EQ(s.EditBilletDepth, "10");
             EXPECT_EQ(s.EditBilletLength, "100");
             EXPECT_EQ(s.EditBilletWidth, "100");
         }},
        {"neither flag gives end of bar on a rectangular billet",
         {"BilletLength  =90"},
         [](const MachineSettings& s) {
             EXPECT_TRUE(s.EndOfBar);
             EXPECT_FALSE(s.ChuckFace);
             EXPECT_FALSE(s.RoundBillet);
         }},
        {"chuck face takes the place of end of bar",
         {"ENDOFBAR", "chuckface"},
         [](const MachineSettings& s) {
             EXPECT_TRUE(s.ChuckFace);
             EXPECT_FALSE(s.EndOfBar);
         }},
        {"units and tooling lines change nothing",
         {"IMPERIAL", "Tooling File =ENDOFBAR CHUCKFACE ROUNDBILLET"},
         [](const MachineSettings& s) {
             // The unit stays 1 in spite of IMPERIAL, and flag words inside the tooling value must
             // not be taken for flags.
             EXPECT_EQ(s.UnitsOfMeasure1, 1);
             EXPECT_TRUE(s.EndOfBar);
             EXPECT_FALSE(s.RoundBillet);
         }},
        {"drag values are rounded; text that is not a number keeps the value",
         {"DRAGBILLETW   =12.5", "DRAGBILLETH   =13.5", "DRAGBILLETL   =abc"},
         [](const MachineSettings& s) {
             // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
             EXPECT_EQ(s.DragBilletWidth, 12);
             EXPECT_EQ(s.DragBilletHeight, 14);
             EXPECT_EQ(s.DragBilletLeft, 0);
         }},
        {"shifts kept as typed",
         {"billet z shift   = -2.50"},
         [](const MachineSettings& s) { EXPECT_EQ(s.EditBilletZ, " -2.50"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BilletFixture f;
        // Both flags start set, so the cases that expect them clear show that loading resets them
        // before it reads the lines.
        f.Machine.Settings.ChuckFace = true;
        f.Machine.Settings.RoundBillet = true;
        f.WriteSet(c.lines);
        ASSERT_TRUE(LoadBilletSettings(f.Base(), f.Context));
        c.check(f.Machine.Settings);
    }
}

TEST(BilletSettings, MissingPictureFallsBackToTheFirstOfTheKind) {
    struct Case {
        const char* name;
        std::uint8_t turning;
        ControlType control;
        const char* line;
        const char* file;  // relative to the material folder
        const char* material;
        bool reloaded;
    };
    // Oak is the only picture on disk, yet the fallback may name Alu, Sheet or Bar: the first list
    // entry is taken without a look at the disk. The value with a path would lead to the existing
    // Oak if it were followed, so getting Alu shows that it is not.
    const Case cases[] = {
        {"picture present", 0, ControlType::FanucMill1, "Billet Image =\\Oak.bmp", "Milling\\Oak.bmp", "Oak", false},
        {"missing on a mill", 0, ControlType::FanucMill1, "Billet Image =\\Gold.bmp", "Milling\\Alu.bmp", "Alu", false},
        {"missing on a punch", 0, ControlType::CNCGravik, "Billet Image =\\Gold.bmp", "Punch and Nibble\\Sheet.bmp",
         "Sheet", false},
        {"lathe reloads at once", 1, ControlType::FanucTurn1, "Billet Image =\\Gold.bmp", "Turning\\Bar.bmp", "Bar",
         true},
        {"a path in the value is not followed", 0, ControlType::FanucMill1, "Billet Image =\\..\\Milling\\Oak.bmp",
         "Milling\\Alu.bmp", "Alu", false},
        {"a bare name is taken as the picture's name", 0, ControlType::FanucMill1, "Billet Image =Oak.bmp",
         "Milling\\Oak.bmp", "Oak", false},
        {"no list to fall back to", 0, ControlType::Siemens802DMill, "Billet Image =\\Gold.bmp", "Milling\\Gold.bmp",
         "Gold", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BilletFixture f;
        f.Config.TurningMode = c.turning;
        f.Control.Checked = c.control;
        f.Picture("Milling/Oak.bmp");
        // The lists are for punch, mill and lathe in that order, with names that lack the
        // extension. Oak stands second for the mill, so a fallback to Alu cannot be mistaken for a
        // match.
        f.Machine.BilletPictures = {{"Sheet"}, {"Alu", "Oak"}, {"Bar"}};
        // With no list to choose from, the missing Gold picture keeps its name.
        if (c.control == ControlType::Siemens802DMill) f.Machine.BilletPictures = {};
        f.WriteSet({c.line});
        ASSERT_TRUE(LoadBilletSettings(f.Base(), f.Context));
        EXPECT_EQ(f.Machine.Settings.BilletImageFile, f.InstallFolder + "/Material\\" + c.file);
        EXPECT_EQ(f.Machine.Settings.MaterialName, c.material);
        const auto& calls = f.Neighbours.Calls;
        // Only this call is counted, since loading may make others, such as the jog call seen
        // above.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "reload picture"), c.reloaded ? 1 : 0);
    }
}

TEST(BilletSettings, MissingFileSaysSoAndResetsOnlyTheThreeFlags) {
    BilletFixture f;
    MachineSettings& s = f.Machine.Settings;
    // The flags start opposite to the values expected after the failure, so the reset shows, while
    // the length of 77 must stay.
    s.RoundBillet = true;
    s.ChuckFace = true;
    s.EndOfBar = false;
    s.EditBilletLength = "77";
    // The .fnm ending is replaced, not added to: the message names Mill.set.
    EXPECT_FALSE(LoadBilletSettings(f.Base() + ".fnm", f.Context));
    EXPECT_EQ(f.Shown.Texts, std::vector<std::string>{f.Base() + ".set  Does not exist"});
    EXPECT_FALSE(s.RoundBillet);
    EXPECT_FALSE(s.ChuckFace);
    EXPECT_TRUE(s.EndOfBar);
    EXPECT_EQ(s.EditBilletLength, "77");
    EXPECT_TRUE(f.Neighbours.Calls.empty());
}

}  // namespace
}  // namespace trunovo::shared
