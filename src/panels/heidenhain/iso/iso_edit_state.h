#pragma once
// The ISO dialect's editing state and its screen, as the panel keeps them
// beside the shared panel record: the word cursor and its working values,
// the result of the last check, the eight display lines, the edit panel
// and the entry field that lies over the cursor word. The editor's
// operations (iso_editor.h) change them; the window only draws them.
//
// Of the shared record the ISO editor uses IsoBlock and IsoBlockBackup, the
// edit lines A to D, IsoLcdPanelVisible (the entry field shown),
// EditingStoredBlock (the entry holds a typed word not yet in the block),
// DialogueOpen, DialogueStep (the 1-based position in IsoBlock where the
// cursor word begins, 0 when there is no such word, -1 while no block is
// open) and DialogueKind (the cursor word's state).
#include <array>
#include <string>

namespace trunovo::heidenhain {

// The text of the last block check when it passed.
inline constexpr const char* kIsoNoError = "No error";
// A screen piece holds at most this much program text.
inline constexpr int kIsoPieceWidth = 36;
inline constexpr int kIsoDisplayLines = 8;
inline constexpr int kIsoEditLines = 4;

// A word begins at a capital letter or "%"; only capitals are address
// letters and cut places.
inline bool IsIsoCapital(char c) { return c >= 'A' && c <= 'Z'; }
inline bool BeginsIsoWord(char c) { return IsIsoCapital(c) || c == '%'; }

// A sign character turned round; any other character stays.
inline char FlippedIsoSign(char c) { return c == '-' ? '+' : c == '+' ? '-' : c; }
// The sign at the 1-based position of the text turned round; nothing
// outside the text.
inline void FlipIsoSignAt(std::string& text, int position) {
    if (position >= 1 && static_cast<std::size_t>(position) <= text.size())
        text[static_cast<std::size_t>(position) - 1] = FlippedIsoSign(text[static_cast<std::size_t>(position) - 1]);
}

// Word states of the ISO dialect: what the value entry does with the word
// under the cursor. The axis words of a G28 block and the L word of a G98
// block have states of their own.
enum IsoWordState : int {
    kIsoWordN = 34,
    kIsoWordX = 35,
    kIsoWordY = 36,
    kIsoWordZ = 37,
    kIsoWordI = 38,
    kIsoWordK = 39,
    kIsoWordJ = 40,
    kIsoWordR = 41,
    kIsoWordD = 42,
    kIsoWordG = 43,
    kIsoWordM = 44,
    kIsoWordL = 45,
    kIsoWordF = 46,
    kIsoWordS = 47,
    kIsoWordT = 48,
    kIsoWordH = 49,
    kIsoWordPercent = 50,
    kIsoWordP = 51,
    kIsoWordDwell = 52,      // F after G04
    kIsoWordLabelCall = 53,  // L in a G98 block
    kIsoWordHomeAxis = 57,   // X, Y or Z in a G28 block
    kIsoWordScaling = 61,    // F after G72
    kIsoWordNone = -1,
};

struct IsoEditState {
    // The word under the cursor, from 1 (the block number).
    int IsoWordIndex = 1;
    // The open block is a stored line opened by a cursor key; clear for a
    // block being newly entered.
    bool IsoBlockReview = false;
    // The last cursor placement found word IsoWordIndex.
    bool IsoCursorOnWord = false;
    // Working values of the cursor placement: the column of the word on its
    // edit line, and the words counted so far.
    int IsoWordColumn = 0;
    int IsoWordsCounted = 0;
    // The last entry or block check.
    bool IsoBlockOk = true;
    std::string IsoBlockError = kIsoNoError;
    // Where a cycle parameter's value goes into IsoBlock (1-based; 0 when
    // the parameter is not in the block, and the value is appended).
    int CycleValuePos = 0;
    // A machining-cycle parameter dialogue runs.
    bool CycleDialogueActive = false;
    // The kind of the cycle parameter being entered: digits only (no sign,
    // no comma), or an axis letter before its sign and value.
    bool UnsignedValue = false;
    bool AxisValue = false;
    // The G-word dialogue's type; -1 none.
    int IsoDialogueType = -1;
    // The next display line ShowNextIsoLine writes (1 to 8; above 8 the
    // page is full), and whether the page has passed the current block.
    int IsoDisplayLine = 1;
    bool IsoLinesBelowEdit = false;
};

struct IsoDisplayLineState {
    std::string Text;
    // The current block's colour (CrtHighlightColour) rather than the
    // normal text colour; a line that receives nothing keeps its colour.
    bool Highlighted = false;
};

struct IsoScreenState {
    // ISOLine_1 to ISOLine_8.
    std::array<IsoDisplayLineState, kIsoDisplayLines> Lines;
    // ISOEditPanel: its top in screen rows (from the top of the window's
    // screen), its height in rows, and whether it is shown.
    int EditPanelTop = 3;
    int EditPanelRows = 4;
    bool EditPanelVisible = false;
    // The entry field ISOLcdPanel: over edit line EntryLine (0 = A) from
    // column EntryColumn (1-based), EntryWidth characters wide, with the
    // typed word; ISOLcdChar, the pending zero, inside it.
    int EntryLine = 0;
    int EntryColumn = 1;
    int EntryWidth = 12;
    std::string EntryText;
    bool PendingZeroVisible = false;
    // Characters into the entry field where that cell stands: after the
    // letter, or after letter and sign.
    int PendingZeroColumn = 1;
};

}  // namespace trunovo::heidenhain
