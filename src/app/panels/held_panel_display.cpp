/*
 * Passes display requests straight on, or keeps the latest of each kind while held_ is above zero
 * and shows them once it returns to zero.
 */
#include "app/panels/held_panel_display.h"

#include <utility>

namespace trunovo::app {

void HeldPanelDisplay::ShowHeidenhainDisplay(const interpreter::HeidenhainDisplay& display) {
    if (held_ > 0) {
        rows_ = display;
        return;
    }
    if (ShowRows) ShowRows(display);
}

void HeldPanelDisplay::ShowIsoLine(int line) {
    if (held_ > 0) {
        isoLine_ = line;
        return;
    }
    if (ShowIsoPage) ShowIsoPage(line);
}

// Holds nest: with held_ at 2 the first End shows nothing and the second flushes.
void HeldPanelDisplay::End() {
    if (held_ > 0) --held_;
    if (held_ == 0) Flush();
}

void HeldPanelDisplay::Flush() {
    // Taken out first: a showing may itself ask for another.
    std::optional<interpreter::HeidenhainDisplay> rows = std::exchange(rows_, std::nullopt);
    const std::optional<int> isoLine = std::exchange(isoLine_, std::nullopt);
    if (rows && ShowRows) ShowRows(*rows);
    if (isoLine && ShowIsoPage) ShowIsoPage(*isoLine);
}

}  // namespace trunovo::app
