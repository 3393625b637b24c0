// Every lesson the installation ships runs to its end in the program: its
// wizard with the defaults it offers, and its teach lesson, without a
// message on the way; and each run cuts the billet where the lesson's notes
// say, on a billet made new before it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>

#include "app/commands/new_billet.h"
#include "app/editor/program_widgets.h"
#include "app/ui/setup/billet_parts.h"
#include "app/ui/editor/editor_widget.h"
#include "lesson_lists.h"
#include "app/ui/panels/main_panels.h"

namespace trunovo::app {
namespace {

using Lines = std::vector<std::string>;

// Where a shipped lesson's notes say it cuts. Milling: places on the plan
// (millimetres from the billet's lower left corner, the work's zero) that
// are cut below the top or left whole. Turning: depths from the face (Z0)
// that are turned away to the centre or left whole.
struct Spot {
    float A = 0, B = 0;
    bool Cut = true;
};
struct NotesSay {
    const char* Lesson;
    std::vector<Spot> Spots;
};
const NotesSay kNotes[] = {
    // Two holes 3 deep at X30 and X60, Y40; nothing between them.
    {"Drilling/Two holes", {{30, 40}, {60, 40}, {45, 40, false}}},
    // The square's four sides from (20,20) to (80,60); its middle whole.
    {"Profiles/Square", {{50, 20}, {80, 40}, {50, 60}, {20, 40}, {50, 40, false}}},
    // The end faced 1 mm deep, past the centre; 4 mm in, the bar is whole.
    // (A face cut at Z0 would take off nothing: at 1 mm the bar stayed
    // whole.)
    {"Facing/Face the end", {{1, 0}, {4, 0, false}}},
};

std::vector<std::int32_t> PlanCells(const motion::HeightGrid& grid) {
    std::vector<std::int32_t> cells;
    for (int y = 0; y < grid.Rows(); ++y) cells.insert(cells.end(), grid.Row(y), grid.Row(y) + grid.Stride());
    return cells;
}

std::vector<std::int32_t> TurnedRadii(const motion::LatheProfile& profile) {
    std::vector<std::int32_t> radii;
    for (const motion::LatheRecord& r : profile.Records) {
        radii.push_back(r.Outer);
        radii.push_back(r.Bore);
    }
    return radii;
}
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
        SpindleRan = false;
        for (int tick = 0; tick < 200000 && Program->App().ProgramRunning; ++tick) {
            timer.Tick();
            // A lesson cuts with the spindle turning, as a machine must.
            SpindleRan = SpindleRan || Program->Interpreter().SpindleRunning != 0;
            // A lesson's message is shown, not waited for.
            Program->Simulation().State().DwellLength = 0;
        }
        return !Program->App().ProgramRunning;
    }
    bool SpindleRan = false;
    void NewBillet() {
        Program->Billets().NewBillet1Click(NewBilletSender::NewBilletItem);
        QCoreApplication::processEvents();
    }
    // After a run: the billet is not as a new one is, and it is cut where
    // the lesson's notes say.
    void ExpectCutAsTheNotesSay(const std::string& lesson, const std::string& where) {
        const bool turning = Program->Config().TurningMode != 0;
        const std::vector<std::int32_t> cells = PlanCells(Program->Grid());
        const std::vector<std::int32_t> radii = TurnedRadii(Program->Lathe());
        std::vector<std::pair<Spot, std::int32_t>> measured;
        const NotesSay* notes = nullptr;
        for (const NotesSay& n : kNotes)
            if (lesson == n.Lesson) notes = &n;
        const float scale = Program->Graphics().GraphicsScale;
        if (notes != nullptr)
            for (const Spot& spot : notes->Spots) {
                if (turning) {
                    const auto k = static_cast<std::size_t>(shared::RoundHalfEven(spot.A * scale));
                    measured.emplace_back(spot, k < Program->Lathe().Records.size() ? Program->Lathe().Records[k].Outer
                                                                                      : -1);
                } else {
                    measured.emplace_back(spot, CellAt(*Program, spot.A, spot.B));
                }
            }
        NewBillet();
        if (turning)
            EXPECT_NE(TurnedRadii(Program->Lathe()), radii) << where << ": nothing was turned";
        else
            EXPECT_NE(PlanCells(Program->Grid()), cells) << where << ": nothing was cut";
        ASSERT_NE(notes, nullptr) << where << " has no place its notes name in this test";
        for (const auto& [spot, value] : measured) {
            if (turning) {
                const std::int32_t whole = Program->Graphics().PlanBilletHeight;
                if (spot.Cut)
                    EXPECT_EQ(value, 0) << where << " at " << spot.A << " mm from the face";
                else
                    EXPECT_EQ(value, whole) << where << " at " << spot.A << " mm from the face";
            } else {
                const std::int32_t top = CellAt(*Program, spot.A, spot.B);
                if (spot.Cut)
                    EXPECT_LT(value, top) << where << " at " << spot.A << "," << spot.B;
                else
                    EXPECT_EQ(value, top) << where << " at " << spot.A << "," << spot.B;
            }
        }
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
                NewBillet();
                Program->Window().Editor()->SetLines({});
                Program->Interpreter().CurrentLine = 0;
                Program->Window().Panels()->OnPanel2Click();
                platform::Timer& entry = Program->Lessons().QuenwickTimer();
                for (int tick = 0; tick < 1000 && entry.Enabled(); ++tick) entry.Tick();
                EXPECT_FALSE(Program->Window().Editor()->Lines().empty()) << where;
                EXPECT_TRUE(Program->App().ProgramRunning) << where;
                EXPECT_TRUE(RunToEnd()) << where;
                EXPECT_TRUE(SpindleRan) << where << " (wizard): the spindle never ran";
                ExpectCutAsTheNotesSay(topic + "/" + lesson, where + " (wizard)");

                // The teach lesson with its messages. The wizard's program
                // is unsaved work: Teach asks before it goes, and No drops it.
                EXPECT_TRUE(Boxes.Texts().empty()) << where << " (wizard)" << ::testing::PrintToString(Boxes.Texts());
                Boxes.Clear();
                Boxes.QueueYesNoCancel(platform::Answer::No);
                Click(*Program, "LorvaneButton");
                EXPECT_EQ(Boxes.Texts(), Lines{Program->Messages().Text(270)}) << where;
                Boxes.Clear();
                PickFromList(lessons, lesson);
                NewBillet();
                EXPECT_FALSE(Program->Window().Editor()->Lines().empty()) << where;
                Click(*Program, "AutoButton");
                Click(*Program, "go");
                EXPECT_TRUE(Program->App().ProgramRunning) << where;
                EXPECT_TRUE(RunToEnd()) << where;
                EXPECT_TRUE(SpindleRan) << where << " (teach lesson): the spindle never ran";
                ExpectCutAsTheNotesSay(topic + "/" + lesson, where + " (teach lesson)");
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
