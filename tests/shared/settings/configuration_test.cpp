/*
 * Checks how the configuration file is built from the settings and read back into them. The file
 * is a flat list in which a key line is followed by its value line. LoadSettings applies such
 * lines to a state and fits windows to the given screen, and BuildConfigurationLines turns the
 * state and the checked control into lines again. A golden file pins the order and the round trip,
 * a table covers the reading rules, and the later tests deal with the supervisor password,
 * unusable numbers and the places the file is saved to.
 */
#include "shared/settings/configuration.h"

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "support/temp_folder.h"

namespace trunovo::shared {
namespace {

// The expected sizes below follow from these numbers, for example a height of 768 - 40 = 728 when
// the saved size is not used.
const ScreenGeometry kScreen{1024, 768, 40};

// The state the golden file was written from.
ConfigurationState FullState() {
    ConfigurationState s;
    s.MetricUnits = 0;
    s.MachineFileName = "Milling";
    s.TurningMode = 1;
    s.LastMillingPost = 2;
    s.LastTurningPost = 3;
    s.CncDir = "/home/student/trunovo";
    s.Language = "Deutsch";
    s.SelectFanucPanel = true;
    s.HelpWindow = {10, 20, 300, 400};
    s.PendantWindow = {30, 40, 200, 200};
    s.CalculatorWindow = {50, 60, 0, 0};
    s.AutoStore = true;
    s.ToolLibraryWindow = {70, 80, 0, 0};
    // Each name carries its own index, M0, M1 and so on, so swapped or shifted slots show up.
    for (int k = 0; k < kControlMachineFileCount; ++k) s.ControlMachineFiles[k] = "M" + std::to_string(k);
    s.LessonWindow = {101, 102, 300, 400};
    s.LessonSupervisor = {10, 20, 203, 204};
    s.DesignWindow = {5, 6, 600, 500};
    s.EditorDividerX = 320;
    s.EditorDividerY = 240;
    s.EditorFontName = "Courier New";
    s.MainWidth = s.RememberedMainWidth = 900;
    s.MainHeight = s.RememberedMainHeight = 650;
    s.EditorBelow = false;
    // A negative colour makes sure the value is written and read back with its sign.
    s.EditorFontColour = -16777208;
    s.EditorFontSize = 12;
    s.EditorFontBold = true;
    s.MachineLinkMenuVisible = false;
    return s;
}

std::vector<std::string> Golden() {
    return *platform::ReadTextLines(std::string(TRUNOVO_TEST_DATA) + "/shared/cases/configuration/full/Pellith.Cfg");
}

TEST(Configuration, WritesAllItemsInFileOrderAsTheGoldenFile) {
    ConfigurationState s = FullState();
    ControlSelection control{ControlType::Fanuc21iT};
    EXPECT_EQ(BuildConfigurationLines(s, control, kScreen), Golden());
    // The lesson window's place went into the ordinary slot.
    EXPECT_EQ(s.LessonOrdinary.Left, 101);
}

TEST(Configuration, RoundTripKeepsTheState) {
    ConfigurationState read;
    // The sizes are set before loading because LoadSettings uses a window's width to keep it on
    // the screen.
    read.HelpWindow.Width = 300;
    read.HelpWindow.Height = 400;
    read.PendantWindow = {0, 0, 200, 200};
    LoadSettings(Golden(), kScreen, read);
    ConfigurationState again = read;
    // The language and the calculator's place are written but never read back.
    again.Language = "Deutsch";
    again.CalculatorWindow = {50, 60, 0, 0};
    // Loading leaves the control as a keyword in LastControl. It has to be turned back into a
    // control before the state can be written again.
    ControlSelection control{ControlOfKeyword(read.LastControl)};
    EXPECT_EQ(BuildConfigurationLines(again, control, kScreen), Golden());
    EXPECT_EQ(read.LastControl, "FANUC21iT");
    EXPECT_EQ(read.MetricUnits, 0);
    EXPECT_EQ(read.TurningMode, 1);
    EXPECT_EQ(read.ControlMachineFiles[11], "M11");
    EXPECT_EQ(read.LessonWindow.Width, 300);
    EXPECT_EQ(read.LessonSupervisor.Left, 10);
    EXPECT_FALSE(read.EditorBelow);
    EXPECT_TRUE(read.AutoStore);
    EXPECT_FALSE(read.MachineLinkMenuVisible);
}

TEST(Configuration, EmptyFileGivesTheDefaults) {
    ConfigurationState s;
    // The values set here differ from the defaults, so getting the defaults back shows that
    // loading resets them even when the file names no key. The window's place is not reset and
    // stays at 33.
    s.MetricUnits = 0;
    s.TurningMode = 1;
    s.LastMillingPost = 7;
    s.SelectFanucPanel = true;
    s.HelpWindow.Left = 33;
    LoadSettings({}, kScreen, s);
    EXPECT_EQ(s.MetricUnits, 1);
    EXPECT_EQ(s.TurningMode, 0);
    EXPECT_EQ(s.LastMillingPost, 1);
    EXPECT_EQ(s.LastTurningPost, 1);
    EXPECT_FALSE(s.SelectFanucPanel);
    EXPECT_EQ(s.HelpWindow.Left, 33);
    EXPECT_FALSE(s.ScreenChanged);
}

TEST(Configuration, ReadingRules) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        // Presets the state before loading; nullptr where the defaults will do.
        std::function<void(ConfigurationState&)> before;
        std::function<void(const ConfigurationState&)> check;
    };
    // The lines of a case are the whole file, key and value in turn, and each case is read into a
    // fresh state.
    const Case cases[] = {
        {"FsnotBold leaves a bold font bold",
         {"CNCEDITFONTBOLD", "FsnotBold"},
         [](auto& s) { s.EditorFontBold = true; },
         [](const auto& s) { EXPECT_TRUE(s.EditorFontBold); }},
        {"left 900 width 300 on a 1024 screen: help, pendant and lesson move, tool library and design keep",
         {"CNCHELPLEFT", "900", "PENDANTFORMLEFT", "900", "LORVANEFORMLEFT", "900", "CNCDISPLAYLEFT", "900",
          "DRAVENTALEFT", "900"},
         [](auto& s) {
             // At width 300 the furthest left edge that still fits is 1024 - 300 = 724. The last
             // two windows get the same width, which shows that their 900 is kept on purpose and
             // not for want of a size.
             s.HelpWindow.Width = s.PendantWindow.Width = s.LessonWindow.Width = 300;
             s.ToolLibraryWindow.Width = s.DesignWindow.Width = 300;
         },
         [](const auto& s) {
             EXPECT_EQ(s.HelpWindow.Left, 724);
             EXPECT_EQ(s.PendantWindow.Left, 724);
             EXPECT_EQ(s.LessonWindow.Left, 724);
             // The lesson window's place is held a second time in the ordinary slot, which must
             // get the corrected 724 and not the 900 from the file.
             EXPECT_EQ(s.LessonOrdinary.Left, 724);
             EXPECT_EQ(s.ToolLibraryWindow.Left, 900);
             EXPECT_EQ(s.DesignWindow.Left, 900);
         }},
        {"MAINWIDTH 100 gives a quarter of the screen",
         {"MAINWIDTH", "100"},
         nullptr,
         [](const auto& s) {
             // A quarter of 1024 is 256, the lower bound for the width, and 100 lies below it. The
             // remembered width takes the corrected value too.
             EXPECT_EQ(s.MainWidth, 256);
             EXPECT_EQ(s.RememberedMainWidth, 256);
         }},
        {"MAINWIDTH and MAINHEIGHT are capped",
         {"MAINWIDTH", "5000", "MAINHEIGHT", "5000"},
         nullptr,
         [](const auto& s) {
             EXPECT_EQ(s.MainWidth, 1024);
             // The cap on the height is 748, below the full 768 but above the 728 used when the
             // screen has changed.
             EXPECT_EQ(s.MainHeight, 768 - 20);
         }},
        {"a file from another screen ignores the saved size",
         {"MAINWIDTH", "800", "MAINHEIGHT", "600", "SCREENHEIGHT", "1200", "SCREENWIDTH", "1600"},
         nullptr,
         [](const auto& s) {
             // The file's 1600 by 1200 does not match 1024 by 768, so the saved 800 by 600 gives
             // way to 1024 by 728. The screen keys come after the size keys, so a size already
             // read must still be dropped. The dividers go to the middle: 1024 / 2 = 512 and 728 /
             // 2 = 364.
             EXPECT_TRUE(s.ScreenChanged);
             EXPECT_EQ(s.MainWidth, 1024);
             EXPECT_EQ(s.MainHeight, 728);
             EXPECT_EQ(s.RememberedMainHeight, 728);
             EXPECT_EQ(s.EditorDividerX, 512);
             EXPECT_EQ(s.EditorDividerY, 364);
             EXPECT_EQ(s.SingleEditWidth, 1024);
             EXPECT_EQ(s.SingleEditHeight, 728);
         }},
        {"factory folder names the start folder when started elsewhere",
         {"CNCDIR", "C:\\TRUNOVOV5_0"},
         [](auto& s) { s.StartFolder = "/opt/trunovo"; },
         [](const auto& s) { EXPECT_EQ(s.CncDir, "/opt/trunovo"); }},
        {"factory folder stays as written when started there",
         {"CNCDIR", "C:\\TRUNOVOV5_0"},
         [](auto& s) { s.StartFolder = "c:\\trunovov5_0"; },
         [](const auto& s) { EXPECT_EQ(s.CncDir, "C:\\TRUNOVOV5_0"); }},
        {"a value line that equals a key acts as that key too",
         {"LASTCONTROL", "LASTMILLINGPOST", "4"},
         nullptr,
         [](const auto& s) {
             // The scan does not skip a value line: LASTMILLINGPOST is stored as the value of
             // LASTCONTROL and is then met again as a key that takes the 4.
             EXPECT_EQ(s.LastControl, "LASTMILLINGPOST");
             EXPECT_EQ(s.LastMillingPost, 4);
         }},
        {"later lines win; a key on the last line and a non-number are ignored",
         {"UNITS", "INCHES", "UNITS", "METRIC", "LASTTURNINGPOST", "x1", "MACHINETYPE"},
         [](auto& s) { s.MachineFileName = "Kept"; },
         [](const auto& s) {
             // The second UNITS pair overrides the first, x1 leaves the default 1 in place, and
             // MACHINETYPE has no line after it to take a value from.
             EXPECT_EQ(s.MetricUnits, 1);
             EXPECT_EQ(s.LastTurningPost, 1);
             EXPECT_EQ(s.MachineFileName, "Kept");
         }},
        {"keys compare whole lines, case and blanks included",
         {"units", "INCHES", "UNITS ", "INCHES", "TURNORMILL", "turning"},
         nullptr,
         [](const auto& s) {
             // Neither small letters nor a trailing blank make a UNITS key, and the value
             // "turning" in small letters does not switch turning mode on.
             EXPECT_EQ(s.MetricUnits, 1);
             EXPECT_EQ(s.TurningMode, 0);
         }},
        {"the calculator's place is not restored",
         {"CALCFORMLEFT", "77", "CALCFORMTOP", "88"},
         nullptr,
         [](const auto& s) { EXPECT_EQ(s.CalculatorWindow.Left, 0); }},
        {"LANGUAGE is ignored when read",
         {"LANGUAGE", "Deutsch"},
         [](auto& s) { s.Language = "English"; },
         [](const auto& s) { EXPECT_EQ(s.Language, "English"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigurationState s;
        if (c.before) c.before(s);
        LoadSettings(c.lines, kScreen, s);
        c.check(s);
    }
}

TEST(Configuration, MachineLinkOffSurvivesASaveWithoutChanges) {
    ConfigurationState s;
    LoadSettings({"MACHINELINK", "OFF"}, kScreen, s);
    const auto lines = BuildConfigurationLines(s, ControlSelection{}, kScreen);
    // That is 54 keys with one value line each. The fixed positions checked here hold only because
    // a key is written even when its value is empty.
    ASSERT_EQ(lines.size(), 108u);
    EXPECT_EQ(lines[106], "MACHINELINK");
    EXPECT_EQ(lines[107], "OFF");
    // With no control checked LASTCONTROL still has its (empty) value line.
    EXPECT_EQ(lines[6], "LASTCONTROL");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "LASTMILLINGPOST");
}

TEST(Configuration, ControlKeywordsMatchExactly) {
    EXPECT_EQ(ControlOfKeyword("FANUC21iM"), ControlType::Fanuc21iM);
    // One letter in the other case is enough to miss, and a miss gives no control instead of a
    // default one.
    EXPECT_EQ(ControlOfKeyword("FANUC21IM"), std::nullopt);
    EXPECT_EQ(ControlOfKeyword(""), std::nullopt);
    EXPECT_STREQ(ControlKeyword(ControlType::CNCGravik), "CNCGRAVIK");
    for (ControlType t : {ControlType::FanucMill1, ControlType::HeidenHainISO1, ControlType::Siemens802DMill})
        EXPECT_EQ(ControlOfKeyword(ControlKeyword(t)), t);
}

TEST(Configuration, PasswordIsStoredHashedAndALegacyPlainValueIsRehashed) {
    ConfigurationState s;
    LoadSettings({"PASS", "Teacher"}, kScreen, s);
    // A plain value from the file is hashed while loading. The PBKDF2$ prefix is what marks a
    // stored value as a hash.
    EXPECT_NE(s.SupervisorPassword, "Teacher");
    EXPECT_EQ(s.SupervisorPassword.rfind("PBKDF2$", 0), 0u);
    // Letter case does not count in a password: Teacher was hashed, and both teacher and TEACHER
    // match it.
    EXPECT_TRUE(PasswordMatches(s.SupervisorPassword, "teacher"));
    EXPECT_TRUE(PasswordMatches(s.SupervisorPassword, "TEACHER"));
    EXPECT_FALSE(PasswordMatches(s.SupervisorPassword, "pupil"));
    EXPECT_FALSE(PasswordMatches(s.SupervisorPassword, ""));

    const auto lines = BuildConfigurationLines(s, ControlSelection{}, kScreen);
    // Index 23 is the value line of PASS. The hash is what gets written, and the plain text must
    // not stand on any other line either.
    EXPECT_EQ(lines[23], s.SupervisorPassword);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Teacher"), lines.end());

    // Two hashes of one password differ (salted) and both match.
    const std::string again = HashPassword("Teacher");
    // This is why a password is checked with PasswordMatches and not by comparing two hashes as
    // strings.
    EXPECT_NE(again, s.SupervisorPassword);
    EXPECT_TRUE(PasswordMatches(again, "teacher"));

    // An empty password stays empty and opens nothing, not even to an
    // empty text.
    ConfigurationState empty;
    LoadSettings({"PASS", ""}, kScreen, empty);
    EXPECT_EQ(empty.SupervisorPassword, "");
    EXPECT_FALSE(PasswordMatches("", ""));
    EXPECT_FALSE(PasswordMatches("", "x"));
    // A damaged hash matches nothing.
    EXPECT_FALSE(PasswordMatches("PBKDF2$x$00$00", "teacher"));
    EXPECT_FALSE(PasswordMatches("PBKDF2$", ""));
}

// The installation is shipped with no supervisor password and no password
// anybody could read in the documents: a class pressing OK, with the field
// empty or with any text, is not given the teacher's rights until a teacher
// writes a password of their own into the configuration.
TEST(Configuration, TheShippedInstallationGivesNoSupervisorModeUntilATeacherSetsAPassword) {
    const auto lines = platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/Pellith.Cfg");
    // Ends the test when the file cannot be read, before the optional is dereferenced.
    ASSERT_TRUE(lines.has_value());
    ConfigurationState s;
    LoadSettings(*lines, kScreen, s);
    EXPECT_EQ(s.SupervisorPassword, "");
    for (const char* typed : {"", "teacher", "TEACHER", "supervisor"}) EXPECT_FALSE(PasswordMatches(s.SupervisorPassword, typed)) << typed;
}

// The format indices are indices into a list: one below 0 or no whole
// number is named, with the sizes cut, in one message naming the file, and
// the default 1 stands. An index beyond a list is left to the list.
TEST(Configuration, AFormatIndexThatIsNoIndexIsNamedWithTheFileAndDefaults) {
    MessageTable messages;  // empty: each message reads "Message <n>"
    RecordingMessenger messenger;
    ConfigurationState s;
    // Starting from 5 shows that a refused index goes to the default 1 and does not keep the
    // earlier value.
    s.LastMillingPost = s.LastTurningPost = 5;
    LoadConfigurationFile({"LASTMILLINGPOST", "-2", "LASTTURNINGPOST", "x", "CNCEDITFONTSIZE", "500"}, "/cfg",
                          kScreen, s, messages, messenger);
    EXPECT_EQ(s.LastMillingPost, 1);
    EXPECT_EQ(s.LastTurningPost, 1);
    // The size is cut to the upper limit 72, unlike an unusable index, which falls back to its
    // default.
    EXPECT_EQ(s.EditorFontSize, 72);
    // Three findings are joined by semicolons behind the file's name: -2 is below the bound 0
    // (message 582), x is no number (message 775), and 500 is over the bound 72 (message 581).
    EXPECT_EQ(messenger.Texts,
              std::vector<std::string>{"/cfg  LASTMILLINGPOST =-2  Message 582 0;  LASTTURNINGPOST =x  Message 775;  "
                                       "CNCEDITFONTSIZE =500  Message 581 72"});

    RecordingMessenger quiet;
    // No list is at hand to check the 7 against, so it passes. A blank before the 0 does no harm,
    // and 0 itself is the lowest index allowed.
    LoadConfigurationFile({"LASTMILLINGPOST", "7", "LASTTURNINGPOST", " 0"}, "/cfg", kScreen, s, messages, quiet);
    EXPECT_EQ(s.LastMillingPost, 7);
    EXPECT_EQ(s.LastTurningPost, 0);
    EXPECT_TRUE(quiet.Texts.empty());
}

TEST(Configuration, WriterPlacesTheFileAndReportsAMissingFolder) {
    testing::TempFolder dir;
    MessageTable messages;
    RecordingMessenger messenger;
    ConfigurationState s;
    s.CncDir = dir.Path();
    // The start folder is named but not created yet. The saves before supervisor mode is switched
    // on report nothing about it.
    s.StartFolder = dir.File("start");

    // While a program runs, the timer's save does nothing at all, so no file appears.
    SavePellithTimerTimer(s, ControlSelection{}, kScreen, /*programRunning=*/true, messages, messenger);
    EXPECT_FALSE(platform::ReadTextLines(dir.File("Pellith.Cfg")).has_value());

    SavePellithTimerTimer(s, ControlSelection{}, kScreen, false, messages, messenger);
    EXPECT_EQ(platform::ReadTextLines(dir.File("Pellith.Cfg"))->size(), 108u);
    EXPECT_TRUE(messenger.Texts.empty());

    // Students' folder missing: message 286; in supervisor mode the start folder still gets its copy.
    dir.WriteBytes("start/keep", "");
    // The keep file has brought the start folder into being, while this folder does not exist. The
    // failed write to it must not stop the second write to the start folder.
    s.CncDir = dir.File("gone");
    s.SupervisorMode = true;
    SavePellithTimerTimer(s, ControlSelection{}, kScreen, false, messages, messenger);
    EXPECT_EQ(messenger.Texts, std::vector<std::string>{"Message 286"});
    EXPECT_TRUE(platform::ReadTextLines(dir.File("start/Pellith.Cfg")).has_value());
}

}  // namespace
}  // namespace trunovo::shared
