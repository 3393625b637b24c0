#pragma once
// Painting the shading pictures: each panel's handler gives its picture a
// new picture of the panel's size and fills it from the panel's colour and
// style, or from the material's texture. The handlers run when a panel's
// size changes and whenever the billet, the tool, the material or the
// spindle asks for it; the views only ever copy from the pictures.
#include "motion/display/graphics_state.h"
#include "motion/shading/shading_store.h"

namespace trunovo::motion {

// The tool body (and the picker's tool sample): the double ramp, forward
// when the panel's caption is "TRUE", with a red top row.
void Gradient1PanelResize(ShadingContext& c);
// The cut surface seen from above (and the picker's plan sample): the
// material's plan texture when it has one; else on a lathe the wedge, on a
// mill the circle texture ("TRUE") or a linear ramp across.
void Gradient2PanelResize(ShadingContext& c);
// The side faces (and the picker's side sample): the side texture, or on a
// lathe the wedge, on a mill the cylinder ("TRUE") or the band ramp; a
// texture and a mill's ramp are edged left and right in the tool colour.
void Gradient3PanelResize(ShadingContext& c);
// The Heidenhain depth colours, one column wider than the panel.
void HeidenFillPanelResize(ShadingContext& c);
// The panel-screen strip: a linear ramp of its colour, forward only when
// its caption is "TRUE" (it starts "LEFT"), down the rows on a lathe and
// across the columns otherwise.
void FanucFillPanelResize(ShadingContext& c);

// Every picture painted once, as the hidden shading window does when it is
// created.
void FormCreate(ShadingContext& c);

// The sizes the panels are fitted to, in pixels.
struct ShadingSizes {
    // A lathe's billet rectangle.
    int TurnBilletLength = 0;
    int TurnBilletHeight = 0;
    // A mill's billet in the plan and the side view.
    int PlanBilletWidth = 0;
    int PlanBilletHeight = 0;
    int SideBilletHeight = 0;
    // The tool: its radius, the punch's size, its length in millimetres and
    // the views' pixels per millimetre.
    int ToolRadiusPx = 0;
    int PunchSizePx = 0;
    float ToolLength = 0;
    float GraphicsScale = 1.0f;
};

// A mill's sizes as the graphics scale laid the billet out: the plan and
// side billets and the scale from it, the tool's radius in pixels and its
// length in millimetres.
ShadingSizes MillShadingSizes(const GraphicsState& graphics, int toolRadiusPx, float toolLength);

// On a lathe the plan and side pictures become (B div 2 + 2) by (B + 2) and
// the material (L + 2) by (B + 2), B and L the billet rectangle's height
// and length. On a mill the tool body becomes 2 x the tool radius (the
// punch size for a punch that is not round) by round(length x scale), the
// plan and the material the plan billet's size, the side faces the plan
// billet's width by the side billet's height, and the Heidenhain colours
// as wide as the side billet is high. Every panel whose size changes is
// painted anew, in that order.
void FitShadingPanelsToBillet(ShadingContext& c, const ShadingSizes& sizes);

// A new billet or material: the material loader, then the tool body, the
// plan and the side pictures.
void RefreshBilletShading(ShadingContext& c);

// The picker's OK on a material: fitted to the billet, the material loaded,
// the plan and side pictures painted.
void SaveMaterial1Click(ShadingContext& c, const ShadingSizes& sizes);

// The lathe spindle starts or stops: on a lathe the plan and side pictures
// are shaded anew, darker in the middle while it turns.
void SetSpinShade(ShadingContext& c, bool turning);

}  // namespace trunovo::motion
