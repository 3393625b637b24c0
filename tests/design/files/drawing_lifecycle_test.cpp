// Resetting the drawing and the "&Design Files" commands: New, Load, Store,
// Append and Erase with its undo snapshot.
#include <gtest/gtest.h>

#include <functional>

#include "design/entities/entity_constructors.h"
#include "design/files/drawing_files_fixture.h"
#include "design/model/model_operations.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

class DrawingLifecycle : public DrawingFilesFixture {
protected:
    DrawingLifecycle() { Files.UseWindow(&Window); }

    // n lines from (k, 0) to (k, 10) on the current layer.
    void AddLines(int count) {
        for (int k = 0; k < count; ++k) AddTraverse(Model, {static_cast<float>(k), 0}, {static_cast<float>(k), 10});
    }
    void AddToolpath(const std::string& name, std::vector<std::string> items, bool subroutine) {
        Model.Paths.ToolPathedit = name;
        FindOrAddToolpath(Model.Paths);
        Ttoolpath& path = Model.Paths.Toolpaths[static_cast<std::size_t>(Model.Paths.CurrentToolpath)];
        path.Items.Lines = std::move(items);
        path.UseSubroutine = subroutine ? 1 : 0;
    }
    void AnswerDialog(const std::string& file) { FileDialogs.Answers.push_back(services::FileDialogChoice{file, 1}); }
};

TEST_F(DrawingLifecycle, ResetLeavesActiveDatumsAtTheOriginPerMachineKind) {
    struct Case {
        bool Turning;
        std::vector<int> Planes;
    };
    for (const Case& c : {Case{false, {0, 1, 2}}, Case{true, {3}}}) {
        SCOPED_TRACE(c.Turning ? "turning" : "milling");
        Config.TurningMode = c.Turning ? 1 : 0;
        AddLines(4);
        Model.ListOfLayers.Items = {"Outline", "Holes"};
        AddToolpath("Contour", {"1", "2"}, true);
        Model.ToolpathList.Add(1);
        Model.ActiveDatumPoint = {5, 5};
        Model.Clicks = {true};
        Model.Modes.ClickStage = 2;
        Model.Modes.FirstPointTaken = true;
        Model.Modes.WindowSelecting = true;
        Model.Writer.SubroutineNumber = 4;
        Model.Writer.LastToolText = "7";
        Model.Writer.BlockNumbering = true;
        Model.Settings.SnapGroup = 2;
        Model.BitMapGroup = bitmap_group::Misc;

        Files.ResetDrawing();
        ASSERT_EQ(Model.EntityCount(), static_cast<int>(c.Planes.size()));
        for (int n = 1; n <= Model.EntityCount(); ++n) {
            const TGeom& g = Model.Geom(n);
            EXPECT_EQ(g.GeomType, geom_type::ActiveDatum) << n;
            EXPECT_EQ(g.Plane, c.Planes[static_cast<std::size_t>(n - 1)]) << n;
            EXPECT_EQ(g.StartX, 0);
            EXPECT_EQ(g.StartY, 0);
            EXPECT_EQ(g.Layer, "BILLET");
        }
        EXPECT_EQ(Model.ListOfLayers.Items, std::vector<std::string>{"BILLET"});
        EXPECT_EQ(Model.ListOfLayers.ItemIndex, 0);
        EXPECT_EQ(Model.Paths.LastToolpath(), -1);
        EXPECT_TRUE(Model.Paths.ToolPathListBox.Items.empty());
        EXPECT_EQ(Model.Paths.ToolPathedit, "Toolpath1");
        EXPECT_TRUE(Model.ToolpathList.Empty());
        EXPECT_EQ(Model.ActiveDatumPoint.X, 0);
        EXPECT_EQ(Model.Modes.ClickStage, 0);
        EXPECT_FALSE(Model.Modes.FirstPointTaken);
        EXPECT_FALSE(Model.Modes.WindowSelecting);
        EXPECT_FALSE(Model.Clicks.IgnoreNextClick);
        EXPECT_EQ(Model.Writer.SubroutineNumber, 1);
        EXPECT_EQ(Model.Writer.LastToolText, "-1");
        // The format's settings hold until a template switches them.
        EXPECT_TRUE(Model.Writer.BlockNumbering);
        EXPECT_EQ(Model.Settings.SnapGroup, 0);
        EXPECT_EQ(Model.BitMapGroup, bitmap_group::Billet);
        // The origin in the middle of the drawing area.
        EXPECT_EQ(Model.View.ViewOffsetX, 400);
        EXPECT_EQ(Model.View.ViewOffsetY, 300);
    }
    EXPECT_EQ(Window.AreaClears, 2);
    EXPECT_EQ(Window.PictureGroupClicks, 2);
}

TEST_F(DrawingLifecycle, EraseKeepsNumbersAndUndoBringsTheEntitiesBackWithoutTouchingToolPaths) {
    AddLines(10);
    for (int n : {4, 5, 6}) {
        Model.Geom(n).Selected = 1;
        Model.ToolpathList.Add(n);
    }
    Model.Geom(4).Fixed = 1;
    Model.Geom(6).Hidden = 1;
    AddToolpath("Contour", {"5", "6"}, false);
    Files.EraseClick();

    EXPECT_EQ(Model.EntityCount(), 10);
    EXPECT_EQ(Model.Geom(5).Erased, 1);
    EXPECT_EQ(Model.Geom(5).Selected, 0);
    // Fixed and hidden entities are not erased.
    EXPECT_EQ(Model.Geom(4).Erased, 0);
    EXPECT_EQ(Model.Geom(6).Erased, 0);
    EXPECT_EQ(Model.Geom(6).StartX, 5);
    EXPECT_TRUE(Model.ToolpathList.Empty());

    // The drawing written now still holds entity 5, erased: its record is
    // the fifth, and code 23 is its erased flag.
    const std::string stored = Dir.File("after erase.drf");
    ASSERT_TRUE(Files.WriteDrawingFile(stored, true));
    const std::vector<std::string> lines = ReadFile(stored);
    int record = 0;
    std::size_t fifth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "NEWGEOM" && ++record == 5) fifth = i;
    EXPECT_EQ(record, 10);
    ASSERT_GT(fifth, 0u);
    std::size_t erasedCode = fifth + 1;
    while (lines[erasedCode] != " 23") erasedCode += 2;
    EXPECT_EQ(lines[erasedCode + 1], "YES");

    // Undo reads the snapshot Erase took, without its settings.
    AddToolpath("Pocket", {"1"}, true);
    Model.Settings.GridValue = "2.5";
    Model.View.ViewZoom = 4;
    ASSERT_TRUE(Files.ReadDrawingFile(Files.SnapshotPath("Undo Drawing.Drf"), 0, false));
    EXPECT_EQ(Model.EntityCount(), 10);
    EXPECT_EQ(Model.Geom(5).Erased, 0);
    EXPECT_EQ(Model.Geom(5).Selected, 1);
    EXPECT_EQ(Model.Paths.ToolPathListBox.Items, (std::vector<std::string>{"Contour", "Pocket"}));
    EXPECT_EQ(Model.Settings.GridValue, "2.5");
    EXPECT_EQ(Model.View.ViewZoom, 4);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(DrawingLifecycle, StoreAsksBeforeReplacingAFileAndMovesTheSnapshotFolder) {
    AddLines(2);
    Dir.WriteBytes("parts/Bracket.drf", "keep me\r\n");
    const std::string existing = Dir.File("parts/Bracket.drf");

    AnswerDialog(existing);
    Boxes.QueueYesNo(false);
    Files.StoreDrawingClick();
    ASSERT_EQ(FileDialogs.Requests.size(), 1u);
    const services::FileDialogRequest& asked = FileDialogs.Requests[0];
    EXPECT_EQ(asked.Kind, services::FileDialogKind::StoreDrawing);
    ASSERT_EQ(asked.Filters.size(), 1u);
    EXPECT_EQ(asked.Filters[0].Label, "Drawing Files(*.drf)");
    EXPECT_EQ(asked.Filters[0].Mask, "*.drf");
    EXPECT_EQ(asked.DefaultExtension, ".drf");
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{existing + " already exists. Overwrite it?"});
    EXPECT_EQ(Dir.ReadBytes("parts/Bracket.drf"), "keep me\r\n");
    EXPECT_EQ(Files.SnapshotFolder(), Dir.Path() + "/parts/");

    // Yes replaces it whole; a name without extension gets ".drf".
    AnswerDialog(existing);
    Boxes.QueueYesNo(true);
    Files.StoreDrawingClick();
    EXPECT_EQ(ReadFile(existing), Files.DrawingFileLines());
    AnswerDialog(Dir.File("parts/Clamp"));
    Files.StoreDrawingClick();
    EXPECT_EQ(ReadFile(Dir.File("parts/Clamp.drf")), Files.DrawingFileLines());
    EXPECT_EQ(Boxes.Texts().size(), 2u);

    // A cancelled dialog writes nothing.
    Files.StoreDrawingClick();
    EXPECT_EQ(Files.SnapshotFolder(), Dir.Path() + "/parts/");
}

TEST_F(DrawingLifecycle, LoadReplacesTheDrawingAndAMissingFileLeavesItAsItWas) {
    Files.ResetDrawing();
    // A plain datum, which loading makes the active one of the XY plane.
    Model.Geom(1).GeomType = geom_type::Datum;
    AddLines(3);
    AddToolpath("Contour", {"1", "2", "3"}, true);
    Model.Settings.GridValue = "2.5";
    Model.Settings.MultiParts = true;
    const std::string drawing = Dir.File("Bracket.drf");
    ASSERT_TRUE(Files.WriteDrawingFile(drawing, true));

    // Another drawing, in the XZ plane.
    Files.ResetDrawing();
    AddLines(5);
    Model.Settings.GridValue = "1";
    Model.Settings.MultiParts = false;
    Model.PlaneButtons.Press(drawing_plane::XZ);
    UpdatePlaneFromButtons(Model);

    // A typed name that does not exist: reported, nothing changed. (The
    // five lines were never stored: each load asks first, and is told to
    // let them go.)
    AnswerDialog(Dir.File("Brackets.drf"));
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Files.LoadDrawingClick();
    EXPECT_EQ(Boxes.Texts().size(), 1u);
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_EQ(Messages.Texts[0], "File not found: " + Dir.File("Brackets.drf"));
    EXPECT_EQ(Model.EntityCount(), 8);

    AnswerDialog(drawing);
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Files.LoadDrawingClick();
    const services::FileDialogRequest& asked = FileDialogs.Requests.back();
    EXPECT_EQ(asked.Kind, services::FileDialogKind::OpenDrawing);
    ASSERT_EQ(asked.Filters.size(), 2u);
    EXPECT_EQ(asked.Filters[0].Label, "Drawing File(.drf)");
    EXPECT_EQ(asked.Filters[1].Mask, "*.*");
    EXPECT_EQ(Model.EntityCount(), 6);
    EXPECT_EQ(Model.Settings.GridValue, "2.5");
    EXPECT_TRUE(Model.Settings.MultiParts);
    EXPECT_EQ(Model.Settings.DrawingName, "Bracket");
    ASSERT_EQ(Model.Paths.LastToolpath(), 0);
    EXPECT_EQ(Model.Paths.Toolpaths[0].Items.Lines, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Model.Paths.Toolpaths[0].UseSubroutine, 1);
    // Milling loads in the XY plane, with its datum active.
    EXPECT_EQ(Model.CurrentPlane, drawing_plane::XY);
    EXPECT_EQ(Machine.PlaneXZ, 0);
    EXPECT_EQ(Model.Geom(1).GeomType, geom_type::ActiveDatum);
    EXPECT_EQ(Window.Centres, 1);
    EXPECT_EQ(Window.InputEnabled, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

// A drawing with nothing unstored gets the plain question; one with
// unstored entities the store question, whose Cancel keeps everything and
// whose No starts afresh. A new drawing has no name and no file.
TEST_F(DrawingLifecycle, NewAsksFirst) {
    Files.MarkDrawingKept();
    Boxes.QueueYesNo(false);
    Files.NewDrawingClick();
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Clear the drawing and start a new one?"});

    Boxes.Clear();
    AddLines(3);
    Model.Settings.DrawingName = "Bracket";
    Boxes.QueueYesNoCancel(platform::Answer::Cancel);
    Files.NewDrawingClick();
    EXPECT_EQ(Model.EntityCount(), 3);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Store the drawing first?"});
    EXPECT_TRUE(FileDialogs.Requests.empty());
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Files.NewDrawingClick();
    EXPECT_EQ(Model.EntityCount(), 3);
    EXPECT_EQ(Model.Geom(3).GeomType, geom_type::ActiveDatum);
    EXPECT_EQ(Model.Settings.DrawingName, "New Part");
    EXPECT_TRUE(Files.DrawingFile().empty());
    EXPECT_FALSE(Files.HasUnsavedEntities());
}

// The store dialog offers the drawing's own name, "Untitled.drf" before it
// has one, never the undo snapshot's; a snapshot's name is refused, and the
// snapshot stays as it was.
TEST_F(DrawingLifecycle, StoreOffersTheDrawingsOwnNameAndRefusesASnapshotsName) {
    AddLines(2);
    Dir.WriteBytes("Undo Drawing.drf", "snapshot\r\n");
    AnswerDialog(Dir.File("undo drawing.DRF"));
    EXPECT_FALSE(Files.StoreDrawingClick());
    ASSERT_EQ(FileDialogs.Requests.size(), 1u);
    EXPECT_EQ(FileDialogs.Requests[0].FileName, "Untitled.drf");
    EXPECT_EQ(Dir.ReadBytes("Undo Drawing.drf"), "snapshot\r\n");
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Not a snapshot's name: undo drawing.DRF"});
    EXPECT_TRUE(Files.HasUnsavedEntities());

    Dir.WriteBytes("parts/other.drf", "");
    AnswerDialog(Dir.File("parts/Bracket"));
    EXPECT_TRUE(Files.StoreDrawingClick());
    EXPECT_EQ(ReadFile(Dir.File("parts/Bracket.drf")), Files.DrawingFileLines());
    EXPECT_EQ(Model.Settings.DrawingName, "Bracket");
    EXPECT_FALSE(Files.HasUnsavedEntities());
    Files.StoreDrawingClick();
    EXPECT_EQ(FileDialogs.Requests.back().FileName, "Bracket.drf");
    EXPECT_EQ(FileDialogs.Requests.back().InitialFolder, platform::RealPath(Dir.Path() + "/parts/"));

    // Selecting changes nothing worth storing; moving a line does.
    Model.Geom(1).Selected = 1;
    EXPECT_FALSE(Files.HasUnsavedEntities());
    Model.Geom(1).EndY = 12;
    EXPECT_TRUE(Files.HasUnsavedEntities());
}

TEST_F(DrawingLifecycle, AppendKeepsEarlierToolPathsAndPointsTheNewOnesAtTheAppendedEntities) {
    // The drawing to append: 4 entities on its own layer, two tool paths.
    Model.ListOfLayers = {{"Holes"}, 0};
    AddLines(4);
    AddToolpath("Drill", {"2", "3"}, true);
    AddToolpath("Outline", {"4"}, false);
    Model.Settings.CNCtype = "Fanuc 0M";
    const std::string other = Dir.File("Holes.drf");
    ASSERT_TRUE(Files.WriteDrawingFile(other, true));

    Files.ResetDrawing();
    AddLines(2);
    AddToolpath("Contour", {"4", "5"}, false);
    Model.Settings.CNCtype = "Heidenhain";
    AnswerDialog(other);
    Model.Clicks.IgnoreNextClick = true;
    Files.AppendDrawingClick();

    EXPECT_EQ(Model.EntityCount(), 9);
    EXPECT_EQ(Model.Geom(6).Layer, "Holes");
    EXPECT_EQ(Model.Geom(4).Layer, "BILLET");
    // The layer list is the appended file's; its settings replace ours.
    EXPECT_EQ(Model.ListOfLayers.Items, std::vector<std::string>{"Holes"});
    EXPECT_EQ(Model.Settings.CNCtype, "Fanuc 0M");
    EXPECT_FALSE(Model.Clicks.IgnoreNextClick);
    ToolpathStore& paths = Model.Paths;
    EXPECT_EQ(paths.ToolPathListBox.Items, (std::vector<std::string>{"Contour", "Drill", "Outline"}));
    ASSERT_EQ(paths.LastToolpath(), 2);
    EXPECT_EQ(paths.Toolpaths[0].Items.Lines, (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(paths.Toolpaths[1].Items.Lines, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(paths.Toolpaths[1].UseSubroutine, 1);
    EXPECT_EQ(paths.Toolpaths[2].Items.Lines, std::vector<std::string>{"9"});
    EXPECT_EQ(paths.Toolpaths[2].UseSubroutine, 0);
    EXPECT_EQ(Model.Geom(7).StartX, 1);
}

// Reading or writing a large drawing takes seconds: the window is asked
// for the busy cursor before a drawing or template the user chose is read
// or written, and before a snapshot of a large drawing; never for the small
// snapshot each click writes, nor for a store the user declined.
TEST_F(DrawingLifecycle, AChosenFileOrALargeSnapshotAsksForTheBusyCursor) {
    AddLines(3);
    const std::string small = Dir.File("Small.drf");
    const std::string snapshot = Files.SnapshotPath(kUndoSnapshot);
    const auto busyOf = [this](const std::function<void()>& step) {
        const int before = Window.BusyShows;
        step();
        return Window.BusyShows - before;
    };

    EXPECT_EQ(busyOf([&] { ASSERT_TRUE(Files.WriteDrawingFile(snapshot, true)); }), 0);
    EXPECT_EQ(busyOf([&] { ASSERT_TRUE(Files.ReadDrawingFile(snapshot, 0, false)); }), 0);
    AnswerDialog(small);
    EXPECT_EQ(busyOf([&] { ASSERT_TRUE(Files.StoreDrawingClick()); }), 1);
    // Declined: nothing is written, nothing to wait for.
    AnswerDialog(small);
    Boxes.QueueYesNo(false);
    EXPECT_EQ(busyOf([&] { EXPECT_FALSE(Files.StoreDrawingClick()); }), 0);
    AnswerDialog(small);
    EXPECT_EQ(busyOf([&] { Files.LoadDrawingClick(); }), 1);
    AnswerDialog(small);
    EXPECT_EQ(busyOf([&] { Files.AppendDrawingClick(); }), 1);
    EXPECT_EQ(Model.EntityCount(), 6);

    // A drawing of this many lines is over both sizes (a line's record is
    // some 700 characters: 2.8 MB in all).
    Files.ResetDrawing();
    AddLines(kBusyDrawingEntities);
    const int large = Model.EntityCount();
    EXPECT_EQ(busyOf([&] { ASSERT_TRUE(Files.WriteDrawingFile(snapshot, true)); }), 1);
    Files.ResetDrawing();
    EXPECT_EQ(busyOf([&] { ASSERT_TRUE(Files.ReadDrawingFile(snapshot, 0, false)); }), 1);
    EXPECT_EQ(Model.EntityCount(), large);
    EXPECT_TRUE(Messages.Texts.empty());
}

// What the contour cycle does without a window: snapshot, reset, build in
// the empty drawing, and restore the drawing and its layers from the
// snapshot's folder.
TEST_F(DrawingLifecycle, ASnapshotRestoresEntitiesAndLayersAfterAReset) {
    Files.UseWindow(nullptr);
    Model.ListOfLayers = {{"Outline", "Holes"}, 1};
    AddLines(3);
    AddToolpath("Contour", {"1", "2"}, true);
    const std::string snapshot = Files.SnapshotPath(kCycle72Snapshot);
    EXPECT_EQ(snapshot, Dir.File("Cycle72 Drawing.drf"));
    ASSERT_TRUE(Files.WriteDrawingFile(snapshot, true));
    ASSERT_TRUE(Files.WriteDrawingFile(snapshot, true));  // silently replaced
    EXPECT_TRUE(Boxes.Texts().empty());

    Files.ResetDrawing();
    AddCircle(Model, 0, 0, 5);
    EXPECT_EQ(Model.EntityCount(), 4);
    EXPECT_EQ(Model.View.ViewOffsetX, 0);  // no drawing area without a window
    ASSERT_TRUE(Files.ReadDrawingFile(snapshot, 0, false));
    EXPECT_EQ(Model.EntityCount(), 3);
    EXPECT_EQ(Model.Geom(3).GeomType, geom_type::LinearTraverse);
    EXPECT_EQ(Model.Geom(3).Layer, "Holes");
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"Outline", "Holes"}));
    // The tool paths are those of the moment: the reset emptied them.
    EXPECT_EQ(Model.Paths.LastToolpath(), -1);
    EXPECT_EQ(Window.Redraws, 0);
}

}  // namespace
}  // namespace trunovo::design
