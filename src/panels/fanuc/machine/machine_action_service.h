#pragma once
// The machine actions that every Fanuc panel, the main window's axis and
// cycle keys, the pendant, the link window and the Pellith keypad share:
// jogging by increments (INCJOG) and continuously (MANUAL), referencing an
// axis (HOME), taking a work datum (DATUM), the traverse key, the jog
// increment, Cycle Start with its run-state reset, the feed hold and the
// spindle keys. With the machine link on they drive the real machine
// through the link; otherwise the simulated one.
//
// Each action is called with the key that pressed it; the main window
// reaches the shared ones through services::MachineActions as the 0M panel's
// keys.
#include <functional>

#include "services/run/machine_actions.h"
#include "services/run/run_control_context.h"
#include "interpreter/state/interpreter_context.h"
#include "panels/fanuc/machine/action_surroundings.h"
#include "panels/fanuc/machine/machine_link_calls.h"
#include "panels/fanuc/model/panel_records.h"
#include "shared/machine/machine_settings.h"
#include "platform/timer.h"
#include "shared/run/run_controls.h"

namespace trunovo::fanuc {

inline constexpr int kMsgCycleStartWrongMode = 71;
inline constexpr int kMsgSpindleWhileLinkedRun = 212;
inline constexpr int kMsgToolOffsetsAutomatic = 217;
inline constexpr int kMsgWorkShiftsAutomatic = 258;
inline constexpr int kMsgPunchNotOnTheLink = 774;

// Help contexts the panels' keys set when pressed.
inline constexpr int kHelpAxisKeys = 5000;
inline constexpr int kHelpCycleStart = 6340;
inline constexpr int kHelpCancelCycle = 6350;
inline constexpr int kHelpSpindleKeys = 6380;
inline constexpr int kHelpAxisKeys21iT = 10007;
inline constexpr int kHelpCycleStart21iT = 10013;
inline constexpr int kHelpSpindleKeys21iT = 10021;
inline constexpr int kHelpSpindleOverride21iM = 10022;
inline constexpr int kHelpSingleBlock = 6370;
inline constexpr int kHelpBlockDelete = 6352;
inline constexpr int kHelpOptStop = 6353;
inline constexpr int kHelpProgStop = 6360;
inline constexpr int kHelpCoolant = 6371;
// The spindle override's timers tick while a key is held.
inline constexpr int kSpindleOverrideIntervalMs = 10;
// The slowest speed the override leaves the spindle at.
inline constexpr int kSlowestOverrideSpeed = 10;

struct MachineActionParts {
    // The run's interpreter: its state, the editor, the cycle definition
    // and the moves of HOME.
    interpreter::InterpreterContext& Interpreter;
    // The settings the DATUM keys write their work shifts into.
    shared::MachineSettings& Settings;
    // The main window's controls a run disables.
    shared::MainControls& Controls;
    MachineLinkCalls& Link;
    ActionSurroundings& Around;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
};

// One tick of the spindle override: the speed times 1.1 (up) or 0.9
// (down), rounded to the nearest whole number (an exact half to the even
// one) and kept within [10, most].
int OverriddenSpindleSpeed(int speed, bool up, int most);

class MachineActionService final : public services::MachineActions {
public:
    explicit MachineActionService(const MachineActionParts& parts);
    MachineActionService(const MachineActionService&) = delete;
    MachineActionService& operator=(const MachineActionService&) = delete;

    // The run controls' records and calls; the context's Actions may be
    // this object itself. No action does anything before.
    void Attach(services::RunControlContext& context) { c_ = &context; }

    PanelRecords& Panels() { return panels_; }
    const PanelRecords& Panels() const { return panels_; }

    // --- axis keys (axis 0 X, 1 Y, 2 Z; direction -1 or +1) ---
    // A click jogs by JogIncrement in INCJOG and references the axis (HOME)
    // or takes its datum (DATUM) for a plus key; the 0M family of keys
    // first leaves the 2-D tool-path view.
    void AxisKeyClick(services::Sender sender, int axis, int direction);
    // A press in MANUAL starts a continuous jog; a release ends it, in
    // every mode.
    void AxisKeyPress(services::Sender sender, int axis, int direction);
    void AxisKeyRelease(services::Sender sender, int axis, int direction);
    // HOME or DATUM of one axis by the machine mode.
    void AxisButtonClick(services::Sender sender, int axis);

    // --- jog increment and traverse key ---
    // The group's item chosen, then JogGroupClick.
    void SelectJogGroup(services::Sender sender, int index);
    // JogIncrement from the panel's group index and the units; the link
    // window shows it (not for the 0T).
    void JogGroupClick(services::Sender sender);
    // The "off" face: rapid traverse on. The "on" face: off again, and the
    // increment is taken anew.
    void TrvrsOffClick(services::Sender sender);
    void TrvrsOnClick(services::Sender sender);

    // --- cycle ---
    // The caller's own checks (the 0T and 21i panels), then the shared
    // cycle start.
    void CycleStartClick(services::Sender sender) override;
    // The program-wide cycle start, as every panel ends its own.
    void SharedCycleStartClick(services::Sender sender);
    // The program-wide cycle start (the pendant's) once the program has
    // given it; the sender's own start until then.
    std::function<void(services::Sender)> OnProgramCycleStart;
    void ProgramCycleStartClick(services::Sender sender) override {
        if (OnProgramCycleStart)
            OnProgramCycleStart(sender);
        else
            CycleStartClick(sender);
    }
    // The feed hold: the run is paused; the panel's Cycle Start comes back.
    void CancelCycleClick(services::Sender sender);

    // --- spindle ---
    void SpindleOnClick(services::Sender sender);
    void SpndlccwClick(services::Sender sender);
    void SpindleOffClick(services::Sender sender);

    // --- switches (the lit face shown means on) ---
    // SINGLE BLOCK also stops the run after each block; BLOCK DELETE and
    // OPTIONAL STOP reach the decoders while their panel is shown.
    void SinglBlockClick(services::Sender sender);
    void BlockDeletClick(services::Sender sender);
    void OptStopClick(services::Sender sender);
    // PROGRAM STOP: while a program runs, a stop after the running block
    // asked for (the key disabled) or taken back.
    void ProgStopClick(services::Sender sender);
    // The lamps of BLOCK DELETE and OPTIONAL STOP of the panel shown, read
    // by the decoders; none while no panel is.
    void ShowSwitchLamps(Panel panel, bool shown);

    // --- spindle override and coolant ---
    // The override runs while SPDL + or SPDL - is held; a click only sets
    // the help context.
    void SpndlIncMouseDown(services::Sender sender);
    void SpndlIncMouseUp(services::Sender sender);
    void SpndlDecMouseDown(services::Sender sender);
    void SpndlDecMouseUp(services::Sender sender);
    void SpindleOverrideClick(services::Sender sender);
    void SpeedTimerUpTimer();
    void SpeedtimerDownTimer();
    platform::Timer& SpeedTimerUp() { return speedTimerUp_; }
    platform::Timer& SpeedtimerDown() { return speedtimerDown_; }
    void CooltOnClick(services::Sender sender);
    void CooltOffClick(services::Sender sender);

    // The position read-outs of every window: X and Z on a lathe, else X,
    // Y and Z.
    void ShowPositions();

    // --- the machine link ---
    // The controller's mode (0 home, 1 jog, 2 auto), while the link is on.
    void SendControlMode(int mode);

    // --- MachineActions: the main window's keys, as the 0M panel's ---
    // The pendant's Cancel Cycle resets the run.
    void PendantCancelCycleClick() override;
    void AxisKeyClick(int axis, int direction) override { AxisKeyClick(services::Sender::MainWindow, axis, direction); }
    void AxisKeyPress(int axis, int direction) override { AxisKeyPress(services::Sender::MainWindow, axis, direction); }
    void AxisKeyRelease(int axis, int direction) override {
        AxisKeyRelease(services::Sender::MainWindow, axis, direction);
    }
    void StartJog(int axis, int direction) override;
    // With the link in MANUAL the controller stops; otherwise the jog timer
    // stops, and the steps a continuous jog left queued are dropped unless
    // a program runs (whose steps they would be).
    void StopJog() override;
    void AxisButtonClick(int axis) override { AxisButtonClick(services::Sender::MainWindow, axis); }

private:
    // The shared cycle start's own work, run as one start of the link.
    void StartCycle(services::Sender sender);
    bool LinkOn() const;
    bool Lathe() const;
    // Message 160 while a program runs: hand moves would mix with its steps.
    bool RefusedWhileRunning();
    void SetHelp(services::Sender sender, int help0, int help21iT);
    bool PanelInUse(Panel panel) const;
    bool ModeAutoOrSingle() const;
    void TakeMdiEntry(Panel panel);
    void DatumClick(int axis);
    void HomeClick(int axis);
    // "03" clockwise, "04" anticlockwise, "05" stop.
    void SpindleKey(services::Sender sender, const char* code);
    void SetRunKeys(shared::RunPanel panel);
    void OverrideSpindle(bool up);
    void CoolantKey(services::Sender sender, bool on);

    MachineActionParts p_;
    services::RunControlContext* c_ = nullptr;
    PanelRecords panels_;
    platform::Timer speedTimerUp_;
    platform::Timer speedtimerDown_;
};

}  // namespace trunovo::fanuc
