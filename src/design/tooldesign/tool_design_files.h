#pragma once
// The design window as the editor of tool shapes: the outline of a turning
// tool, milling cutter or punch drawn inside a billet square is saved as a
// tool design (".dsg"), the text the simulator reads for the tool's size and
// cutting outline (layout in shared/tooling/tool_design.h), or as a picture (".bmp")
// of the drawn shape that the simulator shows as the tool.
//
// The header block takes its sizes from the first billet square of the
// drawing; the outline is every selected line and arc that is neither
// hidden nor erased, in entity order, relative to the active datum. Saving
// changes nothing in the drawing. The tool designer of the tooling window
// drives the turning writers headless after setting ToolDesignFileName.
#include <QImage>

#include <optional>
#include <string>
#include <vector>

#include "design/files/design_folders.h"
#include "design/model/design_model.h"
#include "design/view/drawing_redraw.h"
#include "services/programs/program_files.h"
#include "shared/messages/message_table.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_design.h"

namespace trunovo::design {

// The header block a writer puts first.
enum class DesignHeader {
    ExtTurn,        // "EXT TURN": the external turning tool
    IntTurn,        // "INT TURN": the internal turning tool
    IntTurnGroove,  // "INT TURN GROOVE": an internal tool of the grooving designer
    MillingCutter,  // "CUTTER DESIGN", length and width half the square's X extent
    PunchTool,      // "CUTTER DESIGN", the square's full X and Y extents
    // "EXT TURN" from the first selected billet picture item, its Y shift
    // measured with the datum added.
    BilletShape,
};

struct ToolDesignContext {
    DesignModel& Model;
    // FormatFloatFixed: DecimalPlaces of the numbers written.
    const shared::NumberStyle& Numbers;
    // Messages 694 and 732.
    const shared::MessageTable& Messages;
    services::FileDialogs& Dialogs;
    // The repaints of the shape pictures.
    DrawingRedraw& Redraw;
    // The lines are built here and saved from here (the list the DXF import
    // reads its files into).
    std::vector<std::string>& DesignWorkList;
    const std::string& InstallFolder;
    // "\Milling Tools\", "\Turning Tools\" or "\Punch and Nibble\": the
    // machine kind's tool picture folder word, set by the Control Type menu.
    const std::string& ToolPictureFolder;
};

class ToolDesignFiles {
public:
    explicit ToolDesignFiles(const ToolDesignContext& context) : c_(context) {}

    // The path the turning writers save to; kept for the whole run.
    std::string ToolDesignFileName;
    // Set by the grooving tool designer: the internal writer's header is
    // then "INT TURN GROOVE".
    bool GrooveToolDesign = false;

    // ---- The writers.
    // Appends the record of entity n to DesignWorkList: lines (type 0) and
    // arcs (types 2 and 3) only; false for any other entity.
    bool WriteToolOutlineElement(int n);
    // DesignWorkList rebuilt: the header block (none without a billet
    // square, or for BilletShape without a selected billet picture item),
    // then the selected outline. The number of outline records written.
    int BuildToolDesign(DesignHeader header);
    // The external and internal turning writers: built and saved to
    // ToolDesignFileName. False, with the failure shown, when the file
    // could not be written.
    bool WriteExtTurnToolDesign();
    bool WriteIntTurnToolDesign();

    // ---- "Save Geometry" and its dialogs. A cancelled dialog saves
    // nothing.
    // Asks for the file in the installation's turning tools; it becomes
    // ToolDesignFileName, then the writer runs.
    void SaveExtTurnToolDesign();
    void SaveIntTurnToolDesign();
    // Asks in the tool picture folder; the milling cutter's, respectively
    // the punch tool's, design written to the chosen file.
    void WriteCutterDesign();
    void WriteCutterDesignAs();
    // By the picture group: 2 external, 3 internal turning tool, 4 milling
    // cutter, 5 punch tool; the other groups do nothing.
    void SaveGeometryClick();

    // ---- "Save Shape": pictures of the drawn shape. The drawing is
    // repainted into `drawing`, the design window's image, and left
    // repainted normally.
    // By the picture group: 0 the billet shape's design, 2 and 3 the
    // turning tools' pictures, 4 the milling cutter's, 5 the punch's; 1 and
    // 6 nothing.
    void SaveshapeClick(QImage& drawing);
    void SaveExtTurnToolPicture(QImage& drawing);
    void SaveIntTurnToolPicture(QImage& drawing);
    void SaveToolShapePicture(QImage& drawing);
    void SavePunchShapePicture(QImage& drawing);
    // The billet shape's design, asked for in the installation's turning
    // tools and written with the extension ".dsg".
    void SaveBilletShapeDesign();

    // The screen rectangle of the first billet square on the image, both
    // corners' pixels included (Right and Bottom are one past them);
    // nothing without a billet square.
    std::optional<ScreenRect> BilletSquareScreenRect(const QImage& drawing) const;

private:
    // The first billet square's number; 0 when there is none.
    int FirstBilletSquare() const;
    // The header of the design, without records.
    shared::ToolDesign DesignHeaderOf(DesignHeader header) const;
    // DesignWorkList to the path, whole or not at all; a failure is shown
    // with the path.
    bool SaveDesignWorkList(const std::string& path);
    void ReportWriteFailure(const std::string& path);
    // A save dialog of the kind opening in the folder, with one filter;
    // the chosen path with the extension when none was typed.
    std::optional<std::string> AskSaveFile(services::FileDialogKind kind, const std::string& folder, const char* filter,
                                           const char* extension);
    // The save dialog of the tool designs, opening in the folder.
    std::optional<std::string> AskToolDesignFile(const std::string& folder);
    std::string TurningToolsFolder() const;
    std::string ToolPictureFolderPath() const;
    // One shape picture: asked for in the folder, rendered from the
    // billet square's area and saved with the extension ".bmp".
    // internalTool: rendered without picture frames and direction arrows.
    void SaveShapePicture(QImage& drawing, const std::string& folder, bool internalTool);

    ToolDesignContext c_;
};

}  // namespace trunovo::design
