#pragma once
// The jog request that every axis key shares: the control panels' keys, the
// main window's jog pad, the pendant and the machine link. The main
// window's continuous jog reads the axis and direction on every tick.
namespace trunovo::shared {

struct JogRequest {
    int JogAxisIndex = 0;  // axis of the last axis key, jog or reference: 0 X, 1 Y, 2 Z
    int JogDirection = 1;  // of the running or last jog: -1 or +1
    // One incremental jog, in millimetres or inches as the units are.
    float JogIncrement = 1.0f;
    // The Heidenhain panel's increment-jog step, 1 (10) to 10 (0.02).
    int JogStepIndex = 0;
};

}  // namespace trunovo::shared
