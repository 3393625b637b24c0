// The drawing is never thrown away without a question: a Control Type
// switch (which starts the design window's drawing afresh) and the
// program's end ask to store an unsaved drawing first; Cancel leaves the
// control, the drawing and the program as they were. What the window shows
// afterwards is what the drawing holds: no tool path names of a drawing
// that is gone, and no name of a drawing loaded before.
#include <gtest/gtest.h>

#include <QListWidget>

#include "app/design_program_fixture.h"
#include "app/ui/main_window.h"
#include "design/entities/entity_constructors.h"
#include "design/model/model_operations.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

struct UnsavedDrawingProgram : DesignProgramFixture {
    UnsavedDrawingProgram() { Launch(); }
    void Choose(const char* control) {
        QAction* item = Program->Window().MenuItem(QString::fromLatin1(control));
        ASSERT_NE(item, nullptr) << control;
        item->trigger();
    }
    // A line drawn in the shown window, as the line tool leaves it.
    void DrawLine() {
        Form().show();
        design::AddTraverse(Model(), {10, 10}, {50, 10});
    }
    int LiveEntities() {
        int live = 0;
        for (int n = 1; n <= Model().EntityCount(); ++n) {
            const design::TGeom& g = Model().Geom(n);
            live += !g.Erased && g.GeomType != design::geom_type::Datum &&
                    g.GeomType != design::geom_type::ActiveDatum;
        }
        return live;
    }
    std::string Question() const { return Program->Messages().Text(748); }
};

TEST_F(UnsavedDrawingProgram, AControlTypeSwitchAsksBeforeItClearsTheDrawing) {
    Choose("CNCGravik");
    Boxes.Clear();
    DrawLine();

    // Cancel: the punch machine stays, and so does the line.
    Boxes.QueueYesNoCancel(platform::Answer::Cancel);
    Choose("FanucMill1");
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Question()});
    EXPECT_TRUE(Program->Control().Is(shared::ControlType::CNCGravik));
    EXPECT_EQ(LiveEntities(), 1);

    // Store: the drawing is written, then the switch clears it.
    const std::string stored = Dir.File("punched.drf");
    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(FileDialogChoice{stored, 1});
    Program->DrawingDialogs().UseInstead(&dialogs);
    Boxes.QueueYesNoCancel(platform::Answer::Yes);
    Choose("FanucMill1");
    Program->DrawingDialogs().UseInstead(nullptr);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].FileName, "Untitled.drf");
    EXPECT_TRUE(Program->Control().Is(shared::ControlType::FanucMill1));
    EXPECT_EQ(LiveEntities(), 0);
    const auto lines = platform::ReadTextLines(stored);
    ASSERT_TRUE(lines.has_value());
    EXPECT_NE(std::find(lines->begin(), lines->end(), "NEWGEOM"), lines->end());

    // No: cleared without storing. A drawing with nothing unsaved is
    // switched without a question.
    Boxes.Clear();
    DrawLine();
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Choose("CNCGravik");
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Question()});
    EXPECT_TRUE(Program->Control().Is(shared::ControlType::CNCGravik));
    EXPECT_EQ(LiveEntities(), 0);
    Boxes.Clear();
    Choose("FanucMill1");
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    Form().hide();
}

TEST_F(UnsavedDrawingProgram, TheProgramsEndAsksAndCancelKeepsItOpen) {
    Choose("FanucMill1");
    DrawLine();
    Form().hide();
    Boxes.Clear();
    Boxes.QueueYesNoCancel(platform::Answer::Cancel);
    EXPECT_FALSE(Program->Window().close());
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Question()});
    EXPECT_EQ(LiveEntities(), 1);
    // Let the fixture end the program without a question.
    Program->DrawingFiles().MarkDrawingKept();
}

// After a switch the Build CNC list holds no names of the tool paths of the
// drawing that went; after New Drawing the program is headed by no name of
// the drawing loaded before.
TEST_F(UnsavedDrawingProgram, TheWindowShowsOnlyWhatTheDrawingHolds) {
    Choose("FanucMill1");
    DrawLine();
    Model().Paths.ToolPathedit = "Contour";
    design::FindOrAddToolpath(Model().Paths);
    Model().Paths.Toolpaths[0].Items.Add(Model().EntityCount());
    Form().Redraw();
    Form().ShowSetup();
    auto* list = Form().Control<QListWidget>(QStringLiteral("ToolPathListBox"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Choose("Heidenhain145");
    EXPECT_TRUE(Model().Paths.ToolPathListBox.Items.empty());
    EXPECT_EQ(list->count(), 0);

    Choose("FanucMill1");
    const std::string bracket = Dir.File("Bracket.drf");
    DrawLine();
    ASSERT_TRUE(Program->DrawingFiles().WriteDrawingFile(bracket, true));
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Dialog(bracket, "LoadDrawing");
    EXPECT_EQ(Model().Settings.DrawingName, "Bracket");
    Boxes.QueueYesNo(true);
    Form().MenuItem(QStringLiteral("NewDrawing"))->trigger();
    EXPECT_EQ(Model().Settings.DrawingName, "New Part");
    EXPECT_EQ(LiveEntities(), 0);
    Form().hide();
}

}  // namespace
}  // namespace trunovo::app
