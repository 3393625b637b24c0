#pragma once
// The operator pendant "CNC CONTROL": a small tool window that stays on
// top, with Cycle Start, Cancel Cycle, Spindle On and Off, the - and + jog
// keys and the feed-override bar. Its keys show the run's records (the
// pendant's run keys, its spindle keys, the override) and hand every press
// to the pendant's actions; they keep no state of their own. Keys of a
// hidden pendant do nothing.
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <map>
#include <string>

#include "interpreter/state/machine_displays.h"
#include "link/pendant_actions.h"
#include "services/run/simulation_state.h"
#include "shared/run/run_controls.h"
#include "shared/settings/configuration.h"

class QPushButton;
class QScrollBar;

namespace trunovo::link {

struct PendantRecords {
    const shared::CycleStartKeys& Keys;
    const interpreter::SpindleCoolantDisplay& Spindle;
    const services::SimulationControls& Controls;
    // PENDANTFORMLEFT and PENDANTFORMTOP of the configuration: where the
    // pendant first shows, and where the operator last put it.
    shared::WindowPlace& Place;
};

// Where the pendant first shows when the configuration holds no place of
// its own: below the control panel window that is shown when the screen
// has room there, else left of it, level with its foot; with no panel
// shown, at the main window's right edge under its menu bar. Kept on the
// screen. The shipped place 0, 0 would put it over the main window's menus.
QPoint PendantPlaceBeside(const std::optional<QRect>& panel, const QRect& mainWindow, int menuBarBottom,
                          const QSize& pendant, const QRect& screen);

class TPendantForm final : public QWidget {
public:
    TPendantForm(PendantActions& actions, const PendantRecords& records, QWidget* owner = nullptr);

    // Shows the pendant; the first time at its place in the configuration.
    void ShowPendant();
    // The keys and the bar show the records as they stand now.
    void ShowRecords();
    QPushButton* Key(const std::string& name) const;
    QScrollBar* FeedOverRide() const { return feedOverride_; }
    // 0 until the mouse has passed over a key.
    int HelpContext() const { return helpContext_; }
    // F1: the help at the pendant's context.
    std::function<void(int context)> OnHelp;
    // Asked for the first place when the configuration holds none (0, 0):
    // the place for a pendant of the size given.
    std::function<QPoint(const QSize& pendant)> FirstPlace;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPushButton* AddKey(const char* name, const char* caption);
    // Runs a key's action while the pendant is shown, then shows the
    // records again.
    void Press(const std::function<void()>& action);

    PendantActions& actions_;
    PendantRecords records_;
    std::map<std::string, QPushButton*> keys_;
    QScrollBar* feedOverride_ = nullptr;
    int helpContext_ = 0;
    bool placed_ = false;
};

}  // namespace trunovo::link
