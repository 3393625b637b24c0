#pragma once
// The Heidenhain panel's screen measures and colours, and the few values of
// the panel's own that stand beside the shared panel record: measured when
// the window is made, coloured by the dialect.
#include <string>

#include "services/run/panel_host.h"

namespace trunovo::heidenhain {

struct CrtScreenState {
    // One text row and one character of the screen font ("A").
    int CrtCharHeight = 16;
    int CrtCharWidth = 8;
    // The window's full height with its keypad, which the keypad's
    // shrinking for an external keypad goes back to.
    int CrtFormHeight = 0;
    // The window's help topic: the key last under the mouse (0 until one
    // has set it), which F1 opens.
    int HelpContext = 0;
    // Normal text and highlight (prompts, error panel, entry field, the
    // current line pair): lime on the 145, ramp colours on the others.
    services::PanelColour CrtTextColour = services::kYellow;
    services::PanelColour CrtHighlightColour = services::kYellow;
    // The screen part of the window above the standard keypad, which the
    // Heidenhain graphics window covers; set when the panel is set up.
    int CrtScreenHeight = 0;
    // The students' data folder as the window last came on screen: the
    // root of the program directory and of Auto Store.
    std::string PanelDataFolder;
    // The hidden list of the control folder's program files: its mask
    // ("*.HEI", "*.ISO"), its folder and the item chosen.
    std::string FileListMask = "*.*";
    std::string FileListFolder;
    int FileListIndex = -1;
    // The Heidenhain colour ramp's two ends, which the 155, 355 and ISO
    // screens are drawn in.
    services::PanelColour RampStartColour = services::kYellow;
    services::PanelColour RampEndColour = services::kYellow;
};

}  // namespace trunovo::heidenhain
