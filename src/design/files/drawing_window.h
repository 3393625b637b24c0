#pragma once
// What resetting and loading a drawing ask of the design window itself:
// its images, scroll positions, picture-kind radios, repaint and centring.
// While no design window is shown none of this has anything to do, so the
// contour cycle and the tool designer reset and restore drawings headlessly.
namespace trunovo::design {

class DrawingWindow {
public:
    virtual ~DrawingWindow() = default;
    // The tool picture hidden, both scroll positions at 0 and the drawing
    // images laid out again.
    virtual void ClearDrawingArea() {}
    // The picture-kind radios' click handlers, after both went to item 0.
    virtual void PictureGroupsClicked() {}
    // The drawing images laid out again (ResizeDesignImages).
    virtual void ResizeDesignImages() {}
    // Pen and brush back to white, then a repaint.
    virtual void Redraw() {}
    // The view centred on the drawing.
    virtual void CentreView() {}
    // Mouse input on the drawing image, off while a file command runs.
    virtual void EnableDrawingInput(bool /*enabled*/) {}
    // A drawing file is read or written next, which for a large drawing
    // takes seconds: the busy cursor until the window is idle again, and
    // the window painted where a dialog that just closed was.
    virtual void ShowBusy() = 0;
    // The drawing area's size in pixels; the origin goes to its middle.
    virtual int DrawingAreaWidth() const { return 0; }
    virtual int DrawingAreaHeight() const { return 0; }
};

// No design window shown.
class NoDrawingWindow final : public DrawingWindow {
public:
    // No window, no pointer to show busy over.
    void ShowBusy() override {}
};

}  // namespace trunovo::design
