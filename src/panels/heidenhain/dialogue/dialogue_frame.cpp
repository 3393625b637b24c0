// The frame every block dialogue runs in: the one entry point
// ButtonEntClick, the block keys that open a dialogue, GOTO, END with its
// per-kind defaults, the two NO ENT keys and the cycle prompt.
#include <array>
#include <charconv>
#include <optional>

#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;
using namespace shared;

// A block key, its kind, and the polar kind it opens while the P lamp is
// lit (-1 for none).
struct Opener {
    PanelKey Key;
    int Kind;
    // OpeningKeyClick takes this kind only when it is 0 or more, the P lamp is lit and the dialect
    // is not the 355.
    int PolarKind;
};
// OpenerOf searches this table, and Bind and Unbind walk it, so a new row is bound and released
// with no other change. The array size must grow with it: a size above the row count would leave
// zeroed rows that are bound as well.
constexpr std::array<Opener, 25> kOpeners = {{
    {K::ButtonToolDef, kLineToolDef, -1},       {K::ButtonToolDef155, kLineToolDef, -1},
    {K::ButtonToolCall, kLineToolCall, -1},     {K::ButtonToolCall155, kLineToolCall, -1},
    {K::ButtonCyclDef, kLineCyclDef, -1},       {K::ButtonCycleDef155, kLineCyclDef, -1},
    {K::ButtonCyclCall, kLineCyclCall, -1},     {K::ButtonCycleCall155, kLineCyclCall, -1},
    {K::ButtonLblSet, kLineLabel, -1},          {K::ButtonLabelSet155, kLineLabel, -1},
    {K::ButtonLblCall, kLineCallLabel, -1},     {K::ButtonLabelCall155, kLineCallLabel, -1},
    {K::LinearButton, kLineStraight, kLinePolarLine}, {K::ButtonL155, kLineStraight, kLinePolarLine},
    {K::CButton, kLineCircle, kLinePolarCircle},      {K::ButtonC155, kLineCircle, kLinePolarCircle},
    {K::C1, kLineTangentArc, kLinePolarTangent},      {K::RndButton, kLineRounding, -1},
    {K::Rnd155, kLineRounding, -1},             {K::CCbutton, kLinePole, -1},
    {K::ButtonCC155, kLinePole, -1},            {K::Cr, kLineCircleRadius, -1},
    {K::PgmCallbutton, kLineCallPgm, -1},       {K::ButtonStop, kLineStop, -1},
    {K::ButtonStop155, kLineStop, -1},
}};

// The pointer leads into the constant table and stays valid. A key that opens no block gives
// nullptr.
const Opener* OpenerOf(PanelKey key) {
    for (const Opener& o : kOpeners)
        if (o.Key == key) return &o;
    return nullptr;
}

// A cycle number typed after GOTO: a whole number from 0 to 9.
std::optional<int> CycleDigit(const std::string& text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "3." stops at the point and is refused, while
    // "12" parses whole and fails the range. An empty entry fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 9) return std::nullopt;
    return value;
}

// A buffer cell and the word END writes there if the dialogue left it empty.
struct Default {
    int Cell;
    const char* Word;
};

}  // namespace

// --- the entry point ------------------------------------------------------------------

void BlockDialogue::ButtonEntClick(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    // The cycle chosen by GOTO goes back to the CYCL DEF dialogue.
    if (panel.ChoosingCycle && panel.DialogueKind == kDialogueGoto && IsEnt(sender)) {
        // An entry that is no cycle digit keeps the earlier cycle and its prompt; the dialogue
        // still returns to CYCL DEF below.
        if (const std::optional<int> cycle = CycleDigit(Entry())) {
            p_.State.CycleNumber = *cycle;
            ShowCyclePrompt();
            // Cleared because this same ENT press runs on into the cycle dialogue, which would
            // otherwise find the cycle number in the entry field.
            SetEntry("");
        }
        panel.DialogueKind = kLineCyclDef;
    }
    // A false answer from ExtConfirmation ends the key press here, before any dialect's routine
    // sees it.
    if (panel.DialogueKind == kDialogueExtTransfer && IsEnt(sender) && !ExtConfirmation(sender)) return;

    // The 355, the 145 and ISO have their own entry routines and get the editor caret put at the
    // start afterwards. Any other dialect runs Entry155 without that.
    const bool handedOff = Is355() || Is145() || IsIso();
    if (Is355())
        ButtonEnt355(sender);
    else if (Is145())
        ButtonEnt145(sender);
    else if (IsIso())
        ButtonEntISO(sender);
    if (handedOff) {
        p_.Around.PutEditorCaretAtStart();
        return;
    }
    Entry155(sender);
}

void BlockDialogue::Entry155(PanelKey sender) {
    if (!DialogueHead(sender)) return;
    if (p_.GraphicsMenuShown) {
        shared::HeidenhainPanelState& panel = p_.Panel;
        // Step 2 falls back to 0, so the key counts as a first key again: GraphicsMenuKey raises
        // the step to 1 and runs the selection. NO ENT therefore leaves the screen only if the
        // step was already 1.
        if (panel.DialogueStep == 2) panel.DialogueStep = 0;
        if (panel.DialogueStep == 1 && sender == K::ButtonNoEnt155) {
            StopGraphicsRun();
            p_.Around.CloseHeidenhainGraphics();
            // Returning here keeps the NO ENT that closed the graphics from also reaching
            // DispatchKind as an answer to a block step.
            return;
        }
        // GraphicsMenuShown is read again after this call, so if the selection clears it, the same
        // key goes on to DispatchKind.
        GraphicsMenuKey(sender);
    }
    // The screen covers the panel's: no block dialogue (TOOL DEF, jog
    // increment, datum) opens behind it.
    if (!p_.GraphicsMenuShown) DispatchKind(sender);
    RaiseHighestStep();
}

// Runs ahead of the 145, 155 and 355 routines. False means the key is used up and the caller must
// stop; true lets it go on, even when an error was just taken down.
bool BlockDialogue::DialogueHead(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    // Any key takes an error down.
    if (panel.CrtErrorShown) p_.Screen.ShowPrompt1(panel.SavedPrompt);
    // The directory is open without a block: its keys are its own.
    if (Lit(Lamp::LedEdit) && !panel.DialogueOpen && panel.DialogueKind != kDialogueProgramDirectory &&
        (sender == K::ButtonEnt || sender == K::ButtonNoEnt)) {
        // Only kind and prompt are set, DialogueOpen stays false, so a block key pressed next can
        // still open its block in OpeningKeyClick.
        panel.DialogueKind = kLineToolDef;
        ShowPrompt(kMsgSelectBlockFunction);
    }
    if (sender == K::ButtonLeftArrow155 && panel.DialogueKind == kDialogueProgramDirectory) {
        DirectoryLeftColumn(sender);
        return false;
    }
    return true;
}

void BlockDialogue::GraphicsMenuKey(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    // At step 0 whatever key arrives makes the selection; at step 1 only the 155 keypad's ENT
    // does. The else keeps the key that raised the step from selecting twice.
    if (panel.DialogueStep == 0) {
        panel.DialogueStep = 1;
        GraphicsMenuSelected(sender);
    } else if (panel.DialogueStep == 1 && sender == K::ButtonEnt155) {
        GraphicsMenuSelected(sender);
    }
}

void BlockDialogue::RaiseHighestStep() {
    // The mark only rises here. Going back from step 4 to step 2 leaves it at 4, so the operator
    // can move forward again over fields already visited. OpenBlock sets it back to 0.
    if (p_.Panel.DialogueStep > p_.State.HighestStep) p_.State.HighestStep = p_.Panel.DialogueStep;
}

void BlockDialogue::DispatchKind(PanelKey sender) {
    // The path blocks are offered the key first; true means they took it, and neither the cycle
    // nor the program-level steps may run on it.
    if (PathBlockStep(sender)) return;
    if (p_.Panel.DialogueKind == kLineCyclDef)
        CycleDefinitionStep(sender);
    else
        ProgramLevelStep(sender);
}

// --- opening a dialogue -----------------------------------------------------------------

void BlockDialogue::OpeningKeyClick(PanelKey key) {
    const Opener* opener = OpenerOf(key);
    if (opener == nullptr) return;
    shared::HeidenhainPanelState& panel = p_.Panel;
    const bool outsideEditToo = opener->Kind == kLineToolCall || opener->Kind == kLineStop;
    const bool handModes = Lit(Lamp::LedIncJog) || Lit(Lamp::LedManual);
    // In EDIT each opener may act; in the hand modes only TOOL CALL and STOP may. An open dialogue
    // or the directory blocks both cases.
    const bool acts = (Lit(Lamp::LedEdit) || (outsideEditToo && handModes)) && !panel.DialogueOpen &&
                      panel.DialogueKind != kDialogueProgramDirectory;
    if (!acts) {
        // A STOP that may not open a block still stops a graphics run while that screen is up.
        if (opener->Kind == kLineStop && p_.GraphicsMenuShown) StopGraphicsRun();
        return;
    }
    // With the P lamp lit, the L key opens kLinePolarLine instead of kLineStraight; on the 355 it
    // stays kLineStraight.
    const int kind = opener->PolarKind >= 0 && Lit(Lamp::LedP) && !Is355() ? opener->PolarKind : opener->Kind;
    OpenBlock(key, kind);
}

void BlockDialogue::OpenBlock(PanelKey key, int kind) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    const bool edit = Lit(Lamp::LedEdit);
    // Set ahead of OpenNewRow and taken back if the grid is full. Kind and step are not yet
    // touched then, but the entry buffer has already been emptied.
    panel.DialogueOpen = true;
    p_.Grid.ClearEntryBuffer();
    if (kind == kLineToolDef) p_.Around.ShowCurrentLine(p_.Grid.CurrentLine());
    if (edit) {
        // A full grid has no row for the block: nothing opens.
        if (!OpenNewRow()) {
            panel.DialogueOpen = false;
            return;
        }
    } else {
        // Outside EDIT no program row is opened; the block is typed on the two edit lines alone.
        panel.EditLineaVisible = panel.EditLinebVisible = true;
    }
    panel.DialogueKind = kind;
    // Kind, step, entry and cycle number must be in place before ButtonEntClick at the end, which
    // runs the dialogue's step 0 with the opening key as sender.
    panel.DialogueStep = 0;
    SetEntry("");
    // TOOL CALL typed by hand keeps the furthest step it reached before.
    if (edit || kind != kLineToolCall) p_.State.HighestStep = 0;
    if (kind == kLineCyclDef) {
        panel.CycleRowInserted = false;
        p_.State.CycleNumber = Is145() ? 0 : 1;
    }
    if (kind == kLineCyclCall) Cell(1) = "CYCL CALL ";
    // By hand TOOL CALL is always the standard keypad's: no line number.
    ButtonEntClick(kind == kLineToolCall && !edit ? K::ButtonToolCall : key);
}

bool BlockDialogue::OpenNewRow() {
    // False means the grid had no row to give, and OpenBlock then abandons the block.
    if (!p_.Grid.OpenNewBlock()) return false;
    // The 145 enters the block on edit lines between the program's rows;
    // its empty row would stand above them with the same number.
    if (Is145()) p_.Screen.ShowRowsAroundEntry(p_.Grid.CurrentLine());
    return true;
}

void BlockDialogue::ButtonGoToClick() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (!Lit(Lamp::LedEdit) && !Lit(Lamp::LedSingleBlock) && !Lit(Lamp::LedRun)) return;
    // The graphics screen covers the program's lines and answers no line
    // number: refused there, as the ISO keypad's GOTO is.
    if (p_.GraphicsMenuShown) return Refuse();
    const bool free = panel.DialogueKind != kDialogueProgramDirectory &&
                      panel.DialogueKind != kDialogueExtTransfer && !panel.DialogueOpen;
    // GOTO is refused inside an open block, except while a cycle is being chosen. There the number
    // picks the cycle, and ButtonEntClick returns the kind to CYCL DEF on ENT.
    if (!free && !panel.ChoosingCycle) return Refuse();
    panel.DialogueStep = 0;
    SetEntry("");
    panel.DialogueKind = kDialogueGoto;
    panel.DialogueOpen = true;
    ShowPrompt(kMsgGotoNumber);
    panel.LcdPanel155Visible = true;
}

// --- the end of a block ---------------------------------------------------------------

void BlockDialogue::StoreBlockAndClose() {
    ProgramGrid& grid = p_.Grid;
    // The copy must come before the clearing, or an empty buffer would overwrite the row.
    grid.CopyBufferToRow(grid.CurrentLine());
    grid.ClearEntryBuffer();
    Highlight(0);
    p_.Around.ShowCurrentLine(grid.CurrentLine());
    shared::ResetCrtScreen(p_.Panel);
    p_.Around.ClearPrompt();
}

void BlockDialogue::EndButtonClick() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (panel.CrtErrorShown) p_.Screen.ShowPrompt1(panel.SavedPrompt);
    // While the graphics are shown, END only closes them; an open block keeps its fields and is
    // not stored.
    if (p_.GraphicsMenuShown) {
        StopGraphicsRun();
        p_.Around.CloseHeidenhainGraphics();
        return;
    }
    const int kind = panel.DialogueKind;
    const bool iso = IsIso();
    if (iso && panel.DialogueOpen && kind != kDialogueExtTransfer && kind != kDialogueProgramDirectory &&
        kind != kDialogueGoto &&
        (Lit(Lamp::LedEdit) || Lit(Lamp::LedMdi) || Lit(Lamp::LedManual) || Lit(Lamp::LedIncJog)))
        EndIsoBlock();
    if (panel.DialogueOpen && !iso) {
        // A stored block opened for change goes back as it stands, without default words; only a
        // new block is completed.
        if (panel.EditingStoredBlock)
            StoreBlockAndClose();
        else
            CompleteBlockWithDefaults();
    }
    if (Lit(Lamp::LedMdi) && !iso) {
        Highlight(0);
        // JoinedBuffer starts at cell 1, so whatever cell 0 holds is left out of the MDI text.
        p_.Grid.State().MdiBlockText = JoinedBuffer();
        // The kind is read afresh in the next test, because the steps above may have changed it
        // since it was saved.
        panel.DialogueOpen = false;
    } else if (panel.DialogueKind == kDialogueProgramDirectory) {
        ButtonEntClick(K::EndButton);
    }
}

// Commits the field being typed where the kind calls for it, fills cells still empty with their
// bare words, then stores the row. For an L ended after its coordinates, empty cells 7, 8 and 9
// become "R", "F" and "M".
void BlockDialogue::CompleteBlockWithDefaults() {
    static constexpr Default kLine[] = {{7, "R"}, {8, "F"}, {9, "M"}};
    static constexpr Default kCircle[] = {{6, "DR"}, {7, "R"}, {8, "F"}, {9, "M"}};
    static constexpr Default kPolarCircle[] = {{2, "PA"}, {6, "DR"}, {7, "R"}, {8, "F"}, {9, "M"}};
    static constexpr Default kPolarLine[] = {{2, "PR"}, {3, "PA"}, {7, "R"}, {8, "F"}, {9, "M"}};
    static constexpr Default kCircleRadius[] = {{4, "DR"}, {7, "R"}, {8, "F"}, {9, "M"}};
    static constexpr Default kCycleCall[] = {{9, "M"}};

    // Saved now because the ENT sent below may close the dialogue and change the kind.
    const int kind = p_.Panel.DialogueKind;
    bool commit = true;
    const Default* first = nullptr;
    std::size_t count = 0;
    // The tables differ in length, so pointer and count are kept together. The tables are static,
    // so the pointer holds after the lambda returns.
    const auto use = [&](const auto& defaults) {
        first = defaults;
        count = std::size(defaults);
    };
    switch (kind) {
    case kLineCyclCall: commit = false; use(kCycleCall); break;
    case kLineStraight:
    case kLineSingleAxisX:
    case kLineSingleAxisY:
    case kLineSingleAxisZ:
    case kLinePolarTangent:
    case kLineTangentArc: use(kLine); break;
    // A pole has no default words: count stays 0, and the block is stored as it is if the commit
    // left it open.
    case kLinePole: break;
    case kLineCircle: use(kCircle); break;
    case kLinePolarCircle: use(kPolarCircle); break;
    case kLinePolarLine: use(kPolarLine); break;
    case kLineCircleRadius: commit = false; use(kCircleRadius); break;
    // Any other kind cannot be ended early: END is refused and the dialogue stays open.
    default: return Refuse();
    }
    if (commit) {
        ButtonEntClick(K::ButtonEnt155);
        // The commit may have stored the block itself (an L, CT or CC
        // ended at its first coordinate): storing the emptied buffer again
        // would wipe the row.
        if ((kind == kLineStraight && p_.State.BlockEndedEarly) || !p_.Panel.DialogueOpen) return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::string& cell = Cell(first[i].Cell);
        // A filled cell is kept. In a circle with cell 6 already entered, only the empty ones
        // among 7 to 9 get their words.
        if (cell.empty()) cell = first[i].Word;
    }
    StoreBlockAndClose();
}

void BlockDialogue::ButtonNoEntClick(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (panel.DialogueKind != kDialogueExtTransfer) return ButtonEntClick(sender);
    // NO ENT in EXT copies the panel's program into the main editor.
    if (p_.Around.AskConfirm(p_.Around.MessageText(kMsgExtConfirm))) {
        p_.Around.ShowMainEditor();
        // ButtonEntClick asks ExtConfirmation for ENT only, so this NO ENT is not confirmed a
        // second time.
        ButtonEntClick(sender);
        p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgExtCopied));
        p_.Around.HideMainEditor();
    } else {
        // Declining ends the EXT dialogue with nothing copied.
        shared::ResetCrtScreen(panel);
        p_.Around.ClearPrompt();
    }
}

void BlockDialogue::ShowCyclePrompt() {
    const int cycle = p_.State.CycleNumber;
    // Cycles 0 to 9 have consecutive messages, so cycle 3 shows kMsgFirstCyclePrompt + 3. Cycles
    // 10 and 11 have messages of their own, and another number leaves the prompt unchanged.
    if (cycle >= 0 && cycle <= 9)
        ShowPrompt(kMsgFirstCyclePrompt + cycle);
    else if (cycle == 10)
        ShowPrompt(kMsgCycleRotation);
    else if (cycle == 11)
        ShowPrompt(kMsgCycleScaling);
}

// --- binding ------------------------------------------------------------------------------

void BlockDialogue::Bind() {
    KeyDispatcher& keys = p_.Keys;
    for (const K key : {K::ButtonEnt, K::ButtonEnt155})
        keys.Bind(key, [this](PanelKey sender) { ButtonEntClick(sender); });
    for (const K key : {K::ButtonNoEnt, K::ButtonNoEnt155})
        keys.Bind(key, [this](PanelKey sender) { ButtonNoEntClick(sender); });
    // The handler is given no key; the character typed stands in the dispatcher's DigitChar.
    keys.Bind(K::Button1, [this](PanelKey) { DigitKeyClick(); });
    keys.Bind(K::ButtonPoint, [this](PanelKey) { ButtonPointClick(); });
    keys.Bind(K::ButtonPlusMinus, [this](PanelKey) { ButtonPlus_MinusClick(); });
    for (const K key : {K::CEbutton, K::ButtonCe155}) keys.Bind(key, [this](PanelKey) { CEbuttonClick(); });
    keys.Bind(K::EndButton, [this](PanelKey) { EndButtonClick(); });
    for (const K key : {K::ButtonI, K::ButtonIncr155})
        keys.Bind(key, [this](PanelKey sender) { ButtonIClick(sender); });
    for (const K key : {K::ButtonP, K::ButtonPolar155})
        keys.Bind(key, [this](PanelKey sender) { ButtonPClick(sender); });
    for (const Opener& o : kOpeners) {
        // STOP is also pressed by the mode keys with themselves as sender;
        // it opens its block as itself.
        const PanelKey key = o.Key;
        // The key is captured by value, since the loop's copy is gone by the time the handler
        // runs.
        keys.Bind(key, [this, key](PanelKey) { OpeningKeyClick(key); });
    }
    for (const K key : {K::ButtonGoTo, K::ButtonGoto155}) keys.Bind(key, [this](PanelKey) { ButtonGoToClick(); });
    for (const K key : {K::ButtonRleft, K::ButtonRleft155})
        keys.Bind(key, [this](PanelKey sender) { ButtonRleftClick(sender); });
    for (const K key : {K::ButtonRright, K::ButtonRRight155})
        keys.Bind(key, [this](PanelKey sender) { ButtonRrightClick(sender); });
    for (const K key : {K::Xbutton, K::Ybutton, K::Zbutton, K::ButtonX155, K::ButtonY155, K::ButtonZ155})
        keys.Bind(key, [this](PanelKey sender) { AxisKeyClick(sender); });
    BindGraphicsKeys(true);
}

void BlockDialogue::Unbind() {
    KeyDispatcher& keys = p_.Keys;
    // This list must match the keys named in Bind. The handlers hold this object's pointer, so a
    // key missed here would go on calling into the dialogue after it was unbound.
    for (const K key : {K::ButtonEnt, K::ButtonEnt155, K::ButtonNoEnt, K::ButtonNoEnt155, K::Button1, K::ButtonPoint,
                        K::ButtonPlusMinus, K::CEbutton, K::ButtonCe155, K::EndButton, K::ButtonI, K::ButtonIncr155,
                        K::ButtonP, K::ButtonPolar155, K::ButtonGoTo, K::ButtonGoto155, K::ButtonRleft,
                        K::ButtonRleft155, K::ButtonRright, K::ButtonRRight155, K::Xbutton, K::Ybutton, K::Zbutton,
                        K::ButtonX155, K::ButtonY155, K::ButtonZ155})
        keys.Bind(key, nullptr);
    for (const Opener& o : kOpeners) keys.Bind(o.Key, nullptr);
    BindGraphicsKeys(false);
}

}  // namespace trunovo::heidenhain
