#include "shared/machine/billet_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_pictures.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgBilletSizeRefused = 730;
// The side rectangle sits this far above the bottom of its panel.
constexpr int kBottomMargin = 10;

// A billet size the model can be built from: the whole text a number above
// 0. The number conversion's own complaint is not shown; the refusal says
// what is wrong with the billet as a whole.
std::optional<float> BilletSize(const std::string& text) {
    RecordingMessenger complaints;
    const float value = TextToFloat(text, complaints);
    if (!complaints.Texts.empty() || !(value > 0.0f)) return std::nullopt;
    return value;
}

bool FitsModel(double pixels) { return pixels <= kMaxBilletPixels + 0.5; }

int Round(double value) { return RoundHalfEven(value); }

}  // namespace

bool SetupBilletGeometry(BilletContext& c) {
    ToolingContext& t = c.Tooling;
    const MachineSettings& s = t.Machine.Machine.Settings;
    const PartZoomBillet& part = c.Billet.PartZoom;
    const bool lathe = t.Lathe();
    const double scale = t.Views.GraphicsScale();
    const double zoom = t.Views.ViewZoom();

    const auto length = BilletSize(part.Active ? part.Length : s.EditBilletLength.Text());
    const auto width = BilletSize(part.Active ? part.Width : s.EditBilletWidth.Text());
    const auto depth = BilletSize(s.EditBilletDepth);
    if (!length || !width || !depth || !FitsModel(*length * scale) || !FitsModel(*width * scale) ||
        !FitsModel(*depth * scale)) {
        t.Show(t.Messages().Text(kMsgBilletSizeRefused));
        return false;
    }

    BilletGeometry g = c.Billet;
    const BilletViewFrame& f = g.Frame;

    if (lathe) g.BilletZSize = *length;
    g.SideBillet.Width = Round(*length * scale);
    g.BilletDepthValue = *depth;
    if (!lathe) g.BilletZSize = *depth;
    // However thin, the billet stays visible in the side view.
    g.SideBillet.Height = std::max(1, Round(*depth * scale));

    g.SidePanel.Width = Round(g.SideBillet.Width * zoom);
    g.SidePanel.Height = Round(g.SideBillet.Height * zoom);
    g.SidePanel.Top = f.SideViewPanelTop + f.SideViewPanelHeight - g.SidePanel.Height - kBottomMargin;
    g.SidePanel.Left = f.Image4Width / 2 - g.SidePanel.Width / 2;
    g.SideBillet.Left = f.Image4Width / 2 - g.SideBillet.Width / 2;

    g.PlanBillet.Width = Round(*length * scale);
    g.PlanBillet.Height = Round(*width * scale);
    g.PlanBillet.Left = f.Image4Width / 2 - g.PlanBillet.Width / 2;
    g.PlanBillet.Top = (f.Image4Height - g.PlanBillet.Height) / 2 + f.SimPanelTop;
    g.SideBillet.Top = f.SimPanelTop + f.SimPanelHeight - g.SideBillet.Height - kBottomMargin;

    MainToolPictures& p = t.Tools.Main;
    const int outlineWidth = Round(g.PlanBillet.Width * zoom);
    const int outlineHeight = Round(g.PlanBillet.Height * zoom);
    if (lathe) {
        // The turning tool's picture is sized at this scale and zoom by the
        // tool pictures themselves; the outline starts where the chuck ends.
        ShowToolPictures(t);
        ClearTurnToolHolderPicture(p);
        p.BilletRect.Left = p.TurnToolChuck.Width;
    } else {
        p.BilletRect.Left = (f.Image4Width - outlineWidth) / 2;
    }
    p.BilletRect.Width = outlineWidth;
    p.BilletRect.Top =
        BilletRectTop(f.Image4Height, g.PlanBillet.Height, zoom, lathe, s.BackCutting) + g.BilletRectTopOffset;
    p.BilletRect.Height = outlineHeight;

    Messenger& m = t.Machine.Messenger;
    t.Coordinates.WorkDatum.Z = TextToFloat(s.EditZaxisShift.Text(), m);
    if (s.AutoToolOffsets && !t.Machine.Neighbours.MachineLinkOn()) t.Coordinates.WorkDatum.Z = 0;

    g.BilletShift.X = TextToFloat(part.Active ? part.ShiftX : s.EditBilletX.Text(), m);
    g.BilletShift.Y = TextToFloat(part.Active ? part.ShiftY : s.EditBilletY.Text(), m);
    g.BilletShift.Z = TextToFloat(s.EditBilletZ.Text(), m);
    g.SidePanelInFront = true;

    c.Billet = g;
    c.Views.BilletGeometryChanged(c.Billet);
    return true;
}

void BuildLatheProfile(BilletContext& c, bool fill) {
    const double zoom = c.Tooling.Views.ViewZoom();
    c.Billet.TurnViewWidth = Round(c.Billet.PlanBillet.Width * zoom);
    c.Billet.TurnViewHeight = Round(c.Billet.PlanBillet.Height * zoom);
    c.Views.BuildLatheProfile(fill);
}

void InitBilletGrid(BilletContext& c) {
    if (c.Tooling.Lathe()) {
        BuildLatheProfile(c, true);
        return;
    }
    c.Views.InitHeightGrid();
}

void ClearTurnToolHolderPicture(MainToolPictures& pictures) {
    PixelBox& holder = pictures.TurnToolHolder;
    PictureSlot& picture = pictures.TurnToolHolderPicture;
    picture.Path.clear();
    picture.Image = QImage();
    if (holder.Width > 0 && holder.Height > 0) {
        // No tool picture is larger than a billet may be.
        picture.Image = QImage(std::min(holder.Width, kMaxBilletPixels), std::min(holder.Height, kMaxBilletPixels),
                               QImage::Format_RGB32);
        // A size the picture cannot take leaves no picture, and no size.
        if (!picture.Image.isNull()) picture.Image.fill(Qt::white);
    }
    holder.Width = picture.Width();
    holder.Height = picture.Height();
}

int BilletRectTop(int image4Height, int planBilletHeight, double zoom, bool turning, bool backCutting) {
    const long long outline = Round(planBilletHeight * zoom);
    const long long free = static_cast<long long>(image4Height) - outline;
    if (!turning) return static_cast<int>(free / 2);
    return static_cast<int>(backCutting ? (free / 3) * 2 : free / 3);
}

}  // namespace trunovo::shared
