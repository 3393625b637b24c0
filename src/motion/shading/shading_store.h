#pragma once
// The shading pictures every simulation view copies its colours from, with
// what they are painted from: the tool body (Gradient1), the cut surface
// seen from above (Gradient2), the billet's side faces (Gradient3), the
// material picture (PlanImage), the Heidenhain depth colours
// (HeidenFill) and the 21i panels' screen colours (FanucFill). Each picture fills a panel whose colour is its base colour
// and whose caption is its style flag ("TRUE" or anything else). The
// material colour file is kept in memory as Memo1, line for line.
//
// One store for the program, owned by the composition root; the views, the
// picker and the main window's material sample read it.
#include <QImage>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/random_source.h"
#include "shared/machine/control_type.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"

namespace trunovo::motion {

struct ShadingPanel {
    int Width = 0;
    int Height = 0;
    // The base colour (0x00BBGGRR; a negative value is a system colour).
    int Colour = platform::kWindow;
    std::string Caption;
    QImage Picture;
};

inline ShadingPanel MakePanel(int width, int height, int colour = platform::kWindow, std::string caption = {}) {
    ShadingPanel panel;
    panel.Width = width;
    panel.Height = height;
    panel.Colour = colour;
    panel.Caption = std::move(caption);
    return panel;
}

// The picker's sample pictures, painted with the gradients.
inline constexpr int kSampleWidth = 38;
inline constexpr int kSampleHeight = 18;

// The panel-screen strip: its size and its colour (red 0x79, green 0x7B,
// blue 0x84).
inline constexpr int kFanucFillWidth = 250;
inline constexpr int kFanucFillHeight = 20;
inline constexpr int kFanucFillColour = 8682361;

// The material colour file as a material without one starts.
inline const std::vector<std::string> kDefaultMaterialLines = {"$00757575", "$00757575", "$00757575"};

struct ShadingStore {
    ShadingPanel Gradient1Panel = MakePanel(20, 100);
    ShadingPanel Gradient2Panel = MakePanel(100, 100);
    ShadingPanel Gradient3Panel = MakePanel(100, 20);
    // PlanImage, the material picture, fills this one.
    ShadingPanel ScrollPlanImage = MakePanel(100, 100, 7697781);
    // Column h of row 2 is the colour of remaining height h; the picture is
    // one column wider than the panel so that the uncut height, the panel's
    // width, has a colour too.
    ShadingPanel HeidenFillPanel = MakePanel(100, 8, 1944817, "FALSE");
    // A brightness ramp of one colour 250 pixels across; the Fanuc 21i
    // panels take their screen colour from a column of its row 3.
    ShadingPanel FanucFillPanel = MakePanel(kFanucFillWidth, kFanucFillHeight, kFanucFillColour, "LEFT");

    QImage& Gradient1() { return Gradient1Panel.Picture; }
    QImage& Gradient2() { return Gradient2Panel.Picture; }
    QImage& Gradient3() { return Gradient3Panel.Picture; }
    QImage& PlanImage() { return ScrollPlanImage.Picture; }
    QImage& HeidenFill() { return HeidenFillPanel.Picture; }
    QImage& FanucFill() { return FanucFillPanel.Picture; }

    // The picker's samples of the plan, side and tool colours.
    QImage DepthColor, SideColor, ToolColor;
    // The main window's material sample, and its size.
    QImage Material;
    int MaterialWidth = 48;
    int MaterialHeight = 48;

    // Brightness offsets of the side-face and the plan painters.
    int SideRampOffset = 0;
    int PlanRampOffset = 0;
    // The lathe spindle turns: the turned surfaces are shaded darker in
    // the middle.
    bool SpinShade = false;
    // The main window's "Shade of Grain" bar (-200 to 200): the tool body's
    // brightness on a lathe.
    int GrainOffset = 0;

    // The material picture's path (either path form), and its colour file
    // as last loaded or picked.
    std::string MaterialPicturePath;
    std::vector<std::string> Memo1 = kDefaultMaterialLines;

    // Pictures already reported as unreadable: each is reported once.
    std::set<std::string> ReportedPictures;
};

// What the shading reads around it: the machine kind, whether the punch is
// round, a random source for the textures and the messages.
struct ShadingContext {
    ShadingStore& Store;
    const shared::ConfigurationState& Config;
    const shared::ControlSelection& Control;
    // The current tool's type name carries "#".
    const bool& RoundPunch;
    platform::RandomSource& Random;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;

    bool Turning() const { return Config.TurningMode != 0; }
    // The punch-and-nibble control is checked (never on a lathe).
    bool Punch() const { return !Turning() && Control.Is(shared::ControlType::CNCGravik); }
    // A punch that stamps its shape: its tool body is striped.
    bool PunchShape() const { return Punch() && !RoundPunch; }
};

}  // namespace trunovo::motion
