// The program directory of the Heidenhain 155 panel on a temporary students'
// folder, key by key: PGM NR lists the control folder's programs in two
// columns, the cursor keys move the bar, ENT loads the highlighted or typed
// program or opens BEGIN PGM for a new number (MM or INCH), CL PGM opens
// it to delete a program with its settings files, and the keys that do not
// fit are refused.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "panels/heidenhain/program/program_directory_files.h"
#include "platform/paths.h"
#include "shared/text/heidenhain_line_class.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using Lines = std::vector<std::string>;

// A rig whose data folder is a temporary one, with the texts the directory shows set to known
// words. Programs are added before PGM NR or CL PGM is pressed, because the list is read when the
// directory opens; the tests then look at the entries, the grid and the files left on disk.
struct DirectoryRig : DialogueRig {
    ::trunovo::testing::TempFolder Students;

    explicit DirectoryRig(Lamp mode = Lamp::LedEdit, shared::ControlType dialect = shared::ControlType::HeidenHain155)
        : DialogueRig(mode, dialect) {
        Around.CncDir = Students.Path();
        Around.Texts[77] = "PROGRAM NUMBER ?";
        Around.Texts[78] = "DELETE PROGRAM ?";
        Around.Texts[79] = "PROGRAM DIRECTORY";
        Around.Texts[118] = "UNIT OF MEASURE ?";
        // The memory lies beside the programs but is not one of them: it must not appear in the
        // list, ENT in a folder holding nothing else is refused, and a delete must leave it there.
        Students.WriteBytes("Heid155/Memory.Clt", "0 BEGIN PGM 1 MM\r\n1 END PGM 1 MM\r\n");
    }
    // A program of the number in the control folder, with its settings
    // files when asked.
    void AddProgram(const std::string& number, bool sidecars = false) {
        // The number is also the X value, so each program has its own text: "5" gives "0 BEGIN PGM
        // 5 MM", "1 L X+5 R0 F100 M3" and "2 END PGM 5 MM".
        Students.WriteBytes("Heid155/" + number + ".HEI", "0 BEGIN PGM " + number + " MM\r\n1 L X+" + number +
                                                              " R0 F100 M3\r\n2 END PGM " + number + " MM\r\n");
        if (!sidecars) return;
        Students.WriteBytes("Heid155/" + number + ".set", "BILLET\r\n");
        Students.WriteBytes("Heid155/" + number + ".tlg", "TOOLING NOV98\r\n");
    }
    bool Exists(const std::string& relative) const { return platform::FileExists(Students.File(relative)); }
    // The bar's position is an index into the sixteen entries, 0 to 7 for the left column and 8 to
    // 15 for the right, so it must be within 0 to 15 here.
    std::string Selected() const {
        return State.DirectoryEntries[static_cast<std::size_t>(State.DirectorySelected)];
    }
};

TEST(ProgramDirectoryFiles, TheNumberIsTheNameUpToItsFirstPoint) {
    // "7.old.HEI" tells the first point from the last, which would give "7.old". A name without a
    // point gives an empty number, not the whole name.
    const std::pair<const char*, const char*> cases[] = {
        {"12.HEI", "12"}, {"Example.hei", "Example"}, {"7.old.HEI", "7"}, {"NOPOINT", ""}, {".HEI", ""}};
    for (const auto& [name, number] : cases) EXPECT_EQ(ProgramNumberOfFile(name), number) << name;
}

TEST(ProgramDirectory, SeventeenProgramsListTheFirstSixteenLeftAndRightByTurns) {
    DirectoryRig t;
    // One program more than the sixteen entries hold. With three digits throughout, sorting by
    // text and by value gives the same order.
    for (int n = 101; n <= 117; ++n) t.AddProgram(std::to_string(n));
    t.Students.WriteBytes("Heid155/Notes.txt", "not a program\r\n");
    t.Keyin("PgmNrButton");
    // Files 2k and 2k + 1 of the sorted list go to entries k and k + 8;
    // the seventeenth, 117, is not shown.
    std::array<std::string, 16> expected;
    for (int k = 0; k < 8; ++k) {
        // For k = 0 this puts 101 in entry 0 and 102 in entry 8; for k = 7 it puts 115 in entry 7
        // and 116 in entry 15.
        expected[static_cast<std::size_t>(k)] = std::to_string(101 + 2 * k);
        expected[static_cast<std::size_t>(k + 8)] = std::to_string(102 + 2 * k);
    }
    EXPECT_EQ(t.State.DirectoryEntries, expected);
    EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueProgramDirectory);
    EXPECT_EQ(t.Panel.DialogueStep, 0);
    EXPECT_EQ(t.Screen.Prompt(), "PROGRAM NUMBER ?");
    EXPECT_EQ(t.Panel.Prompt1, "PROGRAM DIRECTORY");
    EXPECT_TRUE(t.Screen.DirectoryShown);
    EXPECT_TRUE(t.Panel.LcdPanel155Visible);
    // The list is read afresh from the students' folder's control folder.
    ASSERT_FALSE(t.Screen.FileListFolders.empty());
    EXPECT_EQ(platform::RealPath(t.Screen.FileListFolders.back()), t.Students.File("Heid155"));
}

TEST(ProgramDirectory, ListsAndCreatesInTheDataFolderTheSetUpNamesNow) {
    DirectoryRig t;
    t.AddProgram("101");
    ::trunovo::testing::TempFolder other;
    other.WriteBytes("Heid155/201.HEI", "0 BEGIN PGM 201 MM\r\n1 END PGM 201 MM\r\n");
    t.Keyin("PgmNrButton");
    EXPECT_EQ(t.Selected(), "101");
    t.Keyin("EndButton");
    // The folder changes while the directory is closed. A path remembered from the first opening
    // would list 101 again and put the new program in the old folder.
    t.Around.CncDir = other.Path();
    t.Keyin("PgmNrButton");
    EXPECT_EQ(t.Selected(), "201");
    // Number 3 is not in the second folder, so the first ENT opens BEGIN PGM and the second
    // chooses MM, which writes the file.
    t.Keyin("3 ButtonEnt155 ButtonEnt155");
    EXPECT_TRUE(platform::FileExists(other.File("Heid155/3.HEI")));
    EXPECT_FALSE(t.Exists("Heid155/3.HEI"));
}

TEST(ProgramDirectory, TheCursorKeysMoveTheBarOverEntriesThatHoldAProgram) {
    // Three programs: 101 and 103 on the left, 102 on the right.
    struct Case {
        const char* Keys;
        int Selected;
    };
    // The sorted list puts 101 in entry 0, 102 in entry 8 and 103 in entry 1, and the other
    // entries are empty. DOWN from entry 1 therefore returns to the top, and RIGHT from entry 1
    // falls back to entry 8.
    const Case cases[] = {
        {"PgmNrButton", 0},
        {"PgmNrButton ButtonDownArrow155", 1},
        {"PgmNrButton ButtonDownArrow155 ButtonDownArrow155", 0},  // entry 2 is empty
        {"PgmNrButton ButtonUpArrow155", 0},
        {"PgmNrButton ButtonRightArrow155", 8},
        {"PgmNrButton ButtonDownArrow155 ButtonRightArrow155", 8},  // entry 9 is empty: row 0
        {"PgmNrButton ButtonRightArrow155 ButtonLeftArrow155", 0},
        {"PgmNrButton ButtonDownArrow155 ButtonLeftArrow155", 1},
        // The cursor stays where it was between openings.
        {"PgmNrButton ButtonRightArrow155 EndButton PgmNrButton", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        DirectoryRig t;
        for (const char* n : {"101", "102", "103"}) t.AddProgram(n);
        t.Keyin(c.Keys);
        EXPECT_EQ(t.State.DirectorySelected, c.Selected);
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueProgramDirectory);
    }
}

TEST(ProgramDirectory, PgmNrIsRefusedInADialogueAndOnlyShowsTheEntryOutsideTheProgramModes) {
    struct Case {
        const char* Name;
        Lamp Mode;
        const char* Before;
        // Two flags, because MANUAL is neither: the key is accepted there and the display is
        // shown, but no directory opens.
        bool Refused, Opens;
    };
    const Case cases[] = {
        {"EDIT", Lamp::LedEdit, "", false, true},
        {"AUTO", Lamp::LedRun, "", false, true},
        {"GOTO", Lamp::LedEdit, "ButtonGoto155", true, false},
        {"EXT", Lamp::LedEdit, "ButtonExt155", true, false},
        {"an L block", Lamp::LedEdit, "ButtonL155", true, false},
        {"MANUAL", Lamp::LedManual, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DirectoryRig t(c.Mode);
        t.AddProgram("5");
        t.Keyin(c.Before);
        // Read after the Before keys, so a refused PGM NR is checked to leave the dialogue that
        // was already open.
        const int kind = t.Panel.DialogueKind;
        t.Keyin("PgmNrButton");
        EXPECT_EQ(t.Refused(), c.Refused);
        EXPECT_EQ(t.Panel.DialogueKind == shared::kDialogueProgramDirectory, c.Opens);
        if (!c.Opens) EXPECT_EQ(t.Panel.DialogueKind, kind);
        if (!c.Refused) EXPECT_TRUE(t.Panel.LcdPanel155Visible);
    }
}

TEST(ProgramDirectory, PgmNrTwiceKeepsTheFirstSavedPromptWhichComesBackOnLeaving) {
    for (const char* leave : {"EndButton", "ButtonDel155"}) {
        SCOPED_TRACE(leave);
        DirectoryRig t;
        t.AddProgram("5");
        t.Screen.ShowPrompt1("PROGRAMMING AND EDITING");
        t.Keyin("PgmNrButton 4 PgmNrButton");
        // By the second PGM NR the upper line already reads PROGRAM DIRECTORY. Saving it again
        // would lose the mode's own text, and leaving would bring back the directory's title.
        EXPECT_EQ(t.State.DirectorySavedPrompt, "PROGRAMMING AND EDITING");
        t.Keyin(leave);
        EXPECT_EQ(t.Panel.DialogueKind, -1);
        EXPECT_EQ(t.Panel.DialogueStep, -1);
        EXPECT_EQ(t.Panel.Prompt1, "PROGRAMMING AND EDITING");
        EXPECT_FALSE(t.Screen.DirectoryShown);
        EXPECT_EQ(t.Panel.LcdPanel, "");
    }
}

TEST(ProgramDirectory, ANewNumberOpensBeginPgmAndTheUnitKeyCreatesTheProgram) {
    struct Case {
        const char* UnitKey;
        const char* Units;
    };
    // On the 155 keypad ENT answers MM and NO ENT answers INCH, so the same steps run once for
    // each answer.
    for (const Case& c : {Case{"ButtonEnt155", "MM"}, Case{"ButtonNoEnt155", "INCH"}}) {
        SCOPED_TRACE(c.Units);
        DirectoryRig t;
        t.AddProgram("5");
        // There is no program 12 in the folder, so ENT treats the typed number as a new program.
        // Until a unit key is pressed it exists just in the block being edited, not on disk.
        t.Keyin("PgmNrButton 1 2 ButtonEnt155");
        EXPECT_EQ(t.Panel.DialogueKind, shared::kLineBeginPgm);
        EXPECT_TRUE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.Panel.DialogueStep, 2);
        EXPECT_EQ(t.Cell(0), " 0");
        EXPECT_EQ(t.Cell(1), "BEGIN PGM");
        EXPECT_EQ(t.Cell(2), "12");
        EXPECT_EQ(t.Screen.Prompt(), "UNIT OF MEASURE ?");
        EXPECT_TRUE(t.Panel.EditLineaVisible);
        EXPECT_FALSE(t.Exists("Heid155/12.HEI"));

        // The standard keypad's ENT, digits and CE do not choose the units.
        t.Keyin("ButtonEnt 3 CEbutton");
        EXPECT_EQ(t.Panel.DialogueStep, 2);
        EXPECT_FALSE(t.Exists("Heid155/12.HEI"));

        t.Keyin(c.UnitKey);
        const std::string units = c.Units;
        // The new program is a header and an END PGM line with the same number and units. The
        // header has two blanks before the number and the END line one; the comparison is exact.
        EXPECT_EQ(platform::ReadTextLines(t.Students.File("Heid155/12.HEI")),
                  (Lines{"0 BEGIN PGM  12 " + units, "1 END PGM 12 " + units}));
        EXPECT_EQ(t.RowCell(0, 3), units);
        EXPECT_EQ(t.ProgramNumber, "12");
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.Panel.DialogueStep, -1);
        EXPECT_GE(t.Screen.LinePanelsShown, 1);
        // The program it replaced in the grid is still in its own file.
        EXPECT_TRUE(t.Exists("Heid155/5.HEI"));
    }
}

TEST(ProgramDirectory, RightOnTheStoredHeaderRenumbersTheProgramUnderItsNewName) {
    DirectoryRig t;
    // The bars separate the cells of a row. The program is laid straight into the grid and has no
    // file yet, so the 7.HEI found at the end can have come from this dialogue alone.
    t.Program({"BEGIN PGM|5|MM", "L|X+1", "END PGM|5|MM"});
    t.Keyin("ButtonRightArrow155");
    EXPECT_EQ(t.Panel.DialogueKind, shared::kLineBeginPgm);
    EXPECT_EQ(t.Panel.DialogueStep, 1);
    EXPECT_EQ(t.Screen.Prompt(), "PROGRAM NUMBER ?");
    // The typed 7 takes the place of the stored 5, and RIGHT goes on from the number to the units.
    t.Keyin("7 ButtonRightArrow155");
    EXPECT_EQ(t.Panel.DialogueStep, 2);
    EXPECT_EQ(t.Screen.Prompt(), "UNIT OF MEASURE ?");
    // While the header is edited the unit keys only write the units; the
    // 155 keypad's RIGHT ends the dialogue.
    t.Keyin("ButtonNoEnt155");
    EXPECT_EQ(t.Cell(3), "INCH");
    EXPECT_FALSE(t.Exists("Heid155/7.HEI"));
    t.Keyin("ButtonRightArrow155");
    // Ending the dialogue writes the whole grid under the new number, and the END PGM line follows
    // the header from 5 to 7.
    EXPECT_EQ(platform::ReadTextLines(t.Students.File("Heid155/7.HEI")),
              (Lines{"0 BEGIN PGM  7 INCH", "1 L X+1", "2 END PGM 7 MM"}));
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_FALSE(t.Panel.EditingStoredBlock);
}

TEST(ProgramDirectory, EntLoadsTheHighlightedOrTypedProgramWithoutAHeaderOfItsOwn) {
    struct Case {
        const char* Keys;
        const char* Number;
    };
    // The bar starts on 101 and RIGHT takes it to 102. In the last case it still stands on 101
    // while 103 is typed, so a typed number goes before the highlighted one.
    const Case cases[] = {
        {"PgmNrButton ButtonEnt155", "101"},
        {"PgmNrButton ButtonRightArrow155 ButtonEnt155", "102"},
        {"PgmNrButton 1 0 3 ButtonEnt155", "103"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        DirectoryRig t;
        for (const char* n : {"101", "102", "103"}) t.AddProgram(n);
        t.Keyin(c.Keys);
        const std::string number = c.Number;
        EXPECT_TRUE(t.Around.Has("LoadDemoCnc " + platform::RealPath(t.Students.File("Heid155/" + number + ".HEI"))));
        // Laid out from row 0 as the file has it, its own header first.
        EXPECT_EQ(t.RowCell(0, 1), "BEGIN PGM");
        EXPECT_EQ(t.RowCell(0, 2), number);
        EXPECT_EQ(t.RowCell(1, 1), "L");
        EXPECT_EQ(t.RowCell(2, 1), "END PGM");
        // The file has three lines, so they fill rows 0 to 2. A header added in front would push
        // END PGM into this row.
        EXPECT_TRUE(t.Grid.IsEmptyCrtRow(3));
        EXPECT_EQ(t.ProgramNumber, number);
        EXPECT_EQ(t.CurrentLine, 0);
        EXPECT_EQ(t.Panel.DialogueKind, -1);
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
}

TEST(ProgramDirectory, TheSeventeenthProgramTypedIsLoadedNotWrittenOver) {
    DirectoryRig t;
    for (int n = 101; n <= 117; ++n) t.AddProgram(std::to_string(n));
    const std::string before = t.Students.ReadBytes("Heid155/117.HEI");
    // 117 is the one program the sixteen entries leave out. Whether a typed number exists must be
    // asked of the folder, not of the list; otherwise ENT would open BEGIN PGM and the next ENT
    // would write an empty program over the file.
    t.Keyin("PgmNrButton 1 1 7 ButtonEnt155");
    EXPECT_TRUE(t.Around.Has("LoadDemoCnc " + platform::RealPath(t.Students.File("Heid155/117.HEI"))));
    EXPECT_NE(t.Panel.DialogueKind, shared::kLineBeginPgm);
    EXPECT_EQ(t.RowCell(0, 2), "117");
    // Another ENT, as for the units of a new program, writes nothing.
    t.Keyin("ButtonEnt155");
    // The bytes are compared, not the lines, so even a rewrite that changed nothing but line ends
    // would show.
    EXPECT_EQ(t.Students.ReadBytes("Heid155/117.HEI"), before);
}

TEST(ProgramDirectory, ClPgmDeletesTheHighlightedProgramWithItsSettingsOrLeavesOnNoEnt) {
    struct Case {
        const char* Keys;
        bool Deletes;
    };
    for (const Case& c : {Case{"ButtonClPgm155 ButtonRightArrow155 ButtonEnt155", true},
                          Case{"ButtonClPgm155 ButtonRightArrow155 ButtonNoEnt155", false}}) {
        SCOPED_TRACE(c.Keys);
        DirectoryRig t;
        t.AddProgram("101", true);
        t.AddProgram("102", true);
        // Pressed on its own, so that the prompt and delete mode can be checked before the bar
        // moves.
        t.Keyin("ButtonClPgm155");
        EXPECT_EQ(t.Screen.Prompt(), "DELETE PROGRAM ?");
        EXPECT_TRUE(t.State.DirectoryDeleteMode);
        // Cuts the opening key and its blank off the case's keys, leaving for instance
        // "ButtonRightArrow155 ButtonEnt155".
        t.Keyin(std::string(c.Keys).substr(std::string("ButtonClPgm155 ").size()));
        // Both programs have settings files, so the loop shows that 102 loses all three files or
        // none, and that its neighbour 101 keeps its own in either case.
        for (const char* ext : {".HEI", ".set", ".tlg"}) {
            EXPECT_EQ(t.Exists(std::string("Heid155/102") + ext), !c.Deletes) << ext;
            EXPECT_TRUE(t.Exists(std::string("Heid155/101") + ext)) << ext;
        }
        EXPECT_TRUE(t.Exists("Heid155/Memory.Clt"));
        EXPECT_EQ(t.Panel.DialogueKind, -1);
        EXPECT_FALSE(t.State.DirectoryDeleteMode);
        // ENT means delete in this mode, so it must not also load the program as it does after PGM
        // NR.
        EXPECT_FALSE(t.Around.Has("LoadDemoCnc " + platform::RealPath(t.Students.File("Heid155/102.HEI"))));
    }
}

TEST(ProgramDirectory, DeletingAProgramGoneSinceTheListingDeletesNothingAndStillCloses) {
    DirectoryRig t;
    t.AddProgram("101");
    t.AddProgram("102", true);
    t.Keyin("ButtonClPgm155 ButtonRightArrow155");
    ASSERT_EQ(t.Selected(), "102");
    // The file goes after the list was read, so the bar still names 102. ENT must not pass on to
    // 101, and it must close the directory although there was nothing to delete.
    ASSERT_TRUE(platform::DeleteFile(t.Students.File("Heid155/102.HEI")));
    t.Keyin("ButtonEnt155");
    EXPECT_TRUE(t.Exists("Heid155/101.HEI"));
    // Its settings stay: they are no program's to delete with.
    EXPECT_TRUE(t.Exists("Heid155/102.set"));
    EXPECT_EQ(t.Panel.DialogueKind, -1);
    EXPECT_FALSE(t.Screen.DirectoryShown);
}

TEST(ProgramDirectory, PgmNrAfterADeleteDirectoryWasClosedByAModeKeyDoesNotDelete) {
    DirectoryRig t;
    t.AddProgram("101");
    t.Keyin("ButtonClPgm155");
    // A mode key closes the directory without a word to delete mode.
    t.Panel.DialogueKind = -1;
    // PGM NR has to clear the delete mode left from the earlier opening. If it did not, the ENT
    // below would delete 101 instead of loading it.
    t.Keyin("PgmNrButton");
    EXPECT_EQ(t.Screen.Prompt(), "PROGRAM NUMBER ?");
    t.Keyin("ButtonEnt155");
    EXPECT_TRUE(t.Exists("Heid155/101.HEI"));
    EXPECT_TRUE(t.Around.Has("LoadDemoCnc " + platform::RealPath(t.Students.File("Heid155/101.HEI"))));
}

TEST(ProgramDirectory, KeysThatDoNotFitAreRefusedAndAnEmptyFolderMakesNoNamelessFile) {
    struct Case {
        const char* Name;
        bool WithProgram;
        const char* Keys;
    };
    // In the empty folder nothing is highlighted and nothing typed, so the number is empty and a
    // file made from it would be called just ".HEI". The other cases press a key that has no
    // meaning in the mode the directory is in.
    const Case cases[] = {
        {"ENT in an empty folder", false, "PgmNrButton ButtonEnt155"},
        {"NO ENT outside delete mode", true, "PgmNrButton ButtonNoEnt155"},
        {"the standard DEL", true, "PgmNrButton ButtonDel"},
        {"the 155 DEL in delete mode", true, "ButtonClPgm155 ButtonDel155"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DirectoryRig t;
        if (c.WithProgram) t.AddProgram("101");
        t.Keyin(c.Keys);
        EXPECT_TRUE(t.Refused());
        // A refused key leaves the directory open, unlike END or the 155 keypad's DEL after PGM
        // NR, which close it.
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueProgramDirectory);
        EXPECT_EQ(platform::ListFolder(t.Students.File("Heid155"), "*.HEI").size(), c.WithProgram ? 1u : 0u);
        EXPECT_FALSE(t.Exists("Heid155/.HEI"));
    }
}

TEST(ProgramDirectory, ClPgmOnThe145EmptiesTheProgramAndTheBlockBuffer) {
    DirectoryRig t(Lamp::LedEdit, shared::ControlType::Heidenhain145);
    // The current line is moved off 0 and the block buffer given a word first, so that the key has
    // something to reset in both.
    t.CurrentLine = 1;
    t.Cell(1) = "L";
    t.Keyin("ButtonClPgm");
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(0));
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(1));
    EXPECT_EQ(t.Cell(1), "");
    EXPECT_EQ(t.CurrentLine, 0);
    EXPECT_NE(t.Panel.DialogueKind, shared::kDialogueProgramDirectory);
    // Outside EDIT it does nothing.
    DirectoryRig m(Lamp::LedRun, shared::ControlType::Heidenhain145);
    m.Keyin("ButtonClPgm");
    // Row 1 holds what the rig started with, so finding it filled shows that the key cleared
    // nothing in this mode.
    EXPECT_FALSE(m.Grid.IsEmptyCrtRow(1));
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
