#pragma once
// Context help of the design window follows the pointer: passing over a
// control sets the window's help-context number, which F1 then opens in the
// help file of the machine kind. The number is not reset when the pointer
// leaves, and controls without a number of their own leave it as it was.
// The panel headers also bring a drawing's preview back at the next move
// over the drawing, since an opening panel paints over it.
//
// Controls are named by their control names ("TrunovoButton", "CNC" ...).
#include <span>
#include <string_view>

namespace trunovo::design {

// The help file of the design window for the machine kind.
inline constexpr std::string_view kTurningHelpFile = "Draventa Turning";
inline constexpr std::string_view kMillingHelpFile = "Draventa Milling";
std::string_view DesignHelpFile(bool turningMode);

struct PointerHelpEntry {
    std::string_view Control;
    // 0: the number stays as it is.
    int Context;
    // The pointer over it shows the ordinary arrow.
    bool DefaultCursor;
    // While a drawing tool has its first point, the next move over the
    // drawing repaints and restores the preview.
    bool ZoomPendingWhileDrawing;
};

// Every control the pointer's passing sets something for.
std::span<const PointerHelpEntry> PointerHelpEntries();
// The entry of the control; nullptr when passing over it does nothing.
const PointerHelpEntry* FindPointerHelp(std::string_view control);

// The Setup panel's number by the picture group chosen; 0 (unchanged) for
// "Punch Nibble".
int BitmapPanelHelpContext(int bitMapGroup);

struct PointerResult {
    // The control is one the window reacts to.
    bool Known = false;
    bool DefaultCursor = false;
};

// The pointer moved over the control: the help number and the pending
// repaint as the tables say. The lower button panel always sets the
// pending repaint.
PointerResult DesignPointerMove(std::string_view control, int bitMapGroup, bool firstPointTaken, int& helpContext,
                                bool& zoomPending);

}  // namespace trunovo::design
