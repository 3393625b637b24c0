#pragma once
// The conversational block dialogue's own state, beside the fields of the
// shared panel record it works in (DialogueKind, DialogueStep,
// DialogueOpen, EditingStoredBlock, ChoosingCycle, CycleRowInserted and
// the entry field LcdPanel), and the field request every dialogue step
// hands to SortEntry. The character of the last number key is the key
// dispatcher's DigitChar; the block typed outside EDIT is the grid's
// MdiBlockText.
#include <array>
#include <string>
#include <string_view>
#include <utility>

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
    // The program directory's cursor: its row (0 to 7) and column. They
    // keep their values between openings.
    int DirectoryRow = 0;
    bool DirectoryLeftColumn = true;
    // CL PGM opened the directory: its ENT deletes the highlighted program.
    bool DirectoryDeleteMode = false;
    // The first prompt line as it stood when the directory opened; it comes
    // back when the directory closes.
    std::string DirectorySavedPrompt;
    // The directory page as last listed: sixteen entries, the left column
    // 0 to 7 and the right one 8 to 15, and the entry under the bar.
    std::array<std::string, 16> DirectoryEntries;
    int DirectorySelected = 0;
    // The BEGIN PGM block being entered: its program number and units.
    std::string NewProgramNumber;
    std::string NewProgramUnits;
    // The first main-editor line with a "%" word when EXT last took the
    // editor's ISO program in; 0 when it had none.
    int ProgramStartLine = 0;
};

// A field that moves on without a prompt of its own.
inline constexpr int kNoPrompt = 0;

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

// A request as the step tables write it. Flags: A axis field, X next letter
// from the axis key, I incremental allowed, O letter only, S signed, N NO
// ENT skips, D decimal, E last field.
inline FieldRequest FieldRequestOf(int cell, std::string letter, std::string next, std::string_view flags,
                                   int nextPrompt, int nextCell, int nextStep) {
    const auto has = [flags](char flag) { return flags.find(flag) != std::string_view::npos; };
    FieldRequest r;
    r.FieldCell = cell;
    r.NextStep = nextStep;
    r.NextCell = nextCell;
    r.NextPrompt = nextPrompt;
    r.LastField = has('E');
    r.Decimal = has('D');
    r.NoEntSkips = has('N');
    r.Signed = has('S');
    r.FieldLetter = std::move(letter);
    r.NextLetter = std::move(next);
    r.LetterOnly = has('O');
    r.IncrementalAllowed = has('I');
    r.NextLetterFromAxis = has('X');
    r.AxisField = has('A');
    return r;
}

}  // namespace trunovo::heidenhain
