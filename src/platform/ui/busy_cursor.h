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

// The busy cursor for as long as this lives (work that serves the event
// loop meanwhile, where "until idle" would end at the first slice).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Runs what the event loop has waiting except clicks and keys, which wait
// for the work in hand to end: windows are painted, timers run.
void KeepWindowsAnswering();

}  // namespace trunovo::platform
