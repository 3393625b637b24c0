#pragma once
// The conversational editing keys of the Heidenhain panel, on both
// keypads: the four cursor keys, DEL and INSERT. The cursor keys move
// CurrentLine over the program rows, jump between the fields of an open
// block, open a stored block for change (RIGHT), step back a field or
// leave a block (LEFT), choose the cycle of CYCL DEF and move the program
// directory's cursor. DEL deletes a row or cancels the block being
// entered; INSERT takes the tool's actual position as the field's value.
// The ISO keypad's own cursor and delete keys are the ISO dialogue's.
#include "panels/heidenhain/dialogue/block_dialogue.h"

namespace trunovo::heidenhain {

// The message of RIGHT on a row that cannot be opened.
inline constexpr int kMsgBlockNotEditable = 64;

class EditingKeys {
public:
    EditingKeys(const BlockDialogueParts& parts, BlockDialogue& dialogue) : p_(parts), dialogue_(dialogue) {}

    // Binds both keypads' cursor, DEL and INSERT keys (and the ISO
    // keypad's INSERT) to the dispatcher; Unbind leaves them doing nothing.
    void Bind();
    void Unbind();

    void ButtonDownArrowClick(PanelKey sender);
    void ButtonUpArrowClick(PanelKey sender);
    void ButtonRightArrowClick(PanelKey sender);
    void ButtonLeftArrowClick(PanelKey sender);
    void ButtonDelClick(PanelKey sender);
    void ButtonInsertClick(PanelKey sender);

private:
    // The field jump: the next (or previous) row of the open block's kind
    // becomes the block being entered, one field back.
    void JumpToBlockOfKind(PanelKey sender, int direction);
    // LEFT's closing of the dialogue.
    void CloseDialogue();
    // The row a dialogue that opened a new row leaves behind is deleted.
    void DeleteNewRow();
    // The arrow keys on the graphics screen (graphics_keys.cpp).
    void GraphicsArrowKey(PanelKey sender);

    bool Lit(Lamp lamp) const { return p_.Lamps.Lit(lamp); }
    bool FollowsProgram() const;
    bool Is145() const;
    bool IsIso() const;
    int CurrentLine() const { return p_.Grid.CurrentLine(); }
    void SetCurrentLine(int line) { p_.Grid.SetCurrentLine(line); }
    void ShowCurrentLine() { p_.Around.ShowCurrentLine(CurrentLine()); }
    // The grid row's cell; a cell outside 0 to 9 reads as empty.
    std::string RowCell(int row, int cell) const;

    BlockDialogueParts p_;
    BlockDialogue& dialogue_;
};

}  // namespace trunovo::heidenhain
