// The dialogues that act on the program or the machine rather than on one
// block: BLK FORM (the blank in two rows) with its key, GOTO (a jump to a
// row), the jog increment of HAND WHEEL and the datum set of MANUAL. GOTO,
// the jog increment and the datum set have no steps: each key is taken as
// it comes.
#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "panels/heidenhain/keys/mode_keys.h"
#include "shared/run/jog_step.h"
#include "shared/settings/number_setting.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;
using namespace shared;

// GOTO reaches the rows below the last one.
constexpr int kGotoLimit = 999;

// The fields of the two BLK FORM rows, steps 1 to 7: the spindle axis and
// the first corner, then the second corner, which may be incremental.
struct BlkFormField {
    int Cell;
    const char* Letter;  // "@": the letter of the last axis key
    const char* Next;
    const char* Flags;
    int NextPrompt;
    int NextCell;
    int NextStep;
};
constexpr BlkFormField kBlkFormFields[] = {
    {2, "@", "X", "ON", kMsgBlkFormMinPoint, 3, 2},    {3, "X", "Y", "SND", kMsgBlkFormMinPoint, 7, 3},
    {7, "Y", "Z", "SND", kMsgBlkFormMinPoint, 8, 4},   {8, "Z", " ", "SND", kMsgBlkFormMaxPoint, 8, 5},
    {3, "X", "Y", "XISND", kMsgBlkFormMaxPoint, 7, 6}, {7, "Y", "Z", "ISND", kMsgBlkFormMaxPoint, 8, 7},
    {8, "Z", " ", "ISNDE", kMsgBlkFormMaxPoint, 8, 8},
};
// The 145 and 355 take the second corner's X as X: no axis key relabels it.
constexpr BlkFormField kBlkFormSecondCornerX = {3, "X", "Y", "ISND", kMsgBlkFormMaxPoint, 7, 6};
constexpr int kBlkFormSecondRowStep = 5;
constexpr int kBlkFormStoreStep = 8;

// A typed distance: the whole text a number.
std::optional<float> TypedDistance(const std::string& text) {
    const LeadingNumber number = ParseLeadingNumber(text, false);
    if (number.Length == 0 || number.Length != text.size()) return std::nullopt;
    return ToSingle(number.Value);
}

}  // namespace

void BlockDialogue::ProgramLevelStep(PanelKey sender) {
    switch (p_.Panel.DialogueKind) {
    case kLineBlkForm: return BlkFormStep(sender);
    case kDialogueGoto: return GotoStep(sender);
    case kDialogueJogIncrement: return JogIncrementStep();
    case kDialogueDatumEntry: return DatumSetStep(sender);
    default: return DirectoryAndTransferStep(sender);
    }
}

// --- BLK FORM --------------------------------------------------------------------------------

void BlockDialogue::SpeedButton16Click() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (p_.GraphicsMenuShown) return RenewGraphicsBillet();
    if (!Lit(Lamp::LedEdit) || panel.DialogueOpen || panel.DialogueKind == kDialogueProgramDirectory || IsIso())
        return;
    OpenBlock(K::SpeedButton16, kLineBlkForm);
}

void BlockDialogue::BlkFormStep(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    ProgramGrid& grid = p_.Grid;
    const int step = panel.DialogueStep;
    const bool numberless = Is145() || Is355();
    if (step < 0) return;
    if (step == 0) {
        ShowPrompt(kMsgBlkFormSpindleAxis);
        Cell(1) = "BLK FORM 0.1";
        // The 145 and 355 show no line number on the blank's entry line.
        if (!numberless) Cell(0) = " " + std::to_string(grid.CurrentLine());
        Highlight(2);
        panel.DialogueStep = 1;
        return;
    }
    if (step == kBlkFormStoreStep) return StoreBlockAndClose();
    if (step > kBlkFormStoreStep) return;
    const BlkFormField& f = numberless && step == kBlkFormSecondRowStep
                                ? kBlkFormSecondCornerX
                                : kBlkFormFields[static_cast<std::size_t>(step - 1)];
    const auto letter = [&](const char* text) {
        return std::string(text) == "@" ? p_.State.AxisLetter : std::string(text);
    };
    SortEntry(sender, FieldRequestOf(f.Cell, letter(f.Letter), f.Next, f.Flags, f.NextPrompt, f.NextCell, f.NextStep));
    if (step != kBlkFormSecondRowStep - 1 || panel.DialogueStep != kBlkFormSecondRowStep) return;

    // The first corner complete: the first row is stored and the second
    // opened after it.
    if (panel.EditingStoredBlock) return grid.FinishBlockEntry();
    grid.CopyBufferToRow(grid.CurrentLine());
    p_.Around.ShowCurrentLine(grid.CurrentLine());
    grid.ClearEntryBuffer();
    if (!OpenNewRow()) {
        // No row left for the second corner: its words would overwrite
        // the first row.
        grid.ResetDialogueAndPrompt();
        return;
    }
    Cell(1) = "BLK FORM 0.2";
    if (!numberless) Cell(0) = " " + std::to_string(grid.CurrentLine());
    Cell(3) = "X";
    Highlight(3);
}

// --- GOTO -------------------------------------------------------------------------------------------

void BlockDialogue::GotoStep(PanelKey sender) {
    ProgramGrid& grid = p_.Grid;
    if (sender == K::Button1) return SetEntry(Entry() + p_.Keys.DigitChar());
    if (!IsEnt(sender)) return;
    bool outside = false;
    if (!Entry().empty()) {
        // A row beyond the grid, or a text that is no whole number, keeps
        // the cursor where it is, and the student is told why.
        const std::optional<int> row = SettingInteger(Entry());
        outside = !(row && *row >= 0 && *row < kGotoLimit);
        if (!outside) grid.SetCurrentLine(*row);
        p_.Around.ShowCurrentLine(grid.CurrentLine());
        SetEntry("");
    }
    p_.Around.ClearPrompt();
    shared::ResetCrtScreen(p_.Panel);
    if (outside) grid.ShowCrtError(kMsgRowNotInProgram);
}

// --- the jog increment --------------------------------------------------------------------------

void BlockDialogue::JogIncrementStep() {
    JogRequest& jog = p_.Machine.Jog();
    const std::string entry = Entry();
    const std::string prompt = p_.Around.MessageText(kMsgJogIncrementPrompt) + "   ";
    if (p_.Screen.IncJogTableChecked()) {
        // A step of the increment table.
        const std::optional<int> step = SettingInteger(entry);
        if (!step || *step < kFirstJogStep || *step > kLastJogStep) return;
        jog.JogStepIndex = *step;
        p_.Screen.ShowPrompt(prompt + std::to_string(*step));
        SetJogIncrementFromStep(jog, p_.Numbers, [this](const std::string& text) { p_.Machine.ShowJogIncValue(text); });
        p_.Machine.ShowGmJogInc(p_.Numbers.Aligned(jog.JogIncrement));
        return;
    }
    // A distance typed out; an empty entry would make every jog step
    // nothing.
    const std::optional<float> distance = TypedDistance(entry);
    if (!distance) return;
    p_.Screen.ShowPrompt(prompt + entry);
    jog.JogIncrement = *distance;
    p_.Machine.ShowJogIncValue(p_.Numbers.Aligned(jog.JogIncrement));
}

// --- the datum set --------------------------------------------------------------------------------

void BlockDialogue::DatumSetStep(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    SortEntry(sender, FieldRequestOf(3, " ", " ", "SD", kNoPrompt, 3, 4));
    panel.LcdPanel155 = Cell(3);
    // The ISO keypad's ENT and NO ENT and the insert key also set it there.
    const bool iso = IsIso() && (sender == K::ISOEnt || sender == K::ISONoEnt || IsInsert(sender));
    if (!IsEnt(sender) && !iso) return;
    // The value as the prompt line's panel shows it, blanks removed.
    SetEntry(CleanText(panel.LcdPanel155));
    p_.Machine.ShowAxisShift();
    SetEntry("");
    panel.LcdPanel155.clear();
    p_.Around.ClearPrompt();
    panel.DialogueOpen = false;
}

}  // namespace trunovo::heidenhain
