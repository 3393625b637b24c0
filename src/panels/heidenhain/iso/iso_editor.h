#pragma once
// The Heidenhain ISO dialect's program editor. The program is a list of
// text lines (the ISO list): line 0 the start line "%<n> G70|G71 *", then
// one block a line, "N<number> <words> *", and last the end block, "N9999 "
// followed by the start line. The student edits it one block and one word
// at a time on the CRT screen: the program shows on eight display lines,
// the block being edited on four edit lines under them, and the entry field
// lies exactly over the word under the cursor.
//
// The operations work on the shared panel record and on the ISO state and
// screen records beside it (iso_edit_state.h); they hold nothing of their
// own, so any part of the panel may build an editor over the same records.
// The files: iso_screen_lines.cpp (the display and edit lines, the page
// around the current line), iso_block_checks.cpp (word states and the
// checks of an entry and a block), iso_block_store.cpp (storing, deleting,
// the end block) and iso_word_cursor.cpp (word numbering, the entry field,
// committing and starting words).
#include <array>
#include <string>

#include "panels/heidenhain/iso/iso_edit_state.h"
#include "panels/heidenhain/keys/panel_lamps.h"
#include "panels/heidenhain/program/program_grid.h"
#include "panels/heidenhain/screen/panel_neighbours.h"
#include "shared/run/heidenhain_panel_state.h"

namespace trunovo::heidenhain {

// Messages of the ISO editor.
inline constexpr int kMsgIsoBlockKept = 11;
inline constexpr int kMsgIsoNumberUsed = 138;
inline constexpr int kMsgIsoLetterTwice = 140;
inline constexpr int kMsgIsoUnnumbered = 141;
inline constexpr int kMsgIsoUnitsWord = 155;

struct IsoEditorParts {
    shared::HeidenhainPanelState& Panel;
    // The ISO list, the ISO records, MdiBlockText, the error panel and
    // CurrentLine.
    ProgramGrid& Grid;
    const PanelLamps& Lamps;
    // The dialect, the message texts and boxes, ShowCurrentLine, the
    // prompt line.
    PanelNeighbours& Around;
};

class IsoEditor {
public:
    explicit IsoEditor(const IsoEditorParts& parts) : p_(parts) {}

    IsoEditState& State() { return p_.Grid.State().Iso; }
    IsoScreenState& Screen() { return p_.Grid.State().IsoScreen; }

    // --- the screen lines ---
    // Edit line n (1 A to 4 D; C and D in EDIT mode only) shows the text.
    void SetIsoEditLine(const std::string& text, int n);
    void ClearIsoEditLines();
    // The program line, wrapped, on the edit lines: four pieces in EDIT
    // mode (where the edit panel is one row high on line 0), two outside.
    void ShowIsoLine(const std::string& text);
    // The piece on display line IsoDisplayLine, or three lines lower once
    // the page has passed the current block while the edit panel covers
    // it; IsoDisplayLine always advances.
    void ShowNextIsoLine(const std::string& text, bool highlight);
    void ShowWrappedIsoLine(const std::string& text, bool highlight);
    // The eight display lines around line a of the ISO list, the edit
    // panel level with the current block, and with no block open the
    // block on the edit lines.
    void ShowIsoPage(int a);

    // --- word states and checks ---
    // The state of the entry field's word by its first character;
    // kIsoWordNone for an empty entry or a character without one.
    int IsoWordStateForLetter() const;
    // The number of the first word with the letter (capitals counted); -1
    // when it does not occur.
    static int IsoWordIndexOfLetter(char letter, const std::string& text);
    static bool IsoLetterTwice(const std::string& text, char letter);
    // In EDIT mode: the entry's N number stands in a program line other
    // than the one being edited.
    bool IsoBlockNumberUsedTwice(const std::string& entry) const;
    // No capital letter after the cursor word's first character.
    bool IsoNoLetterAfterCursor(const std::string& text) const;
    // The right arrow's check of the cursor word; sets IsoBlockOk.
    void CheckIsoEntry();
    // The block's number and repeated letters; sets IsoBlockOk and
    // IsoBlockError.
    void CheckIsoBlock();

    // --- ending a block ---
    // Checked, then into the program (EDIT; a block of one word is
    // dropped) or kept as the MDI block (MDI, MANUAL, INC JOG).
    void StoreIsoBlock();
    // Into the program unchecked.
    void StoreIsoBlockText();
    void DeleteIsoBlock();
    // The end block repeats the start line: replaced, or appended when the
    // program has none.
    void AppendIsoEndBlock();

    // --- the word cursor ---
    // Position of word IsoWordIndex in the text; 0 when the text has fewer
    // words (IsoWordsCounted then holds how many).
    int FindWordPosition(const std::string& text);
    // Counts on from IsoWordsCounted through one edit line; true (with
    // IsoWordColumn) when word IsoWordIndex begins on it.
    bool LocateCursorWord(const std::string& line);
    std::string GetCursorWord(const std::string& line) const;
    void PlaceIsoEntryCursor();
    void MoveIsoEntryToWord();
    // Over the value after a cycle parameter's name ("P01").
    void PlaceIsoEntryOnWord(const std::string& name);
    void PlaceIsoCursorOnText(const std::string& text);
    void CommitIsoEntry();
    void ReplaceIsoWord();
    // Commits the typed word and opens a new word with the letter, blanks
    // wide, after the cursor word.
    void StartIsoWord(char letter, const std::string& blanks);

private:
    bool Lit(Lamp lamp) const { return p_.Lamps.Lit(lamp); }
    bool InEdit() const { return Lit(Lamp::LedEdit); }
    bool IsoSelected() const;
    int CurrentLine() const { return p_.Grid.CurrentLine(); }
    std::vector<std::string>& List() { return p_.Grid.State().IsoList; }
    // The entry field's word committed into the backup at position, then
    // the block spaced anew.
    std::string BlockWithEntryAt(int position) const;
    // Where the entry field stands when the word is found on an edit line.
    bool FindCursorWordOnEditLines();
    // The block as a program line: " *" appended unless it holds "*".
    std::string StoredLine() const;
    // The line replaced (or appended when the list does not reach it); the
    // index it went to.
    std::size_t StoreLineAtCurrent(const std::string& line);
    // What every store and delete leaves: no block open, the cursor on
    // word 1, edit panel and entry field hidden.
    void CloseBlock();
    void Refuse(int message);

    IsoEditorParts p_;
    // While a page is composed: the display lines it has written.
    std::array<bool, kIsoDisplayLines>* pageWritten_ = nullptr;
};

}  // namespace trunovo::heidenhain
