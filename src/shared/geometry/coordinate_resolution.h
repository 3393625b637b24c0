#pragma once
// Turning one programmed value into a machine coordinate of one axis: the
// absolute or incremental value, the work datum, the datum shift and, while
// tool offsets are active, the offsets of the offset row of the tool table.
//
// CoordinateState is the coordinate part of the interpreter's state: the
// machine state that a look-ahead saves, plus the datums and the tool offset
// switch. The interpreter's record derives from it, so tool placement here
// and the decoders resolve through the same fields and the same resolvers;
// the interpreter adds the pole resolvers and the transforms.
#include <cstdint>

#include "shared/geometry/geometry_types.h"
#include "shared/machine/machine_state.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::shared {

struct CoordinateState : MachineState {
    Point3 WorkDatum;   // work zero in machine coordinates
    Point3 DatumShift;  // 0 at start; the end of a run puts it back to 0
    // Finishing allowances X and Z that the lathe stock-removal cycles apply
    // while they replay a contour.
    float AppliedAllowanceX = 0, AppliedAllowanceZ = 0;
    std::uint8_t ToolOffsetActive = 0;
    int OffsetRow = 1;  // the tool-table row whose offsets are added
};

// Milling: the value is kept in ProgrammedPosition (an incremental value is
// added to it first); the result adds the datum shift and the work datum,
// and for Z the tool length (column 4) while offsets are active.
float ResolveX(CoordinateState& s, bool absolute, float value);
float ResolveYStore(CoordinateState& s, bool absolute, float value);
float ResolveZ(CoordinateState& s, const ToolTable& tools, bool absolute, float value);

// Turning, following AbsoluteMode. X is a diameter: absolute, half of it plus
// the work datum, the allowance, the X offset (column 2) and the datum shift;
// incremental, half of it and the shift added to the tool position. Z the
// same without halving, with the Z offset (column 3). Each marks its axis in
// AxisWordSeen.
float ResolveLatheX(CoordinateState& s, const ToolTable& tools, float value);
float ResolveLatheZ(CoordinateState& s, const ToolTable& tools, float value);

// The tool-length offset ResolveZ adds: column 4 of the offset row while
// offsets are active, else 0.
float ToolLengthOffset(const CoordinateState& s, const ToolTable& tools);

}  // namespace trunovo::shared
