#pragma once
// The punch of a punch-and-nibble machine's current tool row as the
// simulator shows and stamps it. A punch that is not round ("#") is a
// rectangle: width W (column 2 of the tool table), length L (column 3),
// turned by A degrees (column 4) about its centre. The rectangle is scanned
// one pixel row of the simulation graphics at a time, from its top down,
// into spans; the spans are painted into the punch tool picture in the
// tool row's colour and become the punch shape the billet is stamped with.
#include "design/model/design_model.h"
#include "motion/display/display_state.h"
#include "shared/messages/messenger.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::design {

struct PunchToolSource {
    const shared::ToolTable& Tools;
    int CurrentToolRow = 0;
    // Pixels per millimetre of the simulation graphics.
    float GraphicsScale = 1;
    // Where a size in the tool table that is no number is reported.
    shared::Messenger& Messages;
};

// Builds the current row's punch into display.PunchCorners (the turned
// corners, millimetres about the centre) and display.PunchTool: the picture
// (bounding box size, white, rows in red, blue, green or yellow for tool
// rows 1 to 4 and white for any other, from the top), its width and row
// count, and the shape: the same spans, centred in a square of the larger
// of the width and the row count, rows above and below them empty. Scan
// lines that cross the outline once (a corner) or cover no pixel are not
// rows. A punch of no size, or a scale that is not above 0, gives an empty
// picture and a shape without rows.
void BuildPunchToolShape(DesignModel& model, const PunchToolSource& source, motion::DisplayState& display);

}  // namespace trunovo::design
