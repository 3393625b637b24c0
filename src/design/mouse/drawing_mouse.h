#pragma once
// The mouse on the drawing: every press, move and release of the drawing
// image comes here. The mode button that is down says what a click means;
// in Draw mode a small state machine collects the points of the drawing
// tool, one press and release per point, and makes the entity when the last
// point is in. In Edit, Select and Offset mode a click on a handle selects,
// reverses or marks the offset side of an entity. Every press first stores
// an undo snapshot of the whole drawing.
//
// Plain calls on the model and the picture the drawing is painted into, so
// tests step it with pixel positions and the window only forwards its
// events and shows the records afterwards.
#include <QImage>

#include <functional>
#include <string>

#include "design/exchange/plot_import.h"
#include "design/files/design_folders.h"
#include "design/files/design_window_view.h"
#include "design/files/drawing_files.h"
#include "design/model/design_model.h"
#include "design/panels/entity_values.h"
#include "design/panels/entry_panel_layout.h"
#include "design/panels/panel_commands.h"
#include "design/templates/post_templates.h"
#include "design/view/drawing_redraw.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

enum class MouseButton { Left, Right, Middle };

// The size of a designed tool the picture picker read with its picture;
// not valid while no design was read.
struct DesignedToolSize {
    bool DesignedSizeValid = false;
    float DesignedLength = 0;
    float DesignedWidth = 0;
};

// What the mouse asks of the program around the design window. Each call
// answers "nothing" here; the program forwards them.
class DrawingMouseNeighbours {
public:
    virtual ~DrawingMouseNeighbours() = default;
    // A program is being run.
    virtual bool ProgramRunning() const { return false; }
    // The main window shows the program line an entity was made from.
    virtual void ShowProgramLine(int /*line*/) {}
    // The picture picker's designed tool size.
    virtual DesignedToolSize DesignedSize() const { return {}; }
};

struct DrawingMouseContext {
    DesignModel& Model;
    DrawingRedraw& Redraw;
    DrawingFiles& Files;
    EntryPanelLayout& Entry;
    EntityValues& Values;
    PostTemplates& Templates;
    ModeButtons& Modes;
    const shared::MessageTable& Messages;
    // Nothing is acted on until the design window has been set up.
    const int& DesignReady;
    // The snap step in drawing units.
    const float& SnapDistance;
    // The next mouse move in Draw mode repaints and restores the preview.
    bool& ZoomPending;
    const std::string& InstallFolder;
    // The lettering fonts and the font file dialog.
    const ListChoice& FontShpBox;
    FileDialogDefault& OpenFontDialog;
    // The clip art and the lettering's glyphs, read into the dragged box.
    PlotImport& Plots;
    DrawingMouseNeighbours& Neighbours;
};

// What a click in Edit, Select or Offset mode did to the entity it picked.
enum class ClickSelection { None, Selected, Deselected };

class DrawingMouse {
public:
    explicit DrawingMouse(const DrawingMouseContext& context) : c_(context) {}

    // The design window, for the Zoom mode's fit to the billet square.
    void UseWindow(DesignWindowView* window) { window_ = window ? window : &noWindow_; }

    // ---- The events of the drawing image (pixel positions of the image).
    void Image1MouseDown(QImage& image, MouseButton button, int x, int y);
    void Image1MouseMove(QImage& image, int x, int y);
    void Image1MouseUp(QImage& image, MouseButton button, int x, int y);

    void BeginDrawingPress(QImage& image, int x, int y, MouseButton button);
    // The drawing as it stands into "Undo Drawing.drf".
    void WriteUndoSnapshot();
    void TrackMouse(QImage& image, int x, int y);
    void HandleDrawingClick(QImage& image, int x, int y, MouseButton button);

    // ---- Points.
    // The mouse position as a point of the drawing, by the snap choice;
    // into SecondPoint while a drawing is in progress, else LastPoint; the
    // read-outs show it relative to the active datum.
    void SnapMousePoint(const QImage& image, int x, int y);
    // At a press that gave a valid point: the preview's start (and, at the
    // first point, its end); the tangent-arc tools start at the end of the
    // last listed entity and follow its direction.
    void BeginRubberBand(const QImage& image, int x, int y);

    // ---- The tool bar's drawing tools: each chooses its tool, lays the
    // entry panel out and makes sure Draw mode is on.
    void DatumButtonClick() { ChooseTool(draw_tool::Datum); }
    void SlotButtonClick() { ChooseTool(draw_tool::FastTraverse); }
    void LineButtonClick() { ChooseTool(draw_tool::Line); }
    void PolyLineButtonClick() { ChooseTool(draw_tool::MultipleLines); }
    void BilletShapeClick() { ChooseTool(draw_tool::Fill); }
    void FontButtonClick() { ChooseTool(draw_tool::Fonts); }
    void BilletButtonClick() { ChooseTool(draw_tool::BilletSection); }
    void SquareButtonClick() { ChooseTool(draw_tool::Rectangle); }
    void HoleButtonClick() { ChooseTool(draw_tool::Point); }
    // The clip art is chosen first, then the box is dragged.
    void ClipArtButtonClick();
    void ClwArcButtonClick();
    void AntiClwArcButtonClick();
    void CircleButtonClick();
    // The picture item of the picture group.
    void ToolDesignClick();
    // Draw mode put on when another mode is down.
    void EnsureDrawMode();

    // "Redo": the drawing as the redo snapshot holds it (without settings);
    // no snapshot changes nothing.
    void RedoClick(QImage& image);

    // What the last click did in Edit, Select or Offset mode.
    ClickSelection LastClickSelection() const { return clickSelection_; }

private:
    void ChooseTool(int tool);
    void DropPendingPoints();
    void Repaint(QImage& image);
    // The preview of the current tool from RubberStart to RubberEnd.
    void DrawPreview(QImage& image, platform::PenMode mode);
    // Ends a drawing after a repaint.
    void FinishDrawing(QImage& image);
    // The point's coordinates relative to the active datum, as the panel
    // shows them.
    std::string DatumRelative(float value, float datum) const;
    void ClickInDrawTool(QImage& image, int x, int y, MouseButton button);
    void ClickMoveRotateMirror();
    void ClickWindowSelection();
    void ClickSelectEntity();
    void ClickPictureItem(QImage& image);
    void ClickThreePoints(QImage& image, bool circle);
    void ClickLettering(QImage& image);
    void ClickBilletSquare();
    void ReleaseOnGroup();
    void ZoomToBilletSquare(QImage& image);
    shared::Point2 SnapGridPoint(shared::Point2 mouse) const;
    // A picture item's frame dragged out from the press that took its
    // first point and let go elsewhere.
    bool DraggedPictureFrame(MouseButton button, int x, int y) const;

    DrawingMouseContext c_;
    NoDesignWindow noWindow_;
    DesignWindowView* window_ = &noWindow_;
    ClickSelection clickSelection_ = ClickSelection::None;
    // Where the press that took the first point of a drawing was.
    ImagePixel firstPress_;
};

}  // namespace trunovo::design
