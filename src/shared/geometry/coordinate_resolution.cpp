/*
 * Sums the offsets for one axis word and returns the machine coordinate without writing
 * ToolPosition; milling remembers its value in ProgrammedPosition, while turning only flags the
 * axis as seen.
 */
#include "shared/geometry/coordinate_resolution.h"

namespace trunovo::shared {

namespace {
// Writes through the reference, so each incremental call advances the stored coordinate: from 10,
// a value of 5 gives 15, and resolving it again gives 20.
float Kept(float& programmed, bool absolute, float value) {
    programmed = absolute ? value : programmed + value;
    return programmed;
}
}  // namespace

float ToolLengthOffset(const CoordinateState& s, const ToolTable& tools) {
    return s.ToolOffsetActive ? tools.Number(s.OffsetRow, 4) : 0.0f;
}

float ResolveX(CoordinateState& s, bool absolute, float value) {
    return Kept(s.ProgrammedPosition.X, absolute, value) + s.DatumShift.X + s.WorkDatum.X;
}

float ResolveYStore(CoordinateState& s, bool absolute, float value) {
    return Kept(s.ProgrammedPosition.Y, absolute, value) + s.DatumShift.Y + s.WorkDatum.Y;
}

float ResolveZ(CoordinateState& s, const ToolTable& tools, bool absolute, float value) {
    return Kept(s.ProgrammedPosition.Z, absolute, value) + s.WorkDatum.Z + ToolLengthOffset(s, tools) +
           s.DatumShift.Z;
}

float ResolveLatheX(CoordinateState& s, const ToolTable& tools, float value) {
    s.AxisWordSeen.X = 1;
    // Datum, allowance and offset stay out here: from tool position 20, a value of 10 with no
    // shift gives 25.
    if (!s.AbsoluteMode) return s.ToolPosition.X + value / 2 + s.DatumShift.X;
    const float offset = s.ToolOffsetActive ? tools.Number(s.OffsetRow, 2) : 0.0f;
    return value / 2 + s.WorkDatum.X + s.AppliedAllowanceX + offset + s.DatumShift.X;
}

float ResolveLatheZ(CoordinateState& s, const ToolTable& tools, float value) {
    s.AxisWordSeen.Z = 1;
    if (!s.AbsoluteMode) return s.ToolPosition.Z + value + s.DatumShift.Z;
    const float offset = s.ToolOffsetActive ? tools.Number(s.OffsetRow, 3) : 0.0f;
    // With datum 100, offset 2 and the rest 0, a value of 50 gives 152.
    return value + s.WorkDatum.Z + s.AppliedAllowanceZ + offset + s.DatumShift.Z;
}

}  // namespace trunovo::shared
