#include "panels/heidenhain/keys/key_dispatcher.h"

namespace trunovo::heidenhain {

void KeyDispatcher::Press(PanelKey key, char digitChar) {
    const Hold hold(*this);
    if (panel_.CrtErrorShown) shared::ShowPrompt1(panel_, panel_.SavedPrompt);
    if (digitChar != 0) digitChar_ = digitChar;
    // A routine may rebind keys; it runs from a copy.
    if (const Routine routine = routines_[Index(key)]) routine(key);
    if (OnPressed) OnPressed();
}

void KeyDispatcher::Run(PanelKey routineOf, PanelKey sender) const {
    if (const Routine routine = routines_[Index(routineOf)]) routine(sender);
}

}  // namespace trunovo::heidenhain
