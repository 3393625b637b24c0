#pragma once
// The one way in for the panel's keys, from the keypads on screen and from
// an external keypad alike: a key first takes down an error the screen
// shows (the prompt it covered comes back), records the number key's
// character, then runs the routine bound to it. A key with no routine yet
// does nothing more.
#include <array>
#include <functional>

#include "panels/heidenhain/keys/panel_keys.h"
#include "shared/run/heidenhain_panel_state.h"

namespace trunovo::heidenhain {

class KeyDispatcher {
public:
    using Routine = std::function<void(PanelKey)>;

    explicit KeyDispatcher(shared::HeidenhainPanelState& panel) : panel_(panel) {}

    // Binds the key's routine (replacing the one bound before).
    void Bind(PanelKey key, Routine routine) { routines_[Index(key)] = std::move(routine); }
    bool Bound(PanelKey key) const { return static_cast<bool>(routines_[Index(key)]); }

    // digitChar: the character of a number or point key, 0 for the others.
    void Press(PanelKey key, char digitChar = 0);
    // One key's routine run for another key that presses it (a mode key
    // presses STOP): the routine gets that key as its sender. Nothing when
    // none is bound yet.
    void Run(PanelKey routineOf, PanelKey sender) const;
    // The character of the last number or point key.
    char DigitChar() const { return digitChar_; }
    // A routine that types characters itself sets the character as a key
    // would; the ISO entry takes it back (" ") once the key is handled.
    void SetDigitChar(char c) { digitChar_ = c; }

    // After every key, so the window shows what it changed.
    std::function<void()> OnPressed;

    // A key's routine is running, a box it shows included: an external
    // keypad holds its next key back until the routine has returned, so no
    // key runs inside another's box.
    bool Busy() const { return busy_ > 0; }
    // The panel counts as busy while one of these lives (the menu's
    // commands, which show boxes of their own).
    class Hold {
    public:
        explicit Hold(KeyDispatcher& keys) : keys_(keys) { ++keys_.busy_; }
        ~Hold() { --keys_.busy_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        KeyDispatcher& keys_;
    };

private:
    static std::size_t Index(PanelKey key) { return static_cast<std::size_t>(key); }

    shared::HeidenhainPanelState& panel_;
    std::array<Routine, kPanelKeyCount> routines_;
    char digitChar_ = 0;
    int busy_ = 0;
};

}  // namespace trunovo::heidenhain
