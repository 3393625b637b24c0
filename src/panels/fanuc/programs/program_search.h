#pragma once
// The address-line search of a Fanuc panel's program: the cursor keys with
// text in the address line look for the next (or previous) display line
// that holds the text, exactly as typed, and walk the page there line by
// line. The line the cursor is on is never searched, so pressing the key
// again finds the next occurrence.
//
// The word column is left one before (forward) or one after (backward) the
// match, so that the word step the key makes next lands on the word that
// holds it; after a failed search the same step finds the cursor's own
// word and the cursor stays.
#include "panels/fanuc/model/panel_window_model.h"

namespace trunovo::fanuc {

// True when a later / an earlier display line holds the address text.
bool SearchAddressForward(PanelWindowModel& model);
bool SearchAddressBackward(PanelWindowModel& model);

}  // namespace trunovo::fanuc
