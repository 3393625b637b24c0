// The lesson bar on plain records and a lesson tree in a scratch students'
// folder: the topic and lesson lists, loading a lesson, the supervisor's
// topic and page commands, the training levels, a control switch, and the
// timer that enters a wizard's defaults and then starts the run.
#include "lessons/lesson_bar.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "lesson_fixture.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace trunovo::lessons::testing {
namespace {

using Lines = std::vector<std::string>;

// The tests put metric lessons under the third path and, with MetricUnits at 0, find inch lessons
// under the fourth. Both paths are taken below Config.CncDir, which the fixture points at the
// scratch folder. Assigning the other set to Folders is how a test switches the control.
const services::ProgramFolderSet kFanuc0M{"", "", "\\cncfiles\\Fanuc0M\\", "\\cncfiles\\inches\\Fanuc0M\\"};
const services::ProgramFolderSet kFanuc0T{"", "", "\\cncfiles\\Fanuc0T\\", "\\cncfiles\\inches\\Fanuc0T\\"};

// Each test builds its own BarFixture, so its lesson tree, editor, message boxes and settings
// start fresh. What is not declared here, such as Lesson, Editor, Boxes, Messenger and Neighbours,
// comes from LessonFixture.
struct BarFixture : LessonFixture {
    BarFixture() {
        Config.CncDir = Dir.Path();
        // The constructor sets the level but not Bar.FileMask, so the mask keeps its default,
        // which lists .tch files. A test that needs the teach level's lesson list from the start
        // has to set FileMask as well.
        Switches.LevelGroup = kLevelWizard;
    }
    LessonBarParts Parts() { return {Bar, Context(), Folders, Started}; }
    // Builds the parts anew for each call, so a change a test makes to Folders or Started between
    // two calls is seen by the next one. StorePageClick takes a second argument and does not fit
    // this signature; tests call it directly with Parts().
    void Run(void (*operation)(LessonBarParts&)) {
        LessonBarParts p = Parts();
        operation(p);
    }
    // A file of the Fanuc 0M lesson root.
    void Put(const std::string& relative, const std::string& bytes = "") {
        // Bytes go to disk exactly as given, so a script must carry its own "\r\n". Writing the
        // same relative path again replaces the file, which tests use to damage or edit a lesson.
        Dir.WriteBytes("cncfiles/Fanuc0M/Quenwick/" + relative, bytes);
    }
    // Without an argument this is the lesson root itself with no trailing slash; Root("Drilling")
    // is that path plus "/Drilling".
    std::string Root(const std::string& relative = "") const {
        return Dir.File("cncfiles/Fanuc0M/Quenwick" + (relative.empty() ? "" : "/" + relative));
    }
    bool Exists(const std::string& relative) const { return platform::FileExists(Root(relative)); }
    std::string Read(const std::string& relative) const {
        return Dir.ReadBytes("cncfiles/Fanuc0M/Quenwick/" + relative);
    }
    // Holds only what went through message boxes. Notices sent through Messenger are recorded
    // separately in Messenger.Texts, so a test has to look at the right one of the two.
    Lines Shown() const { return Boxes.Texts(); }
    // Looks up the message by number, so expectations compare with the message table and do not
    // repeat its wording.
    std::string Text(int number) const { return Messages.Text(number); }

    ::trunovo::testing::TempFolder Dir;
    LessonBarState Bar;
    services::ProgramFolderSet Folders = kFanuc0M;
    // While this is false FillTopicFolders leaves the lists alone; it is true by default so that
    // the other tests can fill them at once.
    bool Started = true;
};

// --- topic and lesson lists -----------------------------------------------

TEST(LessonFolders, TopicsAreTheRootsSubFoldersSortedAndLessonsTheLevelsScriptsUpToTheirFirstDot) {
    BarFixture f;
    f.Put("milling/Pocket.tch", "[NEWCOMMAND]=G00\r\n?[X] )Rapid to X(=5\r\n");
    f.Put("milling/Facing.TCH");
    // Has two dots: the listed name is "Slot", not "Slot.v2".
    f.Put("milling/Slot.v2.tch");
    // The .exm and .txt files must not show up, since the default mask lists .tch files only.
    // Facing would otherwise appear twice.
    f.Put("milling/Facing.exm");
    f.Put("milling/Notes only.txt");
    f.Put("Drilling/Holes.tch");
    f.Run(FillTopicFolders);
    EXPECT_EQ(f.Bar.Topics, (Lines{"Drilling", "milling"}));
    // Filling the topics also chooses the first one and lists its lessons, with no separate click
    // on the topic list.
    EXPECT_EQ(f.Bar.TopicText, "Drilling");
    EXPECT_EQ(f.Bar.Lessons, Lines{"Holes"});

    // Setting the text and then calling the handler stands for the user picking an entry; the
    // handler reads the choice from TopicText.
    f.Bar.TopicText = "milling";
    f.Run(FoldersClick);
    // The mask takes either case; the name stops at its first ".".
    EXPECT_EQ(f.Bar.Lessons, (Lines{"Facing", "Pocket", "Slot"}));
    EXPECT_EQ(f.Bar.LessonText, "Facing");
    EXPECT_EQ(f.Bar.HelpContext, kLessonListHelpContext);

    // A chosen lesson's script is the wizard's, which starts at its top.
    f.Lesson.WizardRestart = false;
    f.Bar.LessonText = "Pocket";
    f.Run(CNCComboBoxClick);
    f.Run(CNCComboBoxChange);
    EXPECT_EQ(f.Lesson.Script, (Lines{"[NEWCOMMAND]=G00", "?[X] )Rapid to X(=5"}));
    EXPECT_TRUE(f.Lesson.WizardRestart);
    EXPECT_TRUE(f.Shown().empty());
}

TEST(LessonFolders, AChosenTopicWithoutFolderFallsBackToLorvaneOrKeepsTheListedFolder) {
    BarFixture f;
    f.Put("LORVANE/Basics.tch");
    f.Put("Turning/Face.tch");
    f.Run(FillTopicFolders);
    f.Bar.TopicText = "Gone";
    f.Run(FoldersClick);
    EXPECT_EQ(f.Bar.TopicText, "LORVANE");
    EXPECT_EQ(f.Bar.Lessons, Lines{"Basics"});

    // Without a LORVANE topic the lessons stay those of the last topic.
    BarFixture g;
    g.Put("Turning/Face.tch");
    g.Run(FillTopicFolders);
    // A path is not a listed topic, so it takes the same fallback as an unknown name. The text
    // becomes "LORVANE" even though this root has no such folder, while the lesson list still
    // shows Turning's "Face".
    g.Bar.TopicText = "../Turning";
    g.Run(FoldersClick);
    EXPECT_EQ(g.Bar.TopicText, "LORVANE");
    EXPECT_EQ(g.Bar.Lessons, Lines{"Face"});
}

TEST(LessonFolders, ARootWithoutSubFoldersListsItsOwnNameAndFallsBackToLorvane) {
    BarFixture f;
    f.Put("Stray.tch");
    f.Run(FillTopicFolders);
    // With no sub-folder to show, the root's own folder name is the one entry. Stray.tch lies
    // directly in the root and is not offered as a lesson.
    EXPECT_EQ(f.Bar.Topics, Lines{"Quenwick"});
    EXPECT_EQ(f.Bar.TopicText, "LORVANE");
    EXPECT_TRUE(f.Bar.Lessons.empty());
    EXPECT_TRUE(f.Lesson.Script.empty());
}

TEST(LessonFolders, AMissingRootEmptiesBothListsAndNothingIsFilledBeforeStartUpHasFinished) {
    BarFixture f;
    f.Put("Drilling/Holes.tch");
    // The folder tree is already complete here, so the empty list comes from the flag alone; the
    // same call fills the list once Started is true.
    f.Started = false;
    f.Run(FillTopicFolders);
    EXPECT_TRUE(f.Bar.Topics.empty());

    f.Started = true;
    f.Run(FillTopicFolders);
    ASSERT_EQ(f.Bar.Topics, Lines{"Drilling"});
    // Nothing was written for this control, so its lesson root does not exist. The lists filled
    // for the previous control must be emptied, or the student would still see topics that cannot
    // be opened.
    f.Folders = kFanuc0T;
    f.Run(FillTopicFolders);
    EXPECT_TRUE(f.Bar.Topics.empty());
    EXPECT_TRUE(f.Bar.Lessons.empty());
    EXPECT_EQ(f.Bar.TopicText, "");
}

TEST(LessonFolders, TheLanguagesRootIsUsedWhereItExistsAndInchWorkHasItsOwnTree) {
    BarFixture f;
    f.Put("Drilling/Holes.tch");
    // The language's root is the plain root's name with "_" and the language added, here
    // "Quenwick_Deutsch", next to the plain one.
    f.Dir.WriteBytes("cncfiles/Fanuc0M/Quenwick_Deutsch/Bohren/Loecher.tch", "");
    f.Dir.WriteBytes("cncfiles/inches/Fanuc0M/Quenwick/Inch topic/Holes.tch", "");
    f.Config.Language = "Deutsch";
    f.Run(FillTopicFolders);
    EXPECT_EQ(f.Bar.Topics, Lines{"Bohren"});
    EXPECT_EQ(f.Bar.Lessons, Lines{"Loecher"});

    // There is no Quenwick_Francais folder, so the plain root is used and its topic comes back.
    f.Config.Language = "Francais";
    f.Run(FillTopicFolders);
    EXPECT_EQ(f.Bar.Topics, Lines{"Drilling"});

    f.Config.Language.clear();
    // MetricUnits at 0 selects the fourth path of the folder set, so the inch topic replaces the
    // metric ones and the two trees are not merged.
    f.Config.MetricUnits = 0;
    f.Run(FillTopicFolders);
    EXPECT_EQ(f.Bar.Topics, Lines{"Inch topic"});
}

// --- loading a lesson -----------------------------------------------------

TEST(LessonLoad, TheTeachLevelLoadsTheExampleScriptIntoTheEditorAndKeepsTheNotesAsTheyStand) {
    BarFixture f;
    f.Put("Drilling/Holes.exm", "G00 X0 Y0 Z5\r\n)Show Plan View\r\nG01 Z-2 F100 )Drill the hole(3\r\nM30\r\n");
    f.Put("Drilling/Holes.tch", "?[X] )X(=1\r\n");
    f.Put("Drilling/Holes.txt", "{\\rtf1 Drill {\\b two} holes}\r\n");
    f.Editor.SetLines({"old program"});
    f.CurrentLine = 7;
    f.Run(FillTopicFolders);
    // Only the level changes; the mask still lists .tch files. LoadChosenLesson picks the script's
    // extension by LevelGroup, so the same chosen name "Holes" now loads Holes.exm.
    f.Switches.LevelGroup = kLevelTeach;
    f.Run(LoadChosenLesson);
    EXPECT_EQ(f.Lesson.Script.size(), 4u);
    EXPECT_EQ(f.Lesson.Notes, "{\\rtf1 Drill {\\b two} holes}\r\n");
    // The editor gets the script without its remarks. A line starting with ")" disappears, and
    // other lines are cut at the ")", so "G01 Z-2 F100 )Drill the hole(3" leaves "G01 Z-2 F100 "
    // with its trailing blank. LessonScript keeps all four lines for the run.
    EXPECT_EQ(f.Program(), (Lines{"G00 X0 Y0 Z5", "G01 Z-2 F100 ", "M30"}));
    EXPECT_EQ(f.LessonScript,
              (Lines{"G00 X0 Y0 Z5", ")Show Plan View", "G01 Z-2 F100 )Drill the hole(3", "M30"}));
    EXPECT_EQ(f.CurrentLine, 0);

    // At the wizard level the editor is the student's own.
    f.Switches.LevelGroup = kLevelWizard;
    f.Editor.SetLines({"mine"});
    f.Run(LoadChosenLesson);
    EXPECT_EQ(f.Lesson.Script, Lines{"?[X] )X(=1"});
    EXPECT_EQ(f.Program(), Lines{"mine"});
}

TEST(LessonLoad, MissingScriptAndNotesLoadEmpty) {
    BarFixture f;
    f.Put("Drilling/Holes.tch", "?[X] )X(=1\r\n");
    f.Run(FillTopicFolders);
    // Left over from an earlier lesson: notes that stayed on screen would seem to belong to the
    // newly chosen one.
    f.Lesson.Notes = "earlier notes";
    f.Bar.LessonText = "Nothing here";
    f.Run(LoadChosenLesson);
    EXPECT_TRUE(f.Lesson.Script.empty());
    EXPECT_TRUE(f.Lesson.Notes.empty());
}

TEST(LessonLoad, ChoosingALessonWhileATeachLessonRunsOnlySaysSo) {
    BarFixture f;
    f.Put("Drilling/Holes.exm", "G00 X1\r\n");
    f.Put("Drilling/Other.exm", "G00 X2\r\n");
    f.Switches.LevelGroup = kLevelTeach;
    // Level and mask are both set before the fill, so the fill itself lists the .exm files and
    // loads the first of them, Holes, into the editor.
    f.Bar.FileMask = "*.exm";
    f.Run(FillTopicFolders);
    ASSERT_EQ(f.Program(), Lines{"G00 X1"});
    f.Neighbours.Running = true;
    f.Bar.LessonText = "Other";
    f.Run(CNCComboBoxClick);
    // The notice goes through Messenger and not a message box, and neither the program nor the
    // script of the running lesson is touched.
    EXPECT_EQ(f.Messenger.Texts, Lines{f.Text(160)});
    EXPECT_EQ(f.Program(), Lines{"G00 X1"});
    EXPECT_EQ(f.Lesson.Script, Lines{"G00 X1"});
}

// Each file of a lesson, emptied, cut short or filled with bytes no text
// holds: choosing the lesson names the file and why (an empty file is no
// fault: Store Page writes the other level's script empty, and the notes of
// a lesson without notes), what of it is text is taken, and the store a run makes leaves it byte for
// byte; Store Page, the supervisor's own choice, writes it.
TEST(LessonLoad, ADamagedLessonFileIsNamedWhatIsTextIsTakenAndARunLeavesItAsItIs) {
    std::string garbage;
    // Since 151 is odd, the sequence runs through all 256 byte values before it repeats, starting
    // 7, 158, 53. With 700 bytes each value occurs at least twice, zero and the control characters
    // included.
    for (int k = 0; k < 700; ++k) garbage.push_back(static_cast<char>((k * 151 + 7) % 256));
    // The first two lines take 16 and 17 bytes with their line ends, so a cut at 40 leaves 7 bytes
    // of the third, "G01 Z-3". The cut text has no final line end.
    const std::string script = "G00 X30 Y40 Z5\r\n)Show Plan View\r\nG01 Z-3 F100 )Drill(3\r\nM30\r\n";
    // The first 30 bytes end right after the first "\\par", so the outer brace stays open and the
    // line end is missing.
    const std::string notes = "{\\rtf1\\ansi {\\b Two holes}\\par Drill two holes.\\par}\r\n";
    struct Case {
        const char* what;
        int level;
        const char* file;
        std::string bytes;
        int reason;  // 0: no message
        Lines script;
        std::string notes;
    };
    const Lines fullScript = {"G00 X30 Y40 Z5", ")Show Plan View", "G01 Z-3 F100 )Drill(3", "M30"};
    // A script is damaged at the level that reads it, .exm for teach and .tch for wizard, while
    // the notes file serves both levels. Cut files keep their readable part with reason 845; the
    // random bytes give reason 844 and load as nothing. In each case the undamaged file of the
    // pair must still load in full.
    const Case cases[] = {
        {"teach script emptied", kLevelTeach, "Holes.exm", "", 0, {}, notes},
        {"teach script cut short", kLevelTeach, "Holes.exm", script.substr(0, 40), 845,
         {"G00 X30 Y40 Z5", ")Show Plan View", "G01 Z-3"}, notes},
        {"teach script random bytes", kLevelTeach, "Holes.exm", garbage, 844, {}, notes},
        {"wizard script emptied", kLevelWizard, "Holes.tch", "", 0, {}, notes},
        {"wizard script cut short", kLevelWizard, "Holes.tch", "?[X] )X(=1\r\n?[Y] )Y", 845, {"?[X] )X(=1", "?[Y] )Y"},
         notes},
        {"wizard script random bytes", kLevelWizard, "Holes.tch", garbage, 844, {}, notes},
        {"notes emptied", kLevelTeach, "Holes.txt", "", 0, fullScript, ""},
        {"notes cut short", kLevelTeach, "Holes.txt", notes.substr(0, 30), 845, fullScript, notes.substr(0, 30)},
        {"notes random bytes", kLevelWizard, "Holes.txt", garbage, 844, {"?[X] )X(=1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BarFixture f;
        f.Put("Drilling/Holes.exm", script);
        f.Put("Drilling/Holes.tch", "?[X] )X(=1\r\n");
        f.Put("Drilling/Holes.txt", notes);
        // Overwrites one of the three good files written just above, so a case differs from a
        // sound lesson in that file alone.
        f.Put(std::string("Drilling/") + c.file, c.bytes);
        f.Switches.LevelGroup = c.level;
        f.Bar.FileMask = c.level == kLevelTeach ? "*.exm" : "*.tch";
        // Holes is the one lesson of the one topic, so the fill loads it and the damage notice
        // appears during this call.
        f.Run(FillTopicFolders);
        const std::string path = f.Root(std::string("Drilling/") + c.file);
        if (c.reason) {
            // One notice in all, made of the general text, the full path and the reason, joined by
            // two spaces each. A lesson loaded twice would fail here with a second entry.
            EXPECT_EQ(f.Messenger.Texts, Lines{f.Text(843) + "  " + path + "  " + f.Text(c.reason)});
        } else {
            EXPECT_TRUE(f.Messenger.Texts.empty()) << f.Messenger.Texts.front();
        }
        EXPECT_EQ(f.Lesson.Script, c.script);
        EXPECT_EQ(f.Lesson.Notes, c.notes);

        // A run of the lesson stores the page by itself: the file stays.
        LessonBarParts p = f.Parts();
        StorePageClick(p, false);
        EXPECT_EQ(f.Read(std::string("Drilling/") + c.file), c.bytes);
        // Store Page writes what the supervisor sees.
        f.Lesson.Script = {"G00 X1"};
        f.Lesson.Notes = "{\\rtf1 new}";
        StorePageClick(p, true);
        // Checks only that the damaged bytes are gone; the exact content Store Page writes is
        // covered by the next test.
        EXPECT_NE(f.Read(std::string("Drilling/") + c.file), c.bytes);
    }
}

// --- the supervisor's pages and topics ------------------------------------

TEST(LessonPages, StorePageWritesTheLevelsScriptCreatesTheOtherEmptyAndWritesTheNotes) {
    struct Case {
        int level;
        const char* written;
        const char* created;
    };
    for (const Case k : {Case{kLevelWizard, "New.tch", "New.exm"}, Case{kLevelTeach, "New.exm", "New.tch"}}) {
        BarFixture f;
        f.Put("Drilling/Holes.tch");
        f.Switches.LevelGroup = k.level;
        f.Run(FillTopicFolders);
        // Typing a name that is not in the list is how a new page is made; the store takes the
        // name from LessonText.
        f.Bar.LessonText = "New";
        f.Lesson.Script = {"?[X] )Rapid to X(=10", "[NEWCOMMAND]=G00"};
        f.Lesson.Notes = "{\\rtf1 notes}";
        LessonBarParts p = f.Parts();
        StorePageClick(p, true);
        // Each script line is written with "\r\n", the last one included. The notes are written as
        // they stand, with no line end added.
        EXPECT_EQ(f.Read(std::string("Drilling/") + k.written), "?[X] )Rapid to X(=10\r\n[NEWCOMMAND]=G00\r\n")
            << k.level;
        EXPECT_EQ(f.Read(std::string("Drilling/") + k.created), "") << k.level;
        EXPECT_EQ(f.Read("Drilling/New.txt"), "{\\rtf1 notes}") << k.level;
        EXPECT_EQ(f.Shown(), Lines{f.Text(289)}) << k.level;
        EXPECT_EQ(f.Bar.LessonText, "New");
        // The mask is still the default in both cases. At the teach level New is therefore listed
        // because of the empty New.tch created beside New.exm; without that file the new page
        // would not show at the other level.
        EXPECT_EQ(f.Bar.Lessons, (Lines{"Holes", "New"})) << k.level;
    }
}

TEST(LessonPages, StorePageKeepsTheOtherScriptAndSaysNothingWhenARunStoresIt) {
    BarFixture f;
    f.Put("Drilling/Holes.tch", "?[X] )X(=1\r\n");
    f.Put("Drilling/Holes.exm", "G00 X5\r\n");
    f.Run(FillTopicFolders);
    f.Lesson.Script = {"?[Y] )Y(=2"};
    LessonBarParts p = f.Parts();
    // The false argument is the store a run makes: it still overwrites the level's own script,
    // which loaded without damage here, but shows no message box.
    StorePageClick(p, false);
    EXPECT_EQ(f.Read("Drilling/Holes.tch"), "?[Y] )Y(=2\r\n");
    EXPECT_EQ(f.Read("Drilling/Holes.exm"), "G00 X5\r\n");
    EXPECT_TRUE(f.Shown().empty());
}

TEST(LessonPages, NamesThatAreNoPlainFileNameAreRefused) {
    // The names would climb out of the folder, reach into a sub-folder with either kind of slash,
    // or hold a control character. The backslash matters on systems where it is an ordinary
    // character in a file name.
    for (const char* name : {"../x", "a/b", "a\\b", "..", "tab\there", ""}) {
        BarFixture f;
        f.Put("Drilling/Holes.tch");
        f.Run(FillTopicFolders);
        f.Bar.LessonText = name;
        f.Lesson.Notes = "notes";
        LessonBarParts p = f.Parts();
        StorePageClick(p, true);
        EXPECT_EQ(f.Shown(), Lines{f.Text(288)}) << name;
        // Where "../x" would have landed had it been joined to the topic folder: one level up, in
        // the lesson root.
        EXPECT_FALSE(platform::FileExists(f.Root("x.tch"))) << name;
        EXPECT_FALSE(platform::FileExists(f.Dir.File("cncfiles/Fanuc0M/x.tch"))) << name;
        // Listing the whole folder also catches a file stored under a changed or shortened name.
        EXPECT_EQ(platform::ListFolder(f.Root("Drilling"), "*"), Lines{"Holes.tch"}) << name;

        // Empties the record so that the check below sees only the topic command's refusal, 286,
        // and not the page command's 288.
        f.Boxes.Clear();
        f.Bar.TopicText = name;
        f.Run(StoreLessonClick);
        EXPECT_EQ(f.Shown(), Lines{f.Text(286)}) << name;
        EXPECT_EQ(platform::ListFolder(f.Root(), "*", platform::ListWhat::Folders), Lines{"Drilling"}) << name;
        // For a topic the base is the lesson root, so "../x" would have made a folder beside the
        // root.
        EXPECT_FALSE(platform::FolderExists(f.Dir.File("cncfiles/Fanuc0M/x"))) << name;
    }
}

TEST(LessonPages, AScriptThatCannotBeWrittenStoresNoNotes) {
    BarFixture f;
    f.Put("Drilling/Holes.tch");
    f.Run(FillTopicFolders);
    // A folder where the script file would go.
    ASSERT_TRUE(platform::MakeFolders(f.Root("Drilling/Blocked.tch")));
    f.Bar.LessonText = "Blocked";
    f.Lesson.Notes = "notes";
    LessonBarParts p = f.Parts();
    StorePageClick(p, true);
    EXPECT_EQ(f.Shown(), Lines{f.Text(288)});
    // The level's script has to be written first and its failure must end the store. Notes or an
    // empty second script without it would leave half a page behind.
    EXPECT_FALSE(f.Exists("Drilling/Blocked.txt"));
    EXPECT_FALSE(f.Exists("Drilling/Blocked.exm"));
}

TEST(LessonPages, DeletePageRemovesAllThreeFilesAtEitherLevel) {
    BarFixture f;
    f.Put("Drilling/Holes.tch");
    f.Put("Drilling/Holes.exm");
    f.Put("Drilling/Holes.txt");
    f.Put("Drilling/Other.exm");
    f.Put("Drilling/Other.tch");
    f.Switches.LevelGroup = kLevelTeach;
    f.Bar.FileMask = "*.exm";
    f.Run(FillTopicFolders);
    ASSERT_EQ(f.Bar.LessonText, "Holes");
    // The mask shows only .exm files, but the command goes by the lesson's name and removes the
    // .tch, .exm and .txt of Holes. The lists are then refreshed and the next lesson, Other, is
    // chosen.
    f.Run(DeletePageClick);
    EXPECT_EQ(platform::ListFolder(f.Root("Drilling"), "*"), (Lines{"Other.exm", "Other.tch"}));
    EXPECT_EQ(f.Bar.Lessons, Lines{"Other"});
    EXPECT_EQ(f.Bar.LessonText, "Other");
}

TEST(LessonTopics, StoreTopicCreatesAndChoosesItDeleteTopicRemovesOnlyAnEmptyOne) {
    BarFixture f;
    f.Put("Drilling/Holes.tch");
    f.Run(FillTopicFolders);
    f.Bar.TopicText = "Pockets";
    // StoreLessonClick and DeleteLessonClick work on topics, that is folders, and read TopicText;
    // the page commands work on lesson files and read LessonText.
    f.Run(StoreLessonClick);
    EXPECT_EQ(f.Shown(), Lines{f.Text(287)});
    EXPECT_EQ(f.Bar.Topics, (Lines{"Drilling", "Pockets"}));
    EXPECT_EQ(f.Bar.TopicText, "Pockets");
    // A page stored now goes into the new topic.
    f.Bar.LessonText = "First";
    LessonBarParts p = f.Parts();
    StorePageClick(p, false);
    EXPECT_TRUE(f.Exists("Pockets/First.tch"));

    f.Boxes.Clear();
    // Pockets now holds First, so the command answers with 290 and leaves folder and page alone; a
    // topic has to be emptied page by page first.
    f.Run(DeleteLessonClick);
    EXPECT_EQ(f.Shown(), Lines{f.Text(290)});
    EXPECT_TRUE(platform::FolderExists(f.Root("Pockets")));

    f.Boxes.Clear();
    f.Bar.TopicText = "Empty";
    f.Run(StoreLessonClick);
    f.Bar.TopicText = "Empty";
    f.Run(DeleteLessonClick);
    // Creating gives 287 and deleting gives 291, in that order. The record was cleared before, so
    // 290 from the refused deletion is not among them.
    EXPECT_EQ(f.Shown(), (Lines{f.Text(287), f.Text(291)}));
    EXPECT_FALSE(platform::FolderExists(f.Root("Empty")));
    EXPECT_EQ(f.Bar.Topics, (Lines{"Drilling", "Pockets"}));
}

TEST(LessonTopics, ClearEditorEmptiesBothEditorsAndGoesBackToTheFirstLine) {
    BarFixture f;
    f.Editor.SetLines({"G00 X1"});
    f.CurrentLine = 4;
    f.Run(ClearEditorClick);
    EXPECT_TRUE(f.Program().empty());
    EXPECT_EQ(f.CurrentLine, 0);
    // The second editor belongs to a neighbouring part of the program, so the fixture only records
    // that it was asked to clear.
    EXPECT_EQ(f.Neighbours.Calls, Lines{"clear second editor"});
}

// --- levels ---------------------------------------------------------------

TEST(LessonLevels, EachLevelShowsItsListsAndDataEntry) {
    struct Case {
        void (*press)(LessonBarParts&);
        int level;
        const char* mask;
        bool lists, post, dataEntry;
        LevelButton down;
    };
    // The order matters, because the presses run one after another on a single fixture.
    // Post-process does not set a mask of its own: it shows "*.tch" because the wizard level came
    // before it.
    const Case cases[] = {
        {LorvaneButtonClick, kLevelTeach, "*.exm", true, false, false, LevelButton::Teach},
        {WriteButtonClick, kLevelWizard, "*.tch", true, false, true, LevelButton::Write},
        {SelectPostProcessLevel, kLevelPostProcess, "*.tch", false, true, false, LevelButton::PostProcess},
    };
    BarFixture f;
    f.Put("Drilling/Holes.tch");
    f.Run(FillTopicFolders);
    // From teach to wizard to post-process: the last keeps the mask it had.
    for (const Case& k : cases) {
        f.Run(k.press);
        EXPECT_EQ(f.Switches.LevelGroup, k.level);
        EXPECT_EQ(f.Bar.FileMask, k.mask) << k.level;
        EXPECT_EQ(f.Bar.ListsShown, k.lists) << k.level;
        EXPECT_EQ(f.Bar.PostShown, k.post) << k.level;
        EXPECT_EQ(f.Bar.DataEntryShown, k.dataEntry) << k.level;
        EXPECT_EQ(f.Bar.Down, k.down) << k.level;
    }
    EXPECT_EQ(f.Bar.HelpCaption, "POST PROCESS");
    EXPECT_EQ(f.Neighbours.Calls.back(), "dual edit");
    // Write from post-process goes back to one editor.
    f.Neighbours.Calls.clear();
    f.Run(WriteButtonClick);
    EXPECT_EQ(f.Neighbours.Calls.front(), "single edit");
    EXPECT_EQ(f.Bar.EditorCaption, "QUENWICK WIZARDS");
}

TEST(LessonLevels, WriteAtTheWizardLevelRereadsTheLessonWithoutApplyingTheLevelAgain) {
    BarFixture f;
    f.Put("Drilling/Holes.tch", "?[X] )X(=1\r\n");
    f.Run(FillTopicFolders);
    // A marker value: applying the level would write the wizard caption over it, so its survival
    // shows that only the lists were read again.
    f.Bar.EditorCaption = "as it was";
    f.Put("Drilling/Holes.tch", "?[Y] )Y(=2\r\n");
    f.Put("Drilling/Added.tch");
    f.Run(WriteButtonClick);
    EXPECT_EQ(f.Bar.EditorCaption, "as it was");
    EXPECT_EQ(f.Bar.Lessons, (Lines{"Added", "Holes"}));
    // Chosen explicitly, because Added now comes first in the sorted list. The script must then be
    // the rewritten one on disk and not the one loaded before.
    f.Bar.LessonText = "Holes";
    f.Run(CNCComboBoxClick);
    EXPECT_EQ(f.Lesson.Script, Lines{"?[Y] )Y(=2"});
}

TEST(LessonLevels, TeachTicksAutoToolOffsetsOutsideSupervisorModeAndEndsAuthoring) {
    for (const bool supervisor : {false, true}) {
        BarFixture f;
        f.Config.SupervisorMode = supervisor;
        f.Settings.AutoToolOffsets = false;
        f.Lesson.LessonAuthoring = true;
        f.Run(LorvaneButtonClick);
        // The setting starts false. Outside supervisor mode the press turns it on; in supervisor
        // mode it stays as the supervisor left it.
        EXPECT_EQ(f.Settings.AutoToolOffsets, !supervisor);
        EXPECT_FALSE(f.Lesson.LessonAuthoring);
        f.Run(WriteButtonClick);
        // Going back to the wizard level turns authoring on again for a supervisor only, so a
        // student never gets it by moving between the levels.
        EXPECT_EQ(f.Lesson.LessonAuthoring, supervisor);
    }
}

TEST(LessonLevels, AControlSwitchShowsTheNewControlsTopicsAtTheStudentsLevel) {
    struct Case {
        void (*press)(LessonBarParts&);
        int levelAfter;
    };
    // Wizard and teach survive the switch, but post-process does not: ResetToWriteLevel then ends
    // at the teach level, with the second panel hidden and the lesson lists back.
    for (const Case k : {Case{WriteButtonClick, kLevelWizard}, Case{LorvaneButtonClick, kLevelTeach},
                         Case{SelectPostProcessLevel, kLevelTeach}}) {
        BarFixture f;
        f.Put("Drilling/Holes.tch");
        f.Put("Drilling/Holes.exm");
        f.Dir.WriteBytes("cncfiles/Fanuc0T/Quenwick/Facing/Face.tch", "");
        f.Dir.WriteBytes("cncfiles/Fanuc0T/Quenwick/Facing/Face.exm", "G00 X40 Z2\r\n");
        f.Run(FillTopicFolders);
        f.Run(k.press);
        // The folder set has to change before ResetToWriteLevel runs, since the lists it fills
        // come from the set in force at that moment.
        f.Folders = kFanuc0T;
        f.Run(ResetToWriteLevel);
        EXPECT_EQ(f.Switches.LevelGroup, k.levelAfter);
        EXPECT_EQ(f.Bar.Topics, Lines{"Facing"});
        EXPECT_EQ(f.Bar.Lessons, Lines{"Face"});
        EXPECT_EQ(f.Bar.FileMask, k.levelAfter == kLevelTeach ? "*.exm" : "*.tch");
        EXPECT_EQ(f.Bar.DataEntryShown, k.levelAfter == kLevelWizard);
        EXPECT_FALSE(f.Bar.PostShown);
        EXPECT_EQ(f.Bar.Down, k.levelAfter == kLevelTeach ? LevelButton::Teach : LevelButton::Write);
        // The teach lesson of the new control is in the editor.
        EXPECT_EQ(f.Program(), k.levelAfter == kLevelTeach ? Lines{"G00 X40 Z2"} : Lines{});
    }
}

TEST(LessonLevels, TeachAsksBeforeItsLessonReplacesAChangedProgramAndCancelKeepsProgramAndLevel) {
    using platform::Answer;
    struct Case {
        const char* what;
        bool modified, panelShown;
        std::optional<Answer> answer;  // nothing: no question
        bool saveSucceeds;
        bool lessonLoaded;
    };
    // A question comes only for a changed program that the panel does not keep. Yes with a
    // cancelled save dialog counts as Cancel, since going on would lose the program the student
    // wanted to store.
    const Case cases[] = {
        {"unchanged", false, false, std::nullopt, true, true},
        {"panel keeps it", true, true, std::nullopt, true, true},
        {"yes, stored", true, false, Answer::Yes, true, true},
        {"yes, save dialog cancelled", true, false, Answer::Yes, false, false},
        {"no", true, false, Answer::No, true, true},
        {"cancel", true, false, Answer::Cancel, true, false},
    };
    const Lines mine{"G00 X10 Y10", "G01 Z-1 F100"};
    for (const Case& k : cases) {
        BarFixture f;
        f.Put("Drilling/Holes.tch");
        f.Put("Drilling/Holes.exm", "G00 X1\r\n");
        f.Run(FillTopicFolders);
        f.Editor.SetLines(mine);
        f.Editor.SetModified(k.modified);
        f.Switches.ShowMdiPanel1 = k.panelShown;
        f.Neighbours.SaveSucceeds = k.saveSucceeds;
        if (k.answer) f.Boxes.QueueYesNoCancel(*k.answer);
        f.Boxes.Clear();
        f.Neighbours.Calls.clear();
        f.Run(LorvaneButtonClick);
        EXPECT_EQ(f.Shown(), k.answer ? Lines{f.Text(270)} : Lines{}) << k.what;
        const bool saved = std::count(f.Neighbours.Calls.begin(), f.Neighbours.Calls.end(), "save as") > 0;
        // The fixture records "save as" even when the save fails, so this checks that the dialog
        // was opened for Yes, not that it succeeded.
        EXPECT_EQ(saved, k.answer == Answer::Yes) << k.what;
        EXPECT_EQ(f.Program(), k.lessonLoaded ? Lines{"G00 X1"} : mine) << k.what;
        // The question has to be settled before the level changes. A refusal leaves level, pressed
        // button and data entry at the wizard's values, so the bar never shows a level whose
        // lesson was not loaded.
        EXPECT_EQ(f.Switches.LevelGroup, k.lessonLoaded ? kLevelTeach : kLevelWizard) << k.what;
        EXPECT_EQ(f.Bar.Down, k.lessonLoaded ? LevelButton::Teach : LevelButton::Write) << k.what;
        EXPECT_EQ(f.Bar.DataEntryShown, !k.lessonLoaded) << k.what;
        if (!k.lessonLoaded) {
            // The program is still unsaved after a refusal, so the flag must stay set; otherwise
            // the next attempt would replace it without asking.
            EXPECT_TRUE(f.Editor.Modified()) << k.what;
        }
    }
}

TEST(LessonLevels, AtTheTeachLevelAnotherLessonOrAControlSwitchAsksAboutTheChangedLessonProgram) {
    BarFixture f;
    f.Put("Drilling/Holes.exm", "G00 X1\r\n");
    f.Put("Drilling/Other.exm", "G00 X2\r\n");
    f.Dir.WriteBytes("cncfiles/Fanuc0T/Quenwick/Facing/Face.exm", "G00 X40 Z2\r\n");
    f.Run(FillTopicFolders);
    f.Run(LorvaneButtonClick);
    ASSERT_EQ(f.Program(), Lines{"G00 X1"});
    // The student works on the lesson's program, then picks another lesson.
    f.Editor.SetLines({"G00 X1", "G01 X5 F100"});
    // The flag is set by hand to stand for the student's typing, after the lines are in place.
    f.Editor.SetModified(true);
    f.Bar.LessonText = "Other";
    f.Boxes.QueueYesNoCancel(platform::Answer::Cancel);
    f.Run(CNCComboBoxClick);
    EXPECT_EQ(f.Shown(), Lines{f.Text(270)});
    EXPECT_EQ(f.Program(), (Lines{"G00 X1", "G01 X5 F100"}));
    // A refused lesson must not replace the script behind the editor either, or program and lesson
    // script would no longer belong together.
    EXPECT_EQ(f.LessonScript, Lines{"G00 X1"});

    // A control switch kept at the teach level: Cancel keeps the program and
    // shows the new control's lessons at the wizard level instead.
    f.Boxes.Clear();
    f.Boxes.QueueYesNoCancel(platform::Answer::Cancel);
    f.Folders = kFanuc0T;
    // Staying at the teach level would need the new control's lesson in the editor. With that
    // refused, the switch itself still goes through and only the level gives way.
    f.Run(ResetToWriteLevel);
    EXPECT_EQ(f.Shown(), Lines{f.Text(270)});
    EXPECT_EQ(f.Program(), (Lines{"G00 X1", "G01 X5 F100"}));
    EXPECT_EQ(f.Switches.LevelGroup, kLevelWizard);
    EXPECT_EQ(f.Bar.Down, LevelButton::Write);
    EXPECT_EQ(f.Bar.Topics, Lines{"Facing"});

    // No drops it, once: the lesson comes in with one question.
    f.Boxes.Clear();
    f.Boxes.QueueYesNoCancel(platform::Answer::No);
    f.Run(LorvaneButtonClick);
    // The press both changes the level and loads a lesson; the answer given once has to hold for
    // the whole step, or the student would be asked twice.
    EXPECT_EQ(f.Shown(), Lines{f.Text(270)});
    EXPECT_EQ(f.Program(), Lines{"G00 X40 Z2"});
}

// --- the lessons menu -----------------------------------------------------

TEST(LessonsMenu, TheLessonsItemAsksBeforeTakingOverAProgramAndEmptiesTheListsWithoutARoot) {
    BarFixture f;
    f.Put("Drilling/Holes.tch");
    f.Config.SupervisorMode = true;
    f.Editor.SetLines({"G00 X1"});
    // Refuses the takeover. The lists then stay unfilled and authoring stays off, although
    // supervisor mode is on.
    f.Boxes.QueueYesNo(false);
    f.Run(Lorvane1Click);
    EXPECT_EQ(f.Shown(), Lines{f.Text(612)});
    EXPECT_FALSE(f.Lesson.LessonAuthoring);
    EXPECT_TRUE(f.Bar.Topics.empty());

    f.Boxes.Clear();
    f.Run(Lorvane1Click);
    EXPECT_TRUE(f.Lesson.LessonAuthoring);
    EXPECT_EQ(f.Bar.Topics, Lines{"Drilling"});
    EXPECT_EQ(f.Bar.Lessons, Lines{"Holes"});

    // With an empty editor there is nothing to take over, so the item asks nothing. It goes
    // straight to filling the lists, which come out empty because the new control has no lesson
    // root.
    f.Editor.SetLines({});
    f.Boxes.Clear();
    f.Folders = kFanuc0T;
    f.Run(Lorvane1Click);
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_TRUE(f.Bar.Topics.empty());
    EXPECT_TRUE(f.Bar.Lessons.empty());
}

// --- automatic entry ------------------------------------------------------

TEST(LessonAutoEntry, TheTimerEntersEveryDefaultThenClosesTheMemoAndStartsTheRunInOneTick) {
    BarFixture f;
    // In a prompt line the text between ")" and "(" is shown in the memo and the text after "=" is
    // the default, so the first prompt shows "Rapid to X" and enters 10. A [NEWCOMMAND] line
    // starts a new program line and needs no tick of its own.
    f.Lesson.Script = {"[NEWCOMMAND]=G00", "?[X] )Rapid to X(=10", "?[Y] )Rapid to Y(=20", "[NEWCOMMAND]=G01",
                       "?[Z] )Feed to Z(=-5"};
    f.Bar.TimerEnabled = false;
    f.Run(StartAutomaticEntry);
    EXPECT_TRUE(f.Bar.TimerEnabled);
    EXPECT_FALSE(f.Lesson.CancelEnabled);
    // Starting already shows the first prompt, so its memo is recorded before any tick; the loop
    // adds the ones that follow.
    Lines memos{f.Lesson.Memo.empty() ? "" : f.Lesson.Memo.back()};
    int ticks = 0;
    // The limit only keeps a timer that never stops from hanging the test; the expected count is
    // checked below.
    while (f.Bar.TimerEnabled && ticks < 20) {
        f.Run(QuenwickTimerTimer);
        ++ticks;
        if (f.Bar.TimerEnabled) {
            memos.push_back(f.Lesson.Memo.empty() ? "" : f.Lesson.Memo.back());
            EXPECT_FALSE(f.Lesson.CancelEnabled);
            EXPECT_TRUE(f.Lesson.MemoVisible);
            // Cycle start must not be pressed while prompts are still open, or the run would begin
            // with an unfinished program.
            EXPECT_EQ(f.Neighbours.Calls, Lines{}) << ticks;
        }
    }
    EXPECT_EQ(memos, (Lines{"Rapid to X", "Rapid to Y", "Feed to Z", "End of Command"}));
    // The tick after "End of Command" closes the memo and presses Cycle
    // Start.
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(f.Lesson.MemoVisible);
    EXPECT_FALSE(f.Lesson.AutoEntry);
    EXPECT_EQ(f.Neighbours.Calls, Lines{"cycle start"});
    EXPECT_EQ(f.Program(), (Lines{"G00 X10 Y20", "G01 Z-5"}));

    // An idle tick gives Cancel back and stops the timer: with no entry
    // going on it has nothing to do.
    f.Bar.TimerEnabled = true;
    f.Run(QuenwickTimerTimer);
    EXPECT_TRUE(f.Lesson.CancelEnabled);
    EXPECT_FALSE(f.Bar.TimerEnabled);
}

TEST(LessonAutoEntry, OutsideEditModeTheTimerStopsAfterOneMessageAndStartsNothing) {
    BarFixture f;
    f.Lesson.Script = {"?[X] )Rapid to X(=10"};
    f.MachineMode = 2;
    f.Run(StartAutomaticEntry);
    // No tick is run in this test: StartAutomaticEntry itself meets the wrong mode, gives the one
    // message and leaves the timer off. A timer left on could repeat the message at each tick.
    EXPECT_FALSE(f.Bar.TimerEnabled);
    EXPECT_FALSE(f.Lesson.AutoEntry);
    EXPECT_EQ(f.Messenger.Texts, Lines{f.Text(686)});
    EXPECT_EQ(f.Neighbours.Calls, Lines{});
}

}  // namespace
}  // namespace trunovo::lessons::testing
