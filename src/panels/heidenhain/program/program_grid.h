#pragma once
// The Heidenhain panel's program grid: the conversational program (145,
// 155 and 355) as the panel keeps it, rows 0 to 999 of ten cells (cell 0
// the row's number, cell 1 the block word, cells 2 to 9 one address word
// each, by block kind), and the block buffer, row 1000, where a dialogue
// builds one block. The row operations edit it; the block layout reads
// program text into it and the program text writes it back, in the same
// form, for the main editor and the program files.
//
// The dialogue state the operations set (DialogueKind, DialogueStep,
// DialogueOpen, ...) is the program's one shared record, which the
// interpreter reads too; the rest of the panel's state stands here.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/state/current_line_display.h"
#include "panels/heidenhain/iso/iso_edit_state.h"
#include "panels/heidenhain/screen/panel_neighbours.h"
#include "shared/messages/shared_messages.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/text/number_text.h"

namespace trunovo::heidenhain {

using interpreter::HeidenhainGrid;
using interpreter::HeidenhainGridRow;

// Row 1000 names the block buffer wherever rows are numbered.
inline constexpr int kBufferRow = interpreter::kHeidenhainGridRows;
inline constexpr int kLastProgramRow = interpreter::kHeidenhainGridRows - 1;

// Messages of the grid.
inline constexpr int kMsgManualModeTitle = 10;
inline constexpr int kMsgBeginEndPgmNotOn145 = 57;
inline constexpr int kMsgKeyNonFunctional = 131;
inline constexpr int kMsgUnusableProgramName = 148;
// A program read into the grid had blocks past row 999 (followed by their
// count); a store of such a cut program over its file is refused.
inline constexpr int kMsgRowsNotTaken = 818;
inline constexpr int kMsgCutProgramNotStored = 819;
// GOTO to a row (or an ISO block number) the program does not hold.
inline constexpr int kMsgRowNotInProgram = 821;

// The control's memory program in its folder, and its settings' base name.
inline constexpr const char* kMemoryFile = "Memory.Clt";
inline constexpr const char* kMemoryBase = "Memory";

struct ProgramGridState {
    HeidenhainGrid Rows = HeidenhainGrid(interpreter::kHeidenhainGridRows);
    HeidenhainGridRow Buffer;
    // The ISO dialect's program as the panel keeps it: one block a line,
    // the first "%" with the program's number.
    std::vector<std::string> IsoList;
    // The block typed outside EDIT mode, which the cycle start runs.
    std::string MdiBlockText;
    // The ISO editor's state and screen.
    IsoEditState Iso;
    IsoScreenState IsoScreen;
    // The text on the error panel (ShowCrtError); the shared record says
    // whether it is shown.
    std::string CrtErrorText;
};

struct ProgramGridParts {
    shared::HeidenhainPanelState& Panel;
    // The shared CurrentLine: the grid's cursor.
    int& CurrentLine;
    // The number of the panel's program (BEGIN PGM, the directory, EXT,
    // Auto Store), empty for none. It is the run's one record of the
    // panel's program name, which CALL PGM returns to.
    std::string& ProgramNumber;
    const shared::NumberStyle& Numbers;
    PanelNeighbours& Around;
};

class ProgramGrid {
public:
    explicit ProgramGrid(const ProgramGridParts& parts) : p_(parts) {}

    ProgramGridState& State() { return s_; }
    const ProgramGridState& State() const { return s_; }
    std::string& ProgramNumber() { return p_.ProgramNumber; }
    const std::string& ProgramNumber() const { return p_.ProgramNumber; }
    // The row a new block goes to.
    int CurrentLine() const { return p_.CurrentLine; }
    // The cursor moved by a key (GOTO, the cursor keys, a cycle's rows).
    void SetCurrentLine(int line) { p_.CurrentLine = line; }
    // Rows 0 to 999, as the current-line display reads them.
    const HeidenhainGrid& Rows() const { return s_.Rows; }
    // A program row (0-999) or the buffer (1000); a row outside them is
    // none.
    HeidenhainGridRow* Row(int row);
    const HeidenhainGridRow* Row(int row) const;

    // --- row operations ---
    // Empties the buffer's ten cells.
    void ClearEntryBuffer();
    // Cells 1-9 between a program row and the buffer; cell 0 stays. A
    // row copied into the buffer is opened for change: a word that the
    // block layout read from text into another cell than the dialogue
    // writes goes to the dialogue's cell, so the changed word replaces it.
    void CopyRowToBuffer(int row);
    void CopyBufferToRow(int row);
    // The rows below move up one; row 999 is left empty.
    void DeleteGridRow(int row);
    // clear: empties cells 1-9 of the row; else the row and those below it
    // move down one. False (message 131 on the error panel) when the
    // insertion would push a block out of row 999.
    bool InsertOrClearRow(int row, bool clear);
    // Makes CurrentLine an empty row for a new block; false when the grid
    // is full.
    bool OpenNewBlock();
    bool IsEmptyCrtRow(int row) const;
    // DialogueKind := the kind of the block in the row.
    void ClassifyCrtRow(int row);
    // Empties cells 1-9 of every row and the buffer; CurrentLine := 0.
    void ClearCrtGrid();
    // Stores the buffer in the current row; the dialogue stays open.
    void StoreBlockRow();
    // Ends a block dialogue: stores the block (EDIT) or makes it the MDI
    // block.
    void FinishBlockEntry();
    void ResetDialogueAndPrompt();
    // The cycle name into cells 2 and 3 of the current row.
    void PutCycleTextInGrid(const std::string& text);
    // The error panel with the message; any key puts the prompt back.
    void ShowCrtError(int message);
    void ShowCrtErrorText(const std::string& text);

    // --- program text into the grid ---
    // Lays the line out into the cells of the row by its block kind and
    // leaves the kind in DialogueKind; true when the line made a block row.
    bool FormatHeidenhainBlock(int row, std::string_view line);
    // The lines into the rows from firstRow on, a row for each line that
    // makes a block; the row after the last block. Lines beyond row 999
    // are not taken: the student is told how many (message 818) and the
    // grid remembers it, so the cut program is never stored over its file.
    int LayOutLines(const std::vector<std::string>& lines, int firstRow);
    // Lines of the program last read that found no row (0 when it fitted);
    // a store refuses while there are any (message 819).
    int LinesNotTaken() const { return static_cast<int>(std::min<std::size_t>(linesLeftOut_.size(), INT32_MAX)); }
    bool RefuseStoreOfCutProgram();
    // The whole grid anew from the main editor, rows renumbered.
    void RebuildProgramGrid();
    // A program the interpreter switched to, while the panel is shown in
    // 155 or 355: the grid holds its lines (cell 0 not renumbered).
    void LoadProgramIntoPanel(const std::vector<std::string>& lines);
    // The panel set up for the checked dialect: the control's memory
    // program (Memory.Clt of the control folder under the students'
    // folder, with its billet settings and tooling) into the editor and
    // from there into the grid, which holds the program from then on (the
    // editor is emptied); for ISO into the ISO list, from the folder the
    // program started in when the students' folder has none. The first
    // prompt line shows the MANUAL title.
    void SetUpPanelProgram();

    // --- the grid as program text ---
    // One line a row that holds a word, numbered by its row.
    std::vector<std::string> ProgramLines() const;
    void CopyGridToEditor();
    // The panel is switched off: a conversational program the grid holds
    // goes back into the editor, which the set-up emptied, so it is not
    // lost with the panel; the lines of a program longer than the grid that
    // found no row follow its rows, so that the editor keeps it whole.
    void KeepProgramInEditor();
    // The program text as it was last read into the grid or stored from
    // it, and whether the grid has changed since: the program directory
    // stores a changed program before it loads or makes another.
    void KeepStoredText() { stored_ = ProgramLines(); }
    bool ChangedSinceStored() const { return ProgramLines() != stored_; }
    // Ends the BEGIN PGM dialogue: a new program's frame (or, with
    // EditingStoredBlock, the current program renumbered) written to the
    // editor and saved as <number>.HEI in the control folder with its
    // settings and tooling. False when no file was written.
    bool ExportConversationalProgram(const std::string& newNumber, const std::string& newUnits);

private:
    bool Is145() const;
    bool IsIso() const;
    // The cycle name into cells 2 and 3 of the row.
    void PutCycleText(HeidenhainGridRow& row, const std::string& text);
    void LayOutCycleDefinition(HeidenhainGridRow& row, std::string_view line);
    // Renumbers cell 0 of the rows and the buffer.
    void NumberRows();

    ProgramGridParts p_;
    ProgramGridState s_;
    std::vector<std::string> stored_;
    // The lines of the program last read that found no row.
    std::vector<std::string> linesLeftOut_;
};

// The program line of a row: its index and the words of cells 1 to 9;
// empty when the row holds no word.
std::string ProgramLineOfRow(int index, const HeidenhainGridRow& row);

// The words a block read from program text holds in other cells than its
// dialogue writes them (STOP's M word, RND's radius, the direction of C and
// CP, the repetition of CALL LBL, the feed and M word of the spatial line's
// last row) moved to the dialogue's cells; the program line stays the same.
void MoveReadWordsToKeyedCells(HeidenhainGridRow& row);

}  // namespace trunovo::heidenhain
