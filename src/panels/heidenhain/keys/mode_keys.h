#pragma once
// The Heidenhain panel's mode keys (EDIT, MANUAL, MDI, SINGLE BLOCK, AUTO,
// HAND WHEEL) and its two toggles (INCH, REF), on both keypads. A mode key
// sets the program-wide MachineMode, lights its own pair of lamps, puts
// the screen and the block dialogue into the state of the new mode and
// tells a linked machine. The lamps are the panel's record of its mode:
// nothing else here remembers which mode the panel is in.
#include <array>
#include <string>
#include <vector>

#include "panels/heidenhain/keys/key_dispatcher.h"
#include "panels/heidenhain/keys/panel_lamps.h"
#include "panels/heidenhain/program/program_grid.h"
#include "panels/heidenhain/screen/crt_screen.h"
#include "panels/heidenhain/screen/panel_neighbours.h"
#include "services/run/run_control_context.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/text/number_text.h"

namespace trunovo::heidenhain {

// The first prompt line of each mode, the jog increment's prompt, and the
// refusal while a dialogue is open.
inline constexpr int kMsgHandWheelTitle = 2;
inline constexpr int kMsgJogIncrementPrompt = 3;
inline constexpr int kMsgMdiTitle = 4;
inline constexpr int kMsgSingleBlockTitle = 5;
inline constexpr int kMsgAutoTitle = 6;
inline constexpr int kMsgEditTitle = 7;

struct ModeKeyParts {
    // MachineMode, SingleBlock, the jog timer, the jog request, CurrentLine,
    // ModalMotionCode, the link switches (MachineLink1, MachineLink) and
    // ParameterMode (the graphics screen's menu); StopRunTimers,
    // ShowCurrentLine, SendControlMode and ShowJogIncValue.
    services::RunControlContext& Run;
    // DecimalPlaces, which INCH and REF switch.
    shared::NumberStyle& Numbers;
    // The text-command link's queue.
    std::vector<std::string>& CommsArray;
    shared::HeidenhainPanelState& Panel;
    PanelLamps& Lamps;
    ProgramGrid& Grid;
    // STOP is pressed through the dispatcher, with the mode key as sender.
    KeyDispatcher& Keys;
    CrtScreen& Screen;
    // The checked dialect, the graphics screen's close, the link's next
    // command.
    PanelNeighbours& Around;
};

class ModeKeys {
public:
    explicit ModeKeys(const ModeKeyParts& parts) : p_(parts) {}

    // Binds both keypads' keys of every function here to the dispatcher;
    // Unbind leaves them doing nothing.
    void Bind();
    void Unbind();

    // The key handlers; sender is the key pressed, handed on to STOP.
    void ButtonEditClick(PanelKey sender);
    void ButtonManualClick(PanelKey sender);
    void ButtonmdiClick(PanelKey sender);
    void ButtonSingleblockClick(PanelKey sender);
    void ButtonAutoRunClick(PanelKey sender);
    void ButtonHandWheelClick(PanelKey sender);
    void ButtonInchClick();
    void ButtonRefClick();

private:
    struct Binding {
        PanelKey Key;
        void (ModeKeys::*Handler)(PanelKey);
    };
    static const std::array<Binding, 16>& Bindings();
    void InchKey(PanelKey);
    void RefKey(PanelKey);

    // The two keys that run the program.
    struct RunMode {
        Lamp Standard, K155;
        int Mode;
        int Title;
        bool SingleBlock;
    };
    void RunModeKey(PanelKey sender, const RunMode& mode);

    bool IsIso() const;
    // 155, 355 or ISO: the dialects with a program directory and the 155
    // keypad's position display.
    bool HasDirectory() const;
    bool GraphicsMenuShown() const;
    // Rule 1: the key's lamp lit, or a program running (for the keys that
    // wait for it) without the graphics screen open.
    bool Idle(Lamp lamp, bool waitsForRun) const;
    // Rule 3: STOP with the same sender, then the graphics screen closed.
    void LeaveGraphicsScreen(PanelKey sender);
    // Rule 4: message 131 on the error panel while a dialogue is open.
    bool RefusedForDialogue();
    // The common ending of every sequence's lamps: the jog timer off, the
    // entry field empty, only the key's own lamps lit.
    void LightOnly(Lamp standard, Lamp k155);
    // MANUAL and HAND WHEEL give up the dialogue, the graphics menu, the
    // stored block's entry and the ISO review, and reset the screen.
    void AbandonEntry();
    void IsoCleanUp(int top, int rows);
    void ShowEntryLines();
    void HideEditLines();
    void CloseDirectory();
    void ShowPrompt1(int message);
    void QueueLinkCommand(const char* command);
    void SetLinkNextCommand(const char* command);
    void SendControlMode(int mode);
    void ShowCurrentLine();

    ModeKeyParts p_;
};

}  // namespace trunovo::heidenhain
