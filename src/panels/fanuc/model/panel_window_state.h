#pragma once
// What a panel window shows, kept as a record the window paints from: the
// layout it is in, the laid-out screen, its colours, the page, the soft-key
// labels, the status lines and the read-outs. The panel operations write
// it; the window never keeps a state of its own that others read.
#include <array>
#include <string>
#include <vector>

#include "motion/display/readout_sinks.h"
#include "panels/fanuc/keys/pellith_key_table.h"
#include "panels/fanuc/screen/gm_help_lists.h"
#include "panels/fanuc/screen/offset_pages.h"
#include "panels/fanuc/screen/screen_layout.h"
#include "panels/fanuc/screen/soft_key_labels.h"

namespace trunovo::fanuc {

enum class PanelLayout { Full, Compact };

// The 21i status line's alarm and state marks, which no emulated state
// changes.
inline constexpr const char* kStatusMarks = "**** *** ***";

struct PanelWindowState {
    // --- layout ---
    CellMetrics Cell;
    PanelFrameSizes Frame;
    // The client size remembered at creation, and the one in force.
    ClientSize FullLayoutSize;
    ClientSize Client;
    PanelLayout Layout = PanelLayout::Full;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    ScreenLayout Screen;
    bool KeyPadShown = true;
    bool MachineKeysShown = true;
    // The 21i soft-key bar; on the 0 panels the strip of compact buttons.
    bool SoftKeyPanelShown = true;
    bool CompactButtonsShown = false;
    bool StatusLinesShown = true;

    // --- the window's own state ---
    // The students' data folder as it was when the window was last shown.
    std::string DataFolder;
    // 21i: the column of the panel-screen strip the background comes from.
    int ColourIndex = 0;
    ScreenColour Background = kScreenBlack;
    ScreenPage Page = ScreenPage::Prog;

    // --- what the other panel pages and keys set; shown here ---
    std::string Title = "PROGRAM";
    std::string ProgramName;
    std::string BlockNumber;
    // The address line (the key-in buffer) and the 21i SHIFT state.
    std::string Address;
    bool ShiftOn = false;
    bool DirectoryListed = false;
    // --- the directory page (CncList) ---
    // Its lines as last built from the folder, the folder the file list
    // (FanucList) was last pointed at, and the position in that list of
    // the program "O" + cursor-down last stepped to (-1: none yet, so the
    // first press shows the first program).
    std::vector<std::string> DirectoryPage;
    std::string FileListFolder;
    int DirectoryIndex = -1;
    // --- the program page ---
    // The panel's program list (CncListBox), one screen line a text line:
    // the panel's program memory, kept while the window is hidden.
    std::vector<std::string> ProgramList;
    int LinesPerPage = 0;
    // The list's line on the first program row, the current line's row on
    // the page (1 the first) and the current word's column (from 1).
    int PageTop = 0;
    int ScreenRow = 1;
    int WordColumn = 1;
    // The edit cursor's top-left corner on the screen, which the cursor
    // placement sets; until then the layout's place under the first row.
    bool EditCursorPlaced = false;
    int EditCursorLeft = 0;
    int EditCursorTop = 0;
    bool EditCursorShown = false;
    // The line the edit cursor stands on when it is longer than the program
    // area is wide, shown scrolled left by this many characters so that the
    // cursor's word is in sight; -1 when no line is scrolled.
    int ScrolledLine = -1;
    int ScrolledColumns = 0;
    // 21i: the main program's cursor as the MDI key left it (screen row,
    // word column, page top and CurrentLine), put back when AUTO or EDIT
    // leave the MDI program.
    int SavedScreenRow = 1;
    int SavedWordColumn = 1;
    int SavedPageTop = 0;
    int SavedCurrentLine = 0;
    // 21i: the MDI program's cursor as PRGR left it, put back when PRGR
    // shows the MDI program again.
    int MdiScreenRow = 1;
    int MdiWordColumn = 1;
    int MdiPageTop = 0;
    int MdiCurrentLine = 0;
    // 21i: the list holds the MDI program; the main program it took the
    // place of is kept here and comes back when the MDI program is left,
    // so nothing typed into it is lost to an older copy on disk.
    bool MdiProgramInList = false;
    bool MainProgramKept = false;
    std::vector<std::string> KeptMainProgram;
    // The main program as its file holds it, and that file (empty while
    // the program has none: it came from the editor or the control memory,
    // or its number belonged to another stored program when it was
    // begun). What differs from it has been typed on the panel since, and
    // is kept before another program takes the list.
    std::vector<std::string> FiledProgram;
    std::string FiledProgramFile;
    // The 0 panels' MDI data page.
    bool MdiPageShown = false;
    // The 0 panels' G/M code lists, their first line shown, and whether
    // they are on the screen.
    GmHelpLists GmLists;
    int GmScrollPosition = 0;
    bool GmPanelShown = false;
    // The 21i soft-key labels and the MDI modal line.
    SoftKeyLabels SoftKeys;
    bool ModalLineShown = false;
    // The 21i clock.
    std::string TimeText;

    // --- the position and offset pages ---
    // The address line's prompt (the 21i shows "ACT." on the POS screen)
    // and whether the 21i address line with its cursor is shown.
    std::string AddressPrompt;
    bool AddressLineShown = true;
    // The 0 panels' OFFSET screen shows the work-shift page in place of
    // the offsets.
    bool WorkShiftPageShown = false;
    // The pages as last drawn from the tables, and the bar under the
    // selected offset number.
    LatheOffsetTable LatheOffsets;
    MillOffsetPage MillOffsets;
    WorkShiftPage WorkShifts;
    OffsetCursorPlace OffsetCursor;

    // --- menu ---
    // The keypad link's items: Pellith Link, and on the 0 panels Custom
    // Pellith Link; one of them is ticked while the keypad drives the panel.
    bool PellithLinkChecked = false;
    bool CustomLinkChecked = false;

    // --- the Pellith keypad ---
    // -1 while no axis key of the keypad has started a jog or a step, 0
    // after one did.
    int KeypadJogState = -1;
    // The 0 panels' key codes, one per entry of the keypad's table.
    PellithKeyCodes PellithCodes{};
    // The "Machine &Link" tick and the caption while linked are the panel
    // record's (PanelRecord): the machine link sets them for every panel.

    // --- read-outs, by field ---
    std::array<std::string, motion::kReadoutFieldCount> Readouts;
};

}  // namespace trunovo::fanuc
