// Help in the whole program opens the program's own help window (no web
// browser needed): F1 over the editor or after passing over Cycle Start
// opens the simulator's page once, at that control's section; with the page
// gone the message names it; Help > G M Help opens the control's G and M
// codes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/program_lessons.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "platform/ui/help_window.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// Asks for help as a user does, by F1, by passing the mouse and by menu items, in a started
// program on a scratch copy of the installation and its help pages. While CountingViewer is set
// through UseInstead, each Open that reaches it is recorded as a path and an anchor; after
// UseInstead(nullptr) the next request goes to the program's own help window. The recorder is a
// local of the test, so it is taken out again before it goes out of scope. The scripted
// responder's texts show whether a request put up a message.
class CountingViewer final : public platform::HelpViewer {
public:
    void Open(const std::string& path, const std::string& anchor) override { Calls.push_back({path, anchor}); }
    std::vector<std::pair<std::string, std::string>> Calls;
};

// Starts the program with the help pages in the scratch folder, so a test can delete one without
// touching the shipped data. The checks here are EXPECT because a constructor cannot use ASSERT.
// Messages from the start are cleared, which leaves the tests only those that come later.
struct HelpWindowProgram : ::testing::Test {
    HelpWindowProgram() {
        EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncHelp", Dir.Path()));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        EXPECT_TRUE(Program->Start());
        Boxes.Clear();
        Program->Window().show();
        Program->Window().activateWindow();
        // Activation is asynchronous, so the wait is needed before a test relies on the keyboard
        // focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Program->Window()));
    }
    platform::ProgramHelpViewer& Viewer() { return Program->WindowParts().HelpViewer(); }
    QWidget* Control(const char* name) {
        // The search also goes into windows that are children of the main window, where the same
        // object name may occur; only a widget whose own window is the main one counts. Without a
        // match the result is null.
        for (QWidget* w : Program->Window().findChildren<QWidget*>(QString::fromLatin1(name)))
            if (w->window() == &Program->Window()) return w;
        return nullptr;
    }
    // F1 pressed in the main window, the focus in the control.
    void PressF1In(QWidget* control) {
        // Activated anew for each press, since a help window opened by an earlier one may be in
        // front, and setFocus gives a widget the keyboard only in the active window.
        Program->Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Program->Window()));
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F1);
    }
    // Sends the move straight to the control, with no button down, so the test does not depend on
    // where the real pointer is.
    void PassOver(QWidget* control) {
        const QPointF at(2, 2);
        QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }
    // The scratch folder's path varies, so only the end of a path is compared. The size test comes
    // first because the subtraction is unsigned and would wrap for a shorter text. For
    // "/tmp/x/CncHelp/Trunovo.html" (27 characters) and "/CncHelp/Trunovo.html" (21) the
    // comparison starts at 6.
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    // Declared last and so destroyed first, while the responder and the folder it was given still
    // exist.
    std::unique_ptr<TrunovoProgram> Program;
};

TEST_F(HelpWindowProgram, F1OverTheEditorOpensTheHelpWindowOnceAtTheEditorsSection) {
    QWidget* editor = Control("CncEDit1");
    ASSERT_NE(editor, nullptr);
    CountingViewer counting;
    Viewer().UseInstead(&counting);
    PressF1In(editor);
    Viewer().UseInstead(nullptr);
    // One key press must give one request; help answered by both the control and its window would
    // be counted twice.
    ASSERT_EQ(counting.Calls.size(), 1u);
    EXPECT_TRUE(EndsWith(counting.Calls[0].first, "/CncHelp/Trunovo.html")) << counting.Calls[0].first;
    EXPECT_EQ(counting.Calls[0].second, "context-10026");

    // The same press again, now with the real viewer back, to see the page and section in the
    // window itself.
    PressF1In(editor);
    platform::HelpWindow* window = Viewer().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser()->source().fileName(), QStringLiteral("Trunovo.html"));
    EXPECT_EQ(window->Browser()->source().fragment(), QStringLiteral("context-10026"));
    EXPECT_TRUE(window->StatusText().isEmpty());
    EXPECT_TRUE(Boxes.Texts().empty());
    // The window's texts come from the message table.
    EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("Back"))->text(), QStringLiteral("Back"));
    EXPECT_EQ(window->findChild<QToolButton*>(QStringLiteral("Top"))->text(), QStringLiteral("Top of page"));
    // A number without a section is reported in the status line of the window already open, and
    // the empty fragment shows that the earlier section is no longer the one addressed.
    Program->WindowParts().Help().ShowContext(4242);
    EXPECT_EQ(window->StatusText(), QStringLiteral("This help page has no section for help number 4242"));
    EXPECT_EQ(window->Browser()->source().fragment(), QString());
}

TEST_F(HelpWindowProgram, F1AfterPassingOverCycleStartOpensTheCycleButtonsSection) {
    QWidget* go = Control("go");
    ASSERT_NE(go, nullptr);
    PassOver(go);
    QWidget* title = Control("EditorPanel");
    // The key goes to a widget other than the one passed over, so section 10019 comes from the
    // mouse's pass and not from the focus.
    PressF1In(title != nullptr ? title : &Program->Window());
    platform::HelpWindow* window = Viewer().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Browser()->source().fragment(), QStringLiteral("context-10019"));
    EXPECT_TRUE(window->StatusText().isEmpty());
}

// Help > G M Help opens the overview at the G and M codes of the control in
// use, never the lesson notes (a lesson level's window when no lesson is
// chosen).
TEST_F(HelpWindowProgram, GMHelpInTheHelpMenuOpensTheCurrentControlsGAndMCodes) {
    const struct {
        const char* item;
        const char* anchor;
    } cases[] = {
        {"FanucMill1", "fanuc-mill"},     {"Fanuc21iT", "fanuc-turn"},
        {"Siemens802DMill", "siemens-mill"}, {"HeidenHainISO1", "heidenhain-iso"},
        {"Heidenhain145", "heidenhain-conversational"}, {"EmcoTurn242", "emco-siemens-turn"},
        {"CNCGravik", "punch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Program->Window().MenuItem(QString::fromLatin1(c.item))->trigger();
        // Messages from choosing the control are dropped, so the check at the end of the row
        // concerns the help request alone.
        Boxes.Clear();
        CountingViewer counting;
        Viewer().UseInstead(&counting);
        Program->Window().findChild<QAction*>(QStringLiteral("GMHelp1"))->trigger();
        Viewer().UseInstead(nullptr);
        ASSERT_EQ(counting.Calls.size(), 1u);
        EXPECT_TRUE(EndsWith(counting.Calls[0].first, "/CncHelp/Trunovo Overview.html")) << counting.Calls[0].first;
        EXPECT_EQ(counting.Calls[0].second, c.anchor);
        EXPECT_FALSE(Program->Lessons().LessonHelpShown());
        // The streamed front() is evaluated only when the check fails, which is when the list has
        // an entry.
        EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();
    }
    // Each of those sections is in the shipped page.
    const std::vector<std::string> anchors =
        platform::HelpPageAnchors(std::string(TRUNOVO_DATA) + "/CncHelp/Trunovo Overview.html");
    // The recorder accepts any anchor, so the page itself is searched for each one.
    for (const auto& c : cases)
        EXPECT_NE(std::find(anchors.begin(), anchors.end(), c.anchor), anchors.end()) << c.anchor;
}

TEST_F(HelpWindowProgram, WithThePageGoneTheMessageNamesIt) {
    // Deleted after the start, so the missing page has to be noticed when help is asked for.
    ASSERT_TRUE(platform::DeleteFile(platform::RealPath(Dir.File("CncHelp/Trunovo.html"))));
    CountingViewer counting;
    Viewer().UseInstead(&counting);
    Program->Window().findChild<QAction*>(QStringLiteral("Trunovo1"))->trigger();
    Viewer().UseInstead(nullptr);
    // The missing file is found before the viewer is asked to open anything.
    EXPECT_TRUE(counting.Calls.empty());
    const std::vector<std::string> texts = Boxes.Texts();
    ASSERT_EQ(texts.size(), 1u);
    // With position 0, rfind can match only at the very start, so this tests the message's
    // beginning.
    EXPECT_EQ(texts[0].rfind("File not found:", 0), 0u) << texts[0];
    EXPECT_TRUE(EndsWith(texts[0], "/CncHelp/Trunovo.html")) << texts[0];
}

}  // namespace
}  // namespace trunovo::app
