/*
 * Paints the pictures that the views of billet and tool copy from. Each handler here replaces its
 * panel's picture with a white one of the present size, then fills it according to the panel's
 * colour and whichever of texture, machine type and caption apply. FitShadingPanelsToBillet stores
 * new sizes and runs a handler only where a size differs, so a change of colour, style or material
 * alone needs the handlers called directly, as RefreshBilletShading does. The side picture also
 * takes its edge colour from the tool panel, so it has to be painted again when that colour
 * changes.
 */
#include "motion/shading/billet_shading.h"

#include <algorithm>

#include "motion/pictures/picture_reports.h"
#include "motion/shading/material_colours.h"
#include "motion/shading/shading_painters.h"
#include "platform/canvas.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

// Compared exactly, so any other caption, "LEFT" or "True" included, counts as off.
constexpr const char* kStyleOn = "TRUE";


QImage NewPicture(int width, int height) {
    // Clamped here as well as in SetSize, because HeidenFillPanelResize asks for one column more
    // than its panel has.
    platform::Canvas blank(platform::Canvas::ClampSide(width), platform::Canvas::ClampSide(height), platform::kWhite);
    return blank.Image();
}

void NewPanelPicture(ShadingPanel& panel) { panel.Picture = NewPicture(panel.Width, panel.Height); }

QImage NewSample() { return NewPicture(kSampleWidth, kSampleHeight); }

// The material's texture for the plan or the side stretched into the
// picture and its sample; false when the material has none that can be
// read.
bool UseTexture(ShadingContext& c, const std::string& path, QImage& picture, QImage& sample) {
    // Tests the material's own path, since the callers build the texture path from it. A false
    // return leaves both pictures untouched, ready for the caller's ramp.
    if (c.Store.MaterialPicturePath.empty()) return false;
    const auto texture = ReadPictureReported(path, c.Store.ReportedPictures, c.Messenger);
    if (!texture) return false;
    StretchInto(picture, *texture);
    StretchInto(sample, *texture);
    return true;
}

// The side picture's edges in the tool colour, so the billet's outline
// shows against the faces.
void DrawSideEdges(ShadingStore& s) {
    QImage& picture = s.Gradient3();
    platform::Canvas canvas(&picture);
    canvas.SetPenColour(s.Gradient1Panel.Colour);
    const int w = picture.width();
    const int h = picture.height();
    canvas.Line(0, 0, 0, h);
    // The last column is w - 1; a line at w would fall outside the picture. In a picture one pixel
    // wide both edges share column 0.
    canvas.Line(w - 1, 0, w - 1, h);
}

bool SetSize(ShadingPanel& panel, int width, int height) {
    // Clamped before the comparison: the panel stores the clamped sides, so an oversized request
    // made twice would otherwise count as a change each time and repaint for nothing.
    width = platform::Canvas::ClampSide(width);
    height = platform::Canvas::ClampSide(height);
    if (panel.Width == width && panel.Height == height) return false;
    panel.Width = width;
    panel.Height = height;
    return true;
}

}  // namespace

void Gradient1PanelResize(ShadingContext& c) {
    ShadingStore& s = c.Store;
    NewPanelPicture(s.Gradient1Panel);
    s.ToolColor = NewSample();
    const bool forward = s.Gradient1Panel.Caption == kStyleOn;
    const bool lathe = c.Turning();
    for (QImage* p : {&s.Gradient1(), &s.ToolColor})
        PaintDoubleRamp(*p, s.Gradient1Panel.Colour, forward, lathe, s.GrainOffset, c.PunchShape(), c.Random);
    // The red top row marks the tool's tip end in the views.
    platform::Canvas canvas(&s.Gradient1());
    // Drawn after the ramp, which would otherwise paint over it. The picker's sample gets no red
    // row.
    canvas.SetPenColour(platform::kRed);
    canvas.Line(0, 0, s.Gradient1().width(), 0);
}

void Gradient2PanelResize(ShadingContext& c) {
    ShadingStore& s = c.Store;
    NewPanelPicture(s.Gradient2Panel);
    s.DepthColor = NewSample();
    const int base = s.Gradient2Panel.Colour;
    // A texture overrides the machine type and the caption alike. When none can be read, both
    // pictures are still the blank ones made above and one of the shades below fills them.
    if (UseTexture(c, PlanTextureFile(s.MaterialPicturePath), s.Gradient2(), s.DepthColor)) return;
    if (c.Turning()) {
        for (QImage* p : {&s.DepthColor, &s.Gradient2()})
            PaintWedgeShade(*p, base, s.PlanRampOffset, {false, s.SpinShade});
    } else if (s.Gradient2Panel.Caption == kStyleOn) {
        for (QImage* p : {&s.DepthColor, &s.Gradient2()}) PaintCircleTexture(*p, base, s.PlanRampOffset, c.Random);
    } else {
        for (QImage* p : {&s.Gradient2(), &s.DepthColor}) PaintLinearRamp(*p, base, false, false, s.PlanRampOffset);
    }
}

void Gradient3PanelResize(ShadingContext& c) {
    ShadingStore& s = c.Store;
    NewPanelPicture(s.Gradient3Panel);
    s.SideColor = NewSample();
    const int base = s.Gradient3Panel.Colour;
    // The painting happens inside the condition, so this branch has nothing left to do but go on
    // to DrawSideEdges, on a lathe too. The wedge branch returns before the edges.
    if (UseTexture(c, SideTextureFile(s.MaterialPicturePath), s.Gradient3(), s.SideColor)) {
        // Edged below, as a mill's ramp.
    } else if (c.Turning()) {
        // The sample is shaded as a plan surface, the picture as side faces.
        PaintWedgeShade(s.SideColor, base, s.SideRampOffset, {false, s.SpinShade});
        // The stored SpinShade goes in, so a resize while the spindle turns keeps the shade
        // SetSpinShade chose.
        PaintWedgeShade(s.Gradient3(), base, s.SideRampOffset, {true, s.SpinShade});
        return;
    } else if (s.Gradient3Panel.Caption == kStyleOn) {
        for (QImage* p : {&s.SideColor, &s.Gradient3()})
            PaintCylinderRamp(*p, base, true, s.SideRampOffset, c.Random);
    } else {
        for (QImage* p : {&s.SideColor, &s.Gradient3()}) PaintBandRamp(*p, base, false, false, s.SideRampOffset);
    }
    DrawSideEdges(s);
}

void HeidenFillPanelResize(ShadingContext& c) {
    ShadingPanel& panel = c.Store.HeidenFillPanel;
    // A panel 120 wide gets columns 0 to 120, so a column number equal to the panel's width still
    // lies inside the picture. The painter is given the panel's width, not the picture's.
    panel.Picture = NewPicture(panel.Width + 1, panel.Height);
    PaintHeidenhainDepthRamp(panel.Picture, panel.Colour, panel.Caption == kStyleOn, panel.Width);
}

void FanucFillPanelResize(ShadingContext& c) {
    ShadingStore& s = c.Store;
    NewPanelPicture(s.FanucFillPanel);
    // Always across the columns: the 21i panels' brightness keys step
    // along them, and a lathe's ramp down the rows would give every column
    // of row 3 one colour, leaving the 21i-T's keys without effect.
    PaintLinearRamp(s.FanucFill(), s.FanucFillPanel.Colour, s.FanucFillPanel.Caption == kStyleOn, false,
                    s.PlanRampOffset);
}

// Paints at the sizes the panels already hold. The other functions that run several handlers leave
// the Fanuc strip alone.
void FormCreate(ShadingContext& c) {
    ScrollPlanImageResize(c);
    Gradient1PanelResize(c);
    Gradient2PanelResize(c);
    Gradient3PanelResize(c);
    HeidenFillPanelResize(c);
    FanucFillPanelResize(c);
}

// The lathe sizes and PunchSizePx stay 0. For a punch that is not round the caller has to set
// PunchSizePx before fitting, as the tool's width is then taken from it.
ShadingSizes MillShadingSizes(const GraphicsState& graphics, int toolRadiusPx, float toolLength) {
    ShadingSizes sizes;
    sizes.PlanBilletWidth = graphics.PlanBilletWidth;
    sizes.PlanBilletHeight = graphics.PlanBilletHeight;
    sizes.SideBilletHeight = graphics.SideBilletHeight;
    sizes.ToolRadiusPx = toolRadiusPx;
    sizes.ToolLength = toolLength;
    sizes.GraphicsScale = graphics.GraphicsScale;
    return sizes;
}

void FitShadingPanelsToBillet(ShadingContext& c, const ShadingSizes& z) {
    ShadingStore& s = c.Store;
    if (c.Turning()) {
        // The half is an integer division: a billet 101 high gives pictures 52 wide and 103 high.
        // The tool body and the Heidenhain colours keep their sizes on a lathe.
        const int b = z.TurnBilletHeight;
        if (SetSize(s.Gradient2Panel, b / 2 + 2, b + 2)) Gradient2PanelResize(c);
        if (SetSize(s.Gradient3Panel, b / 2 + 2, b + 2)) Gradient3PanelResize(c);
        if (SetSize(s.ScrollPlanImage, z.TurnBilletLength + 2, b + 2)) ScrollPlanImageResize(c);
        return;
    }
    const int toolWidth = c.PunchShape() ? z.PunchSizePx : 2 * z.ToolRadiusPx;
    // The product of two floats is exact in a double, so the rounding sees the true value: 20.25
    // mm at 2 pixels per millimetre is 40.5 and becomes 40.
    const int toolHeight = shared::RoundHalfEven(static_cast<double>(z.ToolLength) * z.GraphicsScale);
    if (SetSize(s.Gradient1Panel, toolWidth, toolHeight)) Gradient1PanelResize(c);
    if (SetSize(s.Gradient2Panel, z.PlanBilletWidth, z.PlanBilletHeight)) Gradient2PanelResize(c);
    if (SetSize(s.ScrollPlanImage, z.PlanBilletWidth, z.PlanBilletHeight)) ScrollPlanImageResize(c);
    if (SetSize(s.Gradient3Panel, z.PlanBilletWidth, z.SideBilletHeight)) Gradient3PanelResize(c);
    // Only the width follows the billet; the panel's own height is handed back.
    if (SetSize(s.HeidenFillPanel, z.SideBilletHeight, s.HeidenFillPanel.Height)) HeidenFillPanelResize(c);
}

void RefreshBilletShading(ShadingContext& c) {
    ScrollPlanImageResize(c);
    Gradient1PanelResize(c);
    Gradient2PanelResize(c);
    Gradient3PanelResize(c);
}

void SaveMaterial1Click(ShadingContext& c, const ShadingSizes& sizes) {
    FitShadingPanelsToBillet(c, sizes);
    // Needed even after the fit, which skips panels whose size stayed the same and would leave
    // them showing the previous material.
    ScrollPlanImageResize(c);
    Gradient2PanelResize(c);
    Gradient3PanelResize(c);
}

void SetSpinShade(ShadingContext& c, bool turning) {
    if (!c.Turning()) return;
    ShadingStore& s = c.Store;
    // Stored for the resize handlers, which read it at their next painting. The pictures below are
    // shaded in place at their present size, and the picker's samples keep their old shade until a
    // handler runs.
    s.SpinShade = turning;
    PaintWedgeShade(s.Gradient2(), s.Gradient2Panel.Colour, s.PlanRampOffset, {false, turning});
    PaintWedgeShade(s.Gradient3(), s.Gradient3Panel.Colour, s.SideRampOffset, {true, turning});
}

}  // namespace trunovo::motion
