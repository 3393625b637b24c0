#pragma once
// The busy cursor for work that may take longer than a blink (reading or
// showing a long program): shown at once, and put back when the window is
// idle again, wherever the work ends.
namespace trunovo::platform {

// Shows the busy cursor until the event loop next runs idle; a second call
// before then adds nothing.
void ShowBusyUntilIdle();

// Paints every shown window now rather than through the event loop (no
// click or timer comes in meanwhile): after a dialog closes, before long
// work, so that the dialog does not stay pictured over the window.
void PaintWindowsNow();

}  // namespace trunovo::platform
