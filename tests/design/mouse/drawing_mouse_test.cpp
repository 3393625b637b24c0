// The mouse on the drawing without a window: snapping and its read-outs,
// the YZ plane's mirrored first axis, the entities each drawing tool makes,
// selection by click, window and group, reversing by a press, the first
// points of Move, Rotate and Mirror, lettering, the undo snapshot and Redo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "design/entities/entity_constructors.h"
#include "design/mouse/mouse_fixture.h"
#include "platform/canvas.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

struct DrawingMouseTest : MouseFixture {
    // The entity the last click sequence made.
    const TGeom& Last() { return Model.Geom(Model.EntityCount()); }
    void ExpectPoint(shared::Point2 p, float x, float y, const std::string& what = {}) {
        EXPECT_NEAR(p.X, x, 1e-4) << what;
        EXPECT_NEAR(p.Y, y, 1e-4) << what;
    }
    void Mode(ModeButton button) { Setup.Modes().Click(button); }
    // Two lines with their handles: A along y = 0, B along y = 10.
    std::pair<int, int> TwoLines() {
        AddTraverse(Model, {0, 0}, {20, 0});
        AddTraverse(Model, {0, 10}, {20, 10});
        Repaint();
        return {Model.EntityCount() - 1, Model.EntityCount()};
    }
    QPoint MidHandle(int n) {
        const ScreenRect& r = Model.Geom(n).HandleRects[2];
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    QPoint Handle(int n, int which) {
        const ScreenRect& r = Model.Geom(n).HandleRects[static_cast<std::size_t>(which)];
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    int NewGeomLines(const std::string& path) {
        int count = 0;
        for (const std::string& line : ReadFile(path)) count += line == "NEWGEOM";
        return count;
    }
};

TEST_F(DrawingMouseTest, SnapPointRoundsHalvesToEvenFromTheDrawingOriginAndReadsFromTheDatum) {
    Model.ActiveDatumPoint = {2.5f, 0};
    // Pixel x = 100 + 10·x: the mouse at drawing x 12.4, 12.6, 12.5, -12.5.
    const std::pair<int, float> cases[] = {{224, 10}, {226, 15}, {225, 10}, {-25, -10}};
    for (const auto& [pixel, snapped] : cases) {
        Move({pixel, 250});
        EXPECT_TRUE(Model.Clicks.PointValid);
        ExpectPoint(Model.Clicks.LastPoint, snapped, 0, std::to_string(pixel));
        EXPECT_EQ(Model.Clicks.SnapScreenPoint.X, 100 + static_cast<int>(snapped) * 10);
        EXPECT_EQ(Model.Entry.ReadOutColour, platform::kWhite);
    }
    // -10 less the datum's 2.5.
    EXPECT_EQ(Model.Entry.Axis1Pos, "-12.5");
    EXPECT_EQ(Model.Entry.Axis2Pos, "0.");
}

TEST_F(DrawingMouseTest, AllPointsTakesTheHandlesPointAndAwayFromThemNoneButAPressTakesTheMouse) {
    AddTraverse(Model, {0, 0}, {20, 10});
    const int n = Model.EntityCount();
    Model.Geom(n).ProgramLine = 12;
    Repaint();
    Model.Settings.SnapGroup = snap_group::AllPoints;
    struct Case {
        int Handle;
        float X, Y;
        int Colour;
    };
    for (const Case& c : {Case{0, 0, 0, platform::kLime}, Case{1, 20, 10, platform::kFuchsia},
                          Case{2, 10, 5, platform::kYellow}}) {
        Move(Handle(n, c.Handle));
        EXPECT_TRUE(Model.Clicks.PointValid);
        ExpectPoint(Model.Clicks.LastPoint, c.X, c.Y, "handle " + std::to_string(c.Handle));
        EXPECT_EQ(Model.Entry.ReadOutColour, c.Colour);
    }
    // The inspect view leads to the program line only from the mid handle,
    // and not while a program runs.
    Model.VeskarActive = true;
    Move(Handle(n, 1));
    Move(Handle(n, 2));
    Neighbours.Running = true;
    Move(Handle(n, 2));
    EXPECT_EQ(Neighbours.ShownLines, std::vector<int>{12});

    const QPoint away = Pixel({3.3f, 7.7f});
    Move(away);
    EXPECT_FALSE(Model.Clicks.PointValid);
    ExpectPoint(Model.Clicks.LastPoint, 10, 5, "the point stays");
    Press(away);
    EXPECT_EQ(Model.Settings.SnapGroup, snap_group::UserPoint);
    EXPECT_TRUE(Model.Modes.FirstPointTaken);
    ExpectPoint(Model.Clicks.LastPoint, 3.3f, 7.7f);
    Release(away);
    EXPECT_EQ(Model.Settings.SnapGroup, snap_group::AllPoints);
}

TEST_F(DrawingMouseTest, InTheYzPlanePointsLandUnderTheMouse) {
    Model.CurrentPlane = drawing_plane::YZ;
    Model.PlaneButtons.Press(drawing_plane::YZ);
    // x = (400 − 150 − 100) / 10, y = (300 − 100 − 50) / 10.
    Model.Settings.SnapGroup = snap_group::UserPoint;
    Move({150, 100});
    ExpectPoint(Model.Clicks.LastPoint, 15, 15);
    EXPECT_EQ(Pixel(Model.Clicks.LastPoint), QPoint(150, 100));

    // (20, 10) lies at pixel (400 − 300, 300 − 150).
    Model.Settings.SnapGroup = snap_group::SnapPoint;
    Move({101, 149});
    ExpectPoint(Model.Clicks.LastPoint, 20, 10);
    EXPECT_EQ(Model.Clicks.SnapScreenPoint, (ImagePixel{100, 150}));

    AddTraverse(Model, {0, 0}, {20, 10});
    Model.Geom(Model.EntityCount()).Plane = drawing_plane::YZ;
    Model.ToolpathList.Add(Model.EntityCount());
    Model.Modes.DrawTool = draw_tool::ClockwiseTangentArc;
    Move({30, 30});
    Press({30, 30});
    const RubberBand& rb = Setup.Redraw().Display().Rubber;
    EXPECT_EQ(rb.RubberStart.X, 100);
    EXPECT_EQ(rb.RubberStart.Y, 150);
    ExpectPoint(Model.Clicks.LastPoint, 20, 10);
}

struct ToolCase {
    int Tool;
    std::vector<shared::Point2> Clicks;
    int Type;
    shared::Point2 Start, End;
    // Circles and arcs: their centre and radius.
    float CentreX = 0, CentreY = 0, Radius = 0;
};

TEST_F(DrawingMouseTest, EachToolMakesItsEntityWhenItsLastPointIsIn) {
    const ToolCase cases[] = {
        {draw_tool::Datum, {{10, 5}}, geom_type::Datum, {10, 5}, {10, 5}},
        {draw_tool::Point, {{10, 5}}, geom_type::Point, {10, 5}, {10, 5}},
        {draw_tool::FastTraverse, {{0, 0}, {20, 10}}, geom_type::FastTraverse, {0, 0}, {20, 10}},
        {draw_tool::Rectangle, {{0, 0}, {20, 10}}, geom_type::Rectangle, {0, 0}, {20, 10}},
        {draw_tool::BilletSection, {{20, 10}, {0, 0}}, geom_type::BilletSquare, {0, 0}, {20, 10}},
        {draw_tool::CircleTwoPoint, {{0, 0}, {10, 0}}, geom_type::CircularPocket, {10, 0}, {10, 0}, 0, 0, 10},
        // A chord along one axis: the radius is half of it.
        {draw_tool::ClockwiseArc, {{0, 0}, {20, 0}}, geom_type::ClockwiseArc, {0, 0}, {20, 0}, 10, 0, 10},
        {draw_tool::AnticlockwiseArc, {{0, 0}, {20, 0}}, geom_type::AnticlockwiseArc, {0, 0}, {20, 0}, 10, 0, 10},
        // Through (0, 0), (10, 10) and (20, 0): centre (10, 0), radius 10.
        {draw_tool::CircleThreePoint, {{0, 0}, {10, 10}, {20, 0}}, geom_type::Circle, {20, 0}, {20, 0}, 10, 0, 10},
        {draw_tool::ClockwiseThreePointArc, {{0, 0}, {10, 10}, {20, 0}}, geom_type::ClockwiseArc, {0, 0}, {20, 0},
         10, 0, 10},
    };
    for (const ToolCase& c : cases) {
        const std::string name = "tool " + std::to_string(c.Tool);
        Model.Modes.DrawTool = c.Tool;
        const int before = Model.EntityCount();
        for (const shared::Point2 p : c.Clicks) {
            EXPECT_EQ(Model.EntityCount(), before) << name;
            Click(p);
        }
        ASSERT_EQ(Model.EntityCount(), before + 1) << name;
        EXPECT_EQ(Last().GeomType, c.Type) << name;
        ExpectPoint(Last().Start(), c.Start.X, c.Start.Y, name + " start");
        ExpectPoint(Last().End(), c.End.X, c.End.Y, name + " end");
        if (c.Radius != 0) {
            ExpectPoint(Last().Centre(), c.CentreX, c.CentreY, name + " centre");
            EXPECT_NEAR(Last().Radius, c.Radius, 1e-4) << name;
        }
        if (c.Type == geom_type::BilletSquare) EXPECT_EQ(Last().TypeName, "Billet Square");
        EXPECT_FALSE(Model.Modes.FirstPointTaken) << name;
        EXPECT_EQ(Model.Modes.ClickStage, 0) << name;
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(DrawingMouseTest, ATangentArcLeavesTheListedEntityAlongItsDirection) {
    AddTraverse(Model, {0, 0}, {20, 0});
    Model.ToolpathList.Add(Model.EntityCount());
    Model.Modes.DrawTool = draw_tool::AnticlockwiseTangentArc;
    Click(shared::Point2{5, 5});
    Click(shared::Point2{30, 10});
    // Leaving (20, 0) along +X anticlockwise through (30, 10): the centre is
    // (20, r) with 10² + (10 − r)² = r², so r = 10.
    EXPECT_EQ(Last().GeomType, geom_type::AnticlockwiseArc);
    ExpectPoint(Last().Start(), 20, 0);
    ExpectPoint(Last().End(), 30, 10);
    ExpectPoint(Last().Centre(), 20, 10);
    EXPECT_NEAR(Last().Radius, 10, 1e-3);
}

TEST_F(DrawingMouseTest, ThreePointsInALineMakeNothingAndSaySo) {
    for (const int tool : {draw_tool::CircleThreePoint, draw_tool::AnticlockwiseThreePointArc}) {
        Model.Modes.DrawTool = tool;
        for (const shared::Point2 p : {shared::Point2{0, 0}, shared::Point2{10, 0}, shared::Point2{20, 0}}) Click(p);
        EXPECT_EQ(Model.EntityCount(), 0);
        EXPECT_FALSE(Model.Modes.FirstPointTaken);
    }
    EXPECT_EQ(Messages.Texts, std::vector<std::string>(2, "No circle passes through these three points"));
}

TEST_F(DrawingMouseTest, TheBilletSquareToolMovesTheOneBilletSquare) {
    Model.Modes.DrawTool = draw_tool::BilletSection;
    Click(shared::Point2{0, 0});
    Click(shared::Point2{20, 10});
    Click(shared::Point2{40, 30});
    Click(shared::Point2{-10, -5});
    EXPECT_EQ(Model.EntityCount(), 1);
    EXPECT_EQ(Model.BilletSquareEntity, 1);
    ExpectPoint(Last().Start(), -10, -5);
    ExpectPoint(Last().End(), 40, 30);
}

TEST_F(DrawingMouseTest, PictureItemsFollowThePlaneTheGroupAndADesignedToolSize) {
    struct Case {
        int Plane;
        int Group;
        bool Designed;
        shared::Point2 Start, End;
    };
    Config.TurningMode = 1;
    // Dragged from (0, 15) to (30, 5); the designed tool is 12 by 4.
    const Case cases[] = {
        // A lathe billet lies symmetric about the row nearer the axis (5),
        // drawn from the chuck end.
        {drawing_plane::ZX, bitmap_group::Billet, false, {30, -5}, {0, 15}},
        // A designed tool keeps its designed length along the first axis.
        {drawing_plane::ZX, bitmap_group::ExternalTurn, true, {0, 5}, {12, 15}},
        {drawing_plane::XY, bitmap_group::PunchNibble, true, {0, 5}, {12, 9}},
    };
    Neighbours.Designed = {true, 12, 4};
    for (const Case& c : cases) {
        Model.CurrentPlane = static_cast<std::int16_t>(c.Plane);
        Model.PlaneButtons.Press(c.Plane);
        Model.BitMapGroup = c.Group;
        Neighbours.Designed.DesignedSizeValid = c.Designed;
        Setup.Mouse().ToolDesignClick();
        Click(shared::Point2{0, 15});
        Click(shared::Point2{30, 5});
        const std::string name = "group " + std::to_string(c.Group);
        EXPECT_EQ(Last().Plane, c.Plane) << name;
        EXPECT_EQ(Last().Start().X, c.Start.X) << name;
        EXPECT_EQ(Last().End().X, c.End.X) << name;
        if (c.Group != bitmap_group::ExternalTurn) {
            EXPECT_EQ(Last().Start().Y, c.Start.Y) << name;
            EXPECT_EQ(Last().End().Y, c.End.Y) << name;
        }
    }
    // Each item took the next tool number.
    EXPECT_EQ(Model.Geom(2).ToolNumber, "1");
    EXPECT_EQ(Model.Geom(3).ToolNumber, "2");
}

// A tool picture dragged out is placed where its frame shows at the
// release, as two clicks at the frame's corners place it; a drag that ends
// where it began places nothing. Whatever a drawing tool was waiting for,
// choosing another tool or mode starts afresh: one click of the Line tool
// then draws nothing from a point the last tool took.
TEST_F(DrawingMouseTest, ADraggedToolIsPlacedAsItsFrameShowsAndAnotherModeDropsAPendingPoint) {
    const shared::Point2 corner{10, 10}, far{30, 20};
    Setup.Mouse().ToolDesignClick();
    Click(corner);
    Click(far);
    ASSERT_EQ(Model.EntityCount(), 1);
    const TGeom clicked = Last();

    Setup.Mouse().ToolDesignClick();
    Move(Pixel(corner));
    Press(Pixel(corner));
    for (int k = 1; k <= 10; ++k) Move(Pixel({corner.X + (far.X - corner.X) * k / 10, corner.Y + (far.Y - corner.Y) * k / 10}));
    Release(Pixel(far));
    ASSERT_EQ(Model.EntityCount(), 2);
    ExpectPoint(Last().Start(), clicked.StartX, clicked.StartY, "dragged start");
    ExpectPoint(Last().End(), clicked.EndX, clicked.EndY, "dragged end");
    EXPECT_EQ(Last().GeomType, clicked.GeomType);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);

    // Dragged away and back: nothing, and nothing waits.
    Setup.Mouse().ToolDesignClick();
    Move(Pixel(corner));
    Press(Pixel(corner));
    Move(Pixel(far));
    Move(Pixel(corner));
    Release(Pixel(corner));
    Setup.Mouse().LineButtonClick();
    Click(shared::Point2{20, 20});
    EXPECT_EQ(Model.EntityCount(), 2);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the Line button", [] {}},
        {"Offset mode", [this] { Mode(ModeButton::OffsetGeom); }},
        {"Select mode", [this] { Mode(ModeButton::SelectGeom); }},
        {"Edit mode", [this] { Mode(ModeButton::EditGeom); }},
        {"the Square button", [this] { Setup.Mouse().SquareButtonClick(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Mode(ModeButton::DrawGeom);
        Setup.Mouse().ToolDesignClick();
        const int before = Model.EntityCount();
        Click(corner);  // the tool's first corner, waiting
        change();
        Setup.Mouse().LineButtonClick();
        Click(shared::Point2{20, 20});
        EXPECT_EQ(Model.EntityCount(), before);
        Click(shared::Point2{40, 30});
        ASSERT_EQ(Model.EntityCount(), before + 1);
        EXPECT_EQ(Last().GeomType, geom_type::LinearTraverse);
        ExpectPoint(Last().Start(), 20, 20, "line start");
        ExpectPoint(Last().End(), 40, 30, "line end");
    }
}

TEST_F(DrawingMouseTest, EditClicksSelectOneSelectClicksToggleOffsetClicksStepTheSide) {
    const auto [a, b] = TwoLines();
    Mode(ModeButton::EditGeom);
    Click(MidHandle(a));
    Click(MidHandle(b));
    EXPECT_EQ(Model.Geom(a).Selected, 0);
    EXPECT_EQ(Model.Geom(b).Selected, 1);
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{std::to_string(b)});
    EXPECT_EQ(Model.Entry.GeomNumberEdit, std::to_string(b));

    // Select mode adds to the selection; a second click takes one out.
    Mode(ModeButton::SelectGeom);
    Click(MidHandle(a));
    EXPECT_EQ(Model.ToolpathList.Lines, (std::vector<std::string>{std::to_string(b), std::to_string(a)}));
    Click(MidHandle(b));
    EXPECT_EQ(Model.Geom(a).Selected, 1);
    EXPECT_EQ(Model.Geom(b).Selected, 0);
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{std::to_string(a)});

    Mode(ModeButton::OffsetGeom);
    std::vector<int> sides;
    for (int i = 0; i < 4; ++i) {
        Click(MidHandle(a));
        sides.push_back(Model.Geom(a).OffsetSide);
    }
    // Selected already: right, left, none, right again.
    EXPECT_EQ(sides, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(Model.Geom(b).Selected, 0);
}

TEST_F(DrawingMouseTest, ADatumClickedInEditModeBecomesTheActiveOne) {
    AddDatum(Model, 30, 20, 30, 20);
    const int datum = Model.EntityCount();
    Repaint();
    Mode(ModeButton::EditGeom);
    Click(MidHandle(datum));
    EXPECT_EQ(Model.Geom(datum).GeomType, geom_type::ActiveDatum);
    ExpectPoint(Model.ActiveDatumPoint, 30, 20);
}

TEST_F(DrawingMouseTest, APressOnASelectedEntitysEndHandleReversesIt) {
    const auto [a, b] = TwoLines();
    Mode(ModeButton::SelectGeom);
    Click(MidHandle(a));
    Click(Handle(a, 1));
    ExpectPoint(Model.Geom(a).Start(), 20, 0);
    ExpectPoint(Model.Geom(a).End(), 0, 0);
    // An unselected entity's end handle is no handle in Select mode.
    Click(Handle(b, 1));
    ExpectPoint(Model.Geom(b).Start(), 0, 10);
}

TEST_F(DrawingMouseTest, AGroupIsSelectedAndDeselectedWhole) {
    const auto [a, b] = TwoLines();
    AddTraverse(Model, {0, 20}, {20, 20});
    const int c = Model.EntityCount();
    Model.Geom(a).Group = 3;
    Model.Geom(c).Group = 3;
    // A tagged shape, listed after the plain geometry.
    Model.Geom(a).RoleTag = -2;
    Repaint();
    Mode(ModeButton::SelectGeom);
    Click(MidHandle(a));
    // The plain geometry first, then the others.
    EXPECT_EQ(Model.ToolpathList.Lines, (std::vector<std::string>{std::to_string(c), std::to_string(a)}));
    EXPECT_EQ(Model.Clicks.CurrentGroup, 3);
    Click(MidHandle(b));
    Click(MidHandle(c));
    EXPECT_EQ(Model.Geom(a).Selected, 0);
    EXPECT_EQ(Model.Geom(c).Selected, 0);
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{std::to_string(b)});
}

TEST_F(DrawingMouseTest, ASelectWindowSelectsWhatItCovers) {
    const auto [a, b] = TwoLines();
    Mode(ModeButton::SelectGeom);
    const QPoint from = Pixel({-5, -5}), to = Pixel({25, 5});
    Move(from);
    Press(from);
    EXPECT_TRUE(Model.Modes.WindowSelecting);
    Release(from);
    Move(to);
    Press(to);
    Release(to);
    EXPECT_FALSE(Model.Modes.WindowSelecting);
    EXPECT_EQ(Model.Geom(a).Selected, 1);
    EXPECT_EQ(Model.Geom(b).Selected, 0);
}

TEST_F(DrawingMouseTest, MoveRotateAndMirrorTakeTheirFirstPointsThenWaitForGo) {
    Mode(ModeButton::MoveGeom);
    Click(shared::Point2{10, 10});
    Click(shared::Point2{30, 15});
    EXPECT_EQ(Model.Modes.ClickStage, 2);
    ExpectPoint(Model.Clicks.MoveReference, 10, 10);
    EXPECT_EQ(Model.Entry.EndPointX.Text, "20.");
    EXPECT_EQ(Model.Entry.EndPointY.Text, "5.");
    Click(shared::Point2{40, 40});
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Enter the values and press GO"});

    for (const ModeButton mode : {ModeButton::RotateGeom, ModeButton::Mirror}) {
        Mode(mode);
        Model.Modes.ClickStage = 0;
        Messages.Texts.clear();
        Click(shared::Point2{5, 15});
        EXPECT_EQ(Model.Modes.ClickStage, 1);
        EXPECT_EQ(Model.Entry.StartPointX.Text, "5.");
        EXPECT_EQ(Model.Entry.StartPointY.Text, "15.");
        Click(shared::Point2{25, 15});
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Enter the values and press GO"});
    }
}

TEST_F(DrawingMouseTest, TheLetteringToolNamesAGlyphFilePerCharacterAndSkipsBlanks) {
    Setup.State().FontShpBox = {{"Simplex"}, 0};
    Model.Edits.Fontedit = "b /B";
    Model.Modes.DrawTool = draw_tool::Fonts;
    Click(shared::Point2{0, 0});
    Click(shared::Point2{40, 10});
    // No glyph is there: each character that names a file is reported in
    // a plain box; the blank keeps its cell empty and the "/" never becomes
    // part of a path.
    const std::string font = Install + "\\FontShp\\Simplex\\";
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"File not found: " + font + "LowerC\\b.plt",
                                                        "File not found: " + font + "/.plt",
                                                        "File not found: " + font + "B.plt"}));
    EXPECT_EQ(Model.Clicks.CharIndex, 3);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);
}

TEST_F(DrawingMouseTest, EveryPressStoresTheDrawingBeforeItChanges) {
    AddTraverse(Model, {0, 0}, {20, 0});
    const std::string undo = Files.SnapshotPath(kUndoSnapshot);
    Model.Modes.DrawTool = draw_tool::Line;
    Click(shared::Point2{0, 10});
    EXPECT_EQ(NewGeomLines(platform::RealPath(undo)), 1);
    Click(shared::Point2{20, 10});
    EXPECT_EQ(Model.EntityCount(), 2);
    EXPECT_EQ(NewGeomLines(platform::RealPath(undo)), 1) << "taken before the line was made";
}

// The undo snapshot writes the whole drawing: in a drawing of 50 000
// entities a press of Zoom or Pan, or a click that only selects, writes no
// file.
TEST_F(DrawingMouseTest, ZoomPanAndSelectingWriteNoUndoSnapshotOfALargeDrawing) {
    for (int k = 0; k < 50000; ++k) {
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = geom_type::LinearTraverse;
        g.TypeName = type_name::LinearTraverse;
        g.StartX = 0;
        g.EndX = 20;
        g.StartY = g.EndY = 0.0001f * static_cast<float>(k);
    }
    const std::string undo = platform::RealPath(Files.SnapshotPath(kUndoSnapshot));
    for (const ModeButton button : {ModeButton::Zoom, ModeButton::Pan, ModeButton::SelectGeom}) {
        Mode(button);
        Click(shared::Point2{10, 0});
        EXPECT_FALSE(platform::FileExists(undo)) << static_cast<int>(button);
    }
}

// In Select mode only a press that turns a selected line round by its end
// handle changes the drawing: the snapshot is taken then, before the turn.
TEST_F(DrawingMouseTest, InSelectModeOnlyATurnTakesTheUndoSnapshot) {
    const auto [a, b] = TwoLines();
    const std::string undo = platform::RealPath(Files.SnapshotPath(kUndoSnapshot));
    Mode(ModeButton::SelectGeom);
    Click(MidHandle(a));
    ASSERT_EQ(Model.Geom(a).Selected, 1);
    EXPECT_FALSE(platform::FileExists(undo));
    Click(Handle(a, 1));
    ExpectPoint(Model.Geom(a).Start(), 20, 0);
    ASSERT_TRUE(platform::FileExists(undo));
    // The snapshot holds the line as it ran before: from (0, 0).
    const std::vector<std::string> lines = ReadFile(undo);
    const auto record = std::find(lines.begin(), lines.end(), "NEWGEOM");
    ASSERT_NE(record, lines.end());
    Model.Geom(b).EndX = 30;
    ASSERT_TRUE(Files.ReadDrawingFile(undo, 0, false));
    ExpectPoint(Model.Geom(a).Start(), 0, 0);
    ExpectPoint(Model.Geom(b).End(), 20, 10);
}

TEST_F(DrawingMouseTest, RedoReadsTheRedoSnapshotAndWithoutOneChangesNothing) {
    AddTraverse(Model, {0, 0}, {20, 0});
    Mouse.RedoClick(Image);
    EXPECT_EQ(Model.EntityCount(), 1);
    ASSERT_TRUE(Files.WriteDrawingFile(Files.SnapshotPath(kRedoSnapshot), true));
    AddTraverse(Model, {0, 10}, {20, 10});
    Model.Geom(1).Selected = 1;
    Mouse.RedoClick(Image);
    EXPECT_EQ(Model.EntityCount(), 1);
    EXPECT_EQ(Model.Geom(1).Selected, 0);
}

}  // namespace
}  // namespace trunovo::design
