#pragma once
// The four Fanuc panels are one design; this is what differs between them:
// captions, screen size and colours, help files, menu, word separators,
// characters a word may not hold, and the keys on their key pads and
// machine-key panels. Every panel window and every panel operation reads
// its variant from here rather than asking which panel it is.
#include <cstdint>
#include <string>
#include <vector>

#include "panels/fanuc/model/panel_records.h"

namespace trunovo::fanuc {

// 0xRRGGBB.
using ScreenColour = std::uint32_t;
inline constexpr ScreenColour kScreenPurple = 0x800080;
inline constexpr ScreenColour kScreenLime = 0x00FF00;
inline constexpr ScreenColour kScreenBlack = 0x000000;

// A menu item of the panel's "&Utils" menu (ShowAll1), by control name.
struct PanelMenuItem {
    const char* Name;
    const char* Caption;
};

// A key by its control name and the caption on its face.
struct PanelKey {
    const char* Name;
    std::string Caption;
};
using PanelKeyRow = std::vector<PanelKey>;

// An address key and the two characters it types. On the 21i panels the
// first is typed plain and the second after SHIFT ('\0': nothing); on the
// 0 panels the first is the letter an empty address line takes and the
// second the digit or sign added after it. HelpContext is the panel
// window's help context the key sets (0: none).
struct AddressKey {
    const char* Name;
    char First;
    char Second;
    int HelpContext = 0;
};

// Every address and cycling key of the 0 panels names the same help.
inline constexpr int kHelpAddressKeys0 = 6710;

// A 0-panel key that steps through letters: the address line's whole text
// is replaced by the letter of the first step whose text it begins with
// (or is exactly, for an Exact step), else by the key's first letter.
struct CyclingStep {
    const char* From;
    bool Exact;
    char To;
};
struct CyclingKey {
    const char* Name;
    char First;
    std::vector<CyclingStep> Steps;
};

struct PanelVariant {
    Panel Id;
    // The window's class name, under which the caption store keeps its texts.
    const char* WindowClass;
    const char* Caption;
    bool Series21i;
    bool Lathe;
    // The axes the panel shows ("XYZ" or "XZ").
    const char* Axes;

    // --- character screen ---
    // Width in cells of the letter "A"; the 0 panels are also 18 rows
    // high, the 21i panels as high as their key pad allows.
    int ScreenColumns;
    int ScreenRows;
    int FontPixels;
    int LargeDigitPixels;
    ScreenColour Text;
    // The 0 panels' screens are black; the 21i panels' take their colour
    // from the panel-screen strip.
    bool AdjustableBackground;
    // The screen's inner border: a lowered bevel on the 21i panels, a plain
    // raised edge on the 0 panels.
    int Bevel;
    // The prompt before the address line.
    const char* AddressPrompt;
    // Height of the 0 panels' large program and block number labels.
    int LargeNumberPixels;
    // Rows between the top of the 0 panels' MDI data page and its lists.
    int MdiListRows;
    // Widths in cells of the lathe offset table's columns (N, X, Z, R, T);
    // empty for the mill panels, which show two columns.
    std::vector<int> LatheTableCells;

    // --- help ---
    const char* ActivationHelpFile;
    const char* MenuHelpFile;
    int HelpContextAtCreation;

    // --- files ---
    // The data folder's sub-folder of the G/M code help lists; empty for
    // the 21i panels, which never show them.
    const char* GmListFolder;
    const char* ProgramExtension;

    // --- keys and words ---
    // The 21i panels take RapidMove from their traverse key when shown; the
    // 0 panels set their key from RapidMove.
    bool RapidMoveFromKey;
    // The 21i panels show the time of day on their status line.
    bool Clock;
    // Characters that end a word of a block, and characters a word may not
    // hold.
    const char* WordSeparators;
    const char* RefusedCharacters;
    std::vector<PanelMenuItem> Menu;
    // The key pad (TopPanel) row by row: address and number keys, then the
    // edit, screen, cursor and page keys.
    std::vector<PanelKeyRow> KeyPad;
    // The machine-key panels of BottomPanel: modes and run keys, jog
    // increments with spindle and coolant, and the axes.
    std::vector<PanelKeyRow> ModeKeys;
    std::vector<PanelKeyRow> JogKeys;
    std::vector<PanelKeyRow> AxisKeys;
    // The 0 panels' six buttons of the compact layout; empty on the 21i.
    std::vector<PanelKey> CompactButtons;
    // The address keys with their two characters, and the 0 panels'
    // cycling letter keys (none on the 21i).
    std::vector<AddressKey> AddressKeys;
    std::vector<CyclingKey> CyclingKeys;
};

const PanelVariant& VariantOf(Panel panel);

// The menu item's control name under which the panel stores its memory
// ("StoreMemory1", on the 21i-T "Storememory1").
const char* StoreMemoryItemName(const PanelVariant& variant);

// The screen's font size in points, which some placements are measured in
// (the screen is designed at 96 pixels to the inch).
int FontPoints(const PanelVariant& variant);

}  // namespace trunovo::fanuc
