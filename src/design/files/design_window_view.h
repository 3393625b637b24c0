#pragma once
// What the set-up asks of the design window itself, beyond what the drawing
// files ask: showing the set-up's records again, clearing the drawing
// image, folding the menu panels and closing. Without a window (tests, the
// tool designer's headless work) none of it has anything to do.
#include "design/files/drawing_window.h"

namespace trunovo::design {

class DesignWindowView : public DrawingWindow {
public:
    // The plane buttons and menu checks, labels, lists, edits and captions
    // follow the records again.
    virtual void ShowSetup() {}
    // The drawing image cleared to white; the grid while Grid On is
    // checked; the colour palette.
    virtual void ClearDrawingImage() {}
    // The menu panels folded to their headers, as their header buttons do.
    virtual void CollapseMenuPanels() {}
    // The coordinate panel placed beside the tool bar, below the top of the
    // drawing area (the first show).
    virtual void PlaceCoordinatePanel() {}
    // Quit: the window hides; it lives on for the whole run.
    virtual void CloseDesignWindow() {}
    // Both scroll bars of the drawing's scroll box to their start.
    virtual void ScrollToOrigin() {}
    // The window's resize handler: everything laid out again.
    virtual void FormResize() {}
};

// No design window shown (the commands' own until the window is given).
class NoDesignWindow final : public DesignWindowView {
public:
    // No window, no pointer to show busy over.
    void ShowBusy() override {}
};

}  // namespace trunovo::design
