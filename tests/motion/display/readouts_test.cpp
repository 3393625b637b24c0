// The read-outs against recording windows: which window shows what, in
// which form, and when nothing is written.
#include "motion/display/readouts.h"

#include <gtest/gtest.h>

#include <string>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "platform/timer.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/configuration.h"

namespace trunovo::motion {
namespace {

using F = ReadoutField;

// Seven recording sinks stand in for the windows and plain records for the machine, so a test sets
// records, calls a read-out and then looks at the sinks or at shown. Members are constructed in
// declaration order: host takes control, config and machine, and readouts takes nearly everything
// above it, so both have to stay below what they are given.
struct ReadoutsTest : ::testing::Test {
    ReadoutsTest() {
        control.Checked = shared::ControlType::FanucMill1;
        sideView.SetEnabled(true);
    }
    // Control type and turning mode are separate records and both are switched here. The
    // constructor leaves a mill, so lathe tests call this before their first read-out.
    void Lathe() {
        control.Checked = shared::ControlType::FanucTurn1;
        config.TurningMode = 1;
    }
    // The list here and the one in AllWrites name the same seven sinks. A sink added to the
    // fixture but not to both lists would stay visible or go uncounted, and the tests that expect
    // a total would miss its writes.
    void AllHidden() {
        for (RecordingReadoutSink* sink : {&heidenhain, &fanuc0M, &fanuc21iM, &fanuc0T, &fanuc21iT, &mainPanel, &link})
            sink->Shown = false;
    }
    int AllWrites() const {
        int total = 0;
        for (const RecordingReadoutSink* sink : {&heidenhain, &fanuc0M, &fanuc21iM, &fanuc0T, &fanuc21iT, &mainPanel, &link})
            total += sink->TotalWrites();
        return total;
    }

    interpreter::InterpreterState state;
    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    shared::NumberStyle numbers;
    interpreter::SpindleCoolantDisplay spindle;
    ReadoutValues values;
    ReadoutState shown;
    RecordingReadoutSink heidenhain, fanuc0M, fanuc21iM, fanuc0T, fanuc21iT, mainPanel, link;
    // The pointers go in by position and all have the same type, so swapping two still compiles
    // and shows up only as a text in the wrong window.
    ReadoutSinks sinks{&heidenhain, &fanuc0M, &fanuc21iM, &fanuc0T, &fanuc21iT, &mainPanel, &link};
    platform::Timer sideView{"SideViewTimer", 10, platform::TimerMode::Manual};
    Readouts readouts{{shown, state, host, numbers, values, sinks, &spindle, &sideView}};
};

// A feed of 100 becomes " 100.000", padded with blanks to eight characters, and the letter goes in
// front of that padding, giving "F 100.000". The main panel takes the same texts without letters.
// ShowToolNumber has no argument and takes the 7 from the state's CurrentToolRow.
TEST_F(ReadoutsTest, FeedToolAndSpeedCarryTheirLetterOnThePanelsOnly) {
    // Hidden before the first read-out, so the zero count at the end covers feed, tool and speed
    // alike.
    fanuc21iT.Shown = false;
    readouts.ShowFeedRate(100);
    state.CurrentToolRow = 7;
    readouts.ShowToolNumber();
    readouts.ShowSpindleSpeed(1200);

    // The fields are part of the row because the Heidenhain window takes these texts in its edit
    // fields, while the other windows take them in labels.
    struct Case {
        const RecordingReadoutSink* sink;
        F feed, tool, speed;
        const char *feedText, *toolText, *speedText;
    };
    const Case cases[] = {
        {&fanuc0M, F::FeedLabel, F::ToolLabel, F::Speedlabel, "F 100.000", "T7", "S1200"},
        {&fanuc21iM, F::FeedLabel, F::ToolLabel, F::Speedlabel, "F 100.000", "T7", "S1200"},
        {&fanuc0T, F::FeedLabel, F::ToolLabel, F::Speedlabel, "F 100.000", "T7", "S1200"},
        {&heidenhain, F::FeedEdit, F::ToolEdit, F::SpeedEdit, "F 100.000", "T7", "S1200"},
        {&link, F::FeedLabel, F::ToolLabel, F::Speedlabel, "F 100.000", "T7", "S1200"},
        {&mainPanel, F::FeedLabel, F::ToolLabel, F::Speedlabel, " 100.000", "7", "1200"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((*c.sink)[c.feed], c.feedText);
        EXPECT_EQ((*c.sink)[c.tool], c.toolText);
        EXPECT_EQ((*c.sink)[c.speed], c.speedText);
    }
    // A hidden panel is left alone.
    EXPECT_EQ(fanuc21iT.TotalWrites(), 0);
    EXPECT_EQ(shown.LastShownTool, 7);
}

TEST_F(ReadoutsTest, HiddenWindowsAreNotWrittenButTheMainToolFieldAlwaysFollows) {
    AllHidden();
    state.CurrentToolRow = 3;
    readouts.ShowFeedRate(50);
    readouts.ShowSpindleSpeed(800);
    readouts.ShowToolNumber();
    readouts.ShowPositionXYZ(1, 2, 3);
    // Four read-outs leave a single write, the tool number on the main panel. The next line pins
    // down which field it was.
    EXPECT_EQ(AllWrites(), 1);
    EXPECT_EQ(mainPanel[F::ToolLabel], "3");
    // The position text is still built and remembered although no window takes it, so hiding the
    // windows does not leave shown out of date.
    EXPECT_EQ(shown.PositionText.Z, "   3.000");
}

TEST_F(ReadoutsTest, AFocusedMainFieldStopsThatReadOutEverywhere) {
    // Focus holds one flag per field, indexed by the enum's value. Only the main panel gets the
    // flag here, yet the feed stays off the other panels as well.
    mainPanel.Focus[static_cast<std::size_t>(F::FeedLabel)] = true;
    readouts.ShowFeedRate(100);
    EXPECT_EQ(AllWrites(), 0);

    mainPanel.Focus = {};
    mainPanel.Focus[static_cast<std::size_t>(F::Speedlabel)] = true;
    // The state's speed is set along with the argument because the timer's pace comes from the
    // state. The 50 expected below is (max - 2000) div 60, so it also relies on a default maximum
    // between 5000 and 5059.
    state.SpindleSpeed = 2000;
    readouts.ShowSpindleSpeed(2000);
    EXPECT_EQ(AllWrites(), 0);
    // The side view is still paced by the spindle.
    EXPECT_EQ(sideView.Interval(), 50);
}

// The limit applies to the number before the text is made, so 4500 becomes 3000 both with the
// letter on a panel and without it on the main panel.
TEST_F(ReadoutsTest, SpeedIsShownAtMostAtTheMachinesMaximum) {
    machine.Values.MaxSpindleSpeed = 3000;
    readouts.ShowSpindleSpeed(4500);
    EXPECT_EQ(fanuc0M[F::Speedlabel], "S3000");
    EXPECT_EQ(mainPanel[F::Speedlabel], "3000");
}

// With a maximum of 5000, a speed of 4000 leaves 1000, and 1000 div 60 is 16. At 4950 the
// remaining 50 gives 0 in whole numbers, which stops the timer instead of letting it run without a
// pause. At 9000 the difference would be negative, so the value for the maximum, 10, is used. A
// speed of -100 gives 5100 div 60, which is 85.
TEST_F(ReadoutsTest, TheSideViewIsPacedByTheCurrentSpindleSpeedAndNeverRunsWithoutPause) {
    machine.Values.MaxSpindleSpeed = 5000;
    struct Case {
        int speed;
        int interval;
        bool running;
    };
    // (max - speed) div 60, or 10 at the maximum; 0 holds the timer.
    const Case cases[] = {{0, 83, true},    {4000, 16, true}, {5000, 10, true}, {9000, 10, true},
                          {4950, 0, false}, {4999, 0, false}, {2000, 50, true}, {-100, 85, true}};
    // The cases share one timer and their order matters: 2000 follows two speeds that hold it, so
    // that row also shows that the timer is started again.
    for (const Case& c : cases) {
        state.SpindleSpeed = c.speed;
        // The speed passed in does not pace the view; the current one does.
        readouts.ShowSpindleSpeed(1);
        EXPECT_EQ(readouts.SideViewInterval(), c.interval) << c.speed;
        EXPECT_EQ(sideView.Enabled(), c.running) << c.speed;
        if (c.running) {
            EXPECT_EQ(sideView.Interval(), c.interval) << c.speed;
        }
    }
}

// With this machine file name the link window gets a word in place of the number, while the other
// panels keep "S1000". A SpindleOn of true gives "Off" and false gives "On".
TEST_F(ReadoutsTest, TheStateSpindleMachineShowsOnOrOffOnTheLinkWindow) {
    config.MachineFileName = "Didazir";
    spindle.Link.SpindleOn = true;
    readouts.ShowSpindleSpeed(1000);
    EXPECT_EQ(link[F::Speedlabel], "Off");
    EXPECT_EQ(fanuc0M[F::Speedlabel], "S1000");
    spindle.Link.SpindleOn = false;
    readouts.ShowSpindleSpeed(1000);
    EXPECT_EQ(link[F::Speedlabel], "On");
    // Without the run's displays the key stands as at start-up.
    readouts.SetSpindleKeys(nullptr);
    // The flag in spindle is still false, which gave "On" a moment ago. The change to "Off" shows
    // that the text no longer comes from that record.
    readouts.ShowSpindleSpeed(1000);
    EXPECT_EQ(link[F::Speedlabel], "Off");
}

// The comma is put in for the panels alone. The remembered texts in shown keep the point, so code
// that reads them does not depend on which window is visible.
TEST_F(ReadoutsTest, APanelTakesADecimalCommaWhileTheMainPanelIsHidden) {
    mainPanel.Shown = false;
    readouts.ShowPositionXYZ(12.5f, -3.25f, 0);
    EXPECT_EQ(fanuc0M[F::XLabel], "  12,500");
    EXPECT_EQ(fanuc0M[F::X_Axes], "  12,500");
    EXPECT_EQ(fanuc21iM[F::Ylabel], "  -3,250");
    EXPECT_EQ(shown.PositionText.X, "  12.500");
    EXPECT_EQ(shown.PositionText.Y, "  -3.250");
    EXPECT_EQ(mainPanel.TotalWrites(), 0);

    mainPanel.Shown = true;
    // X is the same as before, but the panel holds "  12,500" and the new text has a point. The
    // two differ, so the skipping of equal texts does not hold this write back.
    readouts.ShowPositionXYZ(12.5f, 0, 0);
    EXPECT_EQ(fanuc0M[F::XLabel], "  12.500");
    EXPECT_EQ(mainPanel[F::X_Axes], "  12.500");
}

// First round: X is 1000 - 1 - 100 = 899, Y is 1000 - 2 - 200 = 798 and Z is 1000 - 3 - 50 = 947.
// The work datum plays no part while the absolute display is off, and the Siemens offset has no Z
// part.
TEST_F(ReadoutsTest, PositionsLoseTheShiftsInTheirOrderAndZTheToolLength) {
    state.DatumShift = {1, 2, 3};
    state.WorkDatum = {10, 20, 30};
    values.SiemensDatumActive = true;
    values.SiemensDatumOffset = {100, 200};
    machine.Tools.SetCell(4, 4, "50");
    // The length of 50 comes off Z because the offset is active and OffsetRow points at the row
    // that was just filled.
    state.OffsetRow = 4;
    state.ToolOffsetActive = 1;
    readouts.ShowPositionXYZ(1000, 1000, 1000);
    EXPECT_EQ(shown.PositionText.X, " 899.000");
    EXPECT_EQ(shown.PositionText.Y, " 798.000");
    EXPECT_EQ(shown.PositionText.Z, " 947.000");

    // Now the work datum counts and the Siemens offset does not: X is 1000 - 1 - 10 = 989, Y is
    // 1000 - 2 - 20 = 978 and Z is 1000 - 3 - 30 - 50 = 917.
    values.AbsolutePositionDisplay = true;
    values.SiemensDatumActive = false;
    readouts.ShowPositionXYZ(1000, 1000, 1000);
    EXPECT_EQ(shown.PositionText.X, " 989.000");
    EXPECT_EQ(shown.PositionText.Y, " 978.000");
    EXPECT_EQ(shown.PositionText.Z, " 917.000");

    // An empty or non-numeric length cell counts as 0.
    machine.Tools.SetCell(4, 4, "abc");
    values.AbsolutePositionDisplay = false;
    readouts.ShowPositionXYZ(0, 0, 0);
    EXPECT_EQ(shown.PositionText.Z, "  -3.000");
}

TEST_F(ReadoutsTest, TheParameterModeShowsNoPosition) {
    host.Switches().ParameterMode = true;
    readouts.ShowPositionXYZ(5, 5, 5);
    EXPECT_EQ(AllWrites(), 0);
    // The remembered text stays empty too, unlike with hidden windows, where it is still filled
    // in.
    EXPECT_EQ(shown.PositionText.X, "");
}

// Each value is sent twice and the writes are counted, because the text alone would look the same
// whether the second call was skipped or wrote it again.
TEST_F(ReadoutsTest, AnEqualTextIsNotWrittenAgain) {
    readouts.ShowPositionXYZ(1, 2, 3);
    readouts.ShowPositionXYZ(1, 2, 3);
    readouts.ShowFeedRate(100);
    readouts.ShowFeedRate(100);
    for (const F field : {F::X_Axes, F::Y_AXes, F::Z_AXes, F::FeedLabel}) {
        EXPECT_EQ(mainPanel.WriteCount(field), 1) << ReadoutFieldName(field);
        EXPECT_EQ(fanuc0M.WriteCount(field), 1) << ReadoutFieldName(field);
    }
}

// This control takes sign and number as one text. The zero count on the 155 field keeps the two
// Heidenhain layouts apart.
TEST_F(ReadoutsTest, TheHeidenhain145ShowsSignedTextsInItsOwnFields) {
    control.Checked = shared::ControlType::Heidenhain145;
    readouts.ShowPositionXYZ(-7.5f, 0, 0);
    EXPECT_EQ(heidenhain[F::x_axes], "  -7.500");
    EXPECT_EQ(heidenhain.WriteCount(F::X_axes155), 0);
}

TEST_F(ReadoutsTest, TheHeidenhain155ShowsTheSignApartFromTheMagnitude) {
    host.Switches().ShowMdiPanel1 = true;
    for (const shared::ControlType type : {shared::ControlType::HeidenHain155, shared::ControlType::HeidenHainISO1,
                                           shared::ControlType::HeidenHain355}) {
        // A fresh sink per type keeps the texts of the previous type from satisfying the checks.
        // It is assigned in place, so the pointer held in sinks still points at it.
        heidenhain = RecordingReadoutSink();
        control.Checked = type;
        readouts.ShowPositionXYZ(-12.5f, 4, 0);
        EXPECT_EQ(heidenhain[F::LabelXSign], "-");
        EXPECT_EQ(heidenhain[F::X_axes155], "  12.500");
        EXPECT_EQ(heidenhain[F::LabelYSign], "+");
        EXPECT_EQ(heidenhain[F::Y_axes155], "   4.000");
        EXPECT_EQ(heidenhain.WriteCount(F::x_axes), 0);
    }

    // Without its position form the edits take sign and number together;
    // the hidden form is kept current for the mode that shows it again.
    heidenhain = RecordingReadoutSink();
    heidenhain.Heid155PosFormShown = false;
    readouts.ShowPositionXYZ(-12.5f, 4, 0);
    // The sign goes in front of the padded magnitude, which leaves the blanks between them: "-"
    // and "  12.500" give "-  12.500". X lands in DatumZedit and Y in YposEDit.
    EXPECT_EQ(heidenhain[F::DatumZedit], "-  12.500");
    EXPECT_EQ(heidenhain[F::YposEDit], "+   4.000");
    EXPECT_EQ(heidenhain[F::X_axes155], "  12.500");

    // A position the hidden form already shows still reaches the edits
    // (the parked tool's X 300 read 0 in the program layout).
    heidenhain = RecordingReadoutSink();
    // The hidden field already holds the text that X 300 produces, so its own write may be skipped
    // as equal. The edit has to be written regardless of that result.
    heidenhain.Texts[static_cast<std::size_t>(F::X_axes155)] = " 300.000";
    heidenhain.Heid155PosFormShown = false;
    readouts.ShowPositionXYZ(300, 4, 0);
    EXPECT_EQ(heidenhain[F::DatumZedit], "+ 300.000");

    // Not without the panel shown beside the main window.
    heidenhain = RecordingReadoutSink();
    host.Switches().ShowMdiPanel1 = false;
    readouts.ShowPositionXYZ(-12.5f, 4, 0);
    EXPECT_EQ(heidenhain.TotalWrites(), 0);
}

// X is a radius on the way in and a diameter on the way out, so 10 shows as 20 while Z stays as it
// is. The remembered text holds the diameter as well, and the milling panel gets nothing.
TEST_F(ReadoutsTest, ALatheShowsTheDiameterOnTheTurningPanels) {
    Lathe();
    readouts.ShowPositionXZ(10, -4);
    EXPECT_EQ(fanuc0T[F::XLabel], "  20.000");
    EXPECT_EQ(fanuc21iT[F::X_Axes], "  20.000");
    EXPECT_EQ(fanuc0T[F::Zlabel], "  -4.000");
    EXPECT_EQ(mainPanel[F::X_Axes], "  20.000");
    EXPECT_EQ(shown.PositionText.X, "  20.000");
    EXPECT_EQ(fanuc0M.TotalWrites(), 0);

    // Offsets of the offset row, and the work datum in absolute display.
    state.DatumShift = {1, 0, 2};
    state.WorkDatum = {3, 0, 4};
    values.AbsolutePositionDisplay = true;
    state.ToolOffsetActive = 1;
    state.OffsetRow = 2;
    machine.Tools.SetCell(2, 2, "0.5");
    machine.Tools.SetCell(2, 3, "7");
    readouts.ShowPositionXZ(10, 20);
    EXPECT_EQ(shown.PositionText.X, "  11.000");  // (10 - 1 - 3) x 2 - 2 x 0.5
    EXPECT_EQ(shown.PositionText.Z, "   7.000");  // 20 - 2 - 4 - 7
}

// The speed follows from the position read-out itself, with no call of ShowSpindleSpeed. 200 000 /
// 50 / pi is 1273.2, shown as the whole number 1273.
TEST_F(ReadoutsTest, ConstantSurfaceSpeedFollowsTheDiameterAwayFromTheAxis) {
    Lathe();
    state.ConstantSurfaceSpeedOn = 1;
    state.SurfaceSpeed = 200;
    readouts.ShowPositionXZ(25, 0);  // D 50: 200 000 / 50 / pi
    EXPECT_EQ(fanuc0T[F::Speedlabel], "S1273");

    // These radii are diameters of 1 and below, down to a negative one. Near the axis the quotient
    // grows without limit and at zero it does not exist, so the last speed is left standing.
    for (const float radius : {0.5f, 0.25f, 0.0f, -3.0f}) {
        readouts.ShowPositionXZ(radius, 0);
        EXPECT_EQ(fanuc0T[F::Speedlabel], "S1273") << radius;
    }
    // A radius of 50 would give about 637 rev/min, so the unchanged S1273 shows that no speed is
    // worked out while the machine link is on.
    host.Switches().MachineLink = true;
    readouts.ShowPositionXZ(50, 0);
    EXPECT_EQ(fanuc0T[F::Speedlabel], "S1273");

    // In inch work the surface speed is in feet per minute: 600 ft/min on
    // a 2 in diameter is 600 x 12 / (2 pi) = 1145.9 rev/min.
    host.Switches().MachineLink = false;
    // Zero selects inch work. The radius of 1 gives a diameter of 2, which lies above the small
    // diameters skipped earlier, and 1145.9 is rounded up to 1146.
    config.MetricUnits = 0;
    state.SurfaceSpeed = 600;
    readouts.ShowPositionXZ(1, 0);
    EXPECT_EQ(fanuc0T[F::Speedlabel], "S1146");
}

}  // namespace
}  // namespace trunovo::motion
