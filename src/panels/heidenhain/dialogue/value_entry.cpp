// SortEntry and the keys that feed it: the number keys, the point, +/-,
// CE, I and P, and the entry field's change.
#include <algorithm>

#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/dialogue_keys.h"
#include "panels/heidenhain/dialogue/entry_field.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

constexpr std::size_t kLongestMCodeDigits = 2;

bool IsAxis(char c) { return c == 'X' || c == 'Y' || c == 'Z'; }

// The last X, Y or Z of the cell, or the letter given.
std::string LastAxisIn(const std::string& cell, const std::string& otherwise) {
    const auto it = std::find_if(cell.rbegin(), cell.rend(), IsAxis);
    return it == cell.rend() ? otherwise : std::string(1, *it);
}

struct Guard {
    explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guard() { flag_ = false; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    bool& flag_;
};

}  // namespace

void BlockDialogue::SortEntry(PanelKey sender, const FieldRequest& r) {
    SortEntry(sender, r.FieldCell, r.NextStep, r.NextCell, r.NextPrompt, r.LastField, r.Decimal, r.NoEntSkips,
              r.Signed, r.FieldLetter, r.NextLetter, r.LetterOnly, r.IncrementalAllowed, r.NextLetterFromAxis,
              r.AxisField);
}

void BlockDialogue::SortEntry(PanelKey sender, int fieldCell, int nextStep, int nextCell, int nextPrompt,
                              bool lastField, bool decimal, bool noEntSkips, bool isSigned, std::string fieldLetter,
                              std::string nextLetter, bool letterOnly, bool incrementalAllowed,
                              bool nextLetterFromAxis, bool axisField) {
    if (sorting_) return;
    const Guard guard(sorting_);
    shared::HeidenhainPanelState& panel = p_.Panel;
    DialogueState& s = p_.State;
    std::string& cell = Cell(fieldCell);
    const bool editing = panel.EditingStoredBlock;
    const bool atFurthest = panel.DialogueStep >= s.HighestStep;
    const bool axisKey = IsAxisKey(sender);

    // 1. Refusals leave entry, cell and step as they were.
    if (IsEnt(sender) && Entry().empty() && atFurthest && !editing && fieldLetter != "DR") return Refuse();
    if (IsRightArrow(sender) && !editing && atFurthest) return Refuse();

    // 2, 3. The tool axis of a stored block, and the axis keys.
    if (letterOnly && editing) fieldLetter = LastAxisIn(cell, fieldLetter);
    if (axisKey) {
        if (letterOnly && editing) fieldLetter = s.AxisLetter;
        if (!axisField && !nextLetterFromAxis && !letterOnly) return;
    }

    // 4. The incremental mark, and an axis key's relabel or commit.
    std::string mark = " ";
    if (incrementalAllowed) {
        if (Is355())
            mark = Lit(Lamp::LedI155) ? "I" : " ";
        else
            mark = cell.find('I') != std::string::npos ? "I" : " ";
        if (axisKey && (axisField || nextLetterFromAxis)) {
            std::string relabelled = cell;
            bool replaced = false;
            for (char& c : relabelled) {
                if (IsAxis(c)) {
                    c = s.AxisLetter[0];
                    replaced = true;
                }
            }
            const bool commits = !editing && !Entry().empty() && nextLetterFromAxis && (replaced || !axisField);
            if (!commits) {
                if (!replaced && (axisField || editing)) {
                    if (!cell.empty() && cell[0] == 'I')
                        relabelled = mark + s.AxisLetter + cell.substr(1);
                    else
                        relabelled = s.AxisLetter + cell;
                }
                cell = relabelled;
                Highlight(fieldCell);
                return;
            }
        }
        if (nextLetterFromAxis) nextLetter = s.AxisLetter;
        fieldLetter = LastAxisIn(cell, fieldLetter);
    }

    // 5. ENT and NO ENT give the next field no placeholder from an axis.
    if ((IsEnt(sender) || IsNoEnt(sender)) && ((nextLetterFromAxis && nextLetter != "R") || editing))
        nextLetter = " ";

    // 6, 7. The sign, and the keys that edit the field.
    std::string sign = cell.find('-') != std::string::npos ? "-" : "+";
    const auto fromEntry = [&] { return isSigned ? mark + fieldLetter + sign + Entry() : fieldLetter + Entry(); };
    const auto edited = [&](const std::string& text) {
        cell = text;
        Highlight(fieldCell);
    };
    if ((sender == K::CEbutton || sender == K::ButtonCe155) && !letterOnly) {
        SetEntry("");
        return edited(isSigned ? mark + fieldLetter + sign + "0" : fieldLetter + "0");
    }
    if (sender == K::ButtonIncr155) {
        if (!editing) return edited(fromEntry());
        return edited(cell.empty() ? mark : mark + cell.substr(1));
    }
    if (sender == K::ButtonPoint && decimal) {
        std::string entry = Entry();
        if (entry.find('.') == std::string::npos) entry += '.';
        if (entry == ".") entry = "0.";
        SetEntry(entry);
        return edited(fromEntry());
    }
    if (IsInsert(sender) && decimal && isSigned) {
        // The actual position brings its own sign, which becomes the
        // field's: "X+ -12.500" would be no number.
        const std::string entry = Entry();
        const std::size_t minus = entry.find('-');
        sign = minus == std::string::npos ? "+" : "-";
        if (minus != std::string::npos) SetEntry(entry.substr(0, minus) + entry.substr(minus + 1));
        return edited(fromEntry());
    }
    if (sender == K::Button1 && fieldLetter != "DR" && !letterOnly) {
        // M codes run from M0 to M99: a third digit names none (M8040 was
        // taken and stored), so the key is refused as any that does not fit.
        if (fieldLetter == "M" && Entry().size() >= kLongestMCodeDigits) return Refuse();
        SetEntry(Entry() + p_.Keys.DigitChar());
        return edited(fromEntry());
    }
    if (sender == K::ButtonPlusMinus && isSigned) {
        std::string newSign = s.SignToggle ? "+" : "-";
        if (cell.find('+') != std::string::npos)
            newSign = "-";
        else if (cell.find('-') != std::string::npos)
            newSign = "+";
        else
            cell = mark + fieldLetter + newSign;
        std::replace_if(cell.begin(), cell.end(), [](char c) { return c == '+' || c == '-'; }, newSign[0]);
        Highlight(fieldCell);
        return;
    }

    // 8. The keys that commit the field.
    const bool commitKey = IsEnt(sender) || (IsRightArrow(sender) && (editing || s.HighestStep >= panel.DialogueStep)) ||
                           (sender == K::EndButton && editing) || IsLeftArrow(sender) || IsNoEnt(sender) || axisKey;
    if (!commitKey) return;
    if (IsNoEnt(sender) && !noEntSkips) return Refuse();

    if (letterOnly) {
        cell = fieldLetter;
    } else {
        if (incrementalAllowed) mark = Lit(Lamp::LedI155) ? "I" : " ";
        if (!Entry().empty()) {
            if (decimal) {
                SetEntry(shared::FormatNumber(Entry(), 8, p_.Numbers.DecimalPlaces));
                if (isSigned && incrementalAllowed)
                    cell = mark + fieldLetter + sign + Entry();
                else if (isSigned)
                    cell = fieldLetter + sign + Entry();
                else
                    cell = fieldLetter + Entry();
            } else {
                cell = fieldLetter == " " ? Entry() : fieldLetter + Entry();
            }
        } else if (incrementalAllowed && IsEnt(sender) && !cell.empty()) {
            // A cell keyed on the panel begins with the mark's place; one
            // read from program text begins with its letter, which keeps
            // its place behind the mark.
            if (cell[0] == ' ' || cell[0] == 'I')
                cell[0] = mark[0];
            else
                cell = mark + cell;
        }
    }
    if (IsNoEnt(sender)) {
        cell = (letterOnly || incrementalAllowed) ? mark : fieldLetter;
        if (editing) return Highlight(fieldCell);
    }
    if (editing && (IsEnt(sender) || (axisKey && letterOnly))) {
        Highlight(fieldCell);
        s.LastEntry = Entry();
        SetEntry("");
        return;
    }

    // The field is left.
    panel.DialogueStep = nextStep;
    s.LastEntry = Entry();
    SetEntry("");
    if (lastField) {
        if (IsLeftArrow(sender)) return;
        if (!Lit(Lamp::LedEdit)) {
            ShowPrompt(nextPrompt);
        } else if (Is145()) {
            ShowPrompt(nextPrompt);
            Highlight(nextCell);
        } else {
            p_.Grid.FinishBlockEntry();
        }
        return;
    }
    if (nextPrompt != kNoPrompt) ShowPrompt(nextPrompt);
    std::string& next = Cell(nextCell);
    if (nextLetter != " " && !editing && next.empty() && sender != K::ButtonLeftArrow155) next = nextLetter;
    Highlight(nextCell);
    s.NextFieldLetter = nextLetter;
}

// --- the keys that feed it ---------------------------------------------------------

void BlockDialogue::DigitKeyClick() {
    if (IsoReviewRefuses()) return Refuse();
    const char digit = p_.Keys.DigitChar();
    const bool jogEntry = Lit(Lamp::LedIncJog155) && (digit == '0' ? !p_.Panel.DialogueOpen
                                                                    : p_.Panel.DialogueKind ==
                                                                          shared::kDialogueJogIncrement);
    if (!jogEntry) return ButtonEntClick(K::Button1);
    // A step of the increment table is one digit; a distance is typed out.
    if (p_.Screen.IncJogTableChecked() || Is145())
        SetEntry(std::string(1, digit));
    else
        SetEntry(Entry() + digit);
}

void BlockDialogue::ButtonPointClick() {
    if (IsoReviewRefuses()) return Refuse();
    if (Lit(Lamp::LedIncJog155) && !p_.Panel.DialogueOpen) {
        if (!p_.Screen.IncJogTableChecked() && !Is145() && Entry().find('.') == std::string::npos) SetEntry(Entry() + ".");
        return;
    }
    ButtonEntClick(K::ButtonPoint);
}

void BlockDialogue::ButtonPlus_MinusClick() {
    p_.State.SignToggle = !p_.State.SignToggle;
    if (IsIso()) return ButtonEntISO(K::ButtonPlusMinus);
    ButtonEntClick(K::ButtonPlusMinus);
}

void BlockDialogue::CEbuttonClick() {
    if (IsoReviewRefuses()) return Refuse();
    if (Lit(Lamp::LedEdit) && IsIso() && p_.Panel.DialogueKind != shared::kDialogueProgramDirectory)
        return ButtonEntISO(K::CEbutton);
    if (p_.Panel.DialogueOpen) return ButtonEntClick(K::CEbutton);
    SetEntry("");
}

void BlockDialogue::ButtonIClick(PanelKey sender) {
    const bool incremental = !Lit(Lamp::LedI);
    for (const Lamp lamp : {Lamp::LedI, Lamp::LedI155}) p_.Lamps.Set(lamp, incremental);
    if ((p_.Panel.DialogueOpen && Lit(Lamp::LedEdit)) || Lit(Lamp::LedMdi)) ButtonEntClick(sender);
}

void BlockDialogue::ButtonPClick(PanelKey) {
    const bool lampLit = !Lit(Lamp::LedP);
    for (const Lamp lamp : {Lamp::LedP, Lamp::LedP155}) p_.Lamps.Set(lamp, lampLit);
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (!Is355() || panel.DialogueStep != 1 || !panel.DialogueOpen || panel.EditingStoredBlock || !Entry().empty())
        return;
    // The 355 has no polar block keys: P at the first field turns the
    // block into its polar form, which starts afresh.
    int polar = -1;
    if (panel.DialogueKind == shared::kLineStraight)
        polar = shared::kLinePolarLine;
    else if (panel.DialogueKind == shared::kLineTangentArc)
        polar = shared::kLinePolarTangent;
    else if (panel.DialogueKind == shared::kLineCircle)
        polar = shared::kLinePolarCircle;
    if (polar < 0) return;
    panel.DialogueStep = 0;
    panel.DialogueKind = polar;
    ButtonEntClick(K::ButtonEnt155);
}

void BlockDialogue::LcdPanelChange(const std::string& text) { heidenhain::LcdPanelChange(p_.Panel, p_.Lamps, text); }

}  // namespace trunovo::heidenhain
