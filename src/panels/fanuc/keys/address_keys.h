#pragma once
// The keys that fill a Fanuc panel's address line, the key-in buffer of
// program words, searches, program numbers and offsets.
//
// The 21i panels type one character a key press: the key's first
// character, or its second after SHIFT, which holds for the next character
// only; CAN takes back the last character. They act in every mode and on
// every screen, during a run too.
//
// The 0 panels type a word: a letter/number key gives its letter on an
// empty address line and its digit or sign after it; a cycling key
// replaces the whole line by its next letter; CAN clears the line. None of
// them types while a program runs.
#include <cstddef>
#include <string>

#include "panels/fanuc/model/panel_variant.h"
#include "panels/fanuc/model/panel_window_model.h"

namespace trunovo::fanuc {

// CAN's help context (all but the 21i-M).
inline constexpr int kHelpCanKey = 7000;

// The key-in buffer takes this many characters, enough for a whole block
// of the 21i's INSERT; a key that would add one more is refused with
// kMsgAddressLineFull, so nothing typed is ever out of the student's sight
// or needs a hundred CAN presses to take back.
inline constexpr std::size_t kAddressLineCharacters = 32;
inline constexpr int kMsgAddressLineFull = 817;

class AddressKeys {
public:
    explicit AddressKeys(PanelWindowModel& model) : m_(model) {}

    // An address, number or cycling key by its control name; false when
    // the panel has no such key.
    bool AddressKeyClick(const std::string& name);
    void ButtonShiftClick();
    void CanButtonClick();

private:
    // Puts text into the address line unless it is longer than the
    // buffer takes; false (with the message) when it is.
    bool TypeInto(std::string text);
    void TypeCharacter(const AddressKey& key);
    void TypeWordCharacter(const AddressKey& key);
    void CycleLetter(const CyclingKey& key);
    bool ZeroSeries() const { return !m_.Variant().Series21i; }

    PanelWindowModel& m_;
};

// The letter a cycling key puts in place of the address line's text.
char NextCyclingLetter(const CyclingKey& key, const std::string& address);

// What the address line shows in a field of `cells` characters: all of
// it, or its end when it is longer, so the last character typed and the
// cursor after it are always in sight.
std::string AddressLineView(const std::string& address, int cells);

}  // namespace trunovo::fanuc
