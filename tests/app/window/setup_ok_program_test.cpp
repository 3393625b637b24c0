// Options > Set Up in the whole program, after the program has been in use:
// OK keeps the control the operator is on, a units change refused while a
// control panel is shown changes nothing, and a units switch parks the
// tool clear of the billet of the units switched to.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ostream>
#include <string>

#include "app/editor/program_widgets.h"
#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/setup/setup_window_parts.h"
#include "app/ui/trunovo_program.h"
#include "motion/ui/simulation_view.h"
#include "platform/text_file.h"
#include "shared/messages/modal_dialog_helper.h"
#include "shared/ui/setup_form.h"

namespace trunovo::app {

using services::FileDialogChoice;
namespace {

using shared::ControlType;

constexpr int kImperialItem = 0;
constexpr int kMetricItem = 1;

class SetupOkProgram : public StartedProgramTest {
protected:
    // Options > Set Up; `inWindow` acts on the shown window before OK.
    void SetUpWith(const std::function<void(shared::TSetupForm&)>& inWindow = {}) {
        shared::TSetupForm& form = Program->Setup().Form();
        testing::WhileModal(form, [&] {
            if (inWindow) inWindow(form);
            QTest::mouseClick(form.OKBtn(), Qt::LeftButton);
        });
        Trigger("SetUp1");
        ASSERT_FALSE(form.isVisible());
    }
    // The supervisor's password opens the units; the shipped one is empty.
    void TypeSupervisorPassword(shared::TSetupForm& form) {
        QTest::keyClicks(form.PasswordEdit(), QStringLiteral("teach"));
    }
    void ClickUnits(shared::TSetupForm& form, int item) {
        const auto radios = form.UnitsOfMeasure1()->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 2);
        ASSERT_TRUE(radios[item]->isEnabled());
        QTest::mouseClick(radios[item], Qt::LeftButton);
    }
    int UnitsShown(shared::TSetupForm& form) {
        const auto radios = form.UnitsOfMeasure1()->findChildren<QRadioButton*>();
        for (int item = 0; item < radios.size(); ++item)
            if (radios[item]->isChecked()) return item;
        return -1;
    }
    float ParkZ() { return Program->Machine().ToolPosition.Z; }
};

struct KindCase {
    const char* item;  // the Control Type item
    ControlType control;
    const char* keyword;  // the configuration's name of it
    int turning;
    const char* machine;  // the machine type the control remembers
};

// One control of each machine kind, each other than the Fanuc 0M Mill the
// shipped configuration starts on, and a mill after a lathe.
const KindCase kKindCases[] = {
    {"FanucTurn1", ControlType::FanucTurn1, "FANUC0T", 1, "Turning"},
    {"CNCGravik", ControlType::CNCGravik, "CNCGRAVIK", 0, "Punch"},
    {"EmcoTurn242", ControlType::EmcoTurn242, "EMCOTURN242", 1, "Turning"},
    {"Siemens802DMill", ControlType::Siemens802DMill, "SIEMENS802DMILL", 0, "Milling"},
};

TEST_F(SetupOkProgram, OkKeepsTheControlInUseOnEveryMachineKind) {
    for (const KindCase& k : kKindCases) {
        SCOPED_TRACE(k.item);
        Choose(k.item);
        EXPECT_EQ(Program->Config().LastControl, k.keyword);
        SetUpWith();
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
        Boxes.Clear();
        EXPECT_TRUE(Program->Control().Is(k.control));
        EXPECT_EQ(Program->Config().TurningMode, k.turning);
        EXPECT_EQ(Program->Config().MachineFileName, k.machine);
        // The tool library's "Tool Options" belong to the lathe alone.
        EXPECT_EQ(Program->MachineKinds().Views().ToolOptionsVisible, k.turning == 1);
    }
}

TEST_F(SetupOkProgram, TheEuromacMachineFromTheSetupListLoadsTheCoverExample) {
    Choose("CNCGravik");
    SetUpWith([](shared::TSetupForm& form) {
        const auto found = form.ListBox1()->findItems(QStringLiteral("Euromac"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const QRect place = form.ListBox1()->visualItemRect(found.front());
        QTest::mouseClick(form.ListBox1()->viewport(), Qt::LeftButton, {}, place.center());
    });
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
    EXPECT_TRUE(Program->Control().Is(ControlType::CNCGravik));
    EXPECT_EQ(Program->Config().MachineFileName, "Euromac");
    EXPECT_TRUE(Program->ControlMenus().State().EuromacFormat);

    // The shipped example of the Euromac machines loads without a word.
    ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", Dir.Path()));
    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(FileDialogChoice{Dir.File("CncFiles/Euromac/Cover.nc"), 1});
    Program->Files().UseDialogs(&dialogs, nullptr);
    Trigger("LoadCncProgram1");
    Program->Files().UseDialogs(nullptr, nullptr);
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
    ASSERT_FALSE(Program->Window().Editor()->Lines().empty());
}

TEST_F(SetupOkProgram, AUnitsChangeRefusedWhileAPanelIsShownChangesNothing) {
    Program->Config().SupervisorPassword = shared::HashPassword("teach");
    Trigger("ShowMdiPanel1");
    Boxes.Clear();
    const float feed = Program->Machine().FeedRate;
    const shared::Point3 place = Program->Machine().ToolPosition;
    int shown = -1;
    SetUpWith([&](shared::TSetupForm& form) {
        TypeSupervisorPassword(form);
        ClickUnits(form, kImperialItem);
        shown = UnitsShown(form);
    });
    ASSERT_EQ(Boxes.Texts().size(), 1u);
    EXPECT_EQ(Boxes.Texts().front(), Program->Messages().Text(150));
    // The window shows the units in force again, and OK kept them.
    EXPECT_EQ(shown, kMetricItem);
    EXPECT_EQ(Program->MachineType().Settings.UnitsOfMeasure1, kMetricItem);
    EXPECT_EQ(Program->Config().MetricUnits, 1);
    EXPECT_FLOAT_EQ(Program->Machine().FeedRate, feed);
    EXPECT_FLOAT_EQ(Program->Machine().ToolPosition.X, place.X);
    EXPECT_FLOAT_EQ(Program->Machine().ToolPosition.Z, place.Z);
}

// A machine-kind set-up stops the views' graphics timer while it runs and
// starts it at its end, also when the timer was resting before.
TEST_F(SetupOkProgram, TheMachineKindSetupStopsTheGraphicsTimerAndStartsItAgain) {
    motion::SimulationView* view = Program->Window().Simulation();
    ASSERT_NE(view, nullptr);
    platform::Timer& timer = view->RefreshTimer();
    // With nothing to do the timer comes to rest.
    for (int tick = 0; tick < 100 && timer.Enabled(); ++tick) timer.Tick();
    ASSERT_FALSE(timer.Enabled());

    std::vector<bool> heldAtEachCall;
    const auto forward = Program->MachineKinds().OnGraphicsTimer;
    Program->MachineKinds().OnGraphicsTimer = [&](bool enabled) {
        forward(enabled);
        heldAtEachCall.push_back(view->Held() && !timer.Enabled());
    };
    Choose("FanucTurn1");
    ASSERT_FALSE(heldAtEachCall.empty());
    EXPECT_TRUE(heldAtEachCall.front());
    EXPECT_FALSE(heldAtEachCall.back());
    EXPECT_FALSE(view->Held());
    EXPECT_TRUE(timer.Enabled());
}

struct ParkCase {
    const char* control;  // the Control Type item
    float metricPark;
    float inchPark;
};

// The park's Z is the travel (MaxZ - MinZ of the machine file) less the
// billet's Z size (its depth on a mill, its length on a lathe), from the
// shipped machine and billet files of each unit:
//   mill   metric 150 - (-100) = 250 less 20   = 230;  inch 6 - (-4) = 10 less 0.75 = 9.25
//   lathe  metric 100 - (-200) = 300 less 120  = 180;  inch 4 - (-8) = 12 less 5    = 7
const ParkCase kParkCases[] = {
    {"FanucMill1", 230.0f, 9.25f},
    {"FanucTurn1", 180.0f, 7.0f},
};

TEST_F(SetupOkProgram, AUnitsSwitchParksClearOfTheBilletOfTheNewUnits) {
    Program->Config().SupervisorPassword = shared::HashPassword("teach");
    for (const ParkCase& p : kParkCases) {
        SCOPED_TRACE(p.control);
        Choose(p.control);
        EXPECT_FLOAT_EQ(ParkZ(), p.metricPark);
        SetUpWith([&](shared::TSetupForm& form) {
            TypeSupervisorPassword(form);
            ClickUnits(form, kImperialItem);
        });
        EXPECT_EQ(Program->Config().MetricUnits, 0);
        EXPECT_FLOAT_EQ(ParkZ(), p.inchPark);
        SetUpWith([&](shared::TSetupForm& form) { ClickUnits(form, kMetricItem); });
        EXPECT_EQ(Program->Config().MetricUnits, 1);
        EXPECT_FLOAT_EQ(ParkZ(), p.metricPark);
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
        Boxes.Clear();
    }
}

// The lathe billet as the plan view draws it, in pixels.
struct DrawnBillet {
    int width;
    int height;
    bool operator==(const DrawnBillet&) const = default;
    friend void PrintTo(const DrawnBillet& b, std::ostream* out) { *out << b.width << " x " << b.height << " px"; }
};

DrawnBillet LatheBilletDrawn(TrunovoProgram& program) {
    return {program.Graphics().PlanBilletWidth, program.Graphics().PlanBilletHeight};
}

// The lathe billet drawn by a program started afresh in inches.
DrawnBillet FreshInchLatheBillet() {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    const std::string config = dir.File("Pellith.Cfg");
    auto lines = platform::ReadTextLines(config);
    EXPECT_TRUE(lines.has_value());
    if (!lines) return {};
    for (std::size_t k = 0; k + 1 < lines->size(); ++k)
        if ((*lines)[k] == "UNITS") (*lines)[k + 1] = "INCHES";
    EXPECT_TRUE(platform::WriteTextLines(config, *lines));
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    EXPECT_TRUE(program.Start());
    QAction* lathe = program.Window().MenuItem(QStringLiteral("FanucTurn1"));
    EXPECT_NE(lathe, nullptr);
    if (lathe) lathe->trigger();
    EXPECT_EQ(program.Config().MetricUnits, 0);
    return LatheBilletDrawn(program);
}

// A lathe switched to other units draws its billet as a start in those
// units does, both ways. The metric and inch billets (120 x 50 mm, 5 x 2 in)
// are drawn alike in size only when each is measured with its own tools:
// kept from the metric tooling, the inch view would be sized for the 5 in
// billet beside a 60 in chuck, a speck a tenth of the size.
TEST_F(SetupOkProgram, AUnitsSwitchDrawsTheLatheBilletAsAStartInTheNewUnits) {
    // One program at a time: the suite's waits while the inch one runs.
    Program.reset();
    const DrawnBillet freshInch = FreshInchLatheBillet();
    ASSERT_GT(freshInch.width, 0);
    Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(Program->Start());
    Boxes.Clear();
    Program->Config().SupervisorPassword = shared::HashPassword("teach");
    Choose("FanucTurn1");
    const DrawnBillet freshMetric = LatheBilletDrawn(*Program);
    ASSERT_GT(freshMetric.width, 0);

    SetUpWith([&](shared::TSetupForm& form) {
        TypeSupervisorPassword(form);
        ClickUnits(form, kImperialItem);
    });
    ASSERT_EQ(Program->Config().MetricUnits, 0);
    EXPECT_EQ(LatheBilletDrawn(*Program), freshInch);
    // The new billet button draws the same billet again.
    Trigger("NewBillet1");
    EXPECT_EQ(LatheBilletDrawn(*Program), freshInch);

    SetUpWith([&](shared::TSetupForm& form) { ClickUnits(form, kMetricItem); });
    ASSERT_EQ(Program->Config().MetricUnits, 1);
    EXPECT_EQ(LatheBilletDrawn(*Program), freshMetric);
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
}

}  // namespace
}  // namespace trunovo::app
