#pragma once
// The main window's run controls as a record: which machine-mode and step
// button is down, the cycle buttons' states, the hints that follow the
// mode and the help context the controls set. The window shows the record;
// the handlers of the mode buttons, the cycle buttons, the read-out strip
// and the jog pad change it.
#include <array>
#include <string>

namespace trunovo::services {

// AppState::MachineMode.
inline constexpr int kModeEdit = 0;
inline constexpr int kModeManual = 1;
inline constexpr int kModeAuto = 2;
inline constexpr int kModeSingle = 3;
inline constexpr int kModeJog = 4;
inline constexpr int kModeHome = 5;
inline constexpr int kModeDatum = 6;

// The machine-mode buttons under the editor: one group, one button down.
enum class ModeButton { None, EditButton, AutoButton, ManualButton, RapidButton, JogButton, HomeButton, DatumButton };
inline constexpr std::array<ModeButton, 7> kModeButtons = {
    ModeButton::EditButton, ModeButton::AutoButton, ModeButton::ManualButton, ModeButton::RapidButton,
    ModeButton::JogButton,  ModeButton::HomeButton, ModeButton::DatumButton};

// The step buttons beside Cycle Start: a group of their own.
enum class StepButton { AutoStep, SingleStepButton, StepByStep };
inline constexpr std::array<StepButton, 3> kStepButtons = {StepButton::AutoStep, StepButton::SingleStepButton,
                                                           StepButton::StepByStep};

// Control names ("EditButton" ...); empty for None.
const char* ModeButtonName(ModeButton button);
const char* StepButtonName(StepButton button);

struct RunButtons {
    ModeButton ModeDown = ModeButton::None;
    StepButton StepDown = StepButton::AutoStep;
    // Cycle Start ("go"); Pause holds the run and takes it away until
    // Resume or Cycle Stop.
    bool GoEnabled = true;
    // PauseButton and the resume key StartButton share one place: the
    // resume key shows while a run is held.
    bool StartButtonShown = false;
    // The machine held the run (the link reported it unsafe): Pause stays
    // shown pressed above Resume until the run goes on or ends.
    bool PauseDown = false;
    // Hints of the editor's TopLine and DownArrow keys as the mode sets
    // them; empty until a mode has.
    std::string TopLineHint, DownArrowHint;
    // The window's help context, as the run controls last set it.
    int HelpContext = 0;
};

}  // namespace trunovo::services
