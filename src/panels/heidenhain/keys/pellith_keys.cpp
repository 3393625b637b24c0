#include "panels/heidenhain/keys/pellith_keys.h"

#include "panels/heidenhain/keys/panel_keys.h"

namespace trunovo::heidenhain {

void PellithKeys::SwitchItem(PellithItem item) {
    if (item == PellithItem::PellithLink)
        LoadPellithKeyTable(table_);
    else
        LoadOldPellithKeyTable(table_);
    bool& checked = checked_[Index(item)];
    checked = !checked;
    if (!checked) {
        around_.SwitchKeypadLink(item, false);
        // Sound behaviour: with the other item still on, its keypad still
        // drives the panel, so the window stays cut to its screen.
        if (!AnyChecked()) around_.ShowKeypadPanel();
        around_.ShowPellithItems();
        return;
    }
    // Sound behaviour: a port that would not open leaves the item off and
    // the keypad on screen, rather than a ticked item on a closed port.
    if (!around_.SwitchKeypadLink(item, true)) {
        checked = false;
        around_.ShowPellithItems();
        return;
    }
    around_.HideKeypadPanel();
    around_.ShowPellithItems();
}

void PellithKeys::SwitchOff() {
    for (const PellithItem item : {PellithItem::PellithLink, PellithItem::OldPellithLink})
        if (Checked(item)) SwitchItem(item);
}

void PellithKeys::PellithAction(int code, bool& releaseSeen) {
    // Sound behaviour: code 0 is no key (a table not loaded is all zeros,
    // and the Old layout's entry 40 is 0), and a byte of 128 or more is a
    // release, never a key.
    if (code <= 0 || code > 127) return;
    if (keys_.Busy()) return;
    if (!releaseSeen && code != table_[kPellithCyclDefEntry]) return;
    releaseSeen = false;
    const KeyDispatcher::Hold hold(keys_);
    // The codes of this offer: entry 6 may load the other layout on the way.
    const PellithKeyTable codes = table_;
    for (const std::uint8_t entry : PellithCompareOrder())
        if (codes[entry] == code) PressEntry(entry);
}

void PellithKeys::PressEntry(std::size_t entry) {
    const PellithEntryKey& key = PellithEntryKeys()[entry];
    switch (key.Press) {
        case PellithPress::MainView: around_.MainViewKeyClick(key.View); break;
        case PellithPress::PellithLinkItem: PellithLinkClick(); break;
        case PellithPress::PanelKey:
            if (const KeyCap* cap = KeyCapNamed(key.Sender)) keys_.Press(cap->Sends, cap->DigitChar);
            break;
        case PellithPress::Nothing: break;
    }
}

}  // namespace trunovo::heidenhain
