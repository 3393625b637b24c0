#pragma once
// Turning one programmed value into a machine coordinate of one axis: the
// absolute or incremental value, the work datum, the datum shift and, while
// tool offsets are active, the offsets of the offset row of the tool table.
// CoordinateState is the part of the interpreter's coordinate state that the
// resolvers read and write; tool placement works on it until the
// interpreter's own state holds it.
#include <cstdint>

#include "shared/geometry_types.h"
#include "shared/tool_table.h"

namespace trunovo::shared {

struct CoordinateState {
    Point3 ToolPosition;
    Point3 PreviousPosition;    // the start of the move being queued
    Point3 ProgrammedPosition;  // program coordinates of the last end point
    Point3 WorkDatum;
    Point3 DatumShift;
    // Finishing allowances X and Z that the lathe stock-removal cycles apply.
    float AppliedAllowanceX = 0, AppliedAllowanceZ = 0;
    std::uint8_t AbsoluteMode = 1;
    std::uint8_t RapidMove = 0;
    std::uint8_t ToolOffsetActive = 0;
    int OffsetRow = 1;
    std::uint8_t AxisWordSeenX = 0, AxisWordSeenZ = 0;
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
// same without halving, with the Z offset (column 3).
float ResolveLatheX(CoordinateState& s, const ToolTable& tools, float value);
float ResolveLatheZ(CoordinateState& s, const ToolTable& tools, float value);

}  // namespace trunovo::shared
