#pragma once
// The size of the screen, which the windows use to size and place
// themselves the way the original did at 1024 × 768 and above.
namespace trunovo::platform {

struct ScreenSize {
    int Width = 1024;
    int Height = 768;
};

// The primary screen's size in device-independent pixels; 1024 × 768 when
// there is no screen (no application yet, or none attached).
ScreenSize PrimaryScreenSize();

}  // namespace trunovo::platform
