#pragma once
// What the milling tool drawing leaves for the views: the main graphics
// picture with the tool-path trace and punch marks drawn into it, where the
// billet lies in it, where the tool shapes of the plan and side views
// stand, and the tool's last place. The drawing moves no window: it writes
// these places, and the views paint the shapes from them when they repaint.
//
// Sizes come with the billet and the tool (the billet's pixel sizes are the
// graphics state's PlanBillet and SideBillet sizes); the drawing changes
// only places, visibility and the outline pen.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QImage>

#include "motion/billet/stamp_plan.h"
#include "platform/canvas.h"
#include "shared/geometry/geometry_types.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::motion {

// A shape or panel of the main window's graphics, in Image4's pixels.
struct ScreenBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool operator==(const ScreenBox&) const = default;
};

inline constexpr int kFuchsia = 16711935;  // 0x00BBGGRR, as the canvas takes colours

// The punch tool picture: one image row per row of the punch, the shape
// centred across the image. Its width in pixels is the shape's size, which
// the footprint and the slice view take as the punch's size.
struct PunchToolPicture {
    QImage Image;
    int PunchToolWidthPixels = 0;
    // The rows drawn.
    int PunchToolRows = 0;
    PunchShape Shape;
};

struct DisplayState {
    // The main graphics picture, off screen (Image4).
    platform::Canvas Image4{800, 600, platform::kWhite};

    // The billet's outline in the plan view; its left and top place the
    // plan in Image4.
    ScreenBox BilletRect;
    // The billet in the side view.
    ScreenBox SidePanel;
    // The side view's tool: its holder and the chuck above it.
    ScreenBox ToolHolder, ToolChuck;
    // The tool's diameter in plan pixels (its width is the diameter).
    ScreenBox ToolDiam;
    // The plan view's tool: a circle for a round punch (drawn with its own
    // pen colour), a picture seen from above for every other tool.
    ScreenBox GraphicToolDiam;
    int GraphicToolDiamPen = platform::kBlack;
    ScreenBox Gravik;

    // The plan and side panels within the simulation panel, as the views'
    // layout placed them; the side panel is hidden but in the milling side
    // view.
    ScreenBox PlanViewPanel{0, 0, 802, 602, true};
    ScreenBox SideViewPanel{0, 0, 0, 0, false};
    // The side picture (Image6) the side-view timer composes, the size of
    // the side panel.
    QImage Image6;
    // The plan view's shapes, in Image4's pixels: the red datum cross and
    // the part-zoom rectangle with its corner handle. All hidden until a
    // view shows them.
    ScreenBox GridX{0, 0, 19, 1, false};
    ScreenBox GridY{0, 0, 1, 19, false};
    ScreenBox DragBillet{0, 0, 0, 0, false};
    ScreenBox DragTopRect{0, 0, 9, 9, false};

    // The view boxes the interpreter does not read (View3d and ToolPath are
    // the host's switches).
    bool PlanView = false;
    bool SideView = false;

    // The slice view's zoom of the plan, and the side view's scale.
    float ZoomScale = 1.0f;
    float SliceScale = 1.0f;

    // The punch's outline: its four corners from the punch design, in
    // program units about the punch's centre.
    std::array<shared::Point2, 4> PunchCorners{};
    // The punch of the current tool row as the tool set-up last drew it:
    // its picture (white is see-through: draw it with DrawTransparent),
    // and the same rows as the spans the billet is stamped with.
    PunchToolPicture PunchTool;

    // --- written by every drawing of the tool ---
    // The last position drawn.
    shared::Point3 ShownPosition;
    // The tool's place in Image4, and where the next trace segment starts.
    platform::CanvasPoint ToolScreen;
    platform::CanvasPoint TraceStart;
    // The next drawing starts a new trace (set by the view switches).
    bool TraceRestart = true;
    // The last run's tool path on the billet, in program units from its
    // corner, whatever view it ran in: the tool-path view draws it whole
    // when it is entered or zoomed. Each point with the pen of the step
    // that reached it.
    struct TracePoint {
        float X = 0, Y = 0;
        bool Rapid = false;
    };
    std::vector<TracePoint> RunTrace;
    bool RunTraceOpen = false;  // a run's points go on being added
    // The stamp's cell and the tip's depth in side pixels, for the views.
    int ToolPixelColumn = 0;
    int ToolPixelRow = 0;
    int ToolPixelDepth = 0;
    // The last punch hit of an inspection import, in drawing units.
    std::optional<shared::Point2> LastHit;

    // Requests to the slice view: redraw at its next update, and the whole
    // of it.
    bool GraphicsChanged = false;
    bool FullRedrawPending = false;
    // Grows with every change a view would show; a view repaints when it
    // differs from the one it painted.
    std::uint64_t Revision = 0;
};

// The drawing's copy of what the tooling and the billet set-up work out:
// the sizes of the tool shapes and panels, and where the billet's outline
// lies in the picture. The places of the tool shapes stay the drawing's.
void TakeToolPictureSizes(DisplayState& display, const shared::MainToolPictures& pictures);

}  // namespace trunovo::motion
