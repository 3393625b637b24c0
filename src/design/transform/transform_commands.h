#pragma once
// The GO buttons of the entry panel and the Scale button. In Edit mode the
// typed values go into the entity shown; in Draw mode the GO beside the end
// point continues a polyline. In Move, Rotate and Mirror mode the typed
// values turn into a transform of the selection, on copies in copy mode. Move takes a base point at its first GO on the
// start point and moves at the second, or moves by the end point typed as a
// displacement; Rotate turns about the typed start point, repeated into a
// polar row in copy mode; Mirror reflects about the typed start point.
//
// Plain calls on the model and the picture the drawing is painted into, so
// tests step them and the window only forwards its button clicks.
#include <QImage>

#include <string>

#include "design/model/design_model.h"
#include "design/panels/entity_values.h"
#include "design/panels/entry_panel_layout.h"
#include "design/view/drawing_redraw.h"
#include "platform/message_boxes.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

struct TransformCommandsContext {
    DesignModel& Model;
    EntryPanelLayout& Entry;
    // Shows an edited entity's values again.
    EntityValues& Values;
    DrawingRedraw& Redraw;
    const shared::MessageTable& Messages;
    // The scale factor's input box.
    platform::MessageBoxes& Boxes;
    // The Copy button's mode.
    const bool& CopyMode;
    // The input box's last answer, its default the next time.
    std::string& ScaleAnswer;
    // The cycle chosen in the entry panel's cycle list.
    const std::string& ChosenCycle;
};

// The transforms' working values.
struct TransformValues {
    // Degrees, from the Rotate edit while a rotation runs; 0 between.
    float RotateAngle = 0;
    // The last factor the Scale box gave.
    float DrawingScaleFactor = 1;
};

// Copy mode never makes more rows than this in one GO, whatever the Copies
// edit holds, so a mistyped count cannot fill the memory.
inline constexpr int kMaxCopies = 1000;

class TransformCommands {
public:
    explicit TransformCommands(const TransformCommandsContext& context) : c_(context) {}

    TransformValues& Values() { return v_; }

    // The GO beside the start point: Edit mode edits the entity shown; in
    // Move mode, the base point and then the move to the typed start point.
    void Go1Click(QImage& image);
    // The GO beside the end point: Select mode names the selection's types
    // after the chosen cycle, Edit mode edits the entity shown, Draw mode
    // continues a polyline; Move, Mirror and Rotate act on the selection.
    void Go2Click(QImage& image);
    // Asks for the factor and scales the selection (a copy in copy mode).
    void ScaleButtonClick(QImage& image);

    // The Copies edit as a count from 0 to kMaxCopies.
    int NumberOfCopies() const;

private:
    // The entity GeomNumberEdit shows (0: none).
    int ShownEntity() const;
    // The typed start or end point with the active datum added.
    shared::Point2 TypedStart() const;
    shared::Point2 TypedEnd() const;
    // In copy mode one row of copies per count, the picture repainted
    // after each row when one is given.
    void MoveBy(shared::Point2 d, QImage* image);
    void Rotate();
    // Entities that are no drawn shape (pictures, datums) do not turn with
    // the selection; they leave it.
    void DeselectNonDrawable();

    TransformCommandsContext c_;
    TransformValues v_;
};

}  // namespace trunovo::design
