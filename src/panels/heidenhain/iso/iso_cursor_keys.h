#pragma once
// The ISO keypad's four cursor keys and DEL. With no block open the up and
// down keys move the current line and the left and right keys open it for
// editing (left on its last word, right on its first); with a block open
// the left and right keys step the word cursor, committing each word and
// storing the block past its ends, and the up and down keys store the
// block and open the next (or previous) block holding the cursor word's
// letter. DEL deletes a line, a word (a G word that leads on to a dialogue
// together with its words), or the whole block. A machining cycle's
// parameters are walked by the cycle dialogue (iso_cycle_dialogue.cpp).
//
// The files: iso_cursor_keys.cpp (the four arrows) and iso_delete_key.cpp
// (DEL and DeleteG99Parameters).
#include <string>

#include "panels/heidenhain/iso/iso_dialogue.h"

namespace trunovo::heidenhain {

// G99 written without its T, L and R words (from the first "G99" to the
// next word after its R word, or to the block's end).
std::string DeleteG99Parameters(const std::string& block);

class IsoCursorKeys {
public:
    IsoCursorKeys(const BlockDialogueParts& parts, BlockDialogue& dialogue, IsoDialogue& iso)
        : p_(parts), dialogue_(dialogue), iso_(iso) {}

    void Bind();
    void Unbind();

    void ISOUpArrowClick();
    void ISODownArrowClick();
    void ISOLeftArrowClick();
    void ISORightArrowClick();
    void ISODelClick();

private:
    // What every cursor key does first: the error taken down, and the key
    // refused while GOTO or EXT asks for its number (false).
    bool CursorKeyStart();
    // Up (-1) and down (+1).
    void VerticalKey(int direction);
    // The block stored, then the next block with the cursor word's letter
    // opened on that word.
    void JumpToLetter(int direction);
    // The current line open for review on word IsoWordIndex.
    void OpenCurrentLine();
    void LeftInBlock();
    void RightInBlock();
    // DEL with a block open.
    void DeleteInBlock();
    void DeleteWholeBlock();
    // The word state of the cursor word (its letter).
    void TakeCursorWordState();
    void RedrawBlock();

    bool Lit(Lamp lamp) const { return p_.Lamps.Lit(lamp); }
    bool InHandModes() const { return Lit(Lamp::LedMdi) || Lit(Lamp::LedManual) || Lit(Lamp::LedIncJog); }
    bool BlockOpen() const { return p_.Panel.DialogueStep != -1; }
    IsoEditor Editor() { return IsoEditor({p_.Panel, p_.Grid, p_.Lamps, p_.Around}); }
    IsoEditState& Iso() { return p_.Grid.State().Iso; }
    IsoScreenState& IsoScreen() { return p_.Grid.State().IsoScreen; }
    std::string& Entry() { return IsoScreen().EntryText; }
    std::vector<std::string>& List() { return p_.Grid.State().IsoList; }
    int LineCount() { return static_cast<int>(List().size()); }
    bool HasLine(int line) { return line >= 0 && line < LineCount(); }
    int CurrentLine() const { return p_.Grid.CurrentLine(); }
    void ShowCurrentLine() { p_.Around.ShowCurrentLine(CurrentLine()); }
    void Refuse() { p_.Grid.ShowCrtError(kMsgKeyNonFunctional); }
    // The edit panel and the entry field shown (or hidden) together.
    void ShowEntryField(bool shown);
    // "G1" is written "G01".
    static void WriteTwoDigitG(std::string& entry);

    BlockDialogueParts p_;
    BlockDialogue& dialogue_;
    IsoDialogue& iso_;
};

}  // namespace trunovo::heidenhain
