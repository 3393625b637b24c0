#pragma once
// The transforms: a resolved point (or arc centre) of the working plane is
// taken back into program coordinates, scaled, mirrored and rotated there,
// and the offsets are added again. The point transforms leave their answer
// in TransformResult, the centre transforms in TransformedCentre (each on
// the plane's two axes), and return it as (first axis, second axis).
//
// Each transform differs in which offsets it takes away, which scale
// factors and mirror boxes it applies, and whether it rounds to 0.0001 (half
// to even); those differences are deliberate and each dialect depends on
// them. Mirror boxes are the cycle-definition window's. A result outside the
// float range is held at the largest float, and one that is not a number
// (from a value that was not one) becomes 0.
#include "interpreter/state/interpreter_state.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::interpreter {

using shared::CycleDefinition;

// XY, less the work datum and the datum shift; scale, mirror (no mirror in
// the cycle frame), turn about RotationCentre. Not rounded.
Point2 TransformTargetXY(InterpreterState& s, const CycleDefinition& cycle, float x, float y);
// As TransformTargetXY, mirrored also in the cycle frame; for the Siemens
// cycle generators.
Point2 TransformPointXY(InterpreterState& s, const CycleDefinition& cycle, float x, float y);
// TransformTargetXY in absolute mode; an incremental point is returned as
// it came.
Point2 TransformTargetXYAbsOnly(InterpreterState& s, const CycleDefinition& cycle, float x, float y);
// XZ about datum shift + work datum + RotationCentre; mirror X, Z; ScaleX on
// both axes. Rounded.
Point2 TransformPointXZ(InterpreterState& s, const CycleDefinition& cycle, float x, float z);
// YZ about datum shift + RotationCentre (no work datum); mirror Y, Z; ScaleX
// on both axes. Rounded.
Point2 TransformPointYZ(InterpreterState& s, const CycleDefinition& cycle, float y, float z);

// Centres: as the point transforms of their plane but rounded, with ScaleX,
// ScaleY in XZ and ScaleY, ScaleX in YZ.
Point2 TransformCentreXY(InterpreterState& s, const CycleDefinition& cycle, float x, float y);
Point2 TransformCentreXZ(InterpreterState& s, const CycleDefinition& cycle, float x, float z);
Point2 TransformCentreYZ(InterpreterState& s, const CycleDefinition& cycle, float y, float z);

// The cycle frame: less the work datum, the datum shift and CycleCentre,
// turned by CycleAngle, no scale or mirror. The centre is rounded.
Point2 TransformLocalXY(InterpreterState& s, float x, float y);
Point2 TransformLocalCentreXY(InterpreterState& s, float x, float y);

// A relative vector (pocket and slot steps): mirror, scale and rotation
// about the origin, no datum. Rounded.
Point2 TransformVectorXY(InterpreterState& s, const CycleDefinition& cycle, float x, float y);

// Dispatchers: X, Y, Z in machine coordinates as the resolvers return them;
// the plane's two axes of the target are written, the third is the caller's.
// TransformTarget writes ToolPosition (in the cycle frame, LocalPoint := the
// point given); TransformCentre writes ArcCentre; the tool-compensation
// preview writes PreviewPoint and PreviewCentre.
void TransformTarget(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z);
void TransformTargetAbsOnly(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z);
void TransformCentre(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z);
void TransformToolCompPoint(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z);
void TransformCentreToolComp(InterpreterState& s, const CycleDefinition& cycle, float x, float y, float z);

// To the nearest 0.0001, halves to even, as a 4-byte float (beyond the
// float range the largest float; not a number gives 0).
float RoundToTenThousandth(double value);

}  // namespace trunovo::interpreter
