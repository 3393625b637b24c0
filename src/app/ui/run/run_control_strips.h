#pragma once
// The main window's run controls as widgets: the machine-mode buttons on
// the editor's button bar, the cycle buttons and the "Graphics Speed" bar
// on the graphics tool strip (SplitLinePanel), the step buttons on the
// step panel beside Cycle Start, and on the read-out strip (SwitchPanel)
// the axis, T, M, F and S keys with their fields, the job time, the jog
// increment lists, the jog pad and the feed-override bar. Every widget
// carries its control name, so the caption store reaches it. The widgets
// call the run-control handlers and then show the records again; they keep
// no state of their own.
#include <QObject>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "services/run/run_control_context.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace trunovo::app {

using services::ModeButton;
using services::RunControlContext;
using services::StepButton;

class MainWindow;

class RunControlStrips final : public QObject {
public:
    RunControlStrips(MainWindow& window, RunControlContext& context);
    ~RunControlStrips() override;
    RunControlStrips(const RunControlStrips&) = delete;
    RunControlStrips& operator=(const RunControlStrips&) = delete;

    // Copies the records onto the controls.
    void Show();
    void ShowJobTime(const std::string& text);
    // A lathe has no Y axis: its read-out, axis key and jog keys go.
    void ShowAxesOf(bool lathe);
    // The billet's material sample, clicked to choose the material: a row
    // of its own at the strip's foot, captioned "Material".
    void PlaceMaterialSample(QLabel* sample);
    // The metric or the inch jog list in front.
    void BringJogBoxToFront(bool metric);
    // Selects an item of the metric or inch jog list and runs its change.
    void SelectJogStep(bool metric, int item);
    // Enables a run-disabled control by its name (a field, a key, a menu).
    void SetControlEnabled(const std::string& name, bool enabled);

    // A control of the strips by its name; nothing for a name they lack.
    QWidget* Control(const std::string& name) const;
    // The text of an entry field (ToolLabel, McodeLabel, FeedLabel,
    // Speedlabel) and setting it.
    std::string FieldText(const std::string& name) const;
    void SetFieldText(const std::string& name, const std::string& text);

    // Runs a handler on the records, then shows them.
    void Run(const std::function<void(RunControlContext&)>& handler);

    // After every Show: the windows that mirror the machine mode follow.
    std::function<void()> OnShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildModeButtons();
    void BuildCycleButtons();
    void BuildStepButtons();
    void BuildSwitchPanel();
    QWidget* BuildJogPad(QWidget* parent);
    void ShowHints();
    void Register(QWidget* widget);

    MainWindow& window_;
    QGridLayout* switchGrid_ = nullptr;
    int switchRows_ = 0;
    RunControlContext& c_;
    std::map<std::string, QWidget*> controls_;
    std::map<ModeButton, QPushButton*> modeButtons_;
    std::map<StepButton, QToolButton*> stepButtons_;
    QToolButton* go_ = nullptr;
    QToolButton* stop_ = nullptr;
    QToolButton* pause_ = nullptr;
    QToolButton* start_ = nullptr;
    QToolButton* reset_ = nullptr;
    QScrollBar* speedPos_ = nullptr;
    QScrollBar* feedOverride_ = nullptr;
    QLineEdit* mcode_ = nullptr;
    QLineEdit* jobTime_ = nullptr;
    QComboBox* jogMetric_ = nullptr;
    QComboBox* jogInch_ = nullptr;
};

}  // namespace trunovo::app
