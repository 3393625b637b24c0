#pragma once
// What the panel's dialogue reaches of the machine beside it: the position
// read-outs that INSERT takes as a value, the datum that the datum set
// moves, and the jog increment that HAND WHEEL's entry sets, with the
// windows that show it. The program implements it on its read-outs, run
// controls and windows; tests record the calls.
#include <string>

#include "shared/run/jog_request.h"

namespace trunovo::heidenhain {

class DialogueMachine {
public:
    virtual ~DialogueMachine() = default;

    // The last position text the read-outs wrote for the axis (0 X, 1 Y,
    // 2 Z), always with a decimal point: what the 155, 355 and ISO screens
    // show.
    virtual std::string PositionText(int axis) const = 0;
    // The 145 keypad's read-out of the axis as it stands on the keypad.
    virtual std::string Readout145(int axis) const = 0;
    // The datum of the lit axes set so that the position reads the value
    // in the entry field.
    virtual void ShowAxisShift() = 0;

    // The shared jog request: its increment and the increment table's step.
    virtual shared::JogRequest& Jog() = 0;
    // The machine-link window's increment box.
    virtual void ShowJogIncValue(const std::string& text) = 0;
    // The G and M code window's increment box.
    virtual void ShowGmJogInc(const std::string& text) = 0;
};

}  // namespace trunovo::heidenhain
