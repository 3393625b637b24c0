#pragma once
// "CNC CONTROL PANEL": the window of the text-command link to the Morrel
// router and mill controllers. It shows the link's exchange (the command
// going out, the last one sent, the reply, the queue), the controller's
// guard and emergency stop, and carries an operator panel: reset,
// extractor and vacuum table (router only), jog keys and increment, cycle
// and spindle keys, rapid, the Z tool-length key and the feed override.
// It keeps no state of its own: the keys go to the link and to the machine
// actions, and the widgets show their records.
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "interpreter/state/machine_displays.h"
#include "link/morrel_link.h"
#include "motion/display/readout_sinks.h"
#include "panels/fanuc/machine/machine_action_service.h"
#include "services/run/simulation_state.h"
#include "shared/run/run_controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace trunovo::link {

inline constexpr int kMachineLinkHelpContext = 1180;

struct MachineLinkFormRecords {
    const shared::CycleStartKeys& Keys;
    const interpreter::SpindleCoolantDisplay& Spindle;
    services::SimulationControls& Controls;
};

class TMachineLinkForm final : public QWidget, public motion::ReadoutSink {
public:
    TMachineLinkForm(MorrelLink& link, fanuc::MachineActionService& actions, const MachineLinkFormRecords& records,
                     QWidget* owner = nullptr);

    // FormShow: the extractor and vacuum keys are the router's only.
    void ShowForm(bool router);
    // The widgets show the records as they stand now.
    void ShowRecords();

    QPushButton* Key(const std::string& name) const;
    QComboBox* ComboBox1() const { return combo_; }
    QLineEdit* Wait() const { return wait_; }
    QScrollBar* FeedOverRide() const { return feedOverride_; }
    QListWidget* CommsArray() const { return comms_; }
    int HelpContext() const { return kMachineLinkHelpContext; }

    // The Z key: the tool length from the current position.
    std::function<void()> OnZAxisKey;
    // The window's help page (F1).
    std::function<void()> OnHelp;

    // --- ReadoutSink: FeedLabel, ToolLabel, Speedlabel ---
    bool Visible() const override { return isVisible(); }
    std::string Text(motion::ReadoutField field) const override;
    void SetText(motion::ReadoutField field, const std::string& text) override;

private:
    QPushButton* AddKey(const char* name, const char* caption);
    QLabel* ReadoutLabel(motion::ReadoutField field) const;
    // Runs a key's action, then shows the records again.
    void Press(const std::function<void()>& action);
    void AddAxisKey(const char* name, const char* caption, int axis, int direction);

    MorrelLink& link_;
    fanuc::MachineActionService& actions_;
    MachineLinkFormRecords records_;
    std::map<std::string, QPushButton*> keys_;
    std::map<std::string, QCheckBox*> boxes_;
    std::map<std::string, QLabel*> lamps_;
    QComboBox* combo_ = nullptr;
    QLineEdit* wait_ = nullptr;
    QLineEdit* sendString_ = nullptr;
    QLineEdit* lastSent_ = nullptr;
    QLineEdit* returnString_ = nullptr;
    QLineEdit* jogIncValue_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QListWidget* comms_ = nullptr;
    QScrollBar* feedOverride_ = nullptr;
    QLabel* feedLabel_ = nullptr;
    QLabel* toolLabel_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    std::map<int, QRadioButton*> jogItems_;
};

}  // namespace trunovo::link
