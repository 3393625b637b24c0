#pragma once
// Where the oblique view puts the billet: how high a band of material
// stands, how far each plan row is shifted right and down from the row
// behind it, where grid column 0 of plan row 0 lands in the main picture,
// and which part of the grid is drawn. The Heidenhain graphics screen and
// the rotate and zoom buttons read and change the same numbers, so they are
// one record rather than the slice view's private state.
namespace trunovo::motion {

// The part of the height grid the views draw: first and last column, first
// and last row, all inclusive.
struct SectionWindow {
    int FirstColumn = 0;
    int FirstRow = 0;
    int LastColumn = 0;
    int LastRow = 0;
    bool operator==(const SectionWindow&) const = default;
};

struct SliceGeometry {
    // The side-view height of uncut material, in pixels.
    int BandHeight = 0;
    // Plan rows of the billet; at least 2.
    int BandRows = 2;
    // How many pixels the front plan row stands below the back row.
    int DepthRise = 100;
    // DepthRise, or 0 while the side view is selected, so that all rows
    // stand on one base line there.
    int RowRise = 100;
    // Pixels each plan row is shifted to the right of the row behind it.
    float ObliqueShift = 0.4f;
    float SliceScale = 1.0f;
    // Where grid column 0 of plan row 0 meets the band's base line in
    // Image4.
    int OriginX = 0;
    int OriginY = 0;
    // The Heidenhain 3D-VIEW's own left origin, and its use of every second
    // plan row.
    int HeidenhainOriginX = 0;
    int HeidenhainRowStep = 2;
    // Pixels left free under the band in the back buffer.
    int BottomMargin = 20;
    SectionWindow Window;
    bool operator==(const SliceGeometry&) const = default;
};

// The depth rise a new billet starts with: the plan height rounded down to
// a multiple of 20, less 20.
inline int NewBilletDepthRise(int planBilletHeight) { return planBilletHeight / 20 * 20 - 20; }

// The main window's panels the slice view draws for, until the main
// window's layout sets them: the plan panel with its bevel (Image4 and its
// back buffer fill the panel inside the bevel) and the simulation panel.
struct MainViewSizes {
    int PlanViewPanelWidth = 802;
    int PlanViewPanelHeight = 602;
    int PlanViewPanelBevel = 1;
    int SimPanelWidth = 802;
    int SimPanelHeight = 602;
};

}  // namespace trunovo::motion
