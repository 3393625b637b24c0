/*
 * Arranges the entry panel's labels and edits from left to right for the mode button that is down.
 * SetupEntryPanel picks the layout method; a caption is set before the fields after it are placed,
 * because SetLabel changes the label's width and each position builds on the right edge before it.
 * Edit mode first blanks the panel, then chooses its fields by the type of the last entity in the
 * tool path list. The other modes do not blank it, so fields shown earlier stay visible until
 * something hides them.
 */
#include "design/panels/entry_panel_layout.h"

#include "shared/text/text_tests.h"

namespace trunovo::design {
namespace {

// Label captions by message number.
constexpr int kStartPoint = 471, kEndPoint = 472, kFirstPoint = 473, kNextPoint = 474, kPoint = 475,
              kPointOnCircle = 476, kMoveFrom = 477, kBasePoint = 478, kMoveTo = 479, kMirrorCentre = 480,
              kRotateAbout = 481, kRotateAngle = 482, kFirstCorner = 483, kSecondCorner = 484, kDragWindow = 485,
              kEditStart = 486, kEditEnd = 487, kNothingListed = 488, kAngle = 489, kLength = 490, kDiameter = 491,
              kWidth = 492, kHeight = 493, kDepth = 494, kRadius = 544;

constexpr int kGap = 6;

// The control before must already have its final position and width, as later changes to it do not
// carry over.
void After(PanelControl& control, const PanelControl& before) { control.Left = before.Right() + kGap; }

// Rectangle is left out, unlike in the box test of the entity values, because LayoutEditMode gives
// it a branch of its own. The numbers themselves have to agree with that test.
bool IsPictureFamily(int t) { return (t >= 8 && t <= 13) || t == 25 || t == 29; }

}  // namespace

// Sets the width along with the text, so call it before placing anything to the right. Without a
// TextWidth callback a character counts as 7 pixels, making a five-letter caption 35 wide.
void EntryPanelLayout::SetLabel(PanelControl& label, int number) {
    label.Message = number;
    label.Text = c_.Messages.Text(number);
    label.Width = TextWidth ? TextWidth(label.Text) : 7 * static_cast<int>(label.Text.size());
}

// The first control is shown but not moved, so the caller must have placed it. The list order is
// the screen order: if the first ends at 100, the next starts at 106, and so on from each right
// edge.
void EntryPanelLayout::Chain(PanelControl& first, std::initializer_list<PanelControl*> following) {
    first.Visible = true;
    const PanelControl* before = &first;
    for (PanelControl* control : following) {
        After(*control, *before);
        control->Visible = true;
        before = control;
    }
}

void EntryPanelLayout::ShowStartPointFields() {
    EntryPanel& e = c_.Model.Entry;
    e.StartPointLabel.Visible = e.StartPointX.Visible = e.StartPointY.Visible = true;
}

void EntryPanelLayout::ShowEndPointFields() {
    EntryPanel& e = c_.Model.Entry;
    e.EndPointLabel.Visible = e.EndPointX.Visible = e.EndPointY.Visible = true;
}

void EntryPanelLayout::HideStartPointFields() {
    EntryPanel& e = c_.Model.Entry;
    e.StartPointLabel.Visible = e.StartPointX.Visible = e.StartPointY.Visible = false;
}

void EntryPanelLayout::HideEndPointFields() {
    EntryPanel& e = c_.Model.Entry;
    e.EndPointLabel.Visible = e.EndPointX.Visible = e.EndPointY.Visible = false;
}

// Only positions the fields; showing them is a separate call, which lets a layout place fields
// that stay hidden.
void EntryPanelLayout::PlaceStartPointFields(int x) {
    EntryPanel& e = c_.Model.Entry;
    e.StartPointLabel.Left = x;
    After(e.StartPointX, e.StartPointLabel);
    After(e.StartPointY, e.StartPointX);
}

void EntryPanelLayout::PlaceEndPointFields(int x) {
    EntryPanel& e = c_.Model.Entry;
    // Here x is the right edge of whatever stands before and the gap is added, whereas
    // PlaceStartPointFields takes the left position itself. A start Y field ending at 200 puts
    // this label at 206.
    e.EndPointLabel.Left = x + kGap;
    After(e.EndPointX, e.EndPointLabel);
    After(e.EndPointY, e.EndPointX);
}

void EntryPanelLayout::HideEntryFields() {
    // Makes this more than a display call: the mode state is told to end drawing as well. Captions
    // and positions are left as they were.
    c_.Model.Modes.EndDrawing();
    EntryPanel& e = c_.Model.Entry;
    e.OffsetPanelVisible = false;
    HideStartPointFields();
    HideEndPointFields();
    for (PanelControl* field :
         {&e.Go1, &e.Go2, &e.RadiusLabel, &e.Radius, &e.RotateLabel, &e.RotateEdit, &e.NumberOfCopiesLabel,
          &e.NumberOfCopiesEdit, &e.MirrorX, &e.MirrorY, &e.CentreXLabel, &e.CentreXedit, &e.CentreYlabel,
          &e.CentreYEdit, &e.AngleLabel, &e.AngleEdit, &e.LengthLabel, &e.LengthEdit, &e.ListOfCycles})
        field->Visible = false;
}

void EntryPanelLayout::SetupEntryPanel() {
    // One mode button is down, so one step applies; each runs on its own
    // condition all the same.
    const DrawingModeState& s = c_.Model.Modes;
    // Skipped while a window is being selected, so the draw captions do not appear during the
    // drag.
    if (s.IsDown(ModeButton::DrawGeom) && !s.WindowSelecting) LayoutDrawMode();
    if (s.IsDown(ModeButton::MoveGeom)) LayoutMoveMode();
    if (s.IsDown(ModeButton::Mirror)) LayoutMirrorMode();
    if (s.IsDown(ModeButton::RotateGeom)) LayoutRotateMode();
    if (s.IsDown(ModeButton::SelectGeom)) LayoutSelectMode();
    if (s.IsDown(ModeButton::EditGeom)) LayoutEditMode();
}

void EntryPanelLayout::LayoutDrawMode() {
    EntryPanel& e = c_.Model.Entry;
    const int t = c_.Model.Modes.DrawTool;
    // The tangent circle makes nothing, and these codes are no drawing
    // tools: the panel stays as it is.
    if (t == draw_tool::CircleTangent || t == 14 || t == 16 || t == 17 || t > 27) return;
    if (t == draw_tool::Datum || t == draw_tool::Fill || t == draw_tool::Point) {
        SetLabel(e.StartPointLabel, kPoint);
        ShowStartPointFields();
        // An earlier tool may have left the end point fields showing, and a single-point tool has
        // no use for them.
        HideEndPointFields();
    } else if (t == draw_tool::MultipleLines) {
        SetLabel(e.StartPointLabel, kFirstPoint);
        SetLabel(e.EndPointLabel, kNextPoint);
        ShowStartPointFields();
        ShowEndPointFields();
    } else if (t == draw_tool::CircleTwoPoint || t == draw_tool::CircleThreePoint) {
        SetLabel(e.StartPointLabel, kPoint);
        SetLabel(e.EndPointLabel, kPointOnCircle);
        ShowStartPointFields();
        ShowEndPointFields();
    } else {
        SetLabel(e.StartPointLabel, kStartPoint);
        SetLabel(e.EndPointLabel, kEndPoint);
        ShowStartPointFields();
        ShowEndPointFields();
    }
    // Comes after the branches because the captions they set decide the label widths, and the end
    // point group starts from the right edge of the start point group.
    PlaceStartPointFields(kGap);
    PlaceEndPointFields(e.StartPointY.Right());
    if (t == draw_tool::MultipleLines) {
        After(e.Go2, e.EndPointY);
        e.Go2.Visible = true;
    }
}

void EntryPanelLayout::LayoutMoveMode() {
    EntryPanel& e = c_.Model.Entry;
    // The two captions can differ in width, which shifts every field after the label, so the whole
    // line is placed again below.
    SetLabel(e.StartPointLabel, c_.Model.Modes.ClickStage == 0 ? kMoveFrom : kBasePoint);
    ShowStartPointFields();
    PlaceStartPointFields(kGap);
    Chain(e.StartPointY, {&e.Go1, &e.NumberOfCopiesLabel, &e.NumberOfCopiesEdit});
    SetLabel(e.EndPointLabel, kMoveTo);
    ShowEndPointFields();
    // The end point group starts from the copies edit, so it can be placed only once the chain
    // above has positioned that edit.
    PlaceEndPointFields(e.NumberOfCopiesEdit.Right());
    Chain(e.EndPointY, {&e.Go2});
}

void EntryPanelLayout::LayoutMirrorMode() {
    EntryPanel& e = c_.Model.Entry;
    SetLabel(e.StartPointLabel, kMirrorCentre);
    ShowStartPointFields();
    PlaceStartPointFields(kGap);
    e.MirrorX.Top = e.MirrorY.Top = 2;
    After(e.MirrorX, e.StartPointY);
    e.MirrorY.Left = e.MirrorX.Left + e.MirrorY.Width + kGap;
    e.MirrorX.Visible = e.MirrorY.Visible = true;
    // Placed, not shown: a later Move finds them out of the way.
    PlaceEndPointFields(e.MirrorButtonRight);
    Chain(e.MirrorY, {&e.Go2});
}

void EntryPanelLayout::LayoutRotateMode() {
    EntryPanel& e = c_.Model.Entry;
    SetLabel(e.StartPointLabel, kRotateAbout);
    ShowStartPointFields();
    PlaceStartPointFields(kGap);
    // The caption goes in before the chain, which takes the label's new width to place the angle
    // edit.
    SetLabel(e.RotateLabel, kRotateAngle);
    Chain(e.StartPointY, {&e.RotateLabel, &e.RotateEdit, &e.NumberOfCopiesLabel, &e.NumberOfCopiesEdit, &e.Go2});
}

void EntryPanelLayout::LayoutSelectMode() {
    EntryPanel& e = c_.Model.Entry;
    if (c_.Model.Modes.WindowSelecting) {
        // Only the start caption changes for a dragged window; the end label keeps its text, and
        // both point groups are shown either way.
        SetLabel(e.StartPointLabel, kDragWindow);
    } else {
        SetLabel(e.StartPointLabel, kFirstCorner);
        SetLabel(e.EndPointLabel, kSecondCorner);
    }
    ShowStartPointFields();
    ShowEndPointFields();
    PlaceStartPointFields(kGap);
    PlaceEndPointFields(e.StartPointY.Right());
    Chain(e.EndPointY, {&e.ListOfCycles, &e.Go2});
}

void EntryPanelLayout::LayoutEditMode() {
    // Starting from a blank panel, each branch below needs to show only its own fields, and
    // nothing remains from the entity edited before.
    HideEntryFields();
    EntryPanel& e = c_.Model.Entry;
    // When several entities are listed, the last one decides the layout.
    const int n = c_.Model.ToolpathList.Last();
    // A last line that names no entity counts as nothing listed.
    if (!c_.Model.Entities.IsEntity(n)) {
        SetLabel(e.StartPointLabel, kNothingListed);
        e.StartPointLabel.Visible = true;
        return;
    }
    SetLabel(e.StartPointLabel, kEditStart);
    SetLabel(e.EndPointLabel, kEditEnd);
    const TGeom& g = c_.Model.Geom(n);
    const int t = g.GeomType;
    // Relies on both captions being set already, since their widths position the edits.
    const auto bothPoints = [this, &e] {
        ShowStartPointFields();
        ShowEndPointFields();
        PlaceStartPointFields(kGap);
        PlaceEndPointFields(e.StartPointY.Right());
    };
    if (IsLineType(t)) {
        bothPoints();
        SetLabel(e.AngleLabel, kAngle);
        SetLabel(e.LengthLabel, kLength);
        Chain(e.EndPointY, {&e.Go1, &e.AngleLabel, &e.AngleEdit, &e.LengthLabel, &e.LengthEdit, &e.Go2});
        e.CentreXLabel.Visible = e.CentreXedit.Visible = e.CentreYlabel.Visible = e.CentreYEdit.Visible = false;
    } else if (t == geom_type::Point || t == geom_type::FillSeed) {
        ShowStartPointFields();
        PlaceStartPointFields(kGap);
        SetLabel(e.AngleLabel, kAngle);
        Chain(e.StartPointY, {&e.AngleLabel, &e.AngleEdit, &e.Go1});
    } else if (t == geom_type::Rectangle) {
        // For a rectangle ShowGeomValues puts the X size in the length field and the Y size in the
        // angle field, so the angle label is captioned as a width, or as a diameter in turning
        // mode.
        SetLabel(e.AngleLabel, c_.Model.TurningMode() ? kDiameter : kWidth);
        SetLabel(e.LengthLabel, kLength);
        bothPoints();
        Chain(e.EndPointY, {&e.Go1, &e.LengthLabel, &e.LengthEdit, &e.AngleLabel, &e.AngleEdit, &e.CentreXLabel,
                            &e.CentreXedit, &e.CentreYlabel, &e.CentreYEdit, &e.Go2});
    } else if (IsPictureFamily(t)) {
        LayoutEditedPicture(g);
    } else if (IsArcType(t)) {
        bothPoints();
        SetLabel(e.RadiusLabel, kRadius);
        Chain(e.EndPointY, {&e.RadiusLabel, &e.Radius, &e.Go1, &e.CentreXLabel, &e.CentreXedit, &e.CentreYlabel,
                            &e.CentreYEdit, &e.Go2});
    } else if (t == geom_type::CircularPocket || t == geom_type::Circle) {
        // A circle is edited by radius and middle without its end points, so the chain starts at
        // the radius label, which needs its own left position first. A type that matches no branch
        // leaves the fields hidden.
        SetLabel(e.RadiusLabel, kRadius);
        SetLabel(e.AngleLabel, kAngle);
        e.RadiusLabel.Left = kGap;
        Chain(e.RadiusLabel, {&e.Radius, &e.CentreXLabel, &e.CentreXedit, &e.CentreYlabel, &e.CentreYEdit,
                              &e.AngleLabel, &e.AngleEdit, &e.Go2});
    }
}

// Each of the three arrangements ends with Go1, from which the shared centre fields continue.
// Captions change with the type because the same edits carry different sizes: LengthEdit the X
// size, AngleEdit the Y size, and Radius the start X in turning mode or the end depth otherwise.
void EntryPanelLayout::LayoutEditedPicture(const TGeom& g) {
    EntryPanel& e = c_.Model.Entry;
    const int t = g.GeomType;
    const bool turning = c_.Model.TurningMode();
    // A chuck or milling tool off the lathe, and the pictures whose file
    // is marked "#" or "!", have no radius to edit.
    const bool noRadius = ((t == geom_type::ChuckItem || t == geom_type::MillingTool) && !turning) ||
                          shared::Contains(g.BitmapFile.Text(), '#') || shared::Contains(g.BitmapFile.Text(), '!');
    if (noRadius) {
        SetLabel(e.AngleLabel, kHeight);
        SetLabel(e.LengthLabel, kDiameter);
        e.LengthLabel.Left = kGap;
        Chain(e.LengthLabel, {&e.LengthEdit, &e.AngleLabel, &e.AngleEdit, &e.Go1});
    } else {
        const bool diameter = turning && (t == geom_type::BilletItem || t == geom_type::ChuckItem ||
                                          t == geom_type::InternalTurnTool);
        SetLabel(e.AngleLabel, diameter ? kDiameter : kWidth);
        SetLabel(e.LengthLabel, kLength);
        // Replaces both captions set just above, so it has to follow them; it applies in either
        // mode.
        if (t == geom_type::ExternalTurnTool) {
            SetLabel(e.AngleLabel, kHeight);
            SetLabel(e.LengthLabel, kWidth);
        }
        if (turning) {
            e.RadiusLabel.Left = kGap;
            Chain(e.RadiusLabel, {&e.Radius, &e.LengthLabel, &e.LengthEdit, &e.AngleLabel, &e.AngleEdit, &e.Go1});
        } else {
            // Off the lathe this field holds the end depth, captioned as a height for a punch tool
            // and as a depth for the rest, and it follows the two sizes instead of leading the
            // line.
            SetLabel(e.RadiusLabel, t == geom_type::PunchTool ? kHeight : kDepth);
            e.LengthLabel.Left = kGap;
            Chain(e.LengthLabel, {&e.LengthEdit, &e.AngleLabel, &e.AngleEdit, &e.RadiusLabel, &e.Radius, &e.Go1});
        }
    }
    // Go1 has been placed by whichever branch ran, so its right edge is valid here.
    Chain(e.Go1, {&e.CentreXLabel, &e.CentreXedit, &e.CentreYlabel, &e.CentreYEdit, &e.Go2});
}

}  // namespace trunovo::design
