#pragma once
// The Heidenhain panel's program display during one tick of a run: a tick
// may run and show a dozen blocks, and each showing rewrote the panel's
// line pairs (or its ISO page) and repainted the window. While a tick is
// open only the last block asked for is kept, and the panel shows it once
// when the tick ends (or sooner, when a box is about to cover the run).
// Outside a tick every showing goes straight through.
#include <functional>
#include <optional>

#include "interpreter/state/current_line_display.h"

namespace trunovo::app {

class HeldPanelDisplay {
public:
    // Where the showings go: the panel's four line pairs and its ISO page.
    std::function<void(const interpreter::HeidenhainDisplay&)> ShowRows;
    std::function<void(int)> ShowIsoPage;

    void ShowHeidenhainDisplay(const interpreter::HeidenhainDisplay& display);
    void ShowIsoLine(int line);

    // A tick opens and closes the hold (they nest); the close shows what
    // was kept.
    void Begin() { ++held_; }
    void End();
    // Shows now what was kept so far.
    void Flush();

private:
    int held_ = 0;
    std::optional<interpreter::HeidenhainDisplay> rows_;
    std::optional<int> isoLine_;
};

// Holds the display for the length of a scope.
class HeldPanelDisplayScope {
public:
    explicit HeldPanelDisplayScope(HeldPanelDisplay& display) : display_(display) { display_.Begin(); }
    ~HeldPanelDisplayScope() { display_.End(); }
    HeldPanelDisplayScope(const HeldPanelDisplayScope&) = delete;
    HeldPanelDisplayScope& operator=(const HeldPanelDisplayScope&) = delete;

private:
    HeldPanelDisplay& display_;
};

}  // namespace trunovo::app
