/*
 * Turns key presses into changes of the panel's address line. AddressKeyClick finds the key in the
 * variant's tables and types it by the rules of the series, with TypeInto holding appended text to
 * the buffer's length. The changes end in SetAddress, which calls AdrsChange when the text really
 * differs; that updates SHIFT or the G/M lists and refreshes the window.
 */
#include "panels/fanuc/keys/address_keys.h"

#include <algorithm>
#include <utility>

namespace trunovo::fanuc {

namespace {

bool IsAxisLetter(char c) { return c == 'X' || c == 'Y' || c == 'Z'; }

}  // namespace

// --- the address line ----------------------------------------------------------------

void PanelWindowModel::SetAddress(std::string text) {
    // Unchanged text stops here, so it neither drops SHIFT nor redraws.
    if (text == s_.Address) return;
    s_.Address = std::move(text);
    AdrsChange();
}

void PanelWindowModel::AdrsChange() {
    if (p_.Variant.Series21i) {
        // This is what limits SHIFT to one character: the typed character changes the line, and
        // the change switches it off.
        s_.ShiftOn = false;
    } else if (s_.GmPanelShown && s_.Address.empty()) {
        // The lists close when the line is emptied; going from "G" to "G0" leaves them open.
        s_.GmPanelShown = false;
    }
    Refresh();
}

// --- the keys ---------------------------------------------------------------------

char NextCyclingLetter(const CyclingKey& key, const std::string& address) {
    // The first matching step wins, so order matters in the table. A step that is not Exact
    // matches on the beginning of the line, and with no match the cycle starts at key.First.
    for (const CyclingStep& step : key.Steps) {
        const std::string from = step.From;
        const bool matches = step.Exact ? address == from : address.compare(0, from.size(), from) == 0;
        if (matches) return step.To;
    }
    return key.First;
}

bool AddressKeys::AddressKeyClick(const std::string& name) {
    const PanelVariant& v = m_.Variant();
    for (const AddressKey& key : v.AddressKeys) {
        if (name != key.Name) continue;
        if (key.HelpContext != 0) m_.Keys().HelpContext = key.HelpContext;
        if (ZeroSeries()) {
            TypeWordCharacter(key);
        } else {
            TypeCharacter(key);
        }
        // True means the panel has this key, even if the character was refused.
        return true;
    }
    for (const CyclingKey& key : v.CyclingKeys) {
        if (name != key.Name) continue;
        m_.Keys().HelpContext = kHelpAddressKeys0;
        CycleLetter(key);
        return true;
    }
    return false;
}

std::string AddressLineView(const std::string& address, int cells) {
    // A field not laid out yet shows the line as it is.
    if (cells <= 0 || address.size() <= static_cast<std::size_t>(cells)) return address;
    const std::size_t shown = static_cast<std::size_t>(cells);
    // Keeps the end of the line: "G01X50" in 4 cells shows "1X50".
    return address.substr(address.size() - shown);
}

bool AddressKeys::TypeInto(std::string text) {
    // A text of 32 characters still fits; at 33 the line stays as it was, and so does SHIFT.
    if (text.size() > kAddressLineCharacters) {
        m_.Around().ShowMessagePaused(kMsgAddressLineFull);
        return false;
    }
    m_.SetAddress(std::move(text));
    return true;
}

void AddressKeys::TypeCharacter(const AddressKey& key) {
    const PanelWindowState& s = m_.State();
    const char c = s.ShiftOn ? key.Second : key.First;
    // A key without a second character adds nothing, so SHIFT stays on for
    // the next one.
    if (c == '\0') return;
    TypeInto(s.Address + c);
}

void AddressKeys::TypeWordCharacter(const AddressKey& key) {
    if (m_.Around().ProgramRunning()) return;
    const PanelWindowState& s = m_.State();
    const std::string& address = s.Address;
    if (address.empty()) {
        m_.SetAddress(std::string(1, key.First));
    } else if (address == "M" && s.Page == ScreenPage::Offset && IsAxisLetter(key.First)) {
        // The measure entry that INPUT takes on the OFFSET page.
        m_.SetAddress(address + key.First);
    } else if (!TypeInto(address + key.Second)) {
        return;
    }
    // A G word being typed in EDIT brings up the G/M code lists beside the
    // program.
    const bool programArea = s.Page == ScreenPage::Prog && !s.DirectoryListed && !s.MdiPageShown;
    // s refers to the live state, so this tests the line after the change above.
    if (s.Address == "G" && m_.Keys().SelectedModeKey == ModeKey::Edit && programArea) {
        m_.State().GmPanelShown = true;
        // SetAddress has already refreshed, but before GmPanelShown was set, so the lists need
        // another refresh.
        m_.Refresh();
    }
}

void AddressKeys::CycleLetter(const CyclingKey& key) {
    if (m_.Around().ProgramRunning()) return;
    // The line is replaced by a single letter, so the length check is not needed.
    m_.SetAddress(std::string(1, NextCyclingLetter(key, m_.State().Address)));
}

void AddressKeys::ButtonShiftClick() {
    if (ZeroSeries()) return;
    PanelWindowState& s = m_.State();
    s.ShiftOn = !s.ShiftOn;
    m_.Refresh();
}

void AddressKeys::CanButtonClick() {
    if (m_.Id() != Panel::Fanuc21iM) m_.Keys().HelpContext = kHelpCanKey;
    const std::string& address = m_.State().Address;
    if (ZeroSeries()) {
        // During a run the line stays, though the help context above has already been set.
        if (!m_.Around().ProgramRunning()) m_.SetAddress("");
        return;
    }
    // The test for an empty line keeps size() - 1 from wrapping round.
    if (!address.empty()) m_.SetAddress(address.substr(0, address.size() - 1));
}

}  // namespace trunovo::fanuc
