#pragma once
// The main menu's machine-link items: "&Machine Link" links or unlinks the
// chosen controller, and the Fanuc panels' "Machine &Link" items carry the
// same tick; the four controller-type items choose one type at a time. The
// ticks live in the records (the host's switches and the panel records);
// the menus show them.
#include "panels/fanuc/model/panel_records.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "link/mint_link_session.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::link {

class LinkMenuNeighbours {
public:
    virtual ~LinkMenuNeighbours() = default;
    // The menus show the records again.
    virtual void ShowLinkItems() {}
    virtual void NewBillet() {}
    // The NextMove controllers have no link in this program: switching
    // one on or off reaches these and nothing else.
    virtual void NextMoveLinkHook() {}
    virtual void NextMoveUnlinkHook() {}
};

struct LinkMenuParts {
    MintLinkSession& Session;
    // Vuzu328Link and NextMove; the settings' controller items and axis
    // shifts.
    interpreter::InterpreterHost& Host;
    // WorkDatum, ToolPosition and PreviousPosition.
    interpreter::InterpreterState& State;
    fanuc::PanelRecords& Panels;
    LinkMenuNeighbours& Neighbours;
};

class LinkMenu {
public:
    explicit LinkMenu(const LinkMenuParts& parts) : p_(parts) {}

    // "&Machine Link" and the panels' "Machine &Link".
    void Vuzu328LinkClick();
    // One of the controller-type items: it alone is chosen.
    void ChooseController(shared::LinkController controller);
    // The controller items as the machine file left them; NextMove USB
    // when none is chosen. The hidden NextMove box follows.
    void ShowControllerChoice();
    // The link went off by itself (the port failed or the line went): the
    // items lose their tick.
    void LinkSwitchedOff();

private:
    void TickLinkItems(bool ticked);
    bool Chosen(shared::LinkController controller) const;

    LinkMenuParts p_;
};

}  // namespace trunovo::link
