// The one question before a drawing is replaced or cleared: every command
// of the design window that can do it (New Drawing from the menu and from
// its button, Load Drawing, Load Template, the set-up of the folders that
// a machine-kind switch runs) under every answer. The drawing counts as
// kept only when it was stored or replaced: a command that stops after the
// user said "No" (its open dialog cancelled) leaves it as unsaved as it was,
// so that the next command that would lose it asks again.
#include <gtest/gtest.h>

#include <functional>

#include "design/entities/entity_constructors.h"
#include "design/setup/design_setup_fixture.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

struct DrawingGuard : DesignSetupFixture {
    DrawingGuard() {
        Milling();
        Files.UseWindow(&Window);
        Setup.FormShow();
        // A drawing and a template to open, each holding one line elsewhere.
        Files.ResetDrawing();
        AddTraverse(Model, {0, 0}, {5, 5});
        Other = Dir.File("Other.drf");
        EXPECT_TRUE(Files.WriteDrawingFile(Other, true));
        Template = Dir.File("Other.tpf");
        EXPECT_TRUE(Files.WriteDrawingFile(Template, true));
    }

    // The user's unsaved work: a fresh drawing with one line drawn on it.
    void DrawUnsavedLine() {
        Files.ResetDrawing();
        Files.StartedAfresh();
        AddTraverse(Model, {10, 10}, {50, 10});
        ASSERT_TRUE(Files.HasUnsavedEntities());
    }
    // Whether the user's line is still in the drawing.
    bool LineThere() const {
        for (int n = 1; n <= Model.EntityCount(); ++n) {
            const TGeom& g = Model.Geom(n);
            if (!g.Erased && g.StartX == 10 && g.StartY == 10 && g.EndX == 50 && g.EndY == 10) return true;
        }
        return false;
    }
    void Answer(std::optional<std::string> file) {
        FileDialogs.Answers.push_back(file ? std::optional<services::FileDialogChoice>(services::FileDialogChoice{*file, 1})
                                           : std::nullopt);
    }

    std::string Other, Template;
};

TEST_F(DrawingGuard, EveryPathUnderEveryAnswerKeepsOrStoresTheDrawing) {
    struct Path {
        const char* Name;
        std::function<void(DrawingGuard&)> Run;
        // The file its own open dialog is answered with; empty: it has none.
        std::function<std::string(const DrawingGuard&)> OpenFile;
    };
    const Path paths[] = {
        {"New Drawing", [](DrawingGuard& f) { f.Files.NewDrawingClick(); }, nullptr},
        {"New Drawing button", [](DrawingGuard& f) { f.Setup.Window().NewDrawingButtonClick(); }, nullptr},
        {"Load Drawing", [](DrawingGuard& f) { f.Files.LoadDrawingClick(); },
         [](const DrawingGuard& f) { return f.Other; }},
        {"Load Template", [](DrawingGuard& f) { f.Setup.Window().LoadTemplateClick(); },
         [](const DrawingGuard& f) { return f.Template; }},
        {"set-up of the folders", [](DrawingGuard& f) { f.Setup.InitDesignFolders(); }, nullptr},
    };
    enum class Then { Stored, StoreCancelled, OpenCancelled, Opened };
    struct Case {
        const char* Name;
        platform::Answer Reply;
        Then After;
        // The line is still in the drawing afterwards, and still unsaved.
        bool Stays;
        bool Unsaved;
    };
    const Case cases[] = {
        // Yes: the store dialog comes first; cancelled, nothing happens.
        {"Yes, store dialog cancelled", platform::Answer::Yes, Then::StoreCancelled, true, true},
        {"Yes, stored, then replaced", platform::Answer::Yes, Then::Stored, false, false},
        {"No, replaced", platform::Answer::No, Then::Opened, false, false},
        // The fault mended: "No" followed by a cancelled open dialog left
        // the drawing on screen marked as stored.
        {"No, open dialog cancelled", platform::Answer::No, Then::OpenCancelled, true, true},
        {"Cancel", platform::Answer::Cancel, Then::Opened, true, true},
    };
    for (const Path& path : paths) {
        for (const Case& c : cases) {
            const bool opens = path.OpenFile != nullptr;
            // A path without an open dialog has no cancelled one.
            if (!opens && c.After == Then::OpenCancelled) continue;
            SCOPED_TRACE(std::string(path.Name) + ": " + c.Name);
            DrawUnsavedLine();
            Boxes.Clear();
            FileDialogs.Answers.clear();
            Boxes.QueueYesNoCancel(c.Reply);
            const std::string stored = Dir.File("Stored.drf");
            if (c.After == Then::StoreCancelled) Answer(std::nullopt);
            if (c.After == Then::Stored) Answer(stored);
            if (opens && c.After != Then::StoreCancelled && c.Reply != platform::Answer::Cancel)
                Answer(c.After == Then::OpenCancelled ? std::nullopt : std::optional<std::string>(path.OpenFile(*this)));
            path.Run(*this);

            EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Store the drawing first?"});
            EXPECT_EQ(LineThere(), c.Stays);
            EXPECT_EQ(Files.HasUnsavedEntities(), c.Unsaved);
            if (c.After == Then::Stored) {
                EXPECT_TRUE(platform::FileExists(stored));
            }
            platform::DeleteFile(stored);

            // What is left unsaved is asked about again by the next command.
            Boxes.Clear();
            if (c.Unsaved)
                Boxes.QueueYesNoCancel(platform::Answer::Cancel);
            else
                Boxes.QueueYesNo(false);
            Files.NewDrawingClick();
            EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{c.Unsaved ? "Store the drawing first?"
                                                                         : "Clear the drawing and start a new one?"});
        }
    }
}

// A Control Type switch asks once, and its set-up of the folders clears the
// drawing on that answer; the next command asks afresh. A stored drawing
// cancelled at the open dialog stays stored.
TEST_F(DrawingGuard, OneAnswerHoldsThroughOneCommandOnly) {
    DrawUnsavedLine();
    Boxes.Clear();
    Boxes.QueueYesNoCancel(platform::Answer::No);
    ASSERT_TRUE(Files.MayThrowAwayDrawing());
    Setup.InitDesignFolders();
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"Store the drawing first?"});
    EXPECT_FALSE(LineThere());

    // "No", then the switch refused before it cleared anything: a command
    // of the design window asks again.
    DrawUnsavedLine();
    Boxes.Clear();
    Boxes.QueueYesNoCancel(platform::Answer::No);
    ASSERT_TRUE(Files.MayThrowAwayDrawing());
    Boxes.QueueYesNoCancel(platform::Answer::Cancel);
    Files.LoadDrawingClick();
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{"Store the drawing first?", "Store the drawing first?"}));
    EXPECT_TRUE(LineThere());

    // Stored, then the open dialog cancelled: the drawing stays, stored.
    DrawUnsavedLine();
    Boxes.Clear();
    FileDialogs.Answers.clear();
    Boxes.QueueYesNoCancel(platform::Answer::Yes);
    Answer(Dir.File("Kept.drf"));
    Answer(std::nullopt);
    Files.LoadDrawingClick();
    EXPECT_TRUE(LineThere());
    EXPECT_FALSE(Files.HasUnsavedEntities());
    EXPECT_EQ(Files.DrawingFile(), Dir.File("Kept.drf"));
}

// A machine-kind switch after the window was shown leaves it as New
// Drawing does, datums in place, so that an import has a drawing to add
// to; what the import brings is unsaved work like any other.
TEST_F(DrawingGuard, AfterASwitchTheDrawingIsAsNewAndAnImportIsUnsaved) {
    Files.ResetDrawing();
    Files.StartedAfresh();
    Turning();
    Setup.InitDesignFolders();
    ASSERT_EQ(Model.EntityCount(), 1);
    EXPECT_EQ(Model.Geom(1).GeomType, geom_type::ActiveDatum);
    EXPECT_EQ(Model.Geom(1).Plane, drawing_plane::ZX);
    EXPECT_FALSE(Files.HasUnsavedEntities());

    Setup.Dxf().DesignWorkList = {"0",  "SECTION", "2",  "ENTITIES", "0",  "LINE", "10", "0",  "20",
                                  "0",  "11",      "30", "21",       "10", "0",    "ENDSEC", "0", "EOF"};
    ASSERT_TRUE(Setup.Dxf().ReScaleDxfClick());
    EXPECT_EQ(Model.EntityCount(), 2);
    EXPECT_TRUE(Files.HasUnsavedEntities());
}

}  // namespace
}  // namespace trunovo::design
