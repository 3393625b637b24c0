// Spindle, coolant and modal codes as the panels show them; jogging, the
// travel limits and the reference return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/reader/modal_codes.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/state/jog_and_limits.h"
#include "interpreter/state/machine_displays.h"
#include "shared/run/run_controls.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using shared::RunPanel;
using Lines = std::vector<std::string>;

TEST(ShowModalCodes, EachFanucPanelShowsItsOwnCodes) {
    // One state serves all four panels, so differences in the result come from the panel. The
    // mills show G99 for the return level, while on Fanuc lathes G99 means feed per revolution;
    // this state gives G99 for both.
    InterpreterState s;
    s.RapidMove = 0;
    s.AbsoluteMode = 0;
    s.ReturnToInitialLevel = 0;
    s.ModalMotionCode = "G83";
    s.CutterCompRight = 1;
    s.FeedPerRevolution = 1;
    s.ConstantSurfaceSpeedOn = 1;

    struct PanelCase {
        ControlType control;
        ModalCodeDisplay expected;
    };
    ModalCodeDisplay mill0M, mill21iM, turn0T, turn21iT;
    mill0M.Mill0MList = {"G01", "G91", "G99", "G83", "G42", "G95"};
    mill21iM.Mill21iMLabel = "G01 G91 G99 G83 G42 G95";
    turn0T.Turn0TList = {"G01", "G99", "G96", "G83"};
    turn21iT.Turn21iTLabel = "G01 G99 G96 G83";
    // The Siemens control expects an empty display: none of the four Fanuc fields may be written
    // for it.
    const PanelCase cases[] = {{ControlType::FanucMill1, mill0M},
                               {ControlType::Fanuc21iM, mill21iM},
                               {ControlType::FanucTurn1, turn0T},
                               {ControlType::Fanuc21iT, turn21iT},
                               {ControlType::Siemens802DMill, {}}};
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.control));
        shared::ControlSelection control{c.control};
        ModalCodeDisplay display;
        ShowModalCodes(s, control, true, display);
        EXPECT_EQ(display.Mill0MList, c.expected.Mill0MList);
        EXPECT_EQ(display.Mill21iMLabel, c.expected.Mill21iMLabel);
        EXPECT_EQ(display.Turn0TList, c.expected.Turn0TList);
        EXPECT_EQ(display.Turn21iTLabel, c.expected.Turn21iTLabel);

        // With false as the third argument the fields of a fresh display stay empty, whatever the
        // control.
        ModalCodeDisplay hidden;
        ShowModalCodes(s, control, false, hidden);
        EXPECT_EQ(hidden.Mill21iMLabel, "");
        EXPECT_EQ(hidden.Mill0MList[0], "");
    }
}

TEST(ShowModalCodes, TheDefaultsAndACodeThatIsNoDrillingCycle) {
    InterpreterState s;
    s.RapidMove = 1;
    s.ModalMotionCode = "G73";  // a cycle, but not one the display names
    s.CutterCompLeft = 1;
    ModalCodeDisplay display;
    ShowModalCodes(s, shared::ControlSelection{ControlType::Fanuc21iM}, true, display);
    // G73 falls back to G80, the code for no cycle. The test does not set the distance mode or the
    // return level, so G90 and G98 come from the state's defaults, and G94 stands for feed per
    // minute.
    EXPECT_EQ(display.Mill21iMLabel, "G00 G90 G98 G80 G41 G94");
}

// The views a spindle change redraws, as calls.
class RecordingViews final : public MachineViewHooks {
public:
    // The hooks append to one list, so the tests compare the order of the redraws as well as which
    // ones took place.
    void PaintChuckGradients(bool running) override { Calls.push_back(running ? "gradients running" : "gradients resting"); }
    void RedrawTurningView() override { Calls.push_back("turning view"); }
    void MarkLatheProfileChanged() override { Calls.push_back("profile changed"); }
    void RequestFullRedraw() override { Calls.push_back("full redraw"); }
    void DrawTurnedPlanImage(int size) override { Calls.push_back("plan image " + std::to_string(size)); }
    void ShowSpindleSpeed(int speed) override { Calls.push_back("speed " + std::to_string(speed)); }
    Lines Calls;
};

struct SpindleFixture {
    explicit SpindleFixture(ControlType control = ControlType::FanucMill1) : run(testing::FixtureOptions(control)) {
        run.State.SpindleSpeed = 1200;
    }
    // The parts come from this fixture, so what one Apply call changes is there for the next call
    // and for the checks.
    SpindleCoolantParts Parts() { return {run.State, run.State.SpindleSpeed, run.Host, display, views}; }
    HeadlessRun run;
    SpindleCoolantDisplay display;
    RecordingViews views;
};

void ExpectFanucKeys(const SpindleCoolantDisplay& d, bool on, bool off, bool reverse) {
    for (RunPanel panel : shared::kFanucPanels) {
        // Keys is not const, hence the cast; the helper only reads through the pointer. A failed
        // ASSERT leaves this helper but not the test that called it.
        const FanucMachineKeys* keys = const_cast<SpindleCoolantDisplay&>(d).Keys(panel);
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->SpindleOn, on) << shared::RunPanelName(panel);
        EXPECT_EQ(keys->SpindleOff, off) << shared::RunPanelName(panel);
        EXPECT_EQ(keys->Spndlccw, reverse) << shared::RunPanelName(panel);
    }
}

// True means that the key can be pressed. At rest that is on and reverse; running forward, off and
// reverse; running in reverse, on and off. So the direction can be changed without stopping first.
TEST(SpindleState, TheKeyOfTheRunningDirectionIsDisabled) {
    SpindleFixture f;
    ExpectFanucKeys(f.display, true, false, true);  // as start-up leaves them

    ApplySpindleOn(f.Parts());
    ExpectFanucKeys(f.display, false, true, true);
    EXPECT_EQ(f.run.State.SpindleRunning, 1);
    EXPECT_FALSE(f.display.Pendant.SpindleOn);
    EXPECT_TRUE(f.display.Link.SpindleOff);
    // On a mill the speed is the one thing redrawn.
    EXPECT_EQ(f.views.Calls, (Lines{"speed 1200"}));

    f.run.State.SpindleReverse = 1;
    ApplySpindleOn(f.Parts());
    ExpectFanucKeys(f.display, true, true, false);

    // The stop brings back the keys of the rest state even though the spindle ran in reverse.
    ApplySpindleStop(f.Parts());
    ExpectFanucKeys(f.display, true, false, true);
    EXPECT_EQ(f.run.State.SpindleRunning, 0);
    EXPECT_TRUE(f.display.Pendant.SpindleOn);
    EXPECT_FALSE(f.display.Link.SpindleOff);
    EXPECT_TRUE(f.display.Image1Visible);
    EXPECT_TRUE(f.display.CommsArray.empty());  // no link: no commands
    // The pendant has no Fanuc key set, so the result is null and a caller has to check it.
    EXPECT_EQ(nullptr, f.display.Keys(RunPanel::Pendant));
}

TEST(SpindleState, TheLinkIsToldTheDirection) {
    SpindleFixture f;
    // This switch is what adds the commands: M03 for forward, M04 for reverse and M05 for the
    // stop. Without it CommsArray stays empty.
    f.run.Host.Switches().MachineLink1 = true;
    ApplySpindleOn(f.Parts());
    f.run.State.SpindleReverse = 1;
    ApplySpindleOn(f.Parts());
    ApplySpindleStop(f.Parts());
    EXPECT_EQ(f.display.CommsArray, (Lines{"M03", "M04", "M05"}));
}

TEST(SpindleState, TheParameterModeShowsNothingOnAMill) {
    SpindleFixture f;
    f.run.Host.Switches().ParameterMode = true;
    // The link is on here to show that the parameter mode wins: no command is sent, and
    // SpindleRunning stays 0.
    f.run.Host.Switches().MachineLink1 = true;
    ApplySpindleOn(f.Parts());
    ExpectFanucKeys(f.display, true, false, true);
    EXPECT_EQ(f.run.State.SpindleRunning, 0);
    EXPECT_TRUE(f.views.Calls.empty());
    EXPECT_TRUE(f.display.CommsArray.empty());
}

TEST(SpindleState, TheLathesChuckTurnsWithTheSpindle) {
    SpindleFixture f(ControlType::FanucTurn1);
    f.run.Host.Switches().View3d = false;
    ApplySpindleOn(f.Parts());
    EXPECT_TRUE(f.display.ChuckRunningLook);
    EXPECT_FALSE(f.display.Image7Visible);
    EXPECT_TRUE(f.display.Image8Visible);
    // The chuck's look changes before the views are redrawn, and the speed comes last.
    EXPECT_EQ(f.views.Calls, (Lines{"gradients running", "turning view", "full redraw", "plan image 1000",
                                    "turning view", "speed 1200"}));
    // Cleared between the steps so that each comparison covers the calls of one Apply function.
    f.views.Calls.clear();
    ApplySpindleStop(f.Parts());
    EXPECT_FALSE(f.display.ChuckRunningLook);
    EXPECT_TRUE(f.display.Image7Visible);
    EXPECT_FALSE(f.display.Image8Visible);
    // A stop also marks the profile as changed before the turning view is redrawn, and it shows no
    // speed.
    EXPECT_EQ(f.views.Calls, (Lines{"gradients resting", "profile changed", "turning view", "full redraw",
                                    "plan image 1000", "turning view"}));

    // In the parameter mode only the chuck changes.
    f.views.Calls.clear();
    f.run.Host.Switches().ParameterMode = true;
    ApplySpindleOn(f.Parts());
    // Unlike on the mill, the spindle does count as running in the parameter mode.
    EXPECT_EQ(f.run.State.SpindleRunning, 1);
    EXPECT_EQ(f.views.Calls, (Lines{"gradients running", "turning view"}));
    // These are the keys as the stop above left them; the start did not touch them.
    ExpectFanucKeys(f.display, true, false, true);
}

TEST(SpindleState, CoolantKeys) {
    SpindleCoolantDisplay display;
    ApplyCoolantOn(display);
    // The key of the present state is disabled: with the coolant on, only off can be pressed, and
    // the other way round below.
    for (const FanucMachineKeys& keys : display.Fanuc) EXPECT_FALSE(keys.CooltOn || !keys.CooltOff);
    ApplyCoolantOff(display);
    for (const FanucMachineKeys& keys : display.Fanuc) EXPECT_TRUE(keys.CooltOn && !keys.CooltOff);
}

TEST(EmitMCode, QueuesTheRecordWithTheKeywordCleaned) {
    testing::FanucFixture f;
    f.run.State.CurrentLine = 12;
    EmitMCode(f.c, "COOLANT ON (FLOOD)", "M08");
    // The record is always read as four lines: the keyword MCODE, the text, the code and the
    // current line. Cleaning takes the spaces out of the text and keeps the brackets.
    EXPECT_EQ(f.sink.Lines, (Lines{"MCODE", "COOLANTON(FLOOD)", "M08", "12"}));
}

class RecordingJogTarget final : public JogTarget {
public:
    // The picture is given the whole new position, the link an axis number and a distance. Only X
    // and Z are written down here, with the six decimals of std::to_string.
    void JogToPosition(const Point3& p) override { Calls.push_back("to " + std::to_string(p.X) + " " + std::to_string(p.Z)); }
    void SendJogMove(int axis, float d) override { Calls.push_back("link " + std::to_string(axis) + " " + std::to_string(d)); }
    Lines Calls;
};

TEST(JogAxis, MovesOneAxisToThePictureOrTheLink) {
    InterpreterState s;
    s.ToolPosition = {1, 2, 3};
    RecordingJogTarget target;
    // X goes from 1 to 1.5 on the picture, then Z from 3 to 2 over the link. The tool position
    // follows in both cases, but only the chosen receiver is called.
    JogAxis(s, false, target, kJogAxisX, 0.5f);
    JogAxis(s, true, target, kJogAxisZ, -1);
    // An axis outside 0 to 2 is ignored: the position stays and neither receiver is called.
    JogAxis(s, false, target, 3, 10);  // no such axis
    JogAxis(s, false, target, -1, 10);
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 1.5f);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, 2);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, 2);
    EXPECT_EQ(target.Calls, (Lines{"to 1.500000 3.000000", "link 2 -1.000000"}));
}

TEST(CheckTravelLimits, ReportsEachAxisOutsideItsLimits) {
    shared::MachineValues values;
    // Minimum and maximum for X, then Y, then Z. The limits themselves are still inside, so X 500,
    // Y -50 and Z 0 give no message.
    values.TravelLimits = {-50, 500, -50, 500, 0, 190};
    shared::MessageTable texts;  // "Message <n>"
    struct LimitCase {
        const char* name;
        Point3 p;
        bool supervisor, lathe;
        bool outside;
        Lines shown;
    };
    // The check does not stop at the first axis: X -51 and Z 191 give two messages in one call.
    // Only the one for Y carries the position. A lathe's Y of 1000 is passed over, and for the
    // supervisor nothing is reported at all.
    const LimitCase cases[] = {
        {"inside, limits included", {500, -50, 0}, false, false, false, {}},
        {"X beyond its maximum", {500.5f, 0, 0}, false, false, true, {"Message 265"}},
        {"Y below its minimum, with Y", {0, -60.25f, 0}, false, false, true, {"Message 266   -60.250"}},
        {"Z, and X at once", {-51, 0, 191}, false, false, true, {"Message 265", "Message 267"}},
        {"a lathe has no Y", {0, 1000, 0}, false, true, false, {}},
        {"the supervisor is not checked", {1000, 1000, 1000}, true, false, false, {}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        shared::RecordingMessenger shown;
        const TravelCheck check{values, c.supervisor, c.lathe, shown, texts};
        EXPECT_EQ(CheckTravelLimits(check, c.p.X, c.p.Y, c.p.Z), c.outside);
        EXPECT_EQ(shown.Texts, c.shown);
    }
}

TEST(SetReferencePosition, OnlyTheAxesOfTheBlockGoHomeZFirst) {
    struct ReferenceCase {
        const char* name;
        const char* block;
        bool linked;
        Point3 position;
        shared::AxisFlags seen;
    };
    // A word's value does not set the target: X5. ends at 450, not at 5. It does need a number,
    // though, since a bare Z leaves both the position and AxisWordSeen untouched.
    const ReferenceCase cases[] = {
        {"Y alone", "G28 Y0", false, {1, 550, 3}, {0, 1, 0}},
        {"all three on the machine's travel", "G28 X0 Y0 Z0", false, {560, 550, 175}, {1, 1, 1}},
        {"the link's home values", "G28 X5. Z5.", true, {450, 2, 180}, {1, 0, 1}},
        {"a word without a value is absent", "G28 Z", false, {1, 2, 3}, {0, 0, 0}},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FanucFixture f;
        // Fills the machine's values from its settings, and must come before the call because the
        // home positions rest on the travel.
        shared::ApplyTravelValues(f.run.Machine.Settings, f.run.Machine.Values);
        f.run.Host.Switches().MachineLink = c.linked;
        f.run.Host.Switches().BilletZSize = 20;
        f.run.State.WorkDatum = {10, 0, 5};
        // Three different values, so an axis that should stay put can be recognised by its own
        // number.
        f.run.State.ToolPosition = {1, 2, 3};
        SetReferencePosition(f.c, c.block);
        EXPECT_FLOAT_EQ(f.run.State.ToolPosition.X, c.position.X);
        EXPECT_FLOAT_EQ(f.run.State.ToolPosition.Y, c.position.Y);
        EXPECT_FLOAT_EQ(f.run.State.ToolPosition.Z, c.position.Z);
        EXPECT_EQ(f.run.State.AxisWordSeen.X, c.seen.X);
        EXPECT_EQ(f.run.State.AxisWordSeen.Y, c.seen.Y);
        EXPECT_EQ(f.run.State.AxisWordSeen.Z, c.seen.Z);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
