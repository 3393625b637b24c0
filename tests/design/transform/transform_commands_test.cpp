// The GO buttons of Move, Rotate and Mirror mode and the Scale button, on
// typed entry-panel values: the two-stage move, rows of copies in copy
// mode, the polar row, the mirrored copy and the scale factor's input box.
#include <gtest/gtest.h>

#include "design/panels/entity_values.h"
#include "design/panels/entry_panel_layout.h"
#include "design/transform/transform_commands.h"
#include "design/view/redraw_fixture.h"
#include "platform/scripted_responder.h"

namespace trunovo::design {
namespace {

// Sets up selected lines, types text into the panel fields, presses a button on Commands and then
// compares the end points held in Model. The mode in Modes.Down decides what a GO does, and
// CopyMode decides whether the selected entities themselves change or stay while copies are added.
// Model, CopyMode and ScaleAnswer are shared between the tests and Commands, so a test can change
// them between clicks. Entities are numbered from 1, and copies take the numbers after the last
// entity.
constexpr float kMoveEps = 1e-3f;

struct TransformCommandsTest : RedrawFixture {
    // The scale test expects these two strings back as the caption and the text of its input box.
    TransformCommandsTest() {
        Table.RaduvaVoridova[630] = "Scale";
        Table.RaduvaVoridova[501] = "Scale factor";
    }
    // Adds an entity and selects it in both places, its own Selected flag and the ToolpathList.
    // The list grows with each call, while GeomNumberEdit keeps only the last number, so with two
    // entities it names the second.
    int Line(float x1, float y1, float x2, float y2, int type = geom_type::LinearTraverse) {
        const int n = AddLine(type, x1, y1, x2, y2, 0);
        Model.Geom(n).Selected = 1;
        Model.ToolpathList.Add(n);
        Model.Entry.GeomNumberEdit = std::to_string(n);
        return n;
    }
    void Type(PanelControl& field, const char* text) { field.Text = text; }
    // Start and end are compared in order, so a line that came out reversed fails. The entity
    // number is printed with a mismatch.
    void ExpectLine(int n, float x1, float y1, float x2, float y2) {
        const TGeom& g = Model.Geom(n);
        EXPECT_NEAR(g.StartX, x1, kMoveEps) << n;
        EXPECT_NEAR(g.StartY, y1, kMoveEps) << n;
        EXPECT_NEAR(g.EndX, x2, kMoveEps) << n;
        EXPECT_NEAR(g.EndY, y2, kMoveEps) << n;
    }

    // Members are initialised in the order they stand here, and later ones are built from earlier
    // ones: Templates needs Boxes, Values needs Templates, and Commands needs nearly all of them.
    // Keep Commands last.
    EntryPanelLayout Entry{{Model, Table}};
    platform::ScriptedResponder Boxes;
    std::string TemplateFolder, Install;
    PostTemplates Templates{{TemplateFolder, Install, Table, Messages, Boxes}};
    shared::NumberStyle Numbers;
    EntityValues Values{{Model, Numbers, Templates}};
    // Tests set this after Commands has been built and the next click obeys it.
    bool CopyMode = false;
    std::string ScaleAnswer = "1";
    std::string ChosenCycle = "Profile";
    TransformCommands Commands{{Model, Entry, Values, Redraw, Table, Boxes, CopyMode, ScaleAnswer, ChosenCycle}};
};

TEST_F(TransformCommandsTest, MoveTakesTheBaseAtTheFirstGoAndMovesAtTheSecond) {
    const int n = Line(0, 0, 5, 0);
    Model.Modes.Down = ModeButton::MoveGeom;
    Model.ActiveDatumPoint = {1, 0};
    Type(Model.Entry.StartPointX, "1");
    Type(Model.Entry.StartPointY, "1");
    Commands.Go1Click(Image);
    EXPECT_EQ(Model.Modes.ClickStage, 1);
    // The base is kept as typed. With the datum (1, 0) added it would be (2, 1).
    EXPECT_FLOAT_EQ(Model.Clicks.MoveReference.X, 1);
    EXPECT_FLOAT_EQ(Model.Clicks.MoveReference.Y, 1);
    ExpectLine(n, 0, 0, 5, 0);

    // Typed (4, 5) + datum (1, 0) − base (1, 1): a move of (4, 4).
    Type(Model.Entry.StartPointX, "4");
    Type(Model.Entry.StartPointY, "5");
    Commands.Go1Click(Image);
    ExpectLine(n, 4, 4, 9, 4);
    // Back at stage 0, the next GO takes a new base.
    EXPECT_EQ(Model.Modes.ClickStage, 0);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);
    EXPECT_EQ(Model.EntityCount(), 1);
}

TEST_F(TransformCommandsTest, ABaseThatIsNoNumberIsReportedAndKept) {
    Line(0, 0, 5, 0);
    Model.Modes.Down = ModeButton::MoveGeom;
    // Values other than zero, so that a kept X can be told from one that was cleared.
    Model.Clicks.MoveReference = {2, 3};
    Type(Model.Entry.StartPointX, "x1");
    Type(Model.Entry.StartPointY, "7");
    Commands.Go1Click(Image);
    EXPECT_EQ(Messages.Texts.size(), 1u);
    EXPECT_FLOAT_EQ(Model.Clicks.MoveReference.X, 2);
    // The two fields are read separately: the bad X keeps 2 while the good Y is still taken.
    EXPECT_FLOAT_EQ(Model.Clicks.MoveReference.Y, 7);
}

TEST_F(TransformCommandsTest, CopyModeMovesRowsOfCopiesAndKeepsOnlyTheLastSelected) {
    // Through the second GO (end point as displacement) and through the
    // two-stage first GO.
    for (const bool firstGo : {false, true}) {
        // Emptying both lists makes the second pass start at entity 1 again, which the fixed
        // numbers below rely on.
        Model.Entities.Clear();
        Model.ToolpathList.Clear();
        const int n = Line(0, 0, 5, 0);
        Model.Modes.Down = ModeButton::MoveGeom;
        CopyMode = true;
        Type(Model.Entry.NumberOfCopiesEdit, "3");
        if (firstGo) {
            // Stands in for a first GO that took (0, 0) as the base, so the click below is already
            // the moving one.
            Model.Modes.ClickStage = 1;
            Model.Clicks.MoveReference = {0, 0};
            Type(Model.Entry.StartPointX, "10");
            Type(Model.Entry.StartPointY, "0");
            Commands.Go1Click(Image);
        } else {
            Type(Model.Entry.EndPointX, "10");
            Type(Model.Entry.EndPointY, "0");
            Commands.Go2Click(Image);
        }
        ASSERT_EQ(Model.EntityCount(), 4) << firstGo;
        ExpectLine(n, 0, 0, 5, 0);
        // Each copy lies one more step out: the second runs from 20 to 25, the third from 30 to
        // 35.
        for (int i = 1; i <= 3; ++i) ExpectLine(n + i, 10.0f * i, 0, 10.0f * i + 5, 0);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Model.Geom(i).Selected, i == 4 ? 1 : 0) << i;
        EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{"4"});
    }
}

TEST_F(TransformCommandsTest, CopiesCountIsBoundedAndNoNumberMakesNone) {
    // A fraction is cut off, not rounded (2.7 gives 2), a negative count gives none, and a huge
    // one stops at kMaxCopies.
    struct Case {
        const char* text;
        int copies;
    } cases[] = {{"3", 3}, {"", 0}, {"abc", 0}, {"-2", 0}, {"2.7", 2}, {"999999", kMaxCopies}};
    for (const Case& c : cases) {
        Model.Entry.NumberOfCopiesEdit.Text = c.text;
        EXPECT_EQ(Commands.NumberOfCopies(), c.copies) << c.text;
    }
}

TEST_F(TransformCommandsTest, RotateInCopyModeMakesAPolarRowAndLeavesPicturesOut) {
    const int n = Line(10, 0, 20, 0);
    // Selected by Line like any other entity, and it takes number 2, so the copies start at 3.
    const int chuck = Line(1, 1, 2, 2, geom_type::ChuckItem);
    Model.Modes.Down = ModeButton::RotateGeom;
    CopyMode = true;
    Type(Model.Entry.NumberOfCopiesEdit, "3");
    Type(Model.Entry.RotateEdit, "90");
    Type(Model.Entry.StartPointX, "0");
    Type(Model.Entry.StartPointY, "0");
    Commands.Go2Click(Image);

    ASSERT_EQ(Model.EntityCount(), 5);
    ExpectLine(n, 10, 0, 20, 0);
    // The copies stand at 90, 180 and 270 degrees about (0, 0). The first turn takes (10, 0) to
    // (0, 10), so a positive angle turns anticlockwise.
    ExpectLine(3, 0, 10, 0, 20);
    ExpectLine(4, -10, 0, -20, 0);
    ExpectLine(5, 0, -10, 0, -20);
    // The chuck picture left the selection and was neither turned nor copied.
    EXPECT_EQ(Model.Geom(chuck).Selected, 0);
    ExpectLine(chuck, 1, 1, 2, 2);
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{"5"});
    EXPECT_FLOAT_EQ(Commands.Values().RotateAngle, 0);
}

TEST_F(TransformCommandsTest, MirrorAboutTheTypedStartMakesOneCopyInCopyMode) {
    const int n = Line(2, 1, 4, 1);
    Model.Modes.Down = ModeButton::Mirror;
    Model.ActiveDatumPoint = {0, 1};
    Model.Entry.MirrorXChecked = true;
    // Mirroring ignores this count: one copy is made, not three.
    Type(Model.Entry.NumberOfCopiesEdit, "3");
    Type(Model.Entry.StartPointX, "1");
    Type(Model.Entry.StartPointY, "0");
    CopyMode = true;
    Commands.Go2Click(Image);
    ASSERT_EQ(Model.EntityCount(), 2);
    ExpectLine(n, 2, 1, 4, 1);
    // About x = 1 (typed 1 + datum 0).
    ExpectLine(2, 0, 1, -2, 1);
    // Typed 0 plus the datum's 1.
    EXPECT_FLOAT_EQ(Model.Clicks.LastPoint.Y, 1);
}

TEST_F(TransformCommandsTest, ScaleAsksWithTheLastAnswerAndACancelOrNoNumberChangesNothing) {
    const int n = Line(1, 1, 2, 1);
    // The line is still scaled further down, so scaling goes by the selection and not by this
    // number.
    Model.Entry.GeomNumberEdit = "0";
    // No value stands for a cancelled box, which leaves no message either: the count after the
    // next answer is still 1.
    Boxes.QueueText(std::nullopt);
    Commands.ScaleButtonClick(Image);
    ExpectLine(n, 1, 1, 2, 1);
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Boxes.History()[0].caption, "Scale");
    EXPECT_EQ(Boxes.History()[0].text, "Scale factor");

    Boxes.QueueText("two");
    Commands.ScaleButtonClick(Image);
    ExpectLine(n, 1, 1, 2, 1);
    EXPECT_EQ(Messages.Texts.size(), 1u);

    Boxes.QueueText("2");
    Commands.ScaleButtonClick(Image);
    // Coordinates are multiplied about the origin, so the line moves as well as grows: (1, 1) goes
    // to (2, 2).
    ExpectLine(n, 2, 2, 4, 2);
    EXPECT_EQ(ScaleAnswer, "2");
    // An empty queue takes the default: the last answer, 2 again.
    Commands.ScaleButtonClick(Image);
    ExpectLine(n, 4, 4, 8, 4);
    EXPECT_EQ(Model.EntityCount(), 1);

    CopyMode = true;
    Boxes.QueueText("0.5");
    Commands.ScaleButtonClick(Image);
    ASSERT_EQ(Model.EntityCount(), 2);
    ExpectLine(n, 4, 4, 8, 4);
    // Half of (4, 4) to (8, 4), as a copy beside the unchanged line.
    ExpectLine(2, 2, 2, 4, 2);
}

TEST_F(TransformCommandsTest, SelectModeGoNamesTheSelectionAfterTheChosenCycle) {
    const int rectangle = Line(0, 0, 5, 5, geom_type::Rectangle);
    Model.Modes.Down = ModeButton::SelectGeom;
    Commands.Go2Click(Image);
    // The name comes from ChosenCycle, and the geometry is left alone.
    EXPECT_EQ(std::string(Model.Geom(rectangle).TypeName), "Profile");
    ExpectLine(rectangle, 0, 0, 5, 5);
}

}  // namespace
}  // namespace trunovo::design
