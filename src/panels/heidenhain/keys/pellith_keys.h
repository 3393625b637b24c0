#pragma once
// An external Pellith keypad on the Heidenhain panel. The panel's Utils
// menu has an item for each keypad layout, "&Pellith Link" and "&Old
// Pellith Link": switching one on loads its key codes, opens the keypad's
// port through the link, starts the main window's keypad timer and shrinks
// the window to its screen, since the keys now come from the keypad.
// Every 10 ms the timer offers the last code received; PellithAction
// presses the key it names once that key's release has arrived (CYCL DEF
// at once), as the on-screen key would be pressed.
#include <cstdint>

#include "panels/heidenhain/keys/key_dispatcher.h"
#include "panels/heidenhain/keys/pellith_key_table.h"
#include "services/run/main_view_keys.h"

namespace trunovo::heidenhain {

enum class PellithItem : std::uint8_t { PellithLink, OldPellithLink };

class PellithNeighbours {
public:
    virtual ~PellithNeighbours() = default;
    // The keypad's port side of an item. On: the text-command link's port
    // closed, the keypad's port opened, the link's command queue emptied to
    // one empty line, the keypad timer started; false when the port would
    // not open (the link has said why). Off: the timer stops once no
    // keypad item of any panel is on.
    virtual bool SwitchKeypadLink(PellithItem item, bool on) = 0;
    // The window cut to its screen (the 155 keypad 1 pixel high, the window
    // CrtFormHeight less the standard keypad), and back to its full height.
    virtual void HideKeypadPanel() = 0;
    virtual void ShowKeypadPanel() = 0;
    // One of the main window's view or zoom buttons pressed.
    virtual void MainViewKeyClick(services::MainViewKey key) = 0;
    // The items' check marks show the switches again.
    virtual void ShowPellithItems() {}
};

class PellithKeys {
public:
    PellithKeys(KeyDispatcher& keys, PellithNeighbours& around) : keys_(keys), around_(around) {}

    const PellithKeyTable& Table() const { return table_; }
    bool Checked(PellithItem item) const { return checked_[Index(item)]; }
    bool AnyChecked() const { return checked_[0] || checked_[1]; }

    // The menu items (and entry 6 of the keypad, which is the Pellith Link
    // item): the item's layout loaded, also when switching it off, and the
    // item toggled.
    void PellithLinkClick() { SwitchItem(PellithItem::PellithLink); }
    void OldPellithLinkClick() { SwitchItem(PellithItem::OldPellithLink); }
    // The panel closed: every item that is on goes off as its click would
    // switch it off.
    void SwitchOff();

    // One offer of the keypad timer: the last code received and the flag
    // that a release has arrived since the last key acted (cleared here
    // when a key acts). Nothing while a key's routine, or a box it shows,
    // is still running: the code stays pending for a later offer.
    void PellithAction(int code, bool& releaseSeen);

private:
    static std::size_t Index(PellithItem item) { return static_cast<std::size_t>(item); }
    void SwitchItem(PellithItem item);
    void PressEntry(std::size_t entry);

    KeyDispatcher& keys_;
    PellithNeighbours& around_;
    PellithKeyTable table_{};
    bool checked_[2] = {false, false};
};

}  // namespace trunovo::heidenhain
