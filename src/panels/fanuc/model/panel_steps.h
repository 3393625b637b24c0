#pragma once
// The keys and pages of a panel that its window presses and redraws but
// that belong to the panel's other parts: the mode and rate keys, MESUR,
// the PRGR and POS keys, the directory's file list, and every key of the
// key pad and the machine-key panels by its control name (clicked,
// pressed, released, passed over). Each call does nothing until its part
// overrides it; PanelKeys (panel_keys.h) is the program's.
#include <optional>
#include <string>

#include "panels/fanuc/model/panel_records.h"

namespace trunovo::fanuc {

// The jog group's items of the rate keys.
inline constexpr int kRateLow = 4;
inline constexpr int kRateMedl = 3;
inline constexpr int kRateMed = 2;

class PanelSteps {
public:
    virtual ~PanelSteps() = default;
    virtual void ModeKeyClick(Panel /*panel*/, ModeKey /*key*/) {}
    // LOW, MEDL and MED by their jog-group item.
    virtual void RateKeyClick(Panel /*panel*/, int /*jogGroupIndex*/) {}
    virtual void MesurClick(Panel /*panel*/) {}
    // The PROG screen's PRGR key action: program page or directory page,
    // and on the 21i in MDI the MDI program or the main one. False while
    // the panel has no such action, so a caller can keep its page as it
    // was.
    virtual bool PrgrButtonClick(Panel /*panel*/) { return false; }
    // The RESET key's action.
    virtual void ResetButtonClick(Panel /*panel*/) {}
    // The POS key action: the position page shown anew.
    virtual void PosButtonClick(Panel /*panel*/) {}
    // The OFFSET key action: the offset page shown anew at the offset
    // number.
    virtual void OfsetButtonClick(Panel /*panel*/) {}
    // The INPUT key's offset part, where the key neither stores a program
    // nor enters an MDI word: the offset and work-shift pages take the
    // typed value.
    virtual void OffsetInputClick(Panel /*panel*/) {}
    // The 0 panels' MDI flag cleared: Cycle Start runs the program again,
    // not the typed block.
    virtual void ClearMdiMode(Panel /*panel*/) {}
    // The hidden program-file list pointed at a folder.
    virtual void PointFanucList(Panel /*panel*/, const std::string& /*folder*/) {}
    // The 21i PROG screen in MDI mode: the MDI program loaded into the
    // panel's list, or the named program with its saved cursor.
    virtual void LoadPageProgram(Panel /*panel*/, bool /*mdiProgram*/) {}
    // Any key of the panel by its control name.
    virtual void KeyClick(Panel /*panel*/, const std::string& /*name*/) {}
    virtual void KeyPress(Panel /*panel*/, const std::string& /*name*/) {}
    virtual void KeyRelease(Panel /*panel*/, const std::string& /*name*/) {}
    virtual void KeyHover(Panel /*panel*/, const std::string& /*name*/) {}
};

// The name of a mode key's control ("FanucAuto" ...) and its label
// ("AUTO" ...).
const char* ModeKeyName(ModeKey key);
const char* ModeKeyLabel(ModeKey key);
// The machine mode a mode key selects: AUTO and MDI 2, EDIT 0, HOME 5, JOG
// 1 (continuous), INCJOG 4 (increments).
int ModeKeyMachineMode(ModeKey key);
// The mode key of a control name; the 0 panels' compact MdiButton_ and
// IncJogButton_ are twins of MDI and INCJOG.
std::optional<ModeKey> ModeKeyNamed(const std::string& name);
// The rate key standing selected (disabled), by its jog-group item; -1
// when none of LOW, MEDL, MED is.
int SelectedRateKey(const PanelRecord& record);

}  // namespace trunovo::fanuc
