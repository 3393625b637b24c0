#pragma once
// "Save Bitmap": the part inside the drawing's billet square saved as a
// picture for the simulator. The picture items and the carved shapes are
// rendered without the square's frame, handles or vector entities: the
// carving copies the rows of the drawing that lie inside the shapes onto a
// white part picture, and the square's area of that picture is saved.
// The tool designer saves the picture of each tool it generates the same
// way, without a dialog, to ToolPictureFileName.
#include <functional>
#include <optional>
#include <string>

#include "design/clearing/part_carving.h"
#include "design/model/design_model.h"
#include "design/view/drawing_redraw.h"
#include "services/programs/program_files.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// Who asked: the design window's button asks for the file; the main
// window (the tool designer) names it in ToolPictureFileName.
enum class BitmapSender { DesignWindow, MainWindow };

struct DesignBitmapContext {
    DesignModel& Model;
    // Messages 694 (no billet square) and 732 (a file not written).
    const shared::MessageTable& Messages;
    // Its display's PicturesOnly is set while the picture is rendered.
    DrawingRedraw& Redraw;
    // Renders the part picture.
    PartCarving& Carving;
    // The drawing repainted in full and shown (the billet square's screen
    // rectangle is set by it).
    std::function<void()> Repaint;
    // The simulation's pixels per millimetre: the design's scale while the
    // picture is rendered.
    float& GraphicsScale;
    services::FileDialogs& Dialogs;
};

class DesignBitmapSaver {
public:
    explicit DesignBitmapSaver(const DesignBitmapContext& context) : c_(context) {}

    // Where the main window's Save Bitmap saves; kept for the whole run.
    std::string ToolPictureFileName;
    // The folder the Save Bitmap dialog opened in last ("" at first: the
    // dialog's own choice).
    std::string SaveBitmapFolder;

    // Without a billet square: message 694 and nothing else. Otherwise the
    // part picture of the square's area is rendered and saved (".bmp"
    // added to a name typed without extension); a cancelled dialog saves
    // nothing and a failed write shows message 732 with the path. The
    // drawing, its display switches and GraphicsScale are as before. True
    // when the picture was written.
    bool SaveBitmapClick(BitmapSender sender);

private:
    // The file the picture goes to; nothing when the dialog is cancelled.
    std::optional<std::string> ChooseBitmapFile(BitmapSender sender);

    DesignBitmapContext c_;
};

}  // namespace trunovo::design
