/*
 * Writes the entry panel's typed values into one entity, or adds the next line of a polyline from
 * them. Both edit functions choose by entity type which stored points, radius or angle to change,
 * then let FinishEdit bring the derived values in step. Checked fields are read before the entity
 * is written, so a refusal leaves it unchanged. A false result tells the caller that there is
 * nothing new to show.
 */
#include "design/transform/typed_values.h"

#include <cmath>
#include <optional>
#include <utility>

#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/model/design_text.h"

namespace trunovo::design {
namespace {

// Angles are typed in degrees, while the sines and cosines here take radians: 90 becomes about
// 1.571.
constexpr float kDegree = shared::kPi / 180.0f;

float Typed(const PanelControl& field) { return TextToFloatOrZero(field.Text); }

std::optional<float> Checked(DesignModel& model, const PanelControl& field) {
    return TextToFloatChecked(field.Text, model.Messages());
}

// A coordinate that is no number counts as 0 and so lands on the datum: with the datum at X 25, a
// typed 10 gives 35 and unreadable text gives 25.
shared::Point2 TypedPoint(const DesignModel& model, const PanelControl& x, const PanelControl& y) {
    return {Typed(x) + model.ActiveDatumPoint.X, Typed(y) + model.ActiveDatumPoint.Y};
}

void SetStart(TGeom& g, shared::Point2 p) {
    g.StartX = p.X;
    g.StartY = p.Y;
}
void SetEnd(TGeom& g, shared::Point2 p) {
    g.EndX = p.X;
    g.EndY = p.Y;
}

bool IsTraverseOrLead(int type) {
    return type == geom_type::LinearTraverse || type == geom_type::FastTraverse ||
           (type >= geom_type::LeadInLeft && type <= geom_type::LeadOutRight);
}
bool IsPointLike(int type) {
    return type == geom_type::Point || type == geom_type::Datum || type == geom_type::ActiveDatum ||
           type == geom_type::FillSeed;
}

// The larger of the two := the other + extent.
void Extend(float& a, float& b, float extent) {
    // The smaller value stays fixed: a = 10, b = 4 and extent 20 give a = 24, b = 4. When both are
    // equal, b is the one that moves.
    if (a > b)
        a = b + extent;
    else
        b = a + extent;
}

// The pair placed at centre ± half its extent, in the order it had.
void CentreOn(float& a, float& b, float centre) {
    // The half extent has to be taken before either value is overwritten. For a = 10, b = 4 and
    // centre 0 it is 3, giving a = 3, b = -3.
    const float half = std::fabs(b - a) / 2;
    if (a <= b) {
        a = centre - half;
        b = centre + half;
    } else {
        a = centre + half;
        b = centre - half;
    }
}

// A picture or billet square sized in turning: the Radius edit is its X
// start, Length its X extent and Angle its height.
bool SizePictureForTurning(DesignModel& model, TGeom& g) {
    const EntryPanel& e = model.Entry;
    const std::optional<float> x = Checked(model, e.Radius);
    // Nothing has been written to the entity yet, so it is left whole when the X start is no
    // number.
    if (!x) return false;
    const int type = g.GeomType;
    const float length = Typed(e.LengthEdit);
    const float height = Typed(e.AngleEdit);
    g.StartX = *x;
    if (type == geom_type::BilletItem || type == geom_type::ChuckItem) {
        // Billet and chuck extend from their start towards smaller X: start 100 and length 30 put
        // the end at 70.
        g.EndX = g.StartX - length;
    } else {
        g.EndX = g.StartX + length;
        if (g.StartX <= g.EndX)
            g.EndX = g.StartX + length;
        else
            g.StartX = g.EndX + length;
    }
    if (type == geom_type::BilletItem || type == geom_type::ChuckItem || type == geom_type::InternalTurnTool ||
        type == geom_type::BilletSquare) {
        // These grow evenly about the middle they already have: MidY 10 and height 40 give -10 and
        // 30. The pictures in the next branch keep their lower edge instead.
        g.StartY = g.MidY - height / 2;
        g.EndY = g.MidY + height / 2;
    } else if (type == geom_type::ExternalTurnTool || type == geom_type::MiscItem || type == geom_type::PunchTool) {
        Extend(g.StartY, g.EndY, height);
    }
    return true;
}

// The same in milling: the Radius edit is the end depth.
bool SizePictureForMilling(DesignModel& model, TGeom& g) {
    const EntryPanel& e = model.Entry;
    const std::optional<float> depth = Checked(model, e.Radius);
    if (!depth) return false;
    g.EndDepth = *depth;
    // The smaller X and the smaller Y stay where they are, so the picture grows from that corner.
    Extend(g.StartX, g.EndX, Typed(e.LengthEdit));
    Extend(g.StartY, g.EndY, Typed(e.AngleEdit));
    return true;
}

// The typed centre (checked, no datum): nothing when either is no number.
std::optional<shared::Point2> CheckedCentre(DesignModel& model) {
    // Both fields are read before either result is tested, so two bad fields are both reported.
    const std::optional<float> x = Checked(model, model.Entry.CentreXedit);
    const std::optional<float> y = Checked(model, model.Entry.CentreYEdit);
    if (!x || !y) return std::nullopt;
    return shared::Point2{*x, *y};
}

// The order of the tests matters: the number comes from typed text, and Geom is asked only once
// IsEntity has accepted it.
bool Editable(const DesignModel& model, int n) { return model.Entities.IsEntity(n) && !model.Geom(n).Fixed; }

// The derived values of the edited entity, pictures' aspect first and the
// billet pictures of the other planes last.
void FinishEdit(DesignModel& model, int n) {
    const int type = model.Geom(n).GeomType;
    if (IsBitmapItem(type)) KeepBitmapAspect(model, n);
    // Exactly one of the three updates runs; pictures, points and datums take the last.
    if (IsArcType(type))
        UpdateArcGeom(model, n);
    else if (IsCircleType(type))
        UpdateCircleGeom(model, n);
    else
        UpdateGeomDerived(model, n);
    if (type == geom_type::BilletItem) SyncBilletViews(model, n);
}

}  // namespace

bool EditByStartGo(DesignModel& model, int n) {
    if (!Editable(model, n)) return false;
    TGeom& g = model.Geom(n);
    const EntryPanel& e = model.Entry;
    const int type = g.GeomType;
    const shared::Point2 start = TypedPoint(model, e.StartPointX, e.StartPointY);
    const shared::Point2 end = TypedPoint(model, e.EndPointX, e.EndPointY);
    if (IsTraverseOrLead(type) || type == geom_type::Rectangle) {
        SetStart(g, start);
        SetEnd(g, end);
    } else if (IsPointLike(type)) {
        // Start, end and middle of a point-like entity coincide, so they are all set together.
        SetStart(g, start);
        SetEnd(g, start);
        g.MidX = start.X;
        g.MidY = start.Y;
        g.StartAngle = Typed(e.AngleEdit) * kDegree;
    } else if (IsBitmapItem(type) || type == geom_type::BilletSquare) {
        const bool sized = model.TurningMode() ? SizePictureForTurning(model, g) : SizePictureForMilling(model, g);
        // Returns before FinishEdit, as the sizing has changed nothing when it fails.
        if (!sized) return false;
    } else if (IsArcType(type)) {
        g.Radius = Typed(e.Radius);
        SetStart(g, start);
        SetEnd(g, end);
        // Ends that meet make a full circle, which no chord places: its
        // centre stays.
        const bool meet = std::fabs(start.X - end.X) <= model.JoinTolerance &&
                          std::fabs(start.Y - end.Y) <= model.JoinTolerance;
        if (!meet) {
            shared::PlaneGeometry& scratch = model.PrepareArcScratch();
            // The typed radius and ends decide the centre, replacing the old one. With ends 6
            // apart and radius 5 it lies 4 from the chord's middle, on the side given by the arc's
            // direction.
            scratch.ArcCentreFromChord(IsClockwiseFamily(type), g.Radius, start.X, start.Y, 0, end.X, end.Y, 0);
            g.CentreX = scratch.ArcCentre.X;
            g.CentreY = scratch.ArcCentre.Y;
        }
    } else if (IsCircleType(type)) {
        // Only the radius is taken here; a circle's centre is set by the GO beside the end point.
        g.Radius = Typed(e.Radius);
    }
    FinishEdit(model, n);
    return true;
}

bool EditByEndGo(DesignModel& model, int n) {
    if (!Editable(model, n)) return false;
    TGeom& g = model.Geom(n);
    const EntryPanel& e = model.Entry;
    const int type = g.GeomType;
    if (IsTraverseOrLead(type)) {
        g.StartAngle = Typed(e.AngleEdit) * kDegree;
        const float length = Typed(e.LengthEdit);
        // The start stays fixed and the end swings round it: length 10 at 90 degrees puts the end
        // 10 above the start.
        g.EndX = g.StartX + length * std::cos(g.StartAngle);
        g.EndY = g.StartY + length * std::sin(g.StartAngle);
    } else if (type == geom_type::Rectangle || type == geom_type::BilletSquare) {
        const std::optional<float> width = Checked(model, e.LengthEdit);
        const std::optional<float> height = Checked(model, e.AngleEdit);
        const std::optional<shared::Point2> centre = CheckedCentre(model);
        if (!width || !height || !centre) return false;
        // The size must be set before the centring, because CentreOn takes the extent from the
        // pair itself. X from 0 to 10 with width 20 and centre 50 becomes 0 to 20, then 40 to 60.
        // Whichever end was the larger remains so.
        Extend(g.StartX, g.EndX, *width);
        Extend(g.StartY, g.EndY, *height);
        CentreOn(g.StartX, g.EndX, centre->X);
        CentreOn(g.StartY, g.EndY, centre->Y);
    } else if (IsPointLike(type)) {
        const shared::Point2 p = TypedPoint(model, e.EndPointX, e.EndPointY);
        SetStart(g, p);
        SetEnd(g, p);
        g.MidX = p.X;
        g.MidY = p.Y;
    } else if (IsBitmapItem(type)) {
        const std::optional<shared::Point2> centre = CheckedCentre(model);
        if (!centre) return false;
        // The picture keeps its size and only changes place.
        CentreOn(g.StartX, g.EndX, centre->X);
        CentreOn(g.StartY, g.EndY, centre->Y);
    } else if (IsArcType(type)) {
        const shared::Point2 centre = TypedPoint(model, e.CentreXedit, e.CentreYEdit);
        g.CentreX = centre.X;
        g.CentreY = centre.Y;
        // Radius and both angles are kept, so the arc moves as a whole and its ends are worked out
        // again from the new centre. Centre (10, 0), radius 5 and start angle 0 put the start at
        // (15, 0).
        g.StartX = centre.X + g.Radius * std::cos(g.StartAngle);
        g.StartY = centre.Y + g.Radius * std::sin(g.StartAngle);
        g.EndX = centre.X + g.Radius * std::cos(g.EndAngle);
        g.EndY = centre.Y + g.Radius * std::sin(g.EndAngle);
    } else if (IsCircleType(type)) {
        g.Radius = Typed(e.Radius);
        const shared::Point2 centre = TypedPoint(model, e.CentreXedit, e.CentreYEdit);
        g.CentreX = centre.X;
        g.CentreY = centre.Y;
        g.StartAngle = Typed(e.AngleEdit) * kDegree;
    }
    FinishEdit(model, n);
    return true;
}

bool ContinuePolylineByGo(DesignModel& model) {
    if (model.Modes.DrawTool != draw_tool::MultipleLines || !model.Modes.FirstPointTaken) return false;
    EntryPanel& e = model.Entry;
    const std::optional<float> x = Checked(model, e.EndPointX);
    const std::optional<float> y = Checked(model, e.EndPointY);
    if (!x || !y) return false;
    // The typed end is taken as it stands: the datum is not added here.
    const shared::Point2 end{*x, *y};
    // The line needs the old LastPoint, so this comes before LastPoint takes the new end. From (0,
    // 0), typing 10 and 5 draws to (10, 5), and the next GO draws on from there.
    AddTraverse(model, model.Clicks.LastPoint, end);
    // The text itself is copied, so the start fields show exactly what was typed.
    e.StartPointX.Text = e.EndPointX.Text;
    e.StartPointY.Text = e.EndPointY.Text;
    model.Clicks.LastPoint = end;
    return true;
}

}  // namespace trunovo::design
