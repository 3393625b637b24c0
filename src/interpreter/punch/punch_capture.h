#pragma once
// Where captured punch strikes go: while the design window writes a punch
// program it sets PunchCapture, and every strike goes to that window, which
// writes it as a "COLPO" line of its output program, instead of moving the
// machine. The design window implements this; without one, captured strikes
// go nowhere.
namespace trunovo::interpreter {

class PunchCaptureOutput {
public:
    virtual ~PunchCaptureOutput() = default;
    // One strike at the drawing position (x, y).
    virtual void CapturePunchStrike(float x, float y) = 0;
};

}  // namespace trunovo::interpreter
