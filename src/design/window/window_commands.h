#pragma once
// The design window's own small commands: its keys (Space fits the last
// entity, "Z" brings a drawing's preview back after a zoom), the point
// group of the arc and circle tools, the Setup panel's picture groups, and
// the template files with the New Drawing button of the tool bar.
//
// Plain calls on the model and the drawing picture; the window forwards
// its events and shows the records afterwards.
#include <QImage>

#include <string>

#include "design/files/design_folders.h"
#include "design/files/design_window_view.h"
#include "design/files/drawing_files.h"
#include "design/model/design_model.h"
#include "design/mouse/drawing_mouse.h"
#include "design/view/drawing_redraw.h"
#include "platform/message_boxes.h"
#include "services/programs/program_files.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// The template every new drawing starts from, in the template folder.
inline constexpr std::string_view kNewDrawingTemplate = "New Drawing.tpf";

struct WindowCommandsContext {
    DesignModel& Model;
    DrawingFiles& Files;
    DrawingMouse& Mouse;
    ModeButtons& Modes;
    DrawingRedraw& Redraw;
    const shared::MessageTable& Messages;
    platform::MessageBoxes& Boxes;
    // The template dialogs' folders and last file names.
    DesignDialogDefaults& Dialogs;
};

class WindowCommands {
public:
    explicit WindowCommands(const WindowCommandsContext& context) : c_(context) {}

    // The design window once it is built; nullptr: none.
    void UseWindow(DesignWindowView* window) { window_ = window ? window : &noWindow_; }

    // A key the window saw before its controls. Space: the last entity
    // alone selected and listed, and the view fitted to it. "Z" or "z":
    // a drawing in progress gets its preview back from the first point on
    // the view as it is now; then a repaint. Other keys: false.
    bool FormKeyPress(QImage& image, char key);

    // An item of the point group chosen: the arc or circle tool in use
    // takes the new way of taking its points.
    void PointGroupClick(int item);

    // An item of the picture group chosen: a turning tool on a mill, or a
    // milling tool on a lathe, is swapped for the machine's own; then the
    // picture tool of the group is chosen. The item the group ends on.
    int BitMapGroupClick(int item);

    // "Load Template": the chosen template in place of the drawing.
    void LoadTemplateClick();
    // "Save Template": the drawing as the chosen template file.
    void SaveTemplateClick();
    // The tool bar's "New Drawing": asked first; on yes the drawing starts
    // again from "New Drawing.tpf" with the billet picture tool chosen.
    // False when the user said no.
    bool NewDrawingButtonClick();

private:
    // What loading a template or a new drawing empties first.
    void ClearForTemplate();
    // Reads the template in place of the drawing; a missing one is
    // reported. Then the datum of the plane, a repaint and the view
    // centred.
    void ReadTemplate(const std::string& file);

    WindowCommandsContext c_;
    NoDesignWindow noWindow_;
    DesignWindowView* window_ = &noWindow_;
};

}  // namespace trunovo::design
