// The drawing is never thrown away without a question: a Control Type
// switch (which starts the design window's drawing afresh) and the
// program's end ask to store an unsaved drawing first; Cancel leaves the
// control, the drawing and the program as they were. What the window shows
// afterwards is what the drawing holds: no tool path names of a drawing
// that is gone, and no name of a drawing loaded before.
#include <gtest/gtest.h>

#include <QListWidget>

#include "app/design/design_program_fixture.h"
#include "app/ui/main_window.h"
#include "design/entities/entity_constructors.h"
#include "design/model/model_operations.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::app {

using services::FileDialogChoice;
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


// The Control Type switch and the program's end under every answer: the
// drawing counts as kept only when it was stored or replaced, so whatever
// is left on screen unsaved is asked about again by the next command. The
// end with "No" to the store question and then "No" to the exit question
// stays open with the drawing unsaved (it was marked as stored before).
// After a switch the window is as after New Drawing: a datum in place.
TEST_F(UnsavedDrawingProgram, TheSwitchAndTheEndUnderEveryAnswer) {
    enum class PathKind { Switch, End };
    struct Case {
        const char* Name;
        PathKind Path;
        platform::Answer Reply;
        // Yes: the store dialog's answer (empty: cancelled).
        bool Store;
        // The end: the exit question's answer.
        bool Exit;
        bool Stays, Unsaved;
    };
    const Case cases[] = {
        {"switch, Cancel", PathKind::Switch, platform::Answer::Cancel, false, false, true, true},
        {"switch, Yes, store dialog cancelled", PathKind::Switch, platform::Answer::Yes, false, false, true, true},
        {"switch, Yes, stored", PathKind::Switch, platform::Answer::Yes, true, false, false, false},
        {"switch, No", PathKind::Switch, platform::Answer::No, false, false, false, false},
        {"end, Cancel", PathKind::End, platform::Answer::Cancel, false, false, true, true},
        {"end, Yes, store dialog cancelled", PathKind::End, platform::Answer::Yes, false, false, true, true},
        {"end, Yes, stored, then not ended", PathKind::End, platform::Answer::Yes, true, false, true, false},
        {"end, No, then not ended", PathKind::End, platform::Answer::No, false, false, true, true},
    };
    Choose("FanucMill1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Program->DrawingFiles().MarkDrawingKept();
        Form().MenuItem(QStringLiteral("NewDrawing"))->trigger();
        DrawLine();
        Form().hide();
        Boxes.Clear();
        Boxes.QueueYesNoCancel(c.Reply);
        ScriptedFileDialogs dialogs;
        const std::string stored = Dir.File("stored.drf");
        if (c.Reply == platform::Answer::Yes)
            dialogs.Answers.push_back(c.Store ? std::optional<FileDialogChoice>(FileDialogChoice{stored, 1})
                                              : std::nullopt);
        Program->DrawingDialogs().UseInstead(&dialogs);
        if (c.Path == PathKind::Switch) {
            Choose("FanucMill1");
        } else {
            // The exit question, asked once the drawing may go: no, the
            // program stays.
            if (c.Reply == platform::Answer::No || c.Store) Boxes.QueueYesNo(c.Exit);
            EXPECT_FALSE(Program->Window().close());
        }
        Program->DrawingDialogs().UseInstead(nullptr);
        ASSERT_FALSE(Boxes.Texts().empty());
        EXPECT_EQ(Boxes.Texts().front(), Question());
        EXPECT_EQ(LiveEntities(), c.Stays ? 1 : 0);
        EXPECT_EQ(Program->DrawingFiles().HasUnsavedEntities(), c.Unsaved);
        if (!c.Stays) {
            ASSERT_GE(Model().EntityCount(), 1);
            EXPECT_EQ(Model().Geom(1).GeomType, design::geom_type::ActiveDatum);
        }
        platform::DeleteFile(stored);
    }
    Program->DrawingFiles().MarkDrawingKept();
}

}  // namespace
}  // namespace trunovo::app
