// What the Heidenhain 155 panel's screen shows in the whole program, keys
// clicked by name: each field of C, CR and CALL LBL is asked with the
// prompt of what it takes; a cycle's name stands whole on its line; the
// EXT prompt fits its line and the DELETE PGM prompt is not covered by the
// entry box; the main editor that EXT's NO ENT shows for a moment stands
// beside the strip of buttons, not under it. The widths are measured with
// the screen's own font, whichever it is.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <string>

#include "app/heidenhain_program_fixture.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_panels.h"

namespace trunovo::app {
namespace {

class HeidenhainScreenFitProgram : public testing::Heidenhain155PanelFixture {
protected:
    std::string Prompt() { return Form().Line("PromptLine")->text().toStdString(); }
    std::string Message(int n) { return Program->Messages().Text(n); }
    int Advance(const QWidget* widget, const QString& text) { return QFontMetrics(widget->font()).horizontalAdvance(text); }
};

TEST_F(HeidenhainScreenFitProgram, EachFieldIsAskedWithThePromptOfWhatItTakes) {
    Press("ButtonEdit155");
    struct Case {
        const char* Keys;
        int Prompt;
    };
    const Case cases[] = {
        // C: the direction after the second coordinate, and after the
        // 155 keypad's ENT on the first.
        {"ButtonC155 ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155", 33},
        {"ButtonC155 ButtonX155 button1_155 button0_155 ButtonEnt155", 33},
        // CR: the direction, the radius, then the compensation.
        {"Cr ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155", 33},
        {"Cr ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155 ButtonPlus_Minus155 "
         "ButtonEnt155",
         121},
        {"Cr ButtonX155 button1_155 button0_155 ButtonY155 button2_155 button0_155 ButtonEnt155 ButtonPlus_Minus155 "
         "ButtonEnt155 button3_155 button0_155 ButtonEnt155",
         35},
        // CALL LBL: the repetitions after the label.
        {"ButtonLabelCall155 button1_155 ButtonEnt155", 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        Press(c.Keys);
        EXPECT_EQ(Prompt(), Message(c.Prompt));
        // The block is cancelled.
        Press("ButtonDel155");
        EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    }
    EXPECT_FALSE(Message(34).empty());
}

TEST_F(HeidenhainScreenFitProgram, ACycleNameStandsWholeOnItsLine) {
    Press("ButtonEdit155 ButtonCycleDef155 ButtonGoto155 button4_155 ButtonEnt155 ButtonEnt155");
    ASSERT_TRUE(Program->HeidenhainPanel().DialogueOpen);
    // The name row is the first line pair's, above the row being entered.
    const QLineEdit* name = Form().Field("Line1a_2");
    const QLineEdit* rest = Form().Field("Line1a_3");
    ASSERT_TRUE(name && rest);
    EXPECT_EQ(Form().Field("Line1a_1")->text(), QStringLiteral("CYCL DEF 4.0"));
    EXPECT_EQ(name->text().toStdString(), Message(47));
    EXPECT_FALSE(rest->isVisibleTo(Form().Client()));
    EXPECT_GE(name->width(), Advance(name, name->text()));
    // A name of 12 characters or fewer keeps the two fields.
    Press("ButtonDel155 ButtonCycleDef155 ButtonGoto155 button1_155 ButtonEnt155 ButtonEnt155");
    EXPECT_EQ(name->text().toStdString(), Message(44));
    EXPECT_TRUE(rest->isVisibleTo(Form().Client()));
}

TEST_F(HeidenhainScreenFitProgram, TheExtAndDeletePromptsFitTheirLine) {
    const QLabel* line = Form().Line("PromptLine");
    Press("ButtonEdit155 ButtonExt155");
    EXPECT_EQ(Prompt(), Message(42));
    EXPECT_LE(Advance(line, line->text()), line->width());

    // The deleting directory: the entry box after the prompt's text.
    Press("ButtonDel155 ButtonClPgm155");
    ASSERT_EQ(Prompt(), Message(78));
    const QLineEdit* box = Form().Field("LcdPanel155");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisibleTo(Form().Client()));
    EXPECT_GE(box->x(), Advance(line, line->text()));
    EXPECT_LE(box->x() + box->width(), line->width());
}

TEST_F(HeidenhainScreenFitProgram, ExtNoEntShowsTheEditorBesideTheStripOfButtons) {
    Press("ButtonEdit155");
    const QWidget* strip = Program->Window().findChild<QWidget*>(QStringLiteral("SplitLinePanel"));
    const QWidget* editor = Program->Window().findChild<QWidget*>(QStringLiteral("Cncedit"));
    ASSERT_TRUE(strip && editor);
    // Seen while message 214 is up, the editor shown.
    bool seen = false;
    Boxes.OnShow([&](const platform::ScriptedResponder::Shown& shown) {
        if (shown.text != Message(214)) return;
        seen = true;
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(strip->isVisible());
        EXPECT_GE(editor->x(), strip->x() + strip->width());
    });
    Press("ButtonExt155 ButtonNoEnt155");
    EXPECT_TRUE(seen);
    Boxes.OnShow(nullptr);
}

}  // namespace
}  // namespace trunovo::app
