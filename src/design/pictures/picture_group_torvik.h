#pragma once
// The short picture group of the Torvik edition ("Billet", "Milling Tool",
// "Misc"), shown by that edition in place of the seven-item picture group.
// No edition the program knows shows it yet; its choice maps onto the
// picture group all the same.
#include "design/model/design_model.h"
#include "design/mouse/drawing_mouse.h"

namespace trunovo::design {

// Item 0 picks the billet group, item 1 the milling tool and item 2 the
// misc pictures; the picture tool of the chosen group is then taken, so
// toolDesignDown (the tool bar's picture-tool button) ends down. Any other
// index changes nothing.
void BitmapGroupTorvikClick(DesignModel& model, DrawingMouse& mouse, int index, bool& toolDesignDown);

}  // namespace trunovo::design
