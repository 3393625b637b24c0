/*
 * Turns the text typed beside the GO buttons, or into the scale box, into an offset, a centre, an
 * angle or a factor and runs the matching selection transform on the model. The transforms read
 * their centre from the model, so LastPoint is set before a turn or a reflection starts. In copy
 * mode CopySelection runs before a transform and leaves just the new copies selected, so the
 * originals stay put and the next pass copies the latest row. Edits of a single entity are handed
 * to the typed-value functions, and the panel and picture are refreshed afterwards.
 */
#include "design/transform/transform_commands.h"

#include <algorithm>
#include <cmath>

#include "design/model/design_text.h"
#include "design/model/selection_setters.h"
#include "design/transform/selection_transforms.h"
#include "design/transform/transform_messages.h"
#include "design/transform/typed_values.h"

namespace trunovo::design {
namespace {

// Lines, arcs, circles, pockets, points, leads, and the tool and
// miscellaneous pictures (which take the angle but stay in place).
bool IsDrawableShape(int type) {
    return (type >= 0 && type <= 3) || type == geom_type::CircularPocket || type == geom_type::Point ||
           (type >= geom_type::ExternalTurnTool && type <= geom_type::MiscItem) ||
           (type >= geom_type::Circle && type <= geom_type::LeadOutRight) || type == geom_type::FillSeed ||
           type == geom_type::PunchTool;
}

}  // namespace

// Fractions are cut off and the limit is applied before the conversion to int, so a huge number
// cannot overflow it: 2.9 gives 2, 0.5 gives 0 and 5000 gives 1000. The negated test also turns a
// NaN into 0. With 0, Move and Rotate in copy mode do nothing.
int TransformCommands::NumberOfCopies() const {
    const float typed = TextToFloatOrZero(c_.Model.Entry.NumberOfCopiesEdit.Text);
    if (!(typed > 0)) return 0;
    return static_cast<int>(std::min(typed, static_cast<float>(kMaxCopies)));
}

shared::Point2 TransformCommands::TypedStart() const {
    const EntryPanel& e = c_.Model.Entry;
    const shared::Point2 datum = c_.Model.ActiveDatumPoint;
    return {TextToFloatOrZero(e.StartPointX.Text) + datum.X, TextToFloatOrZero(e.StartPointY.Text) + datum.Y};
}

shared::Point2 TransformCommands::TypedEnd() const {
    const EntryPanel& e = c_.Model.Entry;
    const shared::Point2 datum = c_.Model.ActiveDatumPoint;
    return {TextToFloatOrZero(e.EndPointX.Text) + datum.X, TextToFloatOrZero(e.EndPointY.Text) + datum.Y};
}

int TransformCommands::ShownEntity() const {
    return static_cast<int>(TextToFloatOrZero(c_.Model.Entry.GeomNumberEdit));
}

void TransformCommands::Go1Click(QImage& image) {
    DesignModel& m = c_.Model;
    if (m.Entry.GeomNumberEdit.empty()) return;
    // The values are shown again only after an edit that succeeded; a refused one leaves the typed
    // text in the panel.
    if (m.Modes.IsDown(ModeButton::EditGeom) && EditByStartGo(m, ShownEntity())) {
        c_.Values.ShowGeomValues(ShownEntity());
        c_.Redraw.DrawGeomButtonClick(image);
    }
    if (!m.Modes.IsDown(ModeButton::MoveGeom)) return;
    if (m.Modes.ClickStage == 0) {
        // The first GO only takes the base point, as typed (no datum).
        m.Modes.ClickStage = 1;
        c_.Entry.SetupEntryPanel();
        MouseClickState& k = m.Clicks;
        // Each coordinate is checked by itself, so one that is no number leaves that half of
        // MoveReference as it was.
        if (const auto x = TextToFloatChecked(m.Entry.StartPointX.Text, m.Messages())) k.MoveReference.X = *x;
        if (const auto y = TextToFloatChecked(m.Entry.StartPointY.Text, m.Messages())) k.MoveReference.Y = *y;
        return;
    }
    const shared::Point2 target = TypedStart();
    const shared::Point2 base = m.Clicks.MoveReference;
    MoveBy({target.X - base.X, target.Y - base.Y}, &image);
    c_.Entry.SetupEntryPanel();
    m.Modes.EndDrawing();
    c_.Redraw.DrawGeomButtonClick(image);
}

void TransformCommands::MoveBy(shared::Point2 d, QImage* image) {
    if (!c_.CopyMode) return MoveSelection(c_.Model, d);
    // Each row copies the row before, so the copies stand evenly spaced.
    for (int i = NumberOfCopies(); i > 0; --i) {
        // With a count of 3 and d = (10, 0) the rows land 10, 20 and 30 from the originals.
        CopySelection(c_.Model);
        MoveSelection(c_.Model, d);
        if (image) c_.Redraw.DrawGeomButtonClick(*image);
    }
}

void TransformCommands::DeselectNonDrawable() {
    DesignModel& m = c_.Model;
    for (int n = 1; n <= m.EntityCount(); ++n) {
        TGeom& g = m.Geom(n);
        if (IsDrawableShape(g.GeomType) || !g.Selected) continue;
        // The flag and the list must both be cleared: RotateSelection goes by the flag,
        // CopySelection by the list. The loop also catches an entity listed more than once.
        g.Selected = 0;
        // Out of the list too, or copy mode would copy it in place.
        while (m.ToolpathList.RemoveFirst(n)) {
        }
    }
}

void TransformCommands::Rotate() {
    DesignModel& m = c_.Model;
    DeselectNonDrawable();
    v_.RotateAngle = TextToFloatOrZero(m.Entry.RotateEdit.Text);
    m.Clicks.LastPoint = TypedStart();
    if (!c_.CopyMode) return RotateSelection(m, v_.RotateAngle);
    // Each copy turns on from the one before: a polar row.
    for (int i = NumberOfCopies(); i > 0; --i) {
        // At 30 degrees, three copies of a line stand at 30, 60 and 90 degrees from it.
        CopySelection(m);
        RotateSelection(m, v_.RotateAngle);
    }
}

void TransformCommands::Go2Click(QImage& image) {
    DesignModel& m = c_.Model;
    DrawingModeState& modes = m.Modes;
    if (modes.IsDown(ModeButton::SelectGeom)) SetSelectionTypeNames(m, c_.ChosenCycle);
    if (modes.IsDown(ModeButton::EditGeom) && EditByEndGo(m, ShownEntity())) c_.Values.ShowGeomValues(ShownEntity());
    if (modes.IsDown(ModeButton::MoveGeom)) {
        // The end point is the displacement itself.
        MoveBy(TypedEnd(), nullptr);
        // Drops a base point taken by the other GO, so the next Move there starts with a new one.
        modes.ClickStage = 0;
        c_.Entry.SetupEntryPanel();
    }
    if (modes.IsDown(ModeButton::Mirror)) {
        m.Clicks.LastPoint = TypedStart();
        // Mirror makes one copy, whatever the Copies edit holds.
        if (c_.CopyMode) CopySelection(m);
        MirrorSelection(m);
    }
    if (modes.IsDown(ModeButton::RotateGeom)) Rotate();
    if (modes.IsDown(ModeButton::DrawGeom)) {
        if (ContinuePolylineByGo(m)) c_.Redraw.DrawGeomButtonClick(image);
        // Leaves before EndDrawing, so the polyline stays under way for the next GO.
        return;
    }
    modes.EndDrawing();
    v_.RotateAngle = 0;
    c_.Redraw.DrawGeomButtonClick(image);
}

void TransformCommands::ScaleButtonClick(QImage& image) {
    const std::optional<std::string> answer =
        c_.Boxes.AskText(c_.Messages.Text(kMsgScaleCaption), c_.Messages.Text(kMsgScalePrompt), c_.ScaleAnswer);
    if (!answer) return;
    // Kept before it is checked, so a mistyped answer is offered again for correction.
    c_.ScaleAnswer = *answer;
    // A factor that is no number is reported and scales nothing, rather
    // than scaling again by the factor before.
    const std::optional<float> factor = TextToFloatChecked(*answer, c_.Model.Messages());
    if (!factor) return;
    v_.DrawingScaleFactor = *factor;
    // Copying waits until the factor is known to be a number; a rejected answer therefore leaves
    // no copies behind.
    if (c_.CopyMode) CopySelection(c_.Model);
    ScaleSelection(c_.Model, v_.DrawingScaleFactor);
    c_.Redraw.DrawGeomButtonClick(image);
}

}  // namespace trunovo::design
