// The design window's own commands without the window: Space and "Z", the
// point group re-running the arc and circle tools, the picture group's swap
// of turning and milling tools, the entity number edit, the template files
// and the New Drawing button.
#include <gtest/gtest.h>

#include <QImage>

#include "design/entities/entity_constructors.h"
#include "design/model/model_operations.h"
#include "design/setup/design_setup_fixture.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

// Counts the centring the Space key asks of the window.
class CentringWindow final : public DesignWindowView {
public:
    void CentreView() override { ++Centres; }
    void Redraw() override { ++Redraws; }
    void ShowBusy() override { ++BusyShows; }
    int DrawingAreaWidth() const override { return 400; }
    int DrawingAreaHeight() const override { return 300; }
    int Centres = 0, Redraws = 0, BusyShows = 0;
};

struct WindowCommandsTest : DesignSetupFixture {
    // The window is attached before any test body runs, so the commands' calls to centre, redraw
    // or show busy land in the counters.
    WindowCommandsTest() {
        Setup.UseWindow(&Window);
        Setup.State().DesignReady = 1;
    }
    // Window is a member of this fixture and is destroyed before the base fixture that holds
    // Setup. Detaching it here keeps Setup from being left with a pointer to a dead window.
    ~WindowCommandsTest() override { Setup.UseWindow(nullptr); }
    WindowCommands& Commands() { return Setup.Window(); }
    // The chosen file of the next file dialog.
    void Choose(const std::string& path) { FileDialogs.Answers.push_back(services::FileDialogChoice{path, 1}); }

    CentringWindow Window;
    // The same 400 by 300 as the drawing area the window reports, so the expected positions hold
    // whichever of the two a command measures.
    QImage Image{400, 300, QImage::Format_RGB32};
};

// Entity 1 is selected and listed beforehand, so the key has to clear an old selection and replace
// the list, not just add to it. With three lines drawn, only the last may remain in either.
TEST_F(WindowCommandsTest, SpaceSelectsOnlyTheLastEntityOfAShapeAndFitsTheViewToIt) {
    AddTraverse(Model, {0, 0}, {10, 0});
    AddTraverse(Model, {10, 0}, {10, 10});
    AddTraverse(Model, {10, 10}, {0, 0});
    const int last = Model.EntityCount();
    Model.Geom(1).Selected = 1;
    Model.ToolpathList.Add(1);

    EXPECT_TRUE(Commands().FormKeyPress(Image, ' '));
    for (int n = 1; n < last; ++n) EXPECT_FALSE(Model.Geom(n).Selected) << n;
    EXPECT_TRUE(Model.Geom(last).Selected);
    EXPECT_EQ(Model.ToolpathList.Lines, (std::vector<std::string>{std::to_string(last)}));
    EXPECT_EQ(Window.Centres, 1);

    // On an empty drawing the key lists nothing and fits nothing.
    Model.Entities.Clear();
    // The list is emptied by hand so that finding it empty afterwards proves the key added
    // nothing. The key still counts as handled, and Centres stays at the 1 from the first press.
    Model.ToolpathList.Clear();
    EXPECT_TRUE(Commands().FormKeyPress(Image, ' '));
    EXPECT_TRUE(Model.ToolpathList.Empty());
    EXPECT_EQ(Window.Centres, 1);
    // A key without a command returns false, which tells it apart from Space on an empty drawing.
    EXPECT_FALSE(Commands().FormKeyPress(Image, 'q'));
}

// The preview start is kept in canvas pixels, so it goes stale when the view changes. "Z" works it
// out again from the first point in drawing units, using the current zoom and offsets, with y
// counted down from the top.
TEST_F(WindowCommandsTest, ZPutsThePreviewStartOnTheFirstPointAsTheViewNowShowsIt) {
    Model.View.ViewZoom = 10;
    Model.View.ViewOffsetX = 100;
    Model.View.ViewOffsetY = 50;
    Model.Clicks.LastPoint = {3, 2};
    Model.Modes.FirstPointTaken = true;
    EXPECT_TRUE(Commands().FormKeyPress(Image, 'z'));
    // x = 3 × 10 + 100; y = 300 − (2 × 10 + 50).
    const platform::CanvasPoint start = Setup.Redraw().Display().Rubber.RubberStart;
    EXPECT_EQ(start.X, 130);
    EXPECT_EQ(start.Y, 230);
    EXPECT_EQ(Window.Redraws, 1);

    // Without a first point only the repaint.
    Model.Modes.FirstPointTaken = false;
    // Moving the point makes an unwanted recalculation visible: (0, 0) would give x = 100, so 130
    // shows that the old start was kept. Only the repaint count goes up.
    Model.Clicks.LastPoint = {0, 0};
    EXPECT_TRUE(Commands().FormKeyPress(Image, 'Z'));
    EXPECT_EQ(Setup.Redraw().Display().Rubber.RubberStart.X, 130);
    EXPECT_EQ(Window.Redraws, 2);
}

// The chosen item picks another construction within the same family and keeps the direction: a
// clockwise arc with Tangent becomes the clockwise tangent arc. The group itself takes the new
// item in every case, even when the tool in use, such as Line, isn't changed.
TEST_F(WindowCommandsTest, ThePointGroupReRunsTheArcOrCircleToolInUse) {
    struct Case {
        int ToolBefore, Item, ToolAfter;
    };
    const Case cases[] = {
        {draw_tool::CircleTwoPoint, point_group::ThreePoint, draw_tool::CircleThreePoint},
        {draw_tool::CircleThreePoint, point_group::TwoPoint, draw_tool::CircleTwoPoint},
        {draw_tool::ClockwiseArc, point_group::Tangent, draw_tool::ClockwiseTangentArc},
        {draw_tool::ClockwiseThreePointArc, point_group::TwoPoint, draw_tool::ClockwiseArc},
        {draw_tool::AnticlockwiseTangentArc, point_group::ThreePoint, draw_tool::AnticlockwiseThreePointArc},
        {draw_tool::Line, point_group::Tangent, draw_tool::Line},
        // The tangent circle is not among the tools the group re-runs.
        {draw_tool::CircleTangent, point_group::TwoPoint, draw_tool::CircleTangent},
    };
    for (const Case& c : cases) {
        Model.Modes.DrawTool = c.ToolBefore;
        Commands().PointGroupClick(c.Item);
        EXPECT_EQ(Model.Modes.PointGroup, c.Item);
        EXPECT_EQ(Model.Modes.DrawTool, c.ToolAfter) << c.ToolBefore << " with item " << c.Item;
    }
}

// Milling turns either turning group into the milling tool group, while turning replaces the
// milling tool with the external one. Groups that suit the machine pass through, and the value
// returned must match the one stored in the model.
TEST_F(WindowCommandsTest, ThePictureGroupSwapsToolsTheMachineDoesNotUse) {
    struct Case {
        bool Turning;
        int Item, Group;
    };
    const Case cases[] = {
        {false, bitmap_group::ExternalTurn, bitmap_group::MillingTool},
        {false, bitmap_group::InternalTurn, bitmap_group::MillingTool},
        {false, bitmap_group::MillingTool, bitmap_group::MillingTool},
        {true, bitmap_group::MillingTool, bitmap_group::ExternalTurn},
        {true, bitmap_group::InternalTurn, bitmap_group::InternalTurn},
        {true, bitmap_group::Billet, bitmap_group::Billet},
    };
    for (const Case& c : cases) {
        // The conditional is used as a statement: it only picks which fixture call sets the
        // machine type for this case.
        c.Turning ? Turning() : Milling();
        // Starting from Select mode means the Draw button found down at the end was put down by
        // the click.
        Model.Modes.Down = ModeButton::SelectGeom;
        EXPECT_EQ(Commands().BitMapGroupClick(c.Item), c.Group);
        EXPECT_EQ(Model.BitMapGroup, c.Group);
        // The group's picture tool, in Draw mode.
        EXPECT_GE(Model.Modes.DrawTool, draw_tool::FirstPicture);
        EXPECT_LE(Model.Modes.DrawTool, draw_tool::LastPicture);
        EXPECT_TRUE(Model.Modes.IsDown(ModeButton::DrawGeom));
    }
}

// The edit takes text, and only a number of an existing entity has an effect.
TEST_F(WindowCommandsTest, TheEntityNumberEditStartsTheChainOfTheEntityItNames) {
    AddTraverse(Model, {0, 0}, {10, 0});
    AddTraverse(Model, {10, 0}, {10, 10});
    // The constructors show each new number, so each chain starts at itself.
    EXPECT_EQ(Model.Geom(1).ChainNumber, 1);
    EXPECT_EQ(Model.Geom(2).ChainNumber, 2);
    // Cleared so that a rejected text leaves a visible 0. With two entities, "0" and "3" lie just
    // outside the valid range, and "-1" and "x" are a negative number and no number at all.
    Model.Geom(1).ChainNumber = 0;
    for (const char* text : {"0", "3", "-1", "x"}) GeomNumberEditChange(Model, text);
    EXPECT_EQ(Model.Geom(1).ChainNumber, 0);
    GeomNumberEditChange(Model, "1");
    EXPECT_EQ(Model.Geom(1).ChainNumber, 1);
    EXPECT_EQ(Model.Entry.GeomNumberEdit, "1");
}

TEST_F(WindowCommandsTest, LoadingATemplateReplacesTheDrawingAndRestartsTheNumbering) {
    Files.ResetDrawing();
    AddTraverse(Model, {0, 0}, {25, 0});
    // Counted before the extra line is added, so the same count after loading shows that the extra
    // line has gone and the template was not appended to the drawing.
    const int templateCount = Model.EntityCount();
    const std::string path = Dir.File("Slot.tpf");
    ASSERT_TRUE(Files.WriteDrawingFile(path, true));

    AddTraverse(Model, {0, 0}, {0, 5});
    // Leftovers of an earlier program and tool path: the load has to reset all three along with
    // the entities.
    Model.Writer.SubroutineNumber = 4;
    Model.Writer.LastToolText = "3";
    Model.ToolpathList.Add(1);
    Choose(path);
    // The line added since was never stored: let it go.
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Commands().LoadTemplateClick();
    // Stops the test here if no dialog was shown, because the next lines read the first request.
    ASSERT_EQ(FileDialogs.Requests.size(), 1u);
    EXPECT_EQ(FileDialogs.Requests[0].Kind, services::FileDialogKind::OpenTemplate);
    EXPECT_EQ(FileDialogs.Requests[0].Filters.size(), 2u);
    EXPECT_EQ(Model.EntityCount(), templateCount);
    EXPECT_FLOAT_EQ(Model.Geom(templateCount).EndX, 25);
    // The next program numbers its subroutines from 1 again.
    EXPECT_EQ(Model.Writer.SubroutineNumber, 1);
    EXPECT_EQ(Model.Writer.LastToolText, "-1");
    EXPECT_TRUE(Model.ToolpathList.Empty());
    // The save dialog is given the path just loaded as its file name.
    EXPECT_EQ(Setup.State().Dialogs.StoreTemplateDialog.FileName, path);
    EXPECT_GE(Window.Centres, 1);
    EXPECT_EQ(Window.BusyShows, 1);

    // A name typed that is not there is reported with its path.
    Choose(Dir.File("Missing.tpf"));
    Commands().LoadTemplateClick();
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_EQ(Messages.Texts[0], "File not found: " + Dir.File("Missing.tpf"));
}

// The name is typed without an extension and ".tpf" must be added. Nothing has that name yet, so
// no question may appear. The second save picks the file that now exists, and exactly one question
// must be shown; the queued No answers it.
TEST_F(WindowCommandsTest, SavingATemplateAddsItsExtensionAndAsksBeforeReplacing) {
    Files.ResetDrawing();
    AddTraverse(Model, {0, 0}, {25, 0});
    Choose(Dir.File("Bracket"));
    Commands().SaveTemplateClick();
    EXPECT_TRUE(platform::FileExists(Dir.File("Bracket.tpf")));
    EXPECT_EQ(FileDialogs.Requests.back().Kind, services::FileDialogKind::SaveTemplate);
    EXPECT_TRUE(Boxes.History().empty());

    Boxes.QueueYesNo(false);
    Choose(Dir.File("Bracket.tpf"));
    Commands().SaveTemplateClick();
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Boxes.History()[0].kind, platform::ScriptedResponder::Shown::Kind::Question);
}

// Sets up two drawings that can be told apart by their last line: the template's ends at x = 80,
// the user's at x = 7. The template is written first and the drawing reset, so the model holds
// only the user's lines when a test begins.
struct NewDrawingTest : WindowCommandsTest {
    NewDrawingTest() {
        // Points the template dialog at the temporary folder. The tests expect "New Drawing.tpf"
        // to be looked for there, although the dialog's own file name is a different one.
        Setup.State().Dialogs.OpenTemplateDialog = {Dir.Path(), Dir.File("Template1.tpf")};
        Files.ResetDrawing();
        // The students' "New Drawing.tpf": a billet outline of one line.
        AddTraverse(Model, {0, 0}, {80, 0});
        EXPECT_TRUE(Files.WriteDrawingFile(Dir.File("New Drawing.tpf"), true));
        Files.ResetDrawing();
        AddTraverse(Model, {5, 5}, {6, 6});
        AddTraverse(Model, {6, 6}, {7, 5});
        UserCount = Model.EntityCount();
        // Stored, so the plain question is asked.
        Files.MarkDrawingKept();
        // Select mode is the starting point, so a test can see whether the button switched to
        // Draw.
        Model.Modes.Down = ModeButton::SelectGeom;
    }
    int UserCount = 0;
};

// A refusal must leave everything as it was: the entities, the layer list and the mode button.
// Checking the last line's end as well as the count catches a drawing swapped for another of the
// same size.
TEST_F(NewDrawingTest, NoKeepsTheDrawingAndReadsNoTemplate) {
    Boxes.QueueYesNo(false);
    EXPECT_FALSE(Commands().NewDrawingButtonClick());
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Boxes.History()[0].text, "Clear the drawing and start a new one?");
    EXPECT_EQ(Model.EntityCount(), UserCount);
    EXPECT_FLOAT_EQ(Model.Geom(UserCount).EndX, 7);
    EXPECT_FALSE(Model.ListOfLayers.Items.empty());
    EXPECT_TRUE(Model.Modes.IsDown(ModeButton::SelectGeom));
}

TEST_F(NewDrawingTest, YesStartsFromNewDrawingTplWithTheBilletPictureTool) {
    Boxes.QueueYesNo(true);
    // Set to something other than the billet group, so the change to it below must come from the
    // command.
    Model.BitMapGroup = bitmap_group::MillingTool;
    EXPECT_TRUE(Commands().NewDrawingButtonClick());
    // 80 is the end of the template's line, which shows that the template was read and not just
    // the old drawing cleared.
    EXPECT_FLOAT_EQ(Model.Geom(Model.EntityCount()).EndX, 80);
    EXPECT_EQ(Model.BitMapGroup, bitmap_group::Billet);
    EXPECT_EQ(Model.Modes.DrawTool, draw_tool::BilletPicture);
    EXPECT_TRUE(Model.Modes.IsDown(ModeButton::DrawGeom));
    EXPECT_TRUE(Messages.Texts.empty());

    // Without the template the drawing is new and the loss is reported.
    ASSERT_TRUE(platform::DeleteFile(Dir.File("New Drawing.tpf")));
    // Each click asks again, so the second run needs its own answer. The command still returns
    // true without the template: the new drawing goes ahead and the missing file is only reported.
    Boxes.QueueYesNo(true);
    EXPECT_TRUE(Commands().NewDrawingButtonClick());
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_EQ(Messages.Texts[0], "File not found: " + Dir.File("New Drawing.tpf"));
}

}  // namespace
}  // namespace trunovo::design
