#pragma once
// The Heidenhain graphics screen's own state and drawing, without the
// window: the menu of graphics modes and the current line, the working and
// shown pictures of the 3D-VIEW, the view in three planes (plan, top and
// side sections, movable cut lines) and the two plan views. The window
// (TForm3dGraphics) paints what this holds; the panel's keys and the
// program's timers call in here.
//
// The screen is the one HeidenhainPlanView of the program: it enters itself
// in the HeidenhainGraphics record, whose choice is the menu line.
#include <QImage>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>

#include "motion/billet/cut_state.h"
#include "motion/billet/height_grid.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/display/heidenhain_rows.h"
#include "motion/display/heidenhain_sections.h"
#include "motion/slice_view/slice_geometry.h"

namespace trunovo::motion {

inline constexpr int kChoiceFastImage = 3;
inline constexpr int kChoiceThreePlanes = 5;
inline constexpr int kChoicePlanView1 = 6;
inline constexpr int kChoicePlanView2 = 7;
inline constexpr int kFirstGraphicsChoice = kChoiceFastImage;
inline constexpr int kLastGraphicsChoice = kChoicePlanView2;

// The menu's seven lines; line n is choice n.
inline constexpr std::array<const char*, 7> kGraphicsMenuLines = {
    "SELECTION = ENT   END = NOENT", "", "FAST IMAGE DATA PROCESSING", "3D-VIEW",
    "VIEW IN THREE PLANES",          "PLAN VIEW 1", "PLAN VIEW 2"};

struct HeidenhainScreenParts {
    const HeightGrid& Grid;
    const GraphicsState& Graphics;  // PlanBillet and SideBillet sizes
    DisplayState& Display;          // the tool's place, ToolDiam, FullRedrawPending
    const CutState& Cut;
    SliceGeometry& Geometry;        // the rows' scale and origins, the section window
    HeidenhainGraphics& Record;     // the choice
    const QImage& Ramp;             // HeidenFill
    const bool& ParameterMode;
    const bool& SliceViewReady;
};

class HeidenhainGraphicsScreen final : public HeidenhainPlanView {
public:
    explicit HeidenhainGraphicsScreen(const HeidenhainScreenParts& parts);
    ~HeidenhainGraphicsScreen() override;
    HeidenhainGraphicsScreen(const HeidenhainGraphicsScreen&) = delete;
    HeidenhainGraphicsScreen& operator=(const HeidenhainGraphicsScreen&) = delete;

    int Choice() const { return p_.Record.GraphicsChoice; }
    void SetChoice(int choice) { p_.Record.GraphicsChoice = choice; }

    // --- showing ---
    // The layout of a window of this client size: the menu hidden, the
    // 3-D pictures black at (bevel, bevel), the three-plane parts hidden.
    void FormShow(QSize client, int bevel);
    void Showmenu();
    void Hidemenu();
    void Hide3planes() { ThreePlanesShown = false; PlanShapeShown = false; Changed(); }
    void Show3planes() { ThreePlanesShown = true; PlanShapeShown = true; Changed(); }
    // Runs the current menu line.
    void MenuSelected();

    // --- the view in three planes ---
    void Draw3Planes();
    void TopView();
    void SideView();
    void ShowArrowLines();
    void MoveOnX();
    void MoveOnY();
    void TimerxTimer() { MoveOnX(); SideView(); }
    void TimerYTimer() { MoveOnY(); TopView(); }

    // --- the plan views ---
    void SetUpPlanView();
    // The contour plan, whole or around the tool.
    void PlanView(bool whole);
    void PlanViewShaded();

    // --- the 3D-VIEW ---
    void Clear3dImage();
    void HeidTimerTimer();
    HeidenhainRows& Rows() { return rows_; }

    // --- the panel's keys (only while the screen is open) ---
    // Down and up step the menu line while the menu is shown; in the three
    // planes they move the horizontal cut line, left and right the
    // vertical one, through the timers; in the 3D-VIEW down and up change
    // the slices' spacing, left and right their obliqueness, or in
    // SectionMode all four move the section window's edges. Left and right
    // do not look at the menu.
    void DownKey();
    void UpKey();
    void LeftKey();
    void RightKey();
    void EntKey();

    // --- HeidenhainPlanView: the stamp's calls ---
    void PaintDepthPixel(int x, int y, std::int32_t value) override;
    void RedrawPlan() override { PlanView(false); }

    // --- what the window shows ---
    bool Open = false;  // shown by MOD, until NO ENT or a close
    bool MenuOn = false;
    bool ThreePlanesShown = false;
    bool PlanShapeShown = false;
    bool ShowImageShown = false;
    bool Image3dShown = true;
    bool SpeedButton1Shown = false;
    QSize Client;
    QPoint ImagePlace;
    QImage Image3d, ShowImage;
    QImage Image1, Image2, Image3;  // plan, side section, top section
    QRect TopShape, PlanShape, SideShape;
    QRect HorizontalLine, VerticalLine;
    QRect CutVerticalPlane, CutHorizontalPlane;
    QRect LeftArrow, RightArrow, UpArrow, DownArrow;
    QRect SpeedButton1;

    float GraphicsPlanScale = 1.0f;
    int CutPlaneX = 0;  // pixels from the plan's right edge
    int CutPlaneY = 0;  // pixels from its top
    int CutPlaneStepX = 1;
    int CutPlaneStepY = 1;
    bool CutLinesFull = false;
    // The 3D-VIEW's arrow keys move the section window's edges instead of
    // changing spacing and obliqueness (the section key sets it, the end
    // of a graphics run clears it).
    bool SectionMode = false;

    // Grows with every change the window would show.
    std::uint64_t Revision = 0;
    std::function<void()> OnChanged;
    // The panel's arrow keys start the cut-line timers.
    std::function<void()> StartTimerx, StartTimerY;

    // The colours of the ramp as it now is (read again when it changes).
    const HeidenhainInk& Ink();

private:
    enum class SliceChange { Closer, Wider, LeanRight, LeanLeft };
    void SliceKey(SliceChange change);
    SectionInputs Sections() const;
    void Changed();

    HeidenhainScreenParts p_;
    HeidenhainRows rows_;
    HeidenhainInk ink_{QImage()};
    qint64 inkKey_ = -1;
};

}  // namespace trunovo::motion
