/*
 * Turns the name of the control under the pointer into a help number, a cursor choice and a
 * request to repaint the drawing. A fixed table holds one row per control and is searched by name;
 * the picture panel is handled apart, since its number depends on the chosen group. The state
 * lives with the caller, and DesignPointerMove changes it through its reference parameters.
 */
#include "design/window/pointer_help.h"

#include <array>

namespace trunovo::design {
namespace {

// Each row gives the control name, the help number, whether the ordinary arrow shows, and whether
// a preview in progress needs repainting. A number of 0 keeps the current one, and controls may
// share a number, as UseSubRoutine and MultiParts do. The search stops at the first match, so a
// second row for the same name would have no effect.
constexpr PointerHelpEntry kPointerHelp[] = {
    // The Build CNC panel.
    {"ToolPathListBox", 10095, true, false},
    {"CreateToolpath", 10094, true, false},
    {"WriteCode", 10055, true, false},
    {"WriteAll", 10056, true, false},
    {"UseSubRoutine", 10087, true, false},
    {"MultiParts", 10087, true, false},
    {"ListOfCnctypes", 10057, true, false},
    {"CNCPanel", 19700, true, false},
    {"FontPanel", 12000, true, false},
    // The picture buttons keep whatever pointer the picture work set.
    {"LoadBitmap", 17300, false, false},
    {"SaveBitmap", 17300, false, false},
    // The tool bar.
    {"DatumButton", 10010, true, false},
    {"SlotButton", 10011, true, false},
    {"LineButton", 10012, true, false},
    {"PolyLineButton", 10013, true, false},
    {"ClwArcButton", 10014, true, false},
    {"AntiClwArcButton", 10015, true, false},
    {"SquareButton", 10016, true, false},
    {"CircleButton", 10017, true, false},
    {"HoleButton", 10018, true, false},
    {"FontButton", 10019, true, false},
    {"BilletButton", 10020, true, false},
    {"ClipArtButton", 10022, true, false},
    {"ToolDesign", 10023, true, false},
    // The modes and editing commands.
    {"DrawGeom", 10024, true, false},
    {"EditGeom", 10025, true, false},
    {"SelectGeom", 10026, true, false},
    {"OrderButton", 10027, true, false},
    {"ReverseGeom", 10028, true, false},
    {"MoveGeom", 10029, true, false},
    {"TrimGeom", 10031, true, false},
    {"Tangent", 10042, true, false},
    {"RotateGeom", 10044, true, false},
    {"Mirror", 10045, true, false},
    {"ScaleButton", 10046, true, false},
    {"Fillet", 15500, true, false},
    {"Chamfer", 16000, true, false},
    {"OutSideLead", 17000, true, false},
    {"OffsetGeom", 16060, true, false},
    // The panel headers paint over a preview as they open.
    {"CNC", 10079, true, true},
    {"Layer", 10079, true, true},
    {"Font", 10019, true, true},
    {"Snap", 10003, true, true},
    {"Edit", 10071, true, true},
    {"BitmapMenu", 10071, true, true},
    {"SnapPanel", 10003, true, false},
    // Buttons whose pointer stays as it is.
    {"NewDrawingButton", 10097, false, false},
    {"ChangeButton", 10103, false, false},
    {"AutoToolpath", 10089, false, false},
    {"TrunovoButton", 10096, false, false},
    {"Inside3dButton", 10084, false, false},
    {"Outside3dButton", 10086, false, false},
    // The pointer only.
    {"TForm1", 0, true, false},
    {"ToolBar", 0, true, false},
    {"PanelC", 0, true, false},
    {"PanelD", 0, true, false},
    {"EditPanel", 0, true, false},
    {"LayerPanel", 0, true, false},
    {"PostPanel", 0, true, false},
    {"DeleteToolPath", 0, true, false},
    {"ToolPathedit", 0, true, false},
    {"CNCtype", 0, true, false},
    {"NewProgram", 0, true, false},
    {"EndProgram", 0, true, false},
    {"ProgramName", 0, true, false},
    {"XYButton", 0, true, false},
    {"XZbutton", 0, true, false},
    {"YZbutton", 0, true, false},
    {"ZXbutton", 0, true, false},
    {"Change", 0, true, false},
    {"ChangePanel", 0, true, false},
    {"SimButton", 0, true, false},
};

// BitMapGroup items 0 to 6; item 5 ("Punch Nibble") has none.
constexpr std::array<int, 7> kBitmapPanelContexts = {10048, 10049, 10050, 10051, 10052, 0, 10053};

}  // namespace

std::string_view DesignHelpFile(bool turningMode) { return turningMode ? kTurningHelpFile : kMillingHelpFile; }

// The span looks straight into the constant table, which lasts for the whole run, so callers may
// keep it.
std::span<const PointerHelpEntry> PointerHelpEntries() { return kPointerHelp; }

// Names must match exactly, letter case included. The result points into the constant table, so it
// stays valid and is not the caller's to free.
const PointerHelpEntry* FindPointerHelp(std::string_view control) {
    for (const PointerHelpEntry& entry : kPointerHelp)
        if (entry.Control == control) return &entry;
    return nullptr;
}

int BitmapPanelHelpContext(int bitMapGroup) {
    // A group outside 0 to 6 gives 0, the same answer as item 5, which the caller takes as no
    // change.
    if (bitMapGroup < 0 || bitMapGroup >= static_cast<int>(kBitmapPanelContexts.size())) return 0;
    return kBitmapPanelContexts[static_cast<std::size_t>(bitMapGroup)];
}

// With the first point taken, passing over CNC sets helpContext to 10079 and zoomPending to true,
// and returns known with the ordinary arrow.
PointerResult DesignPointerMove(std::string_view control, int bitMapGroup, bool firstPointTaken, int& helpContext,
                                bool& zoomPending) {
    if (control == "BitmapPanel") {
        // BitmapPanel has no row in the table, so it must be answered before the lookup. A group
        // without a number keeps the old help context, yet the panel still counts as known.
        if (const int context = BitmapPanelHelpContext(bitMapGroup)) helpContext = context;
        return {true, true};
    }
    const PointerHelpEntry* entry = FindPointerHelp(control);
    // An unlisted control leaves both references untouched and returns Known as false.
    if (!entry) return {};
    if (entry->Context) helpContext = entry->Context;
    // The flag is only raised here; clearing it is left to the caller. PanelC raises it even with
    // no first point taken, but still needs its table row to get this far.
    if (control == "PanelC" || (entry->ZoomPendingWhileDrawing && firstPointTaken)) zoomPending = true;
    return {true, entry->DefaultCursor};
}

}  // namespace trunovo::design
