#pragma once
// What the tool routines need around them. The simulation graphics own the
// view scales and the tool view window (ToolViews); the interpreter owns the
// current tool row and the compensation radius, the main window its tool
// label, menus and run, the design window the tool's drawing
// (ToolingNeighbours). Each call does nothing here, with the values the
// program starts with; the composition root forwards to the owners as they
// exist, and tests record the calls.
#include <optional>
#include <string>

#include "platform/message_boxes.h"
#include "shared/geometry/coordinate_resolution.h"
#include "shared/machine/machine_type_context.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::shared {

class ToolViews {
public:
    virtual ~ToolViews() = default;
    // Pixels per millimetre of the simulation views.
    virtual float GraphicsScale() const { return 1.0f; }
    virtual void SetGraphicsScale(float /*scale*/) {}
    // Zoom of the views, and of the slice view.
    virtual float ViewZoom() const { return 1.0f; }
    virtual float SliceViewScale() const { return 1.0f; }
    // Width of the sampled turning tool profile, which the tool pages
    // write into an external tool's row; 0: none, the row keeps its own.
    virtual float ToolProfileWidth() const = 0;
    // Ticks GraphicsChanged: the three-dimensional views are drawn anew.
    virtual void SetGraphicsChanged() = 0;
    // The main window's tool pictures changed; the tool outlines come to
    // the front.
    virtual void ToolPicturesChanged() {}
    // Sizes the tool view window and composes its frames anew.
    virtual void FitToolView(const ToolViewFit& /*fit*/) {}
    // The turning tool drawn again at the current position.
    virtual void ShowNewMoveTurn() {}
};

class ToolingNeighbours {
public:
    virtual ~ToolingNeighbours() = default;

    // --- interpreter ---
    virtual int CurrentToolRow() const { return 1; }
    virtual void SetCurrentToolRow(int /*row*/) {}
    // The cutter compensation's radius follows the current tool.
    virtual void SetCompensationRadius(float /*radius*/) {}
    // The thread cycles' direction flag, which keeps an external turning
    // design scaled. Deliberately false in the program: its thread cycles
    // keep no such flag, so an external tool's design is drawn at its own
    // size, as with the flag clear.
    virtual bool ThreadDirectionFlag() const { return false; }

    // --- main window ---
    virtual bool StartupFinished() const { return false; }
    // The tool label's text, and showing a row in it.
    virtual std::string ToolLabelText() const { return "1"; }
    virtual void ShowToolLabel(int /*row*/) {}
    // Shows or hides a top menu of the main window by its name ("Edit1").
    virtual void SetMainMenuVisible(const std::string& /*name*/, bool /*visible*/) {}
    // The tool change from the T field.
    virtual void TbuttonClick() {}
    virtual bool ProgramRunning() const { return false; }
    virtual void StartRunTimers() {}

    // --- windows that show the tooling ---
    virtual void ToolingChanged() {}
};

struct ToolingContext {
    MachineTypeContext& Machine;
    // ToolPosition and WorkDatum.
    CoordinateState& Coordinates;
    ToolingState& Tools;
    ToolViews& Views;
    ToolingNeighbours& Neighbours;
    platform::MessageBoxes& Boxes;

    ToolTable& Table() { return Machine.Machine.Tools; }
    const MessageTable& Messages() const { return Machine.Messages; }
    bool Lathe() const { return Machine.Config.TurningMode != 0; }
    // The punch-and-nibble control is checked (never on a lathe).
    bool Punch() const;
    bool Metric() const { return Machine.Machine.Settings.UnitsOfMeasure1 == 1; }
    int CurrentRow() const { return Neighbours.CurrentToolRow(); }
    void Show(const std::string& text) { Machine.Messenger.ShowMessagePaused(text); }

    // The folders of the machine kind's tool pictures and designs, and of
    // its chucks, below the installation folder ("\Milling Tools\").
    std::string ToolFolder() const;
    std::string ChuckFolder() const;
    std::string TurningToolFolder() const;
    std::string TurningChuckFolder() const;
    // InstallFolder + folder + name + suffix as a real path, or nothing when
    // the name is not a single plain name.
    std::optional<std::string> InstallFile(const std::string& folder, const std::string& name,
                                           const std::string& suffix) const;
    // The same, as the text a message shows.
    std::string InstallFileText(const std::string& folder, const std::string& name, const std::string& suffix) const;
    // Loads folder + name + suffix into the slot when the file exists; the
    // slot keeps its picture otherwise. True when loaded.
    bool LoadPicture(PictureSlot& slot, const std::string& folder, const std::string& name,
                     const std::string& suffix) const;
    // ToolDesignLines := folder + name + ".dsg" when it exists; the last
    // design stays otherwise.
    bool LoadDesignLines(const std::string& folder, const std::string& name);
};

// The tool and chuck folders of the machine kind, each with and without its
// final "\": milling, turning, or punch and nibble.
std::array<std::string, 4> ToolFoldersOfKind(bool turning, bool punch);

}  // namespace trunovo::shared
