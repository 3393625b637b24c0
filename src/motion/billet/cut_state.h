#pragma once
// What the last stamp into the material left for the views: whether it cut,
// how deep the tool stood, and on a lathe where a part-off was reached and
// how big the last chip was. The drawing routines set ToolZpx before each
// stamp; everything else here is written by the stamps.
#include <cstdint>

namespace trunovo::motion {

// The last stamp into the height grid, kept so that a stamp repeated at the
// same cell with the same depth, tool and material can be skipped (a paused
// run redraws the same step every round).
struct StampMemory {
    bool Valid = false;
    int X = 0, Y = 0;
    int ToolZpx = 0;
    std::uint64_t ToolGeneration = 0;
    std::uint64_t GridGeneration = 0;
    bool MaterialCut = false;  // the outcome of that stamp
};

struct CutState {
    // The tool tip's depth in side pixels below the billet top (0 at the top,
    // negative below it), set by the drawing routines.
    int ToolZpx = 0;
    // The last stamp removed material or came within 2 pixels of the top.
    bool MaterialCut = false;
    // ToolZpx and the centre cell's value as the last stamp found them.
    int StampedToolZpx = 0;
    std::int32_t DepthBeforeCut = 0;

    // Lathe: the column of the last stamp, the part-off reached by an
    // external tool, and the depth of the last chip (pixels).
    int LastStampColumn = 0;
    int PartOffColumn = 0;
    bool PartOffPending = false;
    int ChipSize = 0;

    StampMemory LastStamp;
};

// The Heidenhain panel's graphics screen while its parameter mode is on:
// choice 6 paints every lowered cell into its plan image, choice 5 redraws
// that plan after each stamp.
class HeidenhainPlanView {
public:
    virtual ~HeidenhainPlanView() = default;
    virtual void PaintDepthPixel(int x, int y, std::int32_t value) = 0;
    virtual void RedrawPlan() = 0;
};

struct HeidenhainGraphics {
    bool ParameterMode = false;
    // The graphics screen's menu line: 3 to 7, VIEW IN THREE PLANES at
    // start, kept between showings.
    int GraphicsChoice = 5;
    HeidenhainPlanView* View = nullptr;

    bool PaintsCells() const { return ParameterMode && GraphicsChoice == 6 && View != nullptr; }
    bool RedrawsPlan() const { return ParameterMode && GraphicsChoice == 5 && View != nullptr; }
};

}  // namespace trunovo::motion
