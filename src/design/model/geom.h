#pragma once
// One drawing entity (TGeom) and the entity type codes. The record keeps the
// widths and precision of the drawing file: every real is a 4-byte float and
// every text is cut to its field's width when stored.
#include <array>
#include <cstdint>
#include <string_view>

#include "design/model/fixed_text.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

// Widths of the text fields, in characters.
inline constexpr std::size_t kLayerWidth = 50;
inline constexpr std::size_t kBlockTextWidth = 60;
inline constexpr std::size_t kLetterWidth = 10;
inline constexpr std::size_t kToolNumberWidth = 10;
inline constexpr std::size_t kSpindleTextWidth = 10;
inline constexpr std::size_t kBitmapFileWidth = 255;
inline constexpr std::size_t kTypeNameWidth = 50;

// GeomType values. 7, 26 and 27 are never given to an entity.
namespace geom_type {
inline constexpr int LinearTraverse = 0;
inline constexpr int FastTraverse = 1;
inline constexpr int ClockwiseArc = shared::entity_type::ClockwiseArc;
inline constexpr int AnticlockwiseArc = shared::entity_type::AnticlockwiseArc;
inline constexpr int Rectangle = 4;
inline constexpr int CircularPocket = shared::entity_type::CircularPocket;
inline constexpr int Point = 6;
inline constexpr int BilletItem = 8;
inline constexpr int ChuckItem = 9;
inline constexpr int ExternalTurnTool = 10;
inline constexpr int InternalTurnTool = 11;
inline constexpr int MillingTool = 12;
inline constexpr int MiscItem = 13;
inline constexpr int Datum = 14;
inline constexpr int ActiveDatum = 15;
inline constexpr int Circle = shared::entity_type::Circle;
// Lead arcs come only from drawing files.
inline constexpr int ClockwiseLeadArc = 17;
inline constexpr int ClockwiseLeadArc2 = 18;
inline constexpr int AnticlockwiseLeadArc = 19;
inline constexpr int AnticlockwiseLeadArc2 = 20;
inline constexpr int LeadInLeft = 21;
inline constexpr int LeadOutLeft = 22;
inline constexpr int LeadInRight = 23;
inline constexpr int LeadOutRight = 24;
inline constexpr int BilletSquare = 25;
// The seed point from which the repaint flood-fills.
inline constexpr int FillSeed = 28;
inline constexpr int PunchTool = 29;
inline constexpr int Last = 29;
}  // namespace geom_type

// Type names the constructors give.
namespace type_name {
inline constexpr std::string_view LinearTraverse = "Linear Traverse";
inline constexpr std::string_view FastTraverse = "Fast Traverse";
inline constexpr std::string_view ClockwiseArc = "Clockwise Arc";
inline constexpr std::string_view AnticlockwiseArc = "Anti Clockwise Arc";
inline constexpr std::string_view Rectangle = "Rectangle";
inline constexpr std::string_view CircularPocket = "Circular Pocket";
inline constexpr std::string_view Point = "Point";
inline constexpr std::string_view ToolChange = "Tool Change";
inline constexpr std::string_view Billet = "Billet";
inline constexpr std::string_view Misc = "Misc";
inline constexpr std::string_view PeckDrilling = "Peck Drilling";
inline constexpr std::string_view Datum = "Datum";
inline constexpr std::string_view LeadInLeft = "Leadin Toolcompleft";
inline constexpr std::string_view LeadOutLeft = "Leadout ToolCompleft";
inline constexpr std::string_view LeadInRight = "Leadin Toolcompright";
inline constexpr std::string_view LeadOutRight = "Leadout ToolCompright";
inline constexpr std::string_view BilletSquare = "Billet Square";
}  // namespace type_name

// The name an entity of the type gets when it is made; picture items get
// "Tool Change" unless their constructor says otherwise. Empty for the lead
// arcs, which no constructor makes, and for codes that are no type.
std::string_view CreationTypeName(int type);

// The clockwise family (2, 17, 18) and the anticlockwise family (3, 19, 20)
// of the arc computations.
bool IsClockwiseFamily(int type);
bool IsAnticlockwiseFamily(int type);
bool IsArcType(int type);
// Circles and circular pockets (5, 16), placed by centre, radius and start
// angle.
bool IsCircleType(int type);
// Lines at feed or rapid and the four straight leads (0, 1, 21 to 24).
bool IsLineType(int type);
// Picture items: 8 to 13 and 29; of them the tool items 10, 11, 12 and 29.
bool IsBitmapItem(int type);
bool IsToolItem(int type);
// What a tool path machines once its tool item is taken out: moves,
// rectangles, pockets, points, misc items, datums, circles and leads.
bool IsWrittenItem(int type);

// Screen rectangle of a drawn item, set by the redraw.
struct ScreenRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TGeom {
    std::uint16_t GeomType = 0;
    float StartX = 0, StartY = 0;
    float EndX = 0, EndY = 0;
    // Of the segment for lines and items, of the swept arc for arcs.
    float MidX = 0, MidY = 0;
    // Arcs, circles and pockets; the marker size of a datum.
    float Radius = 0;
    // Arcs: polar angles of the ends, one raised by 2π so the sweep runs the
    // arc's way. Lines: direction start to end and end to start.
    float StartAngle = 0, EndAngle = 0;
    float CentreX = 0, CentreY = 0;
    ScreenRect BitmapRect;
    std::array<ScreenRect, 4> HandleRects{};
    std::int32_t Colour = 0;
    std::uint8_t Selected = 0;
    FixedText<kLayerWidth> Layer;
    std::int32_t Group = 0;
    std::uint8_t Hidden = 0;
    // 1 drawn or imported in the design window, 0 traced from a program run.
    std::uint8_t Drawn = 0;
    // Erased entities keep their number.
    std::uint8_t Erased = 0;
    std::int32_t ProgramLine = 0;
    std::int32_t ChainNumber = 0;
    std::int32_t SourceEntity = 0;
    // -1 plain; other negative codes tag shapes and pocket rings.
    std::int32_t RoleTag = 0;
    std::int16_t PositionCode = 0;
    // 0 XY, 1 XZ, 2 YZ, 3 ZX.
    std::uint16_t Plane = 0;
    std::uint8_t Fixed = 0;
    // 0 none, 1 right, 2 left.
    std::uint16_t OffsetSide = 0;
    FixedText<kBlockTextWidth> BlockText;
    std::array<FixedText<kLetterWidth>, 3> AxisLetters;
    std::array<FixedText<kLetterWidth>, 3> CentreLetters;
    // Cutting data as the cutting-data window held it.
    FixedText<kToolNumberWidth> ToolNumber;
    float FeedXY = 0;
    float FeedZ = 0;
    float XFinishCut = 0, YFinishCut = 0, ZFinishCut = 0;
    float InitialDepth = 0;
    float Pitch = 0;
    // 101 after Group, 100 after Tool Group, 0 after Ungroup.
    std::uint16_t AutoMark = 0;
    float PeckingDepth = 0;
    float StepOver = 0;
    float SurfaceSpeed = 0;
    float MaxSpindle = 0;
    float ThreadFinishPass = 0;
    float ThreadChamfer = 0, ThreadAngle = 0, ThreadMinCutDepth = 0, ThreadFinishAllowance = 0, ThreadDepth = 0,
          ThreadFirstPassDepth = 0;
    float PercentageCut = 0;
    float DepthOfCutZ = 0, DepthOfCutX = 0, DepthOfCutY = 0;
    FixedText<kSpindleTextWidth> SpindleText;
    float StartDepth = 0, EndDepth = 0;
    float CutDepth = 0;
    float Retract = 0;
    std::uint8_t Reverse = 0;
    FixedText<kBitmapFileWidth> BitmapFile;
    // Kept by the drawing file only.
    std::array<float, 3> SpareValues{};
    FixedText<kTypeNameWidth> TypeName;
    std::uint16_t ProfileFlag = 0;
    // Leftmost point (x, y), rightmost (x, y), topmost (y, x) and bottommost
    // (y, x): see pass_ends.
    std::array<float, 8> PassEnds{};

    shared::Point2 Start() const { return {StartX, StartY}; }
    shared::Point2 End() const { return {EndX, EndY}; }
    shared::Point2 Centre() const { return {CentreX, CentreY}; }
    shared::Point2 Mid() const { return {MidX, MidY}; }
};

}  // namespace trunovo::design
