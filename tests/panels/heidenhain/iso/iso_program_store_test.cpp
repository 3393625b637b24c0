// The ISO dialect's program-level dialogues key by key on a temporary
// students' folder: SignIsoProgramWords, EXT (the editor's program stored
// as <n>.ISO, or the control's program copied back), the ISO directory
// (load, create with its start block, delete with its settings files), GOTO
// by N number with the ISO GOTO key, and the small dialogues the
// conversational dialects share (line GOTO, jog increment, datum set).
// Expected file texts are written out by hand from the signing rule: a "+"
// after each unsigned X Y Z I J K R H letter, " *" ending every block, CR LF
// line ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "panels/heidenhain/iso/iso_program_signs.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/heidenhain_line_class.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs the program-level dialogues against real files: keys go in through the rig, and the tests
// then compare the folder's bytes, the ISO list, the editor and the log of calls. Each rig owns
// its temporary folder, so a case starts with no program files unless it writes them itself.
struct IsoStoreRig : DialogueRig {
    ::trunovo::testing::TempFolder Students;

    // EDIT is the default mode because storing, creating and deleting are tested there. The
    // directory and GOTO tables pass another lamp to show what a key does outside it.
    explicit IsoStoreRig(Lamp mode = Lamp::LedEdit) : DialogueRig(mode, shared::ControlType::HeidenHainISO1) {
        Grid.ClearCrtGrid();
        // With the hook emptied, the tests see a line change through CurrentLine and the logged
        // "ShowCurrentLine n" call.
        Around.OnShowCurrentLine = nullptr;
        Around.CncDir = Students.Path();
        // The folder is given with backslashes while the test files are written under "HeidIs0/".
        // Both must lead to the same place, or the dialogues would not find what AddProgram
        // writes.
        Around.Folder = "\\HeidIs0\\";
        // Questions are answered yes unless a case says otherwise. A case that wants a no must set
        // this before its keys are typed.
        Around.Confirms = true;
        Around.Texts[3] = "JOG INCREMENT";
        Around.Texts[777] = "G70 / G71 ? THEN END";
        Around.Texts[154] = "NOT FOUND";
        Screen.FileListMask = "*.ISO";
        // This file does not match "*.ISO", so it stays out of IsoFiles() and a fresh rig counts
        // as having no programs.
        Students.WriteBytes("HeidIs0/Memory.Clt", "%1 G71 *\r\n");
    }
    Lines& List() { return Grid.State().IsoList; }
    // The number is repeated in the X word so that a loaded list shows which file it came from:
    // "101" gives "%101 G71 *", "N10 G00 X+101 *" and "N9999 %101 G71 *". The blocks are already
    // signed and starred, so a load can be compared with them word for word.
    void AddProgram(const std::string& number, bool sidecars = false) {
        Students.WriteBytes("HeidIs0/" + number + ".ISO",
                            "%" + number + " G71 *\r\nN10 G00 X+" + number + " *\r\nN9999 %" + number + " G71 *\r\n");
        // The two settings files are written just for the tests that delete, which check that they
        // go or stay together with the program.
        if (!sidecars) return;
        Students.WriteBytes("HeidIs0/" + number + ".set", "BILLET\r\n");
        Students.WriteBytes("HeidIs0/" + number + ".tlg", "TOOLING NOV98\r\n");
    }
    bool Exists(const std::string& relative) const { return platform::FileExists(Students.File(relative)); }
    Lines IsoFiles() const { return platform::ListFolder(Students.File("HeidIs0"), "*.ISO"); }
    // Builds a path in the form the dialogues log it, so that it can be compared as text.
    // SaveMachineSettings is logged with the bare number, as Base("5"), and LoadDemoCnc with the
    // extension, as Base("101.ISO").
    std::string Base(const std::string& name) const {
        return platform::RealPath(platform::JoinPath(Students.Path(), "\\HeidIs0\\" + name));
    }
};

// --- signing --------------------------------------------------------------------------------------

TEST(SignIsoProgramWords, UnsignedCoordinatesGetAPlusAndEveryBlockEndsInAStar) {
    // Each pair is a line and its signed form. N, G, T and L stay unsigned while R in the same
    // block gets its plus, a decimal comma does not disturb the sign in "K2,5", and a trailing
    // blank is not doubled before the star. An empty line still becomes a block, a lone "*".
    const std::pair<const char*, const char*> cases[] = {
        {"X10", "X+10 *"},
        {"N10 G01 X10 Y-5 Z+2", "N10 G01 X+10 Y-5 Z+2 *"},
        {"N20 G02 X10 Y5 I5 J-10 *", "N20 G02 X+10 Y+5 I+5 J-10 *"},
        {"N30 G99 T1 L0 R5 *", "N30 G99 T1 L0 R+5 *"},
        {"N40 G73 H45 K2,5", "N40 G73 H+45 K+2,5 *"},
        // A line that has its star keeps it, with no second one.
        {"N50 G01 X+1 *", "N50 G01 X+1 *"},
        {"N60 G00 Z5*", "N60 G00 Z+5*"},
        {"N70 G01 X10 ", "N70 G01 X+10 *"},
        // Lower case is read as the letter, and the sign goes after it.
        {"n80 g01 x5", "n80 g01 x+5 *"},
        // Words after a comment are not read.
        {"N90 ; X10", "N90 ; X10 *"},
        {"%5 G71", "%5 G71 *"},
        {"", "*"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(SignIsoProgramLine(line), expected) << line;

    Lines lines = {"; title X1", "%5 G71", "N10 X1"};
    SignIsoProgramWords(lines, 1);
    EXPECT_EQ(lines, (Lines{"; title X1", "%5 G71 *", "N10 X+1 *"}));
}

// --- EXT ------------------------------------------------------------------------------------------

TEST(IsoExt, EntStoresTheEditorFromItsPercentLineSignedAsTheNumberedFile) {
    IsoStoreRig t;
    t.Around.OpenedProgram = "/programs/Plate.iso";
    // The title stands before the percent line, so the program starts at index 1. The blocks mix
    // signed and unsigned words, with and without a star, so that the stored text can match only
    // if it was signed on the way.
    t.Around.Editor = {"(PLATE)", "%5 G71", "N10 G01 X10 Y-5 F200", "N20 G02 X20 J-10 *", "N9999 %5 G71 *"};
    t.CurrentLine = 3;
    t.Keyin("ISOExt");
    EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueExtTransfer);
    t.Keyin("ISOEnt");

    EXPECT_EQ(t.Students.ReadBytes("HeidIs0/5.ISO"),
              "%5 G71 *\r\nN10 G01 X+10 Y-5 F200 *\r\nN20 G02 X+20 J-10 *\r\nN9999 %5 G71 *\r\n");
    // The control's list holds the same four blocks as the file, without the title. Index i in the
    // list is therefore index i + 1 in the editor, which is why ProgramStartLine is expected to be
    // 1 below.
    EXPECT_EQ(t.List(), (Lines{"%5 G71 *", "N10 G01 X+10 Y-5 F200 *", "N20 G02 X+20 J-10 *", "N9999 %5 G71 *"}));
    // The editor keeps its title line, and holds the signed program.
    EXPECT_EQ(t.Around.Editor.front(), "(PLATE)");
    EXPECT_EQ(t.Around.Editor[2], "N10 G01 X+10 Y-5 F200 *");
    EXPECT_EQ(t.ProgramNumber, "5");
    EXPECT_EQ(t.State.ProgramStartLine, 1);
    // The current line was 3 before the transfer. It goes back to the first block because the list
    // under it has been replaced.
    EXPECT_EQ(t.CurrentLine, 0);
    EXPECT_FALSE(t.Panel.DialogueOpen);

    // The order matters here: the question comes before anything is touched, and the billet and
    // tooling are read from the opened program's path before the settings are saved under the new
    // number.
    const Lines expectedFirst = {"Ask Message 207", "HideMainEditor", "LoadBilletSettings /programs/Plate.iso",
                                 "ReadToolingFile /programs/Plate.iso", "NewBillet", "Paused Message 213"};
    // Stops the test when fewer calls were logged, since begin() + 6 on the next line would
    // otherwise run past the end of the log.
    ASSERT_GE(t.Around.Calls.size(), expectedFirst.size());
    EXPECT_EQ(Lines(t.Around.Calls.begin(), t.Around.Calls.begin() + 6), expectedFirst);
    // The settings are saved twice, under the program's number and under Memory. The order of
    // these two is left open.
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + t.Base("5")));
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + t.Base("Memory")));
    EXPECT_TRUE(t.Around.Has("ShowCurrentLine 0"));
}

TEST(IsoExt, WithoutAPercentLineTheWholeEditorIsStoredUnderTheNumberHeld) {
    IsoStoreRig t;
    t.ProgramNumber = "7";
    t.Around.Editor = {"N10 G00 X1 Y2", "N20 G01 Z-1 *"};
    t.Keyin("ISOExt ISOEnt");
    EXPECT_EQ(t.Students.ReadBytes("HeidIs0/7.ISO"), "N10 G00 X+1 Y+2 *\r\nN20 G01 Z-1 *\r\n");
    EXPECT_EQ(t.State.ProgramStartLine, 0);
    EXPECT_EQ(t.ProgramNumber, "7");
}

TEST(IsoExt, AFileOfTheNumberSpelledInLowerCaseIsWrittenOverNotDoubled) {
    IsoStoreRig t;
    t.Students.WriteBytes("HeidIs0/5.iso", "%5 G70 *\r\n");
    t.Around.Editor = {"%5 G71 *", "N10 X+1 *"};
    t.Keyin("ISOExt ISOEnt");
    // Where the file system tells upper from lower case, a plain write to 5.ISO would leave two
    // files and this list would have two entries. One entry in the old spelling shows that the
    // existing file was found and reused.
    EXPECT_EQ(t.IsoFiles(), Lines{"5.iso"});
    EXPECT_EQ(t.Students.ReadBytes("HeidIs0/5.iso"), "%5 G71 *\r\nN10 X+1 *\r\n");
}

// The opposite direction to ENT: the list is the source and the editor is replaced whole, its
// former text included. No file is written.
TEST(IsoExt, NoEntConfirmedCopiesTheControlsProgramIntoTheEditor) {
    IsoStoreRig t;
    t.List() = {"%3 G71 *", "N10 G00 X+1 *", "N9999 %3 G71 *"};
    t.Around.Editor = {"something else"};
    t.Keyin("ISOExt ISONoEnt");
    EXPECT_EQ(t.Around.Editor, t.List());
    const Lines expected = {"Ask Message 208", "ShowMainEditor", "Paused Message 214", "HideMainEditor"};
    // The log is thinned to questions, pauses and the editor's showing and hiding, with their
    // order kept, so other calls in between do not matter. A rfind from position 0 that returns 0
    // is a test for a prefix.
    Lines asked;
    for (const std::string& call : t.Around.Calls)
        if (call.rfind("Ask", 0) == 0 || call.rfind("Paused", 0) == 0 || call.find("MainEditor") != std::string::npos)
            asked.push_back(call);
    EXPECT_EQ(asked, expected);
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_TRUE(t.IsoFiles().empty());
}

// Every case must end the same way: no ISO file, the dialogue closed and its kind given up. Said
// is the one call that tells the reasons apart, such as Message 215 for an editor with no text and
// KEY NON-FUNCTIONAL when no usable number is found.
TEST(IsoExt, RefusalsAndOtherKeysStoreNothing) {
    struct Case {
        const char* Name;
        Lines Editor;
        std::string Held;
        bool Confirms;
        const char* Keys;
        const char* Said;  // a call expected
    };
    // This program carries its own number, so the cases that use it fail on the answer or the key,
    // not for want of a number.
    const Lines program = {"%4 G71", "N10 X1"};
    const Case cases[] = {
        {"an empty editor", {}, "", true, "ISOExt ISOEnt", "Paused Message 215"},
        {"an editor of empty lines", {"", ""}, "", true, "ISOExt ISOEnt", "Paused Message 215"},
        {"no to the question", program, "", false, "ISOExt ISOEnt", "Ask Message 207"},
        {"no number anywhere", {"N10 X1"}, "", true, "ISOExt ISOEnt", "CrtError KEY NON-FUNCTIONAL"},
        {"a held number that is a path", {"N10 X1"}, "../4", true, "ISOExt ISOEnt", "CrtError KEY NON-FUNCTIONAL"},
        {"a digit", program, "", true, "ISOExt 7", "ClearPrompt"},
        {"no to NO ENT's question", program, "", false, "ISOExt ISONoEnt", "Ask Message 208"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new rig for each case keeps files and logged calls of one case from satisfying the
        // checks of the next.
        IsoStoreRig t;
        t.Around.Editor = c.Editor;
        t.Around.Confirms = c.Confirms;
        t.ProgramNumber = c.Held;
        t.Keyin(c.Keys);
        EXPECT_TRUE(t.Around.Has(c.Said));
        EXPECT_TRUE(t.IsoFiles().empty());
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_NE(t.Panel.DialogueKind, shared::kDialogueExtTransfer);
    }
}

// --- the directory -------------------------------------------------------------------------------

TEST(IsoDirectory, ANewNumberInEditMakesAProgramOfItsStartBlockOnly) {
    // Program 3 is in both the folder and the editor, so the test can tell a new program from a
    // copy of the one being edited. Typing 1 and 2 names 12, which is not listed, and in EDIT that
    // creates it.
    IsoStoreRig t;
    t.AddProgram("3");
    t.Around.Editor = {"%3 G71 *", "N10 G00 X+3 *"};
    t.Keyin("ISOPrgmNr 1 2 ISOEnt");

    // The file holds the new start block, never the editor's program.
    EXPECT_EQ(t.Students.ReadBytes("HeidIs0/12.ISO"), "%12 G\r\n");
    // The editor still holds program 3 although the control's list now holds the new start block,
    // so the two differ until a later transfer or load.
    EXPECT_EQ(t.Around.Editor, (Lines{"%3 G71 *", "N10 G00 X+3 *"}));
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + t.Base("12")));
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + t.Base("Memory")));
    EXPECT_EQ(t.Screen.Prompt(), "G70 / G71 ? THEN END");
    EXPECT_EQ(t.List(), Lines{"%12 G"});
    EXPECT_EQ(t.ProgramNumber, "12");
    EXPECT_EQ(t.State.NewProgramNumber, "12");
    EXPECT_FALSE(t.State.DirectoryDeleteMode);
    EXPECT_FALSE(t.Screen.DirectoryShown);

    // The cursor on the G word ("%12 G": word 2 at column 5), a field three wide.
    const IsoScreenState& screen = t.Grid.State().IsoScreen;
    // Creating a program leads straight into editing its start block. The directory's dialogue
    // kind is replaced by that of the G word, which is still without its number.
    EXPECT_EQ(t.Panel.DialogueKind, kIsoWordG);
    EXPECT_TRUE(t.Panel.DialogueOpen);
    EXPECT_EQ(t.Grid.State().Iso.IsoWordIndex, 2);
    EXPECT_EQ(t.Panel.DialogueStep, 5);
    EXPECT_EQ(screen.EntryColumn, 5);
    EXPECT_EQ(screen.EntryWidth, 3);
    EXPECT_TRUE(screen.EditPanelVisible);
    EXPECT_TRUE(t.Panel.IsoLcdPanelVisible);
    EXPECT_FALSE(t.Grid.State().Iso.IsoBlockReview);

    // G 71 and END store the start block.
    t.Keyin("7 1 EndButton");
    // The typed digits complete "G" to "G71", and END adds the closing star to the block in the
    // list.
    EXPECT_EQ(t.List().front(), "%12 G71 *");
}

TEST(IsoDirectory, ENTLoadsTheHighlightedOrTypedProgramWhichItNeverOverwrites) {
    struct Case {
        const char* Name;
        const char* Keys;
        const char* Number;
    };
    // Seventeen programs are made, 101 to 117, so 117 is one beyond the sixteen entries shown and
    // can be reached by typing its number. With nothing typed the first entry, 101, is taken.
    const Case cases[] = {
        {"nothing typed: the highlighted (first) entry", "ISOPrgmNr ISOEnt", "101"},
        {"typed beyond the sixteen shown", "ISOPrgmNr 1 1 7 ISOEnt", "117"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IsoStoreRig t(Lamp::LedRun);
        for (int n = 101; n <= 117; ++n) t.AddProgram(std::to_string(n));
        // The bytes are read before the keys are typed, so the later comparison proves that
        // loading left the file as it was.
        const std::string before = t.Students.ReadBytes(std::string("HeidIs0/") + c.Number + ".ISO");
        t.CurrentLine = 2;
        t.Keyin(c.Keys);
        const std::string n = c.Number;
        EXPECT_EQ(t.List(), (Lines{"%" + n + " G71 *", "N10 G00 X+" + n + " *", "N9999 %" + n + " G71 *"}));
        EXPECT_EQ(t.Around.Editor, t.List());
        EXPECT_TRUE(t.Around.Has("LoadDemoCnc " + t.Base(n + ".ISO")));
        EXPECT_EQ(t.Students.ReadBytes("HeidIs0/" + n + ".ISO"), before);
        EXPECT_EQ(t.ProgramNumber, n);
        EXPECT_EQ(t.CurrentLine, 0);
        EXPECT_EQ(t.Panel.DialogueKind, -1);
        // Still the seventeen files made above: loading neither adds nor removes one.
        EXPECT_EQ(t.IsoFiles().size(), 17u);
    }
}

// The directory lists by the part of the name before the first point, while loading asks for the
// number plus ".ISO". Here the first finds 7 and the second finds nothing, and the program already
// in the list must survive.
TEST(IsoDirectory, AListedNumberWithoutItsIsoFileSaysSoAndCloses) {
    IsoStoreRig t;
    // Listed as 7 by its name up to the first point, but there is no 7.ISO.
    t.Students.WriteBytes("HeidIs0/7.old.ISO", "%7 G71 *\r\n");
    t.List() = {"%1 G71 *"};
    t.Keyin("ISOPrgmNr 7 ISOEnt");
    EXPECT_TRUE(t.Around.Has("Paused NOT FOUND  " + t.Base("7.ISO")));
    EXPECT_EQ(t.List(), Lines{"%1 G71 *"});
    EXPECT_EQ(t.Panel.DialogueKind, -1);
    EXPECT_FALSE(t.Exists("HeidIs0/7.ISO"));
}

TEST(IsoDirectory, ClosingDeletingAndRefusingKeys) {
    // ThreeKept covers the program and both settings files at once. Closed and Refused are
    // separate because a key can do neither: a new number outside EDIT leaves the directory open
    // without an error.
    struct Case {
        const char* Name;
        Lamp Mode;
        const char* Keys;
        bool ThreeKept;    // 3.ISO and its settings still there
        bool Closed;       // the directory closed
        bool Refused;
        bool Created;      // 9.ISO made
    };
    const Case cases[] = {
        {"CL PGM and ENT delete the highlighted program and its settings", Lamp::LedEdit, "ISOClPgm ISOEnt", false,
         true, false, false},
        {"CL PGM and NO ENT close without deleting", Lamp::LedEdit, "ISOClPgm ISONoEnt", true, true, false, false},
        {"END closes", Lamp::LedEdit, "ISOPrgmNr EndButton", true, true, false, false},
        {"DEL closes outside delete mode", Lamp::LedEdit, "ISOPrgmNr ButtonDel155", true, true, false, false},
        {"NO ENT outside delete mode is refused", Lamp::LedEdit, "ISOPrgmNr ISONoEnt", true, false, true, false},
        {"a new number outside EDIT makes nothing", Lamp::LedRun, "ISOPrgmNr 9 ISOEnt", true, false, false, false},
        {"a new number in EDIT makes it", Lamp::LedEdit, "ISOPrgmNr 9 ISOEnt", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IsoStoreRig t(c.Mode);
        // Program 3 is the first entry and so the highlighted one. Program 5 is there to show that
        // a delete touches no other program's files.
        t.AddProgram("3", true);
        t.AddProgram("5", true);
        t.Keyin(c.Keys);
        EXPECT_EQ(t.Exists("HeidIs0/3.ISO"), c.ThreeKept);
        EXPECT_EQ(t.Exists("HeidIs0/3.set"), c.ThreeKept);
        EXPECT_EQ(t.Exists("HeidIs0/3.tlg"), c.ThreeKept);
        EXPECT_TRUE(t.Exists("HeidIs0/5.ISO") && t.Exists("HeidIs0/5.set"));
        // Compared with the directory's own kind and not with -1, because creating program 9 also
        // closes the directory but goes on with the G word's dialogue.
        EXPECT_EQ(t.Panel.DialogueKind != shared::kDialogueProgramDirectory, c.Closed);
        EXPECT_EQ(t.Refused(), c.Refused);
        EXPECT_EQ(t.Exists("HeidIs0/9.ISO"), c.Created);
        if (c.Closed) EXPECT_FALSE(t.State.DirectoryDeleteMode);
    }
}

// The folder has no programs, so there is no highlighted entry to fall back on, and ENT without
// digits has no number to load or create.
TEST(IsoDirectory, ENTWithNothingToNameIsRefusedAndMakesNoFile) {
    IsoStoreRig t;
    t.Keyin("ISOPrgmNr ISOEnt");
    EXPECT_TRUE(t.Refused());
    EXPECT_TRUE(t.IsoFiles().empty());
}

// --- GOTO -----------------------------------------------------------------------------------------

const Lines kGotoProgram = {"%1 G71 *", "N10 G00 X+0 *", "N30 G01 X+10 *", "N0030 G01 Y+5 *", "N9999 %1 G71 *"};

// A number no block has (N44, or N1500 past the program's end) leaves the
// cursor and says the row is not in the program (it used to say nothing).
TEST(IsoGoto, EntGoesToTheBlockWithTheNWordAsTyped) {
    struct Case {
        const char* digits;
        int line;
        bool notInProgram;
    };
    // The digits are matched as text, not by value: "30" finds N30 at index 2 and "0030" finds
    // N0030 at index 3. Zeros alone mean the start of the program. With nothing typed the cursor
    // stays at 1 and no message is given, unlike a number that no block has.
    const Case cases[] = {
        {"3 0", 2, false},     {"0 0 3 0", 3, false}, {"0", 0, false},  {"0 0 0", 0, false},
        {"9 9 9 9", 4, false}, {"4 4", 1, true},      {"1 5 0 0", 1, true}, {"", 1, false},
    };
    for (const auto& [digits, line, notInProgram] : cases) {
        SCOPED_TRACE(digits);
        IsoStoreRig t;
        t.List() = kGotoProgram;
        t.CurrentLine = 1;
        t.Keyin("ISOGoto");
        EXPECT_EQ(t.Screen.Prompt(), "GOTO NUMBER ?");
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueGoto);
        EXPECT_TRUE(t.Panel.LcdPanel155Visible);
        t.Keyin(std::string(digits) + " ISOEnt");
        EXPECT_EQ(t.CurrentLine, line);
        // The line is shown again even when the cursor has not moved, so this holds for the
        // numbers not found as well.
        EXPECT_TRUE(t.Around.Has("ShowCurrentLine " + std::to_string(line)));
        EXPECT_EQ(t.Around.Has("CrtError Message 821"), notInProgram);
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_NE(t.Panel.DialogueKind, shared::kDialogueGoto);
    }
}

TEST(IsoGoto, DelGivesUpAndOtherKeysWait) {
    IsoStoreRig t;
    t.List() = kGotoProgram;
    t.CurrentLine = 1;
    // NO ENT between the digits neither ends the entry nor clears it: 3 and 0 still join to "30".
    t.Keyin("ISOGoto 3 ISONoEnt 0");
    EXPECT_EQ(t.Panel.LcdPanel, "30");
    EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueGoto);
    // The ISO keypad's DEL hands the key to the dialogue.
    t.Dialogue.ButtonEntISO(K::ISODel);
    // Giving up resets kind and step to -1, closes the dialogue and empties the entry field, while
    // the current line stays where it was before GOTO.
    EXPECT_EQ(t.Panel.DialogueKind, -1);
    EXPECT_EQ(t.Panel.DialogueStep, -1);
    EXPECT_FALSE(t.Panel.DialogueOpen);
    EXPECT_EQ(t.Panel.LcdPanel, "");
    EXPECT_EQ(t.CurrentLine, 1);
}

// Opens and Refused are two separate results: in MDI the key neither opens the dialogue nor
// reports an error, while with something else open it is refused.
TEST(IsoGoto, TheKeyOpensOnlyInEditAutoAndSingleWithNothingElseOpen) {
    struct Case {
        const char* Name;
        Lamp Mode;
        // Puts the panel into the state under test, after the program is laid in and before the
        // GOTO key is pressed.
        std::function<void(IsoStoreRig&)> Before;
        bool Opens;
        bool Refused;
    };
    const auto none = [](IsoStoreRig&) {};
    const Case cases[] = {
        {"EDIT", Lamp::LedEdit, none, true, false},
        {"AUTO", Lamp::LedRun, none, true, false},
        {"SINGLE", Lamp::LedSingleBlock, none, true, false},
        {"MDI does nothing", Lamp::LedMdi, none, false, false},
        {"an open block", Lamp::LedEdit, [](IsoStoreRig& t) { t.Panel.DialogueOpen = true; }, false, true},
        {"the directory", Lamp::LedEdit, [](IsoStoreRig& t) { t.Keyin("ISOPrgmNr"); }, false, true},
        {"EXT", Lamp::LedEdit, [](IsoStoreRig& t) { t.Keyin("ISOExt"); }, false, true},
        {"the graphics screen", Lamp::LedRun, [](IsoStoreRig& t) { t.GraphicsMenu = true; }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IsoStoreRig t(c.Mode);
        t.List() = kGotoProgram;
        c.Before(t);
        t.Keyin("ISOGoto");
        EXPECT_EQ(t.Panel.DialogueKind == shared::kDialogueGoto, c.Opens);
        EXPECT_EQ(t.Refused(), c.Refused);
    }
}

// --- the shared small dialogues ------------------------------------------------------------------

TEST(IsoSmallDialogues, LineGotoTakesANumberInsideTheGrid) {
    const std::pair<const char*, int> cases[] = {{"3", 3}, {"999", 999}, {"0", 1}, {"1000", 1}, {"", 1}};
    for (const auto& [typed, line] : cases) {
        SCOPED_TRACE(typed);
        IsoStoreRig t;
        t.CurrentLine = 1;
        // The dialogue and its typed field are set by hand, so the closing key is the only one
        // pressed.
        t.Panel.DialogueKind = 12;
        t.Panel.LcdPanel = typed;
        t.Keyin("ISONoEnt");
        EXPECT_EQ(t.CurrentLine, line);
        EXPECT_TRUE(t.Around.Has("ShowCurrentLine " + std::to_string(line)));
    }
}

TEST(IsoSmallDialogues, JogIncrementFromTheTableOrTyped) {
    {
        IsoStoreRig t(Lamp::LedIncJog);
        // With the table on, the typed number is an index into it and not a distance. 11 is
        // refused and leaves index 2 with nothing logged. The dialogue stays open after that, so 4
        // can be entered without setting the kind again.
        t.Screen.IncJogTable = true;
        t.Panel.DialogueKind = shared::kDialogueJogIncrement;
        t.Machine.JogState.JogStepIndex = 2;
        t.Panel.LcdPanel = "11";
        t.Keyin("ISOEnt");
        EXPECT_EQ(t.Machine.JogState.JogStepIndex, 2);
        EXPECT_TRUE(t.Machine.GmJogIncs.empty());
        t.Panel.LcdPanel = "4";
        t.Keyin("ISOEnt");
        EXPECT_EQ(t.Machine.JogState.JogStepIndex, 4);
        EXPECT_EQ(t.Screen.Prompt(), "JOG INCREMENT   4");
        EXPECT_EQ(t.Machine.GmJogIncs.size(), 1u);
    }
    {
        IsoStoreRig t(Lamp::LedIncJog);
        t.Panel.DialogueKind = shared::kDialogueJogIncrement;
        // Without the table the same field is read as the increment itself, so a decimal value
        // such as 2.5 is accepted.
        t.Panel.LcdPanel = "2.5";
        t.Keyin("ISOEnt");
        EXPECT_FLOAT_EQ(t.Machine.JogState.JogIncrement, 2.5f);
        EXPECT_EQ(t.Screen.Prompt(), "JOG INCREMENT   2.5");
    }
}

// Both ENT and NO ENT take the typed value as the datum here, so NO ENT is not a way to give up
// the entry.
TEST(IsoSmallDialogues, DatumSetAfterAnAxisKeyInManualEndsOnEntNoEntOrInsert) {
    for (const char* key : {"ISOEnt", "ISONoEnt"}) {
        SCOPED_TRACE(key);
        IsoStoreRig t(Lamp::LedManual);
        t.Keyin("ButtonX155");
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueDatumEntry);
        t.Keyin(std::string("2 5 ") + key);
        // The signed field as typed: the ISO keys do not format it.
        EXPECT_EQ(t.Machine.DatumSets, Lines{"+25"});
        EXPECT_EQ(t.Panel.LcdPanel, "");
        EXPECT_EQ(t.Panel.LcdPanel155, "");
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
    // INSERT takes the axis's position as the value and ends the entry too.
    IsoStoreRig t(Lamp::LedManual);
    t.Keyin("ButtonX155 ButtonInsert155");
    // One datum set is expected without any digit typed. Its value is not compared, just that
    // INSERT made the set and ended the entry.
    EXPECT_EQ(t.Machine.DatumSets.size(), 1u);
    EXPECT_EQ(t.Panel.LcdPanel155, "");
    EXPECT_TRUE(t.Around.Has("ClearPrompt"));
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
