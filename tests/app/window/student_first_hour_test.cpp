// The program as a new student meets it: started as main.cpp starts it (the
// set-up window closed with OK), a program typed into the editor key by key,
// AUTO and Cycle Start pressed with the mouse, the timers run to the end of
// the run; then the views, the tool-path picture and the program folders.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "app/editor/program_widgets.h"
#include "services/programs/program_files.h"
#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/views/graphics_view_parts.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/main_window.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/run/run_control_strips.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/setup/setup_window_parts.h"
#include "app/ui/setup/tooling_parts.h"
#include "motion/ui/cnc_display.h"
#include "app/ui/trunovo_program.h"
#include "motion/ui/readout_panel.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "shared/messages/modal_dialog_helper.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;
namespace {

// A slot along X at Y20, 2 deep, cut at F60 from X20 to X106 (past the
// billet's end at 100): the slot of the student's first program.
const std::vector<std::string> kSlotProgram = {"G00 X20 Y20 Z5", "G01 Z-2 F60", "G01 X106", "G00 Z5", "M30"};

class StudentFirstHour : public ::testing::Test {
protected:
    StudentFirstHour() {
        EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", Dir.Path()));
    }

    // What main.cpp does: start, then the set-up window, which the student
    // closes with OK.
    void StartAsMainDoes() {
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        shared::TSetupForm& form = Program->Setup().Form();
        testing::WhileModal(form, [&form] { QTest::mouseClick(form.OKBtn(), Qt::LeftButton); });
        Program->Setup().ShowSetupWindow();
        ASSERT_TRUE(Program->App().StartupFinished);
    }

    // Clicks into the editor and types each line, Enter after each.
    void TypeProgram(const std::vector<std::string>& lines) {
        EditorWidget* editor = Program->Window().Editor();
        ASSERT_TRUE(editor->isVisible());
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        for (const std::string& line : lines) {
            QTest::keyClicks(editor, QString::fromStdString(line));
            QTest::keyClick(editor, Qt::Key_Return);
        }
    }

    void Press(const char* name) { PressWithMouse(*Program, name); }

    // The slot program typed and run in the tool-path view.
    void RunTheSlotInTheToolPathView() {
        StartAsMainDoes();
        Press("ButtonToolPath");
        TypeProgram(kSlotProgram);
        Press("AutoButton");
        Press("go");
        ASSERT_TRUE(RunToEnd());
    }

    // The slot program typed, AUTO, Cycle Start, then "1": single block.
    void StartTheSlotInSingleBlock() {
        StartAsMainDoes();
        TypeProgram(kSlotProgram);
        Press("AutoButton");
        // The step buttons are offered while the mouse is over Cycle Start.
        QTest::mouseMove(Find<QAbstractButton>(*Program, "go"));
        Press("go");
        Press("SingleStepButton");
    }

    // The plan picture's pixel of a program position (the billet's lower
    // left corner is program X0 Y0 with the shipped settings).
    platform::CanvasPoint PlanPixel(double x, double y) const {
        const motion::DisplayState& d = Program->Display().Display;
        const motion::GraphicsState& g = Program->Graphics();
        return {d.BilletRect.Left + static_cast<int>(std::lround(x * g.GraphicsScale * d.ZoomScale)),
                d.BilletRect.Top +
                    static_cast<int>(std::lround((g.PlanBilletHeight - y * g.GraphicsScale) * d.ZoomScale))};
    }

    // + + - - -, `expect` after each; the scale is another at the end.
    void ZoomInTwiceThenOutThrice(const std::function<void(const char*)>& expect) {
        const float scale = Program->Graphics().GraphicsScale;
        for (const char* zoom : {"ExtraScaleUp", "ExtraScaleUp", "ExtraScaleDown", "ExtraScaleDown", "ExtraScaleDown"}) {
            Press(zoom);
            expect(zoom);
        }
        EXPECT_NE(Program->Graphics().GraphicsScale, scale);
    }

    // Runs the simulation and graphics timers as the event loop would,
    // until the run ends; false when it did not end.
    bool RunToEnd() {
        platform::Timer& timer = Program->Simulation().MachineTimer();
        motion::SimulationView* view = Program->Window().Simulation();
        for (int ticks = 0; ticks < 200000; ++ticks) {
            if (!Program->App().ProgramRunning) return true;
            if (!timer.Tick()) return !Program->App().ProgramRunning;
            if (view && ticks % 3 == 0) view->Refresh();
        }
        return false;
    }

    std::string Readout(motion::ReadoutField field) const {
        return Program->Window().SwitchPanel()->Text(field);
    }

    // The plan cell under a program position (the billet's lower left
    // corner is X0 Y0 with the shipped settings; rows run down from its far
    // edge).
    int Cell(double x, double y) const {
        const double scale = Program->Graphics().GraphicsScale;
        const int column = static_cast<int>(std::lround(x * scale));
        const int row = Program->Graphics().PlanBilletHeight - static_cast<int>(std::lround(y * scale));
        return Program->Grid().At(column, row);
    }

    // The line-number box beside Go To Line.
    std::string LineBox() const {
        const auto* box = Program->Window().findChild<QLineEdit*>(QStringLiteral("LineNoEdit"));
        return box == nullptr ? "(none)" : box->text().toStdString();
    }

    QListView* ProgramList() const { return Program->Window().Panels()->ProgramList(); }
    // The text of the list's marked row; "-" when no row is marked.
    std::string MarkedText() const {
        const int row = Program->Window().Panels()->MarkedProgramRow();
        return row < 0 ? "-" : Program->Window().Panels()->ProgramListLines()[static_cast<std::size_t>(row)];
    }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
};

float Number(const std::string& text) { return std::stof(text); }

// The slot program's job time by hand: the feed moves Z5 to Z-2 and X20 to
// X106, 93 mm at 60 mm/min, 93 s; the rapids from the start at X300 Y200
// Z230 to X20 Y20 Z5 (the root of 280^2 + 180^2 + 225^2, 401.778 mm) and
// from Z-2 up to Z5 (7 mm) at the machine's 3000 mm/min, 8.18 s: 101.18 s
// in all.
constexpr double kSlotSeconds = 93.0 + (401.778 + 7.0) / 3000.0 * 60.0;

TEST_F(StudentFirstHour, TypesAProgramAndRunsItWithAutoAndCycleStart) {
    StartAsMainDoes();
    TypeProgram(kSlotProgram);
    // The caret stands below M30: the next run would start past the end.
    EXPECT_EQ(Program->Interpreter().CurrentLine, 5);

    Press("AutoButton");
    EXPECT_EQ(Program->App().MachineMode, 2);
    ASSERT_TRUE(ProgramList()->isVisible());
    // A start from below the last block is a start from the top, and the
    // list marks it.
    EXPECT_EQ(Program->Interpreter().CurrentLine, 0);
    EXPECT_EQ(MarkedText(), "G00 X20 Y20 Z5");
    EXPECT_EQ(LineBox(), "0");

    Press("go");
    ASSERT_TRUE(Program->App().ProgramRunning);
    // During the run the list marks the block being run (as the run reads
    // it: numbers with their decimal point).
    platform::Timer& timer = Program->Simulation().MachineTimer();
    bool sawFeedBlock = false;
    for (int ticks = 0; ticks < 200000 && !sawFeedBlock && timer.Tick(); ++ticks)
        sawFeedBlock = MarkedText().starts_with("G01 X106");
    EXPECT_TRUE(sawFeedBlock);
    EXPECT_EQ(LineBox(), "2");
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();

    // The read-outs at the program's end point, in program coordinates.
    const interpreter::InterpreterState& s = Program->Interpreter();
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::X_Axes)), s.WorkDatum.X + 106);
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Y_AXes)), s.WorkDatum.Y + 20);
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Z_AXes)), s.WorkDatum.Z + 5);

    const float rapid = Program->Interpreter().RapidRate;
    ASSERT_FLOAT_EQ(rapid, 3000);
    EXPECT_NEAR(Program->Simulation().State().JobSeconds, kSlotSeconds, 1.0);
    EXPECT_EQ(Program->Simulation().State().JobTimeText, "1min 41secs");

    // The slot is cut into the billet along Y20 and nowhere else: the plan
    // picture's cells there are lower than the untouched top.
    ASSERT_GT(Program->Graphics().GraphicsScale, 0);
    const auto cell = [this](double x, double y) { return Cell(x, y); };
    const int top = cell(50, 60);
    for (const double x : {25.0, 50.0, 75.0, 95.0}) {
        SCOPED_TRACE(x);
        EXPECT_LT(cell(x, 20), top);
    }
    EXPECT_EQ(cell(50, 40), top);
    EXPECT_EQ(cell(10, 20), top);
}

// Single block: "1" lights, the run stops at each new block with it marked;
// RESET leaves the mark on that block (the interpreter had read the next
// one already); "1" pressed again goes back to the automatic run.
TEST_F(StudentFirstHour, SingleBlockStopsOnABlockThatResetKeepsAndTheLitButtonTurnsItOff) {
    StartTheSlotInSingleBlock();
    ASSERT_TRUE(Program->Simulation().Controls().SingleBlock);
    platform::Timer& timer = Program->Simulation().MachineTimer();
    const auto tickUntilStopped = [&timer] {
        for (int ticks = 0; ticks < 20000 && timer.Enabled(); ++ticks) timer.Tick();
    };
    // The run stops on the first step of block 1, then, after Cycle Start,
    // on that of block 2 (the list shows the blocks as the run reads them,
    // numbers with their decimal point).
    tickUntilStopped();
    EXPECT_EQ(MarkedText(), "G01 Z-2. F60.");
    Press("go");
    tickUntilStopped();
    ASSERT_TRUE(Program->App().ProgramRunning);
    EXPECT_EQ(MarkedText(), "G01 X106.");

    Press("ResetButton");
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_EQ(Program->Interpreter().CurrentLine, 2);
    EXPECT_EQ(MarkedText(), "G01 X106.");

    auto* single = Find<QAbstractButton>(*Program, "SingleStepButton");
    ASSERT_TRUE(single->isChecked());
    Press("SingleStepButton");
    EXPECT_FALSE(Program->Simulation().Controls().SingleBlock);
    EXPECT_FALSE(single->isChecked());
    EXPECT_TRUE(Find<QAbstractButton>(*Program, "AutoStep")->isChecked());
}

// Single block, stopped on the slot's feed block, RESET pressed twice in
// quick succession: the first ends the run before it returns (its status,
// "Program reset" at the wizard level a new program starts on, stands in
// the dwell panel without the program waiting on it), so the second is the
// rewind: the program back at its first block. A second press that came
// while the end of the run waited (as the wait let it) was taken for a
// second RESET of the same run and the rewind was lost. The status goes
// when its two seconds are up.
TEST_F(StudentFirstHour, ASecondResetSoonAfterTheFirstInSingleBlockRewinds) {
    StartTheSlotInSingleBlock();
    platform::Timer& timer = Program->Simulation().MachineTimer();
    for (int stop = 0; stop < 2; ++stop) {
        for (int ticks = 0; ticks < 20000 && timer.Enabled(); ++ticks) timer.Tick();
        if (stop == 0) Press("go");
    }
    ASSERT_TRUE(Program->App().ProgramRunning);
    ASSERT_EQ(MarkedText(), "G01 X106.");

    // The user's second press, as soon as the program handles events again.
    platform::ManualClock& endClock = dynamic_cast<platform::ManualClock&>(Program->Simulation().RunEndClock());
    int pressesInWaits = 0;
    endClock.OnWait = [&](int) {
        ++pressesInWaits;
        Press("ResetButton");
    };
    const std::int64_t before = endClock.MonotonicMs();
    Press("ResetButton");
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_EQ(endClock.MonotonicMs(), before);
    if (pressesInWaits == 0) Press("ResetButton");
    endClock.OnWait = nullptr;
    EXPECT_EQ(pressesInWaits, 0);
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_EQ(Program->Interpreter().CurrentLine, 0);
    EXPECT_TRUE(MarkedText().starts_with("G00 X20")) << MarkedText();

    QLabel* status = Program->Window().DwellPanel();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text().toStdString(), Program->Messages().Text(246));
    ASSERT_TRUE(Program->Simulation().RunStatusTimer().Tick());
    EXPECT_FALSE(status->isVisible());
    EXPECT_FALSE(Program->Simulation().RunStatusTimer().Enabled());
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
}

// RESET in the middle of the slot's feed block stops the run on that block;
// Cycle Start then goes on from it and the job goes on with its time, so
// the run ends with the whole job's time (kSlotSeconds, 1min 41secs; the
// slot's block names its feed, as a block a run goes on from must). A
// second RESET, with nothing running, puts the program back to its start:
// the run then times a new job from 0. From the stop at X60 Y20 Z-2 that job
// is the rapid to X20 Y20 Z5 (the root of 40^2 + 7^2, 40.608 mm) and the
// closing Z5 (7 mm) at 3000 mm/min, 0.95 s, and the 93 s of feed: 93.95 s,
// 1min 34secs.
TEST_F(StudentFirstHour, ResetMidRunThenCycleStartGoesOnWithTheJobTime) {
    struct ResetCase {
        int resets;
        int startLine;  // the block Cycle Start goes on from
        const char* jobTime;
    };
    for (const ResetCase r : {ResetCase{1, 2, "1min 41secs"}, ResetCase{2, 0, "1min 34secs"}}) {
        SCOPED_TRACE(r.resets);
        StartAsMainDoes();
        TypeProgram({"G00 X20 Y20 Z5", "G01 Z-2 F60", "G01 X106 F60", "G00 Z5", "M30"});
        Press("AutoButton");
        Press("go");
        platform::Timer& timer = Program->Simulation().MachineTimer();
        // The drawn tool half-way along the slot (X20 to X106), on the feed
        // block (the interpreter has read ahead of it).
        const auto halfWay = [this] {
            return MarkedText().starts_with("G01 X106") && Program->Simulation().State().LastStep.X >= 60;
        };
        for (int ticks = 0; ticks < 200000 && !halfWay() && timer.Tick(); ++ticks) {
        }
        ASSERT_TRUE(halfWay());
        ASSERT_TRUE(Program->App().ProgramRunning);
        ASSERT_GT(Program->Simulation().State().JobSeconds, 20.0f);
        for (int k = 0; k < r.resets; ++k) Press("ResetButton");
        EXPECT_FALSE(Program->App().ProgramRunning);
        EXPECT_EQ(Program->Interpreter().CurrentLine, r.startLine);

        Press("go");
        ASSERT_TRUE(RunToEnd());
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
        EXPECT_EQ(Program->Simulation().State().JobTimeText, r.jobTime);
        Program.reset();
    }
}

// The shipped "Profile and holes" typed in, RESET while the drawn tool is
// on a side of the profile (N60, X10 to X90 with its own F200; N90, Y70
// down to Y10 with neither G01 nor F), then Cycle Start: the run goes on
// from there and its job time is the whole job's, as without the RESET. By
// hand, each move's length, rapids at 3000 mm/min: N40 from home X300
// Y200 Z230, the root of 290^2 + 190^2 + 225^2, 413.31 mm, 8.266 s; N50 7 mm
// at F100, 4.2 s; the four sides 80 + 60 + 80 + 60 mm at F200, 84 s; N100
// up 7 mm, 0.14 s; the holes: to X30 Y40 the root of 20^2 + 30^2, 36.056 mm,
// and down to R2 3 mm, 0.781 s, each hole 12 mm at F100 and 12 mm back,
// 7.44 s, to the next 20 mm, 0.4 s twice; N170 up 48 mm, 0.96 s: 121.467 s
// in all.
TEST_F(StudentFirstHour, ResetOnALaterBlockThenCycleStartTimesTheWholeJob) {
    const std::vector<std::string> program = {
        "O1000", "N10 G21 G17 G40 G80 G90", "N20 T1 M06", "N30 S1200 M03", "N40 G00 X10. Y10. Z5.",
        "N50 G01 Z-2. F100.", "N60 X90. F200.", "N70 Y70.", "N80 X10.", "N90 Y10.", "N100 G00 Z5.",
        "N110 T3 M06", "N120 S1500 M03", "N130 G99 G81 X30. Y40. R2. Z-10. F100.", "N140 X50.", "N150 X70.",
        "N160 G80", "N170 G00 Z50. M05", "N180 M30"};
    constexpr double kJobSeconds = 8.266 + 4.2 + 84 + 0.14 + 0.781 + 3 * 7.44 + 2 * 0.4 + 0.96;
    struct ResetPlace {
        const char* block;  // none: no RESET
        std::function<bool(const shared::Point3&)> reached;
    };
    const ResetPlace places[] = {
        {nullptr, nullptr},
        {"N60", [](const shared::Point3& p) { return p.X >= 50; }},
        {"N90", [](const shared::Point3& p) { return p.Y <= 40; }},
    };
    for (const ResetPlace& place : places) {
        SCOPED_TRACE(place.block ? place.block : "no RESET");
        StartAsMainDoes();
        TypeProgram(program);
        Press("AutoButton");
        Press("go");
        if (place.block) {
            platform::Timer& timer = Program->Simulation().MachineTimer();
            const auto there = [this, &place] {
                return MarkedText().starts_with(place.block) && place.reached(Program->Simulation().State().LastStep);
            };
            // The view draws as in the event loop, every third tick.
            motion::SimulationView* view = Program->Window().Simulation();
            for (int ticks = 0; ticks < 200000 && !there() && timer.Tick(); ++ticks)
                if (view && ticks % 3 == 0) view->Refresh();
            ASSERT_TRUE(there());
            Press("ResetButton");
            EXPECT_FALSE(Program->App().ProgramRunning);
            Press("go");
        }
        ASSERT_TRUE(RunToEnd());
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
        EXPECT_NEAR(Program->Simulation().State().JobSeconds, kJobSeconds, 1.0);
        Program.reset();
    }
}

// A zoom after the run keeps the slot: the grid is built again at the new
// scale with the cut in it. Read in millimetres, the material left at each
// place is what it was before the zoom: the 20 mm billet is 18 mm high along
// the slot's centre (Y20, 2 deep) and whole elsewhere. Two zooms one way
// then back keep it too.
TEST_F(StudentFirstHour, AZoomAfterTheRunKeepsTheCutPartAtTheNewScale) {
    StartAsMainDoes();
    TypeProgram(kSlotProgram);
    Press("AutoButton");
    Press("go");
    ASSERT_TRUE(RunToEnd());
    // The material's height in millimetres at a place of the billet.
    const auto heightMm = [this](double x, double y) {
        return 20.0 * Cell(x, y) / Program->Graphics().SideBilletHeight;
    };
    struct Place {
        double x, y, height;
    };
    std::vector<Place> places;
    for (const double x : {25.0, 40.0, 55.0, 70.0, 85.0, 95.0}) {
        places.push_back({x, 20, 18});
        places.push_back({x, 50, 20});
    }
    places.push_back({10, 20, 20});
    const auto expectPart = [&](const char* after) {
        SCOPED_TRACE(after);
        // One side-view pixel of either picture.
        const double pixel = 20.0 / Program->Graphics().SideBilletHeight + 0.3;
        for (const Place& p : places) EXPECT_NEAR(heightMm(p.x, p.y), p.height, pixel) << p.x << " " << p.y;
    };
    expectPart("the run");
    ZoomInTwiceThenOutThrice(expectPart);
}

// The lathe's turned part is kept the same way. The shipped shaft, from a
// 50 mm bar, is turned to 30 mm across for its first 25 mm from the face
// and to 40 mm from there to 40 mm; beyond it the bar is whole. A profile
// record is a plan column (GraphicsScale columns a millimetre) and an uncut
// record is the plan billet's height, the bar's 50 mm: read so, the part is
// 30, 40 and 50 mm across there after each zoom, within a pixel of either
// scale.
TEST_F(StudentFirstHour, AZoomAfterALatheRunKeepsTheTurnedShaftAtTheNewScale) {
    StartAsMainDoes();
    Program->Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    ASSERT_TRUE(Program->Files().Files().LoadDemoCnc(Dir.File("CncFiles/Fanuc0T/Shaft.fnl")));
    Press("AutoButton");
    Press("go");
    ASSERT_TRUE(RunToEnd());
    ASSERT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
    // The part's diameter in millimetres, `mm` from the face.
    const auto diameterMm = [this](double mm) {
        const motion::LatheProfile& profile = Program->Lathe();
        const int record = static_cast<int>(std::lround(mm * Program->Graphics().GraphicsScale));
        EXPECT_LT(record, profile.LastIndex());
        const motion::LatheRecord& r = profile.Records[static_cast<std::size_t>(std::clamp(record, 0, profile.LastIndex()))];
        return 50.0 * r.Outer / Program->Graphics().PlanBilletHeight;
    };
    struct Place {
        double mm, diameter;
    };
    const Place places[] = {{5, 30}, {12, 30}, {20, 30}, {30, 40}, {36, 40}, {50, 50}, {70, 50}};
    const auto expectShaft = [&](const char* after) {
        SCOPED_TRACE(after);
        // One plan pixel of either picture.
        const double pixel = 50.0 / Program->Graphics().PlanBilletHeight + 0.3;
        for (const Place& p : places) EXPECT_NEAR(diameterMm(p.mm), p.diameter, pixel) << p.mm;
    };
    expectShaft("the run");
    ZoomInTwiceThenOutThrice(expectShaft);
}

// A Control Type switch shows the new machine: the lathe offers no Y; after
// a lathe run the punch starts with no program name, no job time, the
// spindle still and the read-outs where the punch's tool stands.
TEST_F(StudentFirstHour, AControlSwitchShowsTheNewMachinesStateNotTheOldRuns) {
    StartAsMainDoes();
    const auto shown = [this](const char* name) {
        QWidget* control = Program->ControlStrips().Strips().Control(name);
        return control != nullptr && control->isVisible();
    };
    ASSERT_TRUE(shown("Y_Axes"));
    Program->Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    for (const char* name : {"Y_Axes", "Y_AxisButton", "Yplus", "Yminus"}) EXPECT_FALSE(shown(name)) << name;
    ASSERT_TRUE(Program->Files().Files().LoadDemoCnc(Dir.File("CncFiles/Fanuc0T/Shaft.fnl")));
    Press("AutoButton");
    Press("go");
    ASSERT_TRUE(RunToEnd());
    ASSERT_GT(Program->Simulation().State().JobSeconds, 0.0f);
    ASSERT_NE(Number(Readout(motion::ReadoutField::Speedlabel)), 0.0f);

    Program->Window().MenuItem(QStringLiteral("CNCGravik"))->trigger();
    EXPECT_TRUE(Program->Window().Editor()->Lines().empty());
    EXPECT_EQ(Program->Files().TitleLabel()->text().toStdString().find("Shaft"), std::string::npos);
    EXPECT_EQ(Program->App().ProgramFileName.find("Shaft"), std::string::npos);
    EXPECT_FLOAT_EQ(Program->Simulation().State().JobSeconds, 0.0f);
    EXPECT_EQ(Program->Simulation().State().JobTimeText, "0min 0secs");
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Speedlabel)), 0.0f);
    const shared::Point3 at = Program->Interpreter().ToolPosition;
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::X_Axes)), at.X);
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Y_AXes)), at.Y);
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Z_AXes)), at.Z);
    for (const char* name : {"Y_Axes", "Y_AxisButton", "Yplus", "Yminus"}) EXPECT_TRUE(shown(name)) << name;
}

// A tool set for one exercise (tool 1 made a 16 mm end mill, as the tool
// window's Add Tool does) and a Control Type switch leave the machine's
// standard tooling file as it was, byte for byte.
TEST_F(StudentFirstHour, AToolSetForOneExerciseLeavesTheStandardToolingFileAsItWas) {
    StartAsMainDoes();
    const std::string tooling = Dir.File("Metric/Machine Tools/Milling/Milling.tlg");
    const auto bytes = [&tooling] {
        std::ifstream in(tooling, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();
    ASSERT_FALSE(before.empty());
    shared::ToolTable& tools = Program->MachineType().Tools;
    tools.SetCell(1, 1, "ENDMILL");
    tools.SetCell(1, 3, "  16.000");
    Program->Window().MenuItem(QStringLiteral("Siemens802DMill"))->trigger();
    Program->Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    EXPECT_EQ(bytes(), before);
}

TEST_F(StudentFirstHour, ChoosingAViewMovesNoTool) {
    StartAsMainDoes();
    // Start-up leaves the tool at the machine's home.
    const shared::Point3 home = Program->Interpreter().ToolPosition;
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::X_Axes)), 300);
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Y_AXes)), 200);
    EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Z_AXes)), 230);
    for (const char* button : {"ButtonPlanView", "ButtonSideView", "Button3dView", "ButtonToolPath", "ButtonPlanView"}) {
        SCOPED_TRACE(button);
        Press(button);
        EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::X_Axes)), 300);
        EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Y_AXes)), 200);
        EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Z_AXes)), 230);
        EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.X, home.X);
        EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.Y, home.Y);
        EXPECT_FLOAT_EQ(Program->Interpreter().ToolPosition.Z, home.Z);
    }

    // The next run starts from home: its rapids take as long as from there.
    TypeProgram(kSlotProgram);
    Press("AutoButton");
    Press("go");
    ASSERT_TRUE(RunToEnd());
    EXPECT_NEAR(Program->Simulation().State().JobSeconds, kSlotSeconds, 1.0);
}

TEST_F(StudentFirstHour, TheToolPathViewDrawsEachMoveWithItsOwnPen) {
    RunTheSlotInTheToolPathView();
    const auto screen = [this](double x, double y) { return PlanPixel(x, y); };
    const platform::Canvas& image = Program->Display().Display.Image4;
    // The last block, a G01 from X20 to X106 along Y20, is solid blue.
    const platform::CanvasPoint from = screen(20, 20), to = screen(106, 20);
    ASSERT_LT(from.X + 4, to.X);
    int blue = 0, other = 0;
    for (int x = from.X + 2; x <= to.X - 2; ++x) (image.Pixel(x, from.Y) == platform::kBlue ? blue : other)++;
    EXPECT_GT(blue, 10);
    EXPECT_EQ(other, 0) << blue;

    // Nothing is drawn on the diagonal from the datum towards home that no
    // move made: its points a quarter and half way to (20, 20) stay clear.
    for (const double f : {0.25, 0.5}) {
        const platform::CanvasPoint p = screen(20 * f, 20 * f);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int colour = image.Pixel(p.X + dx, p.Y + dy);
                EXPECT_NE(colour, platform::kBlack) << f;
                EXPECT_NE(colour, platform::kBlue) << f;
            }
    }
}

// TP shows the whole run's path whenever it is pressed: the slot (X20 to
// X106 along Y20) is drawn blue along all its length, at the scale of the
// moment, though the run went half-way along it in one view and ended in
// another, or zoomed in the tool-path view half-way. Before, the picture
// started afresh at each switch or zoom: the path ended at the switch's
// point, and TP pressed after the run showed the part without a path.
TEST_F(StudentFirstHour, TheToolPathViewShowsTheWholeRunAfterViewSwitchesAndZooms) {
    struct Case {
        const char* name;
        std::vector<const char*> halfWay;  // pressed with the tool at X60
        std::vector<const char*> atEnd;    // pressed after the run
    };
    const Case cases[] = {
        {"3D, plan and zooms during the run, TP after it", {"ButtonPlanView", "ExtraScaleUp", "ExtraScaleDown"},
         {"ButtonToolPath"}},
        {"TP zoomed during the run, TP again after it", {"ButtonToolPath", "ExtraScaleUp"}, {"ButtonToolPath"}},
        {"TP, side view during the run, TP again after it", {"ButtonToolPath", "ButtonSideView"},
         {"ButtonToolPath"}},
        {"TP zoomed in and out during the run, nothing pressed after it",
         {"ButtonToolPath", "ExtraScaleUp", "ExtraScaleDown", "ExtraScaleUp"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAsMainDoes();
        TypeProgram(kSlotProgram);
        Press("AutoButton");
        Press("go");
        platform::Timer& timer = Program->Simulation().MachineTimer();
        motion::SimulationView* view = Program->Window().Simulation();
        const auto halfWay = [this] {
            return MarkedText().starts_with("G01 X106") && Program->Simulation().State().LastStep.X >= 60;
        };
        for (int ticks = 0; ticks < 200000 && !halfWay() && timer.Tick(); ++ticks)
            if (view && ticks % 3 == 0) view->Refresh();
        ASSERT_TRUE(halfWay());
        for (const char* button : c.halfWay) Press(button);
        ASSERT_TRUE(RunToEnd());
        for (const char* button : c.atEnd) Press(button);
        if (view) view->Refresh();
        ASSERT_EQ(Program->MachineKinds().Views().Views.Pressed, shared::ViewButton::ToolPath);

        const platform::CanvasPoint from = PlanPixel(20, 20), to = PlanPixel(106, 20);
        ASSERT_LT(from.X + 8, to.X);
        const platform::Canvas& image = Program->Display().Display.Image4;
        // Both halves of the slot, before and after X60.
        const int middle = PlanPixel(60, 20).X;
        int before = 0, after = 0;
        for (int x = from.X + 2; x <= to.X - 2; ++x)
            if (image.Pixel(x, from.Y) == platform::kBlue) (x < middle ? before : after)++;
        EXPECT_GT(before, (middle - from.X) / 2) << after;
        EXPECT_GT(after, (to.X - middle) / 2) << before;
        Program.reset();
    }
}

// A tool change moves no tool: the tool-path view draws no line for it. A
// change before the first move, and one after the first cut (a run begun
// after another run, whose last point was elsewhere), leave the straight
// line from home (X300 Y200) to the datum clear; the first run's points
// there, a tenth and a fifth of the way, X30 Y20 and X60 Y40, lie away from
// every move of the program (its cut runs along Y60 from X20 to X80).
TEST_F(StudentFirstHour, AToolChangeDrawsNoMoveInTheToolPathView) {
    StartAsMainDoes();
    Press("ButtonToolPath");
    TypeProgram({"T1 M06", "G00 X20 Y60 Z5", "G01 Z-2 F60", "G01 X80", "G00 Z5", "T2 M06", "G00 X20 Y60", "M30"});
    const auto clearOfTheDiagonal = [this](const char* run) {
        for (const double f : {0.1, 0.2}) {
            const platform::CanvasPoint p = PlanPixel(300 * f, 200 * f);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int colour = Program->Display().Display.Image4.Pixel(p.X + dx, p.Y + dy);
                    EXPECT_NE(colour, platform::kBlack) << run << " " << f;
                    EXPECT_NE(colour, platform::kBlue) << run << " " << f;
                }
        }
    };
    for (const char* run : {"first run", "second run"}) {
        Press("AutoButton");
        Press("go");
        ASSERT_TRUE(RunToEnd()) << run;
        clearOfTheDiagonal(run);
        // The cut along Y60 is drawn, blue.
        const platform::CanvasPoint cut = PlanPixel(50, 60);
        EXPECT_EQ(Program->Display().Display.Image4.Pixel(cut.X, cut.Y), platform::kBlue) << run;
    }
}

// Another program loaded into the tool-path view does not show the path of
// the one before: the slot's line is gone from the picture.
TEST_F(StudentFirstHour, ALoadedProgramClearsTheToolPathOfTheOneBefore) {
    RunTheSlotInTheToolPathView();
    // The blue pixels on the slot's line, X20 to X106 along Y20.
    const auto slotPixels = [this] {
        const platform::CanvasPoint from = PlanPixel(20, 20), to = PlanPixel(106, 20);
        int blue = 0;
        for (int x = from.X; x <= to.X; ++x)
            if (Program->Display().Display.Image4.Pixel(x, from.Y) == platform::kBlue) ++blue;
        return blue;
    };
    ASSERT_GT(slotPixels(), 10);

    // File > Load of a program that moves nowhere near the slot.
    const std::string other = Dir.File("Other.fnm");
    {
        std::ofstream out(other);
        out << "G00 X50 Y80 Z5\nM30\n";
    }
    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(FileDialogChoice{other, 1});
    Program->Files().UseDialogs(&dialogs, nullptr);
    Program->Window().MenuItem(QStringLiteral("LoadCncProgram1"))->trigger();
    Program->Files().UseDialogs(nullptr, nullptr);
    ASSERT_EQ(Program->Window().Editor()->Lines().front(), "G00 X50 Y80 Z5");
    if (motion::SimulationView* view = Program->Window().Simulation()) view->Refresh();
    EXPECT_EQ(Program->MachineKinds().Views().Views.Pressed, shared::ViewButton::ToolPath);
    EXPECT_EQ(slotPixels(), 0);
}

TEST_F(StudentFirstHour, TheShippedExamplesRunToTheirEnd) {
    StartAsMainDoes();
    struct Case {
        const char* control;  // the Control Type menu's item
        const char* file;
        float endX, endY;  // where the last moves leave the tool, Z50 above
        float cutX, cutY;  // a place the program cuts
    };
    const Case cases[] = {
        {"FanucMill1", "CncFiles/Fanuc0M/Profile and holes.fnm", 70, 40, 50, 10},
        {"Fanuc21iM", "CncFiles/Fanuc21iM/Chamfered frame.fnm", 35, 40, 50, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Program->Window().MenuItem(QString::fromLatin1(c.control))->trigger();
        ASSERT_TRUE(Program->Files().Files().LoadDemoCnc(Dir.File(c.file)));
        Press("AutoButton");
        Press("go");
        ASSERT_TRUE(Program->App().ProgramRunning);
        ASSERT_TRUE(RunToEnd());
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
        const shared::Point3 datum = Program->Interpreter().WorkDatum;
        EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::X_Axes)), datum.X + c.endX);
        EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Y_AXes)), datum.Y + c.endY);
        EXPECT_FLOAT_EQ(Number(Readout(motion::ReadoutField::Z_AXes)), datum.Z + 50);
        EXPECT_GT(Program->Simulation().State().JobSeconds, 10.0f);
        // The billet's cells are lower where the program cuts than at
        // (25, 55), which every example leaves whole.
        EXPECT_LT(Cell(c.cutX, c.cutY), Cell(25, 55));
    }
}

// Every shipped example, metric and inch, loaded from File under the control
// its folder is for, opens with its own billet: no message box, and the
// billet is the one the example was written for.
TEST_F(StudentFirstHour, EveryShippedExampleLoadsWithItsBilletAndNoMessageBox) {
    StartAsMainDoes();
    // The folder word of the examples after CncFiles (and CncFiles/Inches).
    const std::map<std::string, const char*> controls = {
        {"Heid145", "Heidenhain145"},       {"Heid155", "HeidenHain155"},
        {"Heid355", "HeidenHain355"},       {"HeidIS0", "HeidenHainISO1"},
        {"Fanuc0M", "FanucMill1"},          {"Fanuc21iM", "Fanuc21iM"},
        {"Fanuc0T", "FanucTurn1"},          {"Fanuc21iT", "Fanuc21iT"},
        {"EmcoTurn 242", "EmcoTurn242"},    {"Gravik", "CNCGravik"},
        {"Euromac", "CNCGravik"},           {"Siemens 802D Turn", "Siemens802DTurn"},
        {"Siemens 802D Mill", "Siemens802DMill"},
    };
    const std::set<std::string> programExtensions = {".fnm", ".fnl", ".hei", ".iso", ".cnc", ".nc"};
    namespace fs = std::filesystem;
    int loaded = 0;
    for (const char* tree : {"CncFiles", "CncFiles/Inches"}) {
        for (const fs::directory_entry& folder : fs::directory_iterator(fs::path(Dir.File(tree)))) {
            const auto control = controls.find(folder.path().filename().string());
            if (!folder.is_directory() || control == controls.end()) continue;
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
                if (!programExtensions.contains(file.path().extension().string())) continue;
                SCOPED_TRACE(file.path().string());
                Program->Window().MenuItem(QString::fromLatin1(control->second))->trigger();
                Boxes.Clear();
                ASSERT_TRUE(Program->Files().Files().LoadDemoCnc(file.path().string()));
                EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
                ++loaded;
            }
        }
    }
    // 24 metric examples and 13 inch ones, as shipped.
    EXPECT_EQ(loaded, 37);

    // The punch examples are written for a 500 x 300 x 2 sheet, the lathe
    // ones for the 120 mm length of a 50 mm bar.
    const shared::MachineSettings& billet = Program->MachineType().Settings;
    Program->Window().MenuItem(QStringLiteral("CNCGravik"))->trigger();
    ASSERT_TRUE(Program->Files().Files().LoadDemoCnc(Dir.File("CncFiles/Gravik/Bracket.cnc")));
    EXPECT_FLOAT_EQ(billet.EditBilletLength.Number(), 500.0f);
    EXPECT_FLOAT_EQ(billet.EditBilletWidth.Number(), 300.0f);
    EXPECT_FLOAT_EQ(billet.EditBilletDepth.Number(), 2.0f);
    Program->Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    ASSERT_TRUE(Program->Files().Files().LoadDemoCnc(Dir.File("CncFiles/Fanuc0T/Groove and thread.fnl")));
    EXPECT_FLOAT_EQ(billet.EditBilletLength.Number(), 120.0f);
    EXPECT_FLOAT_EQ(billet.EditBilletWidth.Number(), 50.0f);
    EXPECT_TRUE(billet.RoundBillet);
}

TEST_F(StudentFirstHour, TheFirstThingsAStudentSeesAreWholeAndInTheirPlace) {
    StartAsMainDoes();
    // The check box under the editor shows its whole caption.
    auto* newLine = Find<QAbstractButton>(*Program, "NewLineStart");
    ASSERT_NE(newLine, nullptr);
    EXPECT_EQ(newLine->text(), QStringLiteral("New Line"));
    EXPECT_GE(newLine->width(), newLine->sizeHint().width());
    // So does the calculator's Offsets key.
    auto* offsets = Find<QPushButton>(*Program, "Offsets");
    ASSERT_NE(offsets, nullptr);
    ASSERT_TRUE(offsets->isVisible());
    EXPECT_GT(offsets->width(), offsets->fontMetrics().horizontalAdvance(offsets->text()));
    // The material sample stands captioned in the read-out strip, with its
    // hint, where a run's step buttons cannot cover it.
    auto* material = Find<QLabel>(*Program, "Material");
    auto* caption = Find<QLabel>(*Program, "MaterialCaption");
    ASSERT_NE(material, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(material->isVisible());
    EXPECT_EQ(caption->text(), QStringLiteral("Material"));
    EXPECT_EQ(material->toolTip(), QStringLiteral("Select Material"));
    EXPECT_TRUE(Program->Window().SwitchPanel()->isAncestorOf(material));
    EXPECT_GE(material->width(), 48);

    // The tool library opens in the client area, below the menu bar.
    Press("SelectTools");
    const QWidget& library = Program->Tooling().LibraryWindow();
    ASSERT_TRUE(library.isVisible());
    const QWidget* menu = Program->Window().menuWidget();
    ASSERT_NE(menu, nullptr);
    const int menuBottom = menu->mapToGlobal(QPoint(0, menu->height())).y();
    EXPECT_GE(library.frameGeometry().top(), menuBottom);
}

}  // namespace
}  // namespace trunovo::app
