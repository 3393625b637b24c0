// HOME and DATUM of one axis: the home position resolved on a mill and a
// lathe (with and without automatic tool offsets), the link's reference
// run, the refusals of DATUM with automatic offsets, the work shift written
// back, and the lathe's diameter question.
#include <gtest/gtest.h>

#include "app/run/run_control_fixture.h"
#include "services/run/run_control_state.h"

namespace trunovo::fanuc {
namespace {

using services::Sender;
using app::testing::RunControlFixture;

// The values differ from one another so that a sum shows which terms went into it: a datum of 10,
// 20, 30 against a shift of 1, 2, 3. The negative tool position cannot be mistaken for a home
// position, so an axis that did not move is noticed.
void SetUpHome(RunControlFixture& f, bool lathe, bool autoOffsets) {
    f.config.TurningMode = lathe ? 1 : 0;
    f.machine.Settings.AutoToolOffsets = autoOffsets;
    f.machine.Settings.EditHomeOnX = "450";
    f.machine.Settings.EditHomeOnY = "400";
    f.machine.Settings.EditHomeOnZ = "180";
    f.machine.Settings.EditBilletDepth = "20";
    f.state.WorkDatum = {10, 20, 30};
    f.state.DatumShift = {1, 2, 3};
    f.state.ToolPosition = {-5, -6, -7};
    f.app.MachineMode = services::kModeHome;
}

// An index other than 0 or 1 reads as Z.
float Axis(const shared::Point3& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

TEST(Home, EachAxisGoesToItsResolvedHomePosition) {
    struct Case {
        bool lathe, autoOffsets;
        int axis;
        float expected;
    };
    // Mill: X is 450 + 10 = 460, Y is 400 + 20 + 2 = 422 because its shift stays in, and Z is 180
    // + 30 - 20 = 190. Lathe: X is 450 / 2 + 10 = 235; Z is 180 + 30 = 210 with automatic offsets
    // and the bare 180 without, and the billet's depth plays no part.
    const Case cases[] = {
        // Mill: home + work datum (+ shift taken off again for X and Z);
        // Z stands the billet's depth lower.
        {false, true, 0, 460}, {false, false, 0, 460}, {false, true, 1, 422}, {false, true, 2, 190},
        {false, false, 2, 190},
        // Lathe: X is a diameter; Z is resolved only with automatic offsets.
        {true, true, 0, 235}, {true, false, 0, 235}, {true, true, 2, 210}, {true, false, 2, 180},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        SetUpHome(f, k.lathe, k.autoOffsets);
        // This is a copy, taken before the click, so the two axes that were not asked for can be
        // compared with where they stood.
        const shared::Point3 before = f.state.ToolPosition;
        f.service.AxisButtonClick(Sender::MainWindow, k.axis);
        const std::string what = std::string(k.lathe ? "lathe" : "mill") + (k.autoOffsets ? " auto" : " manual") +
                                 " axis " + std::to_string(k.axis);
        EXPECT_EQ(Axis(f.state.ToolPosition, k.axis), k.expected) << what;
        for (int other = 0; other < 3; ++other)
            if (other != k.axis) EXPECT_EQ(Axis(f.state.ToolPosition, other), Axis(before, other)) << what;
        EXPECT_EQ(f.jog.JogAxisIndex, k.axis) << what;
        // One entry in the queue per reference. The count is asserted even though the position
        // above has already been set, because the state changes at the click and does not wait for
        // the queue to be worked off.
        ASSERT_EQ(f.sink.Queue.size(), 1u) << what;
        // Only Z starts the run timers to draw what the references queued.
        EXPECT_EQ(f.out.Has("StartRunTimers"), k.axis == 2) << what;
        EXPECT_TRUE(f.around.Has("MarkGraphicsChanged")) << what;
        EXPECT_TRUE(f.link.Calls.empty()) << what;
    }
}

TEST(Home, TheLinkReferencesTheRealAxisInsteadOfQueueing) {
    RunControlFixture f;
    SetUpHome(f, false, true);
    // With the link on, the simulated position is still set, to 180 + 30 - 20 = 190, but the real
    // axis does the travelling. Queue and run timers therefore stay untouched, and the one command
    // sent names the axis.
    f.host.Switches().MachineLink = true;
    f.service.AxisKeyClick(Sender::Fanuc21iM, 2, 1);
    EXPECT_EQ(f.link.Calls, std::vector<std::string>{"HomeOnClick 2"});
    EXPECT_EQ(f.state.ToolPosition.Z, 190.0f);
    EXPECT_TRUE(f.sink.Queue.empty());
    EXPECT_FALSE(f.out.Has("StartRunTimers"));
}

TEST(Home, SettingsThatAreNoNumbersReadAsZero) {
    RunControlFixture f;
    SetUpHome(f, false, true);
    f.machine.Settings.EditHomeOnX = "home";
    f.service.AxisButtonClick(Sender::Fanuc0M, 0);
    // The unreadable home counts as 0, which leaves the work datum's X of 10 as the whole sum.
    EXPECT_EQ(f.state.ToolPosition.X, 10.0f);
}

TEST(Datum, AutomaticToolOffsetsRefuseWithTheAxissMessageAndChangeNothing) {
    struct Case {
        int axis;
        int message;
    };
    // X is refused with the message on tool offsets, Y and Z with the one on work shifts.
    for (const Case& k : {Case{0, kMsgToolOffsetsAutomatic}, Case{1, kMsgWorkShiftsAutomatic},
                          Case{2, kMsgWorkShiftsAutomatic}}) {
        RunControlFixture f;
        f.app.MachineMode = services::kModeDatum;
        f.machine.Settings.AutoToolOffsets = true;
        // A position away from zero is needed here: had the datum been taken in spite of the
        // refusal, it would now read 1, 2 or 3 instead of 0.
        f.state.ToolPosition = {1, 2, 3};
        f.service.AxisButtonClick(Sender::Fanuc0M, k.axis);
        EXPECT_EQ(f.runControl.Shown, std::vector<std::string>{f.Message(k.message)}) << k.axis;
        EXPECT_EQ(f.state.WorkDatum.X, 0.0f);
        EXPECT_EQ(f.state.WorkDatum.Y, 0.0f);
        EXPECT_EQ(f.state.WorkDatum.Z, 0.0f);
        EXPECT_EQ(f.machine.Settings.EditXaxisShift, "0");
        EXPECT_FALSE(f.around.Has("MarkGraphicsChanged"));
    }
}

TEST(Datum, TheDatumIsTakenFromThePositionAndWrittenToTheShiftField) {
    RunControlFixture f;
    f.app.MachineMode = services::kModeDatum;
    f.machine.Settings.AutoToolOffsets = false;
    f.state.ToolPosition = {12.5f, -3.25f, 40};
    // Cleared first, so that the 1 expected below can come from the Z click alone and not from the
    // fixture.
    f.state.ToolOffsetActive = 0;
    for (int axis = 0; axis < 3; ++axis) f.service.AxisButtonClick(Sender::Fanuc0M, axis);
    EXPECT_EQ(f.state.WorkDatum.X, 12.5f);
    EXPECT_EQ(f.state.WorkDatum.Y, -3.25f);
    EXPECT_EQ(f.state.WorkDatum.Z, 40.0f);
    // The field takes the number right-aligned in eight characters with three decimals, so 12.5
    // gets two leading blanks.
    EXPECT_EQ(f.machine.Settings.EditXaxisShift, "  12.500");
    EXPECT_EQ(f.machine.Settings.EditYaxisShift, "  -3.250");
    EXPECT_EQ(f.machine.Settings.EditZaxisShift, "  40.000");
    // Z switches the tool-length offset on and the position pages to absolute.
    EXPECT_EQ(f.state.ToolOffsetActive, 1);
    EXPECT_TRUE(f.around.AbsoluteDisplay);
    // The page shows the tool position itself, not the distance from the new datum, which would be
    // zero on the three axes.
    EXPECT_TRUE(f.around.Has("ShowPositionXYZ 12.500 -3.250 40.000"));
    EXPECT_TRUE(f.sink.Queue.empty());
}

TEST(Datum, ALatheAsksForTheTouchedDiameterAndKeepsTheDatumOnABadAnswer) {
    struct Case {
        std::optional<std::string> answer;
        float expected;
    };
    // The datum is the position less half the diameter: 50 - 40 / 2 = 30, and 50 - 20.5 / 2 =
    // 39.75. Blanks around the number and a decimal comma are accepted. "4O" ends in a letter, so
    // it is refused as a whole and not read as 4; like a cancelled or empty answer it keeps the
    // old 7.
    const Case cases[] = {{"40", 30}, {" 20,5 ", 39.75f}, {"4O", 7}, {std::nullopt, 7}, {"", 7}};
    for (const Case& k : cases) {
        RunControlFixture f;
        f.config.TurningMode = 1;
        f.app.MachineMode = services::kModeDatum;
        f.machine.Settings.AutoToolOffsets = false;
        f.state.ToolPosition = {50, 0, 5};
        // A datum of 7 tells a kept value from a bad answer read as 0, which would give 50.
        f.state.WorkDatum.X = 7;
        f.around.Answers = {k.answer};
        f.service.AxisButtonClick(Sender::Fanuc0T, 0);
        EXPECT_EQ(f.state.WorkDatum.X, k.expected) << k.answer.value_or("(cancelled)");
        EXPECT_TRUE(f.around.Has("AskText " + f.Message(630) + " / " + f.Message(698)));
        // The position is shown after a refused answer too, not just after a new datum.
        EXPECT_TRUE(f.around.Has("ShowPositionXZ 50.000 5.000"));
    }
}

}  // namespace
}  // namespace trunovo::fanuc
