// The steps of the path, tool and label blocks (TOOL DEF, TOOL CALL,
// CYCL CALL, STOP, LBL, CALL LBL, CALL PGM, L, RND, CC, C, CR, CT, LP, CP,
// CTP, the single-axis L, the L without axis words and the MDI block):
// step 0 writes the block word and the first prompt, each field step is a
// row of the field table handed to SortEntry, a few steps act themselves
// (radius compensation, the 155 keypad's ENT, the repetition count, the
// blocks typed outside EDIT), and the step after the last field stores the
// block.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;
using namespace shared;

// The letter of the last axis key, where a field takes it.
constexpr const char* kAxis = "@";

// One field step. Flags: A axis field, X next letter from the axis key,
// I incremental allowed, O letter only, S signed, N NO ENT skips,
// D decimal, E last field.
struct FieldStep {
    int Kind;
    int Step;
    int Cell;
    const char* Letter;
    const char* Next;
    const char* Flags;
    int Prompt;
    int NextCell;
    int NextStep;
};

// The single-axis blocks share the X block's rows, CTP the LP block's.
// Each field is asked with the prompt of what it takes: the direction of C,
// CR and CP with the direction's, CR's compensation with the
// compensation's, CALL LBL's repetition with its own.
constexpr FieldStep kFieldSteps[] = {
    {kLineToolDef, 1, 2, " ", "L", "", 12, 3, 2},
    {kLineToolDef, 2, 3, "L", "R", "SD", 13, 8, 3},
    {kLineToolDef, 3, 8, "R", " ", "SDE", 11, 0, 4},
    {kLineToolCall, 1, 2, " ", " ", "", 14, 3, 2},
    {kLineToolCall, 2, 3, kAxis, "S", "ON", 15, 8, 3},
    {kLineToolCall, 3, 8, "S", " ", "DE", 11, 0, 4},
    {kLineCyclCall, 1, 9, "M", " ", "NE", 11, 3, 2},
    {kLineLabel, 1, 2, " ", " ", "E", 11, 3, 2},
    {kLineCallLabel, 1, 2, " ", "REP ", "", kMsgRepetitions, 3, 2},
    {kLineCallLabel, 2, 3, "REP ", " ", "N", 11, 4, 3},
    {kLineStraight, 1, 2, " ", kAxis, "AXISND", 75, 3, 2},
    {kLineStraight, 2, 3, " ", kAxis, "AXISND", 75, 6, 3},
    {kLineStraight, 3, 6, "Z", "R", "AISND", 35, 7, 4},
    {kLineStraight, 5, 8, "F", "M", "N", 30, 9, 6},
    {kLineStraight, 6, 9, "M", " ", "NE", 11, 0, 7},
    {kLineRounding, 1, 2, "R", " ", "DE", 12, 3, 2},
    {kLinePole, 1, 2, " ", kAxis, "AXISND", 247, 3, 2},
    {kLinePole, 2, 3, " ", " ", "AISNDE", 11, 0, 3},
    {kLineCircle, 1, 2, " ", kAxis, "AXISND", 75, 3, 2},
    {kLineCircle, 2, 3, " ", "DR", "AISND", kMsgDirection, 6, 3},
    {kLineCircle, 3, 6, "DR", "R", "SN", 35, 7, 4},
    {kLineCircle, 5, 8, "F", "M", "N", 30, 9, 6},
    {kLineCircle, 6, 9, "M", " ", "NE", 11, 0, 7},
    {kLineStop, 1, 9, "M", " ", "NE", 11, 3, 2},
    {kLineSingleAxisX, 1, 2, kAxis, "R", "AISND", 35, 7, 2},
    {kLineSingleAxisX, 3, 8, "F", "M", "N", 30, 9, 4},
    {kLineSingleAxisX, 4, 9, "M", " ", "NE", 11, 0, 5},
    {kDialogueMdiBlock, 1, 2, kAxis, "R", "AISND", 35, 7, 4},
    {kDialogueMdiBlock, 5, 8, "F", "M", "N", 30, 9, 6},
    {kDialogueMdiBlock, 6, 9, "M", " ", "N", 11, 0, 7},
    {kLinePolarLine, 1, 2, "PR", "PA", "ISD", 120, 3, 2},
    {kLinePolarLine, 2, 3, "PA", "R", "ISD", 35, 7, 3},
    {kLinePolarLine, 4, 8, "F", "M", "N", 30, 9, 5},
    {kLinePolarLine, 5, 9, "M", " ", "NE", 11, 0, 6},
    {kLinePolarCircle, 1, 2, "PA", " ", "XISD", 75, 3, 2},
    {kLinePolarCircle, 2, 3, " ", "DR", "AISD", kMsgDirection, 6, 3},
    {kLinePolarCircle, 3, 6, "DR", "R", "SN", 35, 7, 4},
    {kLinePolarCircle, 5, 8, "F", "M", "N", 30, 9, 6},
    {kLinePolarCircle, 6, 9, "M", " ", "NE", 11, 0, 7},
    {kLineCircleRadius, 1, 2, " ", kAxis, "AXISND", 75, 3, 2},
    {kLineCircleRadius, 2, 3, " ", "DR", "AISND", kMsgDirection, 4, 3},
    {kLineCircleRadius, 3, 4, "DR", "R", "SN", 121, 6, 4},
    {kLineCircleRadius, 4, 6, "R", "R", "SND", kMsgRadiusComp, 7, 5},
    {kLineCircleRadius, 6, 8, "F", "M", "N", 30, 9, 7},
    {kLineCircleRadius, 7, 9, "M", " ", "NE", 11, 0, 8},
    {kLineChamfer, 1, 2, " ", " ", "DE", 75, 0, 2},
    {kLineTangentArc, 1, 2, " ", kAxis, "AXISND", 75, 3, 2},
    {kLineTangentArc, 2, 3, "Z", "R", "AXISND", 35, 7, 3},
    {kLineTangentArc, 4, 8, "F", "M", "N", 30, 9, 5},
    {kLineTangentArc, 5, 9, "M", " ", "NE", 11, 0, 6},
    {kLineCallPgm, 1, 2, " ", " ", "E", 11, 3, 2},
};

// Where the 145 asks otherwise. Its L has two coordinates and then the
// compensation; the first coordinate of L, CC, C, CP and CR takes no
// letter from a following axis key, so the 155 keypad's ENT always goes on
// to the second; RND ends with the block-complete prompt.
constexpr FieldStep k145FieldSteps[] = {
    {kLineStraight, 1, 2, " ", kAxis, "AISND", 75, 3, 2},
    {kLineStraight, 2, 3, kAxis, "R", "AISND", 35, 7, 3},
    {kLineStraight, 4, 8, "F", "M", "N", 30, 9, 5},
    {kLineStraight, 5, 9, "M", " ", "NE", 11, 0, 6},
    {kLineRounding, 1, 2, "R", " ", "DE", 11, 3, 2},
    {kLinePole, 1, 2, " ", kAxis, "AISND", 247, 3, 2},
    {kLineCircle, 1, 2, " ", kAxis, "AISND", 75, 3, 2},
    {kLinePolarCircle, 1, 2, "PA", " ", "ISD", 75, 3, 2},
    {kLineCircleRadius, 1, 2, " ", kAxis, "AISND", 75, 3, 2},
};

// Step 0: the block word of cell 1, the first prompt and the first field.
struct FirstStep {
    int Kind;
    const char* Word;
    int Prompt;
    int Cell;
};
constexpr FirstStep kFirstSteps[] = {
    {kLineToolDef, "TOOL DEF", 1, 2},     {kLineToolCall, "TOOL CALL", 37, 2},
    {kLineCyclCall, "CYCL CALL ", 30, 9}, {kLineLabel, "LBL", 38, 2},
    {kLineCallLabel, "CALL LBL", 38, 2},  {kLineStraight, "L", 75, 2},
    {kLineRounding, "RND", 40, 2},        {kLinePole, "CC", 39, 2},
    {kLineCircle, "C", 8, 2},             {kLineStop, "STOP ", 30, 9},
    {kLineSingleAxisX, "", 75, 2},        {kLinePolarLine, "LP", 119, 2},
    {kLinePolarTangent, "CTP", 119, 2},   {kLinePolarCircle, "CP", 119, 2},
    {kLineCircleRadius, "CR", 75, 2},     {kLineChamfer, "L", 75, 2},
    {kLineTangentArc, "CT", 75, 2},       {kLineCallPgm, "CALL PGM", 225, 2},
};

// The radius-compensation step of a kind (its F step follows), and the
// step after its last field, which stores the block.
struct KindSteps {
    int Kind;
    int Compensation;  // -1: none
    int Store;         // -1: none
};
constexpr KindSteps kKindSteps[] = {
    {kLineToolDef, -1, 4},   {kLineToolCall, -1, 4},   {kLineCyclCall, -1, 2},     {kLineLabel, -1, 2},
    {kLineCallLabel, -1, 3}, {kLineStraight, 4, 7},    {kLineRounding, -1, 2},     {kLinePole, -1, 3},
    {kLineCircle, 4, 7},     {kLineStop, -1, 2},       {kLineSingleAxisX, 2, 5},   {kDialogueMdiBlock, 4, -1},
    {kLinePolarLine, 3, 6},  {kLinePolarCircle, 4, 7}, {kLineCircleRadius, 5, 8}, {kLineChamfer, -1, 2},
    {kLineTangentArc, 3, 6}, {kLineCallPgm, -1, 2},
};
constexpr KindSteps k145StraightSteps = {kLineStraight, 3, 6};

// The radius-compensation word of the 355, by the key pressed: for the
// path blocks, and for the single-axis L and the MDI block.
struct CompensationKey {
    PanelKey Key;
    const char* Path;
    const char* SingleAxis;
};
constexpr CompensationKey kCompensationKeys[] = {
    {K::ButtonRRight155, "RR", "R+"},
    {K::ButtonRleft155, "RL", "R-"},
    {K::ButtonEnt155, "R0", "R0"},
    {K::ButtonNoEnt155, "R", "R"},
};

// The row kind of the tables: the single-axis blocks as X, CTP as LP.
int TableKind(int kind) {
    if (kind == kLineSingleAxisY || kind == kLineSingleAxisZ) return kLineSingleAxisX;
    if (kind == kLinePolarTangent) return kLinePolarLine;
    return kind;
}

template <typename Row, std::size_t N>
const Row* Find(const Row (&table)[N], int kind) {
    const auto it = std::find_if(std::begin(table), std::end(table), [kind](const Row& row) { return row.Kind == kind; });
    return it == std::end(table) ? nullptr : &*it;
}

bool HoldsAxis(const std::string& cell) { return cell.find_first_of("XYZ") != std::string::npos; }

bool SingleAxisOrMdi(int kind) {
    return kind == kLineSingleAxisX || kind == kLineSingleAxisY || kind == kLineSingleAxisZ ||
           kind == kDialogueMdiBlock;
}

}  // namespace

bool BlockDialogue::PathBlockStep(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    const int kind = panel.DialogueKind;
    const int step = panel.DialogueStep;
    const KindSteps* steps = Is145() && kind == kLineStraight ? &k145StraightSteps : Find(kKindSteps, TableKind(kind));
    if (steps == nullptr) return false;
    if (step < 0) return true;
    if (step == 0) {
        if (kind != kDialogueMdiBlock) StepZero(sender);
        return true;
    }
    if (step == steps->Compensation) {
        CompensationStep(sender, kind);
        return true;
    }
    if (step == steps->Store) {
        StoreBlockAndClose();
        return true;
    }
    if (BareMShortcut(sender, kind, step)) return true;
    const int tableKind = TableKind(kind);
    const auto at = [&](const FieldStep& f) { return f.Kind == tableKind && f.Step == step; };
    const FieldStep* row = nullptr;
    if (Is145()) {
        const auto own = std::find_if(std::begin(k145FieldSteps), std::end(k145FieldSteps), at);
        if (own != std::end(k145FieldSteps)) row = &*own;
    }
    if (row == nullptr) {
        const auto shared = std::find_if(std::begin(kFieldSteps), std::end(kFieldSteps), at);
        if (shared == std::end(kFieldSteps)) return true;
        row = &*shared;
    }

    const std::string axis = p_.State.AxisLetter;
    const auto letter = [&](const char* text) { return std::string(text) == kAxis ? axis : std::string(text); };
    const FieldRequest request =
        FieldRequestOf(row->Cell, letter(row->Letter), letter(row->Next), row->Flags, row->Prompt, row->NextCell,
                       row->NextStep);
    SortEntry(sender, request);

    const bool accepted = !panel.CrtErrorShown;
    // The 145 keeps the continuation for CT alone.
    const bool continues = !Is145() || kind == kLineTangentArc;
    if ((sender == K::ButtonEnt155 || sender == K::ButtonNoEnt155) && !panel.EditingStoredBlock && accepted &&
        continues)
        ContinueOn155Enter(sender, kind, step);
    if (kind == kLineCallLabel && step == 2) {
        if (IsEnt(sender) && accepted) {
            const std::string& count = p_.State.LastEntry;
            Cell(3) = "REP " + count + "  /" + count;
            Highlight(3);
            if (!panel.EditingStoredBlock) p_.Grid.FinishBlockEntry();
        } else if ((IsRightArrow(sender) && panel.EditingStoredBlock && accepted) ||
                   (IsNoEnt(sender) && !panel.EditingStoredBlock && accepted)) {
            p_.Grid.FinishBlockEntry();
        }
    }
    FinishOutsideEdit(kind);
    if (kind == kDialogueMdiBlock && step == 6 && (IsEnt(sender) || IsNoEnt(sender)) && accepted) {
        p_.Grid.State().MdiBlockText = JoinedBuffer();
        panel.DialogueOpen = false;
    }
    return true;
}

void BlockDialogue::StepZero(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    const int kind = panel.DialogueKind;
    const FirstStep* first = Find(kFirstSteps, TableKind(kind) == kLineSingleAxisX ? kLineSingleAxisX : kind);
    if (first == nullptr) return;
    const bool editing = panel.EditingStoredBlock;
    const bool stopByHand = kind == kLineStop && !Lit(Lamp::LedEdit);
    if (!stopByHand) {
        Cell(1) = first->Word;
        // TOOL CALL from the standard keypad's key carries no line number.
        Cell(0) = kind == kLineToolCall && sender == K::ButtonToolCall ? " "
                                                                        : " " + std::to_string(p_.Grid.CurrentLine());
    }
    ShowPrompt(first->Prompt);
    switch (kind) {
    case kLineCyclCall:
    case kLineStop:
        if (!editing) Cell(9) = "M";
        break;
    case kLineStraight: p_.State.BlockEndedEarly = false; break;
    case kLineRounding:
        if (!editing) Cell(2) = "R";
        break;
    case kLineSingleAxisX:
    case kLineSingleAxisY:
    case kLineSingleAxisZ:
        if (Cell(2).empty()) Cell(2) = p_.State.AxisLetter;
        break;
    case kLinePolarLine:
    case kLinePolarTangent:
        if (Cell(2).empty()) Cell(2) = "PR";
        break;
    case kLinePolarCircle:
        if (Cell(2).empty()) Cell(2) = "PA";
        break;
    case kLineChamfer: SetEntry(""); break;
    default: break;
    }
    Highlight(first->Cell);
    panel.DialogueStep = 1;
}

// The 155 keypad has no arrow through the coordinates: an axis key picks
// the next coordinate, and its ENT ends the list and goes to the radius
// compensation (or ends a block that has only its first value).
void BlockDialogue::ContinueOn155Enter(PanelKey sender, int kind, int step) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    std::string& first = Cell(2);
    const bool axis = HoldsAxis(first);
    // The field after the coordinates: the compensation of L and CT, the
    // direction of C, CR and CP, each asked with its own prompt.
    const auto toCompensation = [&](int compensationStep, int cell, const char* word) {
        panel.DialogueStep = compensationStep;
        SetEntry("");
        ShowPrompt(std::string_view(word) == "DR" ? kMsgDirection : kMsgRadiusComp);
        Cell(cell) = word;
        Highlight(cell);
        p_.State.NextFieldLetter = "R";
    };
    const auto endWithBareValue = [&](bool dropMark) {
        std::replace_if(first.begin(), first.end(), [dropMark](char c) { return c == '+' || (dropMark && c == 'I'); },
                        ' ');
        Highlight(2);
        p_.Grid.FinishBlockEntry();
    };
    const auto needsAxis = [&] {
        Cell(3).clear();
        Highlight(3);
        Highlight(2);
        p_.Around.ShowPlainMessage(p_.Around.MessageText(kMsgAxisKeyFirst));
        panel.DialogueStep = 1;
    };
    switch (kind) {
    case kLineStraight:
        if (step == 1 && sender == K::ButtonEnt155 && !axis) {
            endWithBareValue(true);
            p_.State.BlockEndedEarly = true;
        } else if (step == 1 || step == 2) {
            toCompensation(4, 7, "R");
        }
        break;
    case kLineTangentArc:
        if (step != 1) break;
        if (!axis)
            endWithBareValue(false);
        else
            toCompensation(3, 7, "R");
        break;
    case kLinePole:
        if (step != 1) break;
        if (!axis)
            endWithBareValue(false);
        else
            StoreBlockAndClose();
        break;
    case kLineCircle:
    case kLineCircleRadius:
        if (step != 1) break;
        if (!axis)
            needsAxis();
        else
            toCompensation(3, kind == kLineCircle ? 6 : 4, "DR");
        break;
    case kLinePolarCircle:
        if (step == 1) toCompensation(3, 6, "DR");
        break;
    default: break;
    }
}

bool BlockDialogue::BareMShortcut(PanelKey sender, int kind, int step) {
    const int storeStep = kind == kLineStraight && step == 5 ? 6 : kind == kLineCircle && step == 6 ? 7 : -1;
    if (!Is145() || storeStep < 0 || sender != K::ButtonEnt || p_.Panel.EditingStoredBlock || !Entry().empty())
        return false;
    Cell(9) = "M";
    Highlight(9);
    p_.Panel.DialogueStep = storeStep;
    ShowPrompt(kMsgBlockComplete);
    return true;
}

bool BlockDialogue::CompensationByKey(PanelKey sender, int kind) {
    const auto it = std::find_if(std::begin(kCompensationKeys), std::end(kCompensationKeys),
                                 [sender](const CompensationKey& c) { return c.Key == sender; });
    if (it == std::end(kCompensationKeys)) return false;
    Cell(7) = SingleAxisOrMdi(kind) ? it->SingleAxis : it->Path;
    return true;
}

void BlockDialogue::CompensationStep(PanelKey sender, int kind) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    const int feedStep = panel.DialogueStep + 1;
    const bool polarCircle = kind == kLinePolarCircle;
    const bool single = SingleAxisOrMdi(kind);
    if (Is355()) {
        // The lamps are hidden on the 355: the key pressed is the choice.
        if (CompensationByKey(sender, kind)) EnterFeedStep(feedStep, true);
    } else if (IsEnt(sender)) {
        if (Lit(Lamp::LedRright155) || Lit(Lamp::LedRright))
            Cell(7) = single ? "R+" : "RR";
        else if (Lit(Lamp::LedRleft155) || Lit(Lamp::LedRLeft))
            Cell(7) = single ? "R-" : "RL";
        else
            Cell(7) = "R0";
        EnterFeedStep(feedStep, false);
    } else if (IsNoEnt(sender)) {
        Cell(7) = "R";
        EnterFeedStep(feedStep, polarCircle);
    }
    // The key that reached this step raised the furthest step to it, so
    // any other key moves on too, choosing no compensation.
    if (IsRightArrow(sender) || p_.State.HighestStep >= panel.DialogueStep) EnterFeedStep(feedStep, polarCircle);
}

void BlockDialogue::EnterFeedStep(int feedStep, bool showFeed) {
    p_.Panel.DialogueStep = feedStep;
    SetEntry("");
    std::string prompt = p_.Around.MessageText(kMsgFeedRate);
    // The 145 and 355 always show the feed that stands.
    if (showFeed || Is145() || Is355()) prompt += shared::FormatValue(p_.FeedRate, 0, 1);
    p_.Screen.ShowPrompt(prompt);
    if (Cell(8).empty()) Cell(8) = "F";
    Highlight(8);
}

// TOOL CALL and STOP typed in MANUAL or HAND WHEEL end as MdiBlockText
// at their last field.
void BlockDialogue::FinishOutsideEdit(int kind) {
    const int step = p_.Panel.DialogueStep;
    if (!p_.Panel.DialogueOpen) return;
    if (kind == kLineToolCall && step == 4 && (Lit(Lamp::LedIncJog) || Lit(Lamp::LedManual)))
        p_.Grid.FinishBlockEntry();
    else if (kind == kLineStop && step == 2 && !Lit(Lamp::LedEdit))
        p_.Grid.FinishBlockEntry();
}

// --- the radius-compensation keys ------------------------------------------------------

void BlockDialogue::ButtonRleftClick(PanelKey sender) {
    p_.Lamps.Set(Lamp::LedRright, false);
    p_.Lamps.Set(Lamp::LedRright155, false);
    // The pair is one lamp of the record: toggled once.
    const bool left = !Lit(Lamp::LedRLeft);
    for (const Lamp lamp : {Lamp::LedRLeft, Lamp::LedRleft155}) p_.Lamps.Set(lamp, left);
    if (Is355()) ButtonEntClick(sender);
}

void BlockDialogue::ButtonRrightClick(PanelKey sender) {
    p_.Lamps.Set(Lamp::LedRLeft, false);
    p_.Lamps.Set(Lamp::LedRleft155, false);
    const bool right = !Lit(Lamp::LedRright);
    for (const Lamp lamp : {Lamp::LedRright, Lamp::LedRright155}) p_.Lamps.Set(lamp, right);
    if (Is355()) ButtonEntClick(sender);
}

}  // namespace trunovo::heidenhain
