#pragma once
// The jog pad (+X, -X, Y+, -Y, +Z, -Z), the read-out strip's hidden - and +
// keys, the continuous jog's timer, and the two scroll bars: "Graphics
// Speed" and the feed override.
#include <optional>

#include "services/run/run_control_context.h"
#include "services/run/window_layout.h"

namespace trunovo::services {

inline constexpr int kJogTimerMs = 20;
inline constexpr int kGraphicsSpeedHelpContext = 10017;
inline constexpr int kPendantOverrideReset = 100;
// The rapid step of an inch Fanuc control: one inch over 2.54.
inline constexpr float kInchRapidStep = 0.3937008f;

// A click jogs by the increment (the shared axis key), a press in MANUAL
// starts the continuous jog, a release of any key stops it.
void JogPadClick(RunControlContext& c, int axis, int direction);
void JogPadPress(RunControlContext& c, int axis, int direction);
void JogPadRelease(RunControlContext& c);
// The - and + keys act on JogAxisIndex; the + key's click does nothing in
// HOME.
void MinusButtonClick(RunControlContext& c);
void PlusButtonClick(RunControlContext& c);
void MinusButtonPress(RunControlContext& c);
void PlusButtonPress(RunControlContext& c);
void MinusButtonRelease(RunControlContext& c);
void PlusButtonRelease(RunControlContext& c);

// What one tick of the continuous jog moves.
struct JogStepInputs {
    float RapidRate = 0;  // per minute
    float FeedRate = 0;
    bool RapidMove = false;
    int MachineMode = 0;
    bool FanucControl = false;
    bool Metric = true;
    int FeedOverride = 75;  // per cent
    int Direction = 1;
};
// r is the rapid rate (when rapid, or when the feed is faster) or the feed,
// per 1000; only in MANUAL. A Fanuc control's rapid jog moves r (metric)
// or 0.3937008 inch a tick whatever the override; otherwise r scaled by the
// feed override. Nothing outside MANUAL.
std::optional<float> JogTimerStep(const JogStepInputs& in);
// JogTimer's tick: the step along JogAxisIndex (TCncUtilsForm.JogAxis).
void JogTimerTimer(RunControlContext& c);

// "Graphics Speed" does not stay at its maximum, which would leave the
// queue no room.
void SpeedPosChange(RunControlContext& c, int position);
// Without the machine link the feed read-out follows the override.
void FeedOverRideChange(RunControlContext& c, int position);
// The pendant's override back to 100 per cent (the lesson editor opens).
void ResetPendantOverride(RunControlContext& c);

// Where the dwell panel goes: over the editor's title bar.
PanelBox DwellPanelResize(const MainPanels& panels);

}  // namespace trunovo::services
