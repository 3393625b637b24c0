#pragma once
// The centre of an arc programmed by its radius (R, or Siemens CR=) from
// the block's start point (BlockStartPoint) to its end (ToolPosition), in
// the working plane, both in machine coordinates before the transforms.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Clears ArcCentreKnown. With an R word (and no comment before it): sets
// MoveWordSeen, ArcRadius and ArcRadiusPositive (R > 0), and ArcCentre on
// the plane's two axes: the centre of the shorter arc in the direction of
// BlockMotionCode (clockwise for G02) for a positive R, reflected through
// the chord's middle (the arc longer than a half circle) for R of 0 or less.
void SetArcCentreFromRadius(InterpreterContext& c, std::string_view block);
// The same with the value after "CR=".
void SetArcCentreFromCR(InterpreterContext& c, std::string_view block);

}  // namespace trunovo::interpreter
