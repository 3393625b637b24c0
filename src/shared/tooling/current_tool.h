#pragma once
// The current tool read from its row of the tool table: its radii, its
// outline's diameter, its offsets and holder, and the sizes of the main
// window's chuck and holder pictures; and the turning tool's design.
//
// Tool table columns (rows 1 to 99; cells are texts):
//   column  milling / punch and nibble           turning
//   1       tool type name ("#" round punch)     tool name
//   2       radius / first punch size            X offset
//   3       diameter / second punch size         Z offset
//   4       length offset                        half the design width (nose radius)
//   5       holder length                        design length
//   6       chuck length                         chuck diameter (row 1)
//   7       chuck name ("NOCHUCK" when missing)  chuck name (row 1 "CHUCK")
//   8       chuck diameter                       chuck length (row 1)
// The lathe has one chuck for all tools: its sizes always come from row 1.
#include <string>

#include "shared/machine/machine_settings.h"
#include "shared/tooling/tooling_context.h"

namespace trunovo::shared {

// True when the settings dialog's "Auto Tool Offsets" is not ticked: the
// table's offsets then count.
bool ManualToolOffsets(const MachineSettings& settings);

// ToolRadius, CutterRadius and ToolRadiusPixels from the row.
void ReadToolRadii(ToolingContext& c, int row);

// The current tool's values and the chuck and holder pictures' sizes from
// the current row (the lathe's chuck from row 1). A GraphicsScale of 0
// becomes 1 first.
void ToolTableFromGrid(ToolingContext& c);

// Reads a turning tool's design into ToolDesignLines: external or internal,
// a grooving tool's half width into column 4 and its length into column 5,
// and the scale between the design and the table. A missing file shows its
// path and message 442 and changes nothing; a design whose width or length
// is 0 or not a number keeps the previous scale.
void ReadTurningToolDesign(ToolingContext& c, const std::string& path);
// The design of a named tool of the turning tools folder; a name that is
// not a plain name counts as a missing file, an empty name reads nothing.
void ReadTurningToolDesignOf(ToolingContext& c, const std::string& name);

// A view size: millimetres times a scale, rounded half to even and kept
// within what a picture can be.
int PixelSize(double millimetresTimesScale);

}  // namespace trunovo::shared
