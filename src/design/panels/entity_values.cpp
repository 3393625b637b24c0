/*
 * Copies one entity's stored values into the texts of the entry panel and the cutting-data record.
 * ShowGeomValues writes the geometry, chooses the cycle by the entity's type name and loads that
 * cycle's template. ShowCuttingDataOfGeom writes the machining values and also moves model state
 * to match the entity: the feed/fast switch, the picture group and the layer. Both can write the
 * Radius field, so the later call decides what it shows.
 */
#include "design/panels/entity_values.h"

#include <cmath>

#include "design/model/model_operations.h"
#include "design/post/cnc_number_format.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/text_clean.h"

namespace trunovo::design {
namespace {

// Entity angles are kept in radians; 1.5707963 shows as 90.
float Degrees(float radians) { return radians * 180.0f / 3.14159265f; }

// Shapes shown by their size and middle rather than their ends.
bool IsBoxType(int t) { return t == geom_type::Rectangle || (t >= 8 && t <= 13) || t == 25 || t == 29; }

// The picture group of a picture item's type; -1 for other types.
int PictureGroupOf(int type) {
    switch (type) {
        case geom_type::BilletItem: return bitmap_group::Billet;
        case geom_type::ChuckItem: return bitmap_group::Chuck;
        case geom_type::ExternalTurnTool: return bitmap_group::ExternalTurn;
        case geom_type::InternalTurnTool: return bitmap_group::InternalTurn;
        case geom_type::MillingTool: return bitmap_group::MillingTool;
        case geom_type::PunchTool: return bitmap_group::PunchNibble;
        case geom_type::MiscItem: return bitmap_group::Misc;
        default: return -1;
    }
}

}  // namespace

std::string EntityValues::PanelNumber(float value) const {
    return FormatCncNumber(c_.Numbers.Aligned(value), c_.Model.Writer);
}

void EntityValues::ShowGeomValues(int n) {
    DesignModel& m = c_.Model;
    if (!m.Entities.IsEntity(n)) return;
    const TGeom& g = m.Geom(n);
    EntryPanel& e = m.Entry;
    const shared::Point2 datum = m.ActiveDatumPoint;
    // An entity starting at X 30 with the active datum at X 10 shows 20.
    e.StartPointX.Text = PanelNumber(g.StartX - datum.X);
    e.StartPointY.Text = PanelNumber(g.StartY - datum.Y);
    e.EndPointX.Text = PanelNumber(g.EndX - datum.X);
    e.EndPointY.Text = PanelNumber(g.EndY - datum.Y);
    // Written for every type first; the box branch below puts a size into this field instead, so
    // it has to come later.
    e.AngleEdit.Text = PanelNumber(Degrees(g.StartAngle));
    e.CentreXedit.Text = PanelNumber(g.CentreX - datum.X);
    e.CentreYEdit.Text = PanelNumber(g.CentreY - datum.Y);
    e.StartangleEdit = PanelNumber(Degrees(g.StartAngle));
    e.endangleEdit = PanelNumber(Degrees(g.EndAngle));
    if (IsLineType(g.GeomType)) e.LengthEdit.Text = PanelNumber(shared::PointDistance(g.StartX, g.StartY, g.EndX, g.EndY));
    if (IsBoxType(g.GeomType)) {
        // Width and height, and the middle in drawing coordinates: the
        // box is typed in again that way.
        e.LengthEdit.Text = PanelNumber(std::fabs(g.StartX - g.EndX));
        e.AngleEdit.Text = PanelNumber(std::fabs(g.StartY - g.EndY));
        // No datum is subtracted here. A box from X 10 to 50 shows 30, and one from Y 40 down to 0
        // shows 40 - 20 = 20.
        e.CentreXedit.Text = PanelNumber(g.StartX + (g.EndX - g.StartX) / 2);
        e.CentreYEdit.Text = PanelNumber(g.StartY - (g.StartY - g.EndY) / 2);
        // The field has two meanings for a box, the start X in turning mode and the end depth
        // otherwise; LayoutEditedPicture orders and captions it to suit.
        e.Radius.Text = PanelNumber(m.TurningMode() ? g.StartX : g.EndDepth);
    }
    e.GeomPosEdit = std::to_string(g.ChainNumber);
    // Must precede the template load, which goes by the list's Text. When no cycle matches, the
    // template of the cycle already chosen is loaded.
    SelectCycleOfGeom(n);
    c_.Templates.LoadCycleTemplate(c_.Templates.State().ListOfCycles.Text);
}

void EntityValues::SelectCycleOfGeom(int n) {
    if (!c_.Model.Entities.IsEntity(n)) return;
    const std::string name = shared::UpperAscii(c_.Model.Geom(n).TypeName.Text());
    CycleList& list = c_.Templates.State().ListOfCycles;
    for (std::size_t i = 0; i < list.Items.size(); ++i) {
        if (shared::UpperAscii(list.Items[i]) != name) continue;
        list.ItemIndex = static_cast<int>(i);
        // Text takes the list's own spelling, not the entity's, so it always agrees with the item
        // at ItemIndex.
        list.Text = list.Items[i];
    }
}

void EntityValues::ShowCuttingDataOfGeom(int n) {
    DesignModel& m = c_.Model;
    if (!m.Entities.IsEntity(n)) return;
    const TGeom& g = m.Geom(n);
    shared::CuttingData& d = m.Cutting();
    // The tool number and spindle speed are stored as text and copied unchanged; the numeric
    // fields go through PanelNumber.
    d.ToolNumberEdit = g.ToolNumber.Text();
    d.FeedRateEdit = PanelNumber(g.FeedXY);
    d.FeedRateZEdit = PanelNumber(g.FeedZ);
    d.SpindleSpeedEdit = g.SpindleText.Text();
    d.StartDepthEdit = PanelNumber(g.StartDepth);
    d.EndDepthEdit = PanelNumber(g.EndDepth);
    d.RetractEdit = PanelNumber(g.Retract);
    d.CutDepthEdit = PanelNumber(g.CutDepth);
    d.DepthOfCutOnZEdit = PanelNumber(g.DepthOfCutZ);
    d.DepthOfCutOnXEdit = PanelNumber(g.DepthOfCutX);
    d.DepthOfCutOnYEdit = PanelNumber(g.DepthOfCutY);
    d.ThreadAngleEdit = PanelNumber(g.ThreadAngle);
    d.ThreadFinishAllowanceEdit = PanelNumber(g.ThreadFinishAllowance);
    d.ThreadFirstPassDepthEdit = PanelNumber(g.ThreadFirstPassDepth);
    d.XfinishCutEdit = PanelNumber(g.XFinishCut);
    d.YfinishCutedit = PanelNumber(g.YFinishCut);
    d.ZfinishCutedit = PanelNumber(g.ZFinishCut);
    d.InitialDepthEdit = PanelNumber(g.InitialDepth);
    d.PitchEdit = PanelNumber(g.Pitch);
    d.ThreadFinishPassEdit = PanelNumber(g.ThreadFinishPass);
    d.PeckingDepthEdit = PanelNumber(g.PeckingDepth);
    d.SurfaceSpindleSpeedEdit = PanelNumber(g.SurfaceSpeed);
    d.MaxSpindleSpeedEdit = PanelNumber(g.MaxSpindle);
    d.StepOverValueEdit = PanelNumber(g.StepOver);
    d.ThreadChamferEdit = PanelNumber(g.ThreadChamfer);
    d.ThreadMinCutDepthEdit = PanelNumber(g.ThreadMinCutDepth);
    d.ThreadDepthEdit = PanelNumber(g.ThreadDepth);
    d.PercentageCutEdit = PanelNumber(g.PercentageCut);
    // Replaces the depth or start X that ShowGeomValues may have put here for a box.
    m.Entry.Radius.Text = PanelNumber(g.Radius);
    // Only the two traverse types move the switch; an arc, for example, leaves it as it was. In
    // the same way a type without a picture group leaves BitMapGroup alone.
    if (g.GeomType == geom_type::FastTraverse) m.RapidDrawing = true;
    if (g.GeomType == geom_type::LinearTraverse) m.RapidDrawing = false;
    if (const int group = PictureGroupOf(g.GeomType); group >= 0) m.BitMapGroup = group;
    SelectLayerByName(m, g.Layer.Text());
    // Called last so that the window shows the complete record; with no callback set, only the
    // record changes.
    if (ShowCuttingData) ShowCuttingData();
}

}  // namespace trunovo::design
