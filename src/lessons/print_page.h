#pragma once
// What the print window "PRINT FORM" prints, worked out on plain values:
// the program listing, the graphics page's layout (title, job details, tool
// list, tool pictures and the simulation picture, from the top down), the
// job-detail and tool-list lines, where each tool picture goes and how the
// simulation picture is placed and split for the view shown.
#include <string>
#include <vector>

namespace trunovo::lessons {

// Messages of the print window: the job time's label, the title's words
// and the job details' heading.
inline constexpr int kMsgMachiningTime = 606;
inline constexpr int kMsgPrintTitle = 626;
inline constexpr int kMsgJobDetails = 627;

// The page's margin on every side, in pixels.
inline constexpr int kPrintPageMargin = 50;

struct PageBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const PageBox&) const = default;
};

// The program listing: three empty lines, then every program line after
// six blanks.
std::vector<std::string> ListingLines(const std::vector<std::string>& program);

struct PrintPageMetrics {
    // The width and height of the text "A" in the page's font.
    int LetterWidth = 0, LetterHeight = 0;
    // The height a memo gives each of its lines in that font: the font's
    // height rounded up, one pixel more than LetterHeight in some faces.
    // 0: LetterHeight.
    int LineHeight = 0;
    // The window is as high as the screen; the pictures end at the bottom
    // of its client area.
    int ScreenHeight = 0;
    int ClientHeight = 0;
    int TitleHeight = 0;
    int ToolCount = 0;
    // The height of the tool library window's list.
    int ToolLibraryListHeight = 0;
};

struct PrintPageLayout {
    int Width = 0, Height = 0;  // the window, at the screen's top-left corner
    PageBox Title, JobDetails, NameEdit, ToolList, Tooling, MainImage;
};

PrintPageLayout LayOutPrintPage(const PrintPageMetrics& m);

struct JobDetails {
    std::string Heading;  // message 627
    // The settings dialog's billet length, width and depth: caption and
    // value of each.
    std::string LengthCaption, Length, WidthCaption, Width, DepthCaption, Depth;
    std::string MachineCaption, MachineFile;
    std::string ProgramName;
    std::string Date, Time;
    std::string TimeLabel;  // message 606
    std::string JobTime;
};

std::vector<std::string> JobDetailLines(const JobDetails& d);
// The tool library's lines, upper-cased.
std::vector<std::string> ToolListLines(const std::vector<std::string>& library);
// Where each of count tool pictures goes in the tooling picture: half the
// size of the tool library window's picture panel, side by side from
// (2, 2), each next one half the panel's width + 10 further right.
std::vector<PageBox> ToolPicturePlaces(int count, int panelWidth, int panelHeight);

struct MainPictureSources {
    bool Turning = false;
    bool SideView = false;  // a mill's side view shown beside the plan
    bool View3d = false;
    int SimPanelWidth = 0, SimPanelHeight = 0;
    int SideViewPanelWidth = 0;
    int PlanBilletHeight = 0, SideBilletHeight = 0;
    // The 3D view's rows-to-screen ratio and its vertical offset.
    int RatioNumerator = 1, RatioDenominator = 1;
    int VerticalOffset = 0;
};

struct MainPicturePlacement {
    // The picture's panel in the window, and the picture's size.
    PageBox Panel;
    // Where the plan (or the turning) picture and the side picture are
    // drawn stretched in the picture; the side box is empty without the
    // side view.
    PageBox Plan, Side;
};

// The simulation picture scaled by the panel's width over the simulation
// panel's, centred in the window and moved up by the empty room over the
// billet; panel: the main picture panel as the page's layout placed it.
MainPicturePlacement PlaceMainPicture(const MainPictureSources& in, const PageBox& panel, int windowWidth);

}  // namespace trunovo::lessons
