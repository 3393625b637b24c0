#pragma once
// The billet in the simulation view: the settings dialog's sizes in
// millimetres become the plan and side rectangles and the outline in
// pixels, the billet values the interpreter reads, and the material model a
// new billet starts with. The material model itself (the height grid of a
// mill or punch, the profile of a turned part) belongs to the simulation
// graphics; this side sizes it and asks the graphics to build it.
#include <string>

#include "shared/geometry/geometry_types.h"
#include "shared/tooling/tooling_context.h"

namespace trunovo::shared {

// The largest plan the material model is built for, in pixels each way;
// a billet beyond it is refused rather than allocated.
inline constexpr int kMaxBilletPixels = 4096;

// The part of the plan view a dragged rectangle zooms in on: length, width
// and X and Y shift as the texts the drag wrote.
struct PartZoomBillet {
    bool Active = false;
    std::string Length, Width, ShiftX, ShiftY;
};

// The main window's panels the billet is placed in.
struct BilletViewFrame {
    int Image4Width = 800, Image4Height = 600;  // the plan picture
    int SimPanelTop = 0, SimPanelHeight = 600;  // the simulation area
    int SideViewPanelTop = 400, SideViewPanelHeight = 200;
};

struct BilletGeometry {
    BilletViewFrame Frame;
    PartZoomBillet PartZoom;

    // The billet in the plan view (width = length, height = width) and in
    // the side view (width = length, height = depth), and the side view's
    // billet panel, in pixels.
    PixelBox PlanBillet, SideBillet, SidePanel;
    bool SidePanelInFront = false;
    // The turning view window's client area.
    int TurnViewWidth = 0, TurnViewHeight = 0;

    // The billet's extent along Z: its length on a lathe, its depth on a
    // mill or punch; read when the tool is parked above it.
    float BilletZSize = 0;
    float BilletDepthValue = 0;  // millimetres, for the milling displays
    Point3 BilletShift;
    // Added to the outline's top wherever it is placed. The outline is kept
    // in the plan picture's own pixels, so nothing here moves it; a frame
    // that draws the picture lower in the outline's parent would.
    int BilletRectTopOffset = 0;
};

// What the billet set-up asks of the simulation graphics. Each call does
// nothing here; the composition root forwards to the graphics and tests
// record.
class BilletViews {
public:
    virtual ~BilletViews() = default;
    // The rectangles and billet values are new: the graphics and the
    // interpreter take their copies.
    virtual void BilletGeometryChanged(const BilletGeometry& /*billet*/) {}
    // A fresh height grid over the plan rectangle (one column more than
    // its width) at the side rectangle's full height, with the slice
    // view's range over it.
    virtual void InitHeightGrid() {}
    // A fresh lathe profile, one record per plan column; with fill every
    // record starts uncut.
    virtual void BuildLatheProfile(bool /*fill*/) {}
    // The grid keeps material only inside the ellipse the plan inscribes.
    virtual void MakeRoundBilletGrid() {}
};

struct BilletContext {
    // The billet edits, the kind, the machine link, the scales, the tool
    // pictures (BilletRect, TurnToolChuck, TurnToolHolder) and WorkDatum.
    ToolingContext& Tooling;
    BilletGeometry& Billet;
    BilletViews& Views;
};

// The billet rectangles, the outline and the billet values from the
// settings (or the part zoom). A length, width or depth that is not a
// number above 0, or a plan larger than kMaxBilletPixels either way, is
// refused with a message and changes nothing; false then.
bool SetupBilletGeometry(BilletContext& c);

// The material model for the billet as its rectangles stand: a lathe
// profile, or a height grid as deep as the side rectangle.
void InitBilletGrid(BilletContext& c);

// The lathe profile and the turning view window's size.
void BuildLatheProfile(BilletContext& c, bool fill);

// The turning tool's picture becomes a blank bitmap of the holder's size.
void ClearTurnToolHolderPicture(MainToolPictures& pictures);

// The outline's top in the plan picture, before the offset: the free height
// under the zoomed plan halved on a mill, a third of it on a lathe (two
// thirds when it is cut from the back). Integer division truncates toward
// zero, so a billet taller than the picture stands a little above its top.
int BilletRectTop(int image4Height, int planBilletHeight, double zoom, bool turning, bool backCutting);

}  // namespace trunovo::shared
