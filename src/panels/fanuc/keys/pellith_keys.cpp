#include "panels/fanuc/keys/pellith_keys.h"

#include "services/run/run_control_state.h"

namespace trunovo::fanuc {

namespace {

// The jog state while no axis key of the keypad has started a jog or a step.
constexpr int kNoKeypadJog = -1;

MainViewKey ViewKeyOf(PellithRelease release) {
    switch (release) {
        case PellithRelease::ViewPlan: return MainViewKey::Plan;
        case PellithRelease::ViewToolPath: return MainViewKey::ToolPath;
        case PellithRelease::ViewSide: return MainViewKey::Side;
        case PellithRelease::ZoomIn: return MainViewKey::ZoomIn;
        case PellithRelease::ZoomOut: return MainViewKey::ZoomOut;
        default: return MainViewKey::View3d;
    }
}

}  // namespace

void PellithKeys::PellithAction(int code, PellithKeypad keypad) {
    // Code 0 is no key; every code of a table not loaded yet is 0 too.
    if (code <= 0) return;
    if (m_.Variant().Series21i)
        PellithAction21i(code, keypad);
    else
        PellithAction0(code, keypad);
}

void PellithKeys::PellithAction0(int code, PellithKeypad keypad) {
    const bool released = keypad.KeyReleased;
    const auto& table = PellithKeyTable();
    // A release action may switch the link off; the codes it compares are
    // those of the dispatch.
    const PellithKeyCodes codes = m_.State().PellithCodes;
    if (!released || JogState() == kNoKeypadJog) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].Release == PellithRelease::Axis && codes[i] == code && JogState() == kNoKeypadJog)
                PressAxisKey0(table[i]);
    } else {
        // The release of the key whose press started the jog.
        actions_.StopJog();
        JogState() = kNoKeypadJog;
        keypad.PendingKeyCode = 0;
    }
    if (!released) return;
    keypad.PendingKeyCode = 0;
    JogState() = kNoKeypadJog;
    keypad.KeyReleased = false;
    run_.JogTimer.SetEnabled(false);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Release != PellithRelease::Axis && codes[i] == code) ReleaseAction0(table[i]);
}

void PellithKeys::PressAxisKey0(const PellithKeyRow& row) {
    switch (run_.App.MachineMode) {
        case services::kModeManual:
            actions_.StartJog(row.Axis, row.Direction);
            JogState() = 0;
            break;
        case services::kModeJog:
            // One increment for the whole hold.
            actions_.AxisKeyClick(services::Sender::Pellith, row.Axis, row.Direction);
            JogState() = 0;
            break;
        case services::kModeHome:
            // The jog state stays: the reference repeats on every dispatch
            // while the key is down, and once more on its release.
            if (row.Direction > 0) actions_.AxisButtonClick(services::Sender::Pellith, row.Axis);
            break;
        default: break;
    }
    // The 0M's -Y key takes the jog state in every mode, so its release
    // always stops a jog.
    if (m_.Id() == Panel::Fanuc0M && row.Axis == 1 && row.Direction < 0) JogState() = 0;
}

void PellithKeys::ReleaseAction0(const PellithKeyRow& row) {
    switch (row.Release) {
        case PellithRelease::Key:
            if (const char* key = KeyNameOf(row, m_.Id())) m_.ClickKey(key);
            break;
        case PellithRelease::LinkOff: m_.SwitchPellithLinkOff(); break;
        case PellithRelease::Traverse: TraverseKeyClick(); break;
        case PellithRelease::InputOrOutput: {
            const PanelWindowState& s = m_.State();
            const bool programPage = s.Page == ScreenPage::Prog && !s.DirectoryListed;
            if (m_.Keys().SelectedModeKey != ModeKey::Edit || !programPage)
                m_.InputButtonClick();
            else
                m_.ConfirmInputOrOutput();
            break;
        }
        case PellithRelease::Axis: break;
        default: m_.Around().MainViewKeyClick(ViewKeyOf(row.Release)); break;
    }
}

void PellithKeys::PellithAction21i(int code, PellithKeypad keypad) {
    const Panel panel = m_.Id();
    const bool released = keypad.KeyReleased;
    if (released) {
        run_.JogTimer.SetEnabled(false);
    } else if (const std::optional<PellithAxisKey> axis = Pellith21iAxisKey(panel, code)) {
        const int mode = run_.App.MachineMode;
        // An increment on every dispatch while the key is down.
        if (mode == services::kModeJog) actions_.AxisKeyClick(SenderOf(panel), axis->Axis, axis->Direction);
        if (JogState() == kNoKeypadJog) {
            if (mode == services::kModeManual) {
                // The jog timer runs the jog directly, with the machine link
                // on as well.
                run_.Jog.JogDirection = axis->Direction;
                run_.Jog.JogAxisIndex = axis->Axis;
                run_.JogTimer.SetEnabled(true);
                JogState() = 0;
            } else if (mode == services::kModeHome && axis->Direction > 0) {
                actions_.AxisButtonClick(SenderOf(panel), axis->Axis);
            }
        }
    }
    if (!released) return;
    JogState() = kNoKeypadJog;
    keypad.KeyReleased = false;
    keypad.PendingKeyCode = 0;
    const std::optional<std::string> key = Pellith21iReleaseKey(panel, code);
    if (!key) return;
    if (*key == "TrvrsOff")
        TraverseKeyClick();
    else
        m_.ClickKey(*key);
}

void PellithKeys::TraverseKeyClick() { m_.ClickKey(m_.Keys().TrvrsOnShown ? "TrvrsOn" : "TrvrsOff"); }

}  // namespace trunovo::fanuc
