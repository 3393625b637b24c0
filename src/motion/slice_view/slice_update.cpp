// When the slice view redraws: the graphics timer's update, the update of
// the milling views, and the full restart after a view switch or a new
// billet. The band is redrawn only when a full redraw was asked for or the
// tool stands over the billet; otherwise the stored band and the tool are
// copied into the back buffer.
#include <QPainter>

#include "motion/slice_view/slice_view.h"

namespace trunovo::motion {

namespace {

constexpr int kBottomMargin3d = 20;

// Image4 is shown stretched; without smoothing, so a run shows the same
// pixels every time.
void Stretch(const QImage& picture, QImage& onto, const QRect& into) {
    if (picture.isNull() || into.isEmpty()) return;
    if (into.size() == picture.size()) {
        CopyPicture(picture, onto, into.left(), into.top());
        return;
    }
    QPainter painter(&onto);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(into, picture);
}

}  // namespace

void TForm3dSlices::Clear3dImage() {
    p_.Neighbours.Clear3dImage();
    if (!p_.Host.Switches().ParameterMode) TurnImage.fill(PixelOf(BackgroundColour));
}

void TForm3dSlices::Timer1Timer() {
    SliceGeometry& s = Geometry;
    SliceUpdateState& u = Update;
    DisplayState& d = p_.Display;
    const interpreter::HostSwitches& switches = p_.Host.Switches();
    const bool view3d = View3d();
    const bool cut = p_.Cut.MaterialCut;
    const int gridHeight = p_.Grid.Height();

    // 1-2: the margin under the band; nothing while another screen or the
    // post-processor owns the run.
    s.BottomMargin = view3d ? kBottomMargin3d
                            : (p_.Sizes.SimPanelHeight - (gridHeight + p_.Graphics.SideBilletHeight)) / 3;
    if (switches.ParameterMode || switches.PostProcess || p_.Culling.ToolPathDrawing ||
        p_.State.GeometryCaptureMode != 0)
        return;

    // 3-4
    Clear3dImage();
    if ((d.ToolPixelRow <= 0 && cut && view3d) || !view3d) ToolTimerTimer();

    // 5-6
    bool bandDrawn = false;
    if (d.FullRedrawPending) {
        p_.Neighbours.BringToolHolderToFront();
        if (view3d) {
            DrawSlices3();
            bandDrawn = true;
        } else {
            DrawSideSlices3();
            DrawPlanSlices3();
        }
        d.FullRedrawPending = false;
    }
    u.BackBufferPass = false;

    // 7-8: the band again while the tool works over it, else the stored one.
    if (cut) {
        u.ToolDrawnInPass = false;
        u.ToolRowReach = (static_cast<std::int64_t>(p_.Graphics.SideBilletHeight) + p_.ToolRadiusPx) * s.DepthRise +
                         d.ToolPixelRow;
        if (u.PrevToolRow < s.BandRows && s.BandRows < u.ToolRowReach) {
            if (view3d) {
                // The band of step 5, from the same grid, stands already;
                // else only the rows the stamps changed are drawn again.
                // The back buffer then takes the band and the tool, and the
                // rows in front of the tool again where they cover it.
                if (!bandDrawn) DrawChangedRows();
                DrawToolAmongRows();
            } else {
                if (d.ToolPixelRow >= p_.Graphics.PlanBilletHeight - s.BandRows) DrawSideSlices3();
                DrawPlanSlices3();
            }
        }
        if (!u.ToolDrawnInPass) CopyBandToBackBuffer(1);
        u.PrevToolRow = d.ToolPixelRow;
        u.BackBufferPass = true;
    }
    if (!u.BackBufferPass) CopyBandToBackBuffer(1);

    // 9-10: a tool in front of the billet, or one not cutting, was not
    // drawn among the rows.
    if ((static_cast<std::int64_t>(gridHeight) + d.ToolDiam.Width / 2 < d.ToolPixelRow || !cut) && view3d)
        ToolTimerTimer();
    u.SliceViewReady = true;
    if (!cut) u.PrevToolRow = d.ToolPixelRow;

    // 11: show.
    QImage& image4 = d.Image4.Image();
    if (view3d) {
        if (p_.Graphics.ExtraScale == 1.0f) {
            Stretch(TurnImage, image4, ZoomRect);
        } else {
            ClearPlanImage();
            CopyPicture(TurnImage, image4, 0, 0);
        }
    } else if (!switches.ToolPath) {
        const ScreenBox& billet = d.BilletRect;
        Stretch(PlanView, image4, QRect(billet.Left, billet.Top, billet.Width, billet.Height));
    }
    Image4Changed();
}

void TForm3dSlices::UpdateTimerTimer() {
    DisplayState& d = p_.Display;
    if (!d.GraphicsChanged || Turning()) return;
    if (p_.Host.Switches().ParameterMode)
        p_.Neighbours.HeidTimerTimer();
    else
        Timer1Timer();
    d.GraphicsChanged = false;
    d.FullRedrawPending = false;
}

void TForm3dSlices::SpeedButton2Click() {
    DisplayState& d = p_.Display;
    SliceViewNeighbours& n = p_.Neighbours;
    const bool view3d = View3d();
    d.GraphicToolDiam.Visible = false;
    Update.SliceViewReady = true;
    d.GraphicsChanged = false;
    Clear3dImage();
    SizePlanImages();
    ClearPlanImage();
    if (!view3d) SetUp3dGraphics();
    n.SetupBilletGeometry();
    if (view3d) SetUp3dGraphics();
    n.ShowSelectedToolImages();
    d.FullRedrawPending = true;
    n.FitShadingPanelsToBillet();
    if (d.PlanView) {
        if (Turning()) n.RedrawTurningView();
        Image4Changed();
    }
    d.GraphicsChanged = true;
    const interpreter::HostSwitches& switches = p_.Host.Switches();
    if (!p_.Run.ProgramRunning() && !switches.MachineLink) {
        if (Turning())
            p_.Drawing.ShowNewMoveTurn(p_.State.ToolPosition);
        else
            p_.Drawing.ShowNewMove(p_.State.ToolPosition);
    }
}

}  // namespace trunovo::motion
