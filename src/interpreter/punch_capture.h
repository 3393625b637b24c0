#pragma once
// Where captured punch strikes go: while the design window writes a punch
// program it sets PunchCapture, and every strike becomes a "COLPO" line of
// that window's output program instead of a move. The design window
// implements this; without one, captured strikes go nowhere.
#include <string>

namespace trunovo::interpreter {

class PunchCaptureOutput {
public:
    virtual ~PunchCaptureOutput() = default;
    // Appends one line to the output program list.
    virtual void AddPunchLine(const std::string& line) = 0;
    // The Y the captured strikes are measured from: the design billet's top.
    virtual float BilletTopY() const = 0;
};

}  // namespace trunovo::interpreter
