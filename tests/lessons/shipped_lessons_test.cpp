// Every lesson the installation ships runs to its end in the program: its
// wizard with the defaults it offers, and its teach lesson, without a
// message on the way.
#include <gtest/gtest.h>

#include <QComboBox>

#include "app/program_widgets.h"
#include "app/ui/editor_widget.h"
#include "lesson_lists.h"
#include "app/ui/main_panels.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;
using lessons::testing::ListItems;
using lessons::testing::PickFromList;

// The program started on the installation with its program folders.
struct ShippedLessons : StartedProgramTest {
    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", Dir.Path()));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Boxes.Clear();
    }
    bool RunToEnd() {
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int tick = 0; tick < 200000 && Program->App().ProgramRunning; ++tick) {
            timer.Tick();
            // A lesson's message is shown, not waited for.
            Program->Simulation().State().DwellLength = 0;
        }
        return !Program->App().ProgramRunning;
    }
    void RunEveryLesson(const char* control) {
        Choose(control);
        auto* topics = Find<QComboBox>(*Program, "Folders");
        auto* lessons = Find<QComboBox>(*Program, "CNCComboBox");
        ASSERT_GT(topics->count(), 0) << control;
        int ran = 0;
        for (const std::string& topic : ListItems(topics)) {
            Click(*Program, "WriteButton");
            PickFromList(topics, topic);
            for (const std::string& lesson : ListItems(lessons)) {
                const std::string where = std::string(control) + " " + topic + "/" + lesson;
                // The wizard with its defaults, started from the strip.
                Click(*Program, "WriteButton");
                PickFromList(lessons, lesson);
                Program->Window().Editor()->SetLines({});
                Program->Interpreter().CurrentLine = 0;
                Program->Window().Panels()->OnPanel2Click();
                platform::Timer& entry = Program->Lessons().QuenwickTimer();
                for (int tick = 0; tick < 1000 && entry.Enabled(); ++tick) entry.Tick();
                EXPECT_FALSE(Program->Window().Editor()->Lines().empty()) << where;
                EXPECT_TRUE(Program->App().ProgramRunning) << where;
                EXPECT_TRUE(RunToEnd()) << where;

                // The teach lesson with its messages.
                Click(*Program, "LorvaneButton");
                PickFromList(lessons, lesson);
                EXPECT_FALSE(Program->Window().Editor()->Lines().empty()) << where;
                Click(*Program, "AutoButton");
                Click(*Program, "go");
                EXPECT_TRUE(Program->App().ProgramRunning) << where;
                EXPECT_TRUE(RunToEnd()) << where;
                EXPECT_TRUE(Boxes.Texts().empty()) << where << ::testing::PrintToString(Boxes.Texts());
                Boxes.Clear();
                ++ran;
            }
        }
        EXPECT_GT(ran, 0) << control;
    }
};

TEST_F(ShippedLessons, TheMillingLessonsRunToTheirEnd) { RunEveryLesson("FanucMill1"); }

TEST_F(ShippedLessons, TheTurningLessonsRunToTheirEnd) { RunEveryLesson("FanucTurn1"); }

}  // namespace
}  // namespace trunovo::app
