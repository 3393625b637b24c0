#pragma once
// The interpreter's machine and modal state that a look-ahead may disturb.
// The block runners decode a block, save this state, decode the following
// block or blocks to see one move ahead, and put the state back, so the
// snapshot is taken once per block: it is a plain copy of one record. The
// interpreter's full state derives from MachineState so that these fields
// are the interpreter's own and nothing has to be gathered or scattered.
#include <cstdint>
#include <string>

#include "shared/geometry/geometry_types.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::shared {

struct AxisFlags {
    std::uint8_t X = 0, Y = 0, Z = 0;
};

// Fields in the order in which the snapshot lists them.
struct MachineState {
    // Siemens CIP: modal, and the block being decoded was rewritten from one.
    std::uint8_t CipMode = 0;
    std::uint8_t CipBlock = 0;
    // Commanded tool position in machine coordinates, and the start of the
    // move being queued.
    Point3 ToolPosition;
    Point3 PreviousPosition;
    Point3 ArcCentre;
    Point3 PolePoint;
    std::uint8_t AbsoluteMode = 1;  // 1 absolute (G90), 0 incremental (G91)
    AxisFlags AxisWordSeen;
    std::uint8_t CutterCompLeft = 0;
    std::uint8_t CutterCompRight = 0;
    std::uint8_t CutterCompActive = 0;
    std::uint8_t PlaneXY = 1;
    std::uint8_t PlaneXZ = 0;
    std::uint8_t PlaneYZ = 0;
    // Heidenhain single-axis positioning and paraxial compensation.
    std::uint8_t SingleAxisBlock = 0;
    std::uint8_t ParaxialPlus = 0;
    std::uint8_t ParaxialMinus = 0;
    std::uint8_t SingleAxisYBlock = 0;
    std::uint8_t SingleAxisXBlock = 0;
    // Cutter-compensation offset of the current move. The snapshot keeps
    // X and Y only; Z is left as the look-ahead leaves it.
    Point3 CompOffset;
    std::string BlockMotionCode;
    std::string ModalMotionCode = "G00";
    std::string BlockCycleCode;
    std::uint8_t RapidMove = 0;
    float ArcRadius = 0;
    Point3 ProgrammedPosition;
    Point3 LastPolePoint;
    float RotationAngle = 0;  // degrees, counter-clockwise positive
    std::uint8_t CycleCallPending = 0;
    // Heidenhain M89: the cycle is called after every block that moves in
    // the working plane, until an M99 or a cycle call block calls it once.
    std::uint8_t ModalCycleCall = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    // The point (program coordinates) that a G51 scales about; it stays
    // where it is while everything else moves toward or away from it.
    Point2 ScaleCentre;
    Point3 RotationCentre;
    // The Siemens pole (G110 to G112): the centre of polar moves only; a
    // frame rotation turns about the work zero whatever the pole.
    Point2 PolarPole;
    float MoveTangentAngle = 0;  // radians
    Point3 BlockStartPoint;
    std::uint8_t CycleModeActive = 0;
    std::uint8_t RotationActive = 0;
    std::uint8_t ScalingActive = 0;
    std::uint8_t ToolChangePending = 0;
    std::uint8_t CompStartNoX = 0;
    std::uint8_t CompStartNoY = 0;
    std::uint8_t CompStartBlock = 0;
    std::uint8_t CompCancelBlock = 0;
    std::uint8_t CornerRoundGiven = 0;
    std::uint8_t ChamferGiven = 0;
    float FeedRate = 500;  // metric start value; the units switch sets 5 for inch work
    int SpindleSpeed = 0;

    // The working plane as the plane-bound geometry routines take it.
    PlaneFlags Plane() const { return {PlaneXY, PlaneXZ, PlaneYZ}; }
};

// One snapshot for the whole program; each save overwrites it, and other
// parts read its copies directly (the look-ahead tests Machine.AxisWordSeen,
// the tangent-angle routine reads the motion code, the block start and end
// and the arc centre).
struct MachineStateSnapshot {
    MachineState Machine;
    // The cycle-definition window's mirror boxes.
    bool MirrorOnX = false, MirrorOnY = false, MirrorOnZ = false;
};

void SaveMachineState(const MachineState& state, const CycleDefinition& cycle, MachineStateSnapshot& snapshot);
// Puts the copies back. The mirror boxes are set as values, so restoring
// them runs no change handler.
void RestoreMachineState(const MachineStateSnapshot& snapshot, MachineState& state, CycleDefinition& cycle);

}  // namespace trunovo::shared
