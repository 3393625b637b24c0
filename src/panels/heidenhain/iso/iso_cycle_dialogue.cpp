// The machining cycles of the ISO dialect (G83, G84, G74 to G78) take their
// numbered parameters one at a time: ENT on the cycle word appends "P01"
// and asks for its value, each further ENT commits the value and appends
// the next name, END after the last parameter stores the block. In a
// stored block the arrows walk the same parameters for review. A value is
// signed (sign and decimal), unsigned (digits only) or an axis value (the
// plane letter X, Y or Z, a sign and a decimal), typed into a field of
// blanks laid into the block at the parameter's place.
#include <array>

#include "panels/heidenhain/iso/iso_dialogue.h"
#include "shared/text/text_positions.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

enum class ValueKind { Signed, Unsigned, Axis };

struct CycleParameter {
    int Prompt;
    ValueKind Kind;
    // The sign the value starts with; 0: the sign the key left.
    char StartSign;
};

struct CycleParameters {
    int Type;
    int Count;
    std::array<CycleParameter, 7> P;
};

constexpr ValueKind S = ValueKind::Signed;
constexpr ValueKind U = ValueKind::Unsigned;
constexpr ValueKind A = ValueKind::Axis;

// The drilling and tapping cycles (types 1 and 2), the pocket and slot
// cycles (3 and 4) and the circular pockets (5). Tapping's values start
// positive: a tapping depth or dwell typed without +/- reads as given.
constexpr std::array<CycleParameters, 4> kCycles = {{
    {1, 5, {{{16, S, '-'}, {20, S, '-'}, {25, S, '-'}, {19, U, 0}, {29, U, 0}}}},
    {2, 4, {{{16, S, '+'}, {20, S, '+'}, {19, S, '+'}, {29, U, 0}}}},
    {3, 7, {{{16, S, '+'}, {22, S, '+'}, {25, S, '+'}, {53, U, 0}, {31, A, '+'}, {32, A, '+'}, {29, U, 0}}}},
    {5, 6, {{{16, S, '+'}, {22, S, '+'}, {25, S, '+'}, {53, U, 0}, {121, S, '+'}, {29, U, 0}}}},
}};

const CycleParameters* CycleOf(int type) {
    // G75 and G76 take the parameters of G74.
    if (type == 4) type = 3;
    for (const CycleParameters& c : kCycles)
        if (c.Type == type) return &c;
    return nullptr;
}

// "P01" for parameter 1.
std::string ParameterName(int k) { return std::string("P0") + static_cast<char>('0' + k); }

// The parameter a name stands for (1 to 9), 0 for none.
int ParameterNumber(const std::string& name) {
    return name.size() == 3 && name[2] >= '1' && name[2] <= '9' ? name[2] - '0' : 0;
}

bool IsAxisLetter(char c) { return c == 'X' || c == 'Y' || c == 'Z'; }

}  // namespace

// --- starting, resuming and leaving ----------------------------------------------------

bool IsoDialogue::StartIsoCycleDialogue() {
    IsoEditState& iso = Iso();
    iso.IsoDialogueType = kIsoDialogueNone;
    if (!IsIsoMachiningCycle(Entry())) return false;
    iso.CycleDialogueActive = true;
    p_.Panel.DialogueStep = 1;
    ButtonEntISO(K::ISORightArrow);
    return true;
}

bool IsoDialogue::ResumeIsoCycleDialogue() {
    IsoEditState& iso = Iso();
    iso.IsoDialogueType = kIsoDialogueNone;
    if (!IsIsoMachiningCycle(p_.Panel.IsoBlock)) return false;
    const CycleParameters* cycle = CycleOf(iso.IsoDialogueType);
    if (cycle == nullptr) return false;
    iso.CycleDialogueActive = true;
    // On the last but one parameter: the right arrow moves on to the last.
    p_.Panel.DialogueStep = cycle->Count;
    ButtonEntISO(K::ISORightArrow);
    return true;
}

void IsoDialogue::CutIsoBlockAt(const std::string& text) {
    std::string& block = p_.Panel.IsoBlock;
    const int at = shared::PositionOf(block, text);
    if (at == 0) return;
    block.erase(static_cast<std::size_t>(at) - 1);
    // The blank before the name went with it: the next name or value
    // committed brings its own.
    while (!block.empty() && block.back() == ' ') block.pop_back();
}

void IsoDialogue::BeginIsoBlockEdit() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    IsoScreen().PendingZeroVisible = false;
    p_.Around.ClearPrompt();
    panel.IsoBlockBackup = panel.IsoBlock;
    iso.CycleDialogueActive = false;
    panel.EditingStoredBlock = false;
    IsoEditor editor = Editor();
    editor.ClearIsoEditLines();
    editor.ShowIsoLine(panel.IsoBlock);
    iso.IsoWordIndex = 2;
    panel.DialogueStep = 1;
    editor.PlaceIsoEntryCursor();
}

void IsoDialogue::FlipIsoEntrySigns() {
    for (char& c : Entry()) c = FlippedIsoSign(c);
}

// --- the step machine ------------------------------------------------------------------

void IsoDialogue::IsoCycleDialogue(PanelKey key) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    const CycleParameters* cycle = CycleOf(iso.IsoDialogueType);
    if (cycle == nullptr) return;
    const bool review = iso.IsoBlockReview;
    const int n = cycle->Count;
    const int step = panel.DialogueStep;
    const bool right = key == K::ISORightArrow && review;
    IsoEditor editor = Editor();

    // The parameter whose field ENT prepares: its prompt, its start sign.
    const auto open = [&](int k, bool ent) {
        const CycleParameter& next = cycle->P[static_cast<std::size_t>(k) - 1];
        const std::string name = ParameterName(k);
        editor.PlaceIsoEntryOnWord(name);
        panel.EditingStoredBlock = false;
        // The cursor placement set the step to the word's position.
        panel.DialogueStep = k + 1;
        ShowPrompt(next.Prompt);
        if (!ent) return;
        Entry().clear();
        if (next.StartSign != 0) p_.State.SignToggle = next.StartSign == '+';
        ChangeISOCycleDef(K::ISOEnt, name);
    };

    if (step <= 1) {
        const bool ent = (key == K::ISOEnt || key == K::EndButton) && !review;
        if (ent || right) open(1, ent);
        return;
    }
    const int k = step - 1;
    const std::string name = ParameterName(k);
    const bool del = key == K::ISODel && !review;

    if (step <= n) {
        const bool ent = (key == K::ISOEnt || key == K::EndButton) && !review;
        if (ent || right) {
            editor.CommitIsoEntry();
            if (ent) panel.IsoBlock += " " + ParameterName(k + 1);
            return open(k + 1, ent);
        }
        if (del && step == 2) {
            // The cycle word stays; its parameters are typed again later.
            CutIsoBlockAt(name);
            return BeginIsoBlockEdit();
        }
        if (del || (key == K::ISOLeftArrow && review && step >= 3)) return StepIsoCycleBack(key, step);
        return ChangeISOCycleDef(key, name);
    }

    // The last parameter: END stores the block, ENT has nothing to go on to.
    if ((key == K::EndButton && !review) || right) {
        iso.UnsignedValue = false;
        editor.CommitIsoEntry();
        // A cycle typed in MDI is kept to be run, not written over the
        // program's current line.
        if (!Lit(Lamp::LedEdit)) return editor.StoreIsoBlock();
        return editor.StoreIsoBlockText();
    }
    if (del || (key == K::ISOLeftArrow && review)) return StepIsoCycleBack(key, step);
    if (key != K::ISOEnt) ChangeISOCycleDef(key, name);
}

void IsoDialogue::StepIsoCycleBack(PanelKey key, int step) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    const CycleParameters* cycle = CycleOf(Iso().IsoDialogueType);
    IsoEditor editor = Editor();
    if (key == K::ISODel) {
        // The parameter and all after it go.
        CutIsoBlockAt(ParameterName(step - 1));
        editor.ClearIsoEditLines();
        editor.ShowIsoLine(panel.IsoBlock);
    } else {
        editor.CommitIsoEntry();
    }
    const int previous = step - 2;
    editor.PlaceIsoEntryOnWord(ParameterName(previous));
    panel.EditingStoredBlock = false;
    panel.DialogueStep = step - 1;
    ShowPrompt(cycle->P[static_cast<std::size_t>(previous) - 1].Prompt);
}

// --- the value of a parameter ----------------------------------------------------------

void IsoDialogue::ChangeISOCycleDef(PanelKey key, const std::string& name) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    IsoScreenState& screen = IsoScreen();
    std::string& entry = Entry();
    bool& signToggle = p_.State.SignToggle;
    const CycleParameters* cycle = CycleOf(iso.IsoDialogueType);
    const int k = ParameterNumber(name);
    if (cycle == nullptr || k < 1 || k > cycle->Count) return;
    // Each parameter is typed in its own mode, whatever the one before left.
    const ValueKind kind = cycle->P[static_cast<std::size_t>(k) - 1].Kind;
    iso.UnsignedValue = kind == ValueKind::Unsigned;
    iso.AxisValue = kind == ValueKind::Axis;

    const std::string prefix =
        iso.AxisValue ? std::string(1, !entry.empty() && IsAxisLetter(entry[0]) ? entry[0] : ' ') : std::string();
    iso.CycleValuePos = shared::PositionOf(panel.IsoBlock, name) + 4;
    IsoEditor editor = Editor();
    const char sign = signToggle ? '+' : '-';

    if (key == K::ButtonPlusMinus) {
        if (!panel.EditingStoredBlock) {
            // The stored value's sign flips in the block and in the field.
            if (iso.AxisValue) ++iso.CycleValuePos;
            FlipIsoSignAt(panel.IsoBlock, iso.CycleValuePos);
            FlipIsoEntrySigns();
            editor.ClearIsoEditLines();
            editor.ShowIsoLine(panel.IsoBlock);
            return;
        }
        if (iso.UnsignedValue) return;
        if (iso.AxisValue) {
            if (entry.find_first_of("+-") == std::string::npos) {
                // The blank behind the letter takes the sign held before
                // the key.
                if (entry.size() <= 2) entry = prefix + "+";
                signToggle = !signToggle;
            }
            if (entry.size() >= 2) entry[1] = signToggle ? '+' : '-';
        } else if (!entry.empty()) {
            entry[0] = sign;
        }
        return;
    }

    const bool characterKey = key == K::Button1 || key == K::ButtonPoint;
    const char typed = characterKey ? p_.Keys.DigitChar() : ' ';
    const bool ce = key == K::CEbutton || key == K::ButtonCe155;
    const bool hasCharacter = typed != ' ' && typed != 0;
    if (!hasCharacter && !ce && key != K::ISOEnt) return;
    p_.Keys.SetDigitChar(' ');
    const bool comma = typed == ',';
    // Letter (for an axis value) and sign; digits alone for unsigned.
    const std::string head = iso.UnsignedValue ? prefix : prefix + sign;
    // The field: room for the letter, sign and value.
    const std::size_t fieldLength = iso.AxisValue ? 11 : iso.UnsignedValue ? 5 : 10;

    if (!panel.EditingStoredBlock) {
        const std::string blanks(fieldLength, ' ');
        const int at = iso.CycleValuePos;
        panel.IsoBlock = shared::DeleteAtPosition(panel.IsoBlock, at, static_cast<int>(entry.size()));
        panel.IsoBlockBackup = panel.IsoBlock;
        panel.IsoBlock = shared::InsertAtPosition(panel.IsoBlock, blanks, at);
        editor.ClearIsoEditLines();
        editor.ShowIsoLine(panel.IsoBlock);
        editor.PlaceIsoCursorOnText(name);
        screen.EntryWidth = static_cast<int>(blanks.size());
        if (comma) {
            if (!iso.UnsignedValue) entry = prefix + sign + "0,";
        } else if (hasCharacter) {
            entry = head + typed;
        } else if (ce) {
            entry = head;
        }
        screen.PendingZeroVisible = ce;
        screen.PendingZeroColumn = static_cast<int>(entry.size());
        panel.EditingStoredBlock = true;
        return;
    }

    if (!ce && entry.size() >= fieldLength) return;
    if (comma && (iso.UnsignedValue || entry.find(',') != std::string::npos)) return;
    if (ce) {
        entry = head;
        screen.PendingZeroVisible = true;
        screen.PendingZeroColumn = static_cast<int>(entry.size());
        return;
    }
    if (entry.empty()) entry = head;
    // A value begins "0," rather than ",".
    if (comma && entry.size() == head.size()) entry += '0';
    entry += typed;
    screen.PendingZeroVisible = false;
}

// --- the plane letter ------------------------------------------------------------------

void IsoDialogue::IsoCycleAxisLetter(PanelKey key) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    IsoEditState& iso = Iso();
    const bool x = key == K::Xbutton || key == K::ButtonX155;
    const bool z = key == K::Zbutton || key == K::ButtonZ155;
    const char letter = x ? 'X' : z ? 'Z' : 'Y';
    std::string& entry = Entry();
    if (entry.empty()) entry = " ";
    entry[0] = letter;
    // The blank after the letter is the sign's place.
    if (entry.size() == 1) entry += ' ';

    // A stored value's letter changes in the block too.
    const std::string name = panel.DialogueStep == 6 ? "P05" : "P06";
    const int at = shared::PositionOf(panel.IsoBlock, name);
    if (at == 0 || z) return;
    const int value = at + 4;
    if (static_cast<std::size_t>(value) > panel.IsoBlock.size()) return;
    char& c = panel.IsoBlock[static_cast<std::size_t>(value) - 1];
    if (c == (x ? 'Y' : 'X')) c = letter;
    iso.CycleValuePos = value;
    IsoEditor editor = Editor();
    editor.ClearIsoEditLines();
    editor.ShowIsoLine(panel.IsoBlock);
}

}  // namespace trunovo::heidenhain
