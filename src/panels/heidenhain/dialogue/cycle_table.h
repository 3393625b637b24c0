#pragma once
// The twelve machining cycles that CYCL DEF defines, as data: each cycle's
// name message, and for every dialogue step of its parameter rows the row
// it fills, the keyword message written before the value, the prompt and
// the field the step asks for. A cycle definition is a name row n.0 and
// one program row n.m per parameter; the block executor reads the value
// after the row number and the keyword, so keywords hold no digits or
// signs.
#include <optional>
#include <string>

namespace trunovo::heidenhain {

inline constexpr int kFirstCycle = 0;
inline constexpr int kLastCycle = 11;
// Cycle 6 has no rows: choosing it writes nothing.
inline constexpr int kCycleWithoutRows = 6;
// Cycle 8 (mirror image) takes up to three axis keys instead of a field.
inline constexpr int kMirrorCycle = 8;
// Tapping, whose name row the 355 writes with a text of its own.
inline constexpr int kTappingCycle = 2;
inline constexpr int kMsgTapping355 = 84;
// The step at which the mirror image's row is stored.
inline constexpr int kMirrorStoreStep = 10;

// One step of a parameter row. The field request's flags: A axis field,
// X next letter from the axis key, I incremental allowed, O letter only,
// S signed, N NO ENT skips, D decimal, E last field.
struct CycleStep {
    int Cycle;
    int Row;  // m of row n.m
    int Step;
    int Keyword;  // message whose text is the row's keyword, 0 for none
    int Prompt;   // the prompt the step asks with
    int Cell;
    const char* Letter;  // "@" stands for the letter of the last axis key
    const char* Next;
    const char* Flags;
    int NextPrompt;
    int NextCell;
    int NextStep;
    // The prompt is shown again at every key before the field is handed
    // on: 0 for the steps that do not, else the message shown.
    int Reshown;
    // The row's value cell starts as "F" (the feed rows).
    bool StartsWithF;
    // An arrow key on a stored row moves on to the row's second field
    // instead of storing the row.
    bool ArrowKeepsRow;
};

inline constexpr const char* kCycleAxisLetter = "@";

// The name message of the cycle; nothing outside 0 to 11.
std::optional<int> CycleNameMessage(int cycle);
// The step of the cycle, as the 155 and 355 ask it or as the 145 does; none
// for cycle 6, cycle 8 and steps outside the table.
const CycleStep* FindCycleStep(int cycle, int step, bool for145 = false);
// The 145 stores a cycle's last row at the key after its last field: the
// step that waits for that key (-1 for cycle 6).
int CycleStoreStep145(int cycle);
// The first step of row m of the cycle; none where the cycle has no such
// row.
const CycleStep* FirstStepOfRow(int cycle, int row);
// The step at which a stored row n.m is opened for change: m + 1, or
// m + 2 from row 4 on in cycles 3 to 5, whose third row takes two fields.
int StepOfStoredRow(int cycle, int row);
// "CYCL DEF n.m", the block word of a row.
std::string CycleRowWord(int cycle, int row);

// The prompts of the mirror-image row's three axis keys.
inline constexpr int kMsgMirrorFirstAxis = 18;
inline constexpr int kMsgMirrorSecondAxis = 24;
inline constexpr int kMsgMirrorThirdAxis = 28;

}  // namespace trunovo::heidenhain
