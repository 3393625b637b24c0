#pragma once
// The conversational block dialogue's own state, beside the fields of the
// shared panel record it works in (DialogueKind, DialogueStep,
// DialogueOpen, EditingStoredBlock, ChoosingCycle, CycleRowInserted and
// the entry field LcdPanel), and the field request every dialogue step
// hands to SortEntry. The character of the last number key is the key
// dispatcher's DigitChar; the block typed outside EDIT is the grid's
// MdiBlockText.
#include <string>

namespace trunovo::heidenhain {

struct DialogueState {
    // The furthest step reached since the dialogue opened: the right arrow
    // and an empty ENT may not go beyond it.
    int HighestStep = 0;
    // The CYCL DEF dialogue's cycle, 0 to 11.
    int CycleNumber = 0;
    // An L block was stored from its first field by the 155 keypad's ENT.
    bool BlockEndedEarly = false;
    // The axis of the last axis key: "X", "Y" or "Z".
    std::string AxisLetter = "X";
    // The entry as it stood at the last committed field.
    std::string LastEntry;
    // The letter prepared for the next field.
    std::string NextFieldLetter;
    // Flipped by every +/- press; an axis key sets it ("+").
    bool SignToggle = true;
};

// One field of a block as a dialogue step asks for it. The members stand in
// the order of SortEntry's arguments after the key.
struct FieldRequest {
    int FieldCell = 0;
    int NextStep = 0;
    int NextCell = 0;
    int NextPrompt = 0;
    bool LastField = false;
    bool Decimal = false;
    bool NoEntSkips = false;
    bool Signed = false;
    std::string FieldLetter = " ";
    std::string NextLetter = " ";
    bool LetterOnly = false;
    bool IncrementalAllowed = false;
    bool NextLetterFromAxis = false;
    bool AxisField = false;
};

}  // namespace trunovo::heidenhain
