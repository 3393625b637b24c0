/*
 * Fills a cycle definition and the state around it with values that differ from the reset ones,
 * calls ResetCycleDefinition once, and checks which values were cleared and which survived. The
 * reset reaches beyond the record, into the machine state, the repeat count and the panel state.
 */
#include "shared/tooling/cycle_definition_reset.h"

#include <gtest/gtest.h>

namespace trunovo::shared {
namespace {

TEST(ResetCycleDefinition, EmptiesTheValuesAndMirrorsButKeepsTheCycleItself) {
    CycleDefinition cycle;
    cycle.TotalHoleDepth = "-20";
    cycle.SetUpClearance = "2";
    cycle.FeedRate = "150";
    cycle.DatumShiftZ = "5";
    cycle.MirrorOnX = cycle.MirrorOnY = cycle.MirrorOnZ = true;
    cycle.SelectedCycle = "Pecking";
    cycle.Direction = 1;
    cycle.NoofDRilledHoles = "4";
    cycle.CentreOnX = "12";
    cycle.CentreOnY = "-3";
    cycle.Rotate = "30";
    cycle.CycleDefMcode = "M3";
    MachineState machine;
    machine.CycleCallPending = 1;
    int repeatCount = 5;
    HeidenhainPanelState panel;
    panel.DialogueKind = 2;
    panel.ProgramDirectoryFlag = 1;

    ResetCycleDefinition(cycle, machine, repeatCount, panel);

    // The list holds pointers, so the loop reads the record's own strings after the reset and not
    // copies of them.
    for (const std::string* value :
         {&cycle.ThreeDimLineX, &cycle.ThreeDimLineY, &cycle.ThreeDimLineZ, &cycle.DatumShiftX, &cycle.DatumShiftY,
          &cycle.DatumShiftZ, &cycle.SetUpClearance, &cycle.TotalHoleDepth, &cycle.PeckingDepth,
          &cycle.DwellTimeinSecs, &cycle.FeedRate, &cycle.MillingDepth, &cycle.FeedrateforPecking,
          &cycle.FirstSideLength, &cycle.SecondSideLength})
        EXPECT_TRUE(value->empty()) << *value;
    EXPECT_FALSE(cycle.MirrorOnX || cycle.MirrorOnY || cycle.MirrorOnZ);

    // From here to the M code the values must survive the reset.
    EXPECT_EQ(cycle.SelectedCycle, "Pecking");
    EXPECT_EQ(cycle.Direction, 1);
    EXPECT_EQ(cycle.NoofDRilledHoles, "4");
    EXPECT_EQ(cycle.CentreOnX, "12");
    EXPECT_EQ(cycle.CentreOnY, "-3");
    EXPECT_EQ(cycle.Rotate, "30");
    EXPECT_EQ(cycle.CycleDefMcode, "M3");

    EXPECT_EQ(machine.CycleCallPending, 0);
    // The neutral values differ: one repeat here and -1 for the dialogue kind, where the two flags
    // go to 0.
    EXPECT_EQ(repeatCount, 1);
    EXPECT_EQ(panel.DialogueKind, -1);
    EXPECT_EQ(panel.ProgramDirectoryFlag, 0);
}

}  // namespace
}  // namespace trunovo::shared
