#pragma once
// Geometry to and from DXF drawing exchange files. The import reads the
// ENTITIES section of any DXF text file (LINE, ARC, CIRCLE, POINT and the
// segments of POLYLINE vertices) and appends the entities with the current
// cutting data; the export writes the shown (or only the selected) lines,
// arcs, circles and points as an ENTITIES-only file that the import and
// other drawing programs read back.
//
// Written here rather than taken from a library: the import keeps the
// line-pair rules students' files have always been read with (codes
// compared without blanks, names exactly, a half-written entity at the end
// of a file kept), and the export writes exactly the layout those readers
// expect, with no header, tables or handles.
#include <string>
#include <vector>

#include "app/program_files.h"
#include "design/files/drawing_window.h"
#include "design/model/design_model.h"
#include "design/setup/design_folders.h"
#include "shared/message_table.h"
#include "shared/number_text.h"

namespace trunovo::design {

inline constexpr int kDxfImportHelpContext = 10005;

struct DxfExchangeContext {
    DesignModel& Model;
    // DecimalPlaces of the numbers written.
    const shared::NumberStyle& Numbers;
    const shared::MessageTable& Messages;
    app::FileDialogs& Dialogs;
    // OpenDxfDialog and SaveDxfDialog: the folder each opens in.
    DesignDialogDefaults& Defaults;
};

class DxfExchange {
public:
    explicit DxfExchange(const DxfExchangeContext& context) : c_(context) {}

    // The design window once it is shown; nullptr: none.
    void UseWindow(DrawingWindow* window) { window_ = window ? window : &noWindow_; }

    // The lines of the DXF file read last; the tool-design writers reuse
    // the list for their output.
    std::vector<std::string> DesignWorkList;
    // The lines of the file being exported; empty between exports.
    std::vector<std::string> DxfOutputList;
    // The next tool number a circle layer gets.
    int NextDxfToolNumber = 1;

    // "&Import DXF File": the chosen file read into DesignWorkList and
    // scanned, the view centred, the circle layers given their tools and
    // the drawing repainted. A cancelled dialog does nothing.
    void ImportDXFFileClick();
    // Scans DesignWorkList and appends its entities; fits ViewZoom to the
    // drawing's extents. A drawing that holds no entity at all (not even
    // a datum) takes nothing.
    void ReScaleDxfClick();
    // Each layer whose name holds "CIRCLE" (letter case aside) gives its
    // entities the tool number of its place in the layer list: every layer
    // before it uses up a number too.
    void AssignDxfCircleTools();

    // "&Export Whole DXF" (wholeDrawing) and "Export Part DXF file": the
    // lines, arcs, circles and points that are neither erased nor hidden
    // (for the part, only the selected ones) saved to the chosen file.
    void ExportDXFClick(bool wholeDrawing);
    // The lines of that file.
    std::vector<std::string> DxfFileLines(bool wholeDrawing) const;

private:
    // Readers of one entity: entered with the index on the name line, they
    // return with it on the "0" that ends the entity. When the lines run out
    // first the entity keeps what was read and is not finished.
    void ReadDxfLine();
    void ReadDxfArc();
    void ReadDxfCircle();
    void ReadDxfPoint();
    void ReadDxfVertex();
    void ReadDxfPolylineStart();
    // The entity every reader but the polyline start appends.
    int AddDxfEntity(int type, std::string_view typeName, int colour);
    // Walks the code/value pairs after the name line, handing each to
    // take; true when a "0" ended them.
    template <class Take>
    bool ReadPairs(Take take);
    void TakeLayer(TGeom& g, const std::string& value);
    float Number(const std::string& value) const;
    void ShowMessage(int number, const std::string& appended);

    DxfExchangeContext c_;
    NoDrawingWindow noWindow_;
    DrawingWindow* window_ = &noWindow_;
    // The scan's place in DesignWorkList.
    std::size_t line_ = 0;
    // Set by a POLYLINE, cleared by its first VERTEX.
    bool polylineStart_ = false;
    shared::Point2 polylinePen_;
};

}  // namespace trunovo::design
