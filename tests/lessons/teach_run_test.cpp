// Teach lessons: the lesson's program put into the editor beside its lesson
// lines, the hooks the runners call, and a whole run of a small lesson
// without windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "interpreter/driver/headless_run.h"
#include "lesson_fixture.h"
#include "lessons/teach_run.h"

namespace trunovo::lessons {
namespace {

using Lines = std::vector<std::string>;

// The hooks on a plain queue of lines.
struct Hooks {
    Hooks() = default;
    TeachRunParts Parts() { return {Lesson, Delimiters, CurrentLine, Commands, CommandWait, Neighbours}; }

    LessonState Lesson;
    std::optional<services::LessonDelimiterPair> Delimiters = services::LessonDelimiterPair{')', '('};
    int CurrentLine = 3;
    Lines Queue;
    shared::NumberStyle Numbers;
    interpreter::CommandWriter Commands{[this](const std::string& line) { Queue.push_back(line); }, Numbers};
    bool CommandWait = false;
    testing::RecordingNeighbours Neighbours;
};

// A lesson with a message-only line between its first two program lines.
const Lines kLesson = {
    "[BILLET] X100 Y100 Z20",
    "G00 X0 Y0 Z5",
    ")Show Plan View",
    "G01 X10 F100 )Drill the hole(4",
    "?[X] )never a lesson line(=1",
    "M30",
};

TEST(TeachRun, InsertLessonPutsProgramTextInTheEditorAndEveryPlainLineInTheScript) {
    testing::LessonFixture f;
    f.Lesson.Script = kLesson;
    f.LessonScript = {"old"};
    LessonContext c = f.Context();
    InsertLessonClick(c);
    EXPECT_EQ(f.Program(), (Lines{"G00 X0 Y0 Z5", "G01 X10 F100 ", "M30"}));
    EXPECT_EQ(f.LessonScript, (Lines{"G00 X0 Y0 Z5", ")Show Plan View", "G01 X10 F100 )Drill the hole(4", "M30"}));
}

TEST(TeachRun, ProgramLinesNamingAViewButtonPressItAndHoldTheRun) {
    struct Case {
        const char* line;
        bool pressed;
    };
    for (const Case k : {Case{"[Show Plan View", true}, Case{"  [ show plan view ", true},
                         Case{"[Show Plan View]", true}, Case{"[Show Plan View] G01", false},
                         Case{")Show Plan View", false}, Case{"[Show Plan", false}}) {
        Hooks h;
        TeachRunParts p = h.Parts();
        ExecuteLessonViewCommand(p, k.line);
        EXPECT_EQ(h.Neighbours.Pressed, k.pressed ? std::vector{LessonButton::PlanView} : std::vector<LessonButton>{})
            << k.line;
        EXPECT_EQ(h.CommandWait, k.pressed) << k.line;
        EXPECT_EQ(h.Queue, k.pressed ? Lines{"COMMANDACTIVE"} : Lines{}) << k.line;
    }
}

TEST(TeachRun, LessonLinesPressButtonsAndQueueTheirMessages) {
    struct Case {
        const char* line;
        std::vector<LessonButton> pressed;
        Lines queued;
    };
    const Case cases[] = {
        {")Show Plan View", {LessonButton::PlanView}, {"LORVANE DWELL", "0.000", "Show Plan View", "3"}},
        {") show 3d graphics", {LessonButton::View3d}, {"LORVANE DWELL", "0.000", " show 3d graphics", "3"}},
        {")AUTO", {LessonButton::Auto}, {"LORVANE DWELL", "0.000", "AUTO", "3"}},
        // The single-step button shows no caption: the opener alone.
        {")", {LessonButton::SingleStep}, {"LORVANE DWELL", "0.000", "", "3"}},
        {"G01 X10 )Drill the hole(4", {}, {"LORVANE DWELL", "4.000", "Drill the hole", "3"}},
        {")Wait(2.5", {}, {"LORVANE DWELL", "2.500", "Wait", "3"}},
        // Seconds that are no number wait for nothing and say nothing.
        {")Look(soon", {}, {"LORVANE DWELL", "0.000", "Look", "3"}},
        {"G01 X10", {}, {}},
    };
    for (const Case& k : cases) {
        Hooks h;
        TeachRunParts p = h.Parts();
        EXPECT_EQ(ExecuteCommentViewCommand(p, k.line), !k.pressed.empty()) << k.line;
        EXPECT_EQ(h.Lesson.ViewCommandSeen, !k.pressed.empty()) << k.line;
        EXPECT_EQ(h.Neighbours.Pressed, k.pressed) << k.line;
        EXPECT_EQ(h.Queue, k.queued) << k.line;
        EXPECT_FALSE(h.CommandWait);
    }
}

// The buttons are compared with what they show now; no delimiters yet
// means no lesson line is a command or a message.
TEST(TeachRun, CommandsFollowTheShownTextsAndNeedDelimiters) {
    Hooks h;
    h.Neighbours.Renamed[LessonButton::PlanView] = "Plan";
    TeachRunParts p = h.Parts();
    EXPECT_FALSE(ExecuteCommentViewCommand(p, ")Show Plan View"));
    EXPECT_TRUE(ExecuteCommentViewCommand(p, ")plan"));
    EXPECT_EQ(h.Neighbours.Pressed, std::vector{LessonButton::PlanView});
    h.Neighbours.Pressed.clear();
    h.Queue.clear();
    h.Delimiters.reset();
    EXPECT_FALSE(ExecuteCommentViewCommand(p, ")Show Plan View"));
    EXPECT_TRUE(h.Queue.empty());
    EXPECT_TRUE(h.Neighbours.Pressed.empty());
}

TEST(TeachRun, PrepareExampleRunActsAtTheTeachLevelOnly) {
    for (const int level : {1, 2}) {
        testing::LessonFixture f;
        f.Switches.LevelGroup = level;
        f.Lesson.Script = kLesson;
        f.Lesson.LessonAuthoring = true;
        f.CurrentLine = 5;
        LessonContext c = f.Context();
        PrepareExampleRun(c);
        EXPECT_EQ(f.CurrentLine, level == 1 ? 0 : 5);
        EXPECT_EQ(f.Neighbours.Calls, (level == 1 ? Lines{"store and reload", "lesson directives 6"} : Lines{}));
    }
}

// The whole lesson on a Fanuc mill at the teach level: the message-only
// line pairs with the second program line, so that line meets two lesson
// lines and every later pairing moves by one.
TEST(TeachRun, AHeadlessTeachRunShowsThePairingShift) {
    testing::LessonFixture f;
    f.Lesson.Script = kLesson;
    LessonContext c = f.Context();
    InsertLessonClick(c);

    interpreter::HeadlessRun run;
    run.Options.DataFolder = TRUNOVO_DATA;
    run.LoadProgram(f.Program());
    run.Host.Switches().LevelGroup = 1;
    run.Host.LessonScript() = f.LessonScript;
    TeachRunParts parts{f.Lesson, f.Delimiters, run.State.CurrentLine, run.Context.Commands, run.Sim.CommandWait,
                        f.Neighbours};
    Lines met;
    run.OnLessonLine = [&](const std::string& line) {
        met.push_back(std::to_string(run.State.CurrentLine) + " " + line);
        return ExecuteCommentViewCommand(parts, line);
    };
    ASSERT_EQ(run.RunToEnd(), interpreter::RunEnd::Normal) << ::testing::PrintToString(run.Shown);

    EXPECT_EQ(std::vector(met.begin(), met.begin() + 4),
              (Lines{"0 G00 X0 Y0 Z5", "1 )Show Plan View", "1 G01 X10 F100 )Drill the hole(4", "2 M30"}));
    EXPECT_EQ(f.Neighbours.Pressed, std::vector{LessonButton::PlanView});
    EXPECT_EQ(run.Host.LessonScript(), (Lines{"G00 X0 Y0 Z5", "G01 X10 F100 )Drill the hole(4", "M30"}));
    const auto dwell = [&](const Lines& lines) {
        return std::search(run.Output.begin(), run.Output.end(), lines.begin(), lines.end()) != run.Output.end();
    };
    EXPECT_TRUE(dwell({"LORVANE DWELL", "0.000", "Show Plan View", "1"}));
    EXPECT_TRUE(dwell({"LORVANE DWELL", "4.000", "Drill the hole", "1"}));
    EXPECT_TRUE(run.Shown.empty());
}

}  // namespace
}  // namespace trunovo::lessons
