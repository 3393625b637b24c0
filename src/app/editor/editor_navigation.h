#pragma once
// Moving through the program from the buttons and keys under the main
// editor: the current line follows the caret, the top and down buttons jump
// (or, held down while the program list shows a run, scroll it), a line
// number can be typed, a text found, and a list row clicked.
//
// Text positions are 0-based offsets into the editor's text, whose lines are
// separated by one "\n".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/timer.h"
#include "services/run/app_state.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/settings_key_filter.h"
#include "shared/text/run_lines.h"

namespace trunovo::app {

using services::AppState;

// The number of line breaks before the position: the line it stands on.
int CountLineBreaks(std::string_view text, std::size_t position);
// Where the line starts; a line beyond the last gives the last line's start.
std::size_t LineStartPosition(std::string_view text, int line);
// The length of the line that starts at the position.
std::size_t LineLengthAt(std::string_view text, std::size_t start);
// The number in the line-number box: a whole number with blanks around it;
// anything else reads as 0. Saturates at the 32-bit range.
int LineNumberOf(std::string_view text);

// An editor as navigation moves in it.
class EditorCaret {
public:
    virtual ~EditorCaret() = default;
    virtual std::string Text() const = 0;
    virtual bool Empty() const { return Text().empty(); }
    // The start of the selection, or the caret when nothing is selected.
    virtual std::size_t CaretPosition() const = 0;
    virtual void SetCaretPosition(std::size_t position) = 0;
    virtual void Select(std::size_t start, std::size_t length) = 0;
    // The line of the caret; an editor answers from its own text layout.
    virtual int CaretLine() const { return CountLineBreaks(Text(), CaretPosition()); }
};

// Selects the whole line (a line beyond the last: the last one).
void SelectLine(EditorCaret& editor, int line);

// An editor held as plain text, for headless use and tests.
class PlainEditorCaret final : public EditorCaret {
public:
    explicit PlainEditorCaret(std::string text = {}) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(std::string text);
    std::size_t CaretPosition() const override { return start_; }
    void SetCaretPosition(std::size_t position) override { Select(position, 0); }
    void Select(std::size_t start, std::size_t length) override;
    std::size_t SelectionLength() const { return length_; }
    std::string SelectedText() const { return text_.substr(start_, length_); }

private:
    std::string text_;
    std::size_t start_ = 0;
    std::size_t length_ = 0;
};

// What navigation asks of the windows around the editor.
class NavigationHost {
public:
    virtual ~NavigationHost() = default;
    // The program list stands in the editor's place (a run is shown).
    virtual bool ProgramListVisible() const = 0;
    bool EditorVisible() const { return !ProgramListVisible(); }
    // Shows the line in the program list and on the panels.
    virtual void ShowCurrentLine(int line) = 0;
    // The second editor when it is the active one; nothing otherwise.
    virtual EditorCaret* ActiveSecondEditor() = 0;
};

// The switches that decide what a key typed into the main editor does.
struct EditorKeySwitches {
    bool PunchAndNibble = false;       // the punch-and-nibble control is selected
    bool LessonEditorVisible = false;  // the lesson editor window is on screen
    bool LessonAuthoring = false;
    int LevelGroup = 0;                // the training level
};

// The key as the editor takes it; nothing when it is dropped. Punch-and-
// nibble programs are written in capitals; while a lesson is played in the
// lesson editor the student may only type numbers.
std::optional<char> FilterEditorKey(char key, const EditorKeySwitches& switches);

inline constexpr char kEnterKey = '\r';
using shared::kBackspaceKey;

// The boxes under the editor and what a search left behind.
struct NavigationState {
    std::string LineNoEdit = "1";
    std::string FindEdit;
    // Where the last search found its text; nothing when it found none.
    std::optional<std::size_t> FoundPosition;
    // The rows of text that fit in the main editor (the program list's rows).
    int ListRows = 0;
};

struct EditorNavigationParts {
    NavigationState& State;
    const AppState& App;
    int& CurrentLine;
    const shared::RunLines& ProgramLines;
    EditorCaret& MainEditor;
    NavigationHost& Host;
    shared::Messenger& Messenger;
    const shared::MessageTable& Messages;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
};

class EditorNavigation {
public:
    explicit EditorNavigation(const EditorNavigationParts& parts);
    EditorNavigation(const EditorNavigation&) = delete;
    EditorNavigation& operator=(const EditorNavigation&) = delete;

    // CurrentLine and the line-number box from the main editor's caret.
    void CaretLineNumber();
    // A key typed into the main editor; returns the key as the editor takes it.
    std::optional<char> CncEDit1KeyPress(char key, const EditorKeySwitches& switches);
    void CncEDit1MouseDown() { CaretLineNumber(); }

    void TopLineClick();
    void DownArrowClick();
    // Pressed while the program list shows: the button's scroll timer starts
    // at 200 ms with one step at once; released: it stops.
    void TopLineMouseDown();
    void TopLineMouseUp() { ScrollTimerUp.SetEnabled(false); }
    void DownArrowMouseDown();
    void DownArrowMouseUp() { ScrollTimerDown.SetEnabled(false); }
    // One scroll step; each speeds its timer up by 10 ms, the up timer down
    // to 10 ms, the down timer to 20 ms.
    void ScrollTimerUpTimer();
    void ScrollTimerDownTimer();

    // A click on a row of the program list: the list is centred on the
    // current line, so the row's distance from the middle moves it.
    void CncListBoxClick(int row);
    void LineNoButtonClick();
    void FindButtonClick();

    platform::Timer ScrollTimerUp;
    platform::Timer ScrollTimerDown;

private:
    void ShowLine(int line);
    bool RefusedWhileRunning();

    EditorNavigationParts p_;
};

}  // namespace trunovo::app
