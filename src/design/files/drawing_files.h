#pragma once
// The drawing as a file: drawings (".drf"), templates (".tpf") and the
// snapshots that undo, redo and the contour cycle take ("Undo Drawing.drf",
// "Redo Drawing.drf", "Cycle72 Drawing.drf"), all in one text format; the
// reset of the drawing; and the "&Design Files" commands New, Load, Store
// and Append Drawing, and Erase with its undo snapshot.
//
// The format, in CR LF lines: the layer names; one record per entity
// ("NEWGEOM", then code and value lines); "ENDOFGEOM"; ten settings lines;
// then each tool path ("NewToolPath", its name, whether it is a subroutine,
// its entity numbers).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/files/drawing_window.h"
#include "design/model/design_model.h"
#include "platform/message_boxes.h"
#include "platform/text_file.h"
#include "services/programs/program_files.h"
#include "shared/messages/message_table.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

inline constexpr std::string_view kUndoSnapshot = "Undo Drawing.drf";
inline constexpr std::string_view kRedoSnapshot = "Redo Drawing.drf";
inline constexpr std::string_view kCycle72Snapshot = "Cycle72 Drawing.drf";

// A drawing file larger than this, or one that would take the drawing past
// kMaxDrawingEntities, is refused: a damaged file must not take all memory.
inline constexpr std::size_t kMaxDrawingFileBytes = 64u * 1024u * 1024u;
inline constexpr int kMaxDrawingEntities = 100000;
// A snapshot of this many entities, or a file this large (an entity's
// record is some 700 characters), takes longer than a blink to read or
// write, so the window shows the busy cursor meanwhile; a drawing or
// template the user chose shows it whatever its size. The small snapshot
// every click writes shows nothing.
inline constexpr int kBusyDrawingEntities = 4000;
inline constexpr std::size_t kBusyDrawingFileBytes = 2u * 1024u * 1024u;

// The folder words by which a picture item whose file has gone is found
// again in the installation, by its file name.
struct PictureFolderWords {
    const std::string& InstallFolder;
    // "Material".
    const std::string& MaterialFolder;
    // The machine values' ToolFolders, which each Control Type switch sets:
    // the tool picture folder word with and without its last "\", then the
    // chuck picture folder word the same way.
    const std::array<std::string, 4>& ToolFolders;

    const std::string& ToolPictureFolder() const { return ToolFolders[0]; }
    const std::string& ChuckPictureFolder() const { return ToolFolders[2]; }
};

struct DrawingFilesContext {
    DesignModel& Model;
    // DecimalPlaces of the numbers written.
    const shared::NumberStyle& Numbers;
    const shared::MessageTable& Messages;
    // The overwrite and new-drawing questions.
    platform::MessageBoxes& Boxes;
    services::FileDialogs& Dialogs;
    PictureFolderWords Folders;
};

// The file names of the drawing dialogs, which the design window's set-up
// points at the drawing folder of the units and machine kind.
struct DrawingDialogNames {
    std::string OpenDrawingFolder;
    // The store dialog's file name; its folder is SnapshotFolder.
    std::string StoreDrawingFileName;
};

class DrawingFiles {
public:
    explicit DrawingFiles(const DrawingFilesContext& context);

    DrawingDialogNames Dialogs;

    // The design window once it is shown; nullptr: none.
    void UseWindow(DrawingWindow* window) { window_ = window ? window : &noWindow_; }
    // The file dialogs, which the design window's other file commands share.
    services::FileDialogs& FileDialogs() { return c_.Dialogs; }

    // The folder of the store dialog's file name, where the snapshots lie.
    std::string SnapshotFolder() const;
    // A snapshot's path in SnapshotFolder.
    std::string SnapshotPath(std::string_view name) const;

    // The whole drawing as the lines of its file. Each tool path written
    // becomes the current one, as the writer looks it up by name.
    std::vector<std::string> DrawingFileLines();
    // The same lines handed one at a time to put, in file order.
    void EmitDrawingFile(const platform::TextLineSink& put);
    // Writes the drawing, replacing the file whole. Unless silent, an
    // existing file is replaced only when the user says yes to message
    // 504. False when nothing was written; a failed write that was not
    // silent is reported.
    bool WriteDrawingFile(const std::string& path, bool silent);
    // Reads a drawing into the model: startCount 0 replaces the drawing,
    // EntityCount appends to it. readSettings also reads the settings lines
    // and the tool paths (drawings and templates; snapshots are read
    // without). A missing file changes nothing; a folder or an unreadable
    // file is reported once and changes nothing; a damaged file is reported
    // with its line and keeps the complete records before it. True when
    // the file was read to its end.
    bool ReadDrawingFile(const std::string& path, int startCount, bool readSettings);

    // Empties the drawing and starts it again: default layer, no tool
    // paths, active datums at the origin (one in the turning plane, or one
    // each in XY, XZ and YZ), the origin in the middle of the drawing area.
    void ResetDrawing();

    // Whether the drawing holds entities (not erased, not datums) that
    // differ from what it held when it was last stored, loaded or started
    // afresh: what would be lost if it were thrown away now.
    bool HasUnsavedEntities() const;
    // The one question before anything replaces or clears the drawing
    // (New Drawing, Load Drawing, Load Template, a Control Type switch, the
    // program's end, the set-up): with unsaved entities, asks whether to
    // store it first. True when the caller may go on (stored, or the user
    // chose to let it go), false when the user cancelled or the store did
    // not happen; then nothing has changed. Letting it go marks nothing as
    // kept: only a store or a replacement does, so a command that stops
    // after the answer (its file dialog cancelled) leaves the drawing as
    // unsaved as it was. Within one command the answer "No" holds for the
    // same drawing, so a switch that passes through several callers asks
    // once.
    bool MayThrowAwayDrawing();
    // The command that asked is over: an answer "No" holds no longer.
    void EndDrawingCommand() { letGo_.reset(); }
    // The drawing as it stands counts as kept: a question is asked again
    // only after it changes.
    void MarkDrawingKept();
    // The file the drawing was last loaded from or stored to; empty for a
    // drawing never stored.
    const std::string& DrawingFile() const { return drawingFile_; }
    // A drawing started afresh: no file, the drawing name as at start.
    void ForgetDrawingFile();
    // Before a new drawing replaces this one: with unsaved entities the
    // store question, otherwise message 547. True to go on.
    bool MayStartNewDrawing();
    // The new drawing (or template) just read has nothing to lose yet.
    void StartedAfresh();

    // ---- "&Design Files".
    void NewDrawingClick();
    void LoadDrawingClick();
    // The store dialog offers the drawing's own file, or "Untitled.drf";
    // a snapshot's name is refused. True when the drawing was written.
    bool StoreDrawingClick();
    void AppendDrawingClick();
    // The undo snapshot, then every selected entity that is neither hidden
    // nor fixed erased.
    void EraseClick();

private:
    // The open dialog's file, when it names one that exists.
    std::optional<std::string> ChooseDrawingToOpen();
    // What a question before throwing the drawing away compares: the
    // records of the live entities (their selection left out) and the
    // tool paths, as a digest of their lines (a large drawing's lines kept
    // whole after every store would hold as much memory as the drawing).
    std::string KeptContent() const;

    std::string keptContent_;
    // The drawing the user chose to let go of in the running command.
    std::optional<std::string> letGo_;
    std::string drawingFile_;

    DrawingFilesContext c_;
    NoDrawingWindow noWindow_;
    DrawingWindow* window_ = &noWindow_;
};

// One user command that may replace or clear the drawing: an answer given
// to an earlier command is not taken, and the answer given to this one ends
// with it.
class DrawingCommand {
public:
    explicit DrawingCommand(DrawingFiles& files) : files_(files) { files_.EndDrawingCommand(); }
    ~DrawingCommand() { files_.EndDrawingCommand(); }
    DrawingCommand(const DrawingCommand&) = delete;
    DrawingCommand& operator=(const DrawingCommand&) = delete;
    bool MayThrowAwayDrawing() { return files_.MayThrowAwayDrawing(); }

private:
    DrawingFiles& files_;
};

}  // namespace trunovo::design
