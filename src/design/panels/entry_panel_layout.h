#pragma once
// Which fields of the entry panel are shown, where they stand and what their
// labels say, for the mode button that is down, the drawing tool and, in
// Edit mode, the type of the entity listed last. Labels take their texts
// from the message table by number and are as wide as their texts; a field
// placed after another stands 6 pixels right of it.
#include <functional>
#include <string>

#include "design/model/design_model.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

struct EntryPanelLayoutContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
};

class EntryPanelLayout {
public:
    explicit EntryPanelLayout(const EntryPanelLayoutContext& context) : c_(context) {}

    // The pixels a label's text needs. The window measures with its font;
    // without a window a character counts 7 pixels.
    std::function<int(const std::string&)> TextWidth;

    // Lays the panel out for the state now; runs on every change of mode,
    // tool, click stage, selection window or listed entity, and on resize.
    void SetupEntryPanel();

    void ShowStartPointFields();
    void ShowEndPointFields();
    void HideStartPointFields();
    void HideEndPointFields();
    // The label at x, its X edit 6 pixels right of it, its Y edit 6 pixels
    // right of that.
    void PlaceStartPointFields(int x);
    // The same for the end point with the label at x + 6.
    void PlaceEndPointFields(int x);
    // Ends any drawing in progress and hides every field of the panel,
    // the offset panel included.
    void HideEntryFields();

private:
    void LayoutDrawMode();
    void LayoutMoveMode();
    void LayoutMirrorMode();
    void LayoutRotateMode();
    void LayoutSelectMode();
    void LayoutEditMode();
    void LayoutEditedPicture(const TGeom& g);
    // The label's caption from message `number`, its width from the text.
    void SetLabel(PanelControl& label, int number);
    // Each control left of the next by 6 pixels, starting after `first`;
    // all of them shown.
    static void Chain(PanelControl& first, std::initializer_list<PanelControl*> following);

    EntryPanelLayoutContext c_;
};

}  // namespace trunovo::design
