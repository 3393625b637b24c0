/*
 * Copies the tool pictures' sizes and the billet outline's box into the display record.
 */
#include "motion/display/display_state.h"

namespace trunovo::motion {

namespace {
// Left, Top and Visible stay as they were, so taking a new size does not move or show a shape.
void TakeSize(ScreenBox& box, const shared::PixelBox& from) {
    box.Width = from.Width;
    box.Height = from.Height;
}
}  // namespace

void TakeToolPictureSizes(DisplayState& display, const shared::MainToolPictures& pictures) {
    TakeSize(display.ToolChuck, pictures.ToolChuck);
    TakeSize(display.ToolHolder, pictures.ToolHolder);
    TakeSize(display.ToolDiam, pictures.ToolDiam);
    TakeSize(display.GraphicToolDiam, pictures.GraphicToolDiam);
    // The tool seen from above is drawn at the outline's size.
    TakeSize(display.Gravik, pictures.GraphicToolDiam);
    // Unlike the tool shapes, the billet takes its place from here too.
    const shared::PixelBox& billet = pictures.BilletRect;
    display.BilletRect.Left = billet.Left;
    display.BilletRect.Top = billet.Top;
    TakeSize(display.BilletRect, billet);
}

}  // namespace trunovo::motion
