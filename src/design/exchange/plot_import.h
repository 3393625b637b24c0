#pragma once
// Clip art and lettering from HPGL plot files (".plt"), fitted into the box
// the user dragged on the drawing (LastPoint to SecondPoint) and appended as
// Linear Traverse entities that can be engraved like any drawn line. Clip
// art is one plot file; lettering one glyph file per character, each fitted
// into its own cell of the box.
//
// Each file is read twice: the first pass finds the extents of what the pen
// draws, the second maps every point into the box and appends a segment
// once the pen has moved further than the gap check in X or in Y, so runs
// of tiny steps become one segment.
#include <string>
#include <string_view>

#include "design/files/design_folders.h"
#include "design/model/design_model.h"
#include "platform/message_boxes.h"
#include "services/programs/program_files.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

struct PlotImportContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    // The plain boxes of a missing glyph and a point that is no number.
    platform::MessageBoxes& Boxes;
    services::FileDialogs& Dialogs;
    // OpenClipArt: the clip art chosen; OpenFontDialog: the glyph file of
    // the character being lettered.
    DesignDialogDefaults& Defaults;
};

// The plot's extents in plot units.
struct PlotExtents {
    float MinX = 10000, MaxX = -10000, MinY = 10000, MaxY = -10000;
};

// The box (for lettering the character's cell) in drawing units.
struct PlotBox {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

class PlotImport {
public:
    explicit PlotImport(const PlotImportContext& context) : c_(context) {}

    // The clip-art tool's file dialog; a cancelled dialog keeps the file
    // chosen before.
    void ChooseClipArt();
    // The clip art chosen into the box.
    void ImportClipArtPlot();
    // The glyph file of OpenFontDialog into the cell of character CharIndex
    // of the Fontedit text.
    void ImportFontPlot();
    // A character whose glyph file is not looked for (its name could lead
    // out of the font folder): reported like a missing glyph.
    void SkipGlyph(const std::string& name);

    // One line of the file: the extent pass widens the extents by the
    // points drawn; the drawing pass places every point.
    void ParseHpglLine(std::string_view line, bool extentPass);
    // The box, for lettering the cell, and the scales (kept when the plot
    // has no width or no height).
    void FitPlotToBox(bool lettering);
    // Maps a point text ("x,y", or "x#y" moved to with the pen up) into the
    // box and appends a segment when the pen has moved far enough.
    void PlaceImportedPoint(const std::string& text);

    const PlotExtents& Extents() const { return extents_; }
    const PlotBox& Box() const { return box_; }
    float ScaleX = 1, ScaleY = 1;
    // The layer name given to EnsureLayer last, for the whole run.
    std::string LastPlotLayer;

private:
    // Both passes over the file; false when it is missing.
    bool ReadPlotFile(const std::string& path, bool lettering);
    void AppendSegment(shared::Point2 from, shared::Point2 to, bool penUp);

    PlotImportContext c_;
    PlotExtents extents_;
    PlotBox box_;
    std::string plotLayerName_;
    bool penUp_ = true;
    bool penDownSeen_ = false;
    bool firstPoint_ = true;
    shared::Point2 parsePrevious_, parseCurrent_;
    shared::Point2 plotPrevious_;
    // The gap check's value for the file being read.
    float gap_ = 1;
};

}  // namespace trunovo::design
