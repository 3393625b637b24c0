#pragma once
// Area clearing by parallel rows. A row is a straight scan line across the
// listed shape's bounds; its crossings with the shape's boundary split it
// into segments, and the segments that lie in material become traverses of
// the drawing (tool-path mode) or are stamped into the part model (with a
// step of under one pixel of the simulation graphics).
//
// Every generator reads ToolpathList (the group's entities), CurrentGroup
// (the group head, model.Clicks.CurrentGroup) and the flags below, appends
// its passes after the last entity and ends with a repaint. The scan line
// itself is a temporary traverse that is removed again; the intersection
// kernel runs in ExtendIntersect mode alone while the rows are scanned and
// its mode is put back afterwards.
#include <functional>

#include "design/model/design_model.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// The switches the automatic tool paths and the part model set before each
// row generator runs.
struct AreaClearingState {
    // Set: the generators add passes (automatic tool paths); clear: they
    // stamp the part model.
    bool ToolpathMode = false;
    // The group is an inside shape (its inside is material to remove);
    // clear for an outside shape (the material around it goes).
    bool InsideGroup = false;
    // Some inside 3D shape reaches lower than every outside one
    // (FindLowerInsideShape).
    bool LowerInsideShape = false;
};

// Where the part model's rows go. The carving implements it; the tool-path
// mode needs none.
class RowStamps {
public:
    virtual ~RowStamps() = default;
    // Pixels of the simulation graphics per drawing unit.
    virtual float GraphicsScale() const = 0;
    // The cells of one row at height y between two X values lowered to the
    // depth (milling), or the row's pixels copied into the part picture.
    virtual void StampRow(float depth, float xEnd, float y, float xStart) = 0;
    // The lathe column of x set to the radius y (outer or bore by
    // InsideGroup).
    virtual void StampLatheColumn(float y, float x) = 0;
};

// A generator stops after this many rows with message kMsgTooManyRows: a
// tiny step over a large shape (or a huge scale) would otherwise fill the
// drawing and the memory.
inline constexpr int kMaxClearingRows = 20000;
// Message shown (with the step) when a step is not above 0.
inline constexpr int kMsgNoRowStep = 689;
// Message shown (with the row limit) when the rows stop at the limit.
inline constexpr int kMsgTooManyRows = 706;
// The retract of the turning passes, drawing units.
inline constexpr float kTurningRetract = 4.0f;
// The smallest cut depth of the turning rows.
inline constexpr float kMinTurningCutDepth = 0.1f;

struct ClearRowsContext {
    DesignModel& Model;
    // Messages of the kernel (kept quiet) and of the generators.
    const shared::MessageTable& Messages;
    AreaClearingState& State;
    // The part model's stamps; nullptr while only tool paths are made.
    RowStamps* Stamps = nullptr;
    // The drawing's repaint; nothing without a window.
    std::function<void()> Redraw;
};

// Milling, every pocket group: vertical rows at x ascending from min X + 2
// x DrawingTolerance, step = the OffsetEdit (tool radius). Bounds: the
// billet square, else the shape's extremes. Passes: inside group the
// crossing pairs from the bottom; outside group the columns below the
// shape, then above it, then between its inner crossings. Every pass gets
// Group := CurrentGroup, the head's EndDepth and Reverse set.
void ClearRowsMilling(const ClearRowsContext& c);

// Turning, short shapes; and the turning part model: vertical rows from
// the shape's min X (extremes only), step = the tool entity's CutDepth (at
// least 0.1), or one pixel (1 / GraphicsScale) for the part model. Passes:
// one segment per row from min Y (inside) or max Y (outside) to the lowest
// crossing; Group and the head's EndDepth. Part model: StampLatheColumn
// with the lowest crossing.
void ClearRowsFacing(const ClearRowsContext& c);

// Turning, long shapes: horizontal rows at y ascending (scanned 0.02 above
// the row so that a row through a vertex is not met at the vertex), step =
// the tool entity's CutDepth, raised to 0.1 in the tool entity when below.
// Bounds: the billet square, else the extremes.
// Passes: the main sweep with positioning points, cuts, retracts by
// kTurningRetract and fast returns, the pocket sweeps beyond the first
// crossing pair, and the two closing moves that carry the head's RoleTag.
void ClearRowsTurning(const ClearRowsContext& c);

// Milling part model: horizontal rows at y ascending, step 0.9 /
// GraphicsScale, crossings by X ascending, stamped through c.Stamps with
// the head's EndDepth. Bounds: the billet square, else the last misc
// picture on the first listed entity's layer widened by 1. Nothing
// happens without stamps or bounds.
void ClearRowsHorizontal(const ClearRowsContext& c);

// The turning tool paths' choice of generator by the extremes left by the
// last measurement: rows along X (ClearRowsTurning) when the shape is
// longer than half its height, else ClearRowsFacing.
bool UseTurningRows(const ProfileExtremes& e);

}  // namespace trunovo::design
