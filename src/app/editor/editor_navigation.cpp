#include "app/editor/editor_navigation.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "shared/text/text_clean.h"

namespace trunovo::app {

namespace {

constexpr int kMsgNotPossibleWhileRunning = 132;
constexpr int kMachineModeAuto = 2;
constexpr int kMachineModeSingle = 3;
// Held down, a scroll button starts slowly and speeds up to its limit.
constexpr int kScrollStartInterval = 200;
constexpr int kScrollIntervalStep = 10;
constexpr int kScrollUpFastest = 10;
constexpr int kScrollDownFastest = 20;
constexpr int kScrollTimerInterval = 100;

constexpr char kLineBreak = '\n';

std::optional<std::size_t> Find(std::string_view text, std::string_view what, std::size_t from) {
    if (what.empty() || from > text.size()) return std::nullopt;
    const std::size_t at = text.find(what, from);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

}  // namespace

int CountLineBreaks(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, std::min(position, text.size()));
    return static_cast<int>(std::count(before.begin(), before.end(), kLineBreak));
}

std::size_t LineStartPosition(std::string_view text, int line) {
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) {
        const std::size_t brk = text.find(kLineBreak, start);
        if (brk == std::string_view::npos) break;
        start = brk + 1;
    }
    return start;
}

std::size_t LineLengthAt(std::string_view text, std::size_t start) {
    if (start >= text.size()) return 0;
    const std::size_t brk = text.find(kLineBreak, start);
    return (brk == std::string_view::npos ? text.size() : brk) - start;
}

int LineNumberOf(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    const std::size_t last = text.find_last_not_of(' ');
    std::string_view number = text.substr(first, last - first + 1);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (end != number.data() + number.size()) return 0;
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    if (ec == std::errc::result_out_of_range) return static_cast<int>(number.front() == '-' ? kMin : kMax);
    if (ec != std::errc()) return 0;
    return static_cast<int>(std::clamp(value, kMin, kMax));
}

void SelectLine(EditorCaret& editor, int line) {
    const std::string text = editor.Text();
    const std::size_t start = LineStartPosition(text, std::max(line, 0));
    editor.Select(start, LineLengthAt(text, start));
}

void PlainEditorCaret::SetText(std::string text) {
    text_ = std::move(text);
    Select(start_, length_);
}

void PlainEditorCaret::Select(std::size_t start, std::size_t length) {
    start_ = std::min(start, text_.size());
    length_ = std::min(length, text_.size() - start_);
}

std::optional<char> FilterEditorKey(char key, const EditorKeySwitches& switches) {
    if (switches.PunchAndNibble) key = shared::UpperAscii(key);
    if (switches.LessonEditorVisible && !switches.LessonAuthoring && switches.LevelGroup == 0) {
        const bool number = key == kBackspaceKey || key == '-' || key == '.' || (key >= '0' && key <= '9');
        if (!number) return std::nullopt;
    }
    return key;
}

EditorNavigation::EditorNavigation(const EditorNavigationParts& parts)
    : ScrollTimerUp("ScrollTimerUp", kScrollTimerInterval, parts.TimerMode),
      ScrollTimerDown("ScrollTimerDown", kScrollTimerInterval, parts.TimerMode),
      p_(parts) {
    ScrollTimerUp.SetCallback([this] { ScrollTimerUpTimer(); });
    ScrollTimerDown.SetCallback([this] { ScrollTimerDownTimer(); });
}

void EditorNavigation::ShowLine(int line) {
    p_.State.LineNoEdit = std::to_string(line);
    p_.Host.ShowCurrentLine(line);
}

bool EditorNavigation::RefusedWhileRunning() {
    if (!p_.App.ProgramRunning) return false;
    p_.Messenger.ShowMessagePaused(p_.Messages.Text(kMsgNotPossibleWhileRunning));
    return true;
}

void EditorNavigation::CaretLineNumber() {
    if (p_.MainEditor.Empty()) return;
    p_.CurrentLine = p_.MainEditor.CaretLine();
    p_.State.LineNoEdit = std::to_string(p_.CurrentLine);
}

std::optional<char> EditorNavigation::CncEDit1KeyPress(char key, const EditorKeySwitches& switches) {
    if (key == kEnterKey || key == kBackspaceKey) {
        CaretLineNumber();
        if (key == kEnterKey) {
            // The line the caret will stand on once the break is typed.
            const int line = p_.MainEditor.Empty() ? 0 : p_.CurrentLine;
            p_.CurrentLine = line + 1;
            p_.State.LineNoEdit = std::to_string(p_.CurrentLine);
        }
    }
    return FilterEditorKey(key, switches);
}

void EditorNavigation::TopLineClick() {
    if (!p_.Host.EditorVisible()) return;
    p_.CurrentLine = 0;
    ShowLine(0);
    SelectLine(p_.MainEditor, 0);
}

void EditorNavigation::DownArrowClick() {
    if (!p_.Host.EditorVisible()) return;
    const std::string text = p_.MainEditor.Text();
    SelectLine(p_.MainEditor, CountLineBreaks(text, text.size()));
}

void EditorNavigation::TopLineMouseDown() {
    if (!p_.Host.ProgramListVisible()) return;
    ScrollTimerUp.SetInterval(kScrollStartInterval);
    ScrollTimerUp.SetEnabled(true);
    ScrollTimerUpTimer();
}

void EditorNavigation::DownArrowMouseDown() {
    if (!p_.Host.ProgramListVisible()) return;
    ScrollTimerDown.SetInterval(kScrollStartInterval);
    ScrollTimerDown.SetEnabled(true);
    ScrollTimerDownTimer();
}

void EditorNavigation::ScrollTimerUpTimer() {
    if (p_.CurrentLine > 0) --p_.CurrentLine;
    ShowLine(p_.CurrentLine);
    if (ScrollTimerUp.Interval() > kScrollUpFastest)
        ScrollTimerUp.SetInterval(ScrollTimerUp.Interval() - kScrollIntervalStep);
}

void EditorNavigation::ScrollTimerDownTimer() {
    if (static_cast<std::size_t>(p_.CurrentLine) + 1 < p_.ProgramLines.size()) ++p_.CurrentLine;
    ShowLine(p_.CurrentLine);
    if (ScrollTimerDown.Interval() > kScrollDownFastest)
        ScrollTimerDown.SetInterval(ScrollTimerDown.Interval() - kScrollIntervalStep);
}

void EditorNavigation::CncListBoxClick(int row) {
    const std::int64_t line =
        static_cast<std::int64_t>(p_.CurrentLine) + row - std::max(p_.State.ListRows, 0) / 2;
    p_.CurrentLine = static_cast<int>(std::clamp<std::int64_t>(line, 0, std::numeric_limits<int>::max()));
    ShowLine(p_.CurrentLine);
}

void EditorNavigation::LineNoButtonClick() {
    if (RefusedWhileRunning()) return;
    const int asked = std::max(LineNumberOf(p_.State.LineNoEdit), 0);
    if (p_.Host.ProgramListVisible()) {
        const int last = std::max(static_cast<int>(p_.ProgramLines.size()) - 1, 0);
        p_.CurrentLine = std::min(asked, last);
        ShowLine(p_.CurrentLine);
        return;
    }
    const std::string text = p_.MainEditor.Text();
    p_.CurrentLine = std::min(asked, CountLineBreaks(text, text.size()));
    SelectLine(p_.MainEditor, p_.CurrentLine);
}

void EditorNavigation::FindButtonClick() {
    if (RefusedWhileRunning()) return;
    EditorCaret* second = p_.Host.ActiveSecondEditor();
    EditorCaret& active = second != nullptr ? *second : p_.MainEditor;
    const std::string& what = p_.State.FindEdit;
    const std::string text = active.Text();
    // From one character after the caret, so that the match selected last
    // is passed over; then once more from the start.
    std::optional<std::size_t> found = Find(text, what, active.CaretPosition() + 1);
    if (!found) found = Find(text, what, 0);
    p_.State.FoundPosition = found;
    if (found) active.Select(*found, what.size());
    if (p_.App.MachineMode == kMachineModeAuto || p_.App.MachineMode == kMachineModeSingle) {
        CaretLineNumber();
        ShowLine(p_.CurrentLine);
    }
}

}  // namespace trunovo::app
