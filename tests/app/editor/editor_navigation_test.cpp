// Moving through the program: the caret's line, the keys typed into the
// editor, the top and down buttons with their scroll timers, list clicks,
// going to a line and finding a text.
#include "app/editor/editor_navigation.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "app/ui/editor/text_edit_caret.h"

namespace trunovo::app {

using services::AppState;
namespace {

// Stands in for the window around the editor: a test sets what the navigation asks for and reads
// back, in order, the lines it was told to show.
struct RecordingNavigationHost final : NavigationHost {
    bool ProgramListVisible() const override { return listVisible; }
    void ShowCurrentLine(int line) override { shown.push_back(line); }
    EditorCaret* ActiveSecondEditor() override { return second; }
    bool listVisible = false;
    std::vector<int> shown;
    // Null means no second editor is active and the search stays in the main one. The pointer is
    // borrowed, so the editor it names must outlive the calls.
    EditorCaret* second = nullptr;
};

class Navigation : public ::testing::Test {
protected:
    Navigation() {
        // The heading takes index 0, so "message k" sits at index k and a test can tell from the
        // text which number was asked for.
        messages.RaduvaVoridova = {"Heiden Messages"};
        for (int k = 1; k <= 132; ++k) messages.RaduvaVoridova.push_back("message " + std::to_string(k));
    }
    void SetText(std::string text) { editor.SetText(std::move(text)); }

    // These members are declared before nav because members are initialised in declaration order
    // and nav is built from them. The tests change them afterwards and read the results back here.
    NavigationState state;
    AppState app;
    int currentLine = 0;
    shared::RunLines programLines;
    PlainEditorCaret editor;
    RecordingNavigationHost host;
    shared::RecordingMessenger messenger;
    shared::MessageTable messages;
    // With the manual timer mode the scroll timers advance by the tests' own Tick calls, so the
    // intervals can be checked without waiting.
    EditorNavigation nav{{state, app, currentLine, programLines, editor, host, messenger, messages,
                          platform::TimerMode::Manual}};
};

const std::string kLong(200, 'X');

TEST(LineText, LinesAndPositionsOfAnyLength) {
    // The offsets used below: L0 starts at 0, the long line at 3 with its break at 203, L2 at 204,
    // the empty line at 207 and L4 at 208; the text ends at 210.
    const std::string text = "L0\n" + kLong + "\nL2\n\nL4";
    struct Case {
        std::size_t position;
        int line;
    };
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{203, 1}, Case{204, 2}, Case{207, 3},
                         Case{208, 4}, Case{210, 4}, Case{5000, 4}})
        EXPECT_EQ(CountLineBreaks(text, c.position), c.line) << c.position;
    EXPECT_EQ(LineStartPosition(text, 0), 0u);
    EXPECT_EQ(LineStartPosition(text, 2), 204u);
    EXPECT_EQ(LineStartPosition(text, 4), 208u);
    // A line number past the end gives the start of the last line.
    EXPECT_EQ(LineStartPosition(text, 99), 208u);
    // The argument is a character position, not a line number. Past the end the length is 0, not
    // the 2 characters of the last line.
    EXPECT_EQ(LineLengthAt(text, 3), 200u);
    EXPECT_EQ(LineLengthAt(text, 207), 0u);
    EXPECT_EQ(LineLengthAt(text, 999), 0u);

    struct Number {
        const char* text;
        int value;
    };
    // One sign and surrounding spaces are accepted, and text that is not wholly an integer gives
    // 0. Numbers too large for an int stop at its limits; the lowest is written as a subtraction
    // because 2147483648 itself does not fit an int.
    for (const Number n : {Number{"12", 12}, Number{" 7 ", 7}, Number{"+3", 3}, Number{"-4", -4}, Number{"", 0},
                           Number{"1.5", 0}, Number{"12a", 0}, Number{"a", 0}, Number{"--1", 0},
                           Number{"99999999999", 2147483647}, Number{"-99999999999", -2147483647 - 1}})
        EXPECT_EQ(LineNumberOf(n.text), n.value) << n.text;
}

TEST(LineText, TheWidgetsLayoutCountsALongLineAsOneLine) {
    QPlainTextEdit edit;
    // Wrapping at this width spreads the long line over several visual rows, so a caret line taken
    // from the rows would disagree with the count of line breaks.
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit.resize(200, 200);
    edit.setPlainText(QString::fromStdString("L0\n" + kLong + "\nL2\nL3"));
    TextEditCaret caret(edit);
    for (std::size_t position : {0u, 3u, 150u, 203u, 204u, 207u, 209u}) {
        caret.SetCaretPosition(position);
        EXPECT_EQ(caret.CaretLine(), CountLineBreaks(caret.Text(), position)) << position;
    }
    // The caret position reported is the start of the selection, 204, and not its end at 206.
    caret.Select(204, 2);
    EXPECT_EQ(caret.CaretPosition(), 204u);
    EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("L2"));
    SelectLine(caret, 1);
    EXPECT_EQ(edit.textCursor().selectedText().size(), 200);
    // A start past the end is pulled back to the end of the text, which leaves nothing to select.
    caret.Select(9999, 5);
    EXPECT_EQ(caret.CaretPosition(), caret.Text().size());
}

TEST_F(Navigation, EnterAndBackspaceTakeTheCaretsLine) {
    SetText("L0\nL1\nL2\nL3\n" + kLong + "\nL5");
    editor.SetCaretPosition(LineStartPosition(editor.Text(), 3) + 2);  // end of line 3
    EXPECT_EQ(nav.CncEDit1KeyPress(kEnterKey, {}), kEnterKey);
    EXPECT_EQ(currentLine, 4);
    EXPECT_EQ(state.LineNoEdit, "4");

    editor.SetCaretPosition(LineStartPosition(editor.Text(), 5) + 1);  // after a 200-character line
    // Backspace takes the caret's own line with nothing added, here 5.
    nav.CncEDit1KeyPress(kBackspaceKey, {});
    EXPECT_EQ(currentLine, 5);
    EXPECT_EQ(state.LineNoEdit, "5");

    editor.SetCaretPosition(2);
    nav.CncEDit1MouseDown();
    EXPECT_EQ(currentLine, 0);
    // Other keys leave the line alone.
    editor.SetCaretPosition(LineStartPosition(editor.Text(), 2));
    nav.CncEDit1KeyPress('X', {});
    EXPECT_EQ(currentLine, 0);

    // An empty editor has no caret line; Enter starts line 1.
    SetText("");
    // The 7 is a marker: a click in the empty editor must leave it, while Enter must give 1 and
    // not 8.
    currentLine = 7;
    nav.CncEDit1MouseDown();
    EXPECT_EQ(currentLine, 7);
    nav.CncEDit1KeyPress(kEnterKey, {});
    EXPECT_EQ(currentLine, 1);
}

TEST(EditorKeys, PunchCapitalsAndTheLessonsNumberKeys) {
    // The switches are given by position: punch capitals, the lesson's number keys, then authoring
    // and the teach level, either of which lifts the lesson's restriction.
    const EditorKeySwitches plain;
    const EditorKeySwitches punch{true, false, false, 0};
    const EditorKeySwitches lesson{false, true, false, 0};
    const EditorKeySwitches authoring{false, true, true, 0};
    const EditorKeySwitches teachLevel{false, true, false, 1};
    const EditorKeySwitches punchLesson{true, true, false, 0};
    struct Case {
        char key;
        EditorKeySwitches switches;
        std::optional<char> taken;
    };
    // An empty result means the key is swallowed. The lesson's filter wins over the capitals, so
    // 'x' is dropped in a punch lesson, and the byte outside ASCII is not raised to a capital.
    const Case cases[] = {
        {'x', plain, 'x'},       {'x', punch, 'X'},          {'X', punch, 'X'},      {'7', punch, '7'},
        {'\xe9', punch, '\xe9'}, {'x', lesson, std::nullopt}, {'\r', lesson, std::nullopt},
        {'5', lesson, '5'},      {'-', lesson, '-'},          {'.', lesson, '.'},     {'\b', lesson, '\b'},
        {'x', authoring, 'x'},   {'x', teachLevel, 'x'},      {'x', punchLesson, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterEditorKey(c.key, c.switches), c.taken) << c.key;
}

TEST_F(Navigation, TopAndDownSelectTheFirstAndLastLineOfTheEditor) {
    SetText("G00\nG01 X1\nM30");
    currentLine = 2;
    nav.TopLineClick();
    EXPECT_EQ(currentLine, 0);
    EXPECT_EQ(host.shown, (std::vector<int>{0}));
    EXPECT_EQ(editor.SelectedText(), "G00");
    nav.DownArrowClick();
    EXPECT_EQ(editor.SelectedText(), "M30");

    // With the editor hidden by the program list, clicks do nothing.
    host.listVisible = true;
    host.shown.clear();
    currentLine = 2;
    nav.TopLineClick();
    nav.DownArrowClick();
    EXPECT_EQ(currentLine, 2);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(editor.SelectedText(), "M30");
}

TEST_F(Navigation, HoldingTheButtonsScrollsTheListFasterAndFaster) {
    // Forty lines make 39 the last line that scrolling can reach.
    programLines.assign(40, "G01");
    host.listVisible = true;

    // The press itself moves one line at once and sets the first interval of 190 ms; the timer
    // does the rest.
    nav.DownArrowMouseDown();
    EXPECT_TRUE(nav.ScrollTimerDown.Enabled());
    EXPECT_EQ(currentLine, 1);
    std::vector<int> intervals{nav.ScrollTimerDown.Interval()};
    for (int i = 0; i < 20; ++i) {
        nav.ScrollTimerDown.Tick();
        intervals.push_back(nav.ScrollTimerDown.Interval());
    }
    EXPECT_EQ(intervals, (std::vector<int>{190, 180, 170, 160, 150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50,
                                           40, 30, 20, 20, 20, 20}));
    EXPECT_EQ(currentLine, 21);
    EXPECT_EQ(host.shown.back(), 21);
    nav.DownArrowMouseUp();
    EXPECT_FALSE(nav.ScrollTimerDown.Enabled());
    EXPECT_FALSE(nav.ScrollTimerDown.Tick());

    // Up speeds up to 10 ms and stops at line 0.
    nav.TopLineMouseDown();
    for (int i = 0; i < 30; ++i) nav.ScrollTimerUp.Tick();
    EXPECT_EQ(nav.ScrollTimerUp.Interval(), 10);
    EXPECT_EQ(currentLine, 0);
    EXPECT_EQ(host.shown.back(), 0);
    nav.TopLineMouseUp();
    EXPECT_FALSE(nav.ScrollTimerUp.Enabled());

    // Down stops at the last line; a new press starts slowly again.
    currentLine = 38;
    // The press moves from 38 to 39, and the tick finds no further line but still shortens the
    // interval from 190 to 180.
    nav.DownArrowMouseDown();
    nav.ScrollTimerDown.Tick();
    EXPECT_EQ(currentLine, 39);
    EXPECT_EQ(nav.ScrollTimerDown.Interval(), 180);

    // Without the list a press starts nothing.
    nav.DownArrowMouseUp();
    host.listVisible = false;
    nav.DownArrowMouseDown();
    nav.TopLineMouseDown();
    EXPECT_FALSE(nav.ScrollTimerDown.Enabled());
    EXPECT_FALSE(nav.ScrollTimerUp.Enabled());
}

TEST_F(Navigation, AListClickMovesByTheRowsDistanceFromTheMiddle) {
    state.ListRows = 21;
    struct Case {
        int line, row, expected;
    };
    for (const Case c : {Case{30, 0, 20}, Case{5, 0, 0}, Case{30, 10, 30}, Case{30, 20, 40}, Case{0, 11, 1}}) {
        currentLine = c.line;
        nav.CncListBoxClick(c.row);
        EXPECT_EQ(currentLine, c.expected) << c.line << " " << c.row;
        EXPECT_EQ(host.shown.back(), c.expected);
        EXPECT_EQ(state.LineNoEdit, std::to_string(c.expected));
    }
}

TEST_F(Navigation, GoToLineSelectsTheLineOrShowsItInTheList) {
    SetText("G00\n" + kLong + "\nG02\nM30");
    struct Case {
        const char* box;
        int line;
        std::string selected;
    };
    const Case cases[] = {
        {"2", 2, "G02"}, {"1", 1, kLong}, {"", 0, "G00"}, {"-3", 0, "G00"}, {"x1", 0, "G00"},
        {"1.5", 0, "G00"}, {"99", 3, "M30"},
    };
    for (const Case& c : cases) {
        state.LineNoEdit = c.box;
        nav.LineNoButtonClick();
        EXPECT_EQ(currentLine, c.line) << c.box;
        EXPECT_EQ(editor.SelectedText(), c.selected) << c.box;
    }

    host.listVisible = true;
    // With the list visible the limit comes from the program lines and not from the editor's four,
    // so 50 stops at 9.
    programLines.assign(10, "G01");
    for (const Case& c : {Case{"4", 4, ""}, Case{"50", 9, ""}, Case{"-1", 0, ""}}) {
        state.LineNoEdit = c.box;
        nav.LineNoButtonClick();
        EXPECT_EQ(currentLine, c.line) << c.box;
        EXPECT_EQ(host.shown.back(), c.line);
    }
}

TEST_F(Navigation, FindSearchesOnFromTheCaretAndWrapsOnce) {
    // The matches start at 7 and 15, and the lower-case one at 23 must not count.
    SetText("G00 X0\nG01 X10\nG01 X20\ng01");
    state.FindEdit = "G01";
    nav.FindButtonClick();
    EXPECT_EQ(state.FoundPosition, std::optional<std::size_t>(7));
    EXPECT_EQ(editor.CaretPosition(), 7u);
    EXPECT_EQ(editor.SelectedText(), "G01");
    // The caret still reports 7, the start of the match just found, so the search has to begin
    // beyond it or it would find the same one again.
    nav.FindButtonClick();
    EXPECT_EQ(state.FoundPosition, std::optional<std::size_t>(15));
    // Case matters: the lower-case line is passed over and the search wraps.
    nav.FindButtonClick();
    EXPECT_EQ(state.FoundPosition, std::optional<std::size_t>(7));
    // Not in the editing modes, the current line stays.
    EXPECT_EQ(currentLine, 0);
    EXPECT_TRUE(host.shown.empty());

    // Nothing found anywhere: the selection stays.
    state.FindEdit = "G99";
    nav.FindButtonClick();
    // A failed search clears the found position but leaves the caret at 7, from where the next
    // search goes on.
    EXPECT_EQ(state.FoundPosition, std::nullopt);
    EXPECT_EQ(editor.SelectedText(), "G01");
    EXPECT_EQ(editor.CaretPosition(), 7u);

    // A match at the very start is found by the wrap.
    state.FindEdit = "G00";
    // The only match lies at 0, behind the caret, so the part searched before wrapping cannot find
    // it.
    nav.FindButtonClick();
    EXPECT_EQ(state.FoundPosition, std::optional<std::size_t>(0));
}

TEST_F(Navigation, FindInAutoOrSingleFollowsWithTheCurrentLine) {
    SetText("G00\nG01 X1\nG02 X2");
    state.FindEdit = "X2";
    for (int mode : {2, 3}) {
        app.MachineMode = mode;
        // Caret and line are put back for each mode, so the second pass cannot succeed on what the
        // first one left behind.
        editor.SetCaretPosition(0);
        currentLine = 0;
        nav.FindButtonClick();
        EXPECT_EQ(currentLine, 2);
        EXPECT_EQ(host.shown.back(), 2);
    }
}

TEST_F(Navigation, FindSearchesTheActiveSecondEditor) {
    // The main editor holds a match too, so its empty selection below shows that it was not
    // searched.
    SetText("G01 main");
    PlainEditorCaret second("G00\nG01 second\nG01 third");
    host.second = &second;
    state.FindEdit = "G01";
    nav.FindButtonClick();
    EXPECT_EQ(second.SelectedText(), "G01");
    EXPECT_EQ(second.CaretPosition(), 4u);
    EXPECT_EQ(editor.SelectionLength(), 0u);
    nav.FindButtonClick();
    EXPECT_EQ(second.CaretPosition(), 15u);
}

TEST_F(Navigation, GoToLineAndFindAreRefusedWhileAProgramRuns) {
    SetText("G00\nG01");
    app.ProgramRunning = true;
    // Both entries would succeed in a stopped program, so only the running one can explain that
    // nothing moves. Each button reports its refusal once.
    state.LineNoEdit = "1";
    state.FindEdit = "G01";
    currentLine = 0;
    nav.LineNoButtonClick();
    nav.FindButtonClick();
    EXPECT_EQ(messenger.Texts, (std::vector<std::string>{"message 132", "message 132"}));
    EXPECT_EQ(currentLine, 0);
    EXPECT_EQ(editor.SelectionLength(), 0u);
    EXPECT_EQ(state.FoundPosition, std::nullopt);
}

}  // namespace
}  // namespace trunovo::app
