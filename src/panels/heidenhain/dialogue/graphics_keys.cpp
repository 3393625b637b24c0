// The panel's keys on the Heidenhain graphics screen: MOD opens the screen
// and later shows its menu, START test-runs the program into it, the
// section key and the fresh-billet key change what it draws, the arrows
// choose a menu line or change the shown view, and STOP ends a test run.
// The open screen is GraphicsMenuShown alone: a run sets DialogueKind to
// -1 after every block, so no dialogue kind could mark it.
#include "panels/heidenhain/dialogue/block_dialogue.h"
#include "panels/heidenhain/dialogue/editing_keys.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;

GraphicsArrow ArrowOf(PanelKey key) {
    if (key == K::ButtonUpArrow || key == K::ButtonUpArrow155) return GraphicsArrow::Up;
    if (key == K::ButtonRightArrow || key == K::ButtonRightArrow155) return GraphicsArrow::Right;
    if (key == K::ButtonLeftArrow || key == K::ButtonLeftArrow155) return GraphicsArrow::Left;
    return GraphicsArrow::Down;
}

}  // namespace

void BlockDialogue::ModButtonClick(PanelKey sender) {
    // Only the modes that run a program have the screen.
    if (!Lit(Lamp::LedRun155) && !Lit(Lamp::LedSingleBlock155)) return;
    GraphicsScreen& screen = p_.Around.Graphics();
    if (p_.GraphicsMenuShown) return screen.ShowGraphicsMenu();
    // A GOTO still open would be left behind the screen, with no key to
    // answer it: refused, as GOTO is on the screen.
    if (p_.Panel.DialogueOpen) return Refuse();
    screen.ShowGraphicsScreen();
    p_.Panel.DialogueKind = -1;  // no dialogue
    p_.Panel.DialogueStep = 0;
    // The dialogue's graphics branch steps on and shows the line's view.
    ButtonEntClick(sender);
}

void BlockDialogue::StartButtonClick() {
    if (p_.GraphicsMenuShown) p_.Around.Graphics().CycleStart();
}

void BlockDialogue::SpeedButton17Click() { p_.Around.Graphics().SectionModeOn(); }

void BlockDialogue::RenewGraphicsBillet() { p_.Around.Graphics().RenewBillet(); }

void BlockDialogue::GraphicsMenuSelected(PanelKey) { p_.Around.Graphics().MenuSelected(); }

void BlockDialogue::StopGraphicsRun() { p_.Around.Graphics().StopGraphicsRun(); }

void BlockDialogue::BindGraphicsKeys(bool bind) {
    KeyDispatcher& keys = p_.Keys;
    if (!bind) {
        for (const K key : {K::ModButton, K::StartButton, K::SpeedButton17}) keys.Bind(key, nullptr);
        return;
    }
    keys.Bind(K::ModButton, [this](PanelKey sender) { ModButtonClick(sender); });
    keys.Bind(K::StartButton, [this](PanelKey) { StartButtonClick(); });
    keys.Bind(K::SpeedButton17, [this](PanelKey) { SpeedButton17Click(); });
}

void EditingKeys::GraphicsArrowKey(PanelKey sender) {
    shared::HeidenhainPanelState& panel = p_.Panel;
    if (panel.CrtErrorShown) p_.Screen.ShowPrompt1(panel.SavedPrompt);
    p_.Around.Graphics().ArrowKey(ArrowOf(sender));
}

}  // namespace trunovo::heidenhain
