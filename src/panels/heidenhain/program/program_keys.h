#pragma once
// The program keys of the Heidenhain panel on its three keypads: PGM NR
// lists the control folder's programs in the directory (two columns of
// eight, the bar on the cursor's entry), CL PGM empties the 145's program
// or opens the directory to delete one, and EXT opens the transfer between
// the main editor and the panel's program. What ENT, NO ENT, END and DEL
// then do is the dialogue's (program_directory_steps.cpp).
#include "panels/heidenhain/dialogue/block_dialogue.h"

namespace trunovo::heidenhain {

class ProgramKeys {
public:
    ProgramKeys(const BlockDialogueParts& parts, BlockDialogue& dialogue) : p_(parts), dialogue_(dialogue) {}

    // Binds the keys of all three keypads to the dispatcher; Unbind leaves
    // them doing nothing.
    void Bind();
    void Unbind();

    // Also run by the cursor keys and the dialogue when the directory is
    // listed again, with their own key as sender.
    void PgmNrButtonClick(PanelKey sender);
    void ButtonClPgmClick(PanelKey sender);
    void ButtonExtClick(PanelKey sender);

private:
    bool Lit(Lamp lamp) const { return p_.Lamps.Lit(lamp); }
    void ShowPrompt(int message);
    // The sixteen entries from the folder's files, and the cursor kept on
    // an entry that holds a program.
    void ListDirectory(const std::vector<std::string>& files);

    BlockDialogueParts p_;
    BlockDialogue& dialogue_;
};

}  // namespace trunovo::heidenhain
