#pragma once
// The area-clearing rows as the automatic tool paths drive them. Each call
// scans what ToolpathList holds now, in tool-path mode, and appends its
// passes to the drawing with Group := CurrentGroup; insideGroup says whether
// the material inside the listed shape is removed (a pocket) or the
// material outside it (an outline). The program forwards these to the row
// generators; tests record them.
namespace trunovo::design {

class ClearingRows {
public:
    virtual ~ClearingRows() = default;
    // Vertical rows a tool radius apart.
    virtual void ClearRowsMilling(bool insideGroup) = 0;
    // Turning: vertical rows a cut depth apart, for shapes taller than half
    // their length.
    virtual void ClearRowsFacing(bool insideGroup) = 0;
    // Turning: horizontal rows a cut depth apart, for long shapes.
    virtual void ClearRowsTurning(bool insideGroup) = 0;
};

}  // namespace trunovo::design
