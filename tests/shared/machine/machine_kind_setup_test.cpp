// Choosing a control runs the set-up of its kind: the machine type and its
// files, the windows' Y controls, views and hints, the editor and the tool
// position, in the order the set-up takes them.
#include <gtest/gtest.h>

#include <QFile>

#include "shared/machine/machine_kind_test_fixture.h"

namespace trunovo::shared {
namespace {

// X, Y and Z as they follow "start " in the log when the tool is placed at the mill's ranges.
constexpr const char* kMillRanges = "300 200 250";

// GoogleTest makes a new object for each test, so the fixture's folders, log and settings start
// afresh every time. Within one test they carry over from set-up to set-up, which several tests
// here rely on.
struct SetupTest : MachineKindFixture, ::testing::Test {
    // Lies within the temporary folder beside "install". It takes effect only once a test puts it
    // into Config.CncDir.
    std::string StudentsFolder() const { return Dir.File("students"); }
    void CopyToStudents(const std::string& relative) const {
        Dir.WriteBytes("students/" + relative, Dir.ReadBytes("install/" + relative));
    }
};

// Goes through the set-up of a mill in three parts: the machine that was loaded, the state of the
// windows, and then the order of the steps as the log recorded them.
TEST_F(SetupTest, MillingSetUpReconfiguresForAMill) {
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucMill1, "Milling"));
    // The streamed part is evaluated only when the check fails, and then the list has an entry, so
    // front() is not called on an empty one.
    EXPECT_TRUE(AllShown().empty()) << AllShown().front();

    EXPECT_EQ(Config.TurningMode, 0);
    EXPECT_EQ(Config.MachineFileName, "Milling");
    EXPECT_EQ(Machine.Syntax.SynTaxList, std::vector<std::string>{"Milling"});
    EXPECT_TRUE(Machine.MachineLoaded);
    EXPECT_EQ(Machine.Settings.EditBilletLength, "100");
    EXPECT_TRUE(Tools.Current.RoundTool);

    const MachineKindViews& v = KindViews;
    EXPECT_TRUE(v.YAxisKeysVisible && v.ControlPageYFields && v.YLimitFields && v.BilletYAndDepth);
    EXPECT_FALSE(v.TurnedBilletHold || v.DepthColorWhite || v.ToolOptionsVisible || v.TurnToolChuckVisible);
    EXPECT_FALSE(v.FlipGraphicsVisible);
    EXPECT_TRUE(v.FlipGraphicsPressed && v.ButtonSideViewVisible && v.ToolPreviewPanels);
    EXPECT_EQ(v.Views, (ViewBoxes{true, false, false, false, ViewButton::View3d}));
    EXPECT_EQ(v.PartZoomHint, Messages.Text(599));
    EXPECT_EQ(v.FlipGraphicsHint, Messages.Text(603));
    EXPECT_EQ(v.Plane, DesignPlane::XY);
    EXPECT_FLOAT_EQ(v.SliceDepthFactor, 0.4f);
    EXPECT_EQ(v.SliceSpacing, 100);
    EXPECT_EQ(v.LinkAxisCode, 6);
    EXPECT_EQ(v.OffsetFileFolder, platform::JoinPath(Config.CncDir, "\\Metric\\Machine Tools\\Milling"));
    EXPECT_EQ(Coordinates.AbsoluteMode, 1);
    EXPECT_TRUE(Tools.ExternalTurningTool);
    EXPECT_FALSE(Tools.ToolDesignLines.empty());

    // The graphics stop once the link has been checked and start again at
    // the very end; the
    // tool is placed at the ranges before the views take it up.
    EXPECT_EQ(Log.front(), "control index");
    EXPECT_EQ(Count("stop graphics timer"), 1u);
    EXPECT_EQ(Log.back(), "start graphics timer");
    // Find gives the place of an entry in the log, searching from its second argument on. An index
    // below Log.size() is taken as the sign that the entry is there at all.
    const std::size_t parked = Find(std::string("start ") + kMillRanges);
    const std::size_t billet = Find("new billet");
    // Searched from the billet onwards, so a press of the T button before it would not count.
    const std::size_t tool = Find("T button 1", billet);
    EXPECT_LT(parked, billet);
    EXPECT_LT(Find("help trunovo"), billet);
    // Guards the whole chain: the search began at the billet, so a result within the log means
    // that both entries were found, in this order.
    EXPECT_LT(tool, Log.size());
    EXPECT_LT(Find("select tools", tool), Find("tool profile"));
    EXPECT_LT(Find("tool profile"), Find("full redraw"));
    // The view draws the tool with one feed move, after the redraw request.
    EXPECT_EQ(Log[Log.size() - 2].rfind("queue ", 0), 0u);
    EXPECT_LT(Find("full redraw"), Log.size() - 2);
}

// Two controls of the same kind get no short cut. The editor's text and the tool position are
// changed in between, so that a set-up which skipped its steps would leave them as they are.
TEST_F(SetupTest, ASecondMillingControlRunsTheWholeSetUpAgain) {
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucMill1, "Milling"));
    Editor.SetLines({"O0001", "G00 X10 Y10"});
    Coordinates.ToolPosition = {1, 2, 3};
    // Without this the counts below would include the steps of the first set-up.
    Log.clear();

    ASSERT_TRUE(ChooseAndSetUp(ControlType::Fanuc21iM, "Milling"));
    EXPECT_EQ(Editor.LineCount(), 0);
    EXPECT_LT(Find(std::string("start ") + kMillRanges), Log.size());
    EXPECT_EQ(Count("control index"), 1u);
    EXPECT_EQ(Count("new billet"), 1u);
}

// Starts from a mill so that everything to be hidden is on screen first. The Y position of 77 and
// the place of the side view button are odd values that can be recognised afterwards.
TEST_F(SetupTest, TurningHidesEveryYControlAndParksOnlyXAndZ) {
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucMill1, "Milling"));
    Coordinates.ToolPosition.Y = 77;
    KindViews.ButtonSideView = {500, 12, 30, 20};
    Log.clear();

    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucTurn1, "Turning"));
    EXPECT_TRUE(AllShown().empty()) << AllShown().front();
    EXPECT_EQ(Config.TurningMode, 1);
    EXPECT_EQ(Machine.Syntax.SynTaxList, std::vector<std::string>{"Turning"});

    const MachineKindViews& v = KindViews;
    EXPECT_FALSE(v.YAxisKeysVisible || v.ControlPageYFields || v.YLimitFields || v.BilletYAndDepth);
    // Before the views take it up, the tool stands at the lathe's X and Z
    // ranges, Y left alone.
    EXPECT_LT(Find("start 120 77 300"), Log.size());

    EXPECT_TRUE(v.TurnedBilletHold && v.DepthColorWhite && v.TurnToolChuckVisible);
    EXPECT_FALSE(v.GraphicToolDiamVisible || v.ToolPreviewPanels);
    EXPECT_TRUE(v.ToolOptionsVisible);
    EXPECT_FALSE(v.ToolOptionsEnabled);
    EXPECT_TRUE(v.FlipGraphicsVisible);
    EXPECT_FALSE(v.FlipGraphicsPressed || v.ButtonSideViewVisible);
    // The flip button takes over the left and top of the side view button, which a lathe hides:
    // 500 and 12 as set above.
    EXPECT_EQ(v.FlipGraphics.Left, 500);
    EXPECT_EQ(v.FlipGraphics.Top, 12);
    EXPECT_EQ(v.Views, (ViewBoxes{false, true, false, false, ViewButton::PlanView}));
    EXPECT_EQ(v.PartZoomHint, Messages.Text(600));
    EXPECT_EQ(v.FlipGraphicsHint, Messages.Text(601));
    EXPECT_EQ(v.Plane, DesignPlane::ZX);
    EXPECT_FLOAT_EQ(v.SliceDepthFactor, 1.0f);
    EXPECT_EQ(v.SliceSpacing, 1);
    EXPECT_EQ(v.LinkAxisCode, 3);
    EXPECT_EQ(Tools.Main.TurnToolChuck.Left, v.PlanViewBevelWidth);
    EXPECT_EQ(Coordinates.ToolOffsetActive, 1);
    // These flags are apart from the design plane in the views: a lathe has XY set here while
    // v.Plane is ZX.
    EXPECT_EQ(Coordinates.PlaneXY, 1);
    EXPECT_EQ(Coordinates.PlaneXZ, 0);
    EXPECT_EQ(Coordinates.PlaneYZ, 0);

    EXPECT_LT(Find("resource folders"), Log.size());
    EXPECT_LT(Find("step pixels 1"), Log.size());
    // The mill's set-up logs this step once and the lathe's never does.
    EXPECT_EQ(Count("control index"), 0u);
    const std::size_t billet = Find("new billet");
    // Every search starts where the one before ended, so the last check alone proves the order
    // billet, tools, label, help, T button. A step that was missing would push the result past the
    // end of the log.
    const std::size_t tools = Find("select tools", billet);
    const std::size_t label = Find("tool label 1", tools);
    const std::size_t help = Find("help lathrix", label);
    EXPECT_LT(Find("T button 1", help), Log.size());

    // A supervisor may use the tool generators.
    Config.SupervisorMode = true;
    ASSERT_TRUE(ChooseAndSetUp(ControlType::Fanuc21iT, "Turning"));
    EXPECT_TRUE(KindViews.ToolOptionsEnabled);
}

// Each kind checks the link at its own point. The mill checks it before the timer is stopped, the
// other two after, and these must start it again when they refuse.
TEST_F(SetupTest, WithTheLinkOnEverySetUpIsRefusedAndTheGraphicsGoOn) {
    struct Case {
        ControlType control;
        const char* machine;
        bool stopsTimer;
    } const cases[] = {{ControlType::FanucMill1, "Milling", false},
                       {ControlType::CNCGravik, "Punch", true},
                       {ControlType::FanucTurn1, "Turning", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.machine);
        // The rows share one fixture, so messages, log, editor and mode are set anew for each of
        // them.
        Neighbours.LinkOn = true;
        Shown.Texts.clear();
        Log.clear();
        Editor.SetLines({"G00 X0"});
        Config.TurningMode = 0;
        EXPECT_FALSE(ChooseAndSetUp(k.control, k.machine));
        EXPECT_EQ(Shown.Texts, std::vector<std::string>{Messages.Text(161)});
        EXPECT_TRUE(Kind.TimerRunning);
        EXPECT_EQ(Count("stop graphics timer"), k.stopsTimer ? 1u : 0u);
        EXPECT_EQ(Editor.LineCount(), 1);
        // Stays 0 even in the lathe's row, which shows that the mode is not switched before the
        // link has been checked.
        EXPECT_EQ(Config.TurningMode, 0);
        EXPECT_EQ(Count("new billet"), 0u);
    }
}

TEST_F(SetupTest, PunchTakesItsWindowStepsInReverseOrder) {
    // After a lathe the Y keys are hidden and the flip button and the tool
    // options shown, so the record at the extra-scale step tells which of
    // the window steps have run.
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucTurn1, "Turning"));
    ASSERT_TRUE(ChooseAndSetUp(ControlType::CNCGravik, "Punch"));
    // The record is optional and is filled only when the extra-scale step runs, so it is checked
    // before it is followed.
    ASSERT_TRUE(Kind.AtExtraScale);
    EXPECT_TRUE(Kind.AtExtraScale->YAxisKeysVisible);     // the Y keys came first
    EXPECT_TRUE(Kind.AtExtraScale->FlipGraphicsVisible);  // the flip button comes after
    EXPECT_TRUE(Kind.AtExtraScale->ToolOptionsVisible);   // the tool options last
    // By the end of the set-up both are hidden, so what the record showed was steps still to come,
    // not steps left out.
    EXPECT_FALSE(KindViews.FlipGraphicsVisible || KindViews.ToolOptionsVisible);
    // Spelt with a capital T, unlike the mill's "help trunovo", so the two entries are told apart.
    EXPECT_EQ(Count("help Trunovo"), 1u);

    // The punch has hidden the flip button and the tool options, so a lathe is set up again to
    // give the mill the same start.
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucTurn1, "Turning"));
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucMill1, "Milling"));
    EXPECT_FALSE(Kind.AtExtraScale->YAxisKeysVisible);     // the Y keys come after
    EXPECT_FALSE(Kind.AtExtraScale->FlipGraphicsVisible);  // the flip button before
    EXPECT_FALSE(Kind.AtExtraScale->ToolOptionsVisible);   // the tool options first
    EXPECT_TRUE(KindViews.YAxisKeysVisible);
}

// The log counts stand for files read: "error list" for the error messages and "jog box" for the
// billet. The inch punch reads its billet twice and the metric lathe reads no error list, and the
// table holds both to that.
TEST_F(SetupTest, MachineFilesLoadedByKindAndUnits) {
    struct Case {
        ControlType control;
        const char* machine;
        bool metric;
        std::size_t errorLists;
        std::size_t billetReads;
    } const cases[] = {
        {ControlType::FanucMill1, "Milling", true, 1, 1},  {ControlType::FanucMill1, "Milling", false, 1, 1},
        {ControlType::CNCGravik, "Punch", true, 1, 1},     {ControlType::CNCGravik, "Punch", false, 1, 2},
        {ControlType::FanucTurn1, "Turning", true, 0, 1},  {ControlType::FanucTurn1, "Turning", false, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.machine) + (k.metric ? " metric" : " inch"));
        Config.MetricUnits = k.metric ? 1 : 0;
        // A planted entry that no file contains, so a kind that forgot to read its M codes would
        // be caught with the old list.
        Machine.McodeList = {"LEFT OVER=M99"};
        Log.clear();
        ASSERT_TRUE(ChooseAndSetUp(k.control, k.machine));
        EXPECT_TRUE(AllShown().empty()) << AllShown().front();
        EXPECT_EQ(Count("error list"), k.errorLists);
        EXPECT_EQ(Count("jog box"), k.billetReads);
        // Every kind reads its own M codes, a metric lathe included.
        EXPECT_FALSE(Machine.McodeList.empty());
        EXPECT_NE(Machine.McodeList.front(), "LEFT OVER=M99");
        EXPECT_LT(Find("label " + Messages.Text(654) + "  " + k.machine), Log.size());
    }
}

TEST_F(SetupTest, TheEditorAsksBeforeItIsEmptied) {
    Editor.SetLines({"O0001", "G01 X10"});
    Editor.SetModified(true);
    // Starts at -1, so the check below also fails if the question was never shown. Two lines at
    // that moment mean that the text was still whole.
    int linesWhenAsked = -1;
    Boxes.OnShow([&](const platform::ScriptedResponder::Shown&) { linesWhenAsked = Editor.LineCount(); });
    // The answer has to be queued before the set-up, which asks in the middle of its run. The yes
    // is what leads to "save as" in the log.
    Boxes.QueueYesNo(true);

    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucMill1, "Milling"));
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(linesWhenAsked, 2);
    EXPECT_LT(Find("save as"), Log.size());
    EXPECT_EQ(Editor.LineCount(), 0);
    EXPECT_FALSE(Editor.Modified());
}

// A lathe is chosen with a mill's machine name, which the turning folder does not list. Turning
// takes its place in the configuration and in the control's slot 1, and no Milling.Mch may appear
// among the lathe's files.
TEST_F(SetupTest, AnUnlistedMachineGivesWayToTheFirstListedOneWithoutSavingUnderItsName) {
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucTurn1, "Milling"));
    EXPECT_EQ(Config.MachineFileName, "Turning");
    EXPECT_EQ(Config.ControlMachineFiles[1], "Turning");
    EXPECT_EQ(Machine.Settings.SyntaxCheckerEdit, "Turning");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Dir.File("install/Metric/Machine Tools/Turning/Milling.Mch"))));
    EXPECT_TRUE(AllShown().empty()) << AllShown().front();
}

TEST_F(SetupTest, LatheAndPunchReadTheStudentsCopiesFirst) {
    Config.CncDir = StudentsFolder();
    // Only the machine file is copied, not the .set file, so the billet has to come from the
    // installation although the machine is the student's own.
    CopyToStudents("Metric/Machine Tools/Turning/Turning.Mch");
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucTurn1, "Turning"));
    // Nothing of the student's yet: the installation's billet.
    EXPECT_EQ(Machine.Settings.EditBilletLength, "120");
    EXPECT_EQ(KindViews.OffsetFileFolder, platform::JoinPath(StudentsFolder(), "\\Metric\\Machine Tools\\Turning"));

    // With the student's own .set in place the same control is set up again, and 77 must now win
    // over the installation's 120.
    Dir.WriteBytes("students/Metric/Machine Tools/Turning/Turning.set", "BilletLength  =77\r\nMETRIC\r\n");
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucTurn1, "Turning"));
    EXPECT_EQ(Machine.Settings.EditBilletLength, "77");
    EXPECT_TRUE(AllShown().empty()) << AllShown().front();
}

TEST_F(SetupTest, AStudentWithoutTheToolingGetsTheInstallationsNotThePreviousMachines) {
    Config.CncDir = StudentsFolder();
    for (const char* file : {"Milling.Mch", "Milling.set", "Milling.tlg"})
        CopyToStudents(std::string("Metric/Machine Tools/Milling/") + file);
    // The punch gets no tool file, unlike the mill, which is the gap this test is about.
    CopyToStudents("Metric/Machine Tools/Punch and Nibble/Punch.Mch");
    ASSERT_TRUE(ChooseAndSetUp(ControlType::FanucMill1, "Milling"));
    // Makes sure that the mill's tools are really in memory. Without that, the checks for a
    // leftover SLOTDRILL would prove nothing.
    ASSERT_EQ(Machine.Tools.Cell(1, 1), "SLOTDRILL");

    // The first round finds no tool file of the student's, while the second finds the copy left by
    // the first. A copy saved with the mill's tools would therefore spoil the second round.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(ChooseAndSetUp(ControlType::CNCGravik, "Punch"));
        EXPECT_EQ(Machine.Tools.Cell(1, 1), "ROUND#") << round;
        // The student's copy holds the punch's tools too.
        const std::string copy = Dir.ReadBytes("students/Metric/Machine Tools/Punch and Nibble/Punch.tlg");
        EXPECT_NE(copy.find("ROUND#"), std::string::npos) << round;
        EXPECT_EQ(copy.find("SLOTDRILL"), std::string::npos) << round;
    }
}

}  // namespace
}  // namespace trunovo::shared
