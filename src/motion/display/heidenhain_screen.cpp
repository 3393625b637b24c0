/*
 * Keeps the pictures, rectangles and visibility flags that a window paints, and redraws them as
 * keys and timers call in. The keys step a choice held in a shared record or change the chosen
 * view; MenuSelected turns that choice into flags, a layout and fresh drawings. FormShow has to
 * come first, since the layouts work from its client size and pictures. Draw3Planes or
 * SetUpPlanView then sets GraphicsPlanScale and creates the plan picture, which the section and
 * plan drawing rely on. Changes are reported through Changed, which raises Revision and calls the
 * listener.
 */
#include "motion/display/heidenhain_screen.h"

#include <algorithm>

#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

constexpr QRgb kScreenBlack = 0xFF000000u;
constexpr int kArrowSize = 9;
constexpr int kSpeedButtonWidth = 25;
// Length of the cut lines until one is first moved; after that they span the plan.
constexpr int kShortCutLine = 10;
// How far a section key moves an edge of the section window, in cells.
constexpr int kSectionStep = 10;
// The same float is both added and compared, so from 0 one press gives exactly this value and the
// next is refused.
constexpr float kObliqueStep = 0.4f;

int ScreenPixel(double value) { return shared::RoundHalfEven(value); }

// A new black picture; sides held within 1 .. 16384.
QImage BlackPicture(int width, int height) {
    // The callers subtract margins or scale a billet that may be empty: a client 15 wide asks for
    // -5 and gets 1, so the picture is not null for its size.
    QImage picture(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it has to be filled before anything is drawn on
    // it.
    picture.fill(kScreenBlack);
    return picture;
}

}  // namespace

// The parts are references, so what they refer to must outlive the screen. The rows get the same
// geometry record, which is how a key's change of spacing or lean reaches them.
HeidenhainGraphicsScreen::HeidenhainGraphicsScreen(const HeidenhainScreenParts& parts)
    : p_(parts), rows_({parts.Grid, parts.Graphics, parts.Geometry, parts.Display, parts.Cut}) {
    p_.Record.View = this;
}

HeidenhainGraphicsScreen::~HeidenhainGraphicsScreen() {
    // Only its own entry is withdrawn; another view entered since then stays in the record.
    if (p_.Record.View == this) p_.Record.View = nullptr;
}

const HeidenhainInk& HeidenhainGraphicsScreen::Ink() {
    // QImage gives a changed picture a new cacheKey, so the ramp is read again only when needed.
    // The starting key of -1 makes the first call read it.
    if (p_.Ramp.cacheKey() != inkKey_) {
        ink_ = HeidenhainInk(p_.Ramp);
        inkKey_ = p_.Ramp.cacheKey();
    }
    return ink_;
}

void HeidenhainGraphicsScreen::Changed() {
    // Raised before the callback, so a listener already sees the new number.
    ++Revision;
    if (OnChanged) OnChanged();
}

SectionInputs HeidenhainGraphicsScreen::Sections() const {
    // Built afresh for each drawing, so it carries the scale of the latest layout; a kept copy
    // would go stale at the next one.
    return {p_.Grid, p_.Grid.Width(), p_.Grid.Height(), p_.Graphics.SideBilletHeight, GraphicsPlanScale};
}

// Only lays out: an 800 x 600 client gets pictures of 780 x 570. The chosen view is not drawn
// until MenuSelected runs.
void HeidenhainGraphicsScreen::FormShow(QSize client, int bevel) {
    Client = client;
    Hidemenu();
    ImagePlace = {bevel, bevel};
    Image3d = BlackPicture(client.width() - 20, client.height() - 30);
    ShowImage = BlackPicture(client.width() - 20, client.height() - 30);
    SpeedButton1 = {client.width() - kSpeedButtonWidth - 10, 5, kSpeedButtonWidth, kSpeedButtonWidth};
    Hide3planes();
}

void HeidenhainGraphicsScreen::Showmenu() {
    MenuOn = true;
    Changed();
}

void HeidenhainGraphicsScreen::Hidemenu() {
    MenuOn = false;
    Changed();
}

// Each choice sets its own flags because the previous one may have left any of them on. A choice
// outside the menu's range changes nothing but still reports a change.
void HeidenhainGraphicsScreen::MenuSelected() {
    switch (Choice()) {
        case kChoiceFastImage:
            SpeedButton1Shown = false;
            // The section window is opened to the whole grid only here. The 3D-VIEW leaves it
            // alone, so the edges moved by SliceKey survive the redraw that follows each key.
            p_.Geometry.Window = {0, 0, p_.Grid.Width(), p_.Grid.Height()};
            Hidemenu();
            Hide3planes();
            Image3dShown = false;
            Clear3dImage();
            rows_.SetUpSlices(Image3d.size());
            ShowImageShown = true;
            break;
        case kChoice3dView:
            SpeedButton1Shown = false;
            Hidemenu();
            Hide3planes();
            Image3dShown = false;
            ShowImageShown = true;
            // Without this the timer would draw no rows until material is next cut, and the
            // picture cleared below would stay black.
            p_.Display.FullRedrawPending = true;
            Clear3dImage();
            rows_.SetUpSlices(Image3d.size());
            break;
        case kChoiceThreePlanes:
            SpeedButton1Shown = true;
            Hidemenu();
            Clear3dImage();
            ShowImageShown = false;
            // The layout comes first: it makes the three pictures and the scale that the sections,
            // the plan and the cut lines below use.
            Draw3Planes();
            TopView();
            SideView();
            PlanView(true);
            ShowArrowLines();
            Show3planes();
            break;
        case kChoicePlanView1:
            SpeedButton1Shown = false;
            ShowImageShown = false;
            Image3dShown = false;
            Clear3dImage();
            Hidemenu();
            Hide3planes();
            SetUpPlanView();
            p_.Display.FullRedrawPending = true;
            PlanViewShaded();
            break;
        case kChoicePlanView2:
            SpeedButton1Shown = false;
            // An empty view: the rows a 3D-VIEW left in the shown picture go.
            if (!ShowImage.isNull()) ShowImage.fill(kScreenBlack);
            ShowImageShown = true;
            Image3dShown = false;
            Clear3dImage();
            Hidemenu();
            Hide3planes();
            break;
        default:
            break;
    }
    Changed();
}

// Fits plan width plus side height across and side height plus plan height down, at 0.8 of the
// client. With an 800 x 600 client, a 400 x 300 plan and a side height of 100, 400/600 exceeds
// 500/800, so the scale is 600/400 * 0.8 = 1.2 and the plan becomes 480 x 360.
void HeidenhainGraphicsScreen::Draw3Planes() {
    const GraphicsState& g = p_.Graphics;
    const double pw = g.PlanBilletWidth, ph = g.PlanBilletHeight;
    const double sw = g.SideBilletWidth, sh = g.SideBilletHeight;
    const double cw = std::max(1, Client.width()), ch = std::max(1, Client.height());
    const double across = pw + sh, down = sh + ph;
    double s = 1.0;
    // An empty billet keeps the scale at 1 and avoids a division by zero.
    if (across > 0 && down > 0)
        s = (across / cw > down / ch ? cw / across : ch / down) * 0.8;
    GraphicsPlanScale = static_cast<float>(s);
    const int topHeight = ScreenPixel(sh * s);
    const int planWidth = ScreenPixel(pw * s);
    const int planHeight = ScreenPixel(ph * s);
    TopShape = {(ShowImage.width() - ScreenPixel((sw + sh) * s)) / 2,
                (ShowImage.height() - ScreenPixel((ph + sh) * s)) / 2, planWidth, topHeight};
    // Left plus width is used because QRect's right() is one pixel less; the views are thus
    // exactly 5 pixels apart.
    PlanShape = {TopShape.left(), TopShape.top() + TopShape.height() + 5, planWidth, planHeight};
    SideShape = {PlanShape.left() + PlanShape.width() + 5, PlanShape.top(), TopShape.height(), PlanShape.height()};
    Image1 = BlackPicture(PlanShape.width(), PlanShape.height());
    Image2 = BlackPicture(SideShape.width(), SideShape.height());
    Image3 = BlackPicture(TopShape.width(), TopShape.height());
    // Three pixels before the next view is the middle of the 5-pixel gap.
    HorizontalLine = {TopShape.left(), PlanShape.top() - 3, TopShape.width() + SideShape.width() + 5, 1};
    VerticalLine = {SideShape.left() - 3, TopShape.top(), 1, TopShape.height() + PlanShape.height() + 5};
}

void HeidenhainGraphicsScreen::TopView() {
    const double s = GraphicsPlanScale;
    // Turns the line's pixel back into a grid row: at scale 1.2, pixel 120 is row 100. A row of -1
    // leaves just the black picture and its frame.
    int row = s > 0 ? ScreenPixel(CutPlaneY / s) : -1;
    // The line at the plan's lower edge rounds to the row past the last.
    if (row == p_.Grid.Height()) row = p_.Grid.Height() - 1;
    DrawTopSection(Image3, Sections(), Ink().Edge(), row);
    Changed();
}

void HeidenhainGraphicsScreen::SideView() {
    const double s = GraphicsPlanScale;
    // CutPlaneX counts from the right edge, so it is taken from the width first: with a plan 480
    // wide at scale 1.2, 120 gives (480 - 120) / 1.2 = column 300.
    int column = s > 0 ? ScreenPixel((PlanShape.width() - CutPlaneX) / s) : -1;
    // At the right-hand edge (CutPlaneX 0) the line shows the last column.
    if (column == p_.Grid.Width()) column = p_.Grid.Width() - 1;
    DrawSideSection(Image2, Sections(), Ink().Edge(), column);
    Changed();
}

// Both lines keep their outer ends and grow inwards. The vertical one always ends 12 pixels below
// the plan, so at length 10 it lies wholly under it, and at full length it reaches up to 2 pixels
// below the plan's top.
void HeidenhainGraphicsScreen::ShowArrowLines() {
    const int vertical = CutLinesFull ? PlanShape.height() + 10 : kShortCutLine;
    const int horizontal = CutLinesFull ? PlanShape.width() + 10 : kShortCutLine;
    const int planBottom = PlanShape.top() + PlanShape.height();
    CutVerticalPlane = {SideShape.left() - CutPlaneX - 3, planBottom - vertical + 12, 1, vertical};
    CutHorizontalPlane = {PlanShape.left() - 12, PlanShape.top() + CutPlaneY - 3, horizontal, 1};
    const int arrowTop = CutVerticalPlane.top() + CutVerticalPlane.height() - kArrowSize / 2 - 5;
    LeftArrow = {CutVerticalPlane.left() - kArrowSize, arrowTop, kArrowSize, kArrowSize};
    RightArrow = {CutVerticalPlane.left() + 1, arrowTop, kArrowSize, kArrowSize};
    UpArrow = {CutHorizontalPlane.left(), CutHorizontalPlane.top() + 1, kArrowSize, kArrowSize};
    DownArrow = {CutHorizontalPlane.left(), CutHorizontalPlane.top() - kArrowSize, kArrowSize, kArrowSize};
    Changed();
}

// Moves one pixel a call and holds CutPlaneX within 0 and the plan's width, both included. Only
// the line moves; TimerxTimer calls SideView afterwards to redraw the section.
void HeidenhainGraphicsScreen::MoveOnX() {
    CutLinesFull = true;
    if (CutPlaneStepX > 0 && CutPlaneX < PlanShape.width()) ++CutPlaneX;
    if (CutPlaneStepX < 0 && CutPlaneX > 0) --CutPlaneX;
    ShowArrowLines();
}

void HeidenhainGraphicsScreen::MoveOnY() {
    CutLinesFull = true;
    // The full height is allowed, which is why TopView has to fold the row past the last one back.
    if (CutPlaneStepY > 0 && CutPlaneY < PlanShape.height()) ++CutPlaneY;
    if (CutPlaneStepY < 0 && CutPlaneY > 0) --CutPlaneY;
    ShowArrowLines();
}

// Fits the plan alone at 0.8 of the working picture: a 400 x 300 plan in 780 x 570 gets 570/300 *
// 0.8 = 1.52, or 608 x 456 pixels. Sizes of at least 1 keep the divisions valid.
void HeidenhainGraphicsScreen::SetUpPlanView() {
    const GraphicsState& g = p_.Graphics;
    const double pw = std::max(1, g.PlanBilletWidth), ph = std::max(1, g.PlanBilletHeight);
    const double iw = std::max(1, Image3d.width()), ih = std::max(1, Image3d.height());
    const double s = (pw / iw > ph / ih ? iw / pw : ih / ph) * 0.8;
    GraphicsPlanScale = static_cast<float>(s);
    // SetUpSlices writes these same two origins, so the rows need it run again after a plan view;
    // MenuSelected does that.
    p_.Geometry.OriginY = ScreenPixel(ih - g.PlanBilletHeight * s) / 2;
    p_.Geometry.HeidenhainOriginX = ScreenPixel(iw - g.PlanBilletWidth * s) / 2;
    const int w = ScreenPixel(g.PlanBilletWidth * s), h = ScreenPixel(g.PlanBilletHeight * s);
    PlanShape = {(Client.width() - w) / 2, (Client.height() - h) / 2, w, h};
    Image1 = BlackPicture(w, h);
}

void HeidenhainGraphicsScreen::PlanView(bool whole) {
    if (Image1.isNull()) return;
    QRect window = Image1.rect();
    if (!whole) {
        const DisplayState& d = p_.Display;
        const double s = GraphicsPlanScale;
        const int cx = ScreenPixel(d.ToolPixelColumn * s), cy = ScreenPixel(d.ToolPixelRow * s);
        // Half the tool plus a border of 6: a tool width of 20 gives 16, a square of 33 pixels a
        // side.
        const int k = d.ToolDiam.Width / 2 + 6;
        // The tool's square, clipped to the picture: a tool over the edge
        // still has its part of the plan redrawn.
        window = QRect(QPoint(cx - k, cy - k), QPoint(cx + k, cy + k)).intersected(Image1.rect());
        if (window.isEmpty()) return;
    }
    // DrawContourPlan only adds edge pixels, so contours that a cut has removed would remain
    // without this blanking.
    for (int y = window.top(); y <= window.bottom(); ++y)
        AxisLine(Image1, window.left(), y, window.right(), y, kScreenBlack);
    DrawContourPlan(Image1, Sections(), Ink().Edge(), window);
    Changed();
}

// Needs the picture and scale from SetUpPlanView. It repaints the whole plan; PaintDepthPixel then
// keeps it up to date cell by cell.
void HeidenhainGraphicsScreen::PlanViewShaded() {
    PlanShapeShown = true;
    DrawShadedPlan(Image1, Sections(), Ink());
    Changed();
}

void HeidenhainGraphicsScreen::PaintDepthPixel(int x, int y, std::int32_t value) {
    // In the three planes Image1 holds the contour plan, which a depth colour would spoil.
    if (Choice() != kChoicePlanView1 || Image1.isNull()) return;
    const double s = GraphicsPlanScale;
    const int px = ScreenPixel(x * s), py = ScreenPixel(y * s);
    // Rounding can land one past the edge: at scale 0.5, column 399 gives 199.5, which rounds to
    // 200 in a picture 200 wide.
    if (px < 0 || py < 0 || px >= Image1.width() || py >= Image1.height()) return;
    reinterpret_cast<QRgb*>(Image1.scanLine(py))[px] = Ink().Depth(value);
    Changed();
}

// Blanks the working picture only, and only in parameter mode. ShowImage keeps the old rows until
// the timer copies the new ones over.
void HeidenhainGraphicsScreen::Clear3dImage() {
    if (p_.ParameterMode && !Image3d.isNull()) Image3d.fill(kScreenBlack);
}

// Gathers the screen's state for the rows at each tick. The callbacks hold this object but are
// used only during the call.
void HeidenhainGraphicsScreen::HeidTimerTimer() {
    HeidenhainRowRun run;
    run.SliceViewReady = p_.SliceViewReady;
    run.ParameterMode = p_.ParameterMode;
    run.GraphicsChoice = Choice();
    run.Clear3dImage = [this] { Clear3dImage(); };
    run.ShowRows = [this] {
        // The shown picture is a separate copy, so clearing or redrawing the working one does not
        // disturb it.
        ShowImage = Image3d.copy();
        Changed();
    };
    rows_.HeidTimerTimer(Image3d, Ink(), run);
}

// The 3D-VIEW's spacing runs 2, 4 ... 10 and wraps at both ends; its
// obliqueness stays within one step of 0.4 either side of upright; in
// section mode each key pulls one edge of the section window 10 cells in
// while the window still has width or height (tested before the move, so
// the edges may cross by less than 10). The view is redrawn after every
// key, changed or not.
void HeidenhainGraphicsScreen::SliceKey(SliceChange change) {
    SectionWindow& w = p_.Geometry.Window;
    int& spacing = p_.Geometry.HeidenhainRowStep;
    float& oblique = p_.Geometry.ObliqueShift;
    switch (change) {
        case SliceChange::Closer:
            if (SectionMode) {
                // From 95 with LastRow at 100 this gives 105; no row then lies inside the window,
                // nothing is drawn and the next press is refused.
                if (w.FirstRow < w.LastRow) w.FirstRow += kSectionStep;
            } else {
                spacing = spacing < 4 ? 10 : spacing - 2;
            }
            break;
        case SliceChange::Wider:
            if (SectionMode) {
                if (w.FirstRow < w.LastRow) w.LastRow -= kSectionStep;
            } else {
                spacing = spacing > 9 ? 2 : spacing + 2;
            }
            break;
        case SliceChange::LeanRight:
            if (SectionMode) {
                if (w.FirstColumn < w.LastColumn) w.FirstColumn += kSectionStep;
            } else if (oblique < kObliqueStep) {
                oblique += kObliqueStep;
            }
            break;
        case SliceChange::LeanLeft:
            if (SectionMode) {
                if (w.FirstColumn < w.LastColumn) w.LastColumn -= kSectionStep;
            } else if (oblique > -kObliqueStep) {
                oblique -= kObliqueStep;
            }
            break;
    }
    // Runs the whole choice again, because a new spacing or lean needs a new fit and a cleared
    // picture. It also hides the menu.
    MenuSelected();
}

void HeidenhainGraphicsScreen::DownKey() {
    if (!Open) return;
    if (MenuOn) {
        // Wraps from the last line to the first, and a choice outside the range also goes to the
        // first, so the menu's heading lines cannot be reached.
        SetChoice(Choice() >= kLastGraphicsChoice || Choice() < kFirstGraphicsChoice ? kFirstGraphicsChoice
                                                                                      : Choice() + 1);
        Showmenu();
    } else if (Choice() == kChoice3dView) {
        SliceKey(SliceChange::Closer);
    } else if (Choice() == kChoiceThreePlanes) {
        // The direction is set before the timer starts, since the tick reads it to choose which
        // way to move.
        CutPlaneStepY = 1;
        if (StartTimerY) StartTimerY();
    }
}

void HeidenhainGraphicsScreen::UpKey() {
    if (!Open) return;
    if (MenuOn) {
        SetChoice(Choice() <= kFirstGraphicsChoice || Choice() > kLastGraphicsChoice ? kLastGraphicsChoice
                                                                                      : Choice() - 1);
        Showmenu();
    } else if (Choice() == kChoice3dView) {
        SliceKey(SliceChange::Wider);
    } else if (Choice() == kChoiceThreePlanes) {
        CutPlaneStepY = -1;
        if (StartTimerY) StartTimerY();
    }
}

// Left and right act on the chosen view even while the menu is shown: on
// the 3D-VIEW they change it and show it.
void HeidenhainGraphicsScreen::LeftKey() {
    if (!Open) return;
    if (Choice() == kChoice3dView) {
        SliceKey(SliceChange::LeanLeft);
    } else if (Choice() == kChoiceThreePlanes) {
        // Positive moves the line left, because CutPlaneX is the distance from the right edge.
        CutPlaneStepX = 1;
        if (StartTimerx) StartTimerx();
    }
}

void HeidenhainGraphicsScreen::RightKey() {
    if (!Open) return;
    if (Choice() == kChoice3dView) {
        SliceKey(SliceChange::LeanRight);
    } else if (Choice() == kChoiceThreePlanes) {
        CutPlaneStepX = -1;
        if (StartTimerx) StartTimerx();
    }
}

void HeidenhainGraphicsScreen::EntKey() {
    if (Open) MenuSelected();
}

}  // namespace trunovo::motion
