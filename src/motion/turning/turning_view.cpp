// The tool's positions on the lathe and the plan form of the turning view.
#include "motion/turning/turning_view.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "motion/display/graphics_scale.h"
#include "motion/pictures/trace_line.h"
#include "platform/canvas.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

using shared::RoundHalfEven;

// Tool table columns of a turning tool's offsets.
constexpr int kXOffsetColumn = 2;
constexpr int kZOffsetColumn = 3;

// A pixel place far off the picture is held at the ends of int instead of
// wrapping round into it.
int TurnPixel(std::int64_t value) { return shared::ClampToInt(value); }

// Rounded as the drawing rounds (halves to even), held within int.
std::int64_t RoundedWide(double value) { return RoundHalfEven(value); }

}  // namespace

TurningView::TurningView(const TurningViewParts& parts) : p_(parts) {
    p_.PartOffTimer.SetInterval(100);
    p_.PartOffTimer.SetEnabled(false);
    p_.PartOffTimer.SetCallback([this] { PartOffTimerTimer(); });
}

void TurningView::ShowNewMoveTurn(const shared::Point3& position) {
    DisplayState& d = p_.Display;
    d.ShownPosition = position;
    p_.Readout.ShowPositionXZ(position.X, position.Z);
    if (!p_.Run.StartupFinished()) return;

    const shared::MachineSettings& settings = p_.Host.Settings();
    const interpreter::HostSwitches& switches = p_.Host.Switches();
    const bool link = switches.MachineLink;
    double x = position.X;
    double z = position.Z;
    // A linked machine counts Z from the chuck and knows nothing of the
    // datum or the tool's offsets: they are taken off here.
    if (link) z += BilletNumber(settings.EditBilletLength);
    if (link || settings.AutoToolOffsets) {
        const shared::Point3& datum = p_.State.WorkDatum;
        const shared::Point3& shift = switches.BilletShift;
        z = z - datum.Z + shift.Z;
        x = x - datum.X + shift.X;
    }
    if (link) {
        const shared::ToolTable& tools = p_.Host.Tools();
        const int row = p_.State.CurrentToolRow;
        z -= tools.Number(row, kZOffsetColumn);
        x -= tools.Number(row, kXOffsetColumn);
    }

    const double s = p_.Graphics.GraphicsScale;
    const double zoom = d.ZoomScale;
    const std::int64_t pz = RoundedWide(z * s);
    const std::int64_t px = RoundedWide(x * s);
    const ScreenBox& bar = d.BilletRect;
    // Z 0 at the bar's end: the face is the outline's right edge.
    const bool endOfBar = settings.AutoToolOffsets && settings.EndOfBar;
    d.ToolScreen.X = TurnPixel(RoundedWide(static_cast<double>(pz) * zoom) + bar.Left + (endOfBar ? bar.Width : 0));
    const std::int64_t across = RoundedWide(static_cast<double>(px) * zoom);
    if (settings.BackCutting)
        d.ToolScreen.Y = TurnPixel(std::int64_t{bar.Top} + bar.Height / 2 - across);
    else
        d.ToolScreen.Y = TurnPixel(std::int64_t{bar.Top} + (bar.Height - bar.Height / 2) + across);
    if (d.TraceRestart) {
        d.TraceStart = d.ToolScreen;
        d.TraceRestart = false;
    }

    if (!switches.ToolPath) {
        const std::int64_t column =
            endOfBar ? pz : pz - RoundedWide(BilletNumber(settings.EditBilletLength) * s);
        StampLatheProfile(p_.Lathe, p_.Cut, p_.Tool.Profile, p_.Graphics, static_cast<double>(column),
                          2.0 * static_cast<double>(px), {d.PlanView, switches.ToolPath});
    }
    const bool running = p_.Run.ProgramRunning();
    if (!running) RedrawTurningView();

    d.ToolPixelColumn = TurnPixel(pz);
    d.ToolPixelRow = TurnPixel(px);
    d.ToolPixelDepth = p_.Cut.ToolZpx;

    if (running && switches.ToolPath) {
        const bool rapid = stepRapid_ != nullptr ? *stepRapid_ : p_.State.RapidMove != 0;
        const int colour = rapid ? platform::kRed : platform::kBlue;
        d.Image4.SetPenColour(colour);
        DrawTraceLine(d.Image4, d.TraceStart, d.ToolScreen, colour, rapid ? TraceStyle::DashDot : TraceStyle::Solid);
    }
    d.TraceStart = d.ToolScreen;
    Image4Changed();
}

void TurningView::RedrawTurningView() {
    if (p_.Host.Switches().View3d)
        Redraw3d();
    else
        RedrawPlan();
}

void TurningView::RedrawPlan() {
    // While a run draws its path, the trace on Image4 is the picture.
    if (p_.Run.ProgramRunning() && p_.Host.Switches().ToolPath) return;
    const int last = p_.Lathe.LastIndex();
    ClearTurnImage();
    PlaceHolder();
    // A boring bar goes in behind the part; a turning tool stands in front.
    if (!p_.Tooling.ExternalTurningTool) {
        DrawHolder(p_.TurnImage);
        PlanViewTurnImage4(last);
    } else {
        PlanViewTurnImage4(last);
        DrawHolder(p_.TurnImage);
    }

    CutState& cut = p_.Cut;
    if (cut.PartOffPending) {
        // The part with its piece still on, then the piece lifted off into
        // its own picture and the part drawn again without it.
        ClearTurnImage();
        PlanViewTurnImage4(last);
        CopyTurnImageToImage4();
        StartPartOffImage(cut.PartOffColumn);
        ClearTurnImage();
        PlanViewTurnImage4(last);
        CopyTurnImageToImage4();
        p_.Display.FullRedrawPending = true;
        PlanViewTurnImage4(last);
        CopyTurnImageToImage4();
        pictures_.PartOffBox.Visible = false;
        StartPartOffTimer();
        cut.PartOffPending = false;
    } else {
        CopyTurnImageToImage4();
    }

    DrawHolder(p_.Display.Image4.Image());
    if (cut.MaterialCut) DrawChipSpray();
    Image4Changed();
}

void TurningView::ClearTurnImage() { p_.TurnImage.fill(PixelOf(platform::kWhite)); }

void TurningView::CopyTurnImageToImage4() { CopyPicture(p_.TurnImage, p_.Display.Image4.Image(), 0, 0); }

void TurningView::PlaceHolder() {
    const DisplayState& d = p_.Display;
    const shared::MainToolPictures& main = p_.Tooling.Main;
    const int x = d.ToolScreen.X;
    const int y = d.ToolScreen.Y;
    const int ox = RoundHalfEven(p_.Tooling.Current.TurnToolShift.X);
    const int oy = RoundHalfEven(p_.Tooling.Current.TurnToolShift.Y);
    const int w = main.TurnToolHolder.Width;
    const int h = main.TurnToolHolder.Height;
    const bool external = p_.Tooling.ExternalTurningTool;
    TurningPictures& t = pictures_;
    t.HolderLeft = TurnPixel(std::int64_t{x} - ox);
    t.HolderRight = TurnPixel(std::int64_t{x} - ox + w);
    // Cutting from the front the tool stands below the bar: the same
    // edges, top and bottom swapped, so the picture is upside down.
    if (p_.Host.Settings().BackCutting) {
        t.HolderTop = TurnPixel(external ? std::int64_t{y} - oy - h : std::int64_t{y} + oy);
        t.HolderBottom = TurnPixel(external ? std::int64_t{y} - oy : std::int64_t{y} + oy + h);
    } else {
        t.HolderTop = TurnPixel(external ? std::int64_t{y} + oy + h : std::int64_t{y} - oy);
        t.HolderBottom = TurnPixel(external ? std::int64_t{y} + oy : std::int64_t{y} - oy - h);
    }
}

void TurningView::DrawHolder(QImage& target) {
    const QImage& picture = p_.Tooling.Main.TurnToolHolderPicture.Image;
    const TurningPictures& t = pictures_;
    const std::int64_t width = std::int64_t{t.HolderRight} - t.HolderLeft;
    const std::int64_t height = std::int64_t{t.HolderBottom} - t.HolderTop;
    const bool mirrored = height < 0;
    const std::int64_t tall = mirrored ? -height : height;
    if (picture.isNull() || width <= 0 || tall <= 0 || width > platform::Canvas::kMaxSide ||
        tall > platform::Canvas::kMaxSide)
        return;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(tall);
    if (holderKey_ != picture.cacheKey() || holderWidth_ != w || holderHeight_ != h || holderMirrored_ != mirrored) {
        // Turned over by flipping the picture, not by a stretch into a
        // rectangle whose top lies below its bottom.
        const QImage upright = mirrored ? picture.mirrored(false, true) : picture;
        holderScaled_ = upright.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        holderKey_ = picture.cacheKey();
        holderWidth_ = w;
        holderHeight_ = h;
        holderMirrored_ = mirrored;
    }
    platform::Canvas canvas(&target);
    canvas.DrawTransparent(t.HolderLeft, std::min(t.HolderTop, t.HolderBottom), holderScaled_);
}

void TurningView::MoveTurnToolHolder() {
    TurningPictures& t = pictures_;
    const DisplayState& d = p_.Display;
    const shared::PixelBox& holder = p_.Tooling.Main.TurnToolHolder;
    t.HolderLeft = d.ToolScreen.X;
    t.HolderTop = TurnPixel(std::int64_t{d.ToolScreen.Y} - holder.Height + 1);
    t.HolderRight = TurnPixel(std::int64_t{t.HolderLeft} + holder.Width);
    t.HolderBottom = TurnPixel(std::int64_t{t.HolderTop} + holder.Height);
    Image4Changed();
}

}  // namespace trunovo::motion
