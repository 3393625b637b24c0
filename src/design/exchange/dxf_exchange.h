#pragma once
// Geometry to and from DXF drawing exchange files. The import reads the
// ENTITIES section of any DXF text file (LINE, ARC, CIRCLE, POINT and the
// segments of POLYLINE vertices) and appends the entities with the current
// cutting data; the export writes the shown (or only the selected) lines,
// arcs, circles and points as an ENTITIES-only file that the import and
// other drawing programs read back.
//
// Written here rather than taken from a library: the import keeps the
// rules students' files have always been read with (codes compared without
// blanks, names exactly), and the export writes exactly the layout those
// readers expect, with no header, tables or handles.
//
// The file is read as group-code/value pairs, so a value that spells an
// entity's name (a TEXT "ARC", a layer "POINT") is only a value. An import
// is all or nothing: a damaged file (a code that is no number, a value
// that is no number or far too large, an entity or the ENTITIES section
// cut off by the end of the file, a binary file) is reported in one
// message naming the line, and the drawing stays as it was. After an
// import one message lists the kinds it did not read, with their counts
// (doubled lines, arcs and circles and lines of no length among them), and
// a unit header that differs from the drawing's units; a file from which
// nothing is drawn says so.
//
// Arcs, circles and 2D polylines lie in their object coordinate system:
// their extrusion (codes 210, 220, 230) says which way is up. Along -Z (a
// mirrored entity, as drawing programs write them) the arbitrary-axis rule
// turns X round: x becomes -x and an angle a becomes 180 - a. An extrusion
// not along Z puts the entity out of the drawing's plane: it is not read,
// and the report says so.
#include <array>
#include <map>
#include <set>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "design/files/design_folders.h"
#include "design/files/drawing_window.h"
#include "design/model/design_model.h"
#include "services/programs/program_files.h"
#include "shared/messages/message_table.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

inline constexpr int kDxfImportHelpContext = 10005;

struct DxfExchangeContext {
    DesignModel& Model;
    // DecimalPlaces of the numbers written.
    const shared::NumberStyle& Numbers;
    const shared::MessageTable& Messages;
    services::FileDialogs& Dialogs;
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
    // a datum) takes nothing. False when the file was refused: then the
    // drawing, its layers, extents and view are as they were.
    bool ReScaleDxfClick();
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
    // The POLYLINE's own pairs: only whether it is closed is noted.
    void ReadDxfPolylineHeader();
    void CountBulge(const std::string& value);
    // The entity whose "0" code line the index is on, when it is of a kind
    // the readers take: read, and the index left on the "0" after it.
    bool ReadEntity();
    // The entity every reader but the polyline start appends.
    int AddDxfEntity(int type, std::string_view typeName, int colour);
    // Walks the code/value pairs after the name line, handing each to
    // take; true when a "0" ended them. A code that is no number, or the
    // end of the file first, is the import's fault.
    template <class Take>
    bool ReadPairs(Take take);
    void TakeLayer(TGeom& g, const std::string& value);
    // The value on the line being read as a number; a value that is none,
    // or too large for a drawing, is the import's fault and reads as 0.
    float Number(const std::string& value);
    void ShowMessage(int number, const std::string& appended);
    // The first fault of a scan: its message, and the 1-based line.
    void Fault(int message, std::size_t line, const std::string& what = {});
    // A file that is not DXF text at all.
    bool IsBinary() const;
    // The header's unit variables and the kinds left out, in one text;
    // empty when there is nothing to say.
    std::string WhatWasLeft() const;
    // Which way an entity's object coordinate system lies.
    enum class Extrusion { Up, Down, Tilted };
    struct ExtrusionCodes {
        double X = 0, Y = 0, Z = 1;
        // Takes codes 210, 220 and 230; false for any other code.
        bool Take(const std::string& code, float value);
        Extrusion Kind() const;
    };
    // An extrusion out of the plane: the entity just added is taken out
    // again and counted under its kind. True when that happened.
    bool DropTilted(Extrusion extrusion, int n, const char* kind);
    // A line, arc or circle that copies one read before in this import on
    // the same layer is taken out again and counted. True when that
    // happened.
    bool DropDoubled(int n, const char* kind);

    struct ScanFault {
        int Message = 0;
        std::size_t Line = 0;
        std::string What;
    };
    std::optional<ScanFault> fault_;
    // The line of the value being read.
    std::size_t valueLine_ = 0;
    // Entity kinds of the ENTITIES section that are not read, by name; and
    // the parts of polylines drawn otherwise (closing segments, bulges).
    std::map<std::string, int> leftOut_;
    int closingSegments_ = 0;
    int bulges_ = 0;
    int zeroLengthLines_ = 0;
    std::map<std::string, int> doubled_;
    std::map<std::string, int> notInPlane_;
    // The lines, arcs and circles read in this import, by their layer and
    // their ends, centre and radius on the drawing's tolerance.
    std::set<std::pair<std::string, std::array<long long, 9>>> seen_;
    // The extrusion of the POLYLINE whose vertices are being read.
    Extrusion polylineExtrusion_ = Extrusion::Up;
    std::optional<int> insUnits_;
    std::optional<int> measurement_;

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
