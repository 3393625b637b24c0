#pragma once
// The conversational block dialogue of the Heidenhain panel: a block key
// (L, C, CC, TOOL DEF ...) opens a dialogue of one block kind, the screen
// asks for one word after the other with a numbered prompt, the student
// types each value into the entry field and commits it with ENT (or skips
// it with NO ENT), and the last commit stores the block in a new program
// row after the current one. Outside EDIT the block becomes MdiBlockText,
// which the cycle start runs.
//
// Every key that takes part ends in ButtonEntClick with the key as sender;
// each step of a kind hands its field to SortEntry, the one routine that
// edits and commits a field. The files: value_entry.cpp (SortEntry, the
// number, point, sign, CE, I and P keys, the entry field), dialogue_frame.cpp
// (ButtonEntClick, the opening keys, END and its defaults, NO ENT, the
// cycle prompt), path_block_steps.cpp (the steps of the path, tool and
// label blocks, radius compensation, RL and RR), cycle_definition.cpp (the
// rows of CYCL DEF), program_level_steps.cpp (BLK FORM, GOTO, the jog
// increment and the datum set), program_directory_steps.cpp (the program
// directory, BEGIN PGM and EXT), axis_keys.cpp (X, Y, Z and the datum
// entry they open), graphics_keys.cpp (MOD, START, the section and
// fresh-billet keys and the arrows on the graphics screen) and
// dialogue_hooks.cpp (the dialect, the screen's cells and the ISO dialogue).
#include "panels/heidenhain/dialogue/cycle_table.h"
#include "panels/heidenhain/dialogue/dialogue_machine.h"
#include "panels/heidenhain/dialogue/dialogue_state.h"
#include "panels/heidenhain/keys/key_dispatcher.h"
#include "panels/heidenhain/keys/panel_keys.h"
#include "panels/heidenhain/keys/panel_lamps.h"
#include "panels/heidenhain/program/program_grid.h"
#include "panels/heidenhain/screen/crt_screen.h"
#include "panels/heidenhain/screen/panel_neighbours.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/text/number_text.h"

namespace trunovo::heidenhain {

class IsoDialogue;

// The prompts and messages of the dialogue.
inline constexpr int kMsgToolNumber = 1;
inline constexpr int kMsgEndPoint = 8;
inline constexpr int kMsgNominalPosition = 9;
inline constexpr int kMsgBlockComplete = 11;
inline constexpr int kMsgFeedRate = 29;
inline constexpr int kMsgMiscFunction = 30;
inline constexpr int kMsgDirection = 33;
inline constexpr int kMsgRepetitions = 820;
inline constexpr int kMsgRadiusComp = 35;
inline constexpr int kMsgToolCallNumber = 37;
inline constexpr int kMsgLabelNumber = 38;
inline constexpr int kMsgCircleCentre = 39;
inline constexpr int kMsgRoundingRadius = 40;
inline constexpr int kMsgFirstCyclePrompt = 43;
inline constexpr int kMsgBlkFormSpindleAxis = 72;
inline constexpr int kMsgBlkFormMinPoint = 73;
inline constexpr int kMsgBlkFormMaxPoint = 74;
inline constexpr int kMsgDatumSet = 54;
inline constexpr int kMsgSelectBlockFunction = 55;
inline constexpr int kMsgCoordinates = 75;
inline constexpr int kMsgGotoNumber = 76;
inline constexpr int kMsgPolarCoordinates = 119;
inline constexpr int kMsgProgramName = 225;
inline constexpr int kMsgCycleRotation = 248;
inline constexpr int kMsgCycleScaling = 250;
inline constexpr int kMsgExtPrompt = 42;
inline constexpr int kMsgNoBeginPgm = 60;
inline constexpr int kMsgProgramNumber = 77;
inline constexpr int kMsgDeleteProgram = 78;
inline constexpr int kMsgProgramDirectory = 79;
inline constexpr int kMsgUnitOfMeasure = 118;
inline constexpr int kMsgExtReadIn = 207;
inline constexpr int kMsgExtConfirm = 208;
inline constexpr int kMsgExtReadDone = 213;
inline constexpr int kMsgExtCopied = 214;
inline constexpr int kMsgEditorEmpty = 215;
inline constexpr int kMsgAxisKeyFirst = 451;

struct BlockDialogueParts {
    shared::HeidenhainPanelState& Panel;
    DialogueState& State;
    ProgramGrid& Grid;
    PanelLamps& Lamps;
    KeyDispatcher& Keys;
    CrtScreen& Screen;
    // The checked dialect, the message texts and boxes, the main editor's
    // layout and caret, the graphics screen.
    PanelNeighbours& Around;
    // DecimalPlaces of the committed numbers.
    const shared::NumberStyle& Numbers;
    // The machine's feed, which the CP block's feed prompt shows.
    const float& FeedRate;
    // The graphics screen's menu is shown (the program's ParameterMode).
    bool& GraphicsMenuShown;
    // The jog request's axis, which the axis keys set.
    int& JogAxisIndex;
    // The position read-outs, the datum and the jog increment.
    DialogueMachine& Machine;
};

class BlockDialogue {
public:
    explicit BlockDialogue(const BlockDialogueParts& parts) : p_(parts) {}

    // Binds both keypads' keys of the dialogue to the dispatcher; Unbind
    // leaves them doing nothing.
    void Bind();
    void Unbind();

    // --- value entry ---
    // Edits or commits the field of the block buffer that the current step
    // asks for (the arguments are the request's members, in this order).
    void SortEntry(PanelKey sender, int fieldCell, int nextStep, int nextCell, int nextPrompt, bool lastField,
                   bool decimal, bool noEntSkips, bool isSigned, std::string fieldLetter, std::string nextLetter,
                   bool letterOnly, bool incrementalAllowed, bool nextLetterFromAxis, bool axisField);
    void SortEntry(PanelKey sender, const FieldRequest& request);
    // The number keys (the digit in the dispatcher's DigitChar), point,
    // +/-, CE, I and P.
    void DigitKeyClick();
    void ButtonPointClick();
    void ButtonPlus_MinusClick();
    void CEbuttonClick();
    void ButtonIClick(PanelKey sender);
    void ButtonPClick(PanelKey sender);
    // The entry field's text changed: commas become points, and the 155
    // screen's entry panel mirrors it where it shows the same entry.
    void LcdPanelChange(const std::string& text);

    // --- the frame ---
    // The one entry point of every dialogue key.
    void ButtonEntClick(PanelKey sender);
    // A block key (TOOL DEF, L, CC ...) opens its dialogue.
    void OpeningKeyClick(PanelKey key);
    void ButtonGoToClick();
    void EndButtonClick();
    void CompleteBlockWithDefaults();
    void ButtonNoEntClick(PanelKey sender);
    void ShowCyclePrompt();
    void StoreBlockAndClose();
    // The BLK FORM key (off the graphics screen): the blank's two rows.
    void SpeedButton16Click();

    // --- the graphics screen's keys ---
    // MOD (AUTO or SINGLE BLOCK only): opens the graphics screen, or shows
    // its menu again; START test-runs the program while it is open; the
    // section key switches the 3D view's arrows to the section window.
    void ModButtonClick(PanelKey sender);
    void StartButtonClick();
    void SpeedButton17Click();
    // Ends a test run on the graphics screen (STOP, NO ENT, END, DEL).
    void StopGraphicsRun();

    // --- radius compensation and the axis keys ---
    void ButtonRleftClick(PanelKey sender);
    void ButtonRrightClick(PanelKey sender);
    void AxisKeyClick(PanelKey sender);

    // --- the dialects' own routines ---
    void ButtonEnt145(PanelKey sender);
    void ButtonEnt355(PanelKey sender);
    void ButtonEntISO(PanelKey sender);
    // The ISO dialect's dialogue, which takes the keys handed to it.
    void UseIsoDialogue(IsoDialogue* iso) { iso_ = iso; }

    // --- shared with the ISO dialogue ---
    // The jog increment of HAND WHEEL and the datum set of MANUAL, one key.
    void JogIncrementStep();
    void DatumSetStep(PanelKey sender);
    // ENT in EXT: false when the transfer is refused (the dialogue closed).
    bool ExtConfirmation(PanelKey sender);
    // The directory closed, the prompt it covered back.
    void LeaveDirectory();
    // The program's file (number + extension) and its settings deleted,
    // when the file is there.
    void DeleteProgramFiles(const std::string& number, const char* extension);

private:
    // The 155 dialogue from the error's clearing on.
    void Entry155(PanelKey sender);
    // The head every conversational dialect runs: the error taken down,
    // prompt 55, the 155 keypad's LEFT in the directory (false: the key is
    // done with).
    bool DialogueHead(PanelKey sender);
    // A key on the graphics screen's menu: the first shows the selected
    // line's view, the 155 keypad's ENT shows it again.
    void GraphicsMenuKey(PanelKey sender);
    // The 145 and 355 leave the graphics screen by NO ENT without ending
    // the run or renewing the billet.
    void LeaveGraphicsScreen();
    void RaiseHighestStep();
    void DispatchKind(PanelKey sender);
    // The 145's own dialogues ahead of the shared kinds: the directory, the
    // EXT transfer, and CALL PGM, which the 145 does not have.
    void Dispatch145(PanelKey sender);
    // The path, tool and label blocks; false for another kind.
    bool PathBlockStep(PanelKey sender);
    void StepZero(PanelKey sender);
    void ContinueOn155Enter(PanelKey sender, int kind, int step);
    void CompensationStep(PanelKey sender, int kind);
    void EnterFeedStep(int feedStep, bool showFeed);
    // The 355 takes the compensation from the key pressed; false for a key
    // that chooses none.
    bool CompensationByKey(PanelKey sender, int kind);
    // The 145's ENT on an empty M field of L and C: a bare "M".
    bool BareMShortcut(PanelKey sender, int kind, int step);
    void FinishOutsideEdit(int kind);
    void OpenBlock(PanelKey key, int kind);
    // The current row made the empty row a new block goes into (false when
    // the grid has none left), shown as the dialect shows a row entered.
    bool OpenNewRow();

    // --- the cycle definition ---
    void CycleDefinitionStep(PanelKey sender);
    void WriteCycleNameRow();
    void CycleRowStep(PanelKey sender, const CycleStep& step);
    void MirrorAxesStep(PanelKey sender);
    // Row 8.1 into a new row after the name row (or into the stored row
    // being changed), and the dialogue closed.
    void StoreMirrorRow();
    // The line the display shows after a cycle row was written there.
    int LineShownAfterCycleRow(int line) const;
    void ShowRowsAroundCycleRow(int line);
    // The buffer set up for the row of the step, to go into row line.
    void PrepareCycleRow(const CycleStep& first, int line);

    // --- the program-level dialogues ---
    void ProgramLevelStep(PanelKey sender);
    void BlkFormStep(PanelKey sender);
    void GotoStep(PanelKey sender);

    // --- the graphics screen (graphics_keys.cpp) ---
    void RenewGraphicsBillet();
    void GraphicsMenuSelected(PanelKey sender);
    void BindGraphicsKeys(bool bind);

    // The MANUAL axis keys' datum entry: the position will read the value
    // typed for the axis.
    void StartDatumEntry(PanelKey sender);

    // --- the program directory, BEGIN PGM and EXT ---
    void DirectoryAndTransferStep(PanelKey sender);
    void DirectoryStep(PanelKey sender);
    void BeginPgmStep(PanelKey sender);
    void ExtTransferStep(PanelKey sender);
    // The 155 keypad's LEFT in the directory: the cursor to the left column.
    void DirectoryLeftColumn(PanelKey sender);
    void DeleteListedProgram();
    // The 145's directory: it loads and deletes like the 155's, but makes
    // a new program itself, as its BEGIN and END PGM rows, saved at once.
    void Directory145Step(PanelKey sender);
    void CreateProgram145(PanelKey sender);
    // EXT's ENT on the 145: the editor's program laid out from row 1,
    // nothing saved.
    void TakeEditorProgram145();
    // Once EXT's read has laid the editor's program out: says it was read
    // into the control, unless rows were left out (the read has said that
    // already, and it is what the student must read first).
    void SayEditorProgramReadIn();
    // The control keeps every block as it is entered: before the directory
    // loads or makes another program, the one it leaves is stored under
    // its own number (the control's memory when it has none) if it has
    // changed since it was read or stored. False when it could not be
    // written: the directory then stays with it.
    bool StoreProgramBeingLeft();
    void LoadListedProgram(const std::string& number);
    void OpenNewProgram(const std::string& number);
    // EXT's ENT: the main editor's program into the grid and saved.
    void TakeEditorProgram();

    // The ISO dialogue's part in the axis keys, END and the value keys.
    void StartIsoAxisWord(PanelKey sender);
    void EndIsoBlock();
    bool IsoReviewRefuses() const;

    // --- helpers ---
    bool Is145() const;
    bool Is355() const;
    bool IsIso() const;
    bool Lit(Lamp lamp) const { return p_.Lamps.Lit(lamp); }
    std::string& Cell(int cell);
    std::string& Entry() { return p_.Panel.LcdPanel; }
    void SetEntry(const std::string& text) { LcdPanelChange(text); }
    void ShowPrompt(int message);
    void Highlight(int cell) { p_.Around.HighlightEntryField(cell); }
    void Refuse() { p_.Grid.ShowCrtError(kMsgKeyNonFunctional); }
    std::string JoinedBuffer() const;

    BlockDialogueParts p_;
    // SortEntry edits one field at a time: a key it causes is not taken
    // while it runs.
    bool sorting_ = false;
    IsoDialogue* iso_ = nullptr;
};

}  // namespace trunovo::heidenhain
