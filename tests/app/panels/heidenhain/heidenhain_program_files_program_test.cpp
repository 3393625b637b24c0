// The Heidenhain 155 panel's programs and their files in the whole program,
// keys clicked by name as a student clicks them: a program made with PGM NR
// after another was loaded is saved by File > Save under its own number,
// and Save asks before it writes over a file that holds another program;
// the directory stores the changed program it leaves before it loads or
// makes another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

class HeidenhainProgramFilesProgram : public testing::Heidenhain155PanelFixture {
protected:
    Lines Read(const std::string& name) { return platform::ReadTextLines(ControlFile(name)).value_or(Lines{}); }
    void Write(const std::string& name, const Lines& lines) {
        ASSERT_TRUE(platform::WriteTextLines(ControlFile(name), lines));
    }
    // A box showed the message (whose "%s" names the file).
    bool Asked(int message) {
        const std::string text = Program->Messages().Text(message);
        const std::string tail = text.substr(text.find("%s") + 2);
        const Lines said = Boxes.Texts();
        return std::any_of(said.begin(), said.end(), [&](const std::string& s) { return s.find(tail) != std::string::npos; });
    }
};

const Lines kProgram55 = {"0 BEGIN PGM 55 MM", "1 L X+10 R0 F100 M3", "2 END PGM 55 MM"};
const Lines kProgram56 = {"0 BEGIN PGM 56 MM", "1 L Y+20 R0 F100 M3", "2 END PGM 56 MM"};

TEST_F(HeidenhainProgramFilesProgram, SaveWritesTheProgramUnderItsOwnNumberAndAsksBeforeAnother) {
    Write("55.HEI", kProgram55);
    // PGM NR 5 5 ENT loads program 55; PGM NR 5 7 ENT ENT makes program 57.
    Press("ButtonEdit155 PgmNrButton button5_155 button5_155 ButtonEnt155");
    ASSERT_EQ((*Grid().Row(0))[2], "55");
    Press("PgmNrButton button5_155 button7_155 ButtonEnt155 ButtonEnt155");
    const Lines program57 = {"0 BEGIN PGM  57 MM", "1 END PGM 57 MM"};
    ASSERT_EQ(Read("57.HEI"), program57);

    // Close Panel, File > Save: program 57 goes to its own file; 55's is
    // untouched.
    Form().MenuItem("ClosePanel1")->trigger();
    Boxes.Clear();
    Item("SaveCncProgram1")->trigger();
    EXPECT_EQ(Read("55.HEI"), kProgram55);
    EXPECT_EQ(Read("57.HEI"), program57);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());

    // A Save whose file holds another program asks first: answered no,
    // that program stays; answered yes, it is written over.
    Program->Files().State().SaveFileName = ControlFile("55.HEI");
    Boxes.QueueYesNo(false);
    Item("SaveCncProgram1")->trigger();
    EXPECT_TRUE(Asked(504));
    EXPECT_EQ(Read("55.HEI"), kProgram55);
    Boxes.Clear();
    Item("SaveCncProgram1")->trigger();
    EXPECT_TRUE(Asked(504));
    EXPECT_EQ(Read("55.HEI"), program57);
}

TEST_F(HeidenhainProgramFilesProgram, TheDirectoryStoresTheChangedProgramItLeaves) {
    Write("55.HEI", kProgram55);
    Write("56.HEI", kProgram56);
    // Program 55 changed: a label block after its first row.
    Press("ButtonEdit155 PgmNrButton button5_155 button5_155 ButtonEnt155");
    Press("ButtonLabelSet155 button4_155 ButtonEnt155");
    ASSERT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    // PGM NR 5 6 ENT: 55 is stored, then 56 loaded.
    Press("PgmNrButton button5_155 button6_155 ButtonEnt155");
    EXPECT_EQ(Read("55.HEI"), (Lines{"0 BEGIN PGM 55 MM", "1 LBL 4", "2 L X+10.000 R0 F100.000 M3", "3 END PGM 55 MM"}));
    EXPECT_EQ((*Grid().Row(0))[2], "56");
    // Loaded unchanged and left again: its file is not rewritten.
    Press("PgmNrButton button5_155 button5_155 ButtonEnt155");
    EXPECT_EQ(Read("56.HEI"), kProgram56);
    // Read back, the label's block word keeps its blank.
    EXPECT_EQ(heidenhain::ProgramLineOfRow(1, *Grid().Row(1)), "1 LBL  4");

    // A new program made from the directory stores the changed one too.
    Press("ButtonGoto155 button2_155 ButtonEnt155 ButtonDel155");
    Press("PgmNrButton button5_155 button8_155 ButtonEnt155 ButtonEnt155");
    EXPECT_EQ(Read("55.HEI"), (Lines{"0 BEGIN PGM 55 MM", "1 LBL  4", "2 END PGM 55 MM"}));
    EXPECT_EQ(Read("58.HEI"), (Lines{"0 BEGIN PGM  58 MM", "1 END PGM 58 MM"}));
}

}  // namespace
}  // namespace trunovo::app
