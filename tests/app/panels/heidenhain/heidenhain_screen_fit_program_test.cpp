// What the Heidenhain 155 panel's screen shows in the whole program, keys
// clicked by name: each field of C, CR and CALL LBL is asked with the
// prompt of what it takes; a cycle's name stands whole on its line; the
// EXT prompt fits its line and the DELETE PGM prompt is not covered by the
// entry box; the main editor that EXT's NO ENT shows for a moment stands
// beside the strip of buttons, not under it; on the 145, the rows below a
// cycle's row being entered are numbered as they will stand, and a new L
// block's row is shown only on the edit lines, between the rows around it,
// until it is stored. The widths
// are measured with the screen's own font, whichever it is.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <string>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"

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
        {"ButtonLabelCall155 button1_155 ButtonEnt155", 820},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        Press(c.Keys);
        EXPECT_EQ(Prompt(), Message(c.Prompt));
        // The block is cancelled.
        Press("ButtonDel155");
        EXPECT_FALSE(Program->HeidenhainPanel().DialogueOpen);
    }
    EXPECT_FALSE(Message(820).empty());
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

class HeidenhainScreenFit145 : public testing::HeidenhainPanelFixture {
protected:
    HeidenhainScreenFit145() : HeidenhainPanelFixture("Heidenhain145", "Heid145") {}
    std::string Text(const char* field) { return Form().Field(field)->text().toStdString(); }
};

TEST_F(HeidenhainScreenFit145, TheRowsBelowACycleRowBeingEnteredAreNumberedAsTheyWillStand) {
    // The control's memory program starts "1 BLK FORM 0.1", "2 BLK FORM
    // 0.2". The datum shift chosen in EDIT: its name row goes into row 1,
    // its first row (7.1) is entered as row 2 on the edit lines, and the
    // two BLK FORM rows below will stand as rows 3 and 4 once it is in.
    Press("ButtonEdit ButtonCyclDef ButtonGoTo button7 ButtonEnt ButtonEnt");
    ASSERT_TRUE(Program->HeidenhainPanel().DialogueOpen);
    ASSERT_EQ((*Grid().Row(1))[1], "CYCL DEF 7.0");
    EXPECT_EQ(Text("Line3a_1"), "BLK FORM 0.1");
    EXPECT_EQ(Text("Line3a_0"), " 3");
    EXPECT_EQ(Text("Line4a_1"), "BLK FORM 0.2");
    EXPECT_EQ(Text("Line4a_0"), " 4");
    // X 5 ENT: row 7.1 is in, 7.2 is entered as row 3; the BLK FORM rows
    // will stand as 4 and 5.
    Press("xbutton button5 ButtonEnt");
    ASSERT_EQ((*Grid().Row(2))[1], "CYCL DEF 7.1");
    EXPECT_EQ(Text("Line3a_1"), "BLK FORM 0.1");
    EXPECT_EQ(Text("Line3a_0"), " 4");
    EXPECT_EQ(Text("Line4a_0"), " 5");
}

TEST_F(HeidenhainScreenFit145, AnLBlockBeingEnteredIsTheOnlyRowShownUnderItsNumber) {
    // The memory program's rows 8 to 11: "L X+90 R0 F200", "L Y+70",
    // "L X+10", "L Y+10". On row 9, L opens a new row 10 after it: the old
    // rows 10 and 11 move down to 11 and 12.
    Press("ButtonEdit ButtonGoTo button9 ButtonEnt");
    ASSERT_EQ(Program->Interpreter().CurrentLine, 9);
    // The screen from the top: each line's number and its coordinates
    // (blanks left out), the edit lines' number and block word.
    const auto screen = [this] {
        const auto shown = [this](const std::string& line, int k) {
            return Form().Field(line + "_" + std::to_string(k))->text().remove(' ').toStdString();
        };
        const auto row = [&](const char* line) { return shown(line, 0) + " " + shown(line, 2) + shown(line, 3); };
        return row("Line1a") + " | " + row("Line2a") + " | " + shown("EditLinea", 0) + " " + shown("EditLinea", 1) +
               " | " + row("Line3a") + " | " + row("Line4a");
    };
    // Through every prompt, until the block is stored: rows 8 and 9 above
    // the block entered as row 10, rows 11 and 12 (the old 10 and 11) below.
    const std::string entering = "8 X+90,000 | 9 Y+70,000 | 10 L | 11 X+10,000 | 12 Y+10,000";
    const std::string keys = "LinearButton xbutton button2 button0 ButtonEnt ybutton button3 button0 ButtonEnt "
                             "ButtonEnt button1 button0 button0 ButtonEnt button3 ButtonEnt";
    std::size_t at = 0;
    while (at < keys.size()) {
        const std::size_t end = std::min(keys.find(' ', at), keys.size());
        const std::string key = keys.substr(at, end - at);
        at = end + 1;
        SCOPED_TRACE(key);
        Press(key);
        EXPECT_EQ(screen(), entering);
    }
    ASSERT_TRUE(Program->HeidenhainPanel().DialogueOpen);
    // The next key stores it: row 10 is the current row, the edit lines
    // stand empty.
    Press("ButtonEnt");
    EXPECT_EQ(heidenhain::ProgramLineOfRow(10, *Grid().Row(10)), "10 L X+20.000 Y+30.000 R0 F100 M3");
    EXPECT_EQ(screen(), "9 Y+70,000 | 10 X+20,000Y+30,000 |   | 11 X+10,000 | 12 Y+10,000");
}

}  // namespace
}  // namespace trunovo::app
