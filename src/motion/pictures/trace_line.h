#pragma once
// The tool-path trace's lines, drawn pixel by pixel straight into the
// picture: a step is a few pixels long and there are up to 148 of them a
// tick, and the dash-dot of rapid moves must come out the same wherever
// the picture is drawn.
#include "platform/canvas.h"

namespace trunovo::motion {

enum class TraceStyle { Solid, DashDot };

// One pixel wide from `from` up to, but not including, `to` (the next
// segment starts there), in the colour (0x00BBGGRR), clipped to the
// picture. The dash-dot pattern starts afresh with each line.
void DrawTraceLine(platform::Canvas& canvas, platform::CanvasPoint from, platform::CanvasPoint to, int colour,
                   TraceStyle style);

}  // namespace trunovo::motion
