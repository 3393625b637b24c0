#pragma once
// The drawn part carved into the simulator's billet: the tagged 3D shapes
// are scanned row by row (about one pixel of the simulation graphics
// apart) and each row lowers the cells of the milling height grid, sets the
// columns of the lathe profile, or, while a part picture is saved, copies
// its pixels of the drawing image into the part picture.
#include <QImage>

#include <functional>

#include "design/clearing/clear_rows.h"
#include "design/clearing/shape_heads.h"
#include "design/model/design_model.h"
#include "design/panels/panel_commands.h"
#include "design/view/drawing_redraw.h"
#include "motion/billet/height_grid.h"
#include "motion/turning/lathe_profile.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// The simulator's billet the part model is carved into.
struct PartModelTarget {
    motion::HeightGrid& Grid;
    motion::LatheProfile& Lathe;
    // Pixels per millimetre of the simulation graphics.
    const float& GraphicsScale;
    // The settings' billet shifts (X, Y), added to drawing coordinates.
    const shared::Point3& BilletShift;
    // The side-view billet's height in pixels: the value of an uncut cell.
    const int& UncutHeight;
    // The 3D views' redraw request (the slice window's "Graphics" box).
    bool& GraphicsChanged;
};

struct PartCarvingContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    AreaClearingState& Clearing;
    // PicturesOnly, the drawing-to-screen mapping of the picture copy.
    DrawingRedraw& Redraw;
    // The selection cleared after the carving.
    ModeButtons& Modes;
    PartModelTarget Target;
    // The design window's drawing image; nullptr without a window (the
    // picture copy then copies nothing).
    std::function<QImage*()> DrawingImage;
    // The drawing's repaint after the selection is cleared.
    std::function<void()> Repaint;
};

class PartCarving final : public RowStamps {
public:
    explicit PartCarving(const PartCarvingContext& context) : c_(context) {}

    // Turning: the outside shapes set the outer radius of every lathe
    // column they span, then the inside shapes set the bore.
    void CarveTurningModel();
    // Milling: every inside and outside shape group carved into the height
    // grid (or the part picture while PicturesOnly), by the MultiParts and
    // LowerInsideShape rules; the selection cleared unless PicturesOnly;
    // the 3D views asked to redraw.
    void AutoToolpathGroupsA();

    // The picture the rows are copied into while PicturesOnly; the size of
    // the drawing image, white where no row was copied. The shape-picture
    // draft saves it.
    QImage& PartPicture() { return picture_; }
    const QImage& PartPicture() const { return picture_; }

    // --- RowStamps ---
    // The simulation's pixels per millimetre; for a part picture the
    // drawing image's pixels per drawing unit, so that every row of the
    // image under the part is copied.
    float GraphicsScale() const override;
    // Cells from the column of xStart to that of xEnd in the row of y set
    // to uncut - round(|depth| x scale) (not below 0) where that is lower;
    // cells outside the grid are skipped.
    void StampRow(float depth, float xEnd, float y, float xStart) override;
    // Column round((|x| + shift X - datum X) x scale): its outer or bore
    // value := 2 x |round(scale x (y - datum Y))|, set even when larger,
    // and marked changed.
    void StampLatheColumn(float y, float x) override;

private:
    PartCarvingContext c_;
    QImage picture_;
};

}  // namespace trunovo::design
