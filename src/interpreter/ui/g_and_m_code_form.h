#pragma once
// TGandMCodeForm: the "G and Mcode Form" window (Options > "G & M Code
// Info"). It shows the last G and M code that the decoders of every dialect
// wrote into the code display record, the jog increment and whether the
// machine is on, and lets the operator set the tool row and the feed.
//
// The decoders write the record only; a timer of this window copies the
// record into the controls while it is shown, so no decoder ever calls a
// widget. The same timer hands a new M code on to the Heidenhain panel's
// M code edit whether the window is shown or not.
#include <QWidget>

#include <functional>
#include <string>

#include "platform/timer.h"

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace trunovo::shared {
struct HeidenhainPanelState;
struct NumberStyle;
}  // namespace trunovo::shared

namespace trunovo::interpreter {

struct InterpreterState;

// The help page of the window (F1).
inline constexpr int kGandMCodeHelpContext = 10090;

class TGandMCodeForm final : public QWidget {
public:
    static constexpr int kWidth = 430;
    static constexpr int kHeight = 330;
    // How often the window looks at the record.
    static constexpr int kFollowIntervalMs = 100;

    TGandMCodeForm(InterpreterState& state, shared::HeidenhainPanelState& panel, const shared::NumberStyle& numbers,
                   platform::TimerMode timerMode = platform::TimerMode::Live, QWidget* parent = nullptr);
    ~TGandMCodeForm() override;

    // The values the window was created with: the tool row, its offset, the
    // feed (8 wide) and the programming mode. Done at creation and on every
    // show, so that the window opened later shows the values of then.
    void FormCreate();
    // The record's codes, jog increment and machine state into the controls
    // (only those that differ, so a caret stays where it is).
    void FollowRecord();

    // The operator's entries.
    void ToolNumberChange();
    void Feedrate1Change();
    void CurrentMcodeChange();

    platform::Timer& FollowTimer() { return follow_; }
    std::function<void(int context)> OnHelp;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* AddRow(QGridLayout* grid, int row, const char* label, const char* caption, const char* edit);
    QWidget* BuildValues();
    QWidget* BuildModes();
    // The record into the controls.
    void ShowRecord();

    InterpreterState& state_;
    shared::HeidenhainPanelState& panel_;
    const shared::NumberStyle& numbers_;
    platform::Timer follow_;

    QLineEdit* currentGcode_ = nullptr;
    QLineEdit* currentMcode_ = nullptr;
    QLineEdit* toolNumber_ = nullptr;
    QLineEdit* toolOffset_ = nullptr;
    QLineEdit* feedrate_ = nullptr;
    QLineEdit* jogInc_ = nullptr;
    QButtonGroup* programmingMode_ = nullptr;
    QLabel* machineOn_ = nullptr;
    // The M code and jog increment last handed on.
    std::string lastMcode_;
    std::string lastJogInc_;
};

}  // namespace trunovo::interpreter
