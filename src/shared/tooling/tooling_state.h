#pragma once
// What the program knows about its tools besides the tool table itself: the
// current tool's sizes as the views and the interpreter use them, the
// current tool's design, the selection of the tool grid and of the tool
// library, and what the tool pages, the tool library window and the main
// window's tool pictures show. One record for the program, owned by the
// composition root; the windows show it and never keep a copy.
#include <QImage>

#include <array>
#include <string>
#include <vector>

#include "shared/geometry/geometry_types.h"
#include "shared/tooling/design_file_cache.h"
#include "shared/tooling/tool_design.h"

namespace trunovo::shared {

// A rectangle of a window, in pixels.
struct PixelBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const PixelBox&) const = default;
};

// A picture a window shows, with the file it came from.
struct PictureSlot {
    std::string Path;  // empty while nothing was loaded
    QImage Image;
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }
};

// Loads the picture when the file exists and can be read; otherwise the slot
// keeps what it shows (a missing picture is no error). True when loaded.
bool LoadPictureIfExists(PictureSlot& slot, const std::string& path);

// The current tool as the views and the interpreter use it, rebuilt from the
// tool table after every tool, billet or settings change.
struct CurrentToolValues {
    float ToolRadius = 0;        // column 2: the compensation radius
    float CutterRadius = 0;      // half of column 3
    int ToolRadiusPixels = 0;    // CutterRadius in view pixels
    float ToolDiameter = 0;      // of the round outline, at least 4 pixels wide
    float HolderLength = 0;      // column 5
    float ToolLengthOffset = 0;  // 0 with Auto Tool Offsets
    float ToolXOffset = 0;       // lathe; 0 with Auto Tool Offsets
    std::array<int, 2> PunchSizePixels{};
    Point2 TurnToolShift;        // drawing shift of the turning tool picture, in view pixels
    bool RoundTool = false;      // the footprint is a circle
};

enum class ToolOutlineShape { Circle, Rectangle };

// The main window's tool pictures: the milling chuck with the tool holder
// in it and the tool's outline in the plan view, or the lathe chuck, the
// turning tool and the billet outline. Sizes and places only; the
// simulation views draw them.
struct MainToolPictures {
    PixelBox ToolChuck, ToolHolder, ToolDiam, GraphicToolDiam;
    ToolOutlineShape Outline = ToolOutlineShape::Circle;
    PixelBox TurnToolChuck, TurnToolHolder, BilletRect;
    PictureSlot Image1, Image2, Image3;  // the holder's three rotation frames
    PictureSlot Image5;                  // the chuck
    PictureSlot Image7, Image8;          // the lathe chuck at rest and turning
    PictureSlot TurnToolHolderPicture;   // drawn with white as the transparent colour
};

// How the tool view window is fitted to the current milling tool.
struct ToolViewFit {
    int ScrollBoxWidth = 0, ScrollBoxHeight = 0;  // and its picture
    PixelBox ToolViewPanel;                       // the chuck's size
    PixelBox BitmapPanel;                         // each of the three frames: the holder's size
    bool operator==(const ToolViewFit&) const = default;
};

// The settings dialog's Select Tooling page: the tool designs and chucks of
// the machine kind with their pictures. Places are those of the page as it
// is drawn, in the dialog's pixels; the layout helpers move the panels.
struct SelectToolingPage {
    int DialogWidth = 526, DialogHeight = 353;
    // The file lists of the tool and chuck folders ("*.dsg", "*.bmp").
    std::vector<std::string> ToolBoxList, ChuckBoxList;
    // Their names without extension, upper case.
    std::vector<std::string> BitMapList, ChuckList;
    PixelBox BitMapListBox{8, 24, 110, 118};
    PixelBox ChuckListBox{8, 160, 110, 104};
    PixelBox Panel3{126, 24, 81, 240}, Panel4{217, 24, 81, 240}, Panel5{308, 24, 81, 240};
    PixelBox Panel7{400, 24, 100, 240};  // the chuck's picture
    PictureSlot Image1, Image2, Image3, Image5;
};

// The tool library window: the tool names of the machine kind to choose
// from, the chosen tool's picture and where it stands.
struct ToolLibraryWindowState {
    std::vector<std::string> ToolList;
    int ToolListIndex = -1;
    PixelBox ToolLibraryListBox{6, 24, 220, 150};
    PixelBox Panel6{6, 178, 50, 50};
    PictureSlot Image4;
};

struct ToolingState {
    CurrentToolValues Current;
    // The current tool's design; it keeps the last design read when a new
    // tool has none.
    DesignLines ToolDesignLines;
    std::string LastToolDesignFile;
    // The design file last read, so that the same file is read once per change.
    DesignFileCache DesignFiles;
    bool ExternalTurningTool = false;
    // How the tool profile scales a turning design to the tool table's sizes.
    float TurningToolScaleWidth = 10.0f;
    float TurningToolScaleLength = 10.0f;
    bool ScaleTurningDesign = false;
    // The tool grid's selected cell.
    int SelectedToolRow = 1, SelectedToolColumn = 1;
    // The last library line search found the tool.
    bool ToolInLibrary = false;
    // The selected line of the tool library; -1 for none.
    int LibrarySelection = -1;
    // The tool to fit, shown on the Tool Offsets page while a linked run
    // waits for a manual tool change.
    std::string ToolLine;

    SelectToolingPage Tooling;
    ToolLibraryWindowState Library;
    MainToolPictures Main;
    ToolViewFit ToolView;
};

}  // namespace trunovo::shared
