// The drawing plane: XY, XZ and YZ for milling and punching, ZX for turning.
// Asking for a plane of the other kind of machine is refused with a message,
// and the proper plane's button and menu item are shown again.
#include "design/model/model_operations.h"
#include "design/setup/design_setup.h"
#include "design/setup/setup_messages.h"

namespace trunovo::design {

// Does the first half of a switch: captions, button, menu item and CurrentPlane. Nothing is
// redrawn here, so the click handlers follow it with FinishPlaneSwitch.
void DesignSetup::SetPlane(std::int16_t plane) {
    DesignModel& m = c_.Model;
    const PlaneLetters& letters = LettersOfPlane(plane);
    s_.FeedRateLabel = c_.Machine.Messages.Text(plane == drawing_plane::ZX ? kMsgFeedLabelZX : kMsgFeedLabel);
    c_.Neighbours.SetFeedRateLabel(s_.FeedRateLabel);
    m.CurrentPlane = plane;
    m.PlaneButtons.Press(plane);
    s_.PlaneItems.Check(plane);
    m.PlaneButtons.Axis1Label = letters.Axis1Label;
    m.PlaneButtons.Axis2Label = letters.Axis2Label;
}

void DesignSetup::FinishPlaneSwitch(std::int16_t plane) {
    DesignModel& m = c_.Model;
    m.CurrentPlane = plane;
    // This flag and the pan sign are rewritten on every switch, so no value lingers from the plane
    // before: XY gives 0 and -1, XZ gives 1 and -1, YZ gives 0 and 1.
    m.XZPlaneFlag() = plane == drawing_plane::XZ ? 1 : 0;
    m.View.PanSignX = plane == drawing_plane::YZ ? 1 : -1;
    ClearSelectedGeom(m);
    window_->ShowSetup();
    window_->Redraw();
}

// Also the refusal path for XZ and YZ, which forward here in turning. The early return leaves
// CurrentPlane as it was; only the button and menu item go back to ZX.
void DesignSetup::XYButtonClick() {
    if (Turning()) {
        c_.Machine.Messenger.ShowMessagePaused(c_.Machine.Messages.Text(kMsgMillingPlaneInTurning));
        c_.Model.PlaneButtons.Press(drawing_plane::ZX);
        s_.PlaneItems.Check(drawing_plane::ZX);
        window_->ShowSetup();
        return;
    }
    c_.Model.Entry.CentreXLabel.Text = c_.Machine.Messages.Text(kMsgCentreX);
    c_.Model.Entry.CentreYlabel.Text = c_.Machine.Messages.Text(kMsgCentreY);
    SetPlane(drawing_plane::XY);
    FinishPlaneSwitch(drawing_plane::XY);
}

void DesignSetup::XZbuttonClick() {
    if (Turning()) {
        XYButtonClick();
        return;
    }
    SetPlane(drawing_plane::XZ);
    // Takes no plane argument, so it must come after SetPlane has stored the new plane in the
    // model.
    ActivateDatumForPlane(c_.Model);
    FinishPlaneSwitch(drawing_plane::XZ);
}

void DesignSetup::YZbuttonClick() {
    if (Turning()) {
        XYButtonClick();
        return;
    }
    SetPlane(drawing_plane::YZ);
    ActivateDatumForPlane(c_.Model);
    FinishPlaneSwitch(drawing_plane::YZ);
}

void DesignSetup::ZXbuttonClick() {
    if (!Turning()) {
        c_.Machine.Messenger.ShowMessagePaused(c_.Machine.Messages.Text(kMsgTurningPlaneOnly));
        // Turning() is false here, so this makes a full switch and not a second refusal: a drawing
        // shown in YZ ends up in XY.
        XYButtonClick();
        return;
    }
    c_.Model.Entry.CentreXLabel.Text = c_.Machine.Messages.Text(kMsgCentreZ);
    c_.Model.Entry.CentreYlabel.Text = c_.Machine.Messages.Text(kMsgCentreX);
    SetPlane(drawing_plane::ZX);
    FinishPlaneSwitch(drawing_plane::ZX);
}

}  // namespace trunovo::design
