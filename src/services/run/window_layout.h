#pragma once
// Where every panel of the main window goes. The window has no docking: the
// graphics, the editors and the button strips are placed by code, from the
// client size, the chosen layout (Single Edit, Dual Edit, Full Screen), the
// arrangement of the editor against the graphics (beside them or below
// them) and the positions of the two red divider bars. The placement is
// kept here as a record of rectangles so that it can be worked out and
// checked without a window; the window only copies it onto its widgets.
#include "shared/settings/configuration.h"

namespace trunovo::services {

struct AppState;

// The Options menu's three layouts; exactly one is checked.
enum class Layout { Single, Dual, Full };

// Who asked for a layout command or a placement. Several commands do their
// whole work only when their own menu item calls them, and the placement
// moves the vertical bar only when the bar itself was released.
enum class LayoutSender { Other, SingleEdit1, DualEdit1, FullScreen1, EditFixX, EditFixY, MainWindow };

// A panel's place in its parent's client area, in pixels, and whether it
// is shown. Widths and heights are kept as the placement works them out,
// even when a very small window makes them negative; the window clamps.
struct PanelBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    bool operator==(const PanelBox&) const = default;
};

enum class PaneAlign { Left, Right, Top, Bottom };

// One of the three panes inside the editor panel. Box is where the
// alignment put it; Size is the width (left and right alignment) or the
// height (top and bottom) the arrangement asked for.
struct EditorPane {
    PanelBox Box;
    PaneAlign Align = PaneAlign::Left;
    int Size = 0;
    bool Aqua = false;  // the main editor is coloured while it is the one typed into
};

struct MainPanels {
    PanelBox SimPanel;        // the graphics
    PanelBox Cncedit;         // the editor panel
    PanelBox SplitLinePanel;  // view, zoom, cycle and billet buttons
    PanelBox EditFixX;        // vertical divider bar (editor beside the graphics)
    PanelBox EditFixY;        // horizontal divider bar (editor below the graphics)
    PanelBox SwitchPanel;     // read-outs and axis keys at the right edge
    PanelBox CalcFormPanel;   // lesson level and calculator, on SwitchPanel's place
    PanelBox EditPanel;       // strip along the top
    PanelBox Panel2;          // data-entry strip under the editor
    PanelBox MemoPanel;       // the write level's memo, just above Panel2
    PanelBox EditorPanel;     // file title, bottom-aligned
    PanelBox CncEditMenu;     // editor buttons, bottom-aligned below EditorPanel
    PanelBox StepByStepPanel, RotatePanel;  // small groups following SplitLinePanel
    // Inside Panel2.
    PanelBox GMHelpButton, NewLineStart, EditData, EnterDataButton, AppendDataButton;
    // Inside Cncedit.
    EditorPane CncEDit1, CncEdit2, CncListBox;
};

// The panels at their designed sizes, before any placement.
MainPanels DesignedPanels();

// The width of the calculator window, which the editor's bar must leave
// room for when the editor goes back beside the graphics.
inline constexpr int kCalcFormWidth = 496;
// Bounds of the divider bars when they are dropped.
inline constexpr int kEditFixYMinTop = 100;
inline constexpr int kEditFixYBottomRoom = 250;
inline constexpr int kEditFixXFallback = 200;
// Below these graphics widths the side-by-side arrangement gives way.
inline constexpr int kGraphicsRoomOnRelease = 150;
inline constexpr int kGraphicsMinimumWidth = 100;

struct WindowLayout {
    // "Full Screen" is checked when the window is created.
    Layout Current = Layout::Full;
    // The editor lies below the graphics (EditFixY in use) instead of
    // beside them (EditFixX in use).
    bool EditorBelow = false;
    MainPanels Panels = DesignedPanels();
    // The text rows that fit in the main editor.
    int ListRows = 0;
    // A divider bar is being dragged: the mouse position within the bar at
    // the press (one drag state serves both bars).
    bool Dragging = false;
    int DragX = 0, DragY = 0;
};

// The main window's client area and its outer size.
struct ClientSize {
    int Width = 0, Height = 0;
    int WindowWidth = 0, WindowHeight = 0;
};

// What the layout reaches outside the panels. Every call does nothing
// here; the program forwards them, and tests record them.
class LayoutNeighbours {
public:
    virtual ~LayoutNeighbours() = default;
    virtual void StopDrawGraphicsTimer() {}
    virtual void StartDrawGraphicsTimer() {}
    // New Billet, which rebuilds the billet and the views for the new size;
    // what a run has cut stays cut.
    virtual void NewBillet1Click() {}
    virtual int CurrentLine() const { return 0; }
    virtual void ShowCurrentLine(int /*line*/) {}
    // Presses the main window's EDIT key.
    virtual void EditButtonClick() {}
    // Fills the program list from the editor and shows it.
    virtual void ShowEditorAsList() {}
    // "Show MdiPanel" is checked: a control panel stands beside the window.
    virtual bool OperatorPanelOn() const { return false; }
    // The training level (0 the free simulator).
    virtual int LevelGroup() const { return 0; }
    // Typing goes to the main editor again.
    virtual void SelectMainEditor() {}
    // The height of "A" in the main window's font, and the main editor's
    // frame on each side; they give the rows of the editor.
    virtual int LetterHeight() const { return 0; }
    virtual int EditorFrameWidth() const { return 0; }
    // The write level's automatic data entry: sets its flag, starts its
    // timer and runs the first tick at once.
    virtual void StartAutomaticEntry() {}
};

struct LayoutContext {
    WindowLayout& Layout;
    // StartupFinished, ProgramRunning and MachineMode.
    AppState& App;
    LayoutNeighbours& Neighbours;
    ClientSize Client;
};

// The resize handler: places every panel for the client size. Until
// start-up has finished only the divider bars and SplitLinePanel are
// placed. In the side-by-side arrangement, graphics that the previous
// placement left narrower than 100 pixels switch to the editor-below
// arrangement instead. Ends with New Billet (during which ProgramRunning
// reads false) and the current line shown; the graphics timer is stopped
// while it works.
void FormResize(LayoutContext& c, LayoutSender sender);

// Arranges the editors, the program list and the strips around them for
// the checked layout, and counts the editor's text rows.
void ArrangeEditorPanes(LayoutContext& c);
// The answer field, the Newline box and the Enter Data button at the right
// end of the data-entry strip Panel2, Append Data under Enter Data.
void LayOutDataEntryStrip(MainPanels& p);

// Places the bottom-aligned title bar and editor buttons for their
// visibility, and the panes inside the editor panel for their alignment;
// the window calls it when it copies the record onto its widgets.
void AlignBottomBars(MainPanels& panels, const ClientSize& client);
void AlignEditorPanes(MainPanels& panels);

// The layout's keys of the configuration file: the arrangement and the
// two bars' positions.
void ApplyLayoutConfiguration(const shared::ConfigurationState& config, WindowLayout& layout);
void CaptureLayoutConfiguration(const WindowLayout& layout, shared::ConfigurationState& config);

}  // namespace trunovo::services
