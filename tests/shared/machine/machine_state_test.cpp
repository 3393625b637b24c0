/*
 * Checks that SaveMachineState copies the interpreter's state and the cycle's mirror flags into a
 * snapshot, and that RestoreMachineState writes them back. The restore tests save, overwrite the
 * fields with different values and restore, so a field left out of either copy shows up with its
 * overwritten value. One part is left out on purpose, the Z of the compensation offset. The last
 * test pins the values a fresh MachineState starts with.
 */
#include "shared/machine/machine_state.h"

#include <gtest/gtest.h>

namespace trunovo::shared {
namespace {

TEST(MachineStateSnapshot, RestoreBringsBackWhatALookAheadChanged) {
    MachineState state;
    CycleDefinition cycle;
    MachineStateSnapshot snapshot;
    state.ModalMotionCode = "G02";
    state.FeedRate = 120;
    state.ToolPosition = {10, 20, -5};
    state.PreviousPosition = {1, 2, 3};
    state.AxisWordSeen = {1, 0, 1};
    state.SpindleSpeed = 1500;
    cycle.MirrorOnY = true;

    SaveMachineState(state, cycle, snapshot);
    state.ModalMotionCode = "G01";
    state.FeedRate = 999;
    state.ToolPosition = {-1, -2, -3};
    state.PreviousPosition = {7, 7, 7};
    state.AxisWordSeen = {0, 1, 0};
    state.SpindleSpeed = 0;
    // The flags change in both directions, X and Z from clear to set and Y from set to clear, so a
    // restore that only set flags or only cleared them would fail.
    cycle.MirrorOnX = true;
    cycle.MirrorOnY = false;
    cycle.MirrorOnZ = true;
    RestoreMachineState(snapshot, state, cycle);

    EXPECT_EQ(state.ModalMotionCode, "G02");
    EXPECT_EQ(state.FeedRate, 120.0f);
    EXPECT_EQ(state.ToolPosition.X, 10.0f);
    EXPECT_EQ(state.ToolPosition.Y, 20.0f);
    EXPECT_EQ(state.ToolPosition.Z, -5.0f);
    EXPECT_EQ(state.PreviousPosition.Z, 3.0f);
    EXPECT_EQ(state.AxisWordSeen.X, 1);
    EXPECT_EQ(state.AxisWordSeen.Y, 0);
    EXPECT_EQ(state.SpindleSpeed, 1500);
    EXPECT_FALSE(cycle.MirrorOnX);
    EXPECT_TRUE(cycle.MirrorOnY);
    EXPECT_FALSE(cycle.MirrorOnZ);
}

TEST(MachineStateSnapshot, EachSaveOverwritesTheOneSnapshotWhichOthersReadDirectly) {
    MachineState state;
    CycleDefinition cycle;
    MachineStateSnapshot snapshot;
    state.BlockMotionCode = "G03";
    state.ArcCentre = {4, 5, 0};
    SaveMachineState(state, cycle, snapshot);
    state.BlockMotionCode = "G01";
    state.BlockStartPoint = {9, 8, 7};
    SaveMachineState(state, cycle, snapshot);

    EXPECT_EQ(snapshot.Machine.BlockMotionCode, "G01");
    EXPECT_EQ(snapshot.Machine.BlockStartPoint.X, 9.0f);
    // ArcCentre did not change between the two saves, so the second one stores the same 5 again.
    EXPECT_EQ(snapshot.Machine.ArcCentre.Y, 5.0f);
}

TEST(MachineStateSnapshot, KeepsOnlyTheInPlaneCompensationOffset) {
    MachineState state;
    CycleDefinition cycle;
    MachineStateSnapshot snapshot;
    state.CompOffset = {1, 2, 3};
    SaveMachineState(state, cycle, snapshot);
    state.CompOffset = {10, 20, 30};
    RestoreMachineState(snapshot, state, cycle);

    EXPECT_EQ(state.CompOffset.X, 1.0f);
    EXPECT_EQ(state.CompOffset.Y, 2.0f);
    // 30 is the value given after the save: the restore writes X and Y and leaves Z as it finds
    // it.
    EXPECT_EQ(state.CompOffset.Z, 30.0f);
}

TEST(MachineState, StartsAsTheInterpreterStartsARun) {
    const MachineState state;
    EXPECT_EQ(state.ModalMotionCode, "G00");
    EXPECT_EQ(state.FeedRate, 500.0f);
    EXPECT_EQ(state.AbsoluteMode, 1);
    EXPECT_EQ(state.Plane().XY, 1);
    // Together with the check above, a sum of 0 means that XY is the one plane selected.
    EXPECT_EQ(state.Plane().XZ + state.Plane().YZ, 0);
    EXPECT_EQ(state.ScaleX, 1.0f);
    EXPECT_EQ(state.ScaleY, 1.0f);
    EXPECT_EQ(state.RotationAngle, 0.0f);
}

}  // namespace
}  // namespace trunovo::shared
