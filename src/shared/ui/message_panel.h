#pragma once
// TMessagePanel: an operator message with one OK button that holds a run
// while it is open. Opening it stops the run timers; closing it starts them
// again only when its opening stopped a running one, so a message shown
// while no program runs never starts a run.
#include <QDialog>

#include <string>

#include "platform/run_timers.h"
#include "shared/run/run_timer_control.h"

class QLabel;
class QPushButton;

namespace trunovo::shared {

class TMessagePanel final : public QDialog {
public:
    TMessagePanel(const platform::RunTimers& timers, RunTimerControl& runControl, QWidget* parent = nullptr);

    // Puts the text into the panel and waits until the operator closes it.
    void ShowMessagePanel(const std::string& text);
    void SetText(const std::string& text);
    std::string Text() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const platform::RunTimers& timers_;
    RunTimerControl& runControl_;
    QLabel* panel1_ = nullptr;
    QPushButton* button1_ = nullptr;
    // Set while the panel is open and holds a run it stopped.
    bool holdingRun_ = false;
    bool open_ = false;
};

}  // namespace trunovo::shared
