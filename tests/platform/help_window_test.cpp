// The program's own help window: a page opens at the section asked for,
// back and forward walk what was shown, links between pages are followed,
// and a help number without a section opens the page's top and says so.
#include "platform/ui/help_window.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <string>

#include "support/temp_folder.h"

namespace trunovo::platform {
namespace {

// A page long enough that a section far down needs scrolling to be seen.
std::string LongPage(const std::string& title, const std::string& sections) {
    std::string filler;
    for (int i = 0; i < 200; ++i) filler += "<p>Line " + std::to_string(i) + "</p>";
    return "<html><head><title>" + title + "</title></head><body><h1 id=\"top\">" + title + "</h1>" + filler +
           sections + filler + "</body></html>";
}

struct HelpWindowFixture : ::testing::Test {
    HelpWindowFixture() {
        Dir.WriteBytes("CncHelp/Main.html",
                       LongPage("Main page", "<h2 id=\"context-10026\">The editor</h2>"
                                             "<table><tr id=\"context-1\"><td id=\"context-2\">Cell</td></tr></table>"
                                             "<p><a href=\"Other%20Page.html#context-7\">other</a></p>"));
        Dir.WriteBytes("CncHelp/Other Page.html", LongPage("Other page", "<h2 id=\"context-7\">Seven</h2>"));
        Main = Dir.File("CncHelp/Main.html");
        Other = Dir.File("CncHelp/Other Page.html");
        Window.resize(500, 400);
    }
    int Scrolled() const { return Window.Browser()->verticalScrollBar()->value(); }
    QString Shown() const { return Window.Browser()->source().toString(); }

    testing::TempFolder Dir;
    std::string Main;
    std::string Other;
    HelpWindow Window;
};

TEST_F(HelpWindowFixture, TheAnchorsOfAPageAreThoseTheWindowCanScrollTo) {
    // A table row's id is not kept by the text browser: a section must
    // carry its id on a heading, paragraph or cell.
    EXPECT_EQ(HelpPageAnchors(Main), (std::vector<std::string>{"context-10026", "context-2", "top"}));
    EXPECT_TRUE(HelpPageAnchors(Dir.File("CncHelp/Missing.html")).empty());
}

TEST_F(HelpWindowFixture, OpensAtTheSectionAndGoesBackAndForward) {
    Window.Show(Main, "context-10026");
    EXPECT_TRUE(Window.isVisible());
    EXPECT_GT(Scrolled(), 0);
    EXPECT_TRUE(Window.StatusText().isEmpty());
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Main page"));
    // One step in the history per section shown.
    EXPECT_FALSE(Window.Browser()->isBackwardAvailable());

    // The page's link to a section of another page.
    Window.Browser()->setSource(QUrl(QStringLiteral("Other%20Page.html#context-7")));
    EXPECT_EQ(Window.Browser()->source().fileName(), QStringLiteral("Other Page.html"));
    EXPECT_EQ(Window.Browser()->source().fragment(), QStringLiteral("context-7"));
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Other page"));

    Window.Browser()->backward();
    EXPECT_EQ(Window.Browser()->source().fileName(), QStringLiteral("Main.html"));
    EXPECT_EQ(Window.Browser()->source().fragment(), QStringLiteral("context-10026"));
    EXPECT_TRUE(Window.Browser()->isForwardAvailable());
    Window.Browser()->forward();
    EXPECT_EQ(Window.Browser()->source().fileName(), QStringLiteral("Other Page.html"));
}

TEST_F(HelpWindowFixture, AHelpNumberWithoutASectionOpensThePageTopAndSaysSo) {
    Window.SetTexts({"Back", "Forward", "Top", "No section for help number"});
    Window.Show(Main, "context-10026");
    ASSERT_GT(Scrolled(), 0);
    // A table row's id cannot be scrolled to either.
    for (const char* anchor : {"context-4242", "context-1"}) {
        SCOPED_TRACE(anchor);
        Window.Show(Main, anchor);
        EXPECT_EQ(Scrolled(), 0);
        EXPECT_EQ(Window.Browser()->source().fragment(), QString());
        EXPECT_EQ(Window.StatusText(),
                  QStringLiteral("No section for help number ") + QString::fromStdString(anchor).mid(8));
        Window.Show(Main, "context-10026");
        EXPECT_TRUE(Window.StatusText().isEmpty());
    }
    // Contents: the page's top, nothing said.
    Window.Show(Other, "");
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_TRUE(Window.StatusText().isEmpty());
}

TEST(ProgramHelpViewer, MakesTheWindowOnceAndHidesItOnClose) {
    testing::TempFolder dir;
    dir.WriteBytes("Page.html", "<html><body><h2 id=\"context-5\">Five</h2></body></html>");
    ProgramHelpViewer viewer;
    EXPECT_EQ(viewer.Window(), nullptr);
    viewer.OnTexts = [] { return HelpWindowTexts{"Zurueck", "Vor", "Anfang", "Kein Abschnitt"}; };
    viewer.Open(dir.File("Page.html"), "context-5");
    HelpWindow* window = viewer.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    viewer.Open(dir.File("Page.html"), "context-6");
    EXPECT_EQ(viewer.Window(), window);
    EXPECT_EQ(window->StatusText(), QStringLiteral("Kein Abschnitt 6"));
    viewer.Close();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace trunovo::platform
