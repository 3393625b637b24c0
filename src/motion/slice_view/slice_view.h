#pragma once
// TForm3dSlices: the milling billet drawn as the machine cuts it, as an
// oblique pseudo-three-dimensional picture built plan row by plan row from
// the height grid, back to front, with the tool drawn into it row by row so
// that material in front of the tool hides it; a side slice (the billet cut
// open at the tool's row) and a plan picture for the two-dimensional views.
//
// It is a store, never a window: it holds the working pictures and the
// drawing operations, and the main window shows the results. It redraws
// only when asked: the simulation timer checks GraphicsChanged after moves,
// and the graphics timer calls UpdateTimerTimer, which redraws then.
//
// Every copy is a block of equal size copied a row at a time (see
// picture_blocks.h); a painter is used only for the last stretch onto
// Image4. Every grid read goes through the grid's clamped accessor.
#include <QImage>
#include <QRect>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/billet/cut_state.h"
#include "motion/billet/height_grid.h"
#include "motion/billet/stamp_plan.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/pictures/picture_blocks.h"
#include "motion/queue/motion_host.h"
#include "motion/shading/cut_shades.h"
#include "motion/shading/shading_store.h"
#include "motion/slice_view/slice_geometry.h"
#include "motion/tools/tool_setup.h"
#include "platform/clock.h"

namespace trunovo::motion {

// What the slice view asks of windows and services owned elsewhere. Each
// call does nothing here; the composition root forwards them as the owners
// are built, and tests record them.
class SliceViewNeighbours {
public:
    virtual ~SliceViewNeighbours() = default;
    // --- the Heidenhain graphics screen ---
    // Clears its 3-D picture (the back buffer is cleared here).
    virtual void Clear3dImage() {}
    // The 3D-VIEW rows, while its parameter mode is on.
    virtual void HeidTimerTimer() {}
    // --- main window ---
    virtual void BringToolHolderToFront() {}
    // Turning: the tool holder picture to the turning tool's place.
    virtual void MoveTurnToolHolder() {}
    virtual void RedrawTurningView() {}
    // --- billet, tool and shading ---
    // Deliberately empty in the program: the slice view restarts when it
    // takes a billet New Billet has built, whose geometry New Billet has
    // set up already.
    virtual void SetupBilletGeometry() {}
    virtual void ShowSelectedToolImages() {}
    virtual void FitShadingPanelsToBillet() {}
};

// The records the slice view reads and the services it calls.
struct SliceViewParts {
    const HeightGrid& Grid;
    // Billet sizes, ExtraScale and the section window a new billet sets.
    const GraphicsState& Graphics;
    // Image4, the tool's pixel place, ToolDiam, BilletRect, the plan and side
    // view boxes, ZoomScale, and the redraw requests.
    DisplayState& Display;
    const CutState& Cut;  // MaterialCut
    const ToolShape& Tool;
    // Written for a shaped punch: half its size less one.
    int& ToolRadiusPx;
    const ShadingStore& Shading;
    const interpreter::InterpreterState& State;  // ToolPosition, the drawing-import run
    // The machine kind and control, and the windows' switches (View3d,
    // ToolPath, ParameterMode, PostProcess, MachineLink).
    interpreter::InterpreterHost& Host;
    const BilletCulling& Culling;  // ToolPathDrawing
    const MotionHost& Run;         // ProgramRunning
    const MainViewSizes& Sizes;
    // The tool drawn at once at ToolPosition after a full restart.
    MoveDrawing& Drawing;
    const platform::Clock& Clock;
    SliceViewNeighbours& Neighbours;
    // The current punch's shape, when a punch design has given one.
    const PunchShape* Punch = nullptr;
};

// The update's own state between two redraws.
struct SliceUpdateState {
    // Rows the band pass draws also go into the back buffer.
    bool BackBufferPass = false;
    bool ToolDrawnInPass = false;
    int PrevToolRow = 0;
    std::int64_t ToolRowReach = 0;
    // The view has been drawn once (also set at start-up).
    bool SliceViewReady = true;
    // The plan rows the last band pass drew into the band: all of them, or
    // those the changed rows reach.
    int BandRowsDrawn = 0;
};

// The zoom radio group "Redraw Secs": its captions name seconds, but the
// item chosen is a picture scale.
inline constexpr int kZoomItems = 5;
inline constexpr int kZoomStartItem = 4;
float ZoomFactorOfItem(int itemIndex);

class TForm3dSlices {
public:
    explicit TForm3dSlices(const SliceViewParts& parts);
    TForm3dSlices(const TForm3dSlices&) = delete;
    TForm3dSlices& operator=(const TForm3dSlices&) = delete;

    // --- layout ---
    // Band sizes, the depth rise's cap, the row rise, and the working
    // pictures sized to them; the section window taken from the graphics
    // state.
    void FixBitMapSize();
    // FixBitMapSize, then the scale, the origins and the scale text.
    void SetUp3dGraphics();
    // The depth rise of a new billet (at start-up and New Billet).
    void ResetDepthRise() { Geometry.DepthRise = NewBilletDepthRise(p_.Graphics.PlanBilletHeight); }
    // Image4 and the back buffer to the plan panel's size inside its bevel.
    void SizePlanImages();
    // Image4 cleared to the plan background (turning: red, outlined in
    // blue, the turning view over it), and ZoomRect worked out.
    void ClearPlanImage();
    // The zoom radio's item: ViewZoomFactor and ZoomScale.
    void RadioGroup1Click(int itemIndex);

    // --- drawing ---
    // The 3-D band into TempImage (and the back buffer while BackBufferPass
    // is on), with the tool's rows among the material rows; then Image1.
    void DrawSlices3();
    // Plan row r of the tool into the target, as nested centred strips of
    // the tool picture cut short by the footprint's depth.
    void DrawTool(int r, QImage& target);
    // Plan row r of a shaped punch.
    void DrawPunchToolRow(int r, QImage& target);
    // Every row of the tool into the back buffer.
    void ToolTimerTimer();
    // The side slice: the rows from the back up to the tool's row.
    void DrawSideSlices3();
    // The plan picture, each change of depth outlined.
    void DrawPlanSlices3();
    // The stored band n into the back buffer (3-D view only).
    void CopyBandToBackBuffer(int n);

    // --- updates ---
    // The update of the milling views.
    void Timer1Timer();
    // The graphics timer's call: redraws when GraphicsChanged is set and
    // the machine is not a lathe.
    void UpdateTimerTimer();
    // The full restart after a view switch or a new billet.
    void SpeedButton2Click();

    bool View3d() const { return p_.Host.Switches().View3d; }

    // --- the pictures ---
    QImage TempImage;       // band being drawn
    QImage NextTempImage;   // cleared copy of the band
    QImage Image1;          // finished band
    QImage SideView;        // side slice
    QImage PlanView;        // plan picture
    QImage BackColorImage;  // the background, source of cut-through cells
    // The main window's hidden back buffer (the band plus the tool), the
    // same size and place as Image4.
    QImage TurnImage;
    // Where SizePlanImages put Image4 and the back buffer in the plan panel.
    QPoint Image4Place{1, 1};

    SliceGeometry Geometry;
    SliceUpdateState Update;
    // The hidden "Scale = " label.
    std::string LabelScale;
    // The zoom radio's item and the part of Image4 the 3-D picture is
    // stretched into.
    int ZoomItemIndex = kZoomStartItem;
    float ViewZoomFactor = 1.0f;
    QRect ZoomRect;
    int BackgroundColour = platform::kWhite;
    int PlanBackgroundColour = platform::kWhite;

private:
    // A cell's height: BandHeight for the uncut value, else its magnitude.
    std::int32_t CellHeight(int column, int row) const;
    std::int32_t HeightOfCell(std::int32_t cell) const;
    // The first column a row's runs start at.
    int FirstRunColumn() const;
    // The last column the runs walk to, held within the grid's allocation.
    int LastRunColumn() const;
    // visit(l, j, height) for each run [l, j) of plan row i.
    template <typename Visit>
    void WalkRuns(int i, Visit&& visit) const;
    // Clear3dImage: the Heidenhain screen's, and the back buffer outside
    // the parameter mode.
    void Clear3dImage();
    // One tool row by the machine's kind of tool.
    void DrawToolRow(int r, QImage& target);
    bool PunchShapeTool() const;
    bool Turning() const { return p_.Host.TurningMode(); }
    // The shading pictures as 32-bit pictures.
    const QImage& Gradient1() { return gradient1_.Of(p_.Shading.Gradient1Panel.Picture); }
    const QImage& Gradient2() { return gradient2_.Of(p_.Shading.Gradient2Panel.Picture); }
    const QImage& Gradient3() { return gradient3_.Of(p_.Shading.Gradient3Panel.Picture); }
    const QImage& PlanImage() { return planImage_.Of(p_.Shading.ScrollPlanImage.Picture); }
    // The floors and walls a cut lays open, by depth (see cut_shades.h).
    const CutShades& Shades() {
        cutShades_.Update(Gradient2(), Gradient3(), Geometry.BandHeight);
        return cutShades_;
    }
    // The walls on plan row i's run [l, j) of height o. Where the cell the
    // row in front (i + 1) draws over a column stands lower, that column's
    // front face shows above it: it is the far or the side wall of a cut,
    // and takes the wall shade instead of the side-face picture, from the
    // top down to the lower cell's height. visit(l', j', height) for each
    // stretch whose cells in front are lower and of one height. Where
    // nothing stands in front (the front row, columns beside the grid) the
    // face is the billet's own and keeps the side-face picture.
    template <typename Visit>
    void WalkWalls(int i, int l, int j, std::int32_t o, Visit&& visit) const;
    // Image4 changed: the views showing it repaint.
    void Image4Changed() { ++p_.Display.Revision; }

    // A run [L, J) of one plan row with the column V of TempImage it
    // starts at, and the row of TempImage from which the rows drawn after
    // it in a pass certainly cover all its columns (see PlanPassRuns).
    struct Run {
        int L = 0, J = 0;
        std::int32_t Height = 0;
        int V = 0;
        std::int32_t Covered = std::numeric_limits<std::int32_t>::max();
    };
    // Appends the runs of plan row i.
    void CollectRuns(int i, std::vector<Run>& runs) const;
    // What one band pass draws. Rows are the band's pixel rows [Top,
    // Bottom): a plan row whose pixels miss them is passed over, and its
    // copies are cut to them, which gives those rows exactly what a whole
    // pass gives (the rows outside keep what they hold).
    struct RowWindow {
        std::int64_t Top = std::numeric_limits<int>::min();
        std::int64_t Bottom = std::numeric_limits<int>::max();
    };
    struct BandPass {
        bool Band = true;         // into TempImage, then Image1
        RowWindow BandRows;
        bool ToolAmongRows = true;  // the tool's rows start the back buffer pass
        RowWindow BackRows;       // band rows of the back buffer pass
    };
    void DrawBand(const BandPass& pass);
    // Each plan row of a pass: its base line in the band and the pictures
    // it is drawn into.
    static constexpr unsigned kIntoBand = 1, kIntoBack = 2;
    struct PassRows {
        std::vector<std::int32_t> Base;
        std::vector<unsigned> Into;
    };
    // The runs of the rows a pass draws, each with the row from which the
    // rows drawn after it cover it (passRuns_, by passRowRuns_).
    void PlanPassRuns(const PassRows& rows, int sourceWidth, int sourceHeight);
    // The band again where the stamps changed rows since the last pass (see
    // slice_changed_rows.cpp); the whole band when anything else changed.
    void DrawChangedRows();
    // The back buffer pass cut to the rows the tool's picture covers.
    void DrawToolAmongRows();
    // The band's pixel rows the tool's picture covers, all its plan rows
    // together.
    RowWindow ToolPictureRows();
    // What the band in TempImage and Image1 was drawn from, besides the
    // cells; a pass of the changed rows alone needs all of it unchanged.
    struct BandSource {
        SliceGeometry Geometry;
        std::int32_t FullHeight = 0;
        std::uint64_t GridGeneration = 0;
        int GridWidth = 0, GridHeight = 0;
        std::int64_t Temp = 0, Band = 0, Gradient2 = 0, Gradient3 = 0, Plan = 0, Back = 0;
        int Background = 0;
        bool operator==(const BandSource&) const = default;
    };
    BandSource CurrentBandSource();
    // After a whole pass: the band's source and each plan row's tallest
    // height, by which a later pass finds the rows a change reaches.
    void KeepBandSource();
    std::int32_t TallestOfRow(int i) const;

    SliceViewParts p_;
    Rgb32View gradient1_, gradient2_, gradient3_, planImage_;
    CutShades cutShades_;
    // A pass's rows and runs, kept to be reused by the next pass.
    struct RowRuns {
        std::size_t First = 0, Count = 0;
    };
    PassRows passRows_;
    std::vector<Run> passRuns_;
    std::vector<RowRuns> passRowRuns_;
    std::vector<unsigned> behindInto_;
    // Per column of TempImage, the picture rows [top, bottom) the rows
    // already planned certainly cover.
    std::vector<std::int32_t> coverTop_, coverBottom_;
    // The band's source as the last pass left it (nothing kept: the next
    // pass of changed rows draws the whole band), and the tallest height
    // each plan row had then.
    std::optional<BandSource> bandSource_;
    std::vector<std::int32_t> rowTallest_;
    // The grid's change number the band was drawn at.
    std::uint64_t bandChanges_ = 0;
};

}  // namespace trunovo::motion
