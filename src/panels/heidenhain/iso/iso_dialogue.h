#pragma once
// The block dialogue of the Heidenhain ISO dialect. The student types a
// block one address word at a time on the ISO keypad: a letter key (or an
// axis key) commits the word being typed and opens the next, the number,
// point, +/- and CE keys fill the open word by its letter's rules, and END
// stores the block. With no block open the first letter key opens a new
// line after the current one and numbers it ten above that block. A few G
// words lead on to their next word with a prompt (G99 to its T, L and R
// words, G04 to its dwell, G24 to G27, G72, G73 and G98).
//
// Every ISO key that takes part ends in ButtonEntISO, the key processor,
// reached from the conversational dialogue's ButtonEntClick while the ISO
// dialect is chosen. The files: iso_key_processor.cpp (ButtonEntISO, the
// G-word recognisers and dialogues, ISO ENT and NO ENT),
// iso_value_entry.cpp (what each word's value accepts) and
// iso_address_keys.cpp (the letter keys, N and its automatic number, the
// axis keys' words, END and the refusals of a reviewed cycle word),
// iso_cycle_dialogue.cpp (the machining cycles' parameters P01 to P07).
#include <string>
#include <vector>

#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/iso/iso_editor.h"

namespace trunovo::heidenhain {

// Messages of the ISO dialogue.
inline constexpr int kMsgIsoStartBlockUnits = 139;
inline constexpr int kMsgIsoLabelUsed = 621;

// The G-word dialogue types (IsoDialogueType) beside the machining cycles
// 1 to 5.
enum IsoDialogueTypes : int {
    kIsoDialogueNone = -1,
    kIsoDialogueToolDefinition = 0,  // G99: its T word
    kIsoDialogueRounding = 7,        // G25, G26, G27
    kIsoDialogueDwell = 9,           // G04
    kIsoDialogueRotation = 10,       // G73
    kIsoDialogueScaling = 11,        // G72
    kIsoDialogueChamfer = 30,        // G24
    kIsoDialogueToolLength = 54,     // the T word of a G99 block typed
    kIsoDialogueToolRadius = 55,     // its L word typed
    kIsoDialogueLabel = 58,          // G98
};

class IsoDialogue {
public:
    IsoDialogue(const BlockDialogueParts& parts, BlockDialogue& dialogue) : p_(parts), dialogue_(dialogue) {}

    // Binds the ISO keypad's ENT, NO ENT and address keys; Unbind leaves
    // them doing nothing.
    void Bind();
    void Unbind();

    // --- the key processor ---
    void ButtonEntISO(PanelKey key);
    void ISOEntClick();
    void ISONoEntClick();
    // The text names a machining cycle (G83, G84, G74 to G78): sets
    // IsoDialogueType 1 to 5, and leaves it as it was when none is named.
    bool IsIsoMachiningCycle(const std::string& text);
    // The text, or the G word before the cursor in it, opens a G-word
    // dialogue; sets IsoDialogueType.
    bool IsIsoDialogueWord(const std::string& text);
    // Exact G words only; IsoDialogueType untouched when none matches.
    bool IsoWordToDialogueType(const std::string& text);

    // --- the value of the open word ---
    void IsoWordValueEntry(PanelKey key);

    // --- the address keys ---
    void IsoAddressKey(char letter, int state, int width);
    // The N key.
    void SpeedButton44Click();
    void AutoNumberIsoBlock();
    // The X, Y and Z keys in the ISO dialect.
    void StartIsoAxisWord(PanelKey sender);
    // END with an ISO block open.
    void EndIsoBlock();
    // A number, point or CE key on a machining-cycle word of a stored
    // block is refused.
    bool IsoReviewRefuses();

    // --- GOTO ---
    // The ISO keypad's GOTO: asks for the N number of the block to go to.
    void ISOGotoClick();

    // --- the machining cycles' parameters ---
    // The entry field names a machining cycle: its parameters are walked
    // from P01 on (the right arrow in review); false otherwise.
    bool StartIsoCycleDialogue();
    // The block holds a machining cycle: the dialogue stands on its last
    // parameter (the left arrow entering the block from the right).
    bool ResumeIsoCycleDialogue();
    // Back to word editing on the cycle word, the parameters left behind.
    void BeginIsoBlockEdit();
    // IsoBlock ends before the first occurrence of the text.
    void CutIsoBlockAt(const std::string& text);
    void FlipIsoEntrySigns();

private:
    void GWordDialogue(PanelKey key);
    // The step machine of a machining cycle's parameters.
    void IsoCycleDialogue(PanelKey key);
    // A parameter named back to from the current one.
    void StepIsoCycleBack(PanelKey key, int step);
    // The value of the parameter being entered (name "P01" ...).
    void ChangeISOCycleDef(PanelKey key, const std::string& name);
    // The X, Y and Z keys on a plane parameter of the pocket and slot
    // cycles.
    void IsoCycleAxisLetter(PanelKey key);
    // The dialogues on whole programs and the small shared ones: kinds 12
    // (line GOTO), 14 (jog increment), 21 (EXT), 24 (directory), 25 (GOTO
    // by N number) and 33 (datum set). Files: iso_program_store.cpp (EXT),
    // iso_program_directory.cpp and iso_goto.cpp.
    void IsoProgramStep(PanelKey key);
    // EXT's ENT asked and the billet prepared; false when refused.
    bool IsoExtConfirmation();
    void IsoExtStep(PanelKey key);
    // EXT's ENT: the main editor's program, from its "%" line, signed and
    // stored as the control's program and its file.
    void StoreEditorProgram();
    // The lines as <number>.ISO in the control folder, with the settings of
    // that number and of "Memory"; a file that cannot be written is said.
    void WriteIsoProgramFile(const std::string& number, const std::vector<std::string>& lines);
    void IsoDirectoryStep(PanelKey key);
    void LoadIsoProgram(const std::string& number);
    void CreateIsoProgram(const std::string& number);
    void IsoGotoStep(PanelKey key);
    void LineNumberGotoStep();

    bool Lit(Lamp lamp) const { return p_.Lamps.Lit(lamp); }
    bool IsIso() const;
    bool InProgramEntryModes() const;
    IsoEditor Editor() { return IsoEditor({p_.Panel, p_.Grid, p_.Lamps, p_.Around}); }
    IsoEditState& Iso() { return p_.Grid.State().Iso; }
    IsoScreenState& IsoScreen() { return p_.Grid.State().IsoScreen; }
    std::string& Entry() { return IsoScreen().EntryText; }
    void ShowPrompt(int message);
    void Refuse() { p_.Grid.ShowCrtError(kMsgKeyNonFunctional); }
    // The program list's line, empty beyond its ends.
    std::string ListLine(int line) const;

    BlockDialogueParts p_;
    BlockDialogue& dialogue_;
};

}  // namespace trunovo::heidenhain
